// The one random number generator of the process, with fixed mappings of our own (the standard
// distributions differ between library versions, so a seed would not replay the same game).
// std::mt19937's output is fixed by the standard; every mapping below is plain arithmetic on it.
// Until seeded it runs from mt19937's default seed; the app seeds it at launch (--seed N),
// tests seed it themselves. Process-global state, main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace engine {

// A colour from colorHSV, as raw floats; converts to the engine's Color.
struct RandomColor {
    float r, g, b, a;
    operator Color() const { return {r, g, b, a}; }
};

class Random {
  public:
    static void seed(std::uint32_t seed);

    // An int in [a, b); a itself when b <= a.
    static int range(int a, int b);
    // A float between a and b, both ends included (either order).
    static float range(float a, float b);
    // A float in [0, 1], both ends included.
    static float value();

    // An entry of `list`, drawn uniformly (one draw of range(0, size)). An empty list throws
    // IndexOutOfRange without drawing, so the calling step ends there as an index out of range
    // would end it.
    template <class T>
    static T& pick(std::vector<T>& list) {
        if (list.empty()) throwIndexOutOfRange(0, 0);
        return list[static_cast<std::size_t>(range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static const T& pick(const std::vector<T>& list) {
        if (list.empty()) throwIndexOutOfRange(0, 0);
        return list[static_cast<std::size_t>(range(0, static_cast<int>(list.size())))];
    }

    // A colour whose hue, saturation, value and alpha are drawn between the given bounds (in that
    // order), converted from HSV to RGB. Hue wraps around 1; saturation and value are not clamped.
    static RandomColor colorHSV();
    static RandomColor colorHSV(float hueMin, float hueMax);
    static RandomColor colorHSV(float hueMin, float hueMax, float satMin, float satMax);
    static RandomColor colorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin,
                                float valMax);
    static RandomColor colorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin,
                                float valMax, float alphaMin, float alphaMax);
};

}  // namespace engine
