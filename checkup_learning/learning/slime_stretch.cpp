/*
 * Draws a strand between an item and the pointer and settles its fate through its tag. Pointer
 * callbacks create the strand or set flags, and update uses those flags before clearing them, so
 * the stretching happens in one place. A matching contact, arriving through SlimeRelay or from the
 * item's own collider, writes "strip", after which the per-frame stretch and letGo both leave the
 * strand alone.
 */
#include "checkup_learning/learning/slime_stretch.h"

#include <cmath>

#include "checkup_learning/learning/learning_manager.h"
#include "common/drag_pattern.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace checkup_learning {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kShrinkTime = 0.3f;
// Longer than kShrinkTime, so the shrink has 0.1 s to spare before its object is destroyed.
constexpr float kDestroyAfter = 0.4f;

}  // namespace

Vector3 slimeStretch::pointerPoint() const {
    Vector3 p = engine::Input::mouseWorldPosition();
    // Distance counts z as well, so the pointer's own depth would otherwise lengthen the strand.
    p.z = transform().position().z;
    return p;
}

float slimeStretch::pointerDistance() const {
    return Vector3::Distance(pointerPoint(), slime->transform().position());
}

void slimeStretch::onMouseDown() {
    if (!gameObject().compareTag("plate")) return;
    LearningManager& manager = *LearningManager::instance;
    const Vector3 at = transform().position();
    const engine::Quaternion none = engine::Quaternion::identity();
    GameObject* strand = gameObject().world().instantiate(*manager.slime, nullptr, true, &at, &none);
    // onTriggerEnter2D compares the partner's name with this one, so the pair matches by object
    // name.
    strand->name = gameObject().name;
    if (auto* relay = strand->getComponent<SlimeRelay>()) relay->maker = this;
    strand->setActive(true);
    slime = strand;
    manager.CurrentA = &gameObject();
}

void slimeStretch::onMouseDrag() {
    dragged_ = true;
}

void slimeStretch::onMouseUp() {
    released_ = true;
}

void slimeStretch::letGo() {
    // The handle stays set while the strand shrinks, so the comparison with letGo_ stops a second
    // tween and destroy. A new press makes a different strand, which passes the test again.
    if (!slime || slime->compareTag("strip") || slime == letGo_) return;
    engine::log("in");
    engine::Tween::scaleTo(*slime, {.scale = {0, 0.3f, 1}, .time = kShrinkTime});
    gameObject().world().destroy(slime.get(), kDestroyAfter);
    letGo_ = slime;
}

void slimeStretch::update() {
    // The drag step of this frame's press.
    if (dragged_ && !isStop && slime) {
        dist = pointerDistance() / 10;
        slime->transform().setLocalScale({dist, 1, 1});
        common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
    }
    dragged_ = false;

    // The per-frame step: a free strand follows the pointer while it is held...
    if (engine::Input::getMouseButton(0) && slime && !slime->compareTag("strip")) {
        const Vector3 to = pointerPoint();
        const Vector3 from = slime->transform().position();
        dist = Vector3::Distance(to, from);
        slime->transform().setLocalScale({dist, 0.3f, 1});
        // atan2 covers all four quadrants: an offset of (1, 1) gives 45 degrees, (-1, 0) gives
        // 180.
        const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
        slime->transform().setEulerAngles({0, 0, degrees});
    }
    // ...and is let go when the press ends, by this step or by the release of this item.
    if (engine::Input::getMouseButtonUp(0)) letGo();
    if (released_ && !isStop) letGo();
    // Cleared even when isStop skipped the step, so an old release cannot act later.
    released_ = false;
}

void slimeStretch::onTriggerEnter2D(engine::Collider2D& other) {
    GameObject& partner = other.gameObject();
    if (!slime || !partner.compareTag("straw") || partner.name != slime->name) return;
    partner.require<engine::BoxCollider2D>().setEnabled(false);
    slime->tag = "strip";
    // Only the scale changes; the angle stays as the last per-frame step left it.
    slime->transform().setLocalScale({4, 0.3f, 1});
    LearningManager::instance->JoinBallon(gameObject(), partner);
}

void slimeStretch::describe(engine::Describer<slimeStretch>& d) {
    d.field("isStop", &slimeStretch::isStop);
}

void SlimeRelay::onTriggerEnter2D(engine::Collider2D& other) {
    if (slimeStretch* s = maker.get()) s->onTriggerEnter2D(other);
}

}  // namespace checkup_learning
