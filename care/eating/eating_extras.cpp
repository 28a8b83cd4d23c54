// Four small activities beside the mode chains: a bib image dragged onto the character's bib
// changes its picture; the tissue rubbed on the mouth fades the dirty-mouth layer; the ice cream
// that the slush glass scene sends is eaten at the mouth; the cat food poured into the cat's bowl
// fills it, the cat eats, and the cat food comes back 9 s later.
#include "care/eating/drag4.h"
#include "care/eating/eating_manager.h"
#include "care/eating/eating_steps.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"

namespace care {

using engine::GameObject;
using engine::Vector3;
using namespace care::eating;

namespace {

constexpr float kRubStep = 0.006f;   // alpha taken off, and bar added, per physics step
constexpr float kRubClean = 0.1f;    // the mouth counts as clean at this alpha or lower
constexpr Vector3 kCatFoodHome{3, -2, 0};

void scaleFood(GameObject& bowl, float to, float time) {
    engine::Tween::scaleTo(common::childOf(bowl, 1), {.scale = Vector3{to, to, to}, .time = time});
}

void catFoodHome(GameObject& catFood) {
    catFood.require<engine::Animation>().stop();
    moveWorld(catFood, kCatFoodHome, 0.2f);
}

}  // namespace

// ---- the bib

void EatingManager::changeBib(GameObject& bibImage, GameObject& bib) {
    currentCharacter->require<engine::Animator>().play("Boyclap");
    BibHand->setActive(false);
    bib.require<engine::SpriteRenderer>().sprite = bibImage.require<engine::Image>().sprite;
    effectAt(*applyEffect, bib.transform().position());
    common::punch(bib);
    // Back to its grid cell; it stops following the pointer until it is pressed again.
    bibImage.setActive(false);
    bibImage.tag = "Finish";
    bibImage.transform().setLocalPosition(Vector3::zero());
    bibImage.setActive(true);
    completionSounds();
}

// ---- the tissue

void EatingManager::TissueCollider(GameObject& tissue) {
    GameObject& dirt = dirtLayer();
    common::shiftAlpha(dirt, -kRubStep, cl);
    if (!shell::SoundManager::isPlaying(&shell::SoundManager::RubSound)) play(&shell::SoundManager::RubSound);
    engine::Slider& bar = *slider2;
    bar.gameObject().setActive(true);
    bar.setValue(bar.value() + kRubStep);
    if (dirt.require<engine::SpriteRenderer>().color.a > kRubClean) return;

    bar.gameObject().setActive(false);
    bar.setValue(0);
    FullScreenEffect->play();
    completionSounds();
    lock(tissue);
    tissue.transform().setLocalPosition(Vector3::zero());
    startCoroutine(TissueReset(&tissue), "TissueReset");
}

engine::Routine EatingManager::TissueReset(engine::Ref<GameObject> tissue) {
    co_await engine::waitSeconds(1);
    tissue->require<engine::BoxCollider2D>().setEnabled(true);
    tissue->require<Drag4>().isStop = false;
    tissue->transform().setLocalPosition(Vector3::zero());
}

// ---- the ice cream

void EatingManager::EatIceCream() {
    GameObject& cone = *iceCream;
    cone.require<engine::BoxCollider2D>().setEnabled(false);
    cone.require<shell::ScaleHelper2>().setEnabled(false);
    cone.require<Drag4>().isStop = true;
    cone.require<engine::Animation>().play();
    play(&shell::SoundManager::EatSound);
    startCoroutine(iceCreamWait(), "iceCreamWait");
}

engine::Routine EatingManager::iceCreamWait() {
    co_await engine::waitSeconds(5);
    FullScreenEffect->play();
    stop(&shell::SoundManager::EatSound);
    completionSounds();
    dirtyMouth();
    play(&shell::SoundManager::HappySound);
}

// ---- the cat food

void EatingManager::CatFoodCollider(GameObject& catFood, GameObject& bowl) {
    play(&shell::SoundManager::powderSound);
    CatFoodHand->setActive(false);
    lock(catFood);
    catFood.require<engine::Animation>().play();
    scaleFood(bowl, 0.5f, 10);
    startCoroutine(FoodWait(&catFood, &bowl), "FoodWait");
}

engine::Routine EatingManager::FoodWait(engine::Ref<GameObject> catFood, engine::Ref<GameObject> bowl) {
    co_await engine::waitSeconds(4);
    stop(&shell::SoundManager::powderSound);
    play(&shell::SoundManager::CatSound);
    FullScreenEffect->play();
    play(&shell::SoundManager::CompletionSound);
    catFoodHome(*catFood);
    co_await engine::waitSeconds(2);
    scaleFood(*bowl, 0, 6);
    play(&shell::SoundManager::EatSound);
    co_await engine::waitSeconds(3);
    catFood->require<engine::BoxCollider2D>().setEnabled(true);
    catFood->require<Drag4>().isStop = false;
    catFoodHome(*catFood);
    co_await engine::waitSeconds(3);
    stop(&shell::SoundManager::EatSound);
    play(&shell::SoundManager::CatSound);
}

}  // namespace care
