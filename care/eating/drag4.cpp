#include "care/eating/drag4.h"

#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"

namespace care {

void Drag4::onMouseDown() {
    common::playDragSound();
    isDone = false;
    startPos = transform().position();
    rows.dispatch(*this, common::DragEvent::Press, nullptr);
}

void Drag4::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    engine::Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

// The release rows change neither the lock nor the glide, so they may run after the glide has
// been started.
void Drag4::onMouseUp() {
    if (!isStop) isDone = true;
    rows.dispatch(*this, common::DragEvent::Release, nullptr);
}

void Drag4::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                          common::DragSpace::World))
        isDone = false;
}

void Drag4::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, common::DragEvent::TriggerEnter, &other.gameObject());
}

void Drag4::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, common::DragEvent::TriggerStay, &other.gameObject());
}

engine::Routine Drag4::wiat() {
    co_await engine::waitSeconds(0.2f);
    gameObject().require<engine::SpriteRenderer>().setEnabled(false);
}

void Drag4::describe(engine::Describer<Drag4>& d) {
    d.field("isStop", &Drag4::isStop);
    d.field("isDone", &Drag4::isDone);
    d.routine("wiat", &Drag4::wiat);
}

}  // namespace care
