/*
 * Supplies the washroom's reactions to presses and trigger enters and registers the drag script
 * that uses them. Each row pairs a test with an action: the test looks at the dragged object's
 * name and, for enters, the other object's tag, and the action usually forwards to the manager.
 * Registration adds the component type and then fills the table.
 */
#include "care/washroom/drag6.h"

#include "care/washroom/washroom_manager.h"
#include "engine/physics/physics.h"

namespace care {

using common::DragEvent;
using common::named;
using common::otherTagged;
using engine::GameObject;

namespace {

WashRoomManager& manager() {
    return *WashRoomManager::Instance;
}

// The table is static and so shared by every Drag6, which is why each test starts with the
// object's own name.
void addWashroomRows() {
    Drag6::rows.add({
        // ---- press
        {100, DragEvent::Press, [](Drag6& d, GameObject*) { return named(d, "Toilet"); },
         [](Drag6& d, GameObject*) { manager().ToiletTouch(d.gameObject()); }},
        {200, DragEvent::Press, [](Drag6& d, GameObject*) { return named(d, "flush"); },
         [](Drag6&, GameObject*) { manager().FlushClick(); }},
        {300, DragEvent::Press, [](Drag6& d, GameObject*) { return named(d, "Shower"); },
         [](Drag6& d, GameObject*) { manager().showerClick(d.gameObject()); }},
        // ---- trigger enter
        {400, DragEvent::TriggerEnter,
         [](Drag6& d, GameObject* other) { return named(d, "soap") && otherTagged(other, "part"); },
         [](Drag6& d, GameObject* other) { manager().soapCollider(d.gameObject(), *other); }},
        {500, DragEvent::TriggerEnter,
         [](Drag6& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "part"); },
         [](Drag6&, GameObject* other) { other->setActive(false); }},
        {600, DragEvent::TriggerEnter,
         [](Drag6& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "fruit"); },
         [](Drag6& d, GameObject* other) {
             // Switched off first, so the drop disappears even when reaching the manager throws.
             other->setActive(false);
             manager().TowelCollider(d.gameObject(), *other);
         }},
    });
}

}  // namespace

void Drag6::describe(engine::Describer<Drag6>& d) {
    describeLockAndGlide(d);
}

void registerDrag6(engine::Registry& registry) {
    registry.add<Drag6>("Drag6");
    addWashroomRows();
}

}  // namespace care
