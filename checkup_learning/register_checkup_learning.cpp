/*
 * Puts this folder's components into the global registry, after running common's registration, so
 * it must be called before loading a scene that names them.
 */
#include "checkup_learning/register_checkup_learning.h"

#include "checkup_learning/checkup/check_up_manager.h"
#include "checkup_learning/checkup/drag7.h"
#include "checkup_learning/learning/learning_drag_rows.h"
#include "checkup_learning/learning/learning_manager.h"
#include "checkup_learning/quiz/level4.h"
#include "checkup_learning/shapes/shape_manager.h"
#include "common/register_common.h"
#include "engine/core/registry.h"

namespace checkup_learning {

// One line per game file of this folder; calling it again changes nothing.
void registerCheckupLearning() {
    common::registerCommon();
    registerDrag7(engine::Registry::global());
    registerCheckUp(engine::Registry::global());
    registerQuiz(engine::Registry::global());
    registerLearning(engine::Registry::global());
    // Takes no registry, unlike the calls around it: drag rows are kept apart from the component
    // types.
    addLearningDragRows();
    registerShapes(engine::Registry::global());
}

}  // namespace checkup_learning
