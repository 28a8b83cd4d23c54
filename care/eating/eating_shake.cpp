// The fruit shake: the child holds the knife on the chosen fruit until the status slider is full,
// which frees the fruit's pieces; every third piece in the jug brings the milk bottle; the milk
// (5 s) brings the sugar; the sugar (5 s) offers the mixer; the mixer runs while the slider
// fills and the shake colour fades in; then the work area leaves and the glass comes in for the
// character to drink.
//
// The milk bottle is armed each time three pieces bring it (once it has arrived), so a second
// shake in the same scene can pour milk again after the first one locked the bottle.
#include "care/eating/drag4.h"
#include "care/eating/eating_manager.h"
#include "care/eating/eating_steps.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/services/random.h"

namespace care {

using engine::GameObject;
using engine::Vector3;
using namespace care::eating;

namespace {

constexpr float kKnifeStep = 0.006f;  // per physics step on the fruit
constexpr float kMixerStep = 0.002f;  // per frame, whatever the frame time
constexpr float kFull = 0.97f;
constexpr int kPiecesPerMilk = 3;
constexpr float kMoveTime = 0.5f;

// The blade inside the jug: child 2 of the mixer's child 1.
GameObject& blade(GameObject& mixer) {
    return common::childOf(common::childOf(mixer, 1), 2);
}

void clearSlider(engine::Slider& slider) {
    slider.gameObject().setActive(false);
    slider.setValue(0);
}

}  // namespace

// ---- the knife

void EatingManager::fruitCollider(GameObject& knife, GameObject& fruit) {
    if (!shell::SoundManager::isPlaying(&shell::SoundManager::BlastSound)) play(&shell::SoundManager::BlastSound);
    engine::Slider& slider = *statusSlider;
    slider.gameObject().setActive(true);
    slider.setValue(slider.value() + kKnifeStep);
    if (slider.value() < kFull) return;

    stop(&shell::SoundManager::BlastSound);
    clearSlider(slider);
    FullScreenEffect->play();
    lock(knife);
    moveWorld(knife, {0, -10, 0});
    effectAt(*applyEffect, fruit.transform().position());
    completionSounds();
    fruit.require<engine::BoxCollider2D>().setEnabled(false);
    for (int i = 0; i < fruit.transform().childCount(); ++i) {
        GameObject& piece = common::childOf(fruit, i);
        const float a = engine::Random::range(0.1f, 1.0f);
        const float b = engine::Random::range(0.1f, 0.4f);
        piece.transform().setLocalPosition(piece.transform().localPosition() + Vector3{a, b, 0});
        piece.require<engine::BoxCollider2D>().setEnabled(true);
    }
}

// ---- the jug

void EatingManager::PartIn(GameObject& piece, GameObject& jug) {
    lock(piece);
    moveWorld(piece, jug.transform().position() + Vector3{0, 2, 0});
    startCoroutine(fruitWait(&piece, &jug), "fruitWait");
}

engine::Routine EatingManager::fruitWait(engine::Ref<GameObject> piece, engine::Ref<GameObject> jug) {
    co_await engine::waitSeconds(0.5f);
    moveWorld(*piece, jug->transform().position());
    counter += 1;
    play(&shell::SoundManager::CompletionSound);
    if (counter >= kPiecesPerMilk) {
        FullScreenEffect->play();
        counter = 0;
        play(&shell::SoundManager::CompletionSound);
        moveWorld(*MilkBottle, {3.2f, -1.63f, 0});
        // Armed once it has arrived: a bottle that already poured leaves from the jug, and armed
        // there it would pour again at once.
        co_await engine::waitSeconds(kMoveTime);
        arm(*MilkBottle);
    }
}

void EatingManager::JugCollider(GameObject& bottle) {
    lock(bottle);
    MilkLayer->require<shell::ScaleHelper2>().setEnabled(true);
    bottle.require<engine::Animation>().play();
    play(&shell::SoundManager::LiquadSound);
    startCoroutine(sugarcome3(), "sugarcome3");
}

engine::Routine EatingManager::sugarcome3() {
    co_await engine::waitSeconds(5);
    FullScreenEffect->play();
    stop(&shell::SoundManager::LiquadSound);
    play(&shell::SoundManager::CompletionSound);
    moveWorld(*sugarTool3, {3.18f, -2.17f, 0});
    arm(*sugarTool3);
}

void EatingManager::JugCollider2(GameObject& sugar) {
    lock(sugar);
    sugar.require<engine::Animation>().play();
    play(&shell::SoundManager::SugarSound);
    startCoroutine(sugarcome4(), "sugarcome4");
}

engine::Routine EatingManager::sugarcome4() {
    co_await engine::waitSeconds(5);
    FullScreenEffect->play();
    stop(&shell::SoundManager::SugarSound);
    play(&shell::SoundManager::CompletionSound);
    GameObject& tool = *sugarTool3;
    moveWorld(tool, {3.18f, -10, 0});
    lock(tool);
    tool.require<shell::ScaleHelper2>().setEnabled(false);
    machineButton->setActive(true);
    blade(*machine).setActive(true);
    buttonHand->setActive(true);
    engine::at(fruits, FruitNumber)->setActive(false);
}

// ---- the mixer

void EatingManager::startmachine() {
    isMachine = true;
    machine->transform().setLocalEulerAngles({0, 0, 2});
    machine->require<shell::RotateHelper>().setEnabled(true);
    buttonHand->setActive(false);
    blade(*machine).require<shell::RotateHelper>().setEnabled(true);
    play(&shell::SoundManager::MachineSound);
}

void EatingManager::StopMachine() {
    stop(&shell::SoundManager::MachineSound);
    buttonHand->setActive(true);
    isMachine = false;
    machine->require<shell::RotateHelper>().setEnabled(false);
    machine->transform().setLocalEulerAngles(Vector3::zero());
    blade(*machine).require<shell::RotateHelper>().setEnabled(false);
}

void EatingManager::mixerFrame() {
    if (!isMachine) return;
    engine::Slider& slider = *statusSlider;
    slider.gameObject().setActive(true);
    slider.setValue(slider.value() + kMixerStep);
    common::shiftAlpha(*ShakeLayer, kMixerStep, cl);
    if (slider.value() < kFull) return;

    BackButton->setActive(false);
    stop(&shell::SoundManager::MachineSound);
    buttonHand->setActive(false);
    ShakeLayer->require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
    isMachine = false;
    FullScreenEffect->play();
    play(&shell::SoundManager::CompletionSound);
    machineButton->setActive(false);
    moveWorld(*shakeWoking, {0, -10, 0});
    GameObject& glass = *DrinkingSheke;
    moveWorld(glass, {0, -1.74f, 0});
    glass.require<engine::BoxCollider2D>().setEnabled(true);
    glass.require<Drag4>().isStop = false;
    clearSlider(slider);
    startCoroutine(hideSlider(), "hideSlider");
}

engine::Routine EatingManager::hideSlider() {
    co_await engine::waitSeconds(2);
    stop(&shell::SoundManager::MachineSound);
    clearSlider(*statusSlider);
    shakeWoking->setActive(false);
    StopMachine();
    BackButton->setActive(false);
}

// ---- the glass

void EatingManager::drinkingshake(GameObject& glass) {
    lock(glass);
    moveWorld(*DrinkingSheke, {0.5f, -1.15f, 0});
    play(&shell::SoundManager::DrinkingSound);
    startCoroutine(shakeWait(), "shakeWait");
}

engine::Routine EatingManager::shakeWait() {
    co_await engine::waitSeconds(0.5f);
    currentCharacter->require<engine::Animator>().play("BoyEating");
    co_await engine::waitSeconds(4);
    currentCharacter->require<engine::Animator>().play("Boyclap");
    FullScreenEffect->play();
    moveWorld(*DrinkingSheke, {0.03f, -6, 0});
    dirtyMouth();
    stop(&shell::SoundManager::DrinkingSound);
    completionSounds();
}

}  // namespace care
