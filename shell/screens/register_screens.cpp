#include "shell/screens/register_screens.h"

#include "engine/core/registry.h"
#include "shell/register_shell.h"
#include "shell/screens/car_selection.h"
#include "shell/screens/exit_panel.h"
#include "shell/screens/main_page.h"
#include "shell/screens/photo_game.h"

namespace shell {

// One line per source file of the screens; each file's register function adds its classes.
void registerScreens() {
    registerShell();
    registerExitPanel(engine::Registry::global());
    registerMainMenu(engine::Registry::global());
    registerCarSelection(engine::Registry::global());
    registerPhotoGame(engine::Registry::global());
}

}  // namespace shell
