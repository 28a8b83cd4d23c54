/*
 * Runs the washroom game as a chain in which the child's action and a timed routine take turns. A
 * button or a Drag6 row calls a handler, which changes the scene and may start a routine; after
 * its waits the routine enables the next fixture or tool. The soap, shower and towel steps share
 * `counter`, `spotsThisPass_` and `isSecond`, and the last drop either restarts the washing view
 * or leaves the scene. The handlers rely on `CurrentCharacter`, which the start step sets.
 */
#include "care/washroom/washroom_manager.h"

#include <string>

#include "care/washroom/drag6.h"
#include "common/drag_pattern.h"
#include "common/helpers.h"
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

using common::childOf;
using common::parentOf;
using common::slideWorld;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

void setBoxCollider(GameObject& obj, bool on) {
    obj.require<engine::BoxCollider2D>().setEnabled(on);
}

engine::Animator& animatorOf(GameObject& character) {
    return character.require<engine::Animator>();
}

// Armed again for the child: collider on, the scale pulse on, the step lock off.
void arm(GameObject& tool) {
    // Reverses what sendAway does to the collider and the lock, so a tool used in the first pass
    // can be dragged again in the second.
    setBoxCollider(tool, true);
    tool.require<shell::ScaleHelper2>().setEnabled(true);
    tool.require<Drag6>().isStop = false;
}

// Done with: collider off and the step lock on, then away below the screen.
void sendAway(GameObject& tool) {
    common::park<Drag6>(tool);
    slideWorld(tool, {0, -10, 0}, 0.5f);
}

// Counts direct children by their own active flag, so the result does not depend on whether the
// parent itself is shown.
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
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get()) ads->ShowInterstitialAd();

    // The index is checked before any character is hidden; one that is not ours (a stale value,
    // another game's count) shows the first character.
    int index = engine::Prefs::getInt("CurrentCharacter");
    if (!engine::inRange(characters.size(), index)) index = 0;
    // Everyone is hidden before one is shown, so the result does not depend on which characters
    // the scene file left active.
    for (const ObjectRef& c : characters) c->setActive(false);
    CurrentCharacter = engine::at(characters, index);
    CurrentCharacter->setActive(true);

    // Index 2 gives RightDoor, for example, while 0 and 3 give leftDoor.
    const bool right = index == 1 || index == 2;
    GameObject& chosen = right ? *RightDoor : *leftDoor;
    GameObject& other = right ? *leftDoor : *RightDoor;
    chosen.setActive(true);
    chosen.require<engine::Image>().raycastTarget = true;
    childOf(chosen, 0).setActive(true);
    childOf(chosen, 1).setActive(false);
    // The other door is not deactivated; it only stops taking pointer hits and shows neither its
    // hint nor its open doorway.
    other.require<engine::Image>().raycastTarget = false;
    childOf(other, 0).setActive(false);
    childOf(other, 1).setActive(false);

    // Has to come after the character is chosen, because it positions CurrentCharacter.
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
    SoundManager::play(&SoundManager::CompletionSound);
}

// ---- 1. the door

void WashRoomManager::OpenDoor() {
    GameObject& door = engine::EventSystem::selectedButton();
    SoundManager::play(&SoundManager::HappySound);
    // Any other name leaves `walk` null: the door and the animator stay as they are, but the timed
    // change to the toilet view still runs.
    const char* walk = door.name == "0" ? "walk" : (door.name == "1" || door.name == "2") ? "girlWalk" : nullptr;
    if (walk) {
        door.require<engine::Image>().setEnabled(false);
        childOf(door, 0).setActive(false);
        childOf(door, 1).setActive(true);
        childOf(door, 2).setActive(false);
        animatorOf(*CurrentCharacter).setBool(walk, true);
    }
    startCoroutine(SecondWorkin(), "SecondWorkin");
}

// The view changes 2.5 s after the door is pressed. "girlWalk" is cleared after 0.5 s, whereas
// "walk" stays set for the full time.
engine::Routine WashRoomManager::SecondWorkin() {
    co_await engine::waitSeconds(0.5f);
    animatorOf(*CurrentCharacter).setBool("girlWalk", false);
    co_await engine::waitSeconds(2);
    SoundManager::play(&SoundManager::CompletionSound);
    fullScreenEffect->play();
    engine::Animator& animator = animatorOf(*CurrentCharacter);
    // Both flags are cleared, so this works without knowing which walk was started.
    animator.setBool("girlWalk", false);
    animator.setBool("walk", false);
    animator.play("hideBoy");
    bg1->setActive(false);
    bg2->setActive(true);
    // The parent is moved, not the character; ToiletTouch later moves the same parent from here.
    parentOf(*CurrentCharacter).transform().setPosition({2.15f, 0, 0});
    secondWorking->setActive(true);
    blackLayer->setActive(true);
}

// ---- 2. the light switch

void WashRoomManager::SwitchOff() {
    // Removing the button's parent takes the button along, so the switch cannot be pressed twice.
    parentOf(engine::EventSystem::selectedButton()).setActive(false);
    fullScreenEffect->play();
    ToiletHand->setActive(true);
    SoundManager::play(&SoundManager::CompletionSound);
}

// ---- 3. the toilet

void WashRoomManager::ToiletTouch(GameObject& toilet) {
    ToiletHand->setActive(false);
    // With the collider off, a second press cannot start a second toiletWait beside the first.
    setBoxCollider(toilet, false);
    // The move lasts 2 s, the same as the first wait in toiletWait, so the character arrives as
    // "force" is set.
    engine::Tween::moveTo(parentOf(*CurrentCharacter),
                          {.position = {0, 1.1f, 0}, .time = 2, .ease = engine::Ease::linear, .isLocal = true});
    startCoroutine(toiletWait(), "toiletWait");
    SoundManager::play(&SoundManager::CompletionSound);
}

// Matches the object's name, not the character index, so renaming a character in the scene would
// make toiletWait skip its lips without an error.
GameObject* WashRoomManager::strainingLips() {
    const std::string& name = CurrentCharacter->name;
    if (name == "PlayBoy2") return engine::at(lips, 0).get();
    if (name == "PlayBoy3") return engine::at(lips, 1).get();
    return nullptr;
}

// The waits add up as 2 + 0.5 + 5 + 0.5 + 4 = 12 s. For a character with straining lips, child 3
// stands in for the lips during the first 2.5 s.
engine::Routine WashRoomManager::toiletWait() {
    if (GameObject* l = strainingLips()) {
        auto& sr = l->require<engine::SpriteRenderer>();
        cl = sr.color;
        // Only alpha goes to zero; the renderer stays enabled and the lips turn invisible.
        cl.a = 0;
        sr.color = cl;
        childOf(*l, 3).setActive(true);
    }
    co_await engine::waitSeconds(2);
    animatorOf(*CurrentCharacter).setBool("force", true);
    co_await engine::waitSeconds(0.5f);
    // The lips are looked up again after the waits, so no raw pointer is kept across a suspension.
    if (GameObject* l = strainingLips()) {
        l->require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
        childOf(*l, 3).setActive(false);
    }
    animatorOf(*CurrentCharacter).setBool("force", false);
    co_await engine::waitSeconds(5);
    animatorOf(*CurrentCharacter).setBool("force", false);
    SoundManager::play(&SoundManager::HappySound);
    animatorOf(*CurrentCharacter).setBool("clean", true);
    SoundManager::play(&SoundManager::DropSound);
    co_await engine::waitSeconds(0.5f);
    animatorOf(*CurrentCharacter).setBool("clean", false);
    co_await engine::waitSeconds(4);
    playEffectAndCompletion();
    // The flush is enabled only here, once the whole toilet sequence is over.
    setBoxCollider(*Flush, true);
    FlushHand->setActive(true);
}

// ---- 4. the flush

void WashRoomManager::FlushClick() {
    animatorOf(*CurrentCharacter).play("hideBoy");
    SoundManager::play(&SoundManager::BlastSound);
    // Off at once, so the 4 s wait and the view change after it are started by one press only.
    setBoxCollider(*Flush, false);
    FlushHand->setActive(false);
    engine::Tween::rotateTo(*Flush, {.rotation = {0, 0, 75}, .time = 0.5f});
    startCoroutine(flushWait(), "flushWait");
}

engine::Routine WashRoomManager::flushWait() {
    co_await engine::waitSeconds(4);
    // The sound started in FlushClick is ended here, just before the view changes.
    SoundManager::stop(&SoundManager::BlastSound);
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
    // A spot without a collider cannot be entered again, so each one counts once per pass.
    setBoxCollider(spot, false);
    spot.require<engine::SpriteRenderer>().setEnabled(true);
    // Started only when silent, so quick contacts do not restart the sound.
    if (!SoundManager::isPlaying(&SoundManager::BubbleGen)) SoundManager::play(&SoundManager::BubbleGen);

    counter += 1;
    // With 6 active spots the first five entries return here; the sixth makes 6 < 6 false and
    // finishes the step.
    if (counter < spotsThisPass_) return;

    SoundManager::stop(&SoundManager::BubbleGen);
    playEffectAndCompletion();
    sendAway(soap);
    // The towel step counts with the same field, so it must start from zero.
    counter = 0;
    setBoxCollider(*shower, true);
    // Child 2 is shown while the shower waits for its press; child 3 replaces it while the water
    // runs.
    childOf(*shower, 2).setActive(true);
}

void WashRoomManager::showerClick(GameObject& pressedShower) {
    // Prevents a second press from starting another showerWait during the 5 s.
    setBoxCollider(pressedShower, false);
    childOf(*shower, 2).setActive(false);
    childOf(*shower, 3).setActive(true);
    SoapMaskParent->require<engine::Animation>().play();
    startCoroutine(showerWait(), "showerWait");
    SoundManager::play(&SoundManager::ShowerSound);
    counter = 0;
}

engine::Routine WashRoomManager::showerWait() {
    co_await engine::waitSeconds(5);
    SoundManager::stop(&SoundManager::ShowerSound);
    playEffectAndCompletion();
    waterParent->setActive(true);
    childOf(*shower, 3).setActive(false);
    slideWorld(*Towel, {-4.65f, -2.71f, 0}, 0.5f);
    // In the second pass the towel is still locked and has no collider from sendAway, so sliding
    // it in would not be enough.
    arm(*Towel);
    // Drying a drop deactivates it and turns off its collider and its renderer. All three must be
    // restored, or the second pass would have drops that cannot be seen or touched.
    for (engine::Transform* t : waterParent->transform().children()) {
        GameObject& drop = t->gameObject();
        drop.setActive(true);
        setBoxCollider(drop, true);
        drop.require<engine::SpriteRenderer>().setEnabled(true);
    }
}

// The "fruit" row has already deactivated the drop when this runs; the components are switched off
// as well.
void WashRoomManager::TowelCollider(GameObject& towel, GameObject& drop) {
    setBoxCollider(drop, false);
    drop.require<engine::SpriteRenderer>().setEnabled(false);
    if (!SoundManager::isPlaying(&SoundManager::RubSound)) SoundManager::play(&SoundManager::RubSound);

    counter += 1;
    // childCount includes inactive children, so the goal does not shrink as drops vanish: with 5
    // drops, the fifth entry ends the step.
    if (counter < waterParent->transform().childCount()) return;

    SoundManager::stop(&SoundManager::RubSound);
    playEffectAndCompletion();
    sendAway(towel);
    counter = 0;

    // Still false when the first pass ends, so that pass goes on below; the second ends the game
    // here.
    if (isSecond) {
        gameObject().world().loadScene("BrushLevel");
        return;
    }

    // The second pass: the other side of the hands, every spot back and unfoamed.
    startThirt();
    // From here on, the next completed towel step loads the next scene.
    isSecond = true;
    Hands->require<engine::SpriteRenderer>().sprite = Hand1N;
    childOf(*Hands, 2).require<engine::SpriteRenderer>().sprite = Hand2N;
    playEffectAndCompletion();
    slideWorld(*SoapTool, {-4.65f, -2.7f, 0}, 0.5f);
    arm(*SoapTool);
    for (engine::Transform* t : SoapMaskParent->transform().children()) {
        GameObject& spot = t->gameObject();
        // The towel may have switched this spot off during the first pass.
        spot.setActive(true);
        setBoxCollider(spot, true);
        auto& sr = spot.require<engine::SpriteRenderer>();
        // Foam stays hidden until soapCollider enables the renderer. That handler leaves the
        // colour alone, so opaque white has to be set here.
        sr.setEnabled(false);
        sr.color = engine::Color{1, 1, 1, 1};
    }
    // startThirt counted before the loop restored the spots. If 3 of 10 had been wiped away, it
    // stored 7 and the pass would end early; this count gives 10.
    spotsThisPass_ = activeChildren(*SoapMaskParent);
}

// ---- the scene's other handlers

void WashRoomManager::LastWorking() {
    FirstWorking();
    // startThirt deactivated the character, so it is shown again before its animator is told to
    // play.
    CurrentCharacter->setActive(true);
    animatorOf(*CurrentCharacter).play("idle");
    ThirdPart->setActive(false);
}

void WashRoomManager::Home() {
    common::goHome(gameObject().world());
}

// ---- registry

void WashRoomManager::describe(engine::Describer<WashRoomManager>& d) {
    // Lists the references a scene supplies. CurrentCharacter, `counter` and `isSecond` are absent
    // because the code sets them while the game runs.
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
    // strainingLips reads entries 0 and 1, so a shorter list would not cover both names.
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

    // These names are the same strings that the handlers pass to startCoroutine, so keep both in
    // step when renaming.
    d.routine("SecondWorkin", &WashRoomManager::SecondWorkin);
    d.routine("toiletWait", &WashRoomManager::toiletWait);
    d.routine("flushWait", &WashRoomManager::flushWait);
    d.routine("showerWait", &WashRoomManager::showerWait);
}

// Also registers the drag script, so this one call provides the manager and the rows that call it.
void registerWashroom(engine::Registry& registry) {
    registry.add<WashRoomManager>("WashRoomManager");
    registerDrag6(registry);
}

}  // namespace care
