// 2D physics: box and circle colliders, rigid bodies and contact callbacks.
//
// Ownership: components belong to their objects; the PhysicsSystem (one per World) owns the Box2D
// world and the contact records, and holds components only by Ref or by identity, never owning them.
//
// Rules (one fixed step = World's physicsStep, after every fixedUpdate):
//  - Shapes follow the object's current world transform: position, rotation and scale through
//    the parents (a scale of 0, or a size or radius of 0, makes an empty shape that touches
//    nothing and takes no press). A box is size x scale around `offset`; a circle's radius is
//    scaled by the larger of |scale.x| and |scale.y|. Boxes keep Box2D's polygon skin (0.01), so
//    boxes closer than that already touch, as with the original platform's contact offset. A step
//    reuses the last step's shape of a collider whose transforms, size and offset are unchanged.
//  - Dynamic Rigidbody2Ds are simulated by Box2D (gravity x gravityScale, velocity, torque, angular
//    drag). Their object's transform is pushed into the body when game code has moved it, and the
//    body's pose is written back after the step. Bodies never sleep. They do not push one another
//    or rest on colliders: every contact below comes from our own overlap tests, so Box2D's rules
//    (no contact without a dynamic body, sleeping bodies report nothing, no moving a body inside a
//    contact callback) do not apply.
//  - Kinematic bodies move by their velocity and angular velocity, static bodies do not move.
//  - A pair of switched-on colliders (enabled, object active) gets contacts when at least one side
//    has a Rigidbody2D of any type, on the collider's object or an ancestor (a child collider
//    belongs to its parent's body), and the two are not on the same body. A pair with a trigger on
//    either side is a trigger pair, otherwise a collision pair.
//  - Overlaps are looked for among the pairs whose bounding boxes, grown a little, overlap in
//    Box2D's dynamic tree (b2DynamicTree); the tree only moves a box that left its grown bounds.
//  - Per step: enter on the first step of an overlap, stay on every later step, exit on the first
//    step apart. Events are buffered and dispatched after the step: exits first, then enters and
//    stays, in scene order of the pair. Switching a collider off (disabling it, deactivating or
//    destroying its object, destroying the collider) ends its contacts at once with an exit; the
//    exit is dispatched then and there, or right after the current callback when it happens inside
//    one. A collider switched on again inside another gets a fresh enter on the next step. A scene
//    unload drops the contacts of the unloaded objects without callbacks.
//  - Each event goes to every behaviour (active and enabled) of the first collider's object, then
//    of the second's, in component order. Liveness is checked again before every call, so callbacks
//    may switch colliders, destroy objects or load scenes.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

class Rigidbody2D;

// A collider's shape in world coordinates: a parallelogram (centre and two half-axes) or a circle.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfX, halfY;  // box: the centre plus or minus these reaches the edges
    float radius = 0.0f;   // circle
    bool contains(Vector2 p) const;
};

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset{};

    // The body this collider belongs to: a Rigidbody2D on its object or the nearest ancestor.
    Rigidbody2D* attachedRigidbody() const;
    // The shape at the object's current transform; false when it is empty (scale or size 0).
    virtual bool worldShape(ColliderShape& out) const = 0;
    bool overlapPoint(Vector2 worldPoint) const;
    // The shape's centre in world coordinates (the offset through the transform).
    Vector2 worldCenter() const;

    static void describe(Describer<Collider2D>& d);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // The shape's own dimensions (a box's size, a circle's radius), for the physics system's
    // cache of world shapes: with these, the offset and the transforms unchanged, so is the shape.
    virtual Vector2 dimensions() const = 0;

private:
    friend class PhysicsSystem;
    int proxy_ = -1;       // the physics system's broadphase proxy, when it has one
    int sceneIndex_ = 0;   // the place in the system's list of switched-on colliders...
    uint64_t listed_ = 0;  // ...when this is the number of that list's current build
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};
    bool worldShape(ColliderShape& out) const override;
    static void describe(Describer<BoxCollider2D>& d);

protected:
    Vector2 dimensions() const override { return size; }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool worldShape(ColliderShape& out) const override;
    static void describe(Describer<CircleCollider2D>& d);

protected:
    Vector2 dimensions() const override { return {radius, 0.0f}; }
};

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, const char*> values[] = {
        {RigidbodyType2D::Dynamic, "dynamic"},
        {RigidbodyType2D::Kinematic, "kinematic"},
        {RigidbodyType2D::Static, "static"}};
};

// Force: spread over the next step. Impulse: a change of angular momentum at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;  // may change at run time
    float gravityScale = 1.0f;
    float angularDrag = 0.05f;
    float mass = 1.0f;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float degreesPerSecond);
    // Torque around the body's centre of mass, for the next step (Force) or at once (Impulse).
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    static void describe(Describer<Rigidbody2D>& d);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsSystem;
    Vector2 velocity_{};
    float angularVelocity_ = 0.0f;
    float pendingTorque_ = 0.0f;
    float pendingAngularImpulse_ = 0.0f;
    bool velocityDirty_ = false;
    bool angularVelocityDirty_ = false;
};

// What a collision callback receives: the other side and this side.
struct Collision2D {
    Ref<Collider2D> collider;         // the other collider
    Ref<Collider2D> otherCollider;    // this side's collider
    Ref<Rigidbody2D> rigidbody;       // the other collider's body, absent when it has none
    Ref<Rigidbody2D> otherRigidbody;  // this side's body
    Ref<GameObject> gameObject;       // the other collider's object
};

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // One fixed step: bodies, overlaps, callbacks.
    void physicsStep(World& world) override;
    void objectDestroyed(GameObject& obj) override;
    void sceneUnloading(World& world) override;

    // The colliders switched on (enabled, object active), in scene order.
    const std::vector<Collider2D*>& colliders(World& world);
    // Number of touching pairs (triggers and collisions).
    std::size_t contactCount() const;
    // Gravity in world units per second squared.
    Vector2 gravity{0.0f, -9.81f};

    // Called by the components.
    void colliderOn(Collider2D& c);
    void colliderOff(Collider2D& c);
    void bodyOn(Rigidbody2D& rb);
    void bodyOff(Rigidbody2D& rb);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Registers the collider and body components and the physics system (once; later calls do nothing).
void registerPhysics();

}  // namespace engine
