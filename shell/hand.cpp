#include "shell/hand.h"

namespace shell {

// The picture is taken here already, so that a call made before the start step (which parks and
// hides the hand) acts on it rather than on whatever the scene put into `hand`.
void Hand::awake() {
    instance = this;
    if (transform().childCount() > 0) hand = &transform().getChild(0).gameObject();
}

void Hand::start() {
    instance = this;
    hand = &transform().getChild(0).gameObject();
    transform().setPosition({-1.5f, 0, 0});
    hand->setActive(false);
}

void Hand::HideHand() {
    hand->setActive(false);
}

void Hand::Reposition(float x, float y, float z) {
    hand->setActive(true);
    transform().setPosition({x, y, z});
}

void Hand::Rotation(float x, float y, float z) {
    hand->setActive(true);
    transform().setRotation(engine::Quaternion::Euler(x, y, z));
}

void Hand::describe(engine::Describer<Hand>& d) {
    d.field("hand", &Hand::hand);
    d.method("HideHand", &Hand::HideHand);
    d.require([](const Hand& h) -> std::optional<std::string> {
        if (h.transform().childCount() > 0) return std::nullopt;
        return "the Hand object needs the hand picture as its first child";
    });
}

void registerHand(engine::Registry& registry) {
    registry.add<Hand>("Hand");
}

}  // namespace shell
