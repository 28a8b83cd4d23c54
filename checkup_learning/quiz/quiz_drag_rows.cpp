/*
 * Adds two trigger-enter rows to Drag7's shared table, routing an answer that touches the question
 * mark to the quiz by its tag.
 */
#include "checkup_learning/quiz/quiz_drag_rows.h"

#include "checkup_learning/checkup/drag7.h"
#include "checkup_learning/quiz/level4.h"

namespace checkup_learning {

using common::DragEvent;
using common::otherNamed;
using common::tagged;
using engine::GameObject;

// An object holds one tag, so at most one row matches; only WriteAnswer also receives the object
// touched.
void addQuizDragRows() {
    Drag7::rows.add({
        {5000, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return tagged(d, "Player") && otherNamed(o, "QMark"); },
         [](Drag7& d, GameObject* o) { Level4::instance->WriteAnswer(d.gameObject(), *o); }},
        {5100, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return tagged(d, "Tool") && otherNamed(o, "QMark"); },
         [](Drag7& d, GameObject*) { Level4::instance->WrongClick(d.gameObject()); }},
    });
}

}  // namespace checkup_learning
