// The ease curves: Penner's equations written for normalised time (start 0, change 1, duration
// 1), the spring curve and the punch curve. Each is a pure float(float).
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/tween/tween.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;
// Sets how far the back curves overshoot: with this value inBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

float linear(float t) {
    return t;
}

// A curve that overshoots and settles in a few shrinking waves.
float spring(float t) {
    // Beyond 1 the power below would have a negative base and a fractional exponent, which gives
    // NaN.
    t = Mathf::Clamp01(t);
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
           (1.0f + 1.2f * (1.0f - t));
}

float inQuad(float t) {
    return t * t;
}
float outQuad(float t) {
    // Rises fast and then slows: t = 0.5 gives -0.5 * -1.5 = 0.75, where inQuad gives 0.25.
    return -t * (t - 2.0f);
}
float inOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    // The second half mirrors the first, with u running from 1 down to 0. Both meet at 0.5: 2 *
    // 0.25 on one side and 1 - 1/2 on the other. At t = 0.75, u is 0.5 and the result 0.875.
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u / 2.0f;
}

float inCubic(float t) {
    return t * t * t;
}
float outCubic(float t) {
    float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float inOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u / 2.0f;
}

float inQuart(float t) {
    return t * t * t * t;
}
float outQuart(float t) {
    // u runs from -1 to 0 and its fourth power is positive, so it is subtracted from 1; the odd
    // powers in outCubic and outQuint are negative and are added. At t = 0.5 this gives 1 - 0.0625
    // = 0.9375.
    float u = t - 1.0f;
    return 1.0f - u * u * u * u;
}
float inOutQuart(float t) {
    // The factor is 2^(n-1) for power n (2, 4, 8 and 16 in the in-out curves), which brings the
    // first half to exactly 0.5 at t = 0.5: 8 * 0.0625.
    if (t < 0.5f) return 8.0f * t * t * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u * u / 2.0f;
}

float inQuint(float t) {
    return t * t * t * t * t;
}
float outQuint(float t) {
    float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float inOutQuint(float t) {
    if (t < 0.5f) return 16.0f * t * t * t * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u * u * u / 2.0f;
}

float inSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float outSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
float inOutSine(float t) {
    return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float inExpo(float t) {
    // The power alone would start at 2^-10, about 0.001, so the guard makes the start exactly 0.
    // outExpo guards its end for the same reason.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float outExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float inOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f;
    return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float inCirc(float t) {
    // The max keeps a t outside [0, 1] from putting a negative number under the root, which would
    // give NaN.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float outCirc(float t) {
    float u = t - 1.0f;
    return std::sqrt(std::max(0.0f, 1.0f - u * u));
}
float inOutCirc(float t) {
    if (t < 0.5f) return (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f;
    float u = -2.0f * t + 2.0f;
    return (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f) / 2.0f;
}

// Four parabolas, one per bounce. n is d squared, so the first reaches 1 at t = 1/d; the others
// are centred on 1.5/d, 2.25/d and 2.625/d and dip to 0.75, 0.9375 and 0.984375. At t = 0.5 the
// second applies: 7.5625 * 0.04545^2 + 0.75 = 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// The same bounces run backwards and upside down, so t = 0.5 gives 1 - 0.765625 = 0.234375.
float inBounce(float t) {
    return 1.0f - outBounce(1.0f - t);
}
float inOutBounce(float t) {
    if (t < 0.5f) return inBounce(2.0f * t) / 2.0f;
    return outBounce(2.0f * t - 1.0f) / 2.0f + 0.5f;
}

float inBack(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float outBack(float t) {
    float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
float inOutBack(float t) {
    // Each half is drawn at half height, so the overshoot factor is raised to about 2.59 to keep
    // the dip near -0.1, as in inBack.
    constexpr float s = kBack * 1.525f;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Amplitude 1, period 0.3 (0.45 for in-out): Penner's defaults for a duration of 1.
float inElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // s is a quarter period, so at u = 0 the sine is -1 and the curve arrives at 1.
    constexpr float p = 0.3f, s = p / 4.0f;
    float u = t - 1.0f;
    return -(std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
}
float outElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float p = 0.3f, s = p / 4.0f;
    // Swings past the target before settling: at t = 0.15 the sine is 1 and the result 2^-1.5 + 1,
    // about 1.35.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}
float inOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float p = 0.3f * 1.5f, s = p / 4.0f;
    float u = 2.0f * t - 1.0f;
    // Both branches give 0.5 at u = 0, where the sine is -1, so the halves join without a jump.
    if (u < 0.0f) return -0.5f * (std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
    return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

// The punch curve: a sine of period 0.3 decaying as 2^(-10 t), exactly 0 at both ends.
float punchCurve(float t) {
    // An offset that returns to 0, not a progress to 1. Without the guard the sine would leave
    // about 0.0008 at t = 1.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    constexpr float p = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin(t * (2.0f * kPi) / p);
}

// In the order of the Ease enumerators.
constexpr std::array<EaseFunction, 33> kEases = {
    linear,   spring,     inQuad,    outQuad,    inOutQuad,    inCubic,    outCubic,  inOutCubic,  inQuart,
    outQuart, inOutQuart, inQuint,   outQuint,   inOutQuint,   inSine,     outSine,   inOutSine,   inExpo,
    outExpo,  inOutExpo,  inCirc,    outCirc,    inOutCirc,    inBounce,   outBounce, inOutBounce, inBack,
    outBack,  inOutBack,  inElastic, outElastic, inOutElastic, punchCurve,
};
// These two checks tie the table's length and last entry to the enum. They do not compare the
// order in between, so a new curve has to go at the same position in both.
static_assert(kEases.size() == std::size(EnumNames<Ease>::values));
static_assert(static_cast<std::size_t>(Ease::punch) + 1 == kEases.size());

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

EaseFunction easeFunction(Ease e) {
    // A negative value becomes a huge index in the cast, so the single comparison below sends it,
    // like one past the end, to linear.
    auto i = static_cast<std::size_t>(e);
    return i < kEases.size() ? kEases[i] : linear;
}

// Ignores case; an unknown name gives an empty optional, leaving the fallback to the caller.
std::optional<Ease> easeFromName(std::string_view name) {
    for (auto& [e, n] : EnumNames<Ease>::values)
        if (equalsIgnoreCase(name, n)) return e;
    return std::nullopt;
}

std::optional<LoopType> loopTypeFromName(std::string_view name) {
    for (auto& [l, n] : EnumNames<LoopType>::values)
        if (equalsIgnoreCase(name, n)) return l;
    return std::nullopt;
}

const char* easeName(Ease e) {
    for (auto& [v, n] : EnumNames<Ease>::values)
        if (v == e) return n;
    // Matches the curve that easeFunction falls back on for a value outside the enum.
    return "linear";
}

const char* loopTypeName(LoopType l) {
    for (auto& [v, n] : EnumNames<LoopType>::values)
        if (v == l) return n;
    return "none";
}

}  // namespace engine
