// Tweens: the option-table tweening library the games animate with. A tween drives one value of
// one object (position, rotation, scale, a sprite's alpha, or a free float handed to a callback)
// from where it is when the tween starts running to a target, over a time, through an ease curve.
// The tween module's system (registerTween) owns every tween of its World; callers only start,
// pause, resume and stop them per object. Tweens hold their object by Ref and never own it.
//
//   Tween::moveTo(obj, {.position = p, .time = 0.3f, .ease = Ease::linear, .isLocal = true});
//   Tween::scaleTo(obj, TweenTable{{"scale", s}, {"easeType", "linear"}, {"looptype", "pingPong"}});
//
// Defaults: time 1 s, delay 0, easeOutExpo, no loop, targets in world space, punches and shakes
// along the object's own axes, game time (a tween stands still while the time scale is 0 unless
// it asks for real time with ignoreTimeScale).
//
// Running. The system advances tweens in the World's afterUpdate hook (after update, delayed
// calls and sequences). A tween created during a frame before that hook takes its first step in
// the same frame with no time elapsed (it only reads its start value); from then on it advances by
// the frame's delta time (scaled, or unscaled with ignoreTimeScale). The delay counts down the
// same way; the part of a frame left over when it ends goes to the tween.
//
// Starting and replacement. A tween starts running when its delay is over: it reads its start
// value then, and then it replaces a running tween of the same kind and variant on that object
// (moveTo world and moveTo local are different variants; moveTo and moveBy different kinds), or
// it is itself dropped when it is identical to that running tween (same kind, variant, target
// values, time, ease and loop; callbacks, delay and time source are not compared). A replaced or
// dropped tween ends silently: no callback runs and its value stays where it is (for a replaced
// punch or shake, see relative kinds below). Value tweens take
// no part in this rule. Tweens due to start in the same frame start in the order they were
// created, so of two moves started in one frame the later wins. A paused tween that has started
// still counts as running: a new tween of its kind replaces it (or is dropped when identical,
// leaving the paused one paused).
//
// Pause, resume and stop act on every tween of one object at once (not its children), whether it
// is waiting for its delay, due to start or running, including tweens created earlier in the
// same frame. A paused tween does not advance, count down its delay or start. Tweens created
// after a pause are not paused. Stopping ends them silently where they are.
//
// Object lifecycle. Tweens belong to their object as the original library's tween components do:
// while the object is inactive in the hierarchy its tweens stand still (no time passes for them,
// delays included, and none starts), and they carry on from where they were when it is active
// again. A tween whose object is destroyed ends at once without callbacks.
//
// Ending. Without a loop a tween ends after its time: it writes the exact end value (punches and
// shakes: the value they started from), calls its update callback a last time and then its
// completion callback. A tween with a loop (loop: restart from the start value; pingPong: back and
// forth, each leg one `time`) never ends by itself and never calls its completion callback. A time
// of 0 or less ends the tween as soon as it starts.
//
// Space. For moveTo, moveFrom and rotateTo, isLocal means the target is a local position or
// rotation (relative to the parent) instead of a world one. For moveBy, rotateBy, the punches and
// shakeRotation, isLocal means the amount is along the object's own axes instead of the world's
// (punches and shakes default to their own axes). Rotations are Euler angles in degrees; rotateTo
// turns each axis the shorter way round to the target taken as an angle (370 is 10), rotateBy
// turns by the full amount (720 is two turns).
//
// Relative kinds (moveBy, rotateBy, the punches and shakeRotation) are offsets on top of the
// value the object has: when other code moves the object meanwhile, the offset rides along and,
// at its end, leaves the object where that code put it (a moveTo writes absolute values, so it
// overrides a relative kind on the same value). Punches follow the library's punch curve (a
// decaying oscillation, 0 at both ends) and take no ease; shakeRotation turns by a random part of
// its amount that shrinks to 0 over its time, drawn from the tween module's own generator so that
// game randomness is not disturbed. A punch or shake that replaces a running one of its kind
// swings around the value the replaced one started from, so repeated punches never leave the
// object off its place.
//
// Callbacks. Completion and update callbacks name a method on a target object (MethodCall, with
// an optional Arg), called through the registry; an unset target means the tweened object. The
// value tween's update callback receives the value as a float argument. C++ callbacks
// (std::function) serve engine code. Every callback runs inside the failure guard.
//
// Option tables (scene data, scripts): TweenTable holds string keys, matched without regard to
// case ("isLocal" and "islocal" name one option; when a key appears twice the later one wins,
// which for a JSON object means the later in the JSON library's sorted key order), and converts
// to the typed options below. An unknown key or a value of the wrong kind throws
// std::invalid_argument.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace engine {

class World;

// ---- eases ---------------------------------------------------------------------------------

enum class Ease {
    linear,
    spring,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

enum class LoopType { none, loop, pingPong };

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<Ease, const char*> values[] = {
        {Ease::linear, "linear"},
        {Ease::spring, "spring"},
        {Ease::easeInQuad, "easeInQuad"},
        {Ease::easeOutQuad, "easeOutQuad"},
        {Ease::easeInOutQuad, "easeInOutQuad"},
        {Ease::easeInCubic, "easeInCubic"},
        {Ease::easeOutCubic, "easeOutCubic"},
        {Ease::easeInOutCubic, "easeInOutCubic"},
        {Ease::easeInQuart, "easeInQuart"},
        {Ease::easeOutQuart, "easeOutQuart"},
        {Ease::easeInOutQuart, "easeInOutQuart"},
        {Ease::easeInQuint, "easeInQuint"},
        {Ease::easeOutQuint, "easeOutQuint"},
        {Ease::easeInOutQuint, "easeInOutQuint"},
        {Ease::easeInSine, "easeInSine"},
        {Ease::easeOutSine, "easeOutSine"},
        {Ease::easeInOutSine, "easeInOutSine"},
        {Ease::easeInExpo, "easeInExpo"},
        {Ease::easeOutExpo, "easeOutExpo"},
        {Ease::easeInOutExpo, "easeInOutExpo"},
        {Ease::easeInCirc, "easeInCirc"},
        {Ease::easeOutCirc, "easeOutCirc"},
        {Ease::easeInOutCirc, "easeInOutCirc"},
        {Ease::easeInBounce, "easeInBounce"},
        {Ease::easeOutBounce, "easeOutBounce"},
        {Ease::easeInOutBounce, "easeInOutBounce"},
        {Ease::easeInBack, "easeInBack"},
        {Ease::easeOutBack, "easeOutBack"},
        {Ease::easeInOutBack, "easeInOutBack"},
        {Ease::easeInElastic, "easeInElastic"},
        {Ease::easeOutElastic, "easeOutElastic"},
        {Ease::easeInOutElastic, "easeInOutElastic"},
        {Ease::punch, "punch"},
    };
};

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<LoopType, const char*> values[] = {
        {LoopType::none, "none"},
        {LoopType::loop, "loop"},
        {LoopType::pingPong, "pingPong"},
    };
};

// An ease maps normalised time t in [0, 1] to progress: 0 at t = 0 and 1 at t = 1 (back, elastic
// and spring overshoot in between); punch is 0 at both ends.
using EaseFunction = float (*)(float);
EaseFunction easeFunction(Ease e);
inline float evaluateEase(Ease e, float t) {
    return easeFunction(e)(t);
}
// Case-insensitive lookup of the names above ("easeoutexpo" is easeOutExpo).
std::optional<Ease> easeFromName(std::string_view name);
std::optional<LoopType> loopTypeFromName(std::string_view name);
const char* easeName(Ease e);
const char* loopTypeName(LoopType l);

// ---- typed options -------------------------------------------------------------------------

// moveTo, moveFrom: `position` is the target (moveFrom: where the object starts from, moving back
// to where it was). isLocal: a local position instead of a world one.
struct MoveOptions {
    Vector3 position{};
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// moveBy: `amount` is added to the position; isLocal: along the object's own axes.
struct MoveByOptions {
    Vector3 amount{};
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// rotateTo: target Euler angles in degrees; isLocal: a local rotation instead of a world one.
struct RotateOptions {
    Vector3 rotation{};
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// rotateBy: Euler degrees to turn by; isLocal: about the object's own axes.
struct RotateByOptions {
    Vector3 amount{};
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// scaleTo: the target local scale.
struct ScaleOptions {
    Vector3 scale{};
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// punchPosition, punchScale, punchRotation (degrees), shakeRotation (degrees): the greatest
// offset. isLocal: along the object's own axes (punchScale has no variant).
struct PunchOptions {
    Vector3 amount{};
    float time = 1.0f;
    float delay = 0.0f;
    LoopType loop = LoopType::none;
    bool isLocal = true;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// fadeTo: the target alpha of the object's sprite renderer, or else its image.
struct FadeOptions {
    float alpha = 0.0f;
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void()> onUpdateFn{};
};

// valueTo: a float from `from` to `to`, handed every frame to the update callback (the method's
// argument is the value; any Arg set in onUpdate is replaced by it).
struct ValueOptions {
    float from = 0.0f;
    float to = 0.0f;
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool ignoreTimeScale = false;
    MethodCall onComplete{};
    MethodCall onUpdate{};
    std::function<void()> onCompleteFn{};
    std::function<void(float)> onUpdateFn{};
};

// ---- option tables -------------------------------------------------------------------------

// One value of an option table: a flag, a number, a text (ease and loop names, method names), a
// vector, an object or component (callback targets and arguments), an ease or a loop type.
struct TweenValue {
    std::variant<bool, int, float, std::string, Vector3, Ref<GameObject>, Ref<Component>, Ease, LoopType> v;

    TweenValue(bool b) : v(b) {}
    TweenValue(int i) : v(i) {}
    TweenValue(float f) : v(f) {}
    TweenValue(double d) : v(static_cast<float>(d)) {}
    TweenValue(const char* s) : v(std::string(s)) {}
    TweenValue(std::string s) : v(std::move(s)) {}
    TweenValue(Vector2 p) : v(Vector3(p)) {}
    TweenValue(Vector3 p) : v(p) {}
    TweenValue(GameObject* g) : v(Ref<GameObject>(g)) {}
    TweenValue(GameObject& g) : v(Ref<GameObject>(&g)) {}
    TweenValue(Ref<GameObject> g) : v(std::move(g)) {}
    TweenValue(Component* c) : v(Ref<Component>(c)) {}
    TweenValue(Ease e) : v(e) {}
    TweenValue(LoopType l) : v(l) {}
};

// Keys (any case): the target ("position" for moveTo/moveFrom, "amount" for moveBy, rotateBy,
// punches and shakes, "rotation", "scale", "alpha", "from" and "to" for valueTo), "time", "delay",
// "easeType", "loopType", "isLocal", "ignoreTimeScale", "onComplete", "onCompleteTarget",
// "onCompleteParams", "onUpdate", "onUpdateTarget", "onUpdateParams". A kind takes the keys its
// typed options have.
class TweenTable {
public:
    TweenTable() = default;
    TweenTable(std::initializer_list<std::pair<std::string, TweenValue>> entries) : entries_(entries) {}

    // From scene data: an object of numbers, flags, texts and [x, y] / [x, y, z] lists; the
    // callback targets are paths or unique names resolved in `world`.
    static TweenTable fromJson(const Json& j, const World& world);

    void set(std::string key, TweenValue value) { entries_.emplace_back(std::move(key), std::move(value)); }
    // The last entry whose key equals `key` without regard to case; nullptr when absent.
    const TweenValue* find(std::string_view key) const;
    const std::vector<std::pair<std::string, TweenValue>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, TweenValue>> entries_;
};

// Conversions to the typed options; `kind` names the tween in error messages. They throw
// std::invalid_argument on an unknown key or a value of the wrong kind.
MoveOptions moveOptions(const TweenTable& t, std::string_view kind = "moveTo");
MoveByOptions moveByOptions(const TweenTable& t);
RotateOptions rotateOptions(const TweenTable& t);
RotateByOptions rotateByOptions(const TweenTable& t);
ScaleOptions scaleOptions(const TweenTable& t);
PunchOptions punchOptions(const TweenTable& t, std::string_view kind = "punchPosition");
FadeOptions fadeOptions(const TweenTable& t);
ValueOptions valueOptions(const TweenTable& t);

// ---- starting and controlling tweens ---------------------------------------------------------

// Every call acts on the tween system of the object's World; it throws std::logic_error when
// registerTween() was not called before that World was created.
namespace Tween {
void moveTo(GameObject& obj, MoveOptions o);
void moveFrom(GameObject& obj, MoveOptions o);
void moveBy(GameObject& obj, MoveByOptions o);
void rotateTo(GameObject& obj, RotateOptions o);
void rotateBy(GameObject& obj, RotateByOptions o);
void scaleTo(GameObject& obj, ScaleOptions o);
void valueTo(GameObject& obj, ValueOptions o);
void punchPosition(GameObject& obj, PunchOptions o);
void punchScale(GameObject& obj, PunchOptions o);
void punchRotation(GameObject& obj, PunchOptions o);
void shakeRotation(GameObject& obj, PunchOptions o);
void fadeTo(GameObject& obj, FadeOptions o);

// The same from option tables.
void moveTo(GameObject& obj, const TweenTable& t);
void moveFrom(GameObject& obj, const TweenTable& t);
void moveBy(GameObject& obj, const TweenTable& t);
void rotateTo(GameObject& obj, const TweenTable& t);
void rotateBy(GameObject& obj, const TweenTable& t);
void scaleTo(GameObject& obj, const TweenTable& t);
void valueTo(GameObject& obj, const TweenTable& t);
void punchPosition(GameObject& obj, const TweenTable& t);
void punchScale(GameObject& obj, const TweenTable& t);
void punchRotation(GameObject& obj, const TweenTable& t);
void shakeRotation(GameObject& obj, const TweenTable& t);
void fadeTo(GameObject& obj, const TweenTable& t);
// By kind name, without regard to case ("moveTo", "ScaleTo", "punchposition", ...); an unknown
// kind throws std::invalid_argument.
void start(GameObject& obj, std::string_view kind, const TweenTable& t);

// Every tween of the object (waiting, due to start or running).
void pause(GameObject& obj);
void resume(GameObject& obj);
void stop(GameObject& obj);
// Tweens of the object that have not ended, paused ones included.
int count(const GameObject& obj);
}  // namespace Tween

// Registers the tween system's factory so that every World created afterwards runs tweens.
// Calling it again does nothing.
void registerTween();

}  // namespace engine
