// The food table: a food button puts one food on the table and arms it; the child drags it to
// the character's mouth, where it plays its own animation, and the mouth gets dirty 4.5 s later.
// The cereal spoon (on the bowl that the cereal machine brings, table slot 4) is armed again
// after every bite; every other food stays locked once eaten.
//
// A shake or fries from their grids is drunk or eaten once per scene: it goes to the mouth and
// shrinks over 10 s, and 5 s later it is put back in its grid cell at full size. The reset stops
// the shrink first, so the item does not go on shrinking to nothing in its cell.
#include <optional>
#include <string>

#include "care/eating/drag4.h"
#include "care/eating/eating_manager.h"
#include "care/eating/eating_steps.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"

namespace care {

using engine::GameObject;
using engine::Vector3;
using namespace care::eating;

namespace {

// Puts a spoon on its bowl, armed, with the food on it at `foodScale`.
void placeSpoon(GameObject& spoon, Vector3 scale, Vector3 foodScale) {
    arm(spoon);
    spoon.transform().setLocalPosition({1.49f, 1.07f, 0});
    spoon.transform().setLocalScale(scale);
    common::childOf(spoon, 0).transform().setLocalScale(foodScale);
}

void placeFood(GameObject& food, Vector3 at) {
    arm(food);
    food.transform().setLocalPosition(at);
}

}  // namespace

void EatingManager::selectFood() {
    GameObject& button = engine::EventSystem::selectedButton();
    // The name is read and checked before anything is hidden: a button that names no table
    // slot does nothing. A name such as "07" shows and arms entry 7.
    std::optional<int> index = buttonIndex(button, tableFoods.size());
    if (!index) {
        engine::log("EatingManager: the button '" + button.name + "' names no table food");
        return;
    }

    common::punch(button);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    GameObject& slot = *engine::at(tableFoods, *index);
    slot.setActive(true);
    effectAt(*applyEffect, slot.transform().position());
    play(&shell::SoundManager::CompletionSound);

    GameObject& food = common::childOf(slot, 0);
    if (*index <= 2) {
        placeFood(food, Vector3::zero());
        for (int i = 0; i < food.transform().childCount(); ++i) common::childOf(food, i).setActive(true);
    } else if (*index == 3) {
        placeFood(food, Vector3::zero());
    } else if (*index <= 5) {
        placeSpoon(common::childOf(food, 0), Vector3::one(), {0.67f, 0.67f, 1});
    } else if (*index <= 13) {
        placeFood(food, {0, 0.6f, 0});
    }
}

void EatingManager::EatPizza(GameObject& food) {
    mouthHint().setActive(false);
    lock(food);
    food.require<engine::Animation>().play();
    play(&shell::SoundManager::EatSound);
    startCoroutine(pizzaWait(&food), "pizzaWait");
}

engine::Routine EatingManager::pizzaWait(engine::Ref<GameObject> food) {
    co_await engine::waitSeconds(0.5f);
    co_await engine::waitSeconds(4);
    FullScreenEffect->play();
    stop(&shell::SoundManager::EatSound);
    completionSounds();
    dirtyMouth();
    if (food->name == "spoon") placeSpoon(*food, {1.01f, 1.01f, 0}, {0.42f, 0.42f, 0.42f});
}

// ---- shakes and fries

namespace {

// What a shake or fries does as it reaches the mouth, before it moves.
void startDrink(GameObject& item, GameObject& dirt) {
    lock(item);
    stop(&shell::SoundManager::EatSound);
    play(&shell::SoundManager::HappySound);
    dirt.setActive(true);
    dirt.require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
}

void shrink(GameObject& obj) {
    engine::Tween::scaleTo(obj, {.scale = Vector3::zero(), .time = 10});
}

}  // namespace

void EatingManager::DringShakek(GameObject& shake, GameObject& mouth) {
    mouthHint().setActive(false);
    startDrink(shake, dirtLayer());
    // The mouth's local position, used as a world target.
    const Vector3 m = mouth.transform().localPosition();
    moveWorld(shake, m + Vector3{0.2f, -1.9f, 0}, 1);
    shrink(common::childOf(shake, 0));
    startCoroutine(shakewaitttt(&shake), "shakewaitttt");
}

engine::Routine EatingManager::shakewaitttt(engine::Ref<GameObject> shake) {
    co_await engine::waitSeconds(5);
    GameObject& cream = common::childOf(*shake, 0);
    engine::Tween::stop(cream);
    engine::Tween::stop(*shake);
    shake->transform().setLocalPosition({0.2f, 0.52f, 0});
    cream.transform().setLocalScale(Vector3::one());
    completionSounds();
    FullScreenEffect->play();
}

void EatingManager::DringShakek2(GameObject& fries, GameObject& mouth) {
    mouthHint().setActive(false);
    startDrink(fries, dirtLayer());
    moveWorld(fries, mouth.transform().position(), 1);
    shrink(fries);
    startCoroutine(shakewaitttt2(&fries), "shakewaitttt2");
}

engine::Routine EatingManager::shakewaitttt2(engine::Ref<GameObject> fries) {
    co_await engine::waitSeconds(5);
    engine::Tween::stop(*fries);
    fries->transform().setLocalPosition({0.14f, 0.2f, 0});
    fries->transform().setLocalScale({1.6f, 1.6f, 1});
    completionSounds();
    FullScreenEffect->play();
}

}  // namespace care
