#include "care/washroom/washroom_manager.h"

#include <string>

#include "care/washroom/drag6.h"
#include "common/drag_pattern.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care {

using common::need;
using engine::GameObject;
using engine::Vector3;

namespace {

// The sound registry, used without a test: a scene without one ends the calling step.
shell::SoundManager& sounds() {
    return *shell::SoundManager::Instance;
}

void slideWorld(GameObject& obj, Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear});
}

GameObject& childOf(GameObject& obj, int index) {
    return obj.transform().getChild(index).gameObject();
}

void setBoxCollider(GameObject& obj, bool on) {
    need<engine::BoxCollider2D>(obj, "2D box collider").setEnabled(on);
}

// The pressed interface button.
GameObject& selectedButton() {
    GameObject* g = engine::EventSystem::currentSelectedGameObject();
    if (!g) throw engine::MissingReference("no interface object is selected");
    return *g;
}

engine::Animator& animatorOf(GameObject& character) {
    return need<engine::Animator>(character, "animator");
}

// Armed again for the child: collider on, the scale pulse on, the step lock off.
void arm(GameObject& tool) {
    setBoxCollider(tool, true);
    need<shell::ScaleHelper2>(tool, "ScaleHelper2").setEnabled(true);
    need<Drag6>(tool, "Drag6").isStop = false;
}

// Done with: collider off and the step lock on, then away below the screen.
void sendAway(GameObject& tool) {
    setBoxCollider(tool, false);
    need<Drag6>(tool, "Drag6").isStop = true;
    slideWorld(tool, {0, -10, 0}, 0.5f);
}

int activeChildren(GameObject& parent) {
    int n = 0;
    for (engine::Transform* t : parent.transform().children())
        if (t->gameObject().activeSelf()) ++n;
    return n;
}

}  // namespace

void WashRoomManager::awake() {
    Instance = this;
}

void WashRoomManager::start() {
    if (GoogleAdMobController* ads = GoogleAdMobController::Instance.get()) ads->ShowInterstitialAd();

    // The index is checked before any character is hidden; one that is not ours (a stale value,
    // another game's count) shows the first character.
    int index = engine::Prefs::getInt("CurrentCharacter");
    if (!engine::inRange(characters.size(), index)) index = 0;
    for (const ObjectRef& c : characters) c->setActive(false);
    CurrentCharacter = engine::at(characters, index);
    CurrentCharacter->setActive(true);

    const bool right = index == 1 || index == 2;
    GameObject& chosen = right ? *RightDoor : *leftDoor;
    GameObject& other = right ? *leftDoor : *RightDoor;
    chosen.setActive(true);
    need<engine::Image>(chosen, "image").raycastTarget = true;
    childOf(chosen, 0).setActive(true);
    childOf(chosen, 1).setActive(false);
    need<engine::Image>(other, "image").raycastTarget = false;
    childOf(other, 0).setActive(false);
    childOf(other, 1).setActive(false);

    FirstWorking();
}

void WashRoomManager::FirstWorking() {
    CurrentCharacter->transform().setPosition({0, -0.4f, 0});
    bg1->setActive(true);
    bg2->setActive(false);
    secondWorking->setActive(false);
    blackLayer->setActive(false);
    bg3->setActive(false);
}

void WashRoomManager::playEffectAndCompletion() {
    fullScreenEffect->play();
    sounds().CompletionSound->play();
}

// ---- 1. the door

void WashRoomManager::OpenDoor() {
    GameObject& door = selectedButton();
    sounds().HappySound->play();
    const char* walk = door.name == "0" ? "walk" : (door.name == "1" || door.name == "2") ? "girlWalk" : nullptr;
    if (walk) {
        need<engine::Image>(door, "image").setEnabled(false);
        childOf(door, 0).setActive(false);
        childOf(door, 1).setActive(true);
        childOf(door, 2).setActive(false);
        animatorOf(*CurrentCharacter).setBool(walk, true);
    }
    startCoroutine(SecondWorkin(), "SecondWorkin");
}

engine::Routine WashRoomManager::SecondWorkin() {
    co_await engine::waitSeconds(0.5f);
    animatorOf(*CurrentCharacter).setBool("girlWalk", false);
    co_await engine::waitSeconds(2);
    sounds().CompletionSound->play();
    fullScreenEffect->play();
    engine::Animator& animator = animatorOf(*CurrentCharacter);
    animator.setBool("girlWalk", false);
    animator.setBool("walk", false);
    animator.play("hideBoy");
    bg1->setActive(false);
    bg2->setActive(true);
    common::parentOf(*CurrentCharacter).transform().setPosition({2.15f, 0, 0});
    secondWorking->setActive(true);
    blackLayer->setActive(true);
}

// ---- 2. the light switch

void WashRoomManager::SwitchOff() {
    common::parentOf(selectedButton()).setActive(false);
    fullScreenEffect->play();
    ToiletHand->setActive(true);
    sounds().CompletionSound->play();
}

// ---- 3. the toilet

void WashRoomManager::ToiletTouch(GameObject& toilet) {
    ToiletHand->setActive(false);
    setBoxCollider(toilet, false);
    engine::Tween::moveTo(common::parentOf(*CurrentCharacter),
                          {.position = {0, 1.1f, 0}, .time = 2, .ease = engine::Ease::linear, .isLocal = true});
    startCoroutine(toiletWait(), "toiletWait");
    sounds().CompletionSound->play();
}

GameObject* WashRoomManager::strainingLips() {
    const std::string& name = CurrentCharacter->name;
    if (name == "PlayBoy2") return engine::at(lips, 0).get();
    if (name == "PlayBoy3") return engine::at(lips, 1).get();
    return nullptr;
}

engine::Routine WashRoomManager::toiletWait() {
    if (GameObject* l = strainingLips()) {
        auto& sr = need<engine::SpriteRenderer>(*l, "sprite renderer");
        cl = sr.color;
        cl.a = 0;
        sr.color = cl;
        childOf(*l, 3).setActive(true);
    }
    co_await engine::waitSeconds(2);
    animatorOf(*CurrentCharacter).setBool("force", true);
    co_await engine::waitSeconds(0.5f);
    if (GameObject* l = strainingLips()) {
        need<engine::SpriteRenderer>(*l, "sprite renderer").color = engine::Color{1, 1, 1, 1};
        childOf(*l, 3).setActive(false);
    }
    animatorOf(*CurrentCharacter).setBool("force", false);
    co_await engine::waitSeconds(5);
    animatorOf(*CurrentCharacter).setBool("force", false);
    sounds().HappySound->play();
    animatorOf(*CurrentCharacter).setBool("clean", true);
    sounds().DropSound->play();
    co_await engine::waitSeconds(0.5f);
    animatorOf(*CurrentCharacter).setBool("clean", false);
    co_await engine::waitSeconds(4);
    playEffectAndCompletion();
    setBoxCollider(*Flush, true);
    FlushHand->setActive(true);
}

// ---- 4. the flush

void WashRoomManager::FlushClick() {
    animatorOf(*CurrentCharacter).play("hideBoy");
    sounds().BlastSound->play();
    setBoxCollider(*Flush, false);
    FlushHand->setActive(false);
    engine::Tween::rotateTo(*Flush, {.rotation = {0, 0, 75}, .time = 0.5f});
    startCoroutine(flushWait(), "flushWait");
}

engine::Routine WashRoomManager::flushWait() {
    co_await engine::waitSeconds(4);
    sounds().BlastSound->stop();
    startThirt();
}

// ---- 5. the hand-washing view

void WashRoomManager::startThirt() {
    bg1->setActive(false);
    bg2->setActive(false);
    bg3->setActive(true);
    Hands->setActive(true);
    CurrentCharacter->setActive(false);
    secondWorking->setActive(false);
    ThirdPart->setActive(true);
    playEffectAndCompletion();
    counter = 0;
    spotsThisPass_ = activeChildren(*SoapMaskParent);
}

void WashRoomManager::soapCollider(GameObject& soap, GameObject& spot) {
    setBoxCollider(spot, false);
    need<engine::SpriteRenderer>(spot, "sprite renderer").setEnabled(true);
    if (!sounds().BubbleGen->isPlaying()) sounds().BubbleGen->play();

    counter += 1;
    if (counter < spotsThisPass_) return;

    sounds().BubbleGen->stop();
    playEffectAndCompletion();
    sendAway(soap);
    counter = 0;
    setBoxCollider(*shower, true);
    childOf(*shower, 2).setActive(true);
}

void WashRoomManager::showerClick(GameObject& pressedShower) {
    setBoxCollider(pressedShower, false);
    childOf(*shower, 2).setActive(false);
    childOf(*shower, 3).setActive(true);
    need<engine::Animation>(*SoapMaskParent, "legacy animation").play();
    startCoroutine(showerWait(), "showerWait");
    sounds().ShowerSound->play();
    counter = 0;
}

engine::Routine WashRoomManager::showerWait() {
    co_await engine::waitSeconds(5);
    sounds().ShowerSound->stop();
    playEffectAndCompletion();
    waterParent->setActive(true);
    childOf(*shower, 3).setActive(false);
    slideWorld(*Towel, {-4.65f, -2.71f, 0}, 0.5f);
    arm(*Towel);
    for (engine::Transform* t : waterParent->transform().children()) {
        GameObject& drop = t->gameObject();
        drop.setActive(true);
        setBoxCollider(drop, true);
        need<engine::SpriteRenderer>(drop, "sprite renderer").setEnabled(true);
    }
}

void WashRoomManager::TowelCollider(GameObject& towel, GameObject& drop) {
    setBoxCollider(drop, false);
    need<engine::SpriteRenderer>(drop, "sprite renderer").setEnabled(false);
    if (!sounds().RubSound->isPlaying()) sounds().RubSound->play();

    counter += 1;
    if (counter < waterParent->transform().childCount()) return;

    sounds().RubSound->stop();
    playEffectAndCompletion();
    sendAway(towel);
    counter = 0;

    if (isSecond) {
        gameObject().world().loadScene("BrushLevel");
        return;
    }

    // The second pass: the other side of the hands, every spot back and unfoamed.
    startThirt();
    isSecond = true;
    need<engine::SpriteRenderer>(*Hands, "sprite renderer").sprite = Hand1N;
    need<engine::SpriteRenderer>(childOf(*Hands, 2), "sprite renderer").sprite = Hand2N;
    playEffectAndCompletion();
    slideWorld(*SoapTool, {-4.65f, -2.7f, 0}, 0.5f);
    arm(*SoapTool);
    for (engine::Transform* t : SoapMaskParent->transform().children()) {
        GameObject& spot = t->gameObject();
        spot.setActive(true);
        setBoxCollider(spot, true);
        auto& sr = need<engine::SpriteRenderer>(spot, "sprite renderer");
        sr.setEnabled(false);
        sr.color = engine::Color{1, 1, 1, 1};
    }
    spotsThisPass_ = activeChildren(*SoapMaskParent);
}

// ---- the scene's other handlers

void WashRoomManager::LastWorking() {
    FirstWorking();
    CurrentCharacter->setActive(true);
    animatorOf(*CurrentCharacter).play("idle");
    ThirdPart->setActive(false);
}

void WashRoomManager::Home() {
    engine::Prefs::setInt("home", 1);
    gameObject().world().loadScene("MainPage");
}

// ---- registry

void WashRoomManager::describe(engine::Describer<WashRoomManager>& d) {
    d.field("leftDoor", &WashRoomManager::leftDoor);
    d.field("RightDoor", &WashRoomManager::RightDoor);
    d.field("characters", &WashRoomManager::characters);
    d.field("bg1", &WashRoomManager::bg1);
    d.field("bg2", &WashRoomManager::bg2);
    d.field("secondWorking", &WashRoomManager::secondWorking);
    d.field("blackLayer", &WashRoomManager::blackLayer);
    d.field("fullScreenEffect", &WashRoomManager::fullScreenEffect);
    d.field("ToiletHand", &WashRoomManager::ToiletHand);
    d.field("lips", &WashRoomManager::lips);
    d.field("Flush", &WashRoomManager::Flush);
    d.field("FlushHand", &WashRoomManager::FlushHand);
    d.field("bg3", &WashRoomManager::bg3);
    d.field("ThirdPart", &WashRoomManager::ThirdPart);
    d.field("SoapMaskParent", &WashRoomManager::SoapMaskParent);
    d.field("shower", &WashRoomManager::shower);
    d.field("waterParent", &WashRoomManager::waterParent);
    d.field("Towel", &WashRoomManager::Towel);
    d.field("Hand1N", &WashRoomManager::Hand1N);
    d.field("Hand2N", &WashRoomManager::Hand2N);
    d.field("Hands", &WashRoomManager::Hands);
    d.field("SoapTool", &WashRoomManager::SoapTool);
    // Every index the main menu and the tiles can write, and both straining characters' lips.
    d.minSize("characters", &WashRoomManager::characters, 4);
    d.minSize("lips", &WashRoomManager::lips, 2);

    d.method("OpenDoor", &WashRoomManager::OpenDoor);
    d.method("SwitchOff", &WashRoomManager::SwitchOff);
    d.method("FlushClick", &WashRoomManager::FlushClick);
    d.method("ToiletTouch", &WashRoomManager::ToiletTouch);
    d.method("showerClick", &WashRoomManager::showerClick);
    d.method("FirstWorking", &WashRoomManager::FirstWorking);
    d.method("startThirt", &WashRoomManager::startThirt);
    d.method("LastWorking", &WashRoomManager::LastWorking);
    d.method("Home", &WashRoomManager::Home);

    d.routine("SecondWorkin", &WashRoomManager::SecondWorkin);
    d.routine("toiletWait", &WashRoomManager::toiletWait);
    d.routine("flushWait", &WashRoomManager::flushWait);
    d.routine("showerWait", &WashRoomManager::showerWait);
}

void registerWashroom(engine::Registry& registry) {
    registry.add<WashRoomManager>("WashRoomManager");
    registerDrag6(registry);
}

}  // namespace care
