// Tween helpers: three scene components that turn one tween of their own object on and off with
// their enabled state. Games never start these tweens themselves; they only enable or disable the
// component (most often the looping scale pulse of ScaleHelper2 that marks the next object the
// child should touch).
//
//   ScaleHelper2   scale to FinalScale (local scale), with easeType
//   RotateHelper   rotate to FinalScale (Euler degrees, world rotation), with easeType
//   MoveHelperGen  move to FinalScale (local position), always linear: its easeType is not read
//
// Enabling (also when the scene loads with the component enabled) resumes every paused tween of
// the object (not of its children) and starts the tween; disabling pauses every tween of the
// object, a slide that a game started on it included, and leaves the object where it is.
// Destroying the component disables it first. The fields are scene data; the tweens belong to the
// tween module, which holds the object by Ref.
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace shell {

// The shared fields and switching of the three helpers.
class TweenHelper : public engine::Behaviour {
public:
    engine::Vector3 FinalScale{0, 0, 0};
    engine::Ease easeType = engine::Ease::linear;
    engine::LoopType loopType = engine::LoopType::none;
    float time = 1;

    void onEnable() override;
    void onDisable() override;

protected:
    // Starts this helper's tween on its own object.
    virtual void startTween(engine::GameObject& obj) = 0;

    template <class T>
    static void describeFields(engine::Describer<T>& d) {
        d.field("FinalScale", &TweenHelper::FinalScale);
        d.field("easeType", &TweenHelper::easeType);
        d.field("loopType", &TweenHelper::loopType);
        d.field("time", &TweenHelper::time);
    }
};

class ScaleHelper2 : public TweenHelper {
public:
    static void describe(engine::Describer<ScaleHelper2>& d) { describeFields(d); }

protected:
    void startTween(engine::GameObject& obj) override;
};

class RotateHelper : public TweenHelper {
public:
    static void describe(engine::Describer<RotateHelper>& d) { describeFields(d); }

protected:
    void startTween(engine::GameObject& obj) override;
};

class MoveHelperGen : public TweenHelper {
public:
    static void describe(engine::Describer<MoveHelperGen>& d) { describeFields(d); }

protected:
    void startTween(engine::GameObject& obj) override;
};

void registerTweenHelpers(engine::Registry& registry);

}  // namespace shell
