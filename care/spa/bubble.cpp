/*
 * Raises a bubble step by step while working out its sideways place from its age; start draws the
 * values update relies on.
 */
#include "care/spa/bubble.h"

#include <cmath>
#include <numbers>

#include "engine/services/random.h"

namespace care {

void Bubble::start() {
    startX_ = transform().position().x;
    driftSpeed_ = engine::Random::range(-drift, drift);
    engine::Destroy(gameObject(), lifetime);
}

void Bubble::update() {
    age_ += engine::Time::deltaTime();
    engine::Vector3 p = transform().position();
    p.y += riseSpeed * engine::Time::deltaTime();
    // Worked out anew from the start point, so the sway never adds up: drift speed 0.2 at age 2
    // gives startX_ + 0.4.
    p.x = startX_ + driftSpeed_ * age_;
    // A period of zero or less means no sway and avoids dividing by zero.
    if (swayPeriod > 0) p.x += sway * std::sin(2 * std::numbers::pi_v<float> * age_ / swayPeriod);
    transform().setPosition(p);
}

void Bubble::describe(engine::Describer<Bubble>& d) {
    d.field("riseSpeed", &Bubble::riseSpeed);
    d.field("drift", &Bubble::drift);
    d.field("sway", &Bubble::sway);
    d.field("swayPeriod", &Bubble::swayPeriod);
    d.field("lifetime", &Bubble::lifetime);
}

void registerBubble(engine::Registry& registry) {
    registry.add<Bubble>("Bubble");
}

}  // namespace care
