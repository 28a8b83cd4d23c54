// Test scenes for drag scripts (used by the drag tests of common/ and of the games): a camera, the
// sound registry with its drag sound, and the objects under test.
#pragma once
#include <string>

#include "engine/testing/sim.h"

namespace drag_test {

using engine::Json;

inline Json dragScene(const std::string& name, Json objects) {
    Json all = Json::parse(R"([
        {"name": "Sounds", "components": [{"type": "SoundManager", "dragSound": "/Sounds/Drag"}], "children": [
            {"name": "Drag", "components": [{"type": "AudioSource", "clip": "dragSound", "playOnAwake": false}]}]}])");
    for (auto& o : objects) all.push_back(o);
    return Json{{"name", name}, {"camera", {{"size", 5}}}, {"objects", all}};
}

// A draggable box at (x, y, z) with a kinematic body and the drag script `script`.
inline Json draggable(const std::string& name, float x, float y, const std::string& tag = "Untagged",
                      Json dragFields = Json::object(), float z = 0, const std::string& script = "Drag") {
    Json drag = {{"type", script}};
    drag.update(dragFields);
    return Json{
        {"name", name},
        {"tag", tag},
        {"position", {x, y, z}},
        {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}},
                                    Json{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}}, drag})}};
}

// Presses on the object, drags the pointer to (x, y) and lets the object follow for a frame.
inline void dragTo(engine::testing::Sim& sim, const std::string& path, float x, float y) {
    sim.press(path);
    sim.frame();
    sim.moveTo(x, y);
    sim.frame();
}

}  // namespace drag_test
