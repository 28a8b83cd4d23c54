// The headless harness of the tests and benchmarks: a World with a scene loaded
// from a scenes folder (or from JSON), frames of a chosen length, a real clock that advances with
// the frames, lookups by path or unique name, and the captured log. Each Sim seeds Random, starts
// from fresh preferences (in memory unless a file is given) and resets the application services.
//
//   engine::testing::Sim sim("DiaperLevel", /*seed*/ 1);
//   sim.press("TissueTool"); sim.moveTo("DummyCollider"); sim.fixedSteps(486);
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "engine/playback/input_player.h"

namespace engine::testing {

// The harness's pointer and key input is the playback module's.
using SimInput = playback::InputPlayer;

struct SimOptions {
    std::filesystem::path scenesDir = "scenes";
    // The preferences file; empty: a fresh in-memory store.
    std::filesystem::path prefsFile;
    float frameTime = 1.0f / 60.0f;
    bool echoLog = false;
};

class Sim {
public:
    // Loads `scene` from the scenes folder's build.json catalogue.
    explicit Sim(const std::string& scene, uint32_t seed = 1, SimOptions options = {});
    explicit Sim(const char* scene, uint32_t seed = 1, SimOptions options = {})
        : Sim(std::string(scene), seed, std::move(options)) {}
    // Loads a scene given as JSON (fixtures); it is the only scene of the catalogue.
    explicit Sim(const Json& scene, uint32_t seed = 1, SimOptions options = {});
    ~Sim();

    World& world() { return *world_; }
    LogCapture& log() { return *log_; }

    void frame() { frame(options_.frameTime); }
    void frame(float dt);
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames of the default length until `s` seconds of frame time have passed.
    void seconds(float s);
    // Frames of exactly one fixed step each, `n` of them.
    void fixedSteps(int n);
    double realTime() const { return realTime_; }

    // By absolute path ("/Tools/TissueHolder") or by a name that exactly one object has;
    // throws std::runtime_error otherwise.
    GameObject& obj(const std::string& pathOrName) const;
    template <class T>
    T& get(const std::string& pathOrName) const {
        T* c = obj(pathOrName).getComponent<T>();
        if (!c) throw std::runtime_error("object '" + pathOrName + "' has no such component");
        return *c;
    }
    bool exists(const std::string& pathOrName) const { return world_->locate(pathOrName) != nullptr; }
    const std::string& scene() const { return world_->activeSceneName(); }

    // Pointer and keys (engine/playback/input_player.h): queued now, consumed by the next frame,
    // as the window's events would be.
    void press(const std::string& pathOrName) { SimInput::press(*world_, pathOrName); }
    void moveTo(float x, float y) { SimInput::moveTo(*world_, Vector2{x, y}); }
    void moveTo(const std::string& pathOrName) { SimInput::moveTo(*world_, pathOrName); }
    void release() { SimInput::release(*world_); }
    void click(const std::string& pathOrName) { SimInput::click(*world_, pathOrName); }
    // Presses on the object, runs frames for `seconds`, then releases (consumed by the next frame).
    void hold(const std::string& pathOrName, float seconds) {
        press(pathOrName);
        this->seconds(seconds);
        release();
    }
    void key(const std::string& name) { SimInput::key(*world_, name); }

private:
    void init(uint32_t seed);
    SimOptions options_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<World> world_;
    double realTime_ = 0.0;
};

}  // namespace engine::testing
