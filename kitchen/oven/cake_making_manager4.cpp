/*
 * Runs the baking step from the arrival of the tins to the start of the heat game. bowlShapeCome
 * brings a tin and unlocks the bowl, ShapeTouch pours the bowl into the tin, and GoAwayCreamBowl
 * then frees the tin and opens the oven; OvenTouch places it and either starts the heat game or
 * calls for the next tin. BowlCount ties these steps together: it is the index of the current tin
 * and moves on only at the end of OvenTouch. Waits and tween times are matched by hand, and the
 * active scene's name chooses positions, doors and tin counts.
 */
#include "kitchen/oven/cake_making_manager4.h"

#include <array>

#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "kitchen/oven/cake_making_drag4.h"
#include "kitchen/oven/oven_drag_rows.h"
#include "kitchen/oven/oven_steps.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using SM23 = shell::SoundManager23;

namespace {

// Tins in the scenes that bring them one after the other; 0 for the others.
int tinsOf(std::string_view scene) {
    if (scene == "CakeMaking4") return 2;
    if (scene == "CakeMaking55") return 3;
    if (scene == "CakeMaking56") return 4;
    return 0;
}

// A placed tin's slot under the oven: a local position and scale.
struct Slot {
    Vector3 position, scale;
};

// The slot of the placement at `count`, nullptr where the tin stays where it was dropped.
const Slot* slotFor(std::string_view scene, int count) {
    static const Slot making{{-0.132f, -0.51f, 0}, {0.31f, 0.31f, 0.6f}};
    static const Slot making2{{0.4f, -0.3f, 0}, {0.5f, 0.5f, 0.5f}};
    static const Slot making3{{-0.1f, -0.5f, 0}, {0.6f, 0.6f, 0.6f}};
    static const std::array<Slot, 2> making4{{{{0, 0, 0}, {0.32f, 0.32f, 0.7f}}, {{2.77f, 0, 0}, {0.32f, 0.32f, 0.6f}}}};
    static const std::array<Slot, 3> making55{
        {{{0, 0, 0}, Vector3::one()}, {{4.78f, 0, 0}, Vector3::one()}, {{9.7f, 0, 0}, Vector3::one()}}};
    static const std::array<Slot, 4> making56{{{{-0.43f, 0, 0}, Vector3::one()},
                                                {{4.33f, 0, 0}, Vector3::one()},
                                                {{9.31f, 0, 0}, Vector3::one()},
                                                {{14.23f, 0, 0}, Vector3::one()}}};
    auto pick = [count](const auto& slots) -> const Slot* {
        // A count past the scene's slots gives nullptr instead of reading out of range. The
        // returned pointer stays valid because the arrays are static.
        return engine::inRange(slots.size(), count) ? &slots[static_cast<std::size_t>(count)] : nullptr;
    };
    // These three scenes have a single slot, which is used for every count.
    if (scene == "CakeMaking") return &making;
    if (scene == "CakeMaking2") return &making2;
    if (scene == "CakeMaking3") return &making3;
    if (scene == "CakeMaking4") return pick(making4);
    if (scene == "CakeMaking55") return pick(making55);
    if (scene == "CakeMaking56") return pick(making56);
    return nullptr;
}

}  // namespace

// ---- shared steps

void setShown(const engine::Ref<GameObject>& obj, bool shown) {
    obj->setActive(shown);
}

// Switches the whole object that carries the slider, not just the component.
void setShown(const engine::Ref<engine::Slider>& bar, bool shown) {
    bar->gameObject().setActive(shown);
}

// A door opens by shrinking to zero along one axis and closes by growing back to one; child is its
// index under the oven.
void doorScale(GameObject& oven, int child, Vector3 scale) {
    engine::Tween::scaleTo(childOf(oven, child), {.scale = scale, .time = 0.5f});
}

void turnTo(GameObject& obj, Vector3 euler, float time) {
    engine::Tween::rotateTo(obj, {.rotation = euler, .time = time, .ease = engine::Ease::easeOutExpo});
}

// ---- waking and starting

void CakeMakingManager4::awake() {
    instance = this;
}

void CakeMakingManager4::start() {
    bowlShapeCome();
    // Puts game time back to normal speed, so a pause left by an earlier scene does not carry
    // over.
    engine::Time::setTimeScale(1);
    engine::Prefs::setInt("FSelection", 1);
    // The baked marks are stored preferences and would otherwise survive from an earlier round.
    for (const char* key : {"cakeBaked", "Level2Cake", "Level3Cake", "Level5Cake"}) engine::Prefs::setInt(key, 0);
}

const std::string& CakeMakingManager4::scene() const {
    return gameObject().world().activeSceneName();
}

// ---- tins

GameObject* CakeMakingManager4::arrivingTin(int count) const {
    // The tins by count, as the scenes with several tins order them; a count past the scene's
    // last tin brings none (the last placement also runs bowlShapeCome).
    static constexpr std::array<int, 10> kTinOfCount{0, 1, 2, 3, 3, 2, 1, 2, 0, 2};
    // The range check comes first because count is used as an index below. In CakeMaking55, count
    // 2 passes and gives Shape3, while count 3 reaches the limit of 3 and gives nullptr. Scenes
    // for which tinsOf returns 0 get no tin here at all.
    if (!engine::inRange(kTinOfCount.size(), count) || count >= tinsOf(scene())) return nullptr;
    const std::array<const ObjectRef*, 4> tins{&Shape1, &Shape2, &Shape3, &Shape4};
    const ObjectRef& tin = *tins[static_cast<std::size_t>(kTinOfCount[static_cast<std::size_t>(count)])];
    // A tin missing from the scene is logged and skipped, and the rest of the step goes on. The
    // message counts from 1, so count 0 is reported as tin 1.
    if (!tin) {
        engine::log("CakeMakingManager4.bowlShapeCome: tin " + std::to_string(count + 1) +
                    " is not set in the scene; no tin comes.");
        return nullptr;
    }
    return tin.get();
}

void CakeMakingManager4::bowlShapeCome() {
    // tinsOf gives 0 for this scene, so its bowl and its only tin are brought in here instead of
    // through arrivingTin.
    if (sceneIs("CakeMaking")) {
        common::slideWorld(*MakingBowl, {1.13f, -2.34f, 0}, 0.3f);
        common::slideWorld(*Shape1, {4, -1.92f, 0}, 1);
    }
    startCoroutine(wait2(), "wait2");
    if (GameObject* tin = arrivingTin(BowlCount)) ShapeIn(*tin);
    startCoroutine(ShowHand(), "ShowHand");
}

void CakeMakingManager4::ShapeIn(GameObject& tin) {
    // The two scenes with a row of tins use their own resting place. The slide takes one second,
    // the same as the waits in wait2 and ShowHand.
    const bool row = sceneIs("CakeMaking55") || sceneIs("CakeMaking56");
    common::slideWorld(tin, row ? Vector3{4, -2.5f, 0} : Vector3{5, -1.32f, 0}, 1);
}

// Unlocks the bowl only after the second that an arriving tin needs for its slide, so that the
// pour cannot begin on a moving tin.
engine::Routine CakeMakingManager4::wait2() {
    co_await engine::waitSeconds(1);
    MakingBowl->require<CakeMakingDrag4>().isStop = false;
    MakingBowl->require<engine::BoxCollider2D>().setEnabled(true);
}

engine::Routine CakeMakingManager4::ShowHand() {
    co_await engine::waitSeconds(1);
    setShown(AnimatedHand1, true);
}

// ---- the pour

void CakeMakingManager4::ShapeTouch(GameObject& bowl, GameObject& tin) {
    setShown(AnimatedHand1, false);
    // The target is taken from where the tin stands now: a tin resting at {5, -1.32, 0} sends the
    // bowl to {3, -0.32, 0}, to its left and above. The value is a world position given to a local
    // slide, so it relies on the bowl's parent adding no offset.
    common::slideLocal(bowl, tin.transform().position() + Vector3{-2, 1, 0}, 0.3f);
    turnTo(bowl, {0, 0, -45}, 0.5f);
    common::park<CakeMakingDrag4>(bowl);
    childOf(*MakingBowl, 0).require<shell::ScaleHelper2>().setEnabled(true);
    // This child stays visible through the pour and is hidden again by GoAwayCreamBowl.
    childOf(bowl, 2).setActive(true);
    startCoroutine(GoAwayCreamBowl(&tin), "GoAwayCreamBowl");
}

// Times the pour: the sound starts after half a second, when the bowl's slide of 0.3 and its turn
// of 0.5 are over, and stops four seconds later. The tin is held as an ObjectRef in the coroutine
// itself, because it is still needed 4.5 seconds after the caller has returned.
engine::Routine CakeMakingManager4::GoAwayCreamBowl(ObjectRef tin) {
    co_await engine::waitSeconds(0.5f);
    SM23::play(&SM23::LiquadSound);
    // Hidden a second time, which also covers a ShowHand that woke during the wait above.
    setShown(AnimatedHand1, false);
    childOf(*tin, 0).require<shell::ScaleHelper2>().setEnabled(true);
    co_await engine::waitSeconds(4);
    childOf(*MakingBowl, 2).setActive(false);
    SM23::stop(&SM23::LiquadSound);
    common::slideWorld(*MakingBowl, {-1.83f, -20, 0}, 1);
    turnTo(*MakingBowl, Vector3::zero(), 0.5f);
    // The tin can be dragged only from here on. It needs its collider to be pressed, its script
    // enabled and its lock released; the pulse shows the player that it is ready.
    tin->require<engine::BoxCollider2D>().setEnabled(true);
    tin->require<shell::ScaleHelper2>().setEnabled(true);
    auto& drag = tin->require<CakeMakingDrag4>();
    drag.setEnabled(true);
    drag.isStop = false;
    // BowlCount still names the tin just filled, as it advances only on placement. From the third
    // tin on, the hand keeps its place.
    if (BowlCount == 0) pingpongHand->transform().setLocalPosition({0.3f, 3, 0});
    if (BowlCount == 1) pingpongHand->transform().setLocalPosition({0, 0.81f, 0});
    OvenDoorOpen();
}

// ---- the door

void CakeMakingManager4::OvenDoorOpen() {
    SM23::play(&SM23::DoorSound);
    GameObject& oven = *Oven;
    // flat takes away the width and low the height, so the choice decides which way a door folds.
    // A scene without a branch below gets only the sound.
    const Vector3 flat{0, 1, 1}, low{1, 0, 1};
    if (sceneIs("CakeMaking") || sceneIs("CakeMaking2")) {
        doorScale(oven, 0, flat);
    } else if (sceneIs("Level6Oven")) {
        doorScale(oven, 0, low);
    } else if (sceneIs("CakeMakingL3")) {
        doorScale(oven, 0, low);
        doorScale(oven, 1, low);
    } else if (sceneIs("CakeMaking4")) {
        engine::log(std::to_string(BowlCount));
        // The first tin of CakeMaking4 opens children 0 and 1; the second, at BowlCount 1, opens
        // only child 1 and leaves the other as it is.
        if (BowlCount != 1 && BowlCount != 3) doorScale(oven, 0, low);
        doorScale(oven, 1, low);
    } else if (sceneIs("CakeMakingL2") && BowlCount == 0) {
        doorScale(oven, 1, flat);
    }
}

engine::Routine CakeMakingManager4::CloseTheDoor() {
    // Lets the tin's slide and shrink into its slot finish before the doors cover it.
    co_await engine::waitSeconds(0.5f);
    int doors = 2;
    if (sceneIs("CakeMaking55")) doors = 3;
    if (sceneIs("CakeMaking56")) doors = 4;
    // Doors are found by index, so they have to be the oven's first children, and the oven needs
    // at least this many.
    for (int i = 0; i < doors; ++i) doorScale(*Oven, i, Vector3::one());
}

// ---- loading the oven

void CakeMakingManager4::OvenTouch(GameObject& tin, GameObject& oven) {
    // The slots are local to the oven, so the tin has to become its child before the slide and the
    // scale below are started.
    tin.transform().setParent(&oven.transform());
    auto& drag = tin.require<CakeMakingDrag4>();
    common::park<CakeMakingDrag4>(tin);
    // A glide still under way would pull the tin back to its press point and work against the
    // slide into the slot.
    drag.isDone = false;
    SM23::play(&SM23::DoorSound);

    if (sceneIs("CakeMaking56")) engine::log("helow" + std::to_string(BowlCount));
    if (const Slot* slot = slotFor(scene(), BowlCount)) {
        common::slideLocal(tin, slot->position, 0.3f);
        engine::Tween::scaleTo(tin, {.scale = slot->scale, .time = 0.5f});
    }
    // The numbers are one less than tinsOf gives for the same scene (2, 3 and 4 tins become 1, 2
    // and 3), so both places have to change together.
    const bool last = sceneIs("CakeMaking") || (sceneIs("CakeMaking4") && BowlCount == 1) ||
                      (sceneIs("CakeMaking55") && BowlCount == 2) || (sceneIs("CakeMaking56") && BowlCount == 3);
    if ((sceneIs("CakeMaking4") || sceneIs("CakeMaking55")) && BowlCount == 0) {
        pingpongHand->transform().setPosition({0, 0.81f, 0});
        pingpongHand->setActive(false);
    }
    if (sceneIs("CakeMaking56") && BowlCount == 3) {
        engine::log(tin.name);
        startCoroutine(Wait4(&tin), "Wait4");
    }
    if (last) startCoroutine(CloseTheDoor(), "CloseTheDoor");
    // CakeMaking4 is left out because its last tin, at BowlCount 1, starts the heat game in the
    // branch below; listing it here would start it twice.
    if ((sceneIs("CakeMaking") || sceneIs("CakeMaking55") || sceneIs("CakeMaking56")) && last) startHeatGame();

    if (sceneIs("CakeMaking55") || sceneIs("CakeMaking56")) {
        // The count advances even after the last tin. CakeMaking55 then reaches 3, for which
        // arrivingTin brings nothing, though the bowl and hand routines are started again.
        ++BowlCount;
        bowlShapeCome();
    } else if (BowlCount == 1) {
        // Scenes outside the two row scenes start heating on a placement at BowlCount 1.
        // CakeMaking4 goes from 0 to 1 with its first tin and calls for the next; the second tin
        // comes here and the count stays at 1.
        startHeatGame();
    } else {
        ++BowlCount;
        if (!sceneIs("CakeMaking")) bowlShapeCome();
    }
}

engine::Routine CakeMakingManager4::Wait4(ObjectRef tin) {
    co_await engine::waitSeconds(0.5f);
    for (int i = 0; i < 5; ++i) {
        if (i > 0) co_await engine::waitSeconds(0.3f);
        common::slideLocal(*tin, {14.23f, 0, 0}, 0.3f);
        engine::Tween::scaleTo(*tin, {.scale = Vector3::one(), .time = 0.5f});
    }
}

void CakeMakingManager4::tweenOnUpdateCallBack(float newValue) {
    engine::Camera* cam = engine::Camera::main();
    // Throws instead of skipping, so a zoom tween in a scene without a main camera does not pass
    // unnoticed.
    if (!cam) throw engine::MissingReference("CakeMakingManager4.tweenOnUpdateCallBack: no main camera");
    cam->orthographicSize = newValue;
}

void CakeMakingManager4::tweenOnUpdateCallBack2(float newValue) {
    tweenOnUpdateCallBack(newValue);
}

// ---- registration

void CakeMakingManager4::describe(engine::Describer<CakeMakingManager4>& d) {
    using M = CakeMakingManager4;
    // The strings do not follow a rename of the member, so whatever looks a field up by its name
    // depends on them staying as they are.
    d.field("barExplosion", &M::barExplosion);
    d.field("barExplosion1", &M::barExplosion1);
    d.field("pingpongHand", &M::pingpongHand);
    d.field("MakingBowl", &M::MakingBowl);
    d.field("Shape1", &M::Shape1);
    d.field("BowlCount", &M::BowlCount);
    d.field("AnimatedHand1", &M::AnimatedHand1);
    d.field("Oven", &M::Oven);
    d.field("OvenButton", &M::OvenButton);
    d.field("OvenHand", &M::OvenHand);
    d.field("isDone", &M::isDone);
    d.field("NewBar", &M::NewBar);
    d.field("UnbakePanel", &M::UnbakePanel);
    d.field("skipBtn", &M::skipBtn);
    d.field("isBurning", &M::isBurning);
    d.field("OvenLight", &M::OvenLight);
    d.field("OvenLight2", &M::OvenLight2);
    d.field("Ovenbtn", &M::Ovenbtn);
    d.field("isRelease", &M::isRelease);
    d.field("statusSlider", &M::statusSlider);
    d.field("Shape2", &M::Shape2);
    d.field("Shape3", &M::Shape3);
    d.field("Shape4", &M::Shape4);
    d.field("FullParti", &M::FullParti);
    d.field("Burntpanel", &M::Burntpanel);
    d.field("Smoke", &M::Smoke);
    d.field("OopsSound", &M::OopsSound);
    d.field("isSound", &M::isSound);
    d.field("SoundOn", &M::SoundOn);
    d.field("SoundOff", &M::SoundOff);
    d.field("zoomInTimer", &M::zoomInTimer);

    d.method("bowlShapeCome", &M::bowlShapeCome);
    d.method("OvenDoorOpen", &M::OvenDoorOpen);
    d.method("tweenOnUpdateCallBack", &M::tweenOnUpdateCallBack);
    d.method("tweenOnUpdateCallBack2", &M::tweenOnUpdateCallBack2);
    d.method("timerTouch", &M::timerTouch);
    d.method("TurnOnStove", &M::TurnOnStove);
    d.method("TurnOffStove", &M::TurnOffStove);
    d.method("Replayyyy", &M::Replayyyy);
    d.method("ResetPos", &M::ResetPos);
    d.method("Home", &M::Home);
    d.method("Replay", &M::Replay);
    d.method("Next", &M::Next);
    d.method("CupCakeDecoration", &M::CupCakeDecoration);
    d.method("GoTolevel1", &M::GoTolevel1);
    d.method("GoTolevel2", &M::GoTolevel2);
    d.method("LoadL2", &M::LoadL2);
    d.method("LoadL6", &M::LoadL6);
    d.method("GoToSelection", &M::GoToSelection);
    d.method("skip", &M::skip);
    d.method("FryDonuts", &M::FryDonuts);
    d.method("Skip34", &M::Skip34);
    d.method("SkipLevel4", &M::SkipLevel4);
    d.method("SoundSwitch", &M::SoundSwitch);

    // Coroutines are listed through routine rather than method, as they return an engine::Routine
    // that has to be run over time.
    d.routine("GoAwayCreamBowl", &M::GoAwayCreamBowl);
    d.routine("CloseTheDoor", &M::CloseTheDoor);
    d.routine("Wait4", &M::Wait4);
    d.routine("wait2", &M::wait2);
    d.routine("ShowHand", &M::ShowHand);
    d.routine("timerBtnClick", &M::timerBtnClick);
    d.routine("ActiveOven", &M::ActiveOven);
    d.routine("VibrateOn2", &M::VibrateOn2);
    d.routine("HideText", &M::HideText);
    d.routine("TimeScaleZero", &M::TimeScaleZero);
    d.routine("TimeScaleZero2", &M::TimeScaleZero2);
    d.routine("settimer", &M::settimer);
    d.routine("ShowTimer", &M::ShowTimer);
}

void registerCakeMaking(engine::Registry& registry) {
    registerCakeMakingDrag4(registry);
    registry.add<CakeMakingManager4>("CakeMakingManager4");
    // The oven's rows go into the drag script's table. Rows run by key, so adding them after the
    // border row does not make them run later.
    addOvenDragRows();
}

}  // namespace kitchen
