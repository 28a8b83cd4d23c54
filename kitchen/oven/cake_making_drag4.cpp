#include "kitchen/oven/cake_making_drag4.h"

#include "common/drag_pattern.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;

void CakeMakingDrag4::start() {
    startPos = transform().position();
}

void CakeMakingDrag4::onMouseDown() {
    isDone = false;
    startPos = transform().position();
    if (auto* pulse = gameObject().getComponent<shell::ScaleHelper2>()) pulse->setEnabled(false);
    if (auto* mover = gameObject().getComponent<shell::MoveHelperGen>()) mover->setEnabled(false);
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void CakeMakingDrag4::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    transform().setPosition(common::followPoint(transform().position(), common::pointerWorldPoint()));
    if (gameObject().name != "HandGrander") common::stopOwnMotion(gameObject(), /*scalePulse*/ false);
}

void CakeMakingDrag4::onMouseUp() {
    if (!isStop) isDone = true;
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void CakeMakingDrag4::update() {
    if (isDone && common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                                    common::DragSpace::World))
        isDone = false;
    if (done2 && engine::Input::getMouseButtonUp(0)) ReActive();
}

void CakeMakingDrag4::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void CakeMakingDrag4::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void CakeMakingDrag4::ReActive() {
    isStop = false;
    if (auto* pulse = gameObject().getComponent<shell::ScaleHelper2>()) pulse->setEnabled(true);
    done2 = false;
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
    CakeMakingDrag4::rows.add({600, DragEvent::TriggerEnter,
                               [](CakeMakingDrag4&, GameObject* other) { return common::otherNamed(other, "Black Strip"); },
                               [](CakeMakingDrag4& d, GameObject*) {
                                   d.isStop = true;
                                   d.isDone = false;
                                   d.transform().setPosition(d.startPos);
                                   d.done2 = true;
                               }});
}

}  // namespace kitchen
