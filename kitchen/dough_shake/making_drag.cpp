#include "kitchen/dough_shake/making_drag.h"

#include "common/drag_pattern.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;
using Drag = MakingDrag;

CakeMakingManager* MakingDrag::kitchen() const {
    CakeMakingManager* m = CakeMakingManager::instance.get();
    if (m && &m->gameObject().world() == &gameObject().world()) return m;
    return nullptr;
}

void MakingDrag::start() {
    startPos = transform().position();
}

void MakingDrag::onMouseDown() {
    isDone = false;
    if (CakeMakingManager* m = kitchen()) m->TouchSound->play();
    startPos = transform().position();
    if (auto* pulse = gameObject().getComponent<shell::ScaleHelper2>()) pulse->setEnabled(false);
    if (auto* mover = gameObject().getComponent<shell::MoveHelperGen>()) mover->setEnabled(false);
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void MakingDrag::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    transform().setPosition(common::followPoint(transform().position(), common::pointerWorldPoint()));
    if (gameObject().name != "HandGrander") common::stopOwnMotion(gameObject(), /*scalePulse*/ false);
}

void MakingDrag::onMouseUp() {
    if (!isStop) {
        isDone = true;
        if (CakeMakingManager* m = kitchen()) m->LeaveSound->play();
    }
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void MakingDrag::update() {
    if (isDone && common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                                    common::DragSpace::World))
        isDone = false;
    if (done2 && engine::Input::getMouseButtonUp(0)) ReActive();
}

void MakingDrag::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void MakingDrag::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void MakingDrag::ReActive() {
    isStop = false;
    if (auto* pulse = gameObject().getComponent<shell::ScaleHelper2>()) pulse->setEnabled(true);
    done2 = false;
}

engine::Routine MakingDrag::ShowDummy() {
    co_await engine::waitSeconds(1);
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
    d.gameObject().require<engine::Animator>().setBool("running", running);
}

// A row for the tool `own` dropped on the object named `target`, handing the tool to `handler`.
template <auto Handler>
void toolOnTarget(Drag& d, GameObject*) {
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)(d.gameObject());
}

#define KITCHEN_ON(own, target)                                                                  \
    [](Drag& d, GameObject* other) { return common::named(d, own) && common::otherNamed(other, target); }

}  // namespace

void registerMakingDrag(engine::Registry& registry) {
    registry.add<MakingDrag>("MakingDrag");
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
             if (CakeMakingManager* m = d.kitchen()) m->JocerMachineSound->stop();
             setRunning(d, false);
         }},
        {1000, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return mixingItem(d, other) && common::otherNamed(other, "bowl"); },
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) m->hand->setActive(false);
         }},
        // The border acts on locked objects too.
        {1100, DragEvent::TriggerEnter,
         [](Drag&, GameObject* other) { return common::otherNamed(other, "Black Strip"); },
         [](Drag& d, GameObject*) {
             d.isStop = true;
             d.isDone = false;
             d.transform().setPosition(d.startPos);
             d.done2 = true;
         }},
        {2000, DragEvent::TriggerEnter, KITCHEN_ON("flour", "bowl"), toolOnTarget<&CakeMakingManager::FlourTouch>},
        {2300, DragEvent::TriggerEnter, KITCHEN_ON("waterjug", "bowl"),
         toolOnTarget<&CakeMakingManager::waterJugTouch>},
        {2400, DragEvent::TriggerEnter, KITCHEN_ON("MilkJug", "bowl"), toolOnTarget<&CakeMakingManager::MilkJugTouch>},
        {3100, DragEvent::TriggerEnter, KITCHEN_ON("Sugar", "bowl"), toolOnTarget<&CakeMakingManager::SugarTouch>},
        {3200, DragEvent::TriggerEnter, KITCHEN_ON("spoon", "bowl"),
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) {
                 m->SpoonTouch();
                 m->ps->play();
             }
         }},
        {3400, DragEvent::TriggerEnter, KITCHEN_ON("Egg", "bowl"), toolOnTarget<&CakeMakingManager::EggTouch>},
        {4000, DragEvent::TriggerStay, KITCHEN_ON("spoon", "bowl"),
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) m->SpoonTouch();
         }},
    });
}

#undef KITCHEN_ON

}  // namespace kitchen
