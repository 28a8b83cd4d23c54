// CakeMakingManager4: the oven step of the cake scenes. One manager runs every oven scene and
// branches on the active scene's name:
//
//   "CakeMaking"    one tin, slid in at the start; after baking the recipe studio "level3" loads
//   "CakeMaking4"   two tins, brought in one after the other; after baking "level1" loads
//   "CakeMaking55"  three tins; after baking "level3" loads
//   "CakeMaking56"  four tins; after baking the scene stays
//   "CakeMaking2", "CakeMaking3", "CakeMakingL2", "CakeMakingL3", "Level6Oven"
//                   as the scene holds them; the heat game starts with the second tin
//
// The road: the child drags the mixing bowl ("Bowl") onto a tin (tag "Baskit"); the batter pours
// for 4 s; the bowl flies away, the tin becomes draggable and the oven door opens; the tin dropped
// on the oven takes its scene's slot as a child of the oven; in scenes with several tins the next
// (pre-filled) tin slides in; after the last tin the door closes and the heat game begins. The
// child holds the oven switch to heat: the bake bar `statusSlider` and the heat bar `NewBar` rise
// while it is on, the heat falls while it is off. Switching off with the bake at 0.9 or more
// bakes the cake; heat 0.9 burns it and heat 0.01 leaves it unbaked, each showing its panel and
// then freezing play (time scale 0) until a panel button acts. After baking the cake turns
// opaque, the door opens and the scene routes on.
//
// The code is split by step: cake_making_manager4.cpp (wake, start, tins, pour, loading, door),
// oven_heat.cpp (the heat game and the bake), oven_routing.cpp (after baking, the buttons).
// The drag script CakeMakingDrag4 reports the pour, the placement and the "flower" press through
// the static `instance`, a weak handle that reads as absent once the scene is gone.
//
// The scene is built to a shape the steps address by child index: a tin's child 0 is its batter
// layer (with a ScaleHelper2), whose child 0 is the cake layer and child 1 the burnt layer; the
// oven's own children come first (door pieces 0 and 1, the piece that moves when a bake fails at
// 2) and placed tins are appended after them; `MakingBowl`'s child 0 is its batter (with a
// ScaleHelper2) and child 2 its stream; `OvenButton`'s child 0 is the hot warning and child 1 the
// cold one. A missing child ends the step that needs it (IndexOutOfRange, logged by the failure
// guard).
#pragma once
#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace kitchen {

class CakeMakingManager4 : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<CakeMakingManager4> instance;

    engine::Ref<engine::ParticleSystem> barExplosion;
    engine::Ref<engine::ParticleSystem> barExplosion1;
    ObjectRef pingpongHand;
    ObjectRef MakingBowl;
    ObjectRef Shape1;
    int BowlCount = 0;
    ObjectRef AnimatedHand1;
    ObjectRef Oven;
    ObjectRef OvenButton;
    ObjectRef OvenHand;
    bool isDone = false;
    engine::Ref<engine::Slider> NewBar;
    ObjectRef UnbakePanel;
    ObjectRef skipBtn;
    bool isBurning = false;
    ObjectRef OvenLight;
    ObjectRef OvenLight2;
    ObjectRef Ovenbtn;
    bool isRelease = false;
    engine::Ref<engine::Slider> statusSlider;
    engine::Color cl{0, 0, 0, 0};
    ObjectRef Shape2;
    ObjectRef Shape3;
    ObjectRef Shape4;
    engine::Ref<engine::ParticleSystem> FullParti;
    ObjectRef Burntpanel;
    engine::Ref<engine::ParticleSystem> Smoke;
    engine::Ref<engine::AudioSource> OopsSound;
    bool isSound = false;
    engine::Sprite SoundOn;
    engine::Sprite SoundOff;
    ObjectRef zoomInTimer;

    void awake() override;
    void start() override;

    // ---- tins, pour, loading, door (cake_making_manager4.cpp)
    void bowlShapeCome();
    void ShapeIn(engine::GameObject& tin);
    void ShapeTouch(engine::GameObject& bowl, engine::GameObject& tin);
    engine::Routine GoAwayCreamBowl(ObjectRef tin);
    void OvenDoorOpen();
    void OvenTouch(engine::GameObject& tin, engine::GameObject& oven);
    engine::Routine CloseTheDoor();
    engine::Routine Wait4(ObjectRef tin);
    engine::Routine wait2();
    engine::Routine ShowHand();
    void tweenOnUpdateCallBack(float newValue);
    void tweenOnUpdateCallBack2(float newValue);

    // ---- heat game and bake (oven_heat.cpp)
    void timerTouch();
    engine::Routine timerBtnClick();
    void TurnOnStove();
    void TurnOffStove();
    engine::Routine ActiveOven();
    engine::Routine VibrateOn2();
    engine::Routine HideText(ObjectRef warning);
    engine::Routine TimeScaleZero();
    engine::Routine TimeScaleZero2();
    void Replayyyy();
    engine::Routine settimer();
    void ResetPos();
    engine::Routine ShowTimer();

    // ---- after baking and the buttons (oven_routing.cpp)
    void Home();
    void Replay();
    void Next();
    void CupCakeDecoration();
    void GoTolevel1();
    void GoTolevel2();
    void LoadL2();
    void LoadL6();
    void GoToSelection();
    void skip();
    void FryDonuts();
    void Skip34();
    void SkipLevel4();
    void SoundSwitch();

    static void describe(engine::Describer<CakeMakingManager4>& d);

private:
    const std::string& scene() const;
    bool sceneIs(std::string_view name) const { return scene() == name; }
    // The tin field `count` selects in the scenes that bring their tins one after the other;
    // nullptr past the scene's last tin or when the field is unset.
    engine::GameObject* arrivingTin(int count) const;
    void startHeatGame();
    // Starts the bake sequence, ending one that runs.
    void startVibrate();
    // The after-baking sequence, started by the completion: 1 s later the cake shows baked and
    // the door opens, then the scene routes on.
    engine::Routine afterBaking();
    // Makes the cake layer of the tin at the oven's child `index` fully opaque.
    void showBaked(int index);
    // A scene load from a button: the time scale back to 1 first, so a frozen panel does not
    // leave the next scene frozen.
    void leaveFor(const std::string& sceneName);

    // The heat game has been started (the "flower" press or the last tin): it starts once.
    bool heatGameStarted = false;
    // The switch is on: between TurnOnStove and TurnOffStove, the burnt tick or the completion.
    bool ovenOn = false;
};

void registerCakeMaking(engine::Registry& registry);

}  // namespace kitchen
