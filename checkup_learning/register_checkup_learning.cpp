#include "checkup_learning/register_checkup_learning.h"

#include "checkup_learning/checkup/check_up_manager.h"
#include "checkup_learning/checkup/drag7.h"
#include "common/register_common.h"
#include "engine/core/registry.h"

namespace checkup_learning {

// One line per game of this folder.
void registerCheckupLearning() {
    static bool done = false;
    if (done) return;
    done = true;
    common::registerCommon();
    registerDrag7(engine::Registry::global());
    registerCheckUp(engine::Registry::global());
}

}  // namespace checkup_learning
