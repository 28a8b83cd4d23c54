/*
 * Hands registration to one function per game folder; the program and its tests call it after
 * engine::registerEngine() and before loading a scene.
 */
#include "app/games.h"

#include "care/register_care.h"
#include "checkup_learning/register_checkup_learning.h"
#include "common/register_common.h"
#include "kitchen/register_kitchen.h"
#include "shell/screens/register_screens.h"

namespace app {

void registerGames() {
    shell::registerScreens();
    common::registerCommon();
    care::registerCare();
    checkup_learning::registerCheckupLearning();
    kitchen::registerKitchen();
}

}  // namespace app
