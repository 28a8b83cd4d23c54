/*
 * Maps presses, releases and trigger contacts of the oven step's objects to calls on
 * CakeMakingManager4. Each row pairs a test on names or tags with an action that fetches the
 * manager anew, so no manager pointer is kept between events. The tests read no game state, so a
 * row can fire whatever stage the heat game is in.
 */
#include "kitchen/oven/oven_drag_rows.h"

#include "kitchen/oven/cake_making_drag4.h"
#include "kitchen/oven/cake_making_manager4.h"
#include "kitchen/oven/oven_steps.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;
using Drag = CakeMakingDrag4;
using Rows = common::DragRows<Drag>;

namespace {

CakeMakingManager4* oven() {
    return CakeMakingManager4::instance.get();
}

// Field is a pointer to member, so one template serves both hands, and the field's type picks the
// setShown overload at compile time.
template <auto Field>
void showHand(bool shown) {
    if (CakeMakingManager4* m = oven()) setShown(m->*Field, shown);
}

bool isBowl(Drag& d, GameObject*) {
    return common::named(d, "Bowl");
}
bool isTin(Drag& d, GameObject*) {
    return common::tagged(d, "Baskit");
}

}  // namespace

void addOvenDragRows() {
    Drag::rows.add({
        {100, DragEvent::Press, isBowl, [](Drag&, GameObject*) { showHand<&CakeMakingManager4::AnimatedHand1>(true); }},
        {200, DragEvent::Press, isTin, [](Drag&, GameObject*) { showHand<&CakeMakingManager4::pingpongHand>(true); }},
        {300, DragEvent::Press, [](Drag& d, GameObject*) { return common::tagged(d, "flower"); },
         [](Drag&, GameObject*) {
             // No test for a second press is needed here: timerBtnClick returns early once
             // heatGameStarted is set.
             if (CakeMakingManager4* m = oven()) m->timerTouch();
         }},
        {400, DragEvent::Release, isBowl,
         [](Drag&, GameObject*) { showHand<&CakeMakingManager4::AnimatedHand1>(false); }},
        {500, DragEvent::Release, isTin, [](Drag&, GameObject*) { showHand<&CakeMakingManager4::pingpongHand>(false); }},
        {700, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return common::named(d, "Bowl") && common::otherTagged(other, "Baskit"); },
         [](Drag& d, GameObject* other) {
             // The bowl is the row's own object and the "Baskit" the one it touches; in row 800
             // the "Baskit" is the row's own object.
             if (CakeMakingManager4* m = oven()) m->ShapeTouch(d.gameObject(), *other);
         }},
        {800, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return common::tagged(d, "Baskit") && common::otherNamed(other, "oven"); },
         [](Drag& d, GameObject* other) {
             if (CakeMakingManager4* m = oven()) m->OvenTouch(d.gameObject(), *other);
         }},
    });
}

}  // namespace kitchen
