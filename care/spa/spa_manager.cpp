/*
 * Runs the bath scene: it shows the chosen character, fills the tub and answers the contacts that
 * the drag rows report. Handlers change the scene at once and leave later steps to coroutines, so
 * several of these can be waiting at the same time. Filling comes first, since NullOff is what
 * switches on the toys' colliders and starts the idle animation. The handlers share
 * CurrentCharacter, FishParent and the gen flag, and they pick toys, tools and hair by list
 * position, so the order of those lists in the scene matters.
 */
#include "care/spa/spa_manager.h"

#include <string>

#include "care/spa/bubble.h"
#include "care/spa/drag2.h"
#include "care/spa/spa_drag_rows.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care {

using common::childOf;
using common::parentOf;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

void play(SoundManager::Source s) {
    SoundManager::play(s);
}

// For handlers that are called again while a contact lasts: starting the sound each time would
// keep throwing it back to its beginning.
void playUnlessPlaying(SoundManager::Source s) {
    if (!SoundManager::isPlaying(s)) SoundManager::play(s);
}

void playUnlessPlaying(engine::ParticleSystem& p) {
    if (!p.isPlaying()) p.play();
}

engine::ParticleSystem& particlesOfChild0(GameObject& obj) {
    return childOf(obj, 0).require<engine::ParticleSystem>();
}

// A scale punch whose amount is the object's own scale plus 0.1 on every axis.
void idlePunch(GameObject& obj) {
    engine::Tween::punchScale(
        obj, {.amount = obj.transform().localScale() + Vector3{0.1f, 0.1f, 0.1f}, .time = 0.6f});
}

}  // namespace

void SpaManager::awake() {
    // The drag rows use Instance without testing it, so it has to be set before the first press or
    // contact.
    Instance = this;
}

int SpaManager::characterIndex() const {
    const int stored = engine::Prefs::getInt("CurrentCharacter");
    // A stored value outside the list falls back to 0: with four characters 3 stays 3, while 4 or
    // -1 gives 0. The hair is picked with the same index, so it belongs to the character shown.
    return engine::inRange(characters.size(), stored) ? stored : 0;
}

void SpaManager::start() {
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get())
        ads->ShowInterstitialAd();
    // The index is checked before any character is hidden, so a bad one still shows a character.
    const int index = characterIndex();
    for (const ObjectRef& c : characters) c->setActive(false);
    CurrentCharacter = engine::at(characters, index);
    CurrentCharacter->setActive(true);
}

// ---- filling the tub

void SpaManager::NullOn(GameObject& tap) {
    play(&SoundManager::WaterSound);
    // The tweens act on the parent of the first wave, so that wave is carried along while it has a
    // scale tween of its own.
    GameObject& water = parentOf(*engine::at(Waves, 0));
    engine::Tween::moveTo(
        water, {.position = {0, -0.19f, 0}, .time = 5, .ease = engine::Ease::linear, .isLocal = true});
    engine::Tween::scaleTo(water, {.scale = {0.687f, 0.678f, 0.678f}, .time = 10});
    for (const ObjectRef& wave : Waves) {
        engine::Tween::scaleTo(*wave, {.scale = {1.1f, 0.81f, 1.1f}, .time = 12});
        wave->require<shell::MoveHelperGen>().setEnabled(true);
    }
    // The rise above takes 5 seconds, as long as NullOff waits, so the celebration comes when the
    // water is up. The scaling runs on until 10 and 12 seconds.
    startCoroutine(NullOff(&tap), "NullOff");
}

engine::Routine SpaManager::NullOff(engine::Ref<GameObject> tap) {
    co_await engine::waitSeconds(5);
    play(&SoundManager::HappySound);
    play(&SoundManager::CompletionSound);
    fullScreenEffect->play();
    ToolCollider->setActive(true);
    // Puts back the two children that the tap's press row switched on.
    childOf(*tap, 0).require<shell::Rotate>().setEnabled(false);
    childOf(*tap, 1).setActive(false);
    for (const ObjectRef& toy : Toys) toy->require<engine::BoxCollider2D>().setEnabled(true);
    startCoroutine(ToysAnim(), "ToysAnim");
}

engine::Routine SpaManager::ToysAnim() {
    co_await engine::waitSeconds(3);
    idlePunch(*engine::Random::pick(Toys));
    co_await engine::waitSeconds(3);
    // The tool's parent is punched, not the tool, because the drag rows add to and subtract from
    // the tool's own scale while it is held.
    idlePunch(parentOf(*engine::Random::pick(Tools)));
    // Starts its successor as its last step, so one round of 6 seconds follows another: a toy at 3
    // seconds, a tool at 6.
    startCoroutine(ToysAnim());
}

// ---- toys

void SpaManager::handToy(int entry, Vector3 at, const char* state) {
    // Brings back the toy handed over earlier before the new one is hidden; in the opposite order
    // the new toy would be shown again.
    for (const ObjectRef& toy : Toys) toy->setActive(true);
    GameObject& toy = *engine::at(Toys, entry);
    toy.setActive(false);
    // Moved while hidden, so the jump to the new place is not seen.
    toy.transform().setPosition(at);
    CurrentCharacter->require<engine::Animator>().play(state);
    play(&SoundManager::HappySound);
    startCoroutine(HappyWait(), "HappyWait");
}

engine::Routine SpaManager::HappyWait() {
    co_await engine::waitSeconds(6);
    play(&SoundManager::HappySound);
}

void SpaManager::BallCollider() {
    play(&SoundManager::ToySound);
    handToy(0, {5.11f, -2.72f, 0}, "PlaywithBall");
    FishParent->setActive(false);
}

void SpaManager::GlassCollider() {
    handToy(1, {3.46f, -3, 0}, "GlassAnim");
    FishParent->setActive(false);
}

void SpaManager::bubbleCollider() {
    handToy(2, {-4.76f, -3.33f, 0}, "BubbleMaker");
    // Hiding FishParent is left to CreateBubble, which does it as its first step.
    startCoroutine(CreateBubble(), "CreateBubble");
}

void SpaManager::FishCatcherCollider() {
    handToy(3, {-4.48f, 1.12f, 0}, "FishCatcher");
    FishParent->setActive(true);
}

void SpaManager::ShipCollider(GameObject& ship) {
    // Locks the ship for its trip; HappyWait2 gives it back after 20 seconds by switching on its
    // collider and clearing isStop.
    common::park<Drag2>(ship);
    auto& sail = ship.require<engine::Animation>();
    sail.setEnabled(true);
    sail.play();
    play(&SoundManager::ToySound);
    play(&SoundManager::HappySound);
    startCoroutine(HappyWait2(&ship), "HappyWait2");
}

engine::Routine SpaManager::HappyWait2(engine::Ref<GameObject> ship) {
    co_await engine::waitSeconds(20);
    play(&SoundManager::HappySound);
    ship->require<engine::BoxCollider2D>().setEnabled(true);
    ship->require<Drag2>().isStop = false;
}

// ---- bubbles

engine::Routine SpaManager::CreateBubble() {
    FishParent->setActive(false);
    co_await engine::waitSeconds(0.4f);
    // The first bubble comes after 0.4 seconds and the twentieth after 0.4 + 19 * 0.3 = 6.1. The
    // position is read in each round, so the bubbles follow a BubbleTool that moves.
    for (int i = 0; i < 20; ++i) {
        const Vector3 at = BubbleTool->transform().localPosition() + Vector3{0, 1, 0};
        temp = engine::Instantiate(*BubblePrefabe2, at, engine::Quaternion::identity());
        co_await engine::waitSeconds(0.3f);
    }
}

void SpaManager::BubbleBottle(GameObject& bottle) {
    playUnlessPlaying(particlesOfChild0(bottle));
    playUnlessPlaying(&SoundManager::BubbleGen);
    // Called at every physics step while the bottle is over the tub. The flag lets one bubble
    // through and holds the others back until buble clears it 0.1 seconds later, so at most about
    // ten appear per second.
    if (gen) return;
    gen = true;
    const Vector3 at = engine::at(Tools, 0)->transform().position();
    GameObject* bubble = engine::Instantiate(*BubblePrefabe, at, engine::Quaternion::identity());
    temp = bubble;
    // Any hue at full saturation, with a brightness from half to full.
    engine::Color c = engine::Random::colorHSV(0, 1, 1, 1, 0.5f, 1);
    c.a = 1;
    bubble->require<engine::SpriteRenderer>().color = c;
    // Started by its name, so this string must match the one given to d.routine in describe.
    startCoroutine("buble");
}

engine::Routine SpaManager::buble() {
    co_await engine::waitSeconds(0.1f);
    gen = false;
}

// ---- overlays

void SpaManager::ShampoDrop(GameObject& tool, GameObject& overlay) {
    overlay.require<engine::SpriteRenderer>().setEnabled(true);
    playUnlessPlaying(particlesOfChild0(tool));
    playUnlessPlaying(&SoundManager::DropSound);
}

void SpaManager::WaterDrop(GameObject& tool, GameObject& overlay) {
    overlay.require<engine::SpriteRenderer>().setEnabled(true);
    playUnlessPlaying(particlesOfChild0(tool));
    playUnlessPlaying(&SoundManager::ShowerSound);
}

// ---- hair dryer

engine::ParticleSystem& SpaManager::dryerAir() {
    // The dryer has to be entry 4 of Tools, which is why describe asks for at least five.
    return particlesOfChild0(*engine::at(Tools, 4));
}

void SpaManager::DryerOn() {
    GameObject& hair = *engine::at(Hairs, characterIndex());
    hair.require<engine::SpriteRenderer>().setEnabled(false);
    for (engine::Transform* c : hair.transform().children()) c->gameObject().setActive(false);
    // Must follow the loop, which has just hidden this child along with the others.
    childOf(hair, 0).setActive(true);
    playUnlessPlaying(dryerAir());
    playUnlessPlaying(&SoundManager::DryerSound);
}

void SpaManager::combHair() {
    GameObject& hair = *engine::at(Hairs, characterIndex());
    hair.require<engine::SpriteRenderer>().setEnabled(true);
    for (engine::Transform* c : hair.transform().children()) c->gameObject().setActive(true);
    // The reverse of DryerOn: child 0 is the look under the dryer, so it is hidden again after the
    // loop has shown every child.
    childOf(hair, 0).setActive(false);
    dryerAir().stop();
}

void SpaManager::DryerOff() {
    SoundManager::stop(&SoundManager::DryerSound);
    combHair();
    // While the released dryer glides back it can still overlap the head, and the contact row
    // would call DryerOn again. The routine therefore repeats combHair after 0.2, 0.4 and 0.6
    // seconds.
    startCoroutine(hideDryer(), "hideDryer");
}

engine::Routine SpaManager::hideDryer() {
    for (int i = 0; i < 3; ++i) {
        co_await engine::waitSeconds(0.2f);
        combHair();
        if (i == 0) SoundManager::stop(&SoundManager::DryerSound);
    }
}

// ---- the rest

engine::Routine SpaManager::Reset() {
    FishParent->setActive(false);
    co_await engine::waitSeconds(2);
    // Read after the wait, so the flags are cleared on the character that is current by then.
    auto& animator = CurrentCharacter->require<engine::Animator>();
    animator.setBool("ball", false);
    animator.setBool("glass", false);
}

void SpaManager::Home() {
    common::goHome(gameObject().world());
}

// ---- registry

void SpaManager::describe(engine::Describer<SpaManager>& d) {
    d.field("characters", &SpaManager::characters);
    d.field("CurrentCharacter", &SpaManager::CurrentCharacter);
    d.field("Waves", &SpaManager::Waves);
    d.field("fullScreenEffect", &SpaManager::fullScreenEffect);
    d.field("Toys", &SpaManager::Toys);
    d.field("FishParent", &SpaManager::FishParent);
    d.field("temp", &SpaManager::temp);
    d.field("BubblePrefabe", &SpaManager::BubblePrefabe);
    d.field("BubblePrefabe2", &SpaManager::BubblePrefabe2);
    d.field("BubbleTool", &SpaManager::BubbleTool);
    d.field("ToolCollider", &SpaManager::ToolCollider);
    d.field("gen", &SpaManager::gen);
    d.field("Tools", &SpaManager::Tools);
    d.field("Hairs", &SpaManager::Hairs);
    // Every index the menu can store shows a character with its hair; the toys and tools that the
    // handlers pick by entry are there.
    d.minSize("characters", &SpaManager::characters, 4);
    // characterIndex checks its value against characters only, so Hairs needs an entry for every
    // index that can come out of it.
    d.minSize("Hairs", &SpaManager::Hairs, 4);
    d.minSize("Waves", &SpaManager::Waves, 1);
    d.minSize("Toys", &SpaManager::Toys, 4);
    d.minSize("Tools", &SpaManager::Tools, 5);

    d.method("Home", &SpaManager::Home);
    d.method("NullOn", &SpaManager::NullOn);
    d.method("BallCollider", &SpaManager::BallCollider);
    d.method("GlassCollider", &SpaManager::GlassCollider);
    d.method("bubbleCollider", &SpaManager::bubbleCollider);
    d.method("FishCatcherCollider", &SpaManager::FishCatcherCollider);
    d.method("ShipCollider", &SpaManager::ShipCollider);
    d.method("BubbleBottle", &SpaManager::BubbleBottle);
    d.method("DryerOn", &SpaManager::DryerOn);
    d.method("DryerOff", &SpaManager::DryerOff);

    d.routine("NullOff", &SpaManager::NullOff);
    d.routine("ToysAnim", &SpaManager::ToysAnim);
    d.routine("HappyWait", &SpaManager::HappyWait);
    d.routine("HappyWait2", &SpaManager::HappyWait2);
    d.routine("CreateBubble", &SpaManager::CreateBubble);
    d.routine("buble", &SpaManager::buble);
    d.routine("hideDryer", &SpaManager::hideDryer);
    d.routine("Reset", &SpaManager::Reset);
}

void registerSpa(engine::Registry& registry) {
    registry.add<SpaManager>("SpaManager");
    registerDrag2(registry);
    registerBubble(registry);
    // The table is a static member of Drag2, so adding the rows here serves every Drag2 object.
    addSpaDragRows();
}

}  // namespace care
