#include "kitchen/register_kitchen.h"

#include "common/register_common.h"
#include "engine/core/registry.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/step_rows.h"
#include "kitchen/oven/cake_making_manager4.h"
#include "kitchen/slush/slush_making.h"
#include "kitchen/slush_glass/deco_drage.h"
#include "kitchen/slush_glass/deco_manager.h"

namespace kitchen {

// One line per game file of this folder; calling it again changes nothing.
void registerKitchen() {
    common::registerCommon();
    registerCakeMaking(engine::Registry::global());
    registerCakeMakingManager(engine::Registry::global());
    addStepRows();
    registerDecoManager(engine::Registry::global());
    registerDecoDrage(engine::Registry::global());
    registerSlushMaking(engine::Registry::global());
}

}  // namespace kitchen
