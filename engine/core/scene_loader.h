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
#pragma once
#include <string>

#include "engine/core/world.h"

namespace engine {

// The active scene's state as JSON: objects (path, active flags, tag, transform, components with
// their fields) for --dump and tests.
Json dumpScene(const World& world);

}  // namespace engine
