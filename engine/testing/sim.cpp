/*
 * Builds a World around one scene and steps it by hand. Both constructors run the same set-up
 * first, then fill the catalogue and load the scene. Time moves with frames alone: each adds its
 * length to the clock that the World reads. The set-up replaces process-wide state, so creating a
 * second Sim also affects one still in use.
 */
#include "engine/testing/sim.h"

#include <cmath>

#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"

namespace engine::testing {

Sim::Sim(const std::string& scene, uint32_t seed, SimOptions options) : options_(std::move(options)) {
    init(seed);
    world_->setScenes(SceneCatalog::load(options_.scenesDir));
    world_->loadSceneNow(scene);
}

Sim::Sim(const Json& scene, uint32_t seed, SimOptions options) : options_(std::move(options)) {
    init(seed);
    SceneCatalog c;
    c.dir = options_.scenesDir;
    // The loader reports a scene that is no object or has no name; the catalog needs a name first.
    std::string name = "Fixture";
    if (scene.is_object() && scene.contains("name") && scene["name"].is_string()) name = scene["name"].get<std::string>();
    c.scenes = {name};
    c.first = name;
    world_->setScenes(c);
    world_->loadSceneFromJson(scene, "<" + name + ">");
}

// Members are destroyed in reverse order, so the world goes while the log capture still exists.
Sim::~Sim() = default;

void Sim::init(uint32_t seed) {
    // Created first, so that it can catch what the rest of the set-up and the scene load log.
    log_ = std::make_unique<LogCapture>(options_.echoLog);
    Random::seed(seed);
    Application::reset();
    if (options_.prefsFile.empty()) Prefs::setCurrent(nullptr);
    else Prefs::setCurrent(std::make_unique<Preferences>(options_.prefsFile));
    world_ = std::make_unique<World>();
    world_->setRealClock([this] { return realTime_; });
}

void Sim::frame(float dt) {
    // The clock moves before the frame runs, so the first 1/60 s frame already reads 1/60 and not
    // 0.
    realTime_ += dt;
    world_->frame(dt);
}

void Sim::seconds(float s) {
    // Rounds to the nearest frame: 0.5 s at 1/60 s gives 30, even if the float quotient falls just
    // short of it.
    int n = static_cast<int>(std::lround(s / options_.frameTime));
    for (int i = 0; i < n; ++i) frame();
}

void Sim::fixedSteps(int n) {
    for (int i = 0; i < n; ++i) frame(0.02f);
}

GameObject& Sim::obj(const std::string& pathOrName) const {
    GameObject* g = world_->locate(pathOrName);
    if (!g) throw std::runtime_error("no single object '" + pathOrName + "' in scene " + world_->activeSceneName());
    return *g;
}

}  // namespace engine::testing
