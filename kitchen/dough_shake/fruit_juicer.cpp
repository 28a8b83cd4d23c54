// The fruit step: the knife and the cutting board come in, the fruits land on the board one at a
// time and are cut twice each along their lines "line1" and "line2", the knife leaves, the juicer
// comes and takes its lid off, and the pieces are dragged into it. Enough pieces bring the milk
// jug; the sugar's pour into the juicer ends by putting the lid back on (LidOn), ready for the
// juicer's hold.
//
// "DoughMaking" cuts Fruit entries 0 to 3 and needs twelve pieces; "Shake" cuts the one entry of
// the current shake and needs three. Each fruit's children 0 to 2 are its pieces (tag
// "fruitPart", a box collider and a MakingDrag, both off until the lid comes off); each cut line
// is a child of the piece that moves aside when it is cut.
#include <string>

#include "common/helpers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/present/rendering.h"
#include "engine/services/random.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_steps.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using namespace steps;

namespace {

// Pieces needed in the juicer before the milk comes.
int piecesNeeded(const std::string& scene) {
    return scene == "Shake" ? 3 : 12;
}

}  // namespace

engine::Routine CakeMakingManager::showFruits() {
    co_await engine::waitSeconds(1);
    if (scene() != "Shake") RandomSpeakingSound();
    if (scene() == "CupCakeDoughMaking") {
        completeOnce();
        co_return;
    }
    linearMove(*MakingBowl, {1.15f, -9, 0}, 1);
    co_await engine::waitSeconds(1);
    bounceMove(*Knife, {2.5f, -3.64f, 0}, 1);
    co_await engine::waitSeconds(1);
    bounceMove(*wood, kBoard, 1);
    co_await engine::waitSeconds(1);
    const int first = scene() == "Shake" ? shakeIndex() : 0;
    if (first < 0) co_return;
    bounceMove(*engine::at(Fruit, first), kBoard, 1);
}

// ---- cutting

void CakeMakingManager::Line1Touch(GameObject& line) {
    cut(line, true);
}

void CakeMakingManager::Line2Touch(GameObject& line) {
    cut(line, false);
}

void CakeMakingManager::cut(GameObject& line, bool line1) {
    cuttingSound->play();
    line.setActive(false);
    engine::Tween::punchPosition(*Knife, {.amount = {0, 2, 0}, .time = 1});
    collider(line, false);
    Transform* piece = line.transform().parent();
    if (!piece) throw engine::MissingReference(line.path() + " has no piece to move aside");
    ObjectRef temp = &piece->gameObject();
    if (line1)
        startCoroutine(ScatterPiece(temp, &line), "ScatterPiece");
    else
        startCoroutine(ScatterPiece2(temp, &line), "ScatterPiece2");
}

engine::Routine CakeMakingManager::ScatterPiece(ObjectRef temp, ObjectRef temp2) {
    return scatter(temp, temp2, {0.7f, 0.2f, 0});
}

engine::Routine CakeMakingManager::ScatterPiece2(ObjectRef temp, ObjectRef temp2) {
    return scatter(temp, temp2, {-2, 0.4f, 0});
}

engine::Routine CakeMakingManager::scatter(ObjectRef temp, ObjectRef temp2, Vector3 offset) {
    co_await engine::waitSeconds(0.3f);
    localMove(*temp, temp2->transform().localPosition() + offset, 1);
    if (countern++ != 1) co_return;
    countern = 0;
    // The fruit's second cut. In "Shake" there is one fruit, so whichever line was cut last sends
    // the knife away (a last cut by "line1" used to leave the knife for good in shakes 0 to 2).
    if (scene() == "Shake") {
        startCoroutine(HideKnife(), "HideKnife");
        co_return;
    }
    switch (FruitNumber) {
    case 0: startCoroutine(showSecondFruit(), "showSecondFruit"); break;
    case 1: startCoroutine(showThirdFruit(), "showThirdFruit"); break;
    case 2: startCoroutine(showFourthFruit(), "showFourthFruit"); break;
    default: startCoroutine(HideKnife(), "HideKnife"); break;
    }
}

engine::Routine CakeMakingManager::showSecondFruit() {
    return nextFruit(0, {0.52f, -3.25f, 0}, 1);
}
engine::Routine CakeMakingManager::showThirdFruit() {
    return nextFruit(1, {-1, -3.23f, 0}, 2);
}
engine::Routine CakeMakingManager::showFourthFruit() {
    return nextFruit(2, {-1, -3.23f, 0}, 3);
}

engine::Routine CakeMakingManager::nextFruit(int from, Vector3 aside, int to) {
    co_await engine::waitSeconds(1);
    localMove(*engine::at(Fruit, from), aside, 1);
    co_await engine::waitSeconds(1);
    bounceMove(*engine::at(Fruit, to), kBoard, 1);
    FruitNumber = to;
    countern = 0;
}

// ---- the knife leaves, the juicer opens

engine::Routine CakeMakingManager::HideKnife() {
    co_await engine::waitSeconds(1);
    setStepLock(*Knife, true);
    bounceMove(*Knife, {7, -3.64f, 0}, 1);
    co_await engine::waitSeconds(1);
    linearMove(*JocerMachine, {2.56f, -2.92f, 0}, 1);
    startCoroutine(LidOff(), "LidOff");
}

engine::Routine CakeMakingManager::LidOff() {
    co_await engine::waitSeconds(1);
    GameObject& lid = childOf(*JocerMachine, 0);
    localMove(lid, {0, 1.8f, 0}, 0.3f);
    co_await engine::waitSeconds(0.3f);
    localMove(lid, {2, 1.8f, 0}, 0.3f);
    co_await engine::waitSeconds(0.4f);
    localMove(lid, {-1.72f, -0.45f, 0}, 0.3f);
    // Every fruit's pieces become draggable, cut or not.
    for (ObjectRef& fruit : Fruit)
        for (int p = 0; p <= 2; ++p) {
            GameObject& piece = childOf(*fruit, p);
            collider(piece, true);
            enableDrag(piece);
        }
    startCoroutine(StartBlinking(), "StartBlinking");
}

engine::Routine CakeMakingManager::StartBlinking() {
    // Nudges the pieces still waiting, one every 1.5 s, round and round until the scene goes.
    if (Fruit.empty()) co_return;
    for (;;) {
        for (std::size_t f = 0; f < Fruit.size(); ++f)
            for (int p = 0; p <= 2; ++p) {
                co_await engine::waitSeconds(1.5f);
                // A piece that cannot be reached (gone into the juicer, which takes it from its
                // fruit) is skipped.
                engine::guard("CakeMakingManager.StartBlinking", [&] {
                    GameObject& fruit = *engine::at(Fruit, static_cast<long long>(f));
                    if (p >= fruit.transform().childCount()) return;
                    GameObject& piece = childOf(fruit, p);
                    if (!piece.compareTag("Player"))
                        engine::Tween::punchPosition(piece, {.amount = {0, 0.5f, 0}, .time = 1});
                });
            }
    }
}

// ---- pieces into the juicer

void CakeMakingManager::FruitTouch(GameObject& obj, GameObject& collision) {
    ItemPlaceSound->play();
    linearMove(obj, collision.transform().position() + Vector3{0, 1.5f, 0}, 0.5f);
    engine::Tween::rotateTo(obj,
                            {.rotation = {0, 0, 840}, .time = 0.5f, .ease = engine::Ease::linear, .isLocal = true});
    obj.require<engine::SpriteRenderer>().sortingOrder = 15;
    startCoroutine(Fruitwait(&obj, &collision), "Fruitwait");
}

engine::Routine CakeMakingManager::Fruitwait(ObjectRef obj, ObjectRef collision) {
    co_await engine::waitSeconds(0.8f);
    const Vector3 jitter{engine::Random::range(-0.2f, 0.2f), engine::Random::range(-0.3f, 0.3f), 0};
    linearMove(*obj, collision->transform().position() + jitter, 0.5f);
    engine::Tween::scaleTo(*obj, {.scale = {0.65f, 0.65f, 0.65f}, .time = 0.5f});
    ++counter2;
    // The milk jug comes once, with the piece that makes up the count.
    if (counter2 >= piecesNeeded(scene()) && !milkCalled) {
        milkCalled = true;
        fruitHandNew->setActive(false);
        RandomSpeakingSound();
        bringMilkJug();
    }
    co_await engine::waitSeconds(0.8f);
    obj->transform().setParent(&collision->transform());
}

void CakeMakingManager::bringMilkJug() {
    MilkJug->tag = "Player";
    MilkJug->setActive(true);
    collider(*MilkJug, true);
    pulse(*MilkJug, true);
    setStepLock(*MilkJug, false);
    linearMove(*MilkJug, kArrivalSlot, 1);
}

// ---- the lid goes back on

engine::Routine CakeMakingManager::LidOn() {
    co_await engine::waitSeconds(2);
    localMove(childOf(*JocerMachine, 0), {-0.032f, 1.6f, 0}, 0.3f);
    co_await engine::waitSeconds(1);
    punchTurn(*JocerMachine, 6, 1);
    jucermachineHand->transform().setLocalPosition({0.81f, -4.26f, 226});
    jucermachineHand->setActive(true);
    jucermachineButton->setActive(true);
    statusSlider->gameObject().setActive(true);
    co_await engine::waitSeconds(1);
    linearMove(*JocerMachine, {0, -1.47f, 0}, 1);
    co_await engine::waitSeconds(1.3f);
    zoomIn();
}

engine::Routine CakeMakingManager::ScatterFruit() {
    co_await engine::waitSeconds(9);
    for (Transform* child : Fruit1->transform().children()) {
        GameObject& piece = child->gameObject();
        localMove(piece, child->localPosition() + Vector3{engine::Random::range(0.4f, 0.7f), 0, 0}, 0.3f);
        collider(piece, true);
    }
}

}  // namespace kitchen
