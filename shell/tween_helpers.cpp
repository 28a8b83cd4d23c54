/*
 * Enabling resumes the object's tweens and then calls the subclass's startTween, which copies the
 * scene fields into fresh options for the tween module; disabling only pauses. No tween handle is
 * kept, so pause and resume address the whole object.
 */
#include "shell/tween_helpers.h"

namespace shell {

using engine::Tween::pause;
using engine::Tween::resume;

void TweenHelper::onEnable() {
    resume(gameObject());
    // On re-enabling, a looping tween resumed above is still present; the tween module drops the
    // identical new one, so the motion continues where it stood.
    startTween(gameObject());
}

void TweenHelper::onDisable() {
    pause(gameObject());
}

void ScaleHelper2::startTween(engine::GameObject& obj) {
    engine::ScaleOptions o;
    o.scale = FinalScale;
    o.ease = easeType;
    o.loop = loopType;
    o.time = time;
    engine::Tween::scaleTo(obj, std::move(o));
}

void RotateHelper::startTween(engine::GameObject& obj) {
    engine::RotateOptions o;
    o.rotation = FinalScale;  // world angles: no local option is given
    o.ease = easeType;
    o.loop = loopType;
    o.time = time;
    engine::Tween::rotateTo(obj, std::move(o));
}

void MoveHelperGen::startTween(engine::GameObject& obj) {
    engine::MoveOptions o;
    o.position = FinalScale;
    o.ease = engine::Ease::linear;  // the slide is always linear, whatever easeType holds
    o.loop = loopType;
    o.time = time;
    o.isLocal = true;
    engine::Tween::moveTo(obj, std::move(o));
}

void registerTweenHelpers(engine::Registry& registry) {
    registry.add<ScaleHelper2>("ScaleHelper2");
    registry.add<RotateHelper>("RotateHelper");
    registry.add<MoveHelperGen>("MoveHelperGen");
}

}  // namespace shell
