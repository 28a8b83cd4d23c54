#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/core/registry.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/open_table.h"

namespace engine {

// ---- shapes -------------------------------------------------------------------------------

namespace {
float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector2 flat(Vector3 v) {
    return {v.x, v.y};
}

constexpr float kMinArea = 1e-10f;
constexpr float kMinRadius = 1e-6f;
}  // namespace

bool ColliderShape::contains(Vector2 p) const {
    Vector2 d = p - center;
    if (kind == Kind::Circle) return d.sqrMagnitude() <= radius * radius;
    // d = a * halfX + b * halfY, inside when |a| <= 1 and |b| <= 1.
    float det = cross(halfX, halfY);
    if (std::fabs(det) < kMinArea) return false;
    float a = cross(d, halfY) / det;
    float b = cross(halfX, d) / det;
    constexpr float slack = 1e-6f;
    return std::fabs(a) <= 1.0f + slack && std::fabs(b) <= 1.0f + slack;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody2D>();
}

bool Collider2D::overlapPoint(Vector2 worldPoint) const {
    ColliderShape s;
    return worldShape(s) && s.contains(worldPoint);
}

Vector2 Collider2D::worldCenter() const {
    return flat(transform().transformPoint(Vector3(offset)));
}

bool BoxCollider2D::worldShape(ColliderShape& out) const {
    const Transform& t = transform();
    Vector2 c = flat(t.transformPoint(Vector3(offset)));
    Vector2 ex = flat(t.transformPoint(Vector3(offset.x + size.x * 0.5f, offset.y, 0.0f))) - c;
    Vector2 ey = flat(t.transformPoint(Vector3(offset.x, offset.y + size.y * 0.5f, 0.0f))) - c;
    out.kind = ColliderShape::Kind::Box;
    out.center = c;
    out.halfX = ex;
    out.halfY = ey;
    out.radius = 0.0f;
    return std::fabs(cross(ex, ey)) >= kMinArea;
}

bool CircleCollider2D::worldShape(ColliderShape& out) const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    out.kind = ColliderShape::Kind::Circle;
    out.center = flat(t.transformPoint(Vector3(offset)));
    out.radius = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
    return out.radius >= kMinRadius;
}

// ---- component hooks ----------------------------------------------------------------------

namespace {
PhysicsSystem* systemOf(const Component& c) {
    return c.gameObject().world().system<PhysicsSystem>();
}
}  // namespace

void Collider2D::onEnable() {
    if (auto* s = systemOf(*this)) s->colliderOn(*this);
}

void Collider2D::onDisable() {
    // Disabled, or its object deactivated: its contacts end now. When neither holds, the collider
    // or its object is being destroyed; onDestroy ends them once every behaviour there is disabled,
    // so the dying object's own behaviours get no exit.
    if (enabled() && gameObject().activeInHierarchy()) return;
    if (auto* s = systemOf(*this)) s->colliderOff(*this);
}

void Collider2D::onDestroy() {
    if (auto* s = systemOf(*this)) s->colliderOff(*this);
}

void Rigidbody2D::setVelocity(Vector2 v) {
    velocity_ = v;
    velocityDirty_ = true;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    angularVelocityDirty_ = true;
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Force)
        pendingTorque_ += torque;
    else
        pendingAngularImpulse_ += torque;
}

void Rigidbody2D::onEnable() {
    if (auto* s = systemOf(*this)) s->bodyOn(*this);
}
void Rigidbody2D::onDisable() {
    if (auto* s = systemOf(*this)) s->bodyOff(*this);
}
void Rigidbody2D::onDestroy() {
    if (auto* s = systemOf(*this)) s->bodyOff(*this);
}

// ---- scene fields -------------------------------------------------------------------------

void Collider2D::describe(Describer<Collider2D>& d) {
    d.field("isTrigger", &Collider2D::isTrigger);
    d.field("offset", &Collider2D::offset);
}

void BoxCollider2D::describe(Describer<BoxCollider2D>& d) {
    d.inherit<Collider2D>();
    d.field("size", &BoxCollider2D::size);
}

void CircleCollider2D::describe(Describer<CircleCollider2D>& d) {
    d.inherit<Collider2D>();
    d.field("radius", &CircleCollider2D::radius);
}

void Rigidbody2D::describe(Describer<Rigidbody2D>& d) {
    d.field("bodyType", &Rigidbody2D::bodyType);
    d.field("gravityScale", &Rigidbody2D::gravityScale);
    d.field("angularDrag", &Rigidbody2D::angularDrag);
    d.field("mass", &Rigidbody2D::mass);
    d.property<Vector2>(
        "velocity", [](const Rigidbody2D& r) { return r.velocity(); },
        [](Rigidbody2D& r, Vector2 v) { r.setVelocity(v); });
    d.property<float>(
        "angularVelocity", [](const Rigidbody2D& r) { return r.angularVelocity(); },
        [](Rigidbody2D& r, float v) { r.setAngularVelocity(v); });
}

// ---- the system ---------------------------------------------------------------------------

namespace {

uint64_t idOf(const Object& o) {
    return (static_cast<uint64_t>(o.slot()) << 32) | o.generation();
}

struct PairKey {
    uint64_t a = 0, b = 0;
    bool operator==(const PairKey&) const = default;
};
// Whether a component of `g` may have contact hooks (one of a type the registry does not know
// counts as having them; the transform has none).
bool hasContactHooks(const GameObject& g) {
    for (const auto& c : g.components()) {
        if (c.get() == &g.transform()) continue;
        const TypeInfo* info = c->typeInfo();
        if (!info || info->contactHooks) return true;
    }
    return false;
}

// A Box2D shape for a world-space collider shape, expressed in the frame (origin, angle).
struct B2Shape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    const b2Shape& shape() const {
        return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
    }
};

// Box2D's own limits: it asserts on a polygon whose area (computed as it computes it) is not
// above b2_epsilon, and its mass and overlap arithmetic overflows far from the origin. Shapes
// beyond these are skipped while they are so (a body scaling in from 0, a size of 1e-4, an
// offset of 3e38).
constexpr float kMaxCoordinate = 1e6f;
constexpr float kMinPolygonArea = 4 * b2_epsilon;

bool bounded(b2Vec2 v) {
    return std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate;  // false for NaN
}

// The area of a convex polygon as b2PolygonShape::ComputeMass sums it.
float box2dArea(const b2PolygonShape& p) {
    b2Vec2 s = p.m_vertices[0];
    float area = 0.0f;
    for (int i = 0; i < p.m_count; ++i) {
        b2Vec2 e1 = p.m_vertices[i] - s;
        b2Vec2 e2 = (i + 1 < p.m_count ? p.m_vertices[i + 1] : p.m_vertices[0]) - s;
        area += 0.5f * b2Cross(e1, e2);
    }
    return area;
}

// Fills `out` with the shape in the frame; false (and `out` unusable) when Box2D could not
// take it.
bool toB2(const ColliderShape& s, const b2Transform& frame, B2Shape& out) {
    auto local = [&](Vector2 p) { return b2MulT(frame, b2Vec2(p.x, p.y)); };
    if (s.kind == ColliderShape::Kind::Circle) {
        out.isCircle = true;
        out.circle.m_p = local(s.center);
        out.circle.m_radius = s.radius;
        return bounded(out.circle.m_p) && s.radius >= kMinRadius && s.radius <= kMaxCoordinate;
    }
    if (!bounded(b2Vec2(s.center.x, s.center.y)) || !bounded(b2Vec2(s.halfX.x, s.halfX.y)) ||
        !bounded(b2Vec2(s.halfY.x, s.halfY.y)))
        return false;
    out.isCircle = false;
    Vector2 u = s.halfX, v = s.halfY;
    Vector2 corners[4];
    if (cross(u, v) > 0.0f) {
        corners[0] = s.center - u - v;
        corners[1] = s.center + u - v;
        corners[2] = s.center + u + v;
        corners[3] = s.center - u + v;
    } else {  // mirrored by a negative scale: keep the winding counter-clockwise
        corners[0] = s.center - u - v;
        corners[1] = s.center - u + v;
        corners[2] = s.center + u + v;
        corners[3] = s.center + u - v;
    }
    b2PolygonShape& p = out.polygon;
    p.m_count = 4;
    for (int i = 0; i < 4; ++i) p.m_vertices[i] = local(corners[i]);
    // Opposite edges of a parallelogram have opposite normals.
    for (int i = 0; i < 2; ++i) {
        b2Vec2 e = p.m_vertices[i + 1] - p.m_vertices[i];
        b2Vec2 n(e.y, -e.x);
        n.Normalize();
        p.m_normals[i] = n;
        p.m_normals[i + 2] = -n;
    }
    p.m_centroid = local(s.center);
    p.m_radius = b2_polygonRadius;
    for (int i = 0; i < 4; ++i)
        if (!bounded(p.m_vertices[i])) return false;
    return box2dArea(p) > kMinPolygonArea;
}

bool exactlyEqual(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// The rotation about z, in radians, of a world rotation.
float angleOf(Quaternion q) {
    Vector3 r = q * Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(r.y, r.x);
}

enum class EventKind { Enter, Stay, Exit };

// The contacts by pair (engine/physics/open_table.h): the step's lookups and its sweep over every
// contact read one array. The events a sweep yields are put in scene order before dispatch.
// A collider's id has its generation (mostly 1) in the low bits: the key is mixed through before
// the table keeps the low bits.
struct PairHash {
    uint64_t operator()(const PairKey& k) const {
        return detail::mixBits(k.a * 0x9E3779B97F4A7C15ull ^ k.b * 0xC2B2AE3D27D4EB4Full);
    }
};
template <class V>
using PairTable = detail::OpenTable<PairKey, V, PairHash>;

}  // namespace

struct PhysicsSystem::Impl {
    b2World b2world{b2Vec2(0.0f, -9.81f)};

    bool dirty = true;
    std::vector<Collider2D*> colliders;  // switched on, scene order; valid when !dirty
    std::vector<Rigidbody2D*> rigidbodies;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOwners;  // the first body on each object

    struct BodyRecord {
        b2Body* body = nullptr;
        Vector2 lastPos;
        Quaternion lastRot;
        float lastAngle = 0.0f;
        b2MassData mass{};
    };
    std::unordered_map<const Rigidbody2D*, BodyRecord> bodies;

    struct Contact {
        Ref<Collider2D> a, b;  // a first in scene order when it formed
        bool trigger = false;
        bool announced = false;  // its enter has been dispatched
        uint64_t stamp = 0;
    };
    PairTable<Contact> contacts;

    struct Event {
        EventKind kind;
        bool trigger;
        Collider2D* a;
        Collider2D* b;
        PairKey key;
        int ia, ib;
        // Whether a's and b's objects may have a component with contact hooks: a side without
        // is not called, and a contact staying between two such sides costs nothing more.
        bool hooksA = true, hooksB = true;
    };
    std::vector<Event> stepEvents;
    std::vector<Event> pending;  // exits of switched-off colliders, and the step's events
    bool dispatching = false;
    uint64_t stamp = 0;

    // The switched-on colliders of this step, in scene order.
    struct Entry {
        Collider2D* collider;
        Rigidbody2D* rb;
        int proxy;   // its broadphase proxy, -1 without one (empty shape)
        // What the pairs read of the collider, read once a step: its handle's id, its trigger
        // flag, and whether its object may have contact hooks.
        uint64_t id = 0;
        bool trigger = false;
        bool hooks = true;
    };
    std::vector<Entry> entries;
    // GameObject::componentsAttached() when the entries' hooks were read: once a callback has
    // attached a component, every side is called as if it had hooks, as the new one may.
    uint64_t hooksReadAt = 0;

    // The broadphase: a proxy per collider with a non-empty shape, holding the shape last built
    // for it; pairs of proxies whose grown boxes overlap, sorted, kept from step to step.
    // What every step reads of a proxy; its shape, read only by the overlap tests of its pairs,
    // is kept apart in `shapes`, so that the step's pass over the proxies reads little memory.
    struct Proxy {
        Ref<Collider2D> collider;
        const Transform* transform = nullptr;  // the collider's, which it keeps for life
        uint64_t built = 0;  // Transform::changeCount() when the shape was built
        Vector2 offset, dimensions;
        Rigidbody2D* rb = nullptr;  // its collider's body...
        uint64_t rbBuild = 0;       // ...when listBuilds and the object trees' change count were these
        uint64_t rbTrees = 0;
        uint64_t seen = 0;  // the step that last found its collider switched on and solid
        // Whether the collider's object has a component with contact hooks, as found when
        // GameObject::componentsAttached() was `hooksSeen`.
        uint64_t hooksSeen = 0;
        int entry = -1;  // its collider's place in entries, that step
        bool hooks = true;
        bool live = false;
        b2AABB aabb;
    };
    detail::GridBroadphase grid;
    std::vector<Proxy> proxies;   // by broadphase id
    std::vector<B2Shape> shapes;  // the shape last built for each proxy, by broadphase id
    std::vector<int> liveProxies;
    std::vector<int> moved;  // proxies made or moved in the broadphase this step
    struct NewProxy {
        int entry;
        B2Shape shape;
        b2AABB aabb;
    };
    std::vector<NewProxy> toCreate;
    std::vector<std::pair<int, int>> pairs, newPairs, pairScratch;
    uint64_t listBuilds = 0;  // builds of `colliders`, for the colliders' scene index

    Proxy* proxyOf(const Collider2D& c) {
        int id = c.proxy_;
        if (id < 0 || static_cast<std::size_t>(id) >= proxies.size()) return nullptr;
        Proxy& p = proxies[static_cast<std::size_t>(id)];
        return p.live && p.collider.unsafeRaw() == &c && p.collider.alive() ? &p : nullptr;
    }
    void updateProxies();
    void updatePairs();

    void rebuild(World& world);
    Rigidbody2D* bodyOf(const Collider2D& c) const;
    // Orders pending[from...] by the scene order of the pairs' colliders.
    void sortByScene(std::size_t from) {
        auto rank = [&](const Collider2D* c) {
            return c->listed_ == listBuilds ? static_cast<std::size_t>(c->sceneIndex_) : colliders.size();
        };
        std::stable_sort(pending.begin() + static_cast<long>(from), pending.end(),
                         [&](const Event& x, const Event& y) {
                             auto ax = rank(x.a), ay = rank(y.a);
                             return ax != ay ? ax < ay : rank(x.b) < rank(y.b);
                         });
    }
    void syncBodies(float dt);
    struct AttachedCollider {
        const Rigidbody2D* body;
        std::size_t scene;  // the collider's place in `colliders`
        Collider2D* collider;
    };
    std::vector<AttachedCollider> attached;  // syncBodies' scratch
    void readBodies();
    void findOverlaps();
    void dispatchAll();
    void deliver(const Event& e);
    void callSide(Collider2D& self, Collider2D& other, EventKind kind, bool trigger);
    void destroyBody(const Rigidbody2D* rb);
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
    impl_->b2world.SetAllowSleeping(false);
}

PhysicsSystem::~PhysicsSystem() = default;

std::size_t PhysicsSystem::contactCount() const {
    return impl_->contacts.size();
}

void PhysicsSystem::Impl::rebuild(World& world) {
    colliders.clear();
    rigidbodies.clear();
    for (GameObject* g : world.objects()) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components()) {
            if (c->destroyed() || !c->enableNotified()) continue;
            if (auto* col = dynamic_cast<Collider2D*>(c.get()))
                colliders.push_back(col);
            else if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()))
                rigidbodies.push_back(rb);
        }
    }
    bodyOwners.clear();
    for (Rigidbody2D* rb : rigidbodies) bodyOwners.try_emplace(&rb->gameObject(), rb);
    ++listBuilds;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        colliders[i]->sceneIndex_ = static_cast<int>(i);
        colliders[i]->listed_ = listBuilds;
    }
    dirty = false;
}

Rigidbody2D* PhysicsSystem::Impl::bodyOf(const Collider2D& c) const {
    // The same answer as Collider2D::attachedRigidbody, from the bodies switched on.
    if (bodyOwners.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (auto it = bodyOwners.find(&t->gameObject()); it != bodyOwners.end()) return it->second;
    return nullptr;
}

const std::vector<Collider2D*>& PhysicsSystem::colliders(World& world) {
    if (impl_->dirty) impl_->rebuild(world);
    return impl_->colliders;
}

void PhysicsSystem::colliderOn(Collider2D&) {
    impl_->dirty = true;
}
void PhysicsSystem::bodyOn(Rigidbody2D&) {
    impl_->dirty = true;
}

void PhysicsSystem::bodyOff(Rigidbody2D& rb) {
    impl_->dirty = true;
    impl_->destroyBody(&rb);
}

void PhysicsSystem::Impl::destroyBody(const Rigidbody2D* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end()) return;
    if (it->second.body) b2world.DestroyBody(it->second.body);
    bodies.erase(it);
}

void PhysicsSystem::colliderOff(Collider2D& c) {
    Impl& m = *impl_;
    m.dirty = true;
    std::size_t from = m.pending.size();
    m.contacts.eraseIf([&](const PairKey& key, Impl::Contact& k) {
        Collider2D* a = k.a.unsafeRaw();
        Collider2D* b = k.b.unsafeRaw();
        if (a != &c && b != &c) return false;
        if (k.announced) m.pending.push_back({EventKind::Exit, k.trigger, a, b, key, -1, -1});
        return true;
    });
    m.sortByScene(from);
    m.dispatchAll();
}

void PhysicsSystem::objectDestroyed(GameObject& obj) {
    for (Collider2D* c : obj.getComponents<Collider2D>()) colliderOff(*c);
}

void PhysicsSystem::sceneUnloading(World&) {
    Impl& m = *impl_;
    m.contacts.eraseIf([](const PairKey&, Impl::Contact& k) {
        Collider2D* a = k.a.get();
        Collider2D* b = k.b.get();
        return !(a && b && a->gameObject().persistent() && b->gameObject().persistent());
    });
    m.dirty = true;
}

void PhysicsSystem::physicsStep(World& world) {
    Impl& m = *impl_;
    if (m.dirty) m.rebuild(world);
    m.b2world.SetGravity(b2Vec2(gravity.x, gravity.y));
    m.syncBodies(world.time().fixedDeltaTime);
    if (!m.bodies.empty()) {
        m.b2world.Step(world.time().fixedDeltaTime, 8, 3);
        m.readBodies();
    }
    m.findOverlaps();
    m.dispatchAll();
}

void PhysicsSystem::Impl::syncBodies(float dt) {
    // The colliders of each dynamic body give its centre of mass and inertia: (body, collider)
    // pairs grouped by body, each body's colliders in scene order.
    attached.clear();
    bool anyDynamic = false;
    for (Rigidbody2D* rb : rigidbodies)
        if (!rb->destroyed() && rb->bodyType == RigidbodyType2D::Dynamic) anyDynamic = true;
    if (anyDynamic)
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (Collider2D* c = colliders[i]; !c->destroyed())
                if (Rigidbody2D* rb = bodyOf(*c); rb && rb->bodyType == RigidbodyType2D::Dynamic)
                    attached.push_back({rb, i, c});
    auto byBody = [](const AttachedCollider& x, const AttachedCollider& y) { return x.body < y.body; };
    std::sort(attached.begin(), attached.end(), [](const AttachedCollider& x, const AttachedCollider& y) {
        return x.body != y.body ? x.body < y.body : x.scene < y.scene;
    });

    for (Rigidbody2D* rb : rigidbodies) {
        if (rb->destroyed()) continue;
        if (rb->bodyType != RigidbodyType2D::Dynamic) {
            destroyBody(rb);
            // Written only when they change: a body left as it is stays clean in the caches.
            if (rb->pendingTorque_ != 0.0f || rb->pendingAngularImpulse_ != 0.0f)
                rb->pendingTorque_ = rb->pendingAngularImpulse_ = 0.0f;
            if (rb->velocityDirty_ || rb->angularVelocityDirty_) rb->velocityDirty_ = rb->angularVelocityDirty_ = false;
            if (rb->bodyType == RigidbodyType2D::Static) {
                if (rb->velocity_.x != 0.0f || rb->velocity_.y != 0.0f) rb->velocity_ = {};
                if (rb->angularVelocity_ != 0.0f) rb->angularVelocity_ = 0.0f;
                continue;
            }
            if (rb->velocity_.x != 0.0f || rb->velocity_.y != 0.0f) rb->transform().translate(Vector3(rb->velocity_ * dt));
            if (rb->angularVelocity_ != 0.0f) {
                Transform& t = rb->transform();
                t.setRotation(Quaternion::AngleAxis(rb->angularVelocity_ * dt, Vector3(0, 0, 1)) * t.rotation());
            }
            continue;
        }

        Transform& t = rb->transform();
        Vector3 pos = t.position();
        Quaternion rot = t.rotation();
        BodyRecord& r = bodies[rb];
        if (!r.body) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(pos.x, pos.y);
            def.angle = angleOf(rot);
            def.allowSleep = false;
            def.linearVelocity.Set(rb->velocity_.x, rb->velocity_.y);
            def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
            r.body = b2world.CreateBody(&def);
            r.lastPos = {pos.x, pos.y};
            r.lastRot = rot;
            r.lastAngle = def.angle;
            r.mass = {};
        } else if (pos.x != r.lastPos.x || pos.y != r.lastPos.y || !exactlyEqual(rot, r.lastRot)) {
            // Moved by game code since the last step.
            float angle = exactlyEqual(rot, r.lastRot) ? r.body->GetAngle() : angleOf(rot);
            r.body->SetTransform(b2Vec2(pos.x, pos.y), angle);
            r.lastPos = {pos.x, pos.y};
            r.lastRot = rot;
            r.lastAngle = angle;
        }
        b2Body* body = r.body;
        if (rb->velocityDirty_) body->SetLinearVelocity(b2Vec2(rb->velocity_.x, rb->velocity_.y));
        if (rb->angularVelocityDirty_) body->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
        rb->velocityDirty_ = rb->angularVelocityDirty_ = false;
        body->SetGravityScale(rb->gravityScale);
        body->SetAngularDamping(std::max(0.0f, rb->angularDrag));

        // Mass: the body's own; its distribution from the attached shapes (density 1, scaled).
        b2MassData md{};
        float area = 0.0f;
        b2Vec2 weighted(0.0f, 0.0f);
        b2Transform frame = body->GetTransform();
        {
            auto [from, to] = std::equal_range(attached.begin(), attached.end(), AttachedCollider{rb, 0, nullptr}, byBody);
            for (auto it = from; it != to; ++it) {
                Collider2D* c = it->collider;
                ColliderShape s;
                if (!c->worldShape(s)) continue;
                B2Shape shape;
                if (!toB2(s, frame, shape)) continue;
                b2MassData one;
                shape.shape().ComputeMass(&one, 1.0f);
                area += one.mass;
                weighted += one.mass * one.center;
                md.I += one.I;
            }
        }
        float m = std::max(rb->mass, 1e-4f);
        if (area > 1e-8f) {
            md.center = (1.0f / area) * weighted;
            md.I *= m / area;
        } else {
            md.center.SetZero();
            md.I = m / 6.0f;  // a unit square of that mass, so torque still turns a shapeless body
        }
        md.mass = m;
        if (md.mass != r.mass.mass || md.I != r.mass.I || md.center.x != r.mass.center.x ||
            md.center.y != r.mass.center.y) {
            body->SetMassData(&md);
            r.mass = md;
        }

        if (rb->pendingTorque_ != 0.0f) body->ApplyTorque(rb->pendingTorque_, true);
        if (rb->pendingAngularImpulse_ != 0.0f) body->ApplyAngularImpulse(rb->pendingAngularImpulse_, true);
        rb->pendingTorque_ = rb->pendingAngularImpulse_ = 0.0f;
    }
}

void PhysicsSystem::Impl::readBodies() {
    for (Rigidbody2D* rb : rigidbodies) {
        if (rb->destroyed()) continue;
        auto it = bodies.find(rb);
        if (it == bodies.end()) continue;
        BodyRecord& r = it->second;
        b2Body* body = r.body;
        Transform& t = rb->transform();
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        if (p.x != r.lastPos.x || p.y != r.lastPos.y) t.setPosition(Vector3(p.x, p.y, t.position().z));
        if (angle != r.lastAngle)
            t.setRotation(Quaternion::AngleAxis((angle - r.lastAngle) * Mathf::Rad2Deg, Vector3(0, 0, 1)) *
                          t.rotation());
        Vector3 now = t.position();
        r.lastPos = {now.x, now.y};
        r.lastRot = t.rotation();
        r.lastAngle = angle;
        b2Vec2 v = body->GetLinearVelocity();
        rb->velocity_ = {v.x, v.y};
        rb->angularVelocity_ = body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
}

namespace {
// How many steps of its last displacement a moved box's grown box reaches ahead.
constexpr float kPredictionSteps = 16.0f;
}  // namespace

void PhysicsSystem::Impl::updateProxies() {
    const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    const uint64_t now = Transform::changeCount();
    entries.resize(colliders.size());
    toCreate.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Entry& e = entries[i];
        Collider2D* c = colliders[i];
        e = {c, nullptr, -1, idOf(*c), c->isTrigger, true};
        if (c->destroyed() || !c->enableNotified()) continue;
        Vector2 dims = c->dimensions();
        Proxy* p = proxyOf(*c);
        if (p && p->offset == c->offset && p->dimensions == dims && p->transform->unchangedSince(p->built)) {
            // Unchanged since its shape was built.
        } else {
            ColliderShape s;
            B2Shape shape;
            if (!c->worldShape(s) || !toB2(s, identity, shape)) continue;  // empty: its proxy goes below
            b2AABB aabb;
            shape.shape().ComputeAABB(&aabb, identity, 0);
            if (!p) {
                toCreate.push_back({static_cast<int>(i), shape, aabb});
                e.rb = bodyOf(*c);
                continue;
            }
            b2Vec2 displacement = aabb.GetCenter() - p->aabb.GetCenter();
            shapes[static_cast<std::size_t>(c->proxy_)] = shape;
            p->aabb = aabb;
            p->built = now;
            p->offset = c->offset;
            p->dimensions = dims;
            // Boxes moved by game code tend to keep moving the same way: a grown box that reaches
            // several steps ahead keeps them inside it for more steps. While the box stays inside
            // its grown box the broadphase is left alone; its pairs stay what they were, and the
            // exact boxes below decide the contacts.
            if (!grid.fatBox(c->proxy_).Contains(aabb)) {
                grid.move(c->proxy_, aabb, kPredictionSteps * displacement);
                moved.push_back(c->proxy_);
            }
        }
        p->seen = stamp;
        p->entry = static_cast<int>(i);
        e.proxy = c->proxy_;
        // The body belongs to the collider's object or an ancestor: the answer holds while neither
        // the switched-on bodies nor the object trees changed.
        if (p->rbBuild != listBuilds || p->rbTrees != GameObject::hierarchyChangeCount()) {
            p->rb = bodyOf(*c);
            p->rbBuild = listBuilds;
            p->rbTrees = GameObject::hierarchyChangeCount();
        }
        e.rb = p->rb;
        if (p->hooksSeen != GameObject::componentsAttached()) {
            p->hooks = hasContactHooks(c->gameObject());
            p->hooksSeen = GameObject::componentsAttached();
        }
        e.hooks = p->hooks;
    }
    hooksReadAt = GameObject::componentsAttached();
    // Proxies whose collider was switched off, emptied or destroyed since the last step go first,
    // with their pairs, so that the broadphase's reuse of their ids cannot mix pairs up.
    bool dropped = false;
    for (std::size_t k = 0; k < liveProxies.size();) {
        int id = liveProxies[k];
        Proxy& p = proxies[static_cast<std::size_t>(id)];
        if (p.seen == stamp) {
            ++k;
            continue;
        }
        if (Collider2D* c = p.collider.get(); c && c->proxy_ == id) c->proxy_ = -1;
        grid.destroy(id);
        p.collider.reset();
        p.transform = nullptr;
        p.live = false;
        liveProxies[k] = liveProxies.back();
        liveProxies.pop_back();
        dropped = true;
    }
    if (dropped)
        std::erase_if(pairs, [&](const std::pair<int, int>& q) {
            return !proxies[static_cast<std::size_t>(q.first)].live || !proxies[static_cast<std::size_t>(q.second)].live;
        });
    for (NewProxy& n : toCreate) {
        Collider2D* c = colliders[static_cast<std::size_t>(n.entry)];
        int id = grid.create(n.aabb);
        if (static_cast<std::size_t>(id) >= proxies.size()) {
            proxies.resize(static_cast<std::size_t>(id) + 1);
            shapes.resize(static_cast<std::size_t>(id) + 1);
        }
        Proxy& p = proxies[static_cast<std::size_t>(id)];
        p.collider = c;
        p.transform = &c->transform();
        shapes[static_cast<std::size_t>(id)] = n.shape;
        p.aabb = n.aabb;
        p.built = now;
        p.offset = c->offset;
        p.dimensions = c->dimensions();
        p.seen = stamp;
        p.entry = n.entry;
        p.live = true;
        p.hooks = true;  // worked out in the next step: the slot may have held another collider
        p.hooksSeen = 0;
        c->proxy_ = id;
        entries[static_cast<std::size_t>(n.entry)].proxy = id;
        liveProxies.push_back(id);
        moved.push_back(id);
    }
}

void PhysicsSystem::Impl::updatePairs() {
    // New pairs come only from proxies that were made or moved: two proxies that stay put keep
    // the pair they had.
    newPairs.clear();
    for (int id : moved)
        grid.query(grid.fatBox(id), [&](int other) {
            if (other != id) newPairs.emplace_back(std::min(id, other), std::max(id, other));
        });
    moved.clear();
    if (newPairs.empty()) return;
    std::sort(newPairs.begin(), newPairs.end());
    newPairs.erase(std::unique(newPairs.begin(), newPairs.end()), newPairs.end());
    pairScratch.clear();
    std::set_union(pairs.begin(), pairs.end(), newPairs.begin(), newPairs.end(), std::back_inserter(pairScratch));
    pairs.swap(pairScratch);
}

void PhysicsSystem::Impl::findOverlaps() {
    ++stamp;
    const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    updateProxies();
    updatePairs();
    stepEvents.clear();
    std::size_t keep = 0;
    for (std::size_t q = 0; q < pairs.size(); ++q) {
        auto [pa, pb] = pairs[q];
        if (!b2TestOverlap(grid.fatBox(pa), grid.fatBox(pb))) continue;  // apart: the pair goes
        pairs[keep++] = pairs[q];
        const Proxy& x = proxies[static_cast<std::size_t>(pa)];
        const Proxy& y = proxies[static_cast<std::size_t>(pb)];
        int ia = std::min(x.entry, y.entry), ib = std::max(x.entry, y.entry);
        const Entry& ea = entries[static_cast<std::size_t>(ia)];
        const Entry& eb = entries[static_cast<std::size_t>(ib)];
        if (!ea.rb && !eb.rb) continue;
        if (ea.rb == eb.rb) continue;  // two colliders of one body
        const Proxy& sa = x.entry == ia ? x : y;
        const Proxy& sb = x.entry == ia ? y : x;
        if (sa.aabb.upperBound.x < sb.aabb.lowerBound.x || sb.aabb.upperBound.x < sa.aabb.lowerBound.x ||
            sa.aabb.upperBound.y < sb.aabb.lowerBound.y || sb.aabb.upperBound.y < sa.aabb.lowerBound.y)
            continue;
        const B2Shape& shapeA = shapes[static_cast<std::size_t>(x.entry == ia ? pa : pb)];
        const B2Shape& shapeB = shapes[static_cast<std::size_t>(x.entry == ia ? pb : pa)];
        if (!b2TestOverlap(&shapeB.shape(), 0, &shapeA.shape(), 0, identity, identity)) continue;
        {
            Collider2D* a = ea.collider;
            Collider2D* b = eb.collider;
            bool trigger = ea.trigger || eb.trigger;
            PairKey key = ea.id < eb.id ? PairKey{ea.id, eb.id} : PairKey{eb.id, ea.id};
            auto [found, fresh] = contacts.tryEmplace(key);
            Contact& k = *found;
            if (fresh) {
                k.a = a;
                k.b = b;
                k.trigger = trigger;
                stepEvents.push_back({EventKind::Enter, trigger, a, b, key, ia, ib, ea.hooks, eb.hooks});
            } else if (k.trigger != trigger) {
                // The trigger flag changed: the old kind of contact ends, the new one begins.
                if (k.announced)
                    pending.push_back(
                        {EventKind::Exit, k.trigger, k.a.unsafeRaw(), k.b.unsafeRaw(), key, -1, -1});
                k.trigger = trigger;
                k.announced = false;
                stepEvents.push_back({EventKind::Enter, trigger, a, b, key, ia, ib, ea.hooks, eb.hooks});
            } else {
                stepEvents.push_back({k.announced ? EventKind::Stay : EventKind::Enter, trigger, a, b, key, ia, ib,
                                      ea.hooks, eb.hooks});
            }
            k.stamp = stamp;
        }
    }
    pairs.resize(keep);
    // Pairs not seen this step have separated (or lost their body).
    contacts.eraseIf([&](const PairKey& key, Contact& k) {
        if (k.stamp == stamp) return false;
        if (k.announced) pending.push_back({EventKind::Exit, k.trigger, k.a.unsafeRaw(), k.b.unsafeRaw(), key, -1, -1});
        return true;
    });
    // In the colliders' scene order. The pairs are kept in the order of their proxies, which is
    // mostly the scene order already: the events are often in order as they come.
    auto byScene = [](const Event& x, const Event& y) { return x.ia != y.ia ? x.ia < y.ia : x.ib < y.ib; };
    if (!std::is_sorted(stepEvents.begin(), stepEvents.end(), byScene))
        std::sort(stepEvents.begin(), stepEvents.end(), byScene);
    // Exits first, in scene order of the pair as it formed.
    sortByScene(0);
    pending.insert(pending.end(), stepEvents.begin(), stepEvents.end());
}

void PhysicsSystem::Impl::dispatchAll() {
    if (dispatching) return;  // the outer loop picks up what was added
    dispatching = true;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Event e = pending[i];
        if (GameObject::componentsAttached() != hooksReadAt) e.hooksA = e.hooksB = true;
        if (e.kind == EventKind::Stay && !e.hooksA && !e.hooksB) continue;  // nobody to tell
        deliver(e);
    }
    pending.clear();
    dispatching = false;
}

void PhysicsSystem::Impl::deliver(const Event& e) {
    if (e.kind != EventKind::Exit) {
        Contact* k = contacts.find(e.key);
        if (!k || k->trigger != e.trigger) return;
        if (e.a->destroyed() || !e.a->enableNotified() || e.b->destroyed() || !e.b->enableNotified()) return;
        if (e.kind == EventKind::Enter) {
            if (k->announced) return;
            k->announced = true;
        }
    }
    if (e.hooksA) callSide(*e.a, *e.b, e.kind, e.trigger);
    if (e.hooksB) callSide(*e.b, *e.a, e.kind, e.trigger);
}

void PhysicsSystem::Impl::callSide(Collider2D& self, Collider2D& other, EventKind kind, bool trigger) {
    GameObject& g = self.gameObject();
    if (g.destroyed()) return;
    Collision2D col;
    if (!trigger) {
        col.collider = &other;
        col.otherCollider = &self;
        col.gameObject = &other.gameObject();
        if (!other.destroyed()) col.rigidbody = other.attachedRigidbody();
        if (!self.destroyed()) col.otherRigidbody = self.attachedRigidbody();
    }
    const auto& comps = g.components();
    std::size_t n = comps.size();
    for (std::size_t k = 0; k < n && k < comps.size(); ++k) {
        Component* c = comps[k].get();
        if (!c->isBehaviour() || c->destroyed() || !c->enableNotified() || !c->isActiveAndEnabled()) continue;
        if (trigger) {
            switch (kind) {
                case EventKind::Enter:
                    guardHook(*c, "OnTriggerEnter2D", [&] { c->onTriggerEnter2D(other); });
                    break;
                case EventKind::Stay:
                    guardHook(*c, "OnTriggerStay2D", [&] { c->onTriggerStay2D(other); });
                    break;
                case EventKind::Exit:
                    guardHook(*c, "OnTriggerExit2D", [&] { c->onTriggerExit2D(other); });
                    break;
            }
        } else {
            switch (kind) {
                case EventKind::Enter:
                    guardHook(*c, "OnCollisionEnter2D", [&] { c->onCollisionEnter2D(col); });
                    break;
                case EventKind::Stay:
                    guardHook(*c, "OnCollisionStay2D", [&] { c->onCollisionStay2D(col); });
                    break;
                case EventKind::Exit:
                    guardHook(*c, "OnCollisionExit2D", [&] { c->onCollisionExit2D(col); });
                    break;
            }
        }
    }
}

// ---- registration -------------------------------------------------------------------------

void registerPhysics() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::global();
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<Rigidbody2D>("Rigidbody2D");
    World::addSystemFactory([] { return std::make_unique<PhysicsSystem>(); });
}

}  // namespace engine
