#include "care/spa/drag2.h"

#include "engine/physics/physics.h"

namespace care {

using common::DragEvent;
using engine::Vector3;

void Drag2::onMouseDown() {
    held_ = true;
    common::playDragSound();
    isDone = false;
    startPos = transform().position();
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void Drag2::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag2::onMouseUp() {
    held_ = false;
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void Drag2::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                          common::DragSpace::World))
        isDone = false;
}

void Drag2::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void Drag2::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void Drag2::describe(engine::Describer<Drag2>& d) {
    d.field("isStop", &Drag2::isStop);
    d.field("isDone", &Drag2::isDone);
}

void registerDrag2(engine::Registry& registry) {
    registry.add<Drag2>("Drag2");
}

}  // namespace care
