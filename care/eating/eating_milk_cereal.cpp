// The milk bottle and cereal bowl chain: milk is poured, then sugar, then a machine runs (the
// bottle warmer in milk mode, the cereal machine in cereal mode) while the status slider fills;
// in milk mode the child then gives the character the bottle, in cereal mode the finished bowl
// comes onto the table with its spoon. `isCereal` picks the objects, read when each step runs.
//
// The status slider is shared with the fruit shake's knife and mixer. The warmer's completion
// leaves the mixer's button alone (hiding it there would strand a shake whose mixer is next),
// and the stop step that runs after a completion leaves the start button's hint hand hidden.
#include <string>

#include "care/eating/drag4.h"
#include "care/eating/eating_manager.h"
#include "care/eating/eating_steps.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"

namespace care {

using engine::GameObject;
using engine::Vector3;
using namespace care::eating;

namespace {

constexpr float kMachineStep = 0.002f;  // per frame, whatever the frame time
constexpr float kMachineFull = 0.97f;

bool cerealMode() {
    return engine::Prefs::getInt("isCereal") == 1;
}

// The part of a machine that turns while it runs.
GameObject& turningPart(GameObject& machine) {
    return common::childOf(machine, 0);
}

}  // namespace

GameObject& EatingManager::currentMachine() const {
    return cerealMode() ? *FeederMachine2 : *FeederMachine;
}

GameObject& EatingManager::dirtLayer() const {
    return *engine::at(DirtLayers, character_);
}

void EatingManager::dirtyMouth() {
    GameObject& layer = dirtLayer();
    layer.setActive(true);
    layer.require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
}

// ---- milk, then sugar

void EatingManager::FeederCollider(GameObject& milkTool) {
    lock(milkTool);
    milkTool.require<engine::Animation>().play();
    play(&shell::SoundManager::LiquadSound);
    startCoroutine(sugarcome(), "sugarcome");
}

engine::Routine EatingManager::sugarcome() {
    co_await engine::waitSeconds(5);
    stop(&shell::SoundManager::LiquadSound);
    completionSounds();
    FullScreenEffect->play();
    GameObject& tool = cerealMode() ? *sugarTool2 : *sugarTool;
    moveWorld(tool, {3.13f, -1.66f, 0});
    arm(tool);
}

void EatingManager::FeederCollider2(GameObject& sugar) {
    lock(sugar);
    sugar.require<engine::Animation>().play();
    play(&shell::SoundManager::SugarSound);
    startCoroutine(sugarcome2(), "sugarcome2");
}

engine::Routine EatingManager::sugarcome2() {
    co_await engine::waitSeconds(7);
    FullScreenEffect->play();
    stop(&shell::SoundManager::SugarSound);
    completionSounds();
    co_await engine::waitSeconds(0.5f);
    if (cerealMode()) {
        // Twice, 2 s apart: a mode button that moved them meanwhile does not keep them away.
        for (int round = 0; round < 2; ++round) {
            if (round == 1) co_await engine::waitSeconds(2);
            moveWorld(*Bowl, {-0.15f, -1.41f, 0});
            moveWorld(*FeederMachine2, {3.77f, 1, 0});
            FeederMachineButton->setActive(true);
            FeederMachineButtonHand->setActive(true);
            feederMachineDone_ = false;
        }
    } else {
        moveWorld(*DrinkingFeeder, {0, -1.95f, 0});
        arm(*DrinkingFeeder);
        common::childOf(*PopFeeder, 1).setActive(true);
        arm(*PopFeeder);
        moveWorld(*FeederMachine, {7.78f, 0, 0});
    }
}

// ---- the warmer

void EatingManager::MachineTouch(GameObject& bottle) {
    lock(bottle);
    moveWorld(bottle, {3.38f, -1.19f, 0});
    bottle.require<engine::SpriteRenderer>().sortingOrder = 39;
    startCoroutine(machineWait(), "machineWait");
}

engine::Routine EatingManager::machineWait() {
    co_await engine::waitSeconds(0.5f);
    completionSounds();
    FeederMachineButton->setActive(true);
    FeederMachineButtonHand->setActive(true);
    feederMachineDone_ = false;
}

void EatingManager::startmachine2() {
    isFeederMachine = true;
    GameObject& part = turningPart(currentMachine());
    part.transform().setLocalEulerAngles({0, 0, 2});
    part.require<shell::RotateHelper>().setEnabled(true);
    FeederMachineButtonHand->setActive(false);
    common::childOf(part, 2).setActive(true);
    play(&shell::SoundManager::MachineSound);
}

void EatingManager::StopMachine2() {
    stop(&shell::SoundManager::MachineSound);
    if (!feederMachineDone_) FeederMachineButtonHand->setActive(true);
    isFeederMachine = false;
    GameObject& part = turningPart(currentMachine());
    part.require<shell::RotateHelper>().setEnabled(false);
    part.transform().setLocalEulerAngles(Vector3::zero());
    common::childOf(part, 2).setActive(false);
}

void EatingManager::update() {
    mixerFrame();
    feederMachineFrame();
}

void EatingManager::feederMachineFrame() {
    if (!isFeederMachine) return;
    engine::Slider& slider = *statusSlider;
    slider.gameObject().setActive(true);
    slider.setValue(slider.value() + kMachineStep);
    if (slider.value() < kMachineFull) return;

    FeederMachineButton->setActive(false);
    isFeederMachine = false;
    feederMachineDone_ = true;
    FullScreenEffect->play();
    slider.gameObject().setActive(false);
    slider.setValue(0);
    if (cerealMode()) {
        moveWorld(*Feederworking2, {0, -12, 0});
        stop(&shell::SoundManager::MachineSound);
        play(&shell::SoundManager::CompletionSound);
        GameObject& slot = *engine::at(tableFoods, 4);
        slot.setActive(true);
        GameObject& spoon = common::childOf(common::childOf(slot, 0), 0);
        arm(spoon);
        spoon.transform().setLocalPosition({1.49f, 1.07f, 0});
        spoon.transform().setLocalScale(Vector3::one());
        common::childOf(spoon, 0).transform().setLocalScale({0.67f, 0.67f, 1});
    } else {
        moveWorld(*Feederworking, {0, -12, 0});
        stop(&shell::SoundManager::MachineSound);
        play(&shell::SoundManager::CompletionSound);
    }
    startCoroutine(hideSlider2(), "hideSlider2");
}

engine::Routine EatingManager::hideSlider2() {
    co_await engine::waitSeconds(2);
    stop(&shell::SoundManager::MachineSound);
    statusSlider->gameObject().setActive(false);
    statusSlider->setValue(0);
    Feederworking->setActive(false);
    Feederworking2->setActive(false);
    StopMachine2();
    BackButton->setActive(false);
}

// ---- drinking

void EatingManager::drinkFeeder(GameObject& bottle, GameObject& mouth) {
    play(&shell::SoundManager::DrinkingSound);
    lock(bottle);
    GameObject& drinking = *DrinkingFeeder;
    // The mouth's local position, used as a world target.
    const Vector3 m = mouth.transform().localPosition();
    moveWorld(drinking, {m.x, m.y - 2, m.z});
    engine::Tween::rotateTo(drinking, {.rotation = {0, 0, -15}, .time = 0.5f});
    if (character_ == 1 || character_ == 2) moveWorld(drinking, {-0.421f, -1, 0});
    startCoroutine(drinkingWait(), "drinkingWait");
}

engine::Routine EatingManager::drinkingWait() {
    co_await engine::waitSeconds(0.5f);
    currentCharacter->require<engine::Animator>().play("BoyEating");
    co_await engine::waitSeconds(4);
    engine::Tween::rotateTo(*DrinkingFeeder, {.rotation = Vector3::zero(), .time = 0.1f});
    currentCharacter->require<engine::Animator>().play("Boyclap");
    stop(&shell::SoundManager::DrinkingSound);
    completionSounds();
    FullScreenEffect->play();
    moveWorld(*DrinkingFeeder, {0.03f, -6, 0});
    dirtyMouth();
    play(&shell::SoundManager::HappySound);
}

}  // namespace care
