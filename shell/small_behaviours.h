// Small behaviours that give objects a life of their own. The games switch some on and off
// (Rotate, HeartBeatAnimationEffect, ShakePosition); the others sit on character faces and props
// in the scenes and run by themselves (EyeClose, EyeMovement, LipsAnim, chain). No other code calls
// them: it only enables or disables them (and the photo game reads EyeClose::closeEye).
//
//   Rotate                    turns its object about its own z by `speed` degrees per physics step
//   HeartBeatAnimationEffect  scale pulse in game time: wait `delay`, grow to `intensity` times the
//                             rest scale (smooth step, 5.5 x animSpeed per second), shrink back
//                             (2 x animSpeed per second), rest 0.1 s, again
//   ShakePosition             while enabled, a (0, 0.5, 0) position punch of 1 s every 2 s
//   EyeClose                  shows its closed-eye overlay for 0.2-0.3 s every 2.3-2.9 s
//   EyeMovement               pupil that follows the held pointer within +-0.2 of its start
//   LipsAnim                  mouth that closes flat and opens again, waits in real time
//   chain                     two-frame flicker between its own sprite and its first child's, in
//                             real time
//
// The looping sequences that restart themselves directly (ShakePosition::Waitt after its first
// cycle, chain::startChain) are not reachable by name any more, so they end through the flag they
// test at the start of every cycle (isRunning, isStop). Every sequence ends when its object is
// deactivated or its scene goes. Objects are held by Ref; the scene owns them.
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace shell {

class Rotate : public engine::Behaviour {
public:
    float speed = 1;

    void fixedUpdate() override;
    static void describe(engine::Describer<Rotate>& d);
};

class HeartBeatAnimationEffect : public engine::Behaviour {
public:
    float intensity = 1.1f;
    float animSpeed = 1;
    float delay = 0;
    // Working state: the next frame starts a pulse; the rest and peak scales taken when armed.
    bool animationFlag = false;
    float startScaleX = 0, startScaleY = 0;
    float endScaleX = 0, endScaleY = 0;

    void start() override;
    void onEnable() override;
    void update() override;
    // One beat of `target` (the component's own object).
    engine::Routine animatePulse(engine::Ref<engine::GameObject> target);
    static void describe(engine::Describer<HeartBeatAnimationEffect>& d);

private:
    void arm();
};

class ShakePosition : public engine::Behaviour {
public:
    bool isRunning = false;

    void onEnable() override;
    void onDisable() override;
    engine::Routine Waitt();
    static void describe(engine::Describer<ShakePosition>& d);
};

class EyeClose : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> closeEye;

    void onEnable() override;
    engine::Routine CloseEye();
    static void describe(engine::Describer<EyeClose>& d);
};

class EyeMovement : public engine::Behaviour {
public:
    // Working state: the local start, the pointer's world point (z 0), the clamped local x and y.
    engine::Vector3 StartPos;
    engine::Vector3 clickPosition;
    float x = 0, y = 0;

    void awake() override;
    void update() override;
    static void describe(engine::Describer<EyeMovement>& d);
};

class LipsAnim : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Lips;

    void start() override;
    engine::Routine CloseLips();
    static void describe(engine::Describer<LipsAnim>& d);
};

class chain : public engine::Behaviour {
public:
    bool isStop = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    engine::Routine startChain();
    static void describe(engine::Describer<chain>& d);
};

void registerSmallBehaviours(engine::Registry& registry);

}  // namespace shell
