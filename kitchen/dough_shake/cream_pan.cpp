// The cream steps of "DoughMaking": the cream form is hit five times with the crusher, the
// crushed cream goes into the cream bowl (milk, sugar and two powders follow), the cream bowl is
// poured into the frying pan, the pan (after the stove and the spoon) into the cream mould, and
// the fridge comes in for the mould.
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

// Hits on the cream form that crush it.
constexpr int kHits = 5;

}  // namespace

// ---- crushing

void CakeMakingManager::CrushCream(GameObject& collision) {
    foamSound->play();
    fruitHandNew->setActive(false);
    punchTurn(collision, 3, 0.5f);
    collider(collision, false);
    ++CrushCounter;
    // A small hop of the crusher at each hit (a punch by its own world position flung it across
    // the screen).
    engine::Tween::punchPosition(*CreamCrusher, {.amount = {0, 0.5f, 0}, .time = 1});
    CreamForm->transform().setLocalScale(CreamForm->transform().localScale() + Vector3{0.07f, -0.07f, 0});
    if (CrushCounter >= kHits) {
        pulse(collision, true);
        collision.require<engine::SpriteRenderer>().sortingOrder = 13;
        collider(*CreamCrusher, false);
        setStepLock(*CreamCrusher, true);
        linearMove(*CreamCrusher, {6, -3.75f, 0}, 1);
        CreamForm->require<engine::SpriteRenderer>().sprite = crushedCream;
        CreamForm->transform().setLocalScale({1, 1, 1});
        makeDraggable(*CreamForm);
        RandomSpeakingSound();
        linearMove(*CreamBowl, {1.15f, -3.64f, 0}, 1);
        punchTurn(*CreamForm, 3, 0.5f);
        pulse(*CreamForm, true);
        pulse(collision, true);
    }
    startCoroutine(creamCollider(&collision), "creamCollider");
}

engine::Routine CakeMakingManager::creamCollider(ObjectRef temp) {
    co_await engine::waitSeconds(1);
    collider(*temp, true);
}

// ---- the crushed cream into the bowl

void CakeMakingManager::CreamTouch() {
    AnimatedHand->setActive(false);
    collider(*CreamForm, false);
    setStepLock(*CreamForm, true);
    linearMove(*CreamForm, CreamBowl->transform().position() + Vector3{0, 1, 0}, 1);
    startCoroutine(HideCream(), "HideCream");
}

engine::Routine CakeMakingManager::HideCream() {
    co_await engine::waitSeconds(1.2f);
    linearMove(*CreamForm, CreamBowl->transform().position() + Vector3{0, -0.5f, 0}, 1);
    RandomSpeakingSound();
    co_await engine::waitSeconds(1.2f);
    bringMilkJug();
}

// ---- the cream bowl into the pan

void CakeMakingManager::CreamBowlTouch(GameObject& obj) {
    fruitHandNew->setActive(false);
    waterSound->play();
    linearMove(obj, {0.92f, -1.79f, 0}, 0.3f);
    turnTo(obj, 45, 0.5f);
    collider(obj, false);
    setStepLock(obj, true);
    startCoroutine(GoAwayCreamBowl(&obj, stove), "GoAwayCreamBowl");
}

engine::Routine CakeMakingManager::GoAwayCreamBowl(ObjectRef obj, ObjectRef nextItem) {
    co_await engine::waitSeconds(0.5f);
    childOf(*obj, 7).setActive(true);
    pulse(childOf(*FryPan, 0), true);
    co_await engine::waitSeconds(4);
    childOf(*obj, 7).setActive(false);
    flourSound->stop();
    waterSound->stop();
    turnTo(*obj, 0, 0.3f);
    co_await engine::waitSeconds(0.5f);
    linearMove(*obj, obj->transform().position() + Vector3{6, -1, 0}, 0.5f);
    co_await engine::waitSeconds(0.5f);
    obj->setActive(false);
    linearMove(*nextItem, {2, -3.35f, 0}, 1);
    co_await engine::waitSeconds(1);
    punchTurn(*FryPan, 6, 1);
    fruitHandNew->transform().setLocalPosition({2.34f, -1.37f, 0});
    makeDraggable(*FryPan);
}

// ---- the pan into the mould

void CakeMakingManager::creamShapeTouch(GameObject& obj) {
    if (panPoured) return;
    panPoured = true;
    waterSound->play();
    fruitHandNew->setActive(false);
    linearMove(obj, CreamShape->transform().position() + Vector3{-0.6f, 2, 0}, 0.5f);
    setStepLock(obj, true);
    collider(*stove, false);
    collider(obj, false);
    if (auto* contents = childOf(obj, 0).getComponent<shell::ScaleHelper2>()) gameObject().world().destroy(contents);
    startCoroutine(HideFryPan(), "HideFryPan");
}

engine::Routine CakeMakingManager::HideFryPan() {
    co_await engine::waitSeconds(1);
    childOf(*FryPan, 3).setActive(true);
    pulse(childOf(*CreamShape, 0), true);
    engine::Tween::scaleTo(childOf(*FryPan, 0), {.scale = {0, 0, 0}, .time = 5});
    co_await engine::waitSeconds(4);
    waterSound->stop();
    childOf(*FryPan, 3).setActive(false);
    linearMove(*FryPan, {-6, -3.35f, 0}, 1);
    linearMove(*stove, {6, -3.35f, 0}, 1);
    co_await engine::waitSeconds(1);
    linearMove(*Fridge, {1.15f, -3.64f, 0}, 1);
    co_await engine::waitSeconds(1);
    punchTurn(*CreamShape, 6, 1);
    makeDraggable(*CreamShape);
    co_await engine::waitSeconds(1);
    engine::Tween::scaleTo(childOf(*Fridge, 0), {.scale = {1, 0, 1}, .time = 0.7f, .ease = engine::Ease::linear});
}

}  // namespace kitchen
