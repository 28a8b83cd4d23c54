#include "care/spa/bubble.h"

#include <cmath>
#include <numbers>

namespace care {

void Bubble::start() {
    startX_ = transform().position().x;
    engine::Destroy(gameObject(), lifetime);
}

void Bubble::update() {
    age_ += engine::Time::deltaTime();
    engine::Vector3 p = transform().position();
    p.y += riseSpeed * engine::Time::deltaTime();
    if (swayPeriod > 0) p.x = startX_ + sway * std::sin(2 * std::numbers::pi_v<float> * age_ / swayPeriod);
    transform().setPosition(p);
}

void Bubble::describe(engine::Describer<Bubble>& d) {
    d.field("riseSpeed", &Bubble::riseSpeed);
    d.field("sway", &Bubble::sway);
    d.field("swayPeriod", &Bubble::swayPeriod);
    d.field("lifetime", &Bubble::lifetime);
}

void registerBubble(engine::Registry& registry) {
    registry.add<Bubble>("Bubble");
}

}  // namespace care
