/*
 * Gives draggable decorations their reactions as table rows, each pairing a condition on the
 * dragged object and what it touched with an action. DecoDrage dispatches to them on a press and
 * on a trigger enter. Press actions go to the manager, while trigger actions lock the drag and
 * then either snap the object back or leave it in place until a timed release.
 */
#include "kitchen/slush_glass/deco_drag_rows.h"

#include "engine/physics/physics.h"
#include "kitchen/slush_glass/deco_drage.h"
#include "kitchen/slush_glass/deco_manager.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;
using Drag = DecoDrage;

namespace {

void colliderOff(GameObject& obj) {
    if (auto* box = obj.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
}

// A decoration dropped on its target: locked, reported, back where it was picked up.
template <void (DecoManager::*Report)(GameObject&, GameObject&)>
void placed(Drag& d, GameObject* target) {
    d.lock();
    // The target is dereferenced unchecked, so this suits only trigger rows, whose dispatch passes
    // the address of a real object.
    if (DecoManager* m = d.manager()) (m->*Report)(d.gameObject(), *target);
    d.backAndReActive();
}

}  // namespace

void addDecoDragRows() {
    Drag::rows.add({
        {100, DragEvent::Press, [](Drag& d, GameObject*) { return common::named(d, "TickButton"); },
         [](Drag& d, GameObject*) {
             if (DecoManager* m = d.manager()) m->GridTickClick();
         }},
        {200, DragEvent::Press, [](Drag& d, GameObject*) { return common::tagged(d, "Player"); },
         [](Drag& d, GameObject*) {
             if (DecoManager* m = d.manager()) m->ChangeGlass(d.gameObject());
         }},
        {1000, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) {
             return common::named(d, "Knife") && common::otherTagged(other, "fruit");
         },
         [](Drag& d, GameObject* other) {
             colliderOff(d.gameObject());
             colliderOff(*other);
             // The lock clears isDone, so the knife stays put until ResetBool, 10 s later, sets it
             // again and update glides the knife back to startPos.
             d.lock();
             d.startCoroutine(d.ResetBool(), "ResetBool");
         }},
        {1100, DragEvent::TriggerEnter,
         [](Drag&, GameObject* other) { return common::otherNamed(other, "Black Strip"); },
         [](Drag& d, GameObject*) {
             // The lock keeps a pointer that is still held from dragging the object back over the
             // border; ReActive lifts it 0.4 s after the jump.
             d.lock();
             d.backAndReActive();
         }},
        {1200, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) {
             return common::named(d, "Ribbons") && common::otherNamed(other, "RibbonCollider");
         },
         placed<&DecoManager::changeRibbon>},
        {1300, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) {
             return common::tagged(d, "straw") && common::otherNamed(other, "StrawCollider");
         },
         placed<&DecoManager::changeStraw>},
        {1400, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) {
             return common::named(d, "Candies") && common::otherNamed(other, "CandyCollider");
         },
         placed<&DecoManager::changeCandy>},
    });
}

}  // namespace kitchen
