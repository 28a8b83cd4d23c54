// The heat game and the bake of CakeMakingManager4. One tick per 0.05 s of game time: while the
// oven is off the heat falls 0.005 per tick, while it is on the heat rises 0.02 and the bake 0.01.
// The bars are sliders of range 0 to 1 and keep their values in it; the arithmetic is single
// precision, so a threshold may be crossed one tick later than decimal arithmetic suggests.
#include <string>

#include "common/helpers.h"
#include "engine/services/application.h"
#include "engine/tween/tween.h"
#include "kitchen/oven/cake_making_manager4.h"
#include "kitchen/oven/oven_steps.h"
#include "shell/sound_registries.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using SM23 = shell::SoundManager23;

namespace {

constexpr float kTick = 0.05f;

float add(engine::Slider& bar, float delta) {
    bar.setValue(bar.value() + delta);
    return bar.value();
}

}  // namespace

// ---- starting the heat game

void CakeMakingManager4::timerTouch() {
    startCoroutine(timerBtnClick(), "timerBtnClick");
}

void CakeMakingManager4::startHeatGame() {
    startCoroutine(timerBtnClick(), "timerBtnClick");
}

engine::Routine CakeMakingManager4::timerBtnClick() {
    // A second start (the "flower" press, or a press after the last tin) would reset the heat,
    // clear the finished bake and add a decay: the heat game starts once.
    if (heatGameStarted) {
        engine::log("CakeMakingManager4.timerBtnClick: the heat game has already started; ignored.");
        co_return;
    }
    heatGameStarted = true;
    FullParti->play();
    co_await engine::waitSeconds(0.5f);
    isDone = false;
    ++BowlCount;
    setShown(AnimatedHand1, false);
    setShown(statusSlider, true);
    setShown(NewBar, true);
    NewBar->setValue(0.5f);
    startCoroutine("ActiveOven");
}

// ---- the heat decay

engine::Routine CakeMakingManager4::ActiveOven() {
    if (!isRelease) co_await engine::waitSeconds(1);
    setShown(OvenButton, true);
    setShown(MakingBowl, false);
    setShown(OvenHand, true);
    while (!isBurning) {
        co_await engine::waitSeconds(kTick);
        float heat = add(*NewBar, -0.005f);
        if (heat <= 0.2f) {
            GameObject& cold = childOf(*OvenButton, 1);
            cold.setActive(true);
            startCoroutine(HideText(&cold), "HideText");
        }
        if (heat <= 0.01f) {
            setShown(NewBar, false);
            isBurning = true;
            if (!isDone) startCoroutine(TimeScaleZero(), "TimeScaleZero");
        }
    }
}

engine::Routine CakeMakingManager4::HideText(ObjectRef warning) {
    co_await engine::waitSeconds(2);
    warning->setActive(false);
}

// ---- the switch

void CakeMakingManager4::TurnOnStove() {
    // Every switch-on used to add a heating sequence, multiplying the rates.
    if (ovenOn) {
        engine::log("CakeMakingManager4.TurnOnStove: the oven is already on; ignored.");
        return;
    }
    ovenOn = true;
    turnTo(*Ovenbtn, {0, 0, -90}, 0.5f);
    childOf(*OvenButton, 1).setActive(false);
    setShown(OvenLight, true);
    setShown(OvenLight2, true);
    SM23::play(&SM23::OvenSound);
    setShown(OvenHand, false);
    isBurning = true;
    isRelease = false;
    startVibrate();
}

void CakeMakingManager4::TurnOffStove() {
    // Off already (never switched on, burnt, baked): a release then must not check the bake
    // behind a failure panel or start a decay over a finished cake.
    if (!ovenOn) {
        engine::log("CakeMakingManager4.TurnOffStove: the oven is not on; ignored.");
        return;
    }
    ovenOn = false;
    turnTo(*Ovenbtn, Vector3::zero(), 0.5f);
    childOf(*OvenButton, 0).setActive(false);
    setShown(OvenLight, false);
    setShown(OvenLight2, false);
    SM23::stop(&SM23::OvenSound);
    isBurning = false;
    setShown(OvenHand, true);
    isRelease = true;
    stopCoroutine("ActiveOven");
    startCoroutine("ActiveOven");
    startVibrate();
}

void CakeMakingManager4::startVibrate() {
    // One bake sequence at a time: the one of the previous switch would otherwise run its waiting
    // tick after the switch-off and check the bake a second time.
    stopCoroutine("VibrateOn2");
    startCoroutine(VibrateOn2(), "VibrateOn2");
}

// ---- heating and the bake check

engine::Routine CakeMakingManager4::VibrateOn2() {
    while (isBurning) {
        co_await engine::waitSeconds(kTick);
        GameObject& oven = *Oven;
        if (sceneIs("CakeMaking") || sceneIs("CakeMaking4") || sceneIs("CakeMaking55") || sceneIs("CakeMaking56")) {
            const float turn = sceneIs("CakeMaking56") ? 1.0f : 3.0f;
            engine::Tween::punchRotation(oven, {.amount = {0, 0, turn}, .time = 0.4f});
            engine::Tween::punchPosition(oven, {.amount = {0, 0.05f, 0}, .time = 1});
        }
        add(*statusSlider, 0.01f);
        const float heat = add(*NewBar, 0.02f);
        if (heat >= 0.7f) {
            GameObject& hot = childOf(*OvenButton, 0);
            hot.setActive(true);
            startCoroutine(HideText(&hot), "HideText");
        }
        const bool burnt = heat >= 0.9f;
        if (burnt) {
            Smoke->play();
            setShown(NewBar, false);
            setShown(OvenLight, false);
            isBurning = false;
            ovenOn = false;
            if (!isDone) {
                if (sceneIs("level1")) {
                    GameObject& batter = childOf(childOf(oven, 3), 0);
                    auto& sr = batter.require<engine::SpriteRenderer>();
                    cl = sr.color;
                    cl.a = 0;
                    sr.color = cl;
                    childOf(batter, 0).setActive(false);
                    childOf(batter, 1).setActive(true);
                }
                startCoroutine(TimeScaleZero2(), "TimeScaleZero2");
            }
        }
        engine::Application::vibrate();
        // A burnt cake is not baked: the burnt tick ends the sequence without the bake check.
        if (burnt) co_return;
    }
    const float bake = statusSlider->value();
    if (bake >= 0.36f) barExplosion->gameObject().setActive(true);
    if (bake >= 0.74f) barExplosion1->gameObject().setActive(true);
    if (bake < 0.9f) co_return;

    // Baked.
    stopCoroutine("ActiveOven");
    if (SM23* sounds = SM23::instance.get()) {
        sounds->RandomSpeakingSound();
    } else {
        engine::log("CakeMakingManager4.VibrateOn2: no SoundManager23; the speaking line is skipped.");
    }
    SM23::play(&SM23::OvenDoneSpeakSOund);
    setShown(OvenHand, false);
    setShown(MakingBowl, true);
    isDone = true;
    setShown(OvenButton, false);
    setShown(OvenLight, false);
    isBurning = false;
    ovenOn = false;
    statusSlider->setValue(0);
    setShown(NewBar, false);
    startCoroutine(afterBaking(), "afterBaking");
}

// ---- the failure panels

engine::Routine CakeMakingManager4::TimeScaleZero() {
    setShown(OvenButton, false);
    setShown(MakingBowl, true);
    setShown(skipBtn, true);
    setShown(NewBar, false);
    co_await engine::waitSeconds(0.6f);
    co_await engine::waitSeconds(1.1f);
    if (sceneIs("CakeMaking")) common::slideLocal(childOf(*Oven, 2), {-0.5f, 0.4f, 0}, 0.3f);
    if (sceneIs("CakeMaking2")) common::slideLocal(childOf(*Oven, 2), {1.57f, -5.88f, 0}, 0.3f);
    if (sceneIs("CakeMaking3")) common::slideLocal(childOf(*Oven, 2), {1.57f, -6, 0}, 0.3f);
    OopsSound->play();
    co_await engine::waitSeconds(0.4f);
    setShown(UnbakePanel, true);
    setShown(OvenHand, false);
    co_await engine::waitSeconds(0.6f);
    SM23::stop(&SM23::OvenSound);
    engine::Time::setTimeScale(0);
}

engine::Routine CakeMakingManager4::TimeScaleZero2() {
    setShown(OvenButton, false);
    setShown(MakingBowl, true);
    setShown(skipBtn, true);
    co_await engine::waitSeconds(0.6f);
    setShown(OvenLight, false);
    co_await engine::waitSeconds(1.1f);
    if (sceneIs("CakeMaking")) common::slideLocal(childOf(*Oven, 2), {1.57f, -7, 0}, 0.3f);
    if (sceneIs("CakeMaking2")) common::slideLocal(childOf(*Oven, 2), {1.57f, -5.88f, 0}, 0.3f);
    OopsSound->play();
    co_await engine::waitSeconds(0.4f);
    setShown(Burntpanel, true);
    setShown(OvenHand, false);
    co_await engine::waitSeconds(0.6f);
    setShown(OvenLight, false);
    SM23::stop(&SM23::OvenSound);
    engine::Time::setTimeScale(0);
}

// ---- retry

void CakeMakingManager4::Replayyyy() {
    isDone = false;
    setShown(AnimatedHand1, false);
    setShown(statusSlider, true);
    setShown(NewBar, true);
    NewBar->setValue(0.5f);
    setShown(Burntpanel, false);
    setShown(UnbakePanel, false);
    statusSlider->setValue(0);
    engine::Time::setTimeScale(1);
    startCoroutine(settimer(), "settimer");
    childOf(*Oven, 0).transform().setLocalScale(Vector3::one());
    childOf(*Oven, 1).transform().setLocalScale(Vector3::one());
    ResetPos();
    startCoroutine("ActiveOven");
}

engine::Routine CakeMakingManager4::settimer() {
    for (int i = 0; i < 4; ++i) {
        co_await engine::waitRealtime(0.5f);
        engine::Time::setTimeScale(1);
    }
}

void CakeMakingManager4::ResetPos() {
    if (!sceneIs("CakeMaking4")) return;
    Shape1->transform().setLocalPosition({0, 2.03f, 0});
    Shape2->transform().setLocalPosition({0.34f, -1.54f, 0.7f});
}

engine::Routine CakeMakingManager4::ShowTimer() {
    co_await engine::waitSeconds(3);
    engine::Tween::scaleTo(*zoomInTimer, {.scale = Vector3::one(), .time = 0.5f, .ease = engine::Ease::linear});
}

}  // namespace kitchen
