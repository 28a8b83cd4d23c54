#include "checkup_learning/quiz/quiz_drag_rows.h"

#include "checkup_learning/checkup/drag7.h"
#include "engine/core/errors.h"

namespace checkup_learning {

using common::DragEvent;
using common::otherNamed;
using common::tagged;
using engine::GameObject;

namespace {

QuizAnswers& quiz() {
    QuizAnswers* q = level4Instance ? level4Instance() : nullptr;
    if (!q) throw engine::MissingReference("there is no Level4 instance");
    return *q;
}

GameObject& own(Drag7& d) {
    return d.gameObject();
}

}  // namespace

void addQuizDragRows() {
    Drag7::rows.add({
        {5000, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return tagged(d, "Player") && otherNamed(o, "QMark"); },
         [](Drag7& d, GameObject* o) { quiz().WriteAnswer(own(d), *o); }},
        {5100, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return tagged(d, "Tool") && otherNamed(o, "QMark"); },
         [](Drag7& d, GameObject*) { quiz().WrongClick(own(d)); }},
    });
}

}  // namespace checkup_learning
