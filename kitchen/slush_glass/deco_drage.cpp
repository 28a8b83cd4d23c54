/*
 * Makes an object follow the pointer while dragged and glide back to startPos once released,
 * handing presses and trigger contacts to the shared rows. Three flags steer it: isStop blocks
 * following, isDone runs the glide in update, and isDone2 keeps a release from starting one. A
 * lock sets them to hold the object still, and a coroutine later lets it be dragged again.
 */
#include "kitchen/slush_glass/deco_drage.h"

#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "kitchen/slush_glass/deco_drag_rows.h"
#include "kitchen/slush_glass/deco_manager.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::DragEvent;

// The static instance may belong to another world, so it counts only when it shares this object's
// world; callers must handle null.
DecoManager* DecoDrage::manager() const {
    DecoManager* m = DecoManager::Instance().get();
    if (m && &m->gameObject().world() == &gameObject().world()) return m;
    return nullptr;
}

void DecoDrage::start() {
    startPos = transform().position();
}

void DecoDrage::update() {
    if (isDone && common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                                    common::DragSpace::World))
        isDone = false;
}

void DecoDrage::onMouseDown() {
    isDone = false;
    // Taken anew on each press, so an object caught in mid-glide returns to where it was caught,
    // not to its earlier place.
    startPos = transform().position();
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void DecoDrage::onMouseDrag() {
    if (isStop) return;
    transform().setPosition(common::followPoint(transform().position(), common::pointerWorldPoint()));
    if (auto* legacy = gameObject().getComponent<engine::Animation>()) legacy->stop();
    if (gameObject().getComponent<engine::Animator>() && transform().childCount() > 0) {
        if (auto* childAnimator = transform().getChild(0).gameObject().getComponent<engine::Animator>())
            childAnimator->setEnabled(false);
    }
    if (auto* pulse = gameObject().getComponent<shell::ScaleHelper2>()) pulse->setEnabled(false);
}

void DecoDrage::onMouseUp() {
    if (!isDone2) isDone = true;
}

void DecoDrage::lock() {
    isStop = true;
    isDone = false;
    isDone2 = true;
}

void DecoDrage::backAndReActive() {
    transform().setPosition(startPos);
    // The move is immediate but isStop stays set for 0.4 s more, so a held pointer cannot pull the
    // object straight back onto the target.
    startCoroutine("ReActive");
}

void DecoDrage::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

engine::Routine DecoDrage::ReActive() {
    co_await engine::waitSeconds(0.4f);
    isStop = false;
    if (auto* pulse = gameObject().getComponent<shell::ScaleHelper2>()) pulse->setEnabled(true);
}

engine::Routine DecoDrage::ResetBool() {
    co_await engine::waitSeconds(10);
    isStop = false;
    // Starts the glide home from update; clearing isDone2 lets later releases glide too.
    isDone = true;
    isDone2 = false;
}

void DecoDrage::describe(engine::Describer<DecoDrage>& d) {
    d.field("isStop", &DecoDrage::isStop);
    d.field("isDone", &DecoDrage::isDone);
    d.field("isDone2", &DecoDrage::isDone2);
    // The name must match the string that backAndReActive passes to startCoroutine.
    d.routine("ReActive", &DecoDrage::ReActive);
    d.routine("ResetBool", &DecoDrage::ResetBool);
}

void registerDecoDrage(engine::Registry& registry) {
    registry.add<DecoDrage>("DecoDrage");
    addDecoDragRows();
}

}  // namespace kitchen
