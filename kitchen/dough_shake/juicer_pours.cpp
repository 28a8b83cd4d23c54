// The pours of the later steps: the milk jug and the sugar into the juicer (after the fruit
// pieces) and into the cream bowl (after the crushed cream), the two powders into the cream bowl,
// the juicer emptied into the dough bowl, and the spoon stirring the frying pan.
#include "common/helpers.h"
#include "engine/present/rendering.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_steps.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using namespace steps;

namespace {

// Where a tool that has done its step goes, from where it is.
constexpr Vector3 kAway{-5, -1, 0};
constexpr float kStirred = 0.8f;

}  // namespace

void CakeMakingManager::handOutSugar() {
    Sugar->setActive(true);
    collider(*Sugar, true);
    pulse(*Sugar, true);
    setStepLock(*Sugar, false);
    Sugar->tag = "Player";
}

void CakeMakingManager::MilkJugTouch2(GameObject& obj) {
    pourPose(obj, *JocerMachine, {-2.5f, 2.5f, 0}, false, -75);
    pulse(childOf(*MakingBowl, 3), true);
    childOf(*MilkJug, 1).setActive(true);
    handOutSugar();
    pulse(childOf(*JocerMachine, 8), true);
    startCoroutine(GoAway(&obj, Sugar), "GoAway");
}

void CakeMakingManager::SugarTouch2(GameObject& obj) {
    pourPose(obj, *JocerMachine, {-2, 1.1f, 0}, true);
    pulse(childOf(*MakingBowl, 4), true);
    startCoroutine(GoAway2(&obj), "GoAway2");
}

void CakeMakingManager::MilkJugTouch3(GameObject& obj) {
    pourPose(obj, *CreamBowl, {-3, 1.1f, 0}, false);
    pulse(childOf(*CreamBowl, 3), true);
    childOf(*MilkJug, 1).setActive(true);
    handOutSugar();
    startCoroutine(GoAway(&obj, Sugar), "GoAway");
}

void CakeMakingManager::SugarTouch3(GameObject& obj) {
    pourPose(obj, *CreamBowl, {-2, 1.1f, 0}, true);
    pulse(childOf(*CreamBowl, 4), true);
    startCoroutine(GoAway3(&obj), "GoAway3");
}

void CakeMakingManager::powder1Touch(GameObject& obj) {
    pourPose(obj, *CreamBowl, {-3, 1.1f, 0}, true);
    startCoroutine(GoAway(&obj, Powder2), "GoAway");
}

void CakeMakingManager::powder2Touch(GameObject& obj) {
    pourPose(obj, *CreamBowl, {-3, 1.1f, 0}, true);
    startCoroutine(GoAwayPowder2(&obj, FryPan), "GoAwayPowder2");
}

engine::Routine CakeMakingManager::GoAway2(ObjectRef obj) {
    return laterPour(obj, nullptr, PourEnd::LidOn);
}
engine::Routine CakeMakingManager::GoAway3(ObjectRef obj) {
    return laterPour(obj, nullptr, PourEnd::FirstPowder);
}
engine::Routine CakeMakingManager::GoAwayPowder2(ObjectRef obj, ObjectRef nextItem) {
    return laterPour(obj, nextItem, PourEnd::CreamBowlReady);
}

engine::Routine CakeMakingManager::laterPour(ObjectRef obj, ObjectRef nextItem, PourEnd end) {
    const bool powder2 = end == PourEnd::CreamBowlReady;
    co_await engine::waitSeconds(0.5f);
    childOf(*obj, 0).setActive(true);
    if (!powder2) pulse(childOf(*MakingBowl, 0), true);
    co_await engine::waitSeconds(4);
    if (end == PourEnd::FirstPowder) RandomSpeakingSound();
    if (!powder2) childOf(*MilkJug, 1).setActive(false);
    childOf(*obj, 0).setActive(false);
    flourSound->stop();
    waterSound->stop();
    turnTo(*obj, 0, 0.3f);
    co_await engine::waitSeconds(0.5f);
    if (end != PourEnd::FirstPowder) RandomSpeakingSound();
    linearMove(*obj, obj->transform().position() + kAway, 0.5f);
    co_await engine::waitSeconds(0.5f);
    obj->setActive(false);
    switch (end) {
    case PourEnd::LidOn:
        linearMove(*wood, {-1, -10, 0}, 1);
        startCoroutine(LidOn(), "LidOn");
        co_return;
    case PourEnd::FirstPowder: linearMove(*Powder1, {-2, -3.8f, 0}, 1); co_return;
    case PourEnd::CreamBowlReady: break;
    }
    linearMove(*nextItem, kArrivalSlot, 1);
    co_await engine::waitSeconds(0.5f);
    // The cream bowl, with the cream in it, is carried to the pan next.
    makeDraggable(*CreamBowl);
    CreamForm->transform().setParent(&CreamBowl->transform());
    punchTurn(*CreamBowl, 6, 1);
    fruitHandNew->transform().setLocalPosition({-1.22f, -1.98f, 0});
    pulse(*CreamBowl, true);
}

void CakeMakingManager::BowlTouch() {
    tiltJuicer({1.5f, -2.52f, 0});
}

void CakeMakingManager::tiltJuicer(Vector3 at) {
    waterSound->play();
    fruitHandNew->setActive(false);
    linearMove(*JocerMachine, at, 0.5f);
    turnTo(*JocerMachine, 45, 0.5f);
    collider(*JocerMachine, false);
    setStepLock(*JocerMachine, true);
    childOf(*JocerMachine, 7).setActive(true);
    startCoroutine(HideMachine(), "HideMachine");
}

void CakeMakingManager::SpoonTouch2() {
    // Once the pan has been poured into the mould a late completion would move the mould out of
    // the fridge; and the stirring completes once.
    if (panPoured || panStirred) return;
    punchTurn(childOf(*FryPan, 0), 10, 2);
    engine::Color cl{};
    common::shiftAlpha(childOf(*FryPan, 1), 0.001f, cl);
    if (cl.a < kStirred) return;
    panStirred = true;
    RandomSpeakingSound();
    setStepLock(*spoon, true);
    linearMove(*spoon, spoon->transform().position() + kAway, 0.5f);
    linearMove(*CreamShape, {1.15f, -3.64f, 0}, 1);
}

}  // namespace kitchen
