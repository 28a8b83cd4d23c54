/*
 * Drives a check-up played as a chain of tool steps. A contact or button handler locks its tool,
 * adds to a shared counter or fills the shared status slider, and on reaching its goal arms the
 * next tool or slides in the next panel; coroutines cover the timed parts. Play starts at the
 * second group and ends with the level-up panel after the sixth. The counter, the slider and the
 * color scratch `cl` serve many steps, so a finished step has to reset them before the next one
 * begins. The describe method checks the lists and children that the handlers index.
 */
#include "checkup_learning/checkup/check_up_manager.h"

#include <array>
#include <optional>
#include <string>

#include "checkup_learning/checkup/checkup_drag_rows.h"
#include "checkup_learning/checkup/drag7.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace checkup_learning {

using common::childOf;
using engine::GameObject;
using engine::Vector3;

namespace {

using SM = shell::SoundManager;

engine::BoxCollider2D& box(GameObject& obj) {
    return obj.require<engine::BoxCollider2D>();
}

Drag7& drag(GameObject& obj) {
    return obj.require<Drag7>();
}

// A linear move after a delay, in local coordinates.
void slideLocalAfter(GameObject& obj, Vector3 to, float time, float delay) {
    engine::Tween::moveTo(
        obj, {.position = to, .time = time, .delay = delay, .ease = engine::Ease::linear, .isLocal = true});
}

// A scale tween with the library's default ease.
void grow(GameObject& obj, Vector3 to, float time) {
    // The target is an absolute scale, not a factor, and the same call also shrinks: KillBees
    // passes zero.
    engine::Tween::scaleTo(obj, {.scale = to, .time = time});
}

// A panel comes in: activated, then moved to the origin over 1 s.
void bringIn(GameObject& panel) {
    // Moves the new panel only. The caller has to send the old one away, or both end up on the
    // screen.
    panel.setActive(true);
    common::slideWorld(panel, Vector3::zero(), 1);
}

// Collider off and step lock on: the tool takes no more presses and stays where code puts it.
void park(GameObject& tool) {
    common::park<Drag7>(tool);
}

// Collider and pulse on: the tool is the next one to use.
void arm(GameObject& tool) {
    // Leaves the step lock alone. A tool that was parked also needs isStop set to false, as
    // syrupWait does for the spoon.
    box(tool).setEnabled(true);
    tool.require<shell::ScaleHelper2>().setEnabled(true);
}

// Per-character spots (world positions, z 0) for the characters 0 to 5; any other index has none,
// and the tool stays where it is.
struct Spots {
    // iceScale is a scale and not a position; it is kept here because it depends on the character
    // just as the places do.
    Vector3 thermometer, icePack, iceScale, spoon, stethoscope, cuff;
};
// The row number is the character index. A further character needs a further row, or its tools run
// through their steps without moving onto the body.
constexpr std::array<Spots, 6> kSpots{{
    {{-1.56f, -0.09f, 0},
     {0, 1.18f, 0},
     {0.16f, 0.16f, 0.16f},
     {1.27f, -0.28f, 0},
     {1.21f, -0.85f, 0},
     {1, -0.46f, 0}},
    {{-1.8f, -0.24f, 0},
     {-0.25f, 1.11f, 0},
     {0.23f, 0.23f, 0.23f},
     {1.168f, -0.44f, 0},
     {0.92f, -0.94f, 0},
     {1.245f, -0.517f, 0}},
    {{-1.914f, -0.1f, 0},
     {-0.25f, 1.11f, 0},
     {0.13f, 0.13f, 0.23f},
     {1.168f, -0.372f, 0},
     {0.7f, -0.7f, 0},
     {1.245f, -0.517f, 0}},
    {{-1.63f, 0.6f, 0},
     {-0.17f, 1.7f, 0},
     {0.13f, 0.13f, 0.13f},
     {1.152f, 0.56f, 0},
     {0.7f, -0.7f, 0},
     {1, 0.206f, 0}},
    {{-1.63f, 0.6f, 0},
     {-0.317f, 1.86f, 0},
     {0.13f, 0.13f, 0.23f},
     {1.152f, 0.56f, 0},
     {0.7f, -0.7f, 0},
     {1, 0.49f, 0}},
    {{-1.238f, -0.42f, 0},
     {0.13f, 0.88f, 0},
     {0.13f, 0.13f, 0.23f},
     {1.606f, -0.44f, 0},
     {0.825f, -1.1f, 0},
     {1, -0.36f, 0}},
}};

// Index 5 gives the last row; 6 or -1 gives null. Callers then skip the slide but still run the
// rest of the step, so play goes on.
const Spots* spotsFor(int character) {
    return engine::inRange(kSpots.size(), character) ? &kSpots[static_cast<std::size_t>(character)] : nullptr;
}

// Adds `step` to the status slider, showing it; answers the new value.
float advance(engine::Slider& slider, float step) {
    // The fill goes by calls and not by time: at 0.002 a call, reaching 0.98 takes about 490
    // calls. A changed step rate therefore changes how long a tool has to be held.
    slider.gameObject().setActive(true);
    slider.setValue(slider.value() + step);
    return slider.value();
}

// For handlers that run again and again while a contact lasts: a plain play at each call would
// restart the sound over and over.
void startUnlessPlaying(SM::Source source) {
    if (!SM::isPlaying(source)) SM::play(source);
}

}  // namespace

// ---- waking and starting

void checkUpManager::awake() {
    Instance = this;
    CurrentCharacter = engine::Prefs::getInt("CurrentCharacter");
    // A stored index that is not one of ours (another game's character count, a stale value)
    // shows the first character rather than none, and every list is read at that index.
    if (!engine::inRange(characters.size(), CurrentCharacter)) CurrentCharacter = 0;
    // The scene may have any of the characters switched on, so all go off before the chosen one
    // comes on. The index has to be in range by now, because mine() reads the list with it.
    for (const ObjectRef& c : characters) c->setActive(false);
    mine(characters).setActive(true);
}

void checkUpManager::start() {
    // Without an ads controller the pointer is null and the check-up starts without the request.
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get())
        ads->ShowInterstitialAd();
    // Kept for syrupWait, which shows this hint again when the spoon is ready. It is child 2 of
    // the current character's mouth, so the index has to be settled first.
    MouthHand = &childOf(mine(MouthCollider), 2);
    Group1->setActive(false);
    // Play opens on the second group. ApplySunnyPlast calls the same method after its last spot,
    // so it must work from both states.
    startSecondGroup();
}

// Dereferenced without a check. This holds because awake brings the index into the range of
// `characters`, and the describe method demands as many entries in the other per-character lists.
GameObject& checkUpManager::mine(const ObjectList& list) const {
    return *engine::at(list, CurrentCharacter);
}

void checkUpManager::PlayFull() {
    // A random choice needs at least one entry. An empty list is logged, and the calling step
    // carries on without the effect.
    if (FullScreenEffects.empty()) {
        engine::log("checkUpManager.PlayFull: no full-screen effects in the scene; skipped.");
        return;
    }
    common::playRandomEffect(FullScreenEffects);
}

void checkUpManager::completionFeedback() {
    PlayFull();
    SM::play(&SM::CompletionSound);
}

// ---- group switches

void checkUpManager::startSecondGroup() {
    common::slideWorld(*Group1, {-15, 0, 0}, 1);
    bringIn(*Group2);
    completionFeedback();
    GameObject& mouth = mine(MouthCollider);
    // TissueCollider switches the whole mouth object off, so it is switched on here before its
    // parts are set: the two germ children off, the hint hand on.
    mouth.setActive(true);
    box(mouth).setEnabled(true);
    childOf(mouth, 0).setActive(false);
    childOf(mouth, 1).setActive(false);
    childOf(mouth, 2).setActive(true);
}

void checkUpManager::ShowGroup3() {
    common::slideWorld(*Group2, {-30, 0, 0}, 1);
    bringIn(*Group3);
}

void checkUpManager::ShowGroup4() {
    // Once the ear group is on (the bone "3" shortcut), a late bandage must not bring the teeth
    // group back over it.
    if (pastGroup4) {
        // The return comes before any change, so the bandage step can finish late without touching
        // the panels.
        engine::log("checkUpManager.ShowGroup4: the ear group is already on; skipped.");
        return;
    }
    TeethZoom->setActive(true);
    common::slideWorld(*TeethZoom, Vector3::zero(), 0.5f);
    box(*Binnn).setEnabled(true);
    common::slideWorld(*Binnn, {-3.64f, -1, 0}, 0.5f);
    common::slideWorld(*Group3, {-30, 0, 0}, 1);
    bringIn(*Group4);
    // Decides the branch BinCollider takes after its fourth item: toothpaste and brush from now
    // on, the foot button before.
    isFourth = true;
    // From here PluckerTool is the tooth plucker, so PickItem, BinCollider and HideBinItem act on
    // it without knowing about the change.
    PluckerTool = TeethPlucker;
    // Covers the parents of all characters, so no item of the earlier plucking is left on the
    // screen.
    for (const ObjectRef& parent : stuckedParent) parent->setActive(false);
}

void checkUpManager::showGroup5() {
    // Set first, so that a ShowGroup4 still to come finds it and leaves the ear group alone.
    pastGroup4 = true;
    TeethZoom->setActive(true);
    common::slideWorld(*TeethZoom, {20, 0, 0}, 0.5f);
    common::slideWorld(*Binnn, {-20, -1, 0}, 0.5f);
    // The ear group is reached from the braces in group 4 or straight from a bone in group 3, so
    // the panels of groups 2, 3 and 4 are all sent away whichever was showing.
    common::slideWorld(*Group3, {-30, 0, 0}, 1);
    common::slideWorld(*Group4, {-30, 0, 0}, 1);
    common::slideWorld(*Group2, {-30, 0, 0}, 1);
    bringIn(*Group5);
    // The bone shortcut can leave a step half done, for instance one bone of three counted. The
    // reset keeps that from shortening the next step.
    counter = 0;
    statusSlider->setValue(0);
}

void checkUpManager::ShowGroup6() {
    common::slideWorld(*Group5, {-30, 0, 0}, 1);
    bringIn(*Group6);
    counter = 0;
    statusSlider->setValue(0);
    // Switches on the entry of the current character; the other entries are left as they are.
    mine(BodyDrops).setActive(true);
}

// ---- the heartbeat and blood-pressure fills

void checkUpManager::update() {
    // The flag is set and cleared by StethoOn and StethoOff as the tool meets and leaves its
    // target. The slider keeps its value between contacts, so lifting the tool pauses the fill and
    // does not lose it.
    if (isStetho) {
        startUnlessPlaying(&SM::Teeth);
        if (advance(*statusSlider, 0.002f) >= 0.98f) {
            box(*stetho).setEnabled(false);
            // Cleared before the follow-up step, so the next frame cannot finish the same
            // examination a second time.
            isStetho = false;
            SM::stop(&SM::Teeth);
            AfterStetho();
        }
    }
    // The same fill for the cuff, on the same slider. It starts from empty because AfterStetho and
    // AfterStetho2 both set the slider to 0.
    if (isBP) {
        startUnlessPlaying(&SM::Teeth);
        if (advance(*statusSlider, 0.002f) >= 0.98f) {
            SM::stop(&SM::Teeth);
            box(*bpTool).setEnabled(false);
            isBP = false;
            Afterbp();
        }
    }
}

// ---- the plucker and the bin

void checkUpManager::stuckHandOn() {
    // Child 0 of an item is its hint. The hints go off again once an item is picked, when the
    // bin's hint takes over.
    for (engine::Transform* item : mine(stuckedParent).transform().children())
        childOf(item->gameObject(), 0).setActive(true);
}

void checkUpManager::stuckHandOff() {
    for (engine::Transform* item : mine(stuckedParent).transform().children())
        childOf(item->gameObject(), 0).setActive(false);
}

// The first argument is not used: the item goes onto whichever plucker PluckerTool names at the
// moment.
void checkUpManager::PickItem(GameObject&, GameObject& item) {
    box(item).setEnabled(false);
    item.setActive(false);
    SM::play(&SM::DropSound);
    GameObject& carried = childOf(*PluckerTool, 0);
    carried.setActive(true);
    // The item itself is hidden, and the plucker's child 0 wears its sprite while it is carried.
    // BinCollider then copies the sprite on into the bin.
    carried.require<engine::SpriteRenderer>().sprite = item.require<engine::SpriteRenderer>().sprite;
    DustBinHand->setActive(true);
    stuckHandOff();
}

void checkUpManager::BinCollider(GameObject&, GameObject& bin) {
    SM::play(&SM::DropSound);
    DustBinHand->setActive(false);
    GameObject& carried = childOf(*PluckerTool, 0);
    carried.setActive(false);
    PluckerTool->tag = "dummy";
    GameObject& shown = childOf(bin, 1);
    // The sprite is read from the carried child, which is already hidden by now; hiding an object
    // does not clear its sprite.
    shown.require<engine::SpriteRenderer>().sprite = carried.require<engine::SpriteRenderer>().sprite;
    shown.require<engine::Animation>().play();
    burstAt(bin);
    counter += 1;
    startCoroutine(HideBinItem(), "HideBinItem");
    // Exactly the fourth item ends the step; after items 1 to 3 the method stops here. The
    // describe method asks for at least four items per character, or this point could not be
    // reached.
    if (counter != 4) return;

    completionFeedback();
    box(*Binnn).setEnabled(false);
    box(*PluckerTool).setEnabled(false);
    PluckerTool->require<shell::RotateHelper>().setEnabled(false);
    // The plucker is retired by hand: collider, rotation and drag are all stopped, so that only
    // the slide below still moves it.
    drag(*PluckerTool).isStop = true;
    counter = 0;
    DustBinHand->setActive(false);
    carried.setActive(false);
    PluckerTool->tag = "done";
    slideLocalAfter(*Binnn, {-15, -1, 0}, 0.5f, 1);
    // After the first plucking the foot button appears at the current character's foot. After the
    // teeth the toothpaste is armed instead.
    if (isFourth) {
        slideLocalAfter(*PluckerTool, {-4.49f, -2.56f, 0}, 0.5f, 1);
        BrushWorking();
    } else {
        slideLocalAfter(*PluckerTool, {-1.28f, -2.56f, 0}, 0.5f, 1);
        footButton->transform().setPosition(mine(footPoses).transform().position());
        footButton->setActive(true);
    }
}

engine::Routine checkUpManager::HideBinItem() {
    // PluckerTool is read after the wait, so this hides the carried picture of the plucker that is
    // current by then.
    co_await engine::waitSeconds(0.2f);
    DustBinHand->setActive(false);
    childOf(*PluckerTool, 0).setActive(false);
}

void checkUpManager::BrushWorking() {
    // Switches on the collider and both helpers but does not touch the drag's step lock.
    box(*ToothPast).setEnabled(true);
    ToothPast->require<shell::ScaleHelper2>().setEnabled(true);
    ToothPast->require<shell::RotateHelper>().setEnabled(true);
}

// ---- buttons

void checkUpManager::Home() {
    gameObject().world().loadScene("MainPage");
}

void checkUpManager::Replay() {
    // Loading the active scene again builds it from the start, so the counters and flags here need
    // no reset of their own.
    gameObject().world().loadScene(gameObject().world().activeSceneName());
}

void checkUpManager::NextLevel() {
    gameObject().world().loadScene("DressUp");
}

// ---- group 2: thermometer, ice pack, syrup and spoon

void checkUpManager::meter(GameObject& thermometer, GameObject& mouth) {
    SM::play(&SM::BlastSound);
    // Locked before the slide, so a finger still holding the thermometer cannot pull it away from
    // the place it is sent to.
    park(thermometer);
    childOf(mouth, 2).setActive(false);
    childOf(*meterTool, 1).setActive(true);
    if (const Spots* s = spotsFor(CurrentCharacter)) common::slideWorld(*meterTool, s->thermometer, 0.5f);
    // The handler ends at once and the routine finishes the step. The following tools work the
    // same way: thermometer, ice pack, syrup, spoon, each armed by the routine before it.
    startCoroutine(MeterWait(), "MeterWait");
}

engine::Routine checkUpManager::MeterWait() {
    // The 3 s start at the contact and include the 0.5 s slide onto the character.
    co_await engine::waitSeconds(3);
    common::slideWorld(*meterTool, {-4.68f, -2.6f, 0}, 0.5f);
    grow(*meterTool, {0.68f, 0.68f, 1}, 0.5f);
    completionFeedback();
    arm(*ice);
}

void checkUpManager::iceCollider(GameObject& icePack, GameObject& mouth) {
    SM::play(&SM::BlastSound);
    park(icePack);
    childOf(mouth, 2).setActive(false);
    if (const Spots* s = spotsFor(CurrentCharacter)) {
        // The slide acts on the object passed in and the scaling on the field `ice`, so both have
        // to be the same object to look like one movement.
        common::slideWorld(icePack, s->icePack, 0.5f);
        grow(*ice, s->iceScale, 0.5f);
    }
    startCoroutine(iceWait(), "iceWait");
}

engine::Routine checkUpManager::iceWait() {
    co_await engine::waitSeconds(5);
    common::slideWorld(*ice, {-1.88f, -2.5f, 0}, 0.5f);
    // Undoes the size set for the character, so the pack goes back to its place on the tray at
    // tray size.
    grow(*ice, {0.34f, 0.34f, 0.4f}, 0.5f);
    completionFeedback();
    arm(*syrup);
}

void checkUpManager::SyrupCollider(GameObject& bottle) {
    park(bottle);
    bottle.require<engine::Animation>().play();
    childOf(*spoon, 0).setActive(false);
    // Child 1 is the syrup in the spoon. It grows over 10 s while syrupWait hands the spoon over
    // after 5 s, so the filling is still growing when the spoon can be taken.
    grow(childOf(*spoon, 1), {0.853f, 0.853f, 0.9f}, 10);
    SM::play(&SM::BubbleGen);
    startCoroutine(syrupWait(), "syrupWait");
}

engine::Routine checkUpManager::syrupWait() {
    co_await engine::waitSeconds(5);
    PlayFull();
    SM::stop(&SM::BubbleGen);
    SM::play(&SM::CompletionSound);
    arm(*spoon);
    // arm() leaves the step lock as it is, so the spoon is unlocked here; with the lock still on,
    // it would not follow the finger.
    drag(*spoon).isStop = false;
    MouthHand->setActive(true);
}

void checkUpManager::SpoonCollider(GameObject& spoonTool) {
    SM::play(&SM::TowelSound);
    park(spoonTool);
    // Empties the spoon over the same 5 s that spoonWait lets pass. The z scale stays at 0.9, so
    // only the visible size goes to nothing.
    grow(childOf(*spoon, 1), {0, 0, 0.9f}, 5);
    if (const Spots* s = spotsFor(CurrentCharacter)) common::slideWorld(*spoon, s->spoon, 0.5f);
    startCoroutine(spoonWait(), "spoonWait");
}

engine::Routine checkUpManager::spoonWait() {
    co_await engine::waitSeconds(5);
    common::slideWorld(*spoon, {3.95f, -2.5f, 0}, 0.5f);
    SM::stop(&SM::TowelSound);
    SM::play(&SM::CompletionSound);
    PlayFull();
    SM::play(&SM::HappySound);
    SM::stop(&SM::DropSound);
    // The extra second lets the spoon finish its 0.5 s way back before the whole group slides off.
    co_await engine::waitSeconds(1);
    ShowGroup3();
}

// ---- group 3: stethoscope

void checkUpManager::ShowStecho(GameObject& button) {
    // The button's collider, pulse and hint go off together, so the stethoscope cannot be called a
    // second time.
    box(button).setEnabled(false);
    button.require<shell::HeartBeatAnimationEffect>().setEnabled(false);
    childOf(button, 0).setActive(false);
    childOf(*stetho, 1).setActive(true);
    // The name and tag are the same as those stethoCollider sets, so the tool ends up in one state
    // whether it was called by its button or dragged there.
    stetho->name = "stetho34";
    stetho->tag = "Player";
    if (const Spots* s = spotsFor(CurrentCharacter)) common::slideWorld(*stetho, s->stethoscope, 1);
}

void checkUpManager::stethoCollider(GameObject& stethoscope) {
    SM::play(&SM::binSound);
    // Only the lock is set here. The collider has to stay on, because the examination that follows
    // still depends on contacts.
    drag(stethoscope).isStop = true;
    common::slideWorld(*stetho, {-0.59f, -2, 0}, 0.5f);
    childOf(*stetho, 1).setActive(true);
    stetho->name = "stetho34";
    stetho->tag = "Player";
}

void checkUpManager::StethoOn(GameObject& stethoscope) {
    childOf(stethoscope, 2).setActive(true);
    // Only raises the flag; the filling itself happens in update, once per frame while the flag is
    // up.
    isStetho = true;
}

void checkUpManager::StethoOff(GameObject& stethoscope) {
    childOf(stethoscope, 2).setActive(false);
    isStetho = false;
    // Stopped here because update no longer looks after the sound once the flag is down.
    SM::stop(&SM::Teeth);
}

void checkUpManager::AfterStetho() {
    statusSlider->setValue(0);
    // The counterpart of what ShowStecho switches off on its own button: collider, pulse and hint
    // all come on for the blood-pressure button.
    box(*bpButton).setEnabled(true);
    bpButton->require<shell::HeartBeatAnimationEffect>().setEnabled(true);
    childOf(*bpButton, 0).setActive(true);
    // Parked like every finished tool: a stethoscope placed by its button is not locked, and
    // while still held it would follow the finger back and glide onto the character.
    drag(*stetho).isStop = true;
    // The slide goes off the screen and needs the lock set above to be the last thing that moves
    // the tool.
    common::slideWorld(*stetho, {20, -10, 0}, 0.5f);
    SM::stop(&SM::Teeth);
    completionFeedback();
}

// ---- group 3: blood pressure

void checkUpManager::AfterStetho2(GameObject& button) {
    // Despite its name this is the press on the blood-pressure button: it quiets the button,
    // empties the slider and brings the cuff to the character.
    button.require<shell::HeartBeatAnimationEffect>().setEnabled(false);
    childOf(button, 0).setActive(false);
    statusSlider->setValue(0);
    SM::stop(&SM::Teeth);
    if (const Spots* s = spotsFor(CurrentCharacter)) common::slideWorld(*bpTool, s->cuff, 1);
}

// The cuff works like the stethoscope: its child 2 shows that it is measuring, and the flag lets
// update fill the slider.
void checkUpManager::BPOn(GameObject& cuff) {
    childOf(cuff, 2).setActive(true);
    isBP = true;
}

void checkUpManager::BPOff(GameObject& cuff) {
    childOf(cuff, 2).setActive(false);
    isBP = false;
    SM::stop(&SM::Teeth);
}

void checkUpManager::Afterbp() {
    statusSlider->setValue(0);
    common::slideWorld(*bpTool, {30, -10, 0}, 0.5f);
    SM::stop(&SM::Teeth);
    // Hidden until the X-ray begins; advance() shows the slider again at its first call.
    statusSlider->gameObject().setActive(false);
    arm(*xrayTool);
    completionFeedback();
    // The cuff is switched off a second later, by which time its 0.5 s slide off the screen is
    // over.
    startCoroutine(waittt(), "waittt");
}

engine::Routine checkUpManager::waittt() {
    co_await engine::waitSeconds(1);
    bpTool->setActive(false);
}

// ---- group 3: X-ray and bones

void checkUpManager::XrayCollider(GameObject& xray, GameObject&) {
    startUnlessPlaying(&SM::DryerSound);
    // Runs again for as long as the contact lasts: about 485 calls of 0.002 reach 0.97, and only
    // the last one gets past this line.
    if (advance(*statusSlider, 0.002f) < 0.97f) return;
    SM::stop(&SM::DryerSound);
    completionFeedback();
    park(xray);
    common::slideWorld(*xrayTool, {1.14f, -2.38f, 0}, 0.5f);
    statusSlider->setValue(0);
    SM::stop(&SM::RubSound);
    // The bones are counted next on the same counter.
    counter = 0;
    statusSlider->gameObject().setActive(false);
    common::slideWorld(*BoneZoom, Vector3::zero(), 0.5f);
}

GameObject* checkUpManager::slotOf(const GameObject& bone, const char* step) const {
    int index = 0;
    // The bone's name is its index in `shadows`: "1" means the second slot. A name that is no
    // number, or a number past the end, is logged and gives null, so the callers do nothing.
    if (!engine::tryParseInt(bone.name, index) || !engine::inRange(shadows.size(), index)) {
        engine::log(std::string("checkUpManager.") + step + ": bone '" + bone.name +
                    "' names no slot; skipped.");
        return nullptr;
    }
    return &*engine::at(shadows, index);
}

void checkUpManager::ShadowOn(GameObject& bone) {
    if (GameObject* slot = slotOf(bone, "ShadowOn")) slot->setActive(true);
}

void checkUpManager::ShadowOff(GameObject& bone) {
    GameObject* slot = slotOf(bone, "ShadowOff");
    // BoneTouch tags a filled slot "Tool". Without this test, a bone leaving the slot it has just
    // filled would hide it.
    if (slot && !slot->compareTag("Tool")) slot->setActive(false);
}

void checkUpManager::BoneTouch(GameObject& bone, GameObject& slot) {
    // Tagged before anything else, so a ShadowOff from the same contact already finds the slot
    // taken.
    slot.tag = "Tool";
    box(slot).setEnabled(false);
    box(bone).setEnabled(false);
    drag(bone).isStop = true;
    // The slots' parent sits at the world origin, so a slot's local position is where it shows.
    common::slideWorld(bone, slot.transform().localPosition(), 1);
    // Both objects are handed to the routine, so two bones placed shortly after one another are
    // finished separately.
    startCoroutine(boneWait(&bone, &slot), "boneWait");
}

engine::Routine checkUpManager::boneWait(ObjectRef bone, ObjectRef slot) {
    // The slide takes 1 s, but after 0.5 s the bone is hidden and the slot lights up in its place,
    // so the swap happens on the way.
    co_await engine::waitSeconds(0.5f);
    bone->setActive(false);
    slot->require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
    counter += 1;
    // The third bone ends the step and brings in `patti`. The counter goes back to 0 because the
    // bandages count on it next.
    if (counter > 2) {
        PlayFull();
        counter = 0;
        patti->setActive(true);
        common::slideLocal(*patti, {-6.97f, -1.48f, 0}, 1);
    }
}

// The way past the bandages and teeth: this bone is not counted, and its routine goes straight on
// to the ear group.
void checkUpManager::BoneTouch2(GameObject& bone, GameObject& slot) {
    box(slot).setEnabled(false);
    box(bone).setEnabled(false);
    drag(bone).isStop = true;
    common::slideWorld(bone, slot.transform().localPosition(), 1);
    startCoroutine(boneWait2(&bone, &slot), "boneWait2");
}

engine::Routine checkUpManager::boneWait2(ObjectRef bone, ObjectRef slot) {
    // Waits for the whole 1 s slide here, unlike boneWait, so the bone arrives before it is
    // swapped for its slot.
    co_await engine::waitSeconds(1);
    bone->setActive(false);
    slot->require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
    PlayFull();
    co_await engine::waitSeconds(0.5f);
    common::slideWorld(*BoneZoom, {0, -20, 0}, 1);
    showGroup5();
}

// ---- group 3: bandages

// One spot of a tool taken from a tray (bandage, brace): the spot shows its dressing with a burst,
// the tool is locked and glides back while it returns to its place in the tray (local
// (0, 0.32, 0) over 0.3 s), and the routine `rep` re-arms it 0.3 s later. Answers whether this
// was the step's last spot; then the tool is hidden.
bool checkUpManager::placeFromTray(GameObject& tool, GameObject& spot, GameObject& trayTool, int count,
                                   engine::Routine rep, const char* repName) {
    dress(spot);
    SM::play(&SM::CompletionSound);
    park(tool);
    // Set so that the drag's own glide back does not compete with the slide to the tray below.
    drag(tool).isDone = true;
    common::slideLocal(trayTool, {0, 0.32f, 0}, 0.3f);
    startCoroutine(std::move(rep), repName);
    counter += 1;
    // For two bandages the first call answers false and the second true. The counter is then back
    // at 0, so the caller gets a single true per round.
    if (counter != count) return false;
    counter = 0;
    completionFeedback();
    park(tool);
    trayTool.setActive(false);
    return true;
}

namespace {
// After a tray tool's 0.3 s back in its tray: collider and pulse on, unlocked, no glide.
engine::Routine rearmFromTray(checkUpManager::ObjectRef tool) {
    // As long as the slide to the tray, so the tool cannot be taken before it is back. Lock and
    // collider change together, after the wait.
    co_await engine::waitSeconds(0.3f);
    arm(*tool);
    Drag7& d = drag(*tool);
    d.isStop = false;
    d.isDone = false;
}
}  // namespace

void checkUpManager::ApplyBandage(GameObject& tool, GameObject& spot) {
    // The second bandage opens the teeth group, unless the ear group is already on.
    if (placeFromTray(tool, spot, *BandageTool, 2, sunnyRep2(&tool), "sunnyRep2")) ShowGroup4();
}

engine::Routine checkUpManager::sunnyRep2(ObjectRef tool) {
    // Hands on the shared routine under a name of its own, so the bandage and the brace appear as
    // separate routines.
    return rearmFromTray(std::move(tool));
}

// ---- group 4: toothpaste, brush and braces

void checkUpManager::burstAt(const GameObject& obj) {
    // One effect object serves all bursts: it is moved and started again, so two bursts at the
    // same moment cannot show in two places.
    applyEffect->transform().setPosition(obj.transform().position());
    applyEffect->play();
}

void checkUpManager::dress(GameObject& spot) {
    // With the collider off, a spot cannot be dressed or counted twice. Child 0 is its hint and
    // child 1 the dressing, so a spot needs both.
    box(spot).setEnabled(false);
    spot.require<engine::SpriteRenderer>().setEnabled(false);
    childOf(spot, 0).setActive(false);
    childOf(spot, 1).setActive(true);
    burstAt(spot);
}

void checkUpManager::showSpots(GameObject& parent) {
    // Turns on colliders and hints only and leaves the dressings alone. WaterDrop2 and
    // CreamCollider both call it for the pimples: the second time the cream is already on them and
    // stays visible for gelHand to rub away.
    for (engine::Transform* spot : parent.transform().children()) {
        box(spot->gameObject()).setEnabled(true);
        childOf(spot->gameObject(), 0).setActive(true);
    }
}

void checkUpManager::ApplyPast(GameObject& toothpaste, GameObject& brush) {
    park(toothpaste);
    // Child 1 of the brush is the paste; its scaling starts together with the toothpaste's
    // animation.
    childOf(brush, 1).require<shell::ScaleHelper2>().setEnabled(true);
    toothpaste.require<engine::Animation>().play();
    startCoroutine(BrushWait(), "BrushWait");
}

engine::Routine checkUpManager::BrushWait() {
    co_await engine::waitSeconds(3);
    Brush->require<shell::RotateHelper>().setEnabled(true);
    Brush->require<shell::ScaleHelper2>().setEnabled(true);
    // The brush is released only after the 3 s in which the paste is put on.
    drag(*Brush).isStop = false;
    completionFeedback();
}

void checkUpManager::BrushCollider(GameObject& brush, GameObject&) {
    startUnlessPlaying(&SM::RubSound);
    auto& foam = childOf(brush, 2).require<engine::ParticleSystem>();
    // Asked first for the same reason as with the sounds: the handler runs for the whole contact
    // and would otherwise restart the foam.
    if (!foam.isPlaying()) foam.play();
    if (advance(*statusSlider, 0.002f) < 0.97f) return;
    completionFeedback();
    park(brush);
    common::slideWorld(*Brush, {-0.37f, -2.56f, 0}, 0.5f);
    statusSlider->setValue(0);
    SM::stop(&SM::RubSound);
    // The braces are counted next on the same counter, from nothing.
    counter = 0;
    statusSlider->gameObject().setActive(false);
    BracesParent->setActive(true);
    BraceTool->setActive(true);
    arm(*BraceTool);
}

void checkUpManager::ApplyBrace(GameObject& tool, GameObject& spot) {
    // Four braces make up the step. The describe method has no entry that checks how many spots
    // BracesParent holds, so that number has to be kept right in the scene.
    if (placeFromTray(tool, spot, *BraceTool, 4, sunnyRep3(&tool), "sunnyRep3")) showGroup5();
}

engine::Routine checkUpManager::sunnyRep3(ObjectRef tool) {
    return rearmFromTray(std::move(tool));
}

// ---- group 5: ear wax and ear spray

void checkUpManager::EarCollider(GameObject& tool, GameObject& wax) {
    // Every wax spot under the tool calls this once per step, so two spots fill the slider twice
    // as fast while each fades at its own pace.
    const float value = advance(*statusSlider, 0.002f);
    // `cl` is only working space for the fade. With two spots touched, the slider is full after
    // about 245 steps, when each spot has lost about 0.49 of its alpha.
    common::shiftAlpha(wax, -0.002f, cl);
    startUnlessPlaying(&SM::RubSound);
    for (engine::Transform* child : wax.transform().children()) common::shiftAlpha(child->gameObject(), -0.002f, cl);
    // `value` was taken before the fades, so the call that fills the slider still fades its wax
    // and then ends the step.
    if (value < 0.98f) return;
    SM::play(&SM::CompletionSound);
    park(tool);
    statusSlider->gameObject().setActive(false);
    statusSlider->setValue(0);
    PlayFull();
    common::slideWorld(tool, {1, -2.43f, 0}, 0.5f);
    SM::play(&SM::HappySound);
    SM::stop(&SM::DropSound);
    arm(*spray2);
}

void checkUpManager::SprayCollider2(GameObject&, GameObject&) {
    startUnlessPlaying(&SM::RubSound);
    // Fills faster than the other tools: at 0.005 a call, about 194 calls reach 0.97.
    if (advance(*statusSlider, 0.005f) < 0.97f) return;
    completionFeedback();
    park(*spray2);
    common::slideWorld(*spray2, {3.9f, -2, 0}, 0.5f);
    common::slideWorld(*EarZoom, {39, -2, 0}, 0.5f);
    statusSlider->setValue(0);
    SM::stop(&SM::RubSound);
    counter = 0;
    statusSlider->gameObject().setActive(false);
    // Opens the eye group in the same call; the spray and the ear picture are still sliding out
    // behind it.
    ShowGroup6();
}

// ---- group 6: eye drops and dark circles

void checkUpManager::dropCollider(GameObject& bottle) {
    SM::play(&SM::Drop);
    park(bottle);
    engine::Tween::rotateTo(*drops, {.rotation = {0, 0, -45}, .time = 0.5f});
    const Vector3 eye = childOf(mine(DarkColliderParent), 0).transform().position();
    // The bottle goes beside the eye and not onto it: for an eye at (2, 1) it stops at (1, 1.4),
    // tilted by 45 degrees.
    common::slideWorld(*drops, eye + Vector3{-1, 0.4f, 0}, 0.5f);
    childOf(*drops, 0).setActive(true);
    startCoroutine(dropWait(), "dropWait");
}

engine::Routine checkUpManager::dropWait() {
    co_await engine::waitSeconds(5);
    engine::Tween::rotateTo(*drops, {.rotation = Vector3::zero(), .time = 0.5f});
    common::slideWorld(*drops, {-4.8f, -2, 0}, 0.5f);
    childOf(*drops, 0).setActive(false);
    PlayFull();
    SM::stop(&SM::Drop);
    SM::stop(&SM::ShowerSound);
    SM::play(&SM::CompletionSound);
    arm(*DarkCircleTool);
    GameObject& circles = mine(DarkColliderParent);
    // The hints of both dark circles come on only now, together with the tool that treats them.
    childOf(childOf(circles, 0), 0).setActive(true);
    childOf(childOf(circles, 1), 0).setActive(true);
}

void checkUpManager::DarkCollider(GameObject& tool, GameObject& circle) {
    startUnlessPlaying(&SM::RubSound);
    const float value = advance(*statusSlider, 0.002f);
    auto& sr = circle.require<engine::SpriteRenderer>();
    cl = sr.color;
    // The circle's alpha follows the slider directly: at 0.5 it is half faded. At about 0.9, after
    // some 450 calls, alpha falls to 0.1 and the circle counts as gone.
    cl.a = 1 - value;
    sr.color = cl;
    if (cl.a > 0.1f) return;
    box(circle).setEnabled(false);
    childOf(circle, 0).setActive(false);
    burstAt(circle);
    // Emptied after each circle. Otherwise the second one would start almost transparent and be
    // finished at its first touch.
    statusSlider->setValue(0);
    SM::play(&SM::CompletionSound);
    counter += 1;
    // Two circles end the step, which matches the two children the describe method demands. This
    // is also the end of the play: the level-up panel follows.
    if (counter != 2) return;
    completionFeedback();
    SM::stop(&SM::RubSound);
    park(tool);
    common::slideWorld(*DarkCircleTool, {-1.98f, -2.48f, 0}, 0.5f);
    statusSlider->setValue(0);
    counter = 0;
    levelup->setActive(true);
}

// ---- the first tool group

void checkUpManager::MagnifierCollider(GameObject& magnifier) {
    box(magnifier).setEnabled(false);
    magnifier.require<shell::ShakePosition>().setEnabled(false);
    // Locked before the slide, so the magnifier goes to its tray place even while the finger still
    // holds it.
    drag(magnifier).isStop = true;
    common::slideWorld(magnifier, {-4.9f, -2.56f, 0}, 0.5f);
    BeesPopUp->setActive(true);
    common::slideWorld(*BeesPopUp, Vector3::zero(), 0.5f);
    SM::play(&SM::CompletionSound);
    PlayFull();
}

void checkUpManager::KillBees(GameObject& bee) {
    // A bee tapped again while it shrinks has its collider off already: it was counted.
    engine::BoxCollider2D& collider = box(bee);
    if (!collider.enabled()) return;
    collider.setEnabled(false);
    grow(bee, Vector3::zero(), 0.5f);
    burstAt(bee);
    SM::play(&SM::TouchSound);
    counter += 1;
    // Five bees end the step. The counter is reset before the straws, which are counted on it
    // next.
    if (counter < 5) return;
    counter = 0;
    completionFeedback();
    common::slideWorld(*BeesPopUp, {20, 0, 0}, 0.5f);
    arm(*RibbonTool);
    // Makes the straws of the current character touchable for the ribbon tool that has just been
    // armed.
    for (engine::Transform* straw : mine(RibbonParent).transform().children())
        box(straw->gameObject()).setEnabled(true);
}

void checkUpManager::RibbonHandOn() {
    for (engine::Transform* straw : mine(RibbonParent).transform().children())
        childOf(straw->gameObject(), 0).setActive(true);
}

void checkUpManager::RibbonHandOff() {
    for (engine::Transform* straw : mine(RibbonParent).transform().children())
        childOf(straw->gameObject(), 0).setActive(false);
}

void checkUpManager::RibbonCollider(GameObject& tool, GameObject& straw) {
    box(straw).setEnabled(false);
    straw.require<shell::Rotate>().setEnabled(true);
    // A light pull, so the loosened straw sinks slowly while it turns, until HideWait switches it
    // off a second later.
    straw.require<engine::Rigidbody2D>().gravityScale = 0.1f;
    childOf(tool, 1).require<engine::ParticleSystem>().play();
    counter += 1;
    SM::play(&SM::EatSound);
    // The goal is the number of straws the current character has, not a fixed one: with three
    // straws the third ends the step.
    if (counter >= mine(RibbonParent).transform().childCount()) {
        completionFeedback();
        counter = 0;
        park(tool);
        common::slideWorld(tool, {-2.98f, -2.56f, 0}, 0.5f);
        box(*PluckerTool).setEnabled(true);
        PluckerTool->require<shell::RotateHelper>().setEnabled(true);
        common::slideWorld(*Binnn, {-3.64f, -1, 0}, 0.5f);
        for (engine::Transform* item : mine(stuckedParent).transform().children())
            box(item->gameObject()).setEnabled(true);
    }
    // Started for the last straw too, outside the block above, so that one disappears like the
    // others.
    startCoroutine(HideWait(&straw), "HideWait");
}

engine::Routine checkUpManager::HideWait(ObjectRef straw) {
    co_await engine::waitSeconds(1);
    straw->setActive(false);
}

void checkUpManager::ShowFootPop() {
    footButton->setActive(false);
    footpop->setActive(true);
    // Starts after a 1 s delay. The panel is switched on at once but waits in its old place until
    // then.
    slideLocalAfter(*footpop, Vector3::zero(), 0.5f, 1);
    SM::play(&SM::CompletionSound);
    PlayFull();
}

void checkUpManager::KillGerms(GameObject& contact, GameObject& germ) {
    box(germ).setEnabled(false);
    grow(germ, Vector3::zero(), 0.5f);
    burstAt(contact);
    SM::play(&SM::TouchSound);
    counter += 1;
    if (counter < 5) return;
    counter = 0;
    completionFeedback();
    // The contact object is a child of the spray tool, so the tool to park and send away is its
    // parent.
    engine::Transform* parent = contact.transform().parent();
    // Without a parent there is nothing to put away: the case is logged, and the soap is not
    // armed.
    if (!parent) {
        engine::log("checkUpManager.KillGerms: the spray contact has no spray tool above it; skipped.");
        return;
    }
    park(parent->gameObject());
    common::slideWorld(parent->gameObject(), {20, 0, 0}, 0.5f);
    arm(*Soap1);
    common::slideWorld(*Soap1, {3.95f, -0.5f, 0}, 0.5f);
}

void checkUpManager::ShampoDrop(GameObject&, GameObject& spot) {
    box(spot).setEnabled(false);
    // The foam is there from the start with its renderer off; touching it makes it visible and
    // uses up its collider.
    spot.require<engine::SpriteRenderer>().setEnabled(true);
    startUnlessPlaying(&SM::RubSound);
    counter += 1;
    if (counter < 10) return;
    counter = 0;
    completionFeedback();
    park(*Soap1);
    common::slideWorld(*Soap1, {20, 0, 0}, 0.5f);
    arm(*Shower1);
    common::slideWorld(*Shower1, {3.95f, -0.5f, 0}, 0.5f);
    // The same foam objects are the targets of the shower, so the colliders that the soap used up
    // are needed again.
    for (engine::Transform* foam : SoapParents->transform().children()) box(foam->gameObject()).setEnabled(true);
    Dust->setActive(false);
}

void checkUpManager::WaterDrop(GameObject& shower, GameObject& spot) {
    box(spot).setEnabled(false);
    auto& spray = childOf(shower, 0).require<engine::ParticleSystem>();
    if (!spray.isPlaying()) spray.play();
    spot.require<engine::SpriteRenderer>().setEnabled(true);
    startUnlessPlaying(&SM::ShowerSound);
    counter += 1;
    // The step ends at the eleventh spot, where ShampoDrop ends at the tenth. A scene with fewer
    // spots would not get past this line.
    if (counter <= 10) return;
    counter = 0;
    SM::stop(&SM::ShowerSound);
    completionFeedback();
    park(*Shower1);
    common::slideWorld(*Shower1, {20, 0, 0}, 0.5f);
    arm(*Towel1);
    common::slideWorld(*Towel1, {3.95f, -0.5f, 0}, 0.5f);
    // These are the targets of the towel: they become touchable once the shower is parked.
    for (engine::Transform* water : WaterParent->transform().children())
        box(water->gameObject()).setEnabled(true);
}

void checkUpManager::WaterDrop2(GameObject&, GameObject& spot) {
    spot.setActive(false);
    box(spot).setEnabled(false);
    startUnlessPlaying(&SM::RubSound);
    counter += 1;
    // The eleventh spot ends this step as well, and the whole foot panel leaves with the towel.
    if (counter <= 10) return;
    counter = 0;
    completionFeedback();
    park(*Towel1);
    common::slideWorld(*Towel1, {20, 0, 0}, 0.5f);
    common::slideWorld(*footpop, {20, 0, 0}, 0.5f);
    CreamTool->require<shell::ShakePosition>().setEnabled(true);
    box(*CreamTool).setEnabled(true);
    drag(*CreamTool).isStop = false;
    // The first of two rounds over the pimples: here they wait for the cream.
    showSpots(mine(PimpleParent));
}

void checkUpManager::CreamCollider(GameObject&, GameObject& pimple) {
    dress(pimple);
    startUnlessPlaying(&SM::DropSound);
    counter += 1;
    if (counter < 4) return;
    counter = 0;
    completionFeedback();
    // Switched off by hand, because the cream tool draws attention by shaking and that has to stop
    // too.
    box(*CreamTool).setEnabled(false);
    CreamTool->require<shell::ShakePosition>().setEnabled(false);
    drag(*CreamTool).isStop = true;
    common::slideWorld(*CreamTool, {0.41f, -2.44f, 0}, 0.5f);
    arm(*gelHand);
    common::slideWorld(*gelHand, {4.54f, 0, 0}, 0.5f);
    // The second round: the colliders that dress() switched off come on again, so gelHand can rub
    // the cream in.
    showSpots(mine(PimpleParent));
}

void checkUpManager::CreamHandCollider(GameObject&, GameObject& pimple) {
    startUnlessPlaying(&SM::RubSound);
    const float value = advance(*statusSlider, 0.002f);
    auto& cream = childOf(pimple, 1).require<engine::SpriteRenderer>();
    cl = cream.color;
    // The cream fades with the slider, as the dark circles do, and is finished at an alpha of 0.1.
    // The slider is emptied after each pimple so that the next one starts fully covered.
    cl.a = 1 - value;
    cream.color = cl;
    if (cl.a > 0.1f) return;
    box(pimple).setEnabled(false);
    childOf(pimple, 0).setActive(false);
    burstAt(pimple);
    statusSlider->setValue(0);
    SM::play(&SM::CompletionSound);
    counter += 1;
    if (counter < 4) return;
    completionFeedback();
    park(*gelHand);
    common::slideWorld(*gelHand, {0.15f, -10, 0}, 0.5f);
    statusSlider->setValue(0);
    SM::stop(&SM::RubSound);
    counter = 0;
    box(*Tissue).setEnabled(true);
    Tissue->require<engine::SpriteRenderer>().setEnabled(true);
    Tissue->require<shell::ScaleHelper2>().setEnabled(true);
    GameObject& mouth = mine(MouthCollider);
    // The mouth is the target of the tissue, so its collider and hint come on together with the
    // tool.
    box(mouth).setEnabled(true);
    childOf(mouth, 2).setActive(true);
}

void checkUpManager::TissueCollider(GameObject& tissue) {
    const float value = advance(*statusSlider, 0.004f);
    GameObject& mouth = mine(MouthCollider);
    for (int k : {0, 1}) {
        auto& germs = childOf(mouth, k).require<engine::ParticleSystem>();
        cl = germs.startColor;
        // Each call takes 0.002 from both germ effects while the slider gains 0.004. Over the
        // roughly 245 calls of the step they lose about 0.49 of alpha, and the mouth is then
        // switched off as a whole.
        cl.a -= 0.002f;
        germs.startColor = cl;
    }
    startUnlessPlaying(&SM::RubSound);
    if (value < 0.98f) return;
    mouth.setActive(false);
    park(tissue);
    SM::play(&SM::CompletionSound);
    statusSlider->gameObject().setActive(false);
    statusSlider->setValue(0);
    PlayFull();
    common::slideWorld(tissue, Vector3::zero(), 0.5f);
    startSunnyplast();
}

void checkUpManager::startSunnyplast() {
    box(*SunnyTool).setEnabled(true);
    SunnyTool->require<shell::ScaleHelper2>().setEnabled(true);
    SunnyTool->require<engine::SpriteRenderer>().setEnabled(true);
    drag(*SunnyTool).isStop = false;
    showSpots(mine(sunnyParent));
}

void checkUpManager::ApplySunnyPlast(GameObject&, GameObject& spot) {
    dress(spot);
    SM::play(&SM::CompletionSound);
    box(*SunnyTool).setEnabled(false);
    Drag7& d = drag(*SunnyTool);
    d.isStop = true;
    // Keeps the drag's own glide out of the way while the tool slides back to its tray, as in
    // placeFromTray.
    d.isDone = true;
    common::slideLocal(*SunnyTool, {0, 0.32f, 0}, 0.3f);
    startCoroutine(sunnyRep(), "sunnyRep");
    counter += 1;
    if (counter < 4) return;
    counter = 0;
    completionFeedback();
    park(*SunnyTool);
    SunnyTool->setActive(false);
    // The fourth spot closes the first tool group and leads into the second.
    startSecondGroup();
}

engine::Routine checkUpManager::sunnyRep() {
    // Matches the 0.3 s slide back to the tray; taking the tool sooner would cut into that slide.
    co_await engine::waitSeconds(0.3f);
    box(*SunnyTool).setEnabled(true);
    SunnyTool->require<shell::ScaleHelper2>().setEnabled(true);
    Drag7& d = drag(*SunnyTool);
    d.isStop = false;
    d.isDone = false;
}

// ---- the medicine chain

// Each tool of the chain is locked when used (collider off, step lock on) and never re-armed.

void checkUpManager::GelCollider(GameObject& gel, GameObject& body) {
    park(gel);
    gel.require<engine::Animation>().play();
    // Child 0 of the body starts to pulse or grow with the gel, while ShowHand brings the rubbing
    // hand in 5 s later.
    childOf(body, 0).require<shell::ScaleHelper2>().setEnabled(true);
    SM::play(&SM::Drop);
    startCoroutine(ShowHand(), "ShowHand");
}

engine::Routine checkUpManager::ShowHand() {
    co_await engine::waitSeconds(5);
    SM::stop(&SM::Drop);
    SM::play(&SM::CompletionSound);
    PlayFull();
    common::slideWorld(*gelHand, {4.45f, -1.92f, 0}, 0.5f);
}

void checkUpManager::MachineCollider(GameObject& machine, GameObject&) {
    startUnlessPlaying(&SM::DryerSound);
    const float value = advance(*statusSlider, 0.002f);
    // The picture and its first child fade in together. Their alpha equals the slider value, so at
    // half the fill both are half visible.
    for (GameObject* layer : {&*Babypic, &childOf(*Babypic, 0)}) {
        auto& sr = layer->require<engine::SpriteRenderer>();
        cl = sr.color;
        cl.a = value;
        sr.color = cl;
    }
    if (value < 0.98f) return;
    SM::stop(&SM::DryerSound);
    park(machine);
    PlayFull();
    // The fill stops near 0.98, so the picture is set to full opacity at the end.
    Babypic->require<engine::SpriteRenderer>().color = engine::Color{1, 1, 1, 1};
    common::slideWorld(*BabyMachine, {0, -50, 0}, 0.5f);
    common::slideWorld(*BabyScreen, {0, -10, 0}, 0.5f);
    park(*BabyMachine);
    SM::play(&SM::CompletionSound);
    common::slideWorld(*medicine, {3.85f, -3.53f, 0}, 0.5f);
}

namespace {
// A medicine reaches the mouth: the slider left by the machine goes, the tool is locked and
// plays its animation.
void swallow(engine::Slider& slider, GameObject& tool) {
    // Hidden and not emptied: the value left by the machine stays in the slider.
    slider.gameObject().setActive(false);
    park(tool);
    tool.require<engine::Animation>().play();
}

// 4 s after a medicine: the effect, the next tool slides in, the completion sound.
engine::Routine bringNext(checkUpManager& m, checkUpManager::ObjectRef next, Vector3 to) {
    // Holds the manager by reference, so it must not run longer than the manager lives; both users
    // start it on the manager itself.
    co_await engine::waitSeconds(4);
    m.PlayFull();
    common::slideWorld(*next, to, 0.5f);
    SM::play(&SM::CompletionSound);
}
}  // namespace

void checkUpManager::EatMedicine(GameObject& tool) {
    swallow(*statusSlider, tool);
    startCoroutine(showWater2(), "showWater2");
}

engine::Routine checkUpManager::showWater2() {
    // The second medicine comes here, in spite of the routine's name; the glass of water follows
    // from showWater after that one is taken.
    return bringNext(*this, medicine2, {3.54f, -2.16f, 0});
}

void checkUpManager::EatMedicine2(GameObject& tool) {
    swallow(*statusSlider, tool);
    startCoroutine(showWater(), "showWater");
}

engine::Routine checkUpManager::showWater() {
    return bringNext(*this, waterTool, {3.38f, -2, 0});
}

void checkUpManager::DrinkWater(GameObject& glass) {
    SM::play(&SM::WaterSound);
    park(glass);
    glass.require<engine::Animation>().play();
    startCoroutine(HideWater(), "HideWater");
}

engine::Routine checkUpManager::HideWater() {
    co_await engine::waitSeconds(4);
    PlayFull();
    statusSlider->gameObject().setActive(false);
    Curtain->setActive(true);
    common::slideWorld(*Curtain, {0.78f, -0.13f, 0}, 0.5f);
    SM::play(&SM::CompletionSound);
    // Started from inside a routine, so the 7 s begin once the curtain is on its way in.
    startCoroutine(hideCurtain(), "hideCurtain");
}

engine::Routine checkUpManager::hideCurtain() {
    co_await engine::waitSeconds(7);
    // Switched on while the curtain still covers the place, so that sliding the curtain away
    // reveals it.
    Bbaby->setActive(true);
    common::slideWorld(*Curtain, {20, -0.13f, 0}, 0.5f);
    SM::play(&SM::CompletionSound);
}

// ---- registry

namespace {

using Manager = checkUpManager;

// The checks of a per-character list: one entry per character, each holding at least `children`
// children, each of those with at least `grandchildren` children of its own.
std::optional<std::string> checkList(const Manager& m, const char* name, const Manager::ObjectList& list,
                                     int children, int grandchildren) {
    // The length is checked first, since mine() uses one index for all these lists: five mouths
    // for six characters would fail for the last character only.
    if (list.size() != m.characters.size())
        return "list '" + std::string(name) + "' has " + std::to_string(list.size()) + " entries for " +
               std::to_string(m.characters.size()) + " characters";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Transform& t = list[i]->transform();
        const std::string where =
            "entry " + std::to_string(i) + " of '" + name + "' (" + list[i]->path() + ")";
        if (t.childCount() < children)
            return where + " needs at least " + std::to_string(children) + " children, has " +
                   std::to_string(t.childCount());
        // Every child is checked and not just the first, because the steps go through all of them.
        // The first shortfall is reported, and no value means the list is in order.
        for (const engine::Transform* c : t.children())
            if (c->childCount() < grandchildren)
                return where + ": child '" + c->gameObject().name + "' needs at least " +
                       std::to_string(grandchildren) + " children";
    }
    return std::nullopt;
}

// A tool whose children the steps show and hide must have them.
std::optional<std::string> checkChildren(const char* name, const Manager::ObjectRef& obj, int children) {
    // An unset reference passes here; this check is about the number of children only.
    if (!obj || obj->transform().childCount() >= children) return std::nullopt;
    return "'" + std::string(name) + "' (" + obj->path() + ") needs at least " + std::to_string(children) +
           " children, has " + std::to_string(obj->transform().childCount());
}

}  // namespace

void checkUpManager::describe(engine::Describer<checkUpManager>& d) {
    // The string is given separately from the C++ member, so renaming a member does not change the
    // name it is described under.
    d.field("FullScreenEffects", &Manager::FullScreenEffects);
    d.field("characters", &Manager::characters);
    d.field("applyEffect", &Manager::applyEffect);
    d.field("meterTool", &Manager::meterTool);
    d.field("DustBinHand", &Manager::DustBinHand);
    d.field("PluckerTool", &Manager::PluckerTool);
    d.field("Binnn", &Manager::Binnn);
    d.field("footPoses", &Manager::footPoses);
    d.field("footButton", &Manager::footButton);
    d.field("footpop", &Manager::footpop);
    d.field("BeesPopUp", &Manager::BeesPopUp);
    d.field("RibbonTool", &Manager::RibbonTool);
    d.field("RibbonParent", &Manager::RibbonParent);
    d.field("stuckedParent", &Manager::stuckedParent);
    d.field("bpTool", &Manager::bpTool);
    d.field("ice", &Manager::ice);
    d.field("syrup", &Manager::syrup);
    d.field("spoon", &Manager::spoon);
    d.field("stetho", &Manager::stetho);
    d.field("drops", &Manager::drops);
    d.field("statusSlider", &Manager::statusSlider);
    d.field("EarHand", &Manager::EarHand);
    d.field("EarZoom", &Manager::EarZoom);
    d.field("gelHand", &Manager::gelHand);
    d.field("BabyMachine", &Manager::BabyMachine);
    d.field("Babypic", &Manager::Babypic);
    d.field("BabyScreen", &Manager::BabyScreen);
    d.field("medicine", &Manager::medicine);
    d.field("medicine2", &Manager::medicine2);
    d.field("waterTool", &Manager::waterTool);
    d.field("Curtain", &Manager::Curtain);
    d.field("Bbaby", &Manager::Bbaby);
    d.field("Soap1", &Manager::Soap1);
    d.field("Shower1", &Manager::Shower1);
    d.field("Towel1", &Manager::Towel1);
    d.field("SoapParents", &Manager::SoapParents);
    d.field("Dust", &Manager::Dust);
    d.field("WaterParent", &Manager::WaterParent);
    d.field("CreamTool", &Manager::CreamTool);
    d.field("PimpleParent", &Manager::PimpleParent);
    d.field("Tissue", &Manager::Tissue);
    d.field("MouthCollider", &Manager::MouthCollider);
    d.field("SunnyTool", &Manager::SunnyTool);
    d.field("sunnyParent", &Manager::sunnyParent);
    d.field("Group1", &Manager::Group1);
    d.field("Group2", &Manager::Group2);
    d.field("Group3", &Manager::Group3);
    d.field("Group4", &Manager::Group4);
    d.field("xrayTool", &Manager::xrayTool);
    d.field("BandageTool", &Manager::BandageTool);
    d.field("bpButton", &Manager::bpButton);
    d.field("TeethPlucker", &Manager::TeethPlucker);
    d.field("TeethZoom", &Manager::TeethZoom);
    d.field("Brush", &Manager::Brush);
    d.field("ToothPast", &Manager::ToothPast);
    d.field("BracesParent", &Manager::BracesParent);
    d.field("BraceTool", &Manager::BraceTool);
    d.field("Group5", &Manager::Group5);
    d.field("DarkCircleTool", &Manager::DarkCircleTool);
    d.field("DarkColliderParent", &Manager::DarkColliderParent);
    d.field("spray2", &Manager::spray2);
    d.field("Group6", &Manager::Group6);
    d.field("BodyDrops", &Manager::BodyDrops);
    d.field("EyeDropHands", &Manager::EyeDropHands);
    d.field("shadows", &Manager::shadows);
    d.field("patti", &Manager::patti);
    d.field("levelup", &Manager::levelup);
    d.field("BoneZoom", &Manager::BoneZoom);

    // What the steps index: one entry per character in every per-character list, and in each
    // entry the children the steps reach (a step could never complete otherwise).
    d.minSize("characters", &Manager::characters, 1);
    // Two zeros check the length alone, which is enough for an object of which only the position
    // is read.
    d.require([](const Manager& m) { return checkList(m, "footPoses", m.footPoses, 0, 0); });
    // At least one straw, because RibbonCollider ends its step from inside a contact with a straw.
    d.require([](const Manager& m) { return checkList(m, "RibbonParent", m.RibbonParent, 1, 1); });
    // Four items, as BinCollider waits for the fourth, each with the hint that stuckHandOn
    // switches.
    d.require([](const Manager& m) { return checkList(m, "stuckedParent", m.stuckedParent, 4, 1); });
    // Four pimples, the number CreamCollider counts to, each with a hint and a dressing for
    // dress().
    d.require([](const Manager& m) { return checkList(m, "PimpleParent", m.PimpleParent, 4, 2); });
    // Children 0 and 1 are the germ effects and child 2 the hint hand, so three are needed.
    d.require([](const Manager& m) { return checkList(m, "MouthCollider", m.MouthCollider, 3, 0); });
    d.require([](const Manager& m) { return checkList(m, "sunnyParent", m.sunnyParent, 4, 2); });
    d.require(
        [](const Manager& m) { return checkList(m, "DarkColliderParent", m.DarkColliderParent, 2, 1); });
    d.require([](const Manager& m) { return checkList(m, "BodyDrops", m.BodyDrops, 0, 0); });
    d.require([](const Manager& m) -> std::optional<std::string> {
        struct Need {
            const char* name;
            const Manager::ObjectRef& obj;
            int children;
        };
        // The number is one more than the highest child index a step uses: the stethoscope's child
        // 2 asks for 3, the brush's foam at index 2 likewise. A step that starts using a further
        // child has to raise its number here.
        const Need needs[] = {{"meterTool", m.meterTool, 2},     {"spoon", m.spoon, 2},
                              {"stetho", m.stetho, 3},           {"bpTool", m.bpTool, 3},
                              {"bpButton", m.bpButton, 1},       {"PluckerTool", m.PluckerTool, 1},
                              {"TeethPlucker", m.TeethPlucker, 1}, {"Binnn", m.Binnn, 2},
                              {"Brush", m.Brush, 3},             {"drops", m.drops, 1},
                              {"RibbonTool", m.RibbonTool, 2},   {"Shower1", m.Shower1, 1},
                              {"Babypic", m.Babypic, 1},         {"spray2", m.spray2, 1}};
        for (const Need& n : needs)
            if (auto error = checkChildren(n.name, n.obj, n.children)) return error;
        return std::nullopt;
    });

    // The handlers listed take no object or one. Those that take two, such as PickItem or
    // DarkCollider, are not described here.
    d.method("PlayFull", &Manager::PlayFull);
    d.method("startSecondGroup", &Manager::startSecondGroup);
    d.method("ShowGroup3", &Manager::ShowGroup3);
    d.method("ShowGroup4", &Manager::ShowGroup4);
    d.method("showGroup5", &Manager::showGroup5);
    d.method("ShowGroup6", &Manager::ShowGroup6);
    d.method("stuckHandOn", &Manager::stuckHandOn);
    d.method("stuckHandOff", &Manager::stuckHandOff);
    d.method("BrushWorking", &Manager::BrushWorking);
    d.method("Home", &Manager::Home);
    d.method("Replay", &Manager::Replay);
    d.method("NextLevel", &Manager::NextLevel);
    d.method("SyrupCollider", &Manager::SyrupCollider);
    d.method("SpoonCollider", &Manager::SpoonCollider);
    d.method("ShowStecho", &Manager::ShowStecho);
    d.method("stethoCollider", &Manager::stethoCollider);
    d.method("StethoOn", &Manager::StethoOn);
    d.method("StethoOff", &Manager::StethoOff);
    d.method("AfterStetho", &Manager::AfterStetho);
    d.method("AfterStetho2", &Manager::AfterStetho2);
    d.method("BPOn", &Manager::BPOn);
    d.method("BPOff", &Manager::BPOff);
    d.method("Afterbp", &Manager::Afterbp);
    d.method("ShadowOn", &Manager::ShadowOn);
    d.method("ShadowOff", &Manager::ShadowOff);
    d.method("dropCollider", &Manager::dropCollider);
    d.method("MagnifierCollider", &Manager::MagnifierCollider);
    d.method("KillBees", &Manager::KillBees);
    d.method("RibbonHandOn", &Manager::RibbonHandOn);
    d.method("RibbonHandOff", &Manager::RibbonHandOff);
    d.method("ShowFootPop", &Manager::ShowFootPop);
    d.method("TissueCollider", &Manager::TissueCollider);
    d.method("startSunnyplast", &Manager::startSunnyplast);
    d.method("EatMedicine", &Manager::EatMedicine);
    d.method("EatMedicine2", &Manager::EatMedicine2);
    d.method("DrinkWater", &Manager::DrinkWater);

    // The names are the same strings that the steps pass to startCoroutine, so a renamed routine
    // has to be changed in both places.
    d.routine("HideBinItem", &Manager::HideBinItem);
    d.routine("MeterWait", &Manager::MeterWait);
    d.routine("iceWait", &Manager::iceWait);
    d.routine("syrupWait", &Manager::syrupWait);
    d.routine("spoonWait", &Manager::spoonWait);
    d.routine("waittt", &Manager::waittt);
    d.routine("sunnyRep2", &Manager::sunnyRep2);
    d.routine("BrushWait", &Manager::BrushWait);
    d.routine("sunnyRep3", &Manager::sunnyRep3);
    d.routine("dropWait", &Manager::dropWait);
    d.routine("HideWait", &Manager::HideWait);
    d.routine("sunnyRep", &Manager::sunnyRep);
    d.routine("ShowHand", &Manager::ShowHand);
    d.routine("showWater2", &Manager::showWater2);
    d.routine("showWater", &Manager::showWater);
    d.routine("HideWater", &Manager::HideWater);
    d.routine("hideCurtain", &Manager::hideCurtain);
}

void registerCheckUp(engine::Registry& registry) {
    registry.add<checkUpManager>("checkUpManager");
    // Registered together with the manager, so that the drag rows are present whenever the manager
    // is.
    addCheckUpDragRows();
}

}  // namespace checkup_learning
