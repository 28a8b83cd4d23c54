// The ingredients poured into the dough bowl and the spoon stirring it. Each pour tilts the tool
// over the bowl, pours for 4 s and sends it away; the next tool then comes to the arrival slot.
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/making_drag.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;

namespace {

// Where the next tool waits to be dragged.
constexpr Vector3 kArrivalSlot{-2.3f, -3.35f, 0};
// Where a tool that has done its step goes, from where it is.
constexpr Vector3 kAway{-5, -1, 0};
// The stirred layer's alpha that ends the stirring.
constexpr float kStirred = 0.8f;
// The status slider's value that ends the hand mixer's mixing.
constexpr float kMixed = 0.9f;

void pulseOn(GameObject& obj) {
    obj.require<shell::ScaleHelper2>().setEnabled(true);
}

void linearMove(GameObject& obj, Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear});
}

void turnTo(GameObject& obj, float angle, float time) {
    engine::Tween::rotateTo(obj, {.rotation = {0, 0, angle}, .time = time});
}

// A tool that has done its step: locked, no glide.
void lock(GameObject& tool) {
    setStepLock(tool, true);
}

}  // namespace

void CakeMakingManager::pourPose(GameObject& tool, GameObject& target, Vector3 offset, bool dry, float angle) {
    if (dry) {
        if (!flourSound->isPlaying()) flourSound->play();
    } else {
        waterSound->play();
    }
    linearMove(tool, target.transform().position() + offset, 0.5f);
    tool.require<shell::ScaleHelper2>().setEnabled(false);
    turnTo(tool, angle, 0.5f);
    tool.require<engine::BoxCollider2D>().setEnabled(false);
    lock(tool);
}

void CakeMakingManager::FlourTouch(GameObject& obj) {
    pourPose(obj, *MakingBowl, {-3, 1.1f, 0}, true);
    startCoroutine(GoAway(&obj, WaterJug), "GoAway");
}

void CakeMakingManager::waterJugTouch(GameObject& obj) {
    pourPose(obj, *MakingBowl, {-3, 1.1f, 0}, false);
    pulseOn(childOf(*MakingBowl, 1));
    pulseOn(childOf(obj, 1));
    startCoroutine(GoAway(&obj, Eggs), "GoAway");
}

void CakeMakingManager::MilkJugTouch(GameObject& obj) {
    pourPose(obj, *MakingBowl, {-3, 1.1f, 0}, false);
    pulseOn(childOf(*MakingBowl, 3));
    childOf(*MilkJug, 1).setActive(true);
    // The sugar is handed out before its arrival move.
    Sugar->setActive(true);
    Sugar->require<engine::BoxCollider2D>().setEnabled(true);
    pulseOn(*Sugar);
    setStepLock(*Sugar, false);
    startCoroutine(GoAway(&obj, Sugar), "GoAway");
}

void CakeMakingManager::SugarTouch(GameObject& obj) {
    pourPose(obj, *MakingBowl, {-2, 1.1f, 0}, true);
    pulseOn(childOf(*MakingBowl, 4));
    if (scene() == "DonutsDoughMaking")
        startCoroutine(GoAwayDonuts(&obj), "GoAwayDonuts");
    else
        startCoroutine(GoAway(&obj, spoon), "GoAway");
}

engine::Routine CakeMakingManager::GoAway(ObjectRef obj, ObjectRef nextItem) {
    return pourSequence(obj, nextItem, false);
}

engine::Routine CakeMakingManager::GoAwayDonuts(ObjectRef obj) {
    return pourSequence(obj, nullptr, true);
}

engine::Routine CakeMakingManager::pourSequence(ObjectRef obj, ObjectRef nextItem, bool mixerNext) {
    co_await engine::waitSeconds(0.5f);
    childOf(*obj, 0).setActive(true);
    pulseOn(childOf(*MakingBowl, 0));
    co_await engine::waitSeconds(4);
    childOf(*MilkJug, 1).setActive(false);
    childOf(*obj, 0).setActive(false);
    flourSound->stop();
    waterSound->stop();
    turnTo(*obj, 0, 0.3f);
    co_await engine::waitSeconds(0.5f);
    RandomSpeakingSound();
    linearMove(*obj, obj->transform().position() + kAway, 0.5f);
    co_await engine::waitSeconds(0.5f);
    obj->setActive(false);
    if (!mixerNext) {
        linearMove(*nextItem, kArrivalSlot, 1);
        co_return;
    }
    // The bowl makes room for the hand mixer.
    engine::Tween::moveTo(*MakingBowl,
                          {.position = {-2.2f, -3.35f, 0}, .time = 0.5f, .ease = engine::Ease::linear, .isLocal = true});
    linearMove(*HandGrander, {2.4f, -3.35f, 0}, 0.5f);
    statusSlider->gameObject().setActive(true);
}

void CakeMakingManager::EggTouch(GameObject& obj) {
    lock(obj);
    linearMove(obj, {-0.25f, -3, 0}, 0.5f);
    obj.require<shell::ScaleHelper2>().setEnabled(false);
    obj.require<engine::BoxCollider2D>().setEnabled(false);
    startCoroutine(EggWait(&obj), "EggWait");
}

engine::Routine CakeMakingManager::EggWait(ObjectRef obj) {
    co_await engine::waitSeconds(0.7f);
    engine::Tween::punchPosition(*obj, {.amount = {0, 0.5f, 0}, .time = 1});
    eggsound->play();
    co_await engine::waitSeconds(0.5f);
    obj->require<engine::SpriteRenderer>().setEnabled(false);
    childOf(*obj, 0).setActive(true);
    linearMove(*obj, MakingBowl->transform().position() + Vector3{0, 2, 0}, 0.5f);
    co_await engine::waitSeconds(0.5f);
    for (int picture = 1; picture <= 3; ++picture) {
        childOf(*obj, picture - 1).setActive(false);
        childOf(*obj, picture).setActive(true);
        co_await engine::waitSeconds(0.2f);
    }
    childOf(*MakingBowl, 2).setActive(true);
    co_await engine::waitSeconds(1);
    obj->require<engine::SpriteRenderer>().setEnabled(true);
    childOf(*obj, 3).setActive(false);
    RandomSpeakingSound();
    linearMove(*obj, MakingBowl->transform().position() + kAway, 0.5f);
    co_await engine::waitSeconds(0.5f);
    Eggs->setActive(false);
    linearMove(*MilkJug, kArrivalSlot, 1);
}

void CakeMakingManager::SpoonTouch() {
    // The spoon lingers in the bowl while it leaves: the stirring completes once.
    if (stirDone) return;
    if (!MixingSound->isPlaying()) MixingSound->play();
    for (int layer = 0; layer <= 4; ++layer)
        engine::Tween::punchRotation(childOf(*MakingBowl, layer), {.amount = {0, 0, 10}, .time = 2});
    engine::Color cl{};
    common::shiftAlpha(childOf(*MakingBowl, 5), 0.001f, cl);
    if (cl.a < kStirred) return;
    stirDone = true;
    lock(*spoon);
    linearMove(*spoon, spoon->transform().position() + kAway, 0.5f);
    startCoroutine(showFruits(), "showFruits");
}

void CakeMakingManager::HandGranderTouch() {
    // The mixer still touches the bowl while it leaves: the mixing completes once.
    if (mixDone) return;
    if (!JocerMachineSound->isPlaying()) JocerMachineSound->play();
    if (!ps->isPlaying()) ps->play();
    statusSlider->setValue(statusSlider->value() + 0.0007f);
    if (statusSlider->value() < kMixed) return;
    mixDone = true;
    ps->stop();
    statusSlider->gameObject().setActive(false);
    linearMove(*HandGrander, {6, -3.35f, 0}, 1);
    JocerMachineSound->stop();
    completeOnce();
}

}  // namespace kitchen
