#include "app/games.h"

#include "shell/register_shell.h"

namespace app {

void registerGames() {
    shell::registerShell();
}

}  // namespace app
