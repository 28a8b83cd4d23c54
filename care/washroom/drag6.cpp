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
             other->setActive(false);
             manager().TowelCollider(d.gameObject(), *other);
         }},
    });
}

}  // namespace

void Drag6::onMouseDown() {
    isDone = false;
    common::playDragSound();
    startPos = transform().position();
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void Drag6::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    engine::Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag6::onMouseUp() {
    if (!isStop) isDone = true;
}

void Drag6::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(), common::DragSpace::World))
        isDone = false;
}

void Drag6::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void Drag6::describe(engine::Describer<Drag6>& d) {
    d.field("isStop", &Drag6::isStop);
    d.field("isDone", &Drag6::isDone);
}

void registerDrag6(engine::Registry& registry) {
    registry.add<Drag6>("Drag6");
    addWashroomRows();
}

}  // namespace care
