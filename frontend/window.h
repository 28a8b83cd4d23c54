// The SDL2 window: draws a World's presentation state (world sprites through the main camera in
// sorting order, sprite masks, line renderers, particles, then the interface on top and the ads
// stand-in's overlay), plays its audio sources through SDL_mixer when sound files exist, and feeds
// the mouse (the pointer) and Escape (the back key) to the input module's event queue.
//
// The scene is drawn at world.screen()'s size (1280 x 720 by default) into an off-screen frame and
// scaled into the window keeping its aspect (letterboxed), so a resized window changes nothing for
// the game; pointer positions are converted back to screen pixels of world.screen() (origin
// bottom-left). While the ads overlay shows a full-screen ad, clicks go to it and not to the game.
//
// Ownership: a Window owns every SDL resource it creates and releases them when destroyed (open at
// most one at a time). It holds no engine object across frames: each call reads the World passed
// in. The ads object given to setAds must outlive the window or be unset first.
//
//   frontend::Window w;
//   if (!w.open(1280, 720, "minigames")) { /* w.error() says why; run headless */ }
//   while (!w.shouldClose()) { w.pumpEvents(world); world.frame(dt); w.draw(world); }
//   w.saveScreenshot("last.png");
#pragma once
#include <memory>
#include <string>

namespace engine {
class World;
namespace ads {
class DesktopAds;
}
}  // namespace engine

namespace frontend {

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens a resizable window of that size. Returns false, with the reason on standard error and
    // in error(), when there is no display (or SDL cannot start); the Window then does nothing.
    bool open(int width = 1280, int height = 720, const std::string& title = "minigames");
    bool isOpen() const;
    const std::string& error() const;

    // The desktop ads stand-in whose banner and full-screen ad are drawn and clicked; nullptr for none.
    void setAds(engine::ads::DesktopAds* ads);

    // Reads the window's events: pointer and back key into the world's InputSystem, window close,
    // focus changes to the ads stand-in's app state.
    void pumpEvents(engine::World& world);
    // Draws one frame of the world, starts and stops sounds, advances the ads overlay's clock by
    // the world's unscaled frame time, and shows the frame.
    void draw(engine::World& world);
    // Saves the last drawn frame (at world.screen()'s size) as PNG; false with error() on failure.
    bool saveScreenshot(const std::string& path);
    // True once the window was closed by the user.
    bool shouldClose() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace frontend
