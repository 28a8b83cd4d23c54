// Components: the unit of game code. A Component belongs to one GameObject, which owns it.
// Behaviour adds `enabled`, timed sequences and delayed calls. Lifecycle (driven by the World):
// awake once when the object is first active in the hierarchy (even while the behaviour is
// disabled), onEnable / onDisable on real transitions of "active and enabled", start once before
// the first update, then update / fixedUpdate / lateUpdate while active and enabled, onDestroy
// once. Input and contact hooks are called by the input and physics modules.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/script/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
struct TypeInfo;
struct Arg;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view t) const;
    // The name under which the type is registered ("DiaperManager"), or its C++ name.
    const std::string& typeName() const;
    const TypeInfo* typeInfo() const;

    template <class T>
    T* getComponent() const;

    virtual bool isBehaviour() const { return false; }
    // Active in the hierarchy and, for behaviours, enabled.
    virtual bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer hooks: a press that began on this object's collider, every frame of it, its end.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    // Contact hooks (physics): `other` is the other collider.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(Collision2D& /*c*/) {}
    virtual void onCollisionStay2D(Collision2D& /*c*/) {}
    virtual void onCollisionExit2D(Collision2D& /*c*/) {}

    // Lifecycle bookkeeping, read by the world.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool enableNotified() const { return enableNotified_; }
    bool destroyed() const { return destroyed_; }
    // Counts every behaviour enabled or disabled and every component destroyed on its own (as
    // GameObject::hierarchyChangeCount counts the object trees' changes): while neither count
    // moves, whether a component is active and enabled stays as it was.
    static uint64_t enabledChangeCount() { return s_enabledChanges; }
    static void enabledChanged() { ++s_enabledChanges; }

protected:
    GameObject* gameObject_ = nullptr;

private:
    friend class World;
    friend class GameObject;
    friend class SceneLoader;
    mutable const TypeInfo* typeInfo_ = nullptr;
    uint64_t attachOrder_ = 0;  // attach order across the world: component order within an object
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool destroyed_ = false;
    static inline uint64_t s_enabledChanges = 0;
};

// The per-frame hooks a component type overrides, as flags: the world calls fixedUpdate, update
// and lateUpdate only on components whose type has them. The registry records them per type; a
// type it does not know counts as having all three.
enum FrameHook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

// The hooks T (or a base between it and Component) declares. A name that does not resolve to
// one member function (an overload, a hidden or private member) counts as declared.
template <class T>
constexpr uint8_t frameHooksOf() {
    using Hook = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (requires { &T::fixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Hook>) hooks |= kFixedUpdateHook;
    } else {
        hooks |= kFixedUpdateHook;
    }
    if constexpr (requires { &T::update; }) {
        if constexpr (!std::is_same_v<decltype(&T::update), Hook>) hooks |= kUpdateHook;
    } else {
        hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::lateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook>) hooks |= kLateUpdateHook;
    } else {
        hooks |= kLateUpdateHook;
    }
    return hooks;
}

// Whether T (or a base between it and Component) declares any of the contact hooks; a name that
// does not resolve to one member function counts as declared. The physics system calls contact
// hooks only on objects with a component that has them.
template <class T>
constexpr bool contactHooksOf() {
    using TriggerHook = void (Component::*)(Collider2D&);
    using CollisionHook = void (Component::*)(Collision2D&);
    bool any = false;
#define MG_CONTACT_HOOK(hook, Type)                                          \
    if constexpr (requires { &T::hook; }) {                                  \
        if constexpr (!std::is_same_v<decltype(&T::hook), Type>) any = true; \
    } else {                                                                 \
        any = true;                                                          \
    }
    MG_CONTACT_HOOK(onTriggerEnter2D, TriggerHook)
    MG_CONTACT_HOOK(onTriggerStay2D, TriggerHook)
    MG_CONTACT_HOOK(onTriggerExit2D, TriggerHook)
    MG_CONTACT_HOOK(onCollisionEnter2D, CollisionHook)
    MG_CONTACT_HOOK(onCollisionStay2D, CollisionHook)
    MG_CONTACT_HOOK(onCollisionExit2D, CollisionHook)
#undef MG_CONTACT_HOOK
    return any;
}

class Behaviour : public Component {
public:
    bool isBehaviour() const override { return true; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const override;

    // Timed sequences. Starting one runs it up to its first wait. A sequence ends when its object
    // is deactivated or destroyed, or its scene unloads; disabling the behaviour does not end it.
    // Starting on an inactive object logs an error and starts nothing (returns 0).
    uint64_t startCoroutine(Routine routine, std::string name = {});
    // By registered name, with no argument or one.
    uint64_t startCoroutine(std::string_view name);
    uint64_t startCoroutine(std::string_view name, const Arg& arg);
    // Ends every sequence started under `name` on this behaviour.
    void stopCoroutine(std::string_view name);
    void stopCoroutine(uint64_t id);
    void stopAllCoroutines();

    // Delayed and repeated calls of a registered method by name, in game time. They are kept
    // while the behaviour is disabled or its object inactive, and end with the behaviour.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

private:
    friend class World;
    bool enabled_ = true;
};

}  // namespace engine
