// minigames: loads the settings and preferences, registers every component type, opens the first
// scene (or --scene) and runs the frame loop, headless or in a window, until the app quits or the
// --frames / --seconds budget is spent.
#include <chrono>
#include <random>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/games.h"
#include "app/options.h"
#include "engine/ads/desktop_ads.h"
#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "engine/playback/script.h"

namespace {

std::filesystem::path executableDir() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : p.parent_path();
}

int run(const app::Options& o) {
    // Settings and preferences first: components read them when they wake.
    std::filesystem::path settingsFile = o.settings;
    if (settingsFile.empty()) {
        if (auto found = engine::Settings::findDefaultFile(executableDir())) settingsFile = *found;
    }
    if (!settingsFile.empty()) engine::Settings::setCurrent(engine::Settings::load(settingsFile));
    if (!o.prefs.empty()) engine::Prefs::setCurrent(std::make_unique<engine::Preferences>(o.prefs));
    else if (auto store = engine::Preferences::openDefault()) engine::Prefs::setCurrent(std::move(store));
    engine::Random::seed(o.seed ? *o.seed : static_cast<unsigned>(std::random_device{}()));

    // The desktop stand-in of the ads SDK: loads complete on its worker thread, ads show as
    // labelled test overlays in the window.
    engine::ads::setCurrent(std::make_shared<engine::ads::DesktopAds>());

    engine::registerEngine();
    app::registerGames();

    engine::World world;
    world.setScenes(engine::SceneCatalog::load(o.scenesDir));
    std::optional<engine::playback::ScriptRunner> script;
    if (!o.script.empty()) script = engine::playback::ScriptRunner::parseFile(o.script);

    auto window = app::openWindow(o, world);
    const std::string first = o.scene.empty() ? world.scenes().first : o.scene;
    if (first.empty()) throw std::runtime_error("no scene to start: build.json names none");
    world.loadSceneNow(first);

    const float dt = 1.0f / 60.0f;
    long frame = 0;
    double t = 0.0;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        if (o.frames && frame >= *o.frames) break;
        if (o.seconds && t >= *o.seconds - 1e-9) break;
        if (window && !window->pump(world)) break;
        if (script) script->runDue(world, t);
        world.frame(dt);
        ++frame;
        t += dt;
        if (window) window->draw(world);
        // Runs play in real time, as the ads stand-in and real-time waits expect; only a headless
        // run counted in frames goes as fast as it can.
        if (window || !o.frames) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        if (engine::Application::quitRequested()) break;
    }
    if (window && !o.screenshot.empty()) window->screenshot(o.screenshot);
    if (!o.dump.empty()) {
        engine::Json j = engine::dumpScene(world);
        j["preferences"] = engine::Prefs::current().toJson();
        std::ofstream out(o.dump);
        out << j.dump(2) << "\n";
        if (!out) throw std::runtime_error("cannot write " + o.dump);
    }
    int status = engine::Application::quitRequested() ? engine::Application::exitCode() : 0;
    engine::ads::setCurrent(nullptr);  // joins the SDK's worker before the world goes
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options o;
    try {
        o = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "minigames: " << e.what() << "\n" << app::usage();
        return 2;
    }
    if (o.help) {
        std::cout << app::usage();
        return 0;
    }
    try {
        return run(o);
    } catch (const std::exception& e) {
        std::cerr << "minigames: " << e.what() << "\n";
        return 1;
    }
}
