#include "shell/small_behaviours.h"

#include "engine/input/input.h"
#include "engine/present/rendering.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"

namespace shell {

using engine::GameObject;
using engine::Random;
using engine::Ref;
using engine::Routine;
using engine::Vector3;
using engine::Mathf::SmoothStep;

namespace {

void setScaleXY(GameObject& obj, float sx, float sy) {
    Vector3 s = obj.transform().localScale();
    obj.transform().setLocalScale({sx, sy, s.z});
}

engine::SpriteRenderer& spriteOf(const GameObject& obj) {
    auto* r = obj.getComponent<engine::SpriteRenderer>();
    if (!r) throw engine::MissingReference("'" + obj.path() + "' has no SpriteRenderer");
    return *r;
}

}  // namespace

// ---- Rotate ---------------------------------------------------------------------------------

void Rotate::fixedUpdate() {
    transform().rotate({0, 0, speed});
}

void Rotate::describe(engine::Describer<Rotate>& d) {
    d.field("speed", &Rotate::speed);
}

// ---- HeartBeatAnimationEffect ---------------------------------------------------------------

void HeartBeatAnimationEffect::arm() {
    animationFlag = true;
    Vector3 s = transform().localScale();
    startScaleX = s.x;
    startScaleY = s.y;
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
}

void HeartBeatAnimationEffect::start() {
    arm();
}
void HeartBeatAnimationEffect::onEnable() {
    arm();
}

void HeartBeatAnimationEffect::update() {
    if (!animationFlag) return;
    animationFlag = false;
    startCoroutine(animatePulse(Ref<GameObject>(&gameObject())));
}

// The rest and peak scales are read at every step, so enabling again during a beat (which takes
// the current scale as the new rest scale) bends the beat under way too.
Routine HeartBeatAnimationEffect::animatePulse(Ref<GameObject> target) {
    co_await engine::waitSeconds(delay);
    float t = 0;
    do {
        t += engine::Time::deltaTime() * 5.5f * animSpeed;
        setScaleXY(*target, SmoothStep(startScaleX, endScaleX, t), SmoothStep(startScaleY, endScaleY, t));
        co_await engine::nextFrame();
    } while (t <= 1);
    // Grown to the peak unless something else changed the scale meanwhile.
    if (target->transform().localScale().x >= endScaleX) {
        float r = 0;
        while (r <= 1) {
            r += engine::Time::deltaTime() * 2.0f * animSpeed;
            setScaleXY(*target, SmoothStep(endScaleX, startScaleX, r), SmoothStep(endScaleY, startScaleY, r));
            co_await engine::nextFrame();
        }
    }
    // Back at rest: rest a moment and let the next frame begin the next beat. Otherwise the beat
    // stops until the component is enabled again.
    if (target->transform().localScale().x <= startScaleX) {
        co_await engine::waitSeconds(0.1f);
        animationFlag = true;
    }
}

void HeartBeatAnimationEffect::describe(engine::Describer<HeartBeatAnimationEffect>& d) {
    d.field("intensity", &HeartBeatAnimationEffect::intensity);
    d.field("animSpeed", &HeartBeatAnimationEffect::animSpeed);
    d.field("delay", &HeartBeatAnimationEffect::delay);
    d.routine("animatePulse", &HeartBeatAnimationEffect::animatePulse);
}

// ---- ShakePosition --------------------------------------------------------------------------

void ShakePosition::onEnable() {
    isRunning = true;
    engine::Tween::resume(gameObject());
    startCoroutine("Waitt");
}

void ShakePosition::onDisable() {
    isRunning = false;
    engine::Tween::pause(gameObject());
    stopCoroutine("Waitt");
}

Routine ShakePosition::Waitt() {
    if (!isRunning) co_return;
    engine::PunchOptions punch;
    punch.amount = {0, 0.5f, 0};
    punch.time = 1;
    engine::Tween::punchPosition(gameObject(), std::move(punch));
    co_await engine::waitSeconds(2);
    // Restarted directly: from here on the loop ends only through isRunning.
    startCoroutine(Waitt());
}

void ShakePosition::describe(engine::Describer<ShakePosition>& d) {
    d.routine("Waitt", &ShakePosition::Waitt);
}

// ---- EyeClose -------------------------------------------------------------------------------

void EyeClose::onEnable() {
    stopAllCoroutines();
    startCoroutine("CloseEye");
}

Routine EyeClose::CloseEye() {
    float open = Random::range(1.8f, 2.2f);
    co_await engine::waitSeconds(open);
    closeEye->setActive(false);
    float beforeBlink = Random::range(0.3f, 0.4f);
    co_await engine::waitSeconds(beforeBlink);
    closeEye->setActive(true);
    float blink = Random::range(0.2f, 0.3f);
    co_await engine::waitSeconds(blink);
    closeEye->setActive(false);
    startCoroutine("CloseEye");
}

void EyeClose::describe(engine::Describer<EyeClose>& d) {
    d.field("closeEye", &EyeClose::closeEye);
    d.routine("CloseEye", &EyeClose::CloseEye);
    d.require([](const EyeClose& e) -> std::optional<std::string> {
        if (!e.closeEye || !e.closeEye->getComponent<engine::SpriteRenderer>())
            return "closeEye must name the closed-eye object, which carries a SpriteRenderer";
        return std::nullopt;
    });
}

// ---- EyeMovement ----------------------------------------------------------------------------

void EyeMovement::awake() {
    StartPos = transform().localPosition();
}

void EyeMovement::update() {
    if (engine::Input::getMouseButton(0)) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) throw engine::MissingReference("no main camera");
        clickPosition = cam->screenToWorldPoint(engine::Input::mousePosition());
        clickPosition.z = 0;
        transform().setPosition(
            Vector3::MoveTowards(transform().position(), clickPosition, engine::Time::deltaTime()));
    } else {
        // Started on every frame without a press; the tween module drops each copy identical to
        // the return already running, so the pupil drifts back linearly over 0.5 s.
        engine::MoveOptions back;
        back.position = StartPos;
        back.time = 0.5f;
        back.ease = engine::Ease::linear;
        back.loop = engine::LoopType::none;
        back.isLocal = true;
        engine::Tween::moveTo(gameObject(), std::move(back));
    }
    Vector3 p = transform().localPosition();
    x = engine::Mathf::Clamp(p.x, StartPos.x - 0.2f, StartPos.x + 0.2f);
    y = engine::Mathf::Clamp(p.y, StartPos.y - 0.2f, StartPos.y + 0.2f);
    transform().setLocalPosition({x, y, 0});
}

void EyeMovement::describe(engine::Describer<EyeMovement>&) {}

// ---- LipsAnim -------------------------------------------------------------------------------

void LipsAnim::start() {
    startCoroutine("CloseLips");
}

// Real-time waits: the mouth keeps its rhythm while the time scale is 0 (its tweens, in game
// time, stand still then).
Routine LipsAnim::CloseLips() {
    float open = Random::range(1.5f, 2.0f);
    co_await engine::waitRealtime(open);
    if (Lips) {
        engine::ScaleOptions close;
        close.scale = {1, 0, 1};
        close.time = 0.2f;
        close.ease = engine::Ease::linear;
        close.loop = engine::LoopType::none;
        engine::Tween::scaleTo(*Lips, std::move(close));
        float shut = Random::range(0.3f, 0.4f);
        co_await engine::waitRealtime(shut);
        engine::ScaleOptions reopen;
        reopen.scale = {1, 1, 1};
        reopen.time = 0.5f;
        reopen.ease = engine::Ease::linear;
        reopen.loop = engine::LoopType::none;
        engine::Tween::scaleTo(*Lips, std::move(reopen));
    }
    startCoroutine("CloseLips");
}

void LipsAnim::describe(engine::Describer<LipsAnim>& d) {
    d.field("Lips", &LipsAnim::Lips);
    d.routine("CloseLips", &LipsAnim::CloseLips);
}

// ---- chain ----------------------------------------------------------------------------------

// At the first activation both start and the enable step begin a cycle; the two run in step.
void chain::start() {
    startCoroutine(startChain());
}

void chain::onEnable() {
    isStop = false;
    startCoroutine(startChain());
}

void chain::onDisable() {
    isStop = true;
}

// Real-time waits, so the flicker goes on while the time scale is 0. Renderers are looked up
// again after every wait rather than held across frames.
Routine chain::startChain() {
    if (isStop) co_return;
    spriteOf(gameObject()).setEnabled(true);
    spriteOf(transform().getChild(0).gameObject()).setEnabled(false);
    co_await engine::waitRealtime(0.1f);
    spriteOf(gameObject()).setEnabled(false);
    spriteOf(transform().getChild(0).gameObject()).setEnabled(true);
    co_await engine::waitRealtime(0.1f);
    startCoroutine(startChain());
}

void chain::describe(engine::Describer<chain>& d) {
    d.routine("startChain", &chain::startChain);
    d.require([](const chain& c) -> std::optional<std::string> {
        if (!c.getComponent<engine::SpriteRenderer>()) return "a chain object needs a SpriteRenderer";
        if (c.transform().childCount() == 0 ||
            !c.transform().getChild(0).gameObject().getComponent<engine::SpriteRenderer>())
            return "a chain object needs a first child with a SpriteRenderer";
        return std::nullopt;
    });
}

void registerSmallBehaviours(engine::Registry& registry) {
    registry.add<Rotate>("Rotate");
    registry.add<HeartBeatAnimationEffect>("HeartBeatAnimationEffect");
    registry.add<ShakePosition>("ShakePosition");
    registry.add<EyeClose>("EyeClose");
    registry.add<EyeMovement>("EyeMovement");
    registry.add<LipsAnim>("LipsAnim");
    registry.add<chain>("chain");
}

}  // namespace shell
