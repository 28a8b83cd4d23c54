#include "app/games.h"

#include <iostream>

#include "shell/register_shell.h"

namespace app {

void registerGames() { shell::registerShell(); }

std::unique_ptr<AppWindow> openWindow(const Options& o, engine::World&) {
    if (!o.headless) std::cerr << "minigames: no window in this build yet; running headless\n";
    return nullptr;
}

}  // namespace app
