/*
 * Turns the local position, rotation and scale of a node in a parent tree into world values and
 * back. Reads walk parent_ up to the root on each call; the world setters convert into the
 * parent's space, store the local value and take a new change stamp. setParent() keeps parent_ and
 * the parents' children_ lists in step, then reports a possible change of the active state to the
 * world. The sibling methods reorder the same children_ list that find() searches.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// A zero scale gives 0 instead of infinity, so a flattened axis maps back to 0.
float safeInv(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
}  // namespace

Vector3 Transform::transformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    // The recursion undoes the outermost ancestor first; each level then removes position,
    // rotation and scale, the reverse of transformPoint().
    Vector3 q = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vector3 r = localRotation_.inverse() * (q - localPosition_);
    return {r.x * safeInv(localScale_.x), r.y * safeInv(localScale_.y), r.z * safeInv(localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    changed();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::setRotation(Quaternion q) {
    // World rotation is parent * local, so the local one is the parent's inverse * q.
    localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
    changed();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
    return s;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before parent_ changes, since these values come through the old chain.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    changed();
    GameObject::hierarchyChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {ws.x * safeInv(ps.x), ws.y * safeInv(ps.y), ws.z * safeInv(ps.z)};
        changed();
    }
    gameObject().world().activeChanged(gameObject(), wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform& Transform::getChild(int index) const {
    return *at(children_, index);
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal: of three children two are left, so 0 to 2 are valid and 1 << 30
    // ends up last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().alive() && c->gameObject().name == part) {
                next = c;
                break;
            }
        // There is no backtracking: the first live child of that name is followed, even if a later
        // namesake holds the rest of the path.
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::detachChildren() {
    // setParent() erases from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy) c->setParent(nullptr, true);
}

}  // namespace engine
