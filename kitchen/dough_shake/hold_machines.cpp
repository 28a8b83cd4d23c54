// The machines that fill while their button is held: the juicer, the stove and the fridge. A
// press starts the machine and its ticking sequence, which raises the status slider by 0.01 every
// 0.1 s of game time and vibrates the device at every tick; a release stops it, and a release
// with the slider at 0.9 or more completes it. Below 0.9 the slider keeps its value and the next
// press goes on from there.
//
// Each machine has one ticking sequence at a time: a press while the last one is still waiting
// out its 0.1 s (a release and a new press in quick succession) lets that one go on, so the rate
// stays one step per 0.1 s. A machine completes once; a tick still pending at its completion is
// dropped. The juicer's check comes at the tick after the release; the stove and the fridge
// check at the moment of release, and the tick pending then may still lift the slider to 0.9.
//
// Also here: the pan and the mould coming to the stove and the fridge, the juicer pouring out
// (HideMachine) and the camera zoom that frames each machine.
#include "common/helpers.h"
#include "engine/core/log.h"
#include "engine/present/rendering.h"
#include "engine/services/application.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_steps.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using namespace steps;

namespace {

constexpr float kTick = 0.1f;
constexpr float kStep = 0.01f;
constexpr float kFull = 0.9f;
constexpr float kZoomed = 4.4f;

void setCameraSize(float size) {
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = size;
}

}  // namespace

// ---- camera zoom

void CakeMakingManager::tweenOnUpdateCallBack1(float newValue) {
    setCameraSize(newValue);
}

void CakeMakingManager::tweenOnUpdateCallBack2(float newValue) {
    setCameraSize(newValue);
}

void CakeMakingManager::zoomIn() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) throw engine::MissingReference("the scene has no main camera to zoom");
    exampleInt = cam->orthographicSize;
    engine::MethodCall update{.target = &gameObject(), .method = "tweenOnUpdateCallBack1"};
    engine::Tween::valueTo(gameObject(), {.from = exampleInt, .to = kZoomed, .time = 1,
                                          .ease = engine::Ease::linear, .onUpdate = update});
}

void CakeMakingManager::zoomOut() {
    engine::MethodCall update{.target = &gameObject(), .method = "tweenOnUpdateCallBack2"};
    engine::Tween::valueTo(gameObject(), {.from = kZoomed, .to = exampleInt, .time = 1,
                                          .ease = engine::Ease::linear, .onUpdate = update});
}

// ---- the hold, common to the three machines

CakeMakingManager::Hold& CakeMakingManager::hold(Machine m) {
    switch (m) {
    case Machine::Juicer: return juicer_;
    case Machine::Stove: return stove_;
    default: return fridge_;
    }
}

bool& CakeMakingManager::running(Machine m) {
    switch (m) {
    case Machine::Juicer: return isRotating;
    case Machine::Stove: return isBurning;
    default: return isFridge;
    }
}

engine::Routine CakeMakingManager::VibrateOn() {
    return ticking(Machine::Juicer);
}
engine::Routine CakeMakingManager::VibrateOn2() {
    return ticking(Machine::Stove);
}
engine::Routine CakeMakingManager::VibrateOn3() {
    return ticking(Machine::Fridge);
}

engine::Routine CakeMakingManager::ticking(Machine m) {
    Hold& h = hold(m);
    h.ticking = true;
    while (running(m)) {
        if (m == Machine::Juicer) {
            childOf(*JocerMachine, 5).require<engine::ParticleSystem>().play();
            pulse(childOf(*JocerMachine, 6), true);
        }
        co_await engine::waitSeconds(kTick);
        if (h.completed) break;
        statusSlider->setValue(statusSlider->value() + kStep);
        engine::Application::vibrate();
        tickStep(m);
    }
    h.ticking = false;
    if (!h.completed && statusSlider->value() >= kFull) complete(m);
}

void CakeMakingManager::tickStep(Machine m) {
    if (m == Machine::Juicer) {
        GameObject& lid = childOf(*JocerMachine, 0);
        punchTurn(*JocerMachine, 5, 0.5f);
        punchTurn(lid, 5, 0.5f);
        engine::Tween::punchPosition(lid, {.amount = {0, 0.2f, 0}, .time = 0.3f});
    } else if (m == Machine::Fridge) {
        auto& layer = childOf(*Fridge, 1).require<engine::SpriteRenderer>();
        cl = layer.color;
        cl.a = statusSlider->value();
        layer.color = cl;
    }
}

void CakeMakingManager::complete(Machine m) {
    hold(m).completed = true;
    RandomSpeakingSound();
    statusSlider->setValue(0);
    statusSlider->gameObject().setActive(false);
    jucermachineHand->setActive(false);
    switch (m) {
    case Machine::Juicer: {
        jucermachineButton->setActive(false);
        GameObject& spray = childOf(*JocerMachine, 5);
        spray.require<engine::ParticleSystem>().stop();
        spray.setActive(false);
        break;
    }
    case Machine::Stove: stoveButton->setActive(false); break;
    case Machine::Fridge:
        fridgeSound->stop();
        FullParti->play();
        FridgeButton->setActive(false);
        break;
    }
    startCoroutine(followUp(m), "followUp");
}

// ---- presses and releases

void CakeMakingManager::TurnOnMachine() {
    if (juicer_.completed) return;
    JocerMachineSound->play();
    jucermachineHand->setActive(false);
    punchTurn(*JocerMachine, 5, 0.5f);
    punchTurn(childOf(*JocerMachine, 0), 5, 0.5f);
    isRotating = true;
    if (!juicer_.ticking) startCoroutine(VibrateOn(), "VibrateOn");
}

void CakeMakingManager::TurnOffMachine() {
    if (juicer_.completed) return;
    JocerMachineSound->stop();
    isRotating = false;
    jucermachineHand->setActive(true);
    childOf(*JocerMachine, 5).require<engine::ParticleSystem>().stop();
    pulse(childOf(*JocerMachine, 6), false);
}

void CakeMakingManager::TurnOnStove() {
    if (stove_.completed) return;
    StoveSound->play();
    childOf(*FryPan, 4).setActive(true);
    jucermachineHand->setActive(false);
    childOf(*stove, 0).setActive(true);
    childOf(*stove, 1).setActive(true);
    isBurning = true;
    if (!stove_.ticking) startCoroutine(VibrateOn2(), "VibrateOn2");
    turnTo(childOf(*stove, 2), -45, 0.5f);
}

void CakeMakingManager::TurnOffStove() {
    if (stove_.completed) return;
    childOf(*FryPan, 4).setActive(false);
    StoveSound->stop();
    isBurning = false;
    jucermachineHand->setActive(true);
    childOf(*stove, 0).setActive(false);
    childOf(*stove, 1).setActive(false);
    turnTo(childOf(*stove, 2), 0, 0.5f);
    if (statusSlider->value() >= kFull) complete(Machine::Stove);
}

void CakeMakingManager::TurnOnFridge() {
    if (fridge_.completed) return;
    fridgeSound->play();
    childOf(*Fridge, 2).setActive(true);
    childOf(*Fridge, 3).setActive(true);
    childOf(*Fridge, 4).setActive(false);
    jucermachineHand->setActive(false);
    isFridge = true;
    if (!fridge_.ticking) startCoroutine(VibrateOn3(), "VibrateOn3");
}

void CakeMakingManager::TurnOffFridge() {
    if (fridge_.completed) return;
    childOf(*Fridge, 2).setActive(false);
    childOf(*Fridge, 4).setActive(true);
    childOf(*Fridge, 3).setActive(false);
    fridgeSound->stop();
    jucermachineHand->setActive(true);
    isFridge = false;
    if (statusSlider->value() >= kFull) complete(Machine::Fridge);
}

// ---- what each machine brings next

engine::Routine CakeMakingManager::followUp(Machine m) {
    co_await engine::waitSeconds(0.5f);
    if (m == Machine::Juicer) {
        for (ObjectRef& fruit : Fruit) fruit->setActive(false);
        co_await engine::waitSeconds(1);
        if (scene() == "Shake") {
            linearMove(*JocerMachine, {2.56f, -2.92f, 0}, 1);
            pulse(*JocerMachine, true);
            makeDraggable(*JocerMachine);
            fruitHandNew->transform().setPosition({-2, -0.3f, 0});
            linearMove(*ShakeGlass, {-2, -3, 0}, 1);
            childOf(*JocerMachine, 0).setActive(false);
            jucermachineHand->setActive(false);
            FullParti->play();
            ItemPlaceSound->play();
            zoomOut();
            co_return;
        }
        linearMove(*JocerMachine, {7.35f, -3.18f, 0}, 1);
        co_await engine::waitSeconds(0.3f);
        linearMove(*CreamForm, {-2, -3.8f, 0}, 1);
        co_await engine::waitSeconds(0.3f);
        linearMove(*CreamCrusher, {2.4f, -3.75f, 0}, 1);
        jucermachineHand->setActive(false);
        FullParti->play();
        ItemPlaceSound->play();
        zoomOut();
        for (ObjectRef& fruit : Fruit) fruit->setActive(false);
        // The pieces put in go out of sight with the juice made of them.
        engine::guard("CakeMakingManager.followUp", [&] {
            for (engine::Transform* child : JocerMachine->transform().children())
                if (child->gameObject().compareTag("Player")) child->gameObject().setActive(false);
        });
    } else if (m == Machine::Stove) {
        spoon->setActive(true);
        setStepLock(*spoon, false);
        linearMove(*CreamShape, {-2, -3.8f, 0}, 1);
        setStepLock(*FryPan, false);
        jucermachineHand->setActive(false);
        fruitHandNew->transform().setLocalPosition({-1.83f, -1.92f, 0});
        pulse(*FryPan, true);
        zoomOut();
    } else {
        jucermachineHand->setActive(false);
        zoomOut();
        co_await engine::waitSeconds(1);
        linearMove(*Fridge, {6, -3.52f, 0}, 1);
        linearMove(*MakingBowl, {-1.18f, -3.52f, 0}, 1);
        linearMove(*JocerMachine, {2.38f, -3.18f, 0}, 1);
        childOf(*JocerMachine, 0).setActive(false);
        makeDraggable(*JocerMachine);
        fruitHandNew->transform().setLocalPosition({-0.95f, -1.92f, 0});
        pulse(*JocerMachine, true);
    }
}

// ---- the stove and the fridge take their load

void CakeMakingManager::StoveTouch(GameObject& obj) {
    linearMove(obj, stove->transform().position() + Vector3{-0.6f, 0.9f, 0}, 0.5f);
    setStepLock(obj, true);
    statusSlider->gameObject().setActive(true);
    stoveButton->setActive(true);
    fruitHandNew->setActive(false);
    collider(*stove, false);
    startCoroutine(Fry(), "Fry");
}

engine::Routine CakeMakingManager::Fry() {
    co_await engine::waitSeconds(1);
    FryPan->transform().setParent(&stove->transform());
    linearMove(*stove, {0, -2.57f, 0}, 0.5f);
    co_await engine::waitSeconds(1);
    zoomIn();
    jucermachineHand->transform().setLocalPosition({1.25f, -4.26f, 0});
    jucermachineHand->setActive(true);
}

void CakeMakingManager::FridgeTouch(GameObject& obj) {
    doorSound->play();
    fruitHandNew->setActive(false);
    CreamShape->transform().setParent(&Fridge->transform());
    localMove(*CreamShape, {-1.3f, 1.4f, 0}, 0.5f);
    engine::Tween::scaleTo(obj, {.scale = {0.58f, 0.58f, 0.58f}, .time = 0.5f, .ease = engine::Ease::easeOutBack});
    setStepLock(obj, true);
    engine::Tween::scaleTo(childOf(*Fridge, 0), {.scale = {1, 1, 1}, .time = 0.7f, .ease = engine::Ease::linear});
    FridgeButton->setActive(true);
    startCoroutine(FullSCreenEffec(), "FullSCreenEffec");
}

engine::Routine CakeMakingManager::FullSCreenEffec() {
    co_await engine::waitSeconds(0.5f);
    linearMove(*Fridge, {0.24f, -2.92f, 0}, 1);
    zoomIn();
    co_await engine::waitSeconds(1);
    jucermachineHand->setActive(true);
    statusSlider->gameObject().setActive(true);
}

// ---- the juicer pours out

engine::Routine CakeMakingManager::HideMachine() {
    co_await engine::waitSeconds(3);
    waterSound->stop();
    turnTo(*JocerMachine, 0, 0.5f);
    childOf(*JocerMachine, 7).setActive(false);
    RandomSpeakingSound();
    co_await engine::waitSeconds(1);
    linearMove(*JocerMachine, {6, -2.52f, 0}, 0.5f);
    co_await engine::waitSeconds(1);
    if (scene() == "Shake") {
        startCoroutine(ShowDecoration(), "ShowDecoration");
        co_return;
    }
    linearMove(*HandGrander, {2, -3.35f, 0}, 0.5f);
    statusSlider->gameObject().setActive(true);
}

}  // namespace kitchen
