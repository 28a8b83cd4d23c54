/*
 * Runs one setup pass over the common components and the six character games, handing each game
 * the same global registry, so that their component types are known by name before a scene that
 * uses them loads.
 */
#include "care/register_care.h"

#include "care/brush/brush_level.h"
#include "care/diaper/diaper_manager.h"
#include "care/dressup/dress_up.h"
#include "care/eating/eating_manager.h"
#include "care/sleep/sleep_manager.h"
#include "care/washroom/washroom_manager.h"
#include "common/register_common.h"
#include "engine/core/registry.h"

namespace care {

// One line per game of this folder.
void registerCare() {
    common::registerCommon();
    registerDiaper(engine::Registry::global());
    registerSleep(engine::Registry::global());
    registerDressUp(engine::Registry::global());
    registerEating(engine::Registry::global());
    registerWashroom(engine::Registry::global());
    registerBrush(engine::Registry::global());
}

}  // namespace care
