// Scene texts into the loader: any input either fails its load with an exception or loads and
// plays a few frames; a crash, a hang, a sanitizer report or an exception out of a frame is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/testing/sim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        engine::registerEngine();
        return true;
    }();
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json scene;
    try {
        scene = engine::parseSceneText(text, "fuzz.scene.json");
    } catch (const engine::SceneLoadError&) {
        return 0;
    }
    try {
        engine::testing::Sim sim(scene);
        sim.frames(3);
    } catch (const engine::SceneLoadError&) {
    } catch (const engine::FieldError&) {
    }
    return 0;
}
