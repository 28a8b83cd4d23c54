// Bubble: the motion and lifetime of the bath game's bubble templates. A copy floats up at
// `riseSpeed` units per second of game time, drifting sideways at a speed drawn once between
// -`drift` and `drift` and swaying by up to `sway` units about that path (one sway every
// `swayPeriod` seconds), and destroys itself `lifetime` seconds after it starts, so a long bath
// does not pile up bubbles. The template itself sits under an inactive holder and never starts.
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace care {

class Bubble : public engine::Behaviour {
public:
    float riseSpeed = 1;
    float drift = 0.3f;
    float sway = 0.2f;
    float swayPeriod = 1.5f;
    float lifetime = 4;

    void start() override;
    void update() override;
    static void describe(engine::Describer<Bubble>& d);

private:
    float startX_ = 0;
    float driftSpeed_ = 0;
    float age_ = 0;
};

void registerBubble(engine::Registry& registry);

}  // namespace care
