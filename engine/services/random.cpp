#include "engine/services/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 g;
    return g;
}

std::uint32_t next32() {
    return static_cast<std::uint32_t>(generator()());
}

// a + (b - a) * t in double, so the span of two extreme floats does not overflow; t == 1 gives b
// exactly, and rounding never leaves the interval.
float lerp(float a, float b, float t) {
    if (t >= 1.0f) return b;
    double v = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
    float lo = std::min(a, b);
    float hi = std::max(a, b);
    return std::clamp(static_cast<float>(v), lo, hi);
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Lemire's multiply-and-reject: unbiased over spans up to 2^32 - 1.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t m = static_cast<std::uint64_t>(next32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(next32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(m >> 32));
}

float Random::value() {
    // 24 random bits over 2^24 - 1: every result is an exact float, and 0 and 1 both occur.
    return static_cast<float>(next32() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) {
    return lerp(a, b, value());
}

RandomColor Random::colorHSV() {
    return colorHSV(0, 1, 0, 1, 0, 1, 1, 1);
}
RandomColor Random::colorHSV(float hueMin, float hueMax) {
    return colorHSV(hueMin, hueMax, 0, 1, 0, 1, 1, 1);
}
RandomColor Random::colorHSV(float hueMin, float hueMax, float satMin, float satMax) {
    return colorHSV(hueMin, hueMax, satMin, satMax, 0, 1, 1, 1);
}
RandomColor Random::colorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin,
                             float valMax) {
    return colorHSV(hueMin, hueMax, satMin, satMax, valMin, valMax, 1, 1);
}

RandomColor Random::colorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin,
                             float valMax, float alphaMin, float alphaMax) {
    // Four draws in a fixed order, so a seed gives the same colour whatever the bounds.
    float h = lerp(hueMin, hueMax, value());
    float s = lerp(satMin, satMax, value());
    float v = lerp(valMin, valMax, value());
    float alpha = lerp(alphaMin, alphaMax, value());

    if (!std::isfinite(h)) h = 0.0f;
    h -= std::floor(h);  // hue wraps: 1 is red again, as 0
    float h6 = h * 6.0f;
    int sector = std::min(static_cast<int>(h6), 5);
    float f = h6 - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

}  // namespace engine
