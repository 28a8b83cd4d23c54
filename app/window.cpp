// The app's window: the SDL2 front end around the frame loop, with the desktop ads stand-in's
// overlay. Without a display the game says so and runs headless.
#include <iostream>

#include "app/games.h"
#include "engine/ads/desktop_ads.h"
#include "frontend/window.h"

namespace app {
namespace {

class SdlWindow : public AppWindow {
public:
    bool open(engine::World& world) {
        if (!window_.open(world.screen().width, world.screen().height, "minigames")) return false;
        ads_ = std::dynamic_pointer_cast<engine::ads::DesktopAds>(engine::ads::current());
        window_.setAds(ads_.get());
        return true;
    }
    ~SdlWindow() override { window_.setAds(nullptr); }

    bool pump(engine::World& world) override {
        window_.pumpEvents(world);
        return !window_.shouldClose();
    }
    void draw(engine::World& world) override { window_.draw(world); }
    void screenshot(const std::string& file) override {
        if (!window_.saveScreenshot(file)) std::cerr << "minigames: " << window_.error() << "\n";
    }

private:
    frontend::Window window_;
    std::shared_ptr<engine::ads::DesktopAds> ads_;  // kept alive while the window draws it
};

}  // namespace

std::unique_ptr<AppWindow> openWindow(const Options& o, engine::World& world) {
    if (o.headless) return nullptr;
    auto w = std::make_unique<SdlWindow>();
    if (!w->open(world)) {
        std::cerr << "minigames: no display available; running headless\n";
        return nullptr;
    }
    return w;
}

}  // namespace app
