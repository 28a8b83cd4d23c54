/*
 * Connects the engine's callbacks to the shared press-point code and to the dispatch table.
 * Movement, locking and the glide back are done by common::pressPoint on this object's fields,
 * while the effects of a step come from the rows. The table is static, so all objects with this
 * script share the rows that registration adds.
 */
#include "kitchen/oven/cake_making_drag4.h"

#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "kitchen/dough_shake/kitchen_rows.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;

void CakeMakingDrag4::start() {
    // Gives the object a place to return to even before its first press.
    startPos = transform().position();
}

void CakeMakingDrag4::onMouseDown() {
    common::pressPoint::press(*this);
    // Rows run after the shared press work, so they see startPos already recorded. Press and
    // release pass no other object; only the trigger events do.
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void CakeMakingDrag4::onMouseDrag() {
    common::pressPoint::drag(*this);
}

void CakeMakingDrag4::onMouseUp() {
    common::pressPoint::release(*this);
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void CakeMakingDrag4::update() {
    common::pressPoint::update(*this, kGlideSpeed);
}

void CakeMakingDrag4::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void CakeMakingDrag4::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void CakeMakingDrag4::ReActive() {
    common::pressPoint::reActive(*this);
}

void CakeMakingDrag4::describe(engine::Describer<CakeMakingDrag4>& d) {
    d.field("isStop", &CakeMakingDrag4::isStop);
    d.field("isDone", &CakeMakingDrag4::isDone);
    d.field("startPos", &CakeMakingDrag4::startPos);
    d.field("done2", &CakeMakingDrag4::done2);
    d.method("ReActive", &CakeMakingDrag4::ReActive);
}

void registerCakeMakingDrag4(engine::Registry& registry) {
    registry.add<CakeMakingDrag4>("CakeMakingDrag4");
    // Key 600 runs ahead of the oven's and kitchen's contact rows, so the border has locked the
    // object before they are tested.
    CakeMakingDrag4::rows.add({600, DragEvent::TriggerEnter,
                               [](CakeMakingDrag4&, GameObject* other) { return common::otherNamed(other, "Black Strip"); },
                               [](CakeMakingDrag4& d, GameObject*) { common::pressPoint::sendBack(d); }});
    // The kitchen tools' contacts, forwarded to the kitchen manager when the scene has one.
    addKitchenRows(CakeMakingDrag4::rows);
}

}  // namespace kitchen
