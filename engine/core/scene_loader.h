// Scene files: a JSON tree of objects with their components and fields (see scenes/*.scene.json).
//
//   { "name": "DiaperLevel", "camera": { "size": 5 },
//     "objects": [ { "name": "Manager", "tag": "Untagged", "active": true, "layer": 0,
//                    "position": [x, y, z], "rotation": z-degrees or [x, y, z], "scale": [x, y, z] or s,
//                    "components": [ { "type": "DiaperManager", "enabled": true, "<field>": value } ],
//                    "children": [ ... ] } ] }
//
// Positions are local to the parent. "camera" creates the object "Main Camera" (tag "MainCamera",
// at z -10) with a Camera component holding the given fields. References are paths: "/A/B" from
// the scene's roots, "./B" below the object itself. Any unknown key, type or field, a value of the
// wrong kind or an unresolved path fails the load with the file, object path and field named.
// A scene text may nest arrays and objects at most kMaxSceneDepth deep; values quoted in errors
// are cut to a bounded length.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

// The active scene's state as JSON: objects (path, active flags, tag, transform, components with
// their fields) for --dump and tests.
Json dumpScene(const World& world);

// Deepest nesting of arrays and objects accepted in a scene text (the real scenes use about 15).
inline constexpr int kMaxSceneDepth = 100;

// Parses a scene text; throws SceneLoadError naming `file` (and the line, for too deep a
// nesting) when it is no JSON or nests deeper than kMaxSceneDepth.
Json parseSceneText(std::string_view text, const std::string& file);

}  // namespace engine
