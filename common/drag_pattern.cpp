/*
 * Reads and writes positions in either space, turns the mouse position into a world point, clamps
 * it, and stops or resumes an object's own motion. A drag frame feeds pointerWorldPoint into
 * followPoint, which only computes and leaves the write to the caller. After the release, repeated
 * glideStep calls bring the object back, reading and writing in the same space so that the target
 * must be given in that space too.
 */
#include "common/drag_pattern.h"

#include <string>

#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/present/rendering.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace common {

using engine::Vector3;

Vector3 positionIn(const engine::Transform& t, DragSpace space) {
    return space == DragSpace::World ? t.position() : t.localPosition();
}

void setPositionIn(engine::Transform& t, DragSpace space, Vector3 p) {
    if (space == DragSpace::World)
        t.setPosition(p);
    else
        t.setLocalPosition(p);
}

void playDragSound() {
    shell::SoundManager::play(&shell::SoundManager::dragSound);
}

Vector3 pointerWorldPoint() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) throw engine::MissingReference("the scene has no main camera to place the pointer");
    Vector3 p = cam->screenToWorldPoint(engine::Input::mousePosition());
    return {p.x, p.y, 0};
}

Vector3 followPoint(Vector3 current, Vector3 pointer, const FollowLimits& limits) {
    float x = pointer.x, y = pointer.y;
    if (limits.x) x = engine::Mathf::Clamp(x, limits.x->x, limits.x->y);
    // A fixed y wins when both are set, and the y range is then ignored.
    if (limits.fixedY)
        y = *limits.fixedY;
    else if (limits.y)
        y = engine::Mathf::Clamp(y, limits.y->x, limits.y->y);
    return {x, y, current.z};
}

void stopOwnMotion(engine::GameObject& obj, bool scalePulse) {
    if (auto* a = obj.getComponent<engine::Animation>()) a->stop();
    if (auto* a = obj.getComponent<engine::Animator>()) a->setEnabled(false);
    // pressPoint::drag passes false here, since its press has already switched the pulse off
    // through pauseHelpers.
    if (scalePulse)
        if (auto* s = obj.getComponent<shell::ScaleHelper2>()) s->setEnabled(false);
}

bool glideStep(engine::Transform& t, Vector3 target, float maxStep, DragSpace space) {
    setPositionIn(t, space, Vector3::MoveTowards(positionIn(t, space), target, maxStep));
    // Reading the position back tests what the transform really holds. With 5 units to go and a
    // maxStep of 2, the remainders are 3, 1 and 0, so the third call answers true.
    return positionIn(t, space) == target;
}

void pauseHelpers(engine::GameObject& obj) {
    if (auto* pulse = obj.getComponent<shell::ScaleHelper2>()) pulse->setEnabled(false);
    if (auto* mover = obj.getComponent<shell::MoveHelperGen>()) mover->setEnabled(false);
}

void resumePulse(engine::GameObject& obj) {
    if (auto* pulse = obj.getComponent<shell::ScaleHelper2>()) pulse->setEnabled(true);
}

engine::GameObject& parentOf(engine::GameObject& obj) {
    engine::Transform* p = obj.transform().parent();
    if (!p) throw engine::MissingReference("'" + obj.name + "' has no parent");
    return p->gameObject();
}

}  // namespace common
