/*
 * Adds one row to Drag7's table that passes the tool's contact with a tagged point on to the live
 * LearningManager, which does all the revealing and counting.
 */
#include "checkup_learning/learning/learning_drag_rows.h"

#include "checkup_learning/checkup/drag7.h"
#include "checkup_learning/learning/learning_manager.h"
#include "engine/core/errors.h"

namespace checkup_learning {

using common::DragEvent;
using common::named;
using common::otherTagged;
using engine::GameObject;

void addLearningDragRows() {
    Drag7::rows.add({
        {5200, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "ColorTool") && otherTagged(o, "ClothDust"); },
         [](Drag7& d, GameObject* o) {
             // Looked up at each contact, since start() publishes a new instance on each scene
             // load.
             LearningManager* learning = LearningManager::instance.get();
             if (!learning) throw engine::MissingReference("there is no LearningManager instance");
             learning->ColorCollider(d.gameObject(), *o);
         }},
    });
}

}  // namespace checkup_learning
