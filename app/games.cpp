#include "app/games.h"

#include "care/register_care.h"
#include "common/register_common.h"
#include "shell/register_shell.h"

namespace app {

void registerGames() {
    shell::registerShell();
    common::registerCommon();
    care::registerCare();
}

}  // namespace app
