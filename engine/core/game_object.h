// GameObject: a named, tagged node of the scene tree that owns its components (the Transform
// first). Objects are created and destroyed through the World (one at a time per process, see
// world.h); the free functions below act on the current world as the original platform's static
// calls do.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {
[[noreturn]] void throwNoComponent(const GameObject& obj, const std::type_info& type);
}  // namespace detail

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    World& world() const { return *world_; }
    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept between changes of the tree (activation, reparenting, destruction, new objects), so
    // the frame reads it at the cost of a comparison.
    bool activeInHierarchy() const {
        return activeStamp_ == s_hierarchyChanges ? activeValue_ : workOutActive();
    }
    void setActive(bool on);
    // Something activeInHierarchy depends on (an active flag, a parent, a destruction) changed
    // somewhere: every kept answer is stale. Called by whatever makes such a change.
    static void hierarchyChanged() { ++s_hierarchyChanges; }
    // The number of such changes so far, for caches of answers that depend on the object trees.
    static uint64_t hierarchyChangeCount() { return s_hierarchyChanges; }
    // The number of components attached to any object so far: while it stays, no object has
    // gained a component.
    static uint64_t componentsAttached();
    bool compareTag(std::string_view t) const { return tag == t; }
    // Slash-separated names from the root, with a leading slash: "/Tools/TissueHolder".
    std::string path() const;
    bool persistent() const;
    bool destroyed() const { return destroyed_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The component a step relies on; throws MissingReference naming the object's path and the
    // type (its registered name where it has one) when the object has none.
    template <class T>
    T& require() const {
        if (T* t = getComponent<T>()) return *t;
        detail::throwNoComponent(*this, typeid(T));
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }

    // Adds a component; when the object is active it wakes and enables at once.
    template <class T>
    T* addComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // By registered type name; throws std::invalid_argument for an unknown type.
    Component* addComponent(std::string_view typeName);

    // Calls the named method on every component that has it (no argument or one).
    void sendMessage(std::string_view method);
    void sendMessage(std::string_view method, const Arg& arg);

    Component* attach(std::unique_ptr<Component> c);

private:
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_->children()) c->gameObject().collectInChildren<T>(out, includeInactive);
    }

    friend class World;
    friend class SceneLoader;
    World* world_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool loading_ = false;  // built by a scene load that has not finished yet
    bool destroyed_ = false;
    bool destroying_ = false;  // its destruction has begun (callbacks still running)
    uint64_t createOrder_ = 0;  // creation order across the world: the frame's object order
    bool workOutActive() const;
    // Counts the changes of every object tree (all worlds, main thread); starts above the stamp
    // of a new object, so a new object always works its answer out.
    static inline uint64_t s_hierarchyChanges = 1;
    mutable uint64_t activeStamp_ = 0;  // the tree's change count when activeValue_ was worked out
    mutable bool activeValue_ = false;
};

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

// The original platform's static object calls, on the current world.
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
inline void Destroy(GameObject& obj, float delay = 0.0f) { Destroy(&obj, delay); }
// Copies an object tree; the copy is a root (or a child of `parent`), wakes and starts as a new
// object. References inside the copied tree point at the copies.
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation);
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
void DontDestroyOnLoad(GameObject& obj);
// Active objects only. `name` may be a path ("Canvas/Slider", "/Canvas/Slider").
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

}  // namespace engine
