/*
 * Turns mouse and trigger callbacks into movement and into events for `rows`. A press records the
 * return point, dragging moves the object, and a release raises isDone, which update() acts on
 * frame by frame until the glide arrives. A row may call report() in the middle of a hold, so the
 * drag and release handlers check isStop again.
 */
#include "kitchen/slush/slush_drag.h"

#include "engine/physics/physics.h"

namespace kitchen {

using common::DragEvent;

// Clearing isDone also ends a glide under way. held_ stays true until the mouse button comes up.
void SlushDrag::report() {
    reported_ = true;
    isStop = true;
    isDone = false;
    gameObject().require<engine::BoxCollider2D>().setEnabled(false);
}

void SlushDrag::onMouseDown() {
    // A press begins only on an enabled collider: the object has been armed again since its
    // report.
    if (reported_ && !once) {
        // A lock set by the scene leaves reported_ false, so a press does not lift it.
        reported_ = false;
        isStop = false;
    }
    held_ = true;
    isDone = false;
    common::playDragSound();
    startPos = transform().position();
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void SlushDrag::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    transform().setPosition(common::followPoint(transform().position(), common::pointerWorldPoint()));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void SlushDrag::onMouseUp() {
    held_ = false;
    // An object reported during the hold is still locked here and stays where the game puts it.
    if (!isStop) isDone = true;
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void SlushDrag::update() {
    // The step scales with frame time: a frame of 0.02 s moves the object 7 * 0.02 = 0.14 units.
    if (isDone && common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                                    common::DragSpace::World))
        isDone = false;
}

void SlushDrag::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void SlushDrag::describe(engine::Describer<SlushDrag>& d) {
    d.field("isStop", &SlushDrag::isStop);
    d.field("isDone", &SlushDrag::isDone);
    d.field("once", &SlushDrag::once);
}

void registerSlushDrag(engine::Registry& registry) {
    registry.add<SlushDrag>("SlushDrag");
}

}  // namespace kitchen
