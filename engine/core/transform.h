// Transform: position, rotation and scale of an object relative to its parent, and the tree of
// objects. Local values are stored; world values are computed through the parents on demand
// (world = parent's world matrix * local), all in float. Rotation is a quaternion with Euler
// degrees in and out. Reparenting keeps the world position, rotation and scale unless asked not to.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        changed();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        changed();
    }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
    // Product of the scales up the tree.
    Vector3 lossyScale() const;

    // Local point -> world point, and back.
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
    void translate(Vector3 d) { setPosition(position() + d); }
    void rotate(Vector3 euler) { setLocalRotation(localRotation_ * Quaternion::Euler(euler)); }

    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws IndexOutOfRange for an index outside the children.
    Transform& getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Direct child by name, or a path "a/b/c" below this transform; nullptr when absent.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& other) const;
    void detachChildren();

    // Change stamps, for caches of world values: every change of a local value or of the parent
    // takes the next number of one process-wide count. unchangedSince(n) tells that neither this
    // transform nor any ancestor changed after the count was n, so its world pose is the same.
    static uint64_t changeCount() { return s_changes; }
    bool unchangedSince(uint64_t count) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->stamp_ > count) return false;
        return true;
    }

private:
    friend class World;
    friend class GameObject;
    friend class SceneLoader;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t stamp_ = ++s_changes;

    void changed() { stamp_ = ++s_changes; }
    static inline uint64_t s_changes = 0;
};

}  // namespace engine
