// What the app adds to the engine: the system's own component types, and the window.
#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/core/world.h"

namespace app {

// Registers the components of every game folder.
void registerGames();

// The window around the frame loop; openWindow returns nullptr when headless (asked for, or no
// display, which it says on standard error).
class AppWindow {
public:
    virtual ~AppWindow() = default;
    // Feeds the window's input to the world; false once the window was closed.
    virtual bool pump(engine::World& world) = 0;
    virtual void draw(engine::World& world) = 0;
    virtual void screenshot(const std::string& file) = 0;
};
std::unique_ptr<AppWindow> openWindow(const Options& o, engine::World& world);

}  // namespace app
