// After baking and the buttons of CakeMakingManager4. The oven scenes route on by name: after a
// bake "CakeMaking" and "CakeMaking55" load the recipe studio "level3" (with Level3Cake 1, its
// flag to resume after the oven), "CakeMaking4" loads "level1" (with cakeBaked 1); the others
// stay. The start step writes 0 to cakeBaked, Level2Cake, Level3Cake and Level5Cake, so the tests
// below pass on the first bake of a visit.
#include <array>
#include <string>

#include "common/helpers.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "kitchen/oven/cake_making_manager4.h"
#include "kitchen/oven/oven_steps.h"
#include "shell/sound_registries.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using SM23 = shell::SoundManager23;

// Makes the sprite at Oven / child `index` / child 0 / child 0 visible by raising its alpha and
// leaving the colour as it is. The member `cl` is scratch space shared with the burnt branch of
// VibrateOn2, so it is loaded from the sprite before each use. That object must have a
// SpriteRenderer.
void CakeMakingManager4::showBaked(int index) {
    auto& sr = childOf(childOf(childOf(*Oven, index), 0), 0).require<engine::SpriteRenderer>();
    cl = sr.color;
    cl.a = 1;  // fully opaque
    sr.color = cl;
}

// Started by VibrateOn2 once the bake has reached 0.9. The waits run on game time, so the time
// scale must not be 0 while this runs.
engine::Routine CakeMakingManager4::afterBaking() {
    co_await engine::waitSeconds(1);
    setShown(statusSlider, false);
    setShown(OvenHand, false);
    setShown(OvenButton, false);
    setShown(MakingBowl, true);
    // The two scenes left out keep their baked sprites under other children (5 to 7 and 7 to 10)
    // and show them in their own branches below.
    if (!sceneIs("CakeMaking55") && !sceneIs("CakeMaking56")) showBaked(3);
    SM23::play(&SM23::DoorSound);
    OvenDoorOpen();
    co_await engine::waitSeconds(0.5f);

    GameObject& oven = *Oven;
    if (sceneIs("CakeMaking4")) {
        showBaked(4);
        common::slideLocal(childOf(oven, 3), {5.27f, 0.76f, 0}, 0.3f);
        common::slideLocal(childOf(oven, 4), {5.26f, -0.63f, 0}, 0.3f);
        // With the flag already set the cakes still slide out, but the scene stays. The flag is
        // written before the wait, so a second run that gets here during that second stops at this
        // test.
        if (Prefs::getInt("cakeBaked") != 0) co_return;
        Prefs::setInt("cakeBaked", 1);
        co_await engine::waitSeconds(1);
        gameObject().world().loadScene("level1");
    } else if (sceneIs("CakeMaking")) {
        common::slideLocal(childOf(oven, 3), {5.27f, 0, 0}, 0.3f);
        co_await engine::waitSeconds(1);
        // skip() sets Level3Cake and loads "level3" without testing the flag first, unlike the
        // "CakeMaking55" branch.
        skip();
        if (Prefs::getInt("Level2Cake") == 0) Prefs::setInt("Level2Cake", 1);
    } else if (sceneIs("CakeMaking55")) {
        // Entry i belongs to oven child 5 + i: child 5 slides to x -0.3, child 6 to 4.71 and child
        // 7 to 9.72.
        const std::array<Vector3, 3> below{{{-0.3f, -3.8f, 0}, {4.71f, -3.8f, 0}, {9.72f, -3.8f, 0}}};
        for (int i = 0; i < 3; ++i) {
            showBaked(5 + i);
            common::slideLocal(childOf(oven, 5 + i), below[static_cast<std::size_t>(i)], 0.3f);
        }
        if (Prefs::getInt("Level3Cake") != 0) co_return;
        Prefs::setInt("Level3Cake", 1);
        co_await engine::waitSeconds(1);
        gameObject().world().loadScene("level3");
    } else if (sceneIs("CakeMaking56")) {
        const std::array<Vector3, 4> below{
            {{-0.3f, -4.12f, 0}, {4.45f, -4.12f, 0}, {9, -4.12f, 0}, {14, -4.12f, 0}}};
        // Four tins, oven children 7 to 10: i = 3 moves child 10 to x 14. The array length and the
        // loop bound must change together.
        for (int i = 0; i < 4; ++i) {
            GameObject& tin = childOf(oven, 7 + i);
            showBaked(7 + i);
            common::slideLocal(tin, below[static_cast<std::size_t>(i)], 0.3f);
            engine::Tween::scaleTo(tin, {.scale = {1.6f, 1.6f, 1.6f}, .time = 0.3f});
        }
        co_await engine::waitSeconds(0.5f);
    }
}

// ---- buttons

void CakeMakingManager4::leaveFor(const std::string& sceneName) {
    // The failure panels leave the time scale at 0. It is a global setting, so without this line
    // the next scene could start with its game time standing still.
    engine::Time::setTimeScale(1);
    gameObject().world().loadScene(sceneName);
}

void CakeMakingManager4::Home() {
    leaveFor("CakeSelection");
}

void CakeMakingManager4::Replay() {
    // Loads the current scene again from the start, whereas Replayyyy resets the heat game in
    // place. Saved preferences are not cleared here.
    leaveFor(scene());
}

void CakeMakingManager4::Next() {
    leaveFor("CakeDecoration");
}

void CakeMakingManager4::CupCakeDecoration() {
    leaveFor("CupCakeDecoration");
}

void CakeMakingManager4::GoTolevel1() {
    leaveFor("level1");
}

void CakeMakingManager4::GoTolevel2() {
    // Once cakeBaked is set, as after a bake in "CakeMaking4", this button does nothing.
    if (Prefs::getInt("cakeBaked") == 0) leaveFor("level2");
}

void CakeMakingManager4::LoadL2() {
    // The flag is written before the load so that the next scene can already read it; the other
    // buttons that set a flag keep the same order.
    Prefs::setInt("Level2", 1);
    leaveFor("Level2N");
}

void CakeMakingManager4::LoadL6() {
    Prefs::setInt("Level6", 1);
    leaveFor("Level6N");
}

void CakeMakingManager4::GoToSelection() {
    leaveFor("MainPage");
}

void CakeMakingManager4::skip() {
    // afterBaking calls this too, so the button and a finished bake in "CakeMaking" leave by the
    // same path.
    Prefs::setInt("Level3Cake", 1);
    leaveFor("level3");
}

void CakeMakingManager4::FryDonuts() {
    // The first use finds 0, stores 1 and loads "FryDonuts"; later uses find 1 and load
    // "FryDonutsChocolate".
    if (Prefs::getInt("Donut") == 0) {
        Prefs::setInt("Donut", 1);
        leaveFor("FryDonuts");
    } else {
        leaveFor("FryDonutsChocolate");
    }
}

void CakeMakingManager4::Skip34() {
    Prefs::setInt("OvenDone", 1);
    leaveFor("Level3N");
}

void CakeMakingManager4::SkipLevel4() {
    Prefs::setInt("OvenDone4", 1);
    leaveFor("Level4N");
}

void CakeMakingManager4::SoundSwitch() {
    // Must be called from a button press, since the picture to change is taken from the selected
    // button, which needs an Image.
    auto& image = engine::EventSystem::selectedButton().require<engine::Image>();
    // isSound tells which way this press goes. When it is true the press shows SoundOn and stores
    // 0, then flips it, so the next press shows SoundOff and stores 1.
    if (isSound) {
        image.sprite = SoundOn;
        Prefs::setInt("bgsound", 0);
    } else {
        image.sprite = SoundOff;
        Prefs::setInt("bgsound", 1);
    }
    isSound = !isSound;
}

}  // namespace kitchen
