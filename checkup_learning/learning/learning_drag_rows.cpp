#include "checkup_learning/learning/learning_drag_rows.h"

#include "checkup_learning/checkup/drag7.h"
#include "engine/core/errors.h"

namespace checkup_learning {

using common::DragEvent;
using common::named;
using common::otherTagged;
using engine::GameObject;

namespace {

ColourTargets& learning() {
    ColourTargets* l = learningManagerInstance ? learningManagerInstance() : nullptr;
    if (!l) throw engine::MissingReference("there is no LearningManager instance");
    return *l;
}

GameObject& own(Drag7& d) {
    return d.gameObject();
}

}  // namespace

void addLearningDragRows() {
    Drag7::rows.add({
        {5200, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "ColorTool") && otherTagged(o, "ClothDust"); },
         [](Drag7& d, GameObject* o) { learning().ColorCollider(own(d), *o); }},
    });
}

}  // namespace checkup_learning
