/*
 * Lets the pointer drag a kitchen tool and turns what the tool touches into recipe steps. Mouse
 * callbacks leave the movement to common::pressPoint, while presses, releases and trigger contacts
 * go to one row table shared by every MakingDrag. The rows pick their case by the tool's name or
 * tag and the other object's name, then act on the manager found through kitchen().
 * registerMakingDrag fills that table, so it has to run before a tool can react.
 */
#include "kitchen/dough_shake/making_drag.h"

#include "common/drag_pattern.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_rows.h"
#include "kitchen/oven/cake_making_drag4.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;
using Drag = MakingDrag;

// Looked up afresh on each call rather than kept, because the manager can go away with its scene.
// Callers must test the result for nullptr.
CakeMakingManager* MakingDrag::kitchen() const {
    return kitchenOf(*this);
}

void MakingDrag::start() {
    startPos = transform().position();
}

void MakingDrag::onMouseDown() {
    if (CakeMakingManager* m = kitchen()) m->TouchSound->play();
    common::pressPoint::press(*this);
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void MakingDrag::onMouseDrag() {
    common::pressPoint::drag(*this);
}

// The sound depends on what pressPoint::release reports, but the Release rows run either way, so
// the hand mixer is stopped even when that result is false.
void MakingDrag::onMouseUp() {
    if (common::pressPoint::release(*this))
        if (CakeMakingManager* m = kitchen()) m->LeaveSound->play();
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void MakingDrag::update() {
    common::pressPoint::update(*this, kGlideSpeed);
}

void MakingDrag::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void MakingDrag::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void MakingDrag::ReActive() {
    common::pressPoint::reActive(*this);
}

// Can be called repeatedly: an existing script is returned as it is, with its lock unchanged. Use
// setStepLock to unlock a tool.
MakingDrag& makeDraggable(GameObject& obj) {
    if (auto* drag = obj.getComponent<MakingDrag>()) return *drag;
    return *obj.addComponent<MakingDrag>();
}

namespace {
// Locking also clears isDone, while unlocking leaves it as it was.
template <class Script>
void setLock(Script& drag, bool locked) {
    drag.isStop = locked;
    if (locked) drag.isDone = false;
}
}  // namespace

// Works for either drag script, MakingDrag first. A tool with neither throws MissingReference,
// which ends the calling step.
void setStepLock(GameObject& tool, bool locked) {
    if (auto* drag = tool.getComponent<MakingDrag>())
        setLock(*drag, locked);
    else
        setLock(tool.require<CakeMakingDrag4>(), locked);
}

engine::Routine MakingDrag::ShowDummy() {
    co_await engine::waitSeconds(1);
    // The manager is fetched after the wait, so one that disappeared during that second is not
    // used.
    if (CakeMakingManager* m = kitchen(); m && m->DummyFace) m->DummyFace->setActive(false);
}

void MakingDrag::describe(engine::Describer<MakingDrag>& d) {
    d.field("isStop", &MakingDrag::isStop);
    d.field("isDone", &MakingDrag::isDone);
    d.field("startPos", &MakingDrag::startPos);
    d.field("done2", &MakingDrag::done2);
    d.method("ReActive", &MakingDrag::ReActive);
    d.routine("ShowDummy", &MakingDrag::ShowDummy);
}

namespace {

bool mixingItem(Drag& d, GameObject*) {
    return common::tagged(d, "mixingitem");
}

bool handMixer(Drag& d, GameObject*) {
    return common::named(d, "HandGrander");
}

// The hand mixer's animator runs while the mixer is held.
void setRunning(Drag& d, bool running) {
    // An object named "HandGrander" must carry an Animator, or this throws.
    d.gameObject().require<engine::Animator>().setBool("running", running);
}

}  // namespace

void registerMakingDrag(engine::Registry& registry) {
    registry.add<MakingDrag>("MakingDrag");
    // kitchenRowKey(1) is 1100 and kitchenRowKey(2) is 1200, both below 1400, the lowest key
    // addKitchenRows uses, so the hint and border rows come before the tool contacts.
    Drag::rows.add({
        {100, DragEvent::Press, mixingItem,
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) {
                 engine::Tween::punchRotation(*m->MakingBowl, {.amount = {0, 0, 2}, .time = 0.5f});
                 m->handAnim();
             }
         }},
        {200, DragEvent::Press, handMixer, [](Drag& d, GameObject*) { setRunning(d, true); }},
        {400, DragEvent::Release, handMixer,
         [](Drag& d, GameObject*) {
             // Stopped before the animator is touched, so the sound ends even if setRunning
             // throws.
             if (CakeMakingManager* m = d.kitchen()) m->JocerMachineSound->stop();
             setRunning(d, false);
         }},
        {kitchenRowKey(1), DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return mixingItem(d, other) && common::otherNamed(other, "bowl"); },
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) m->hand->setActive(false);
         }},
        // The border acts on locked objects too.
        {kitchenRowKey(2), DragEvent::TriggerEnter,
         [](Drag&, GameObject* other) { return common::otherNamed(other, "Black Strip"); },
         [](Drag& d, GameObject*) { common::pressPoint::sendBack(d); }},
    });
    addKitchenRows(Drag::rows);
}

}  // namespace kitchen
