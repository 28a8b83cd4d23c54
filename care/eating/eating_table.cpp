// The food table: a food button puts one food on the table and arms it; the child drags it to
// the character's mouth, where it plays its own animation, and the mouth gets dirty 4.5 s later.
// The cereal spoon (on the bowl that the cereal machine brings, table slot 4) is armed again
// after every bite; every other food stays locked once eaten.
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

}  // namespace care
