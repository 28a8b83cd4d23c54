/*
 * Builds scene objects, attaches their components and answers whether they are active. Every
 * component except the Transform enters through attach, which stamps its order and then tells the
 * World. Active state is cached against a global change counter, so code that alters a flag must
 * call hierarchyChanged before anyone reads the state again. Destruction, copying and lookup are
 * passed on to a World.
 */
#include "engine/core/game_object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Creation and attach order across every world: the frame calls hooks in object order, then in
// component order within an object.
uint64_t g_objectOrder = 0;
uint64_t g_attachOrder = 0;
}  // namespace

uint64_t GameObject::componentsAttached() { return g_attachOrder; }

namespace detail {
void throwNoComponent(const GameObject& obj, const std::type_info& type) {
    std::string name;
    // A registered type is reported by its registry name; other types fall back to the demangled
    // C++ name without its "engine::" prefix.
    if (const TypeInfo* info = Registry::global().find(std::type_index(type))) {
        name = info->name;
    } else {
        int status = 0;
        // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. It gives null
        // on failure, and the raw type name is used then.
        std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
        name = status == 0 && d ? d.get() : type.name();
        if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    }
    throw MissingReference("'" + obj.path() + "' has no " + name);
}
}  // namespace detail

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    createOrder_ = ++g_objectOrder;
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    // The Transform skips attach, so it takes no number from g_attachOrder and the World gets no
    // componentAttached call for it. It is always the first entry.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;


bool GameObject::workOutActive() const {
    const Transform* parent = transform_->parent();
    // The parent is asked through activeInHierarchy, so the walk upwards stops at the first
    // ancestor whose kept answer is current. An object that is off or destroyed is inactive
    // without asking its parent.
    activeValue_ = activeSelf_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy());
    activeStamp_ = s_hierarchyChanges;
    return activeValue_;
}

void GameObject::setActive(bool on) {
    if (on == activeSelf_ || destroyed_) return;
    // The old state must be read before the flag changes, and the counter raised before the World
    // is told, or activeInHierarchy would still give the old answer. Under an inactive parent the
    // state is false both before and after.
    bool was = activeInHierarchy();
    activeSelf_ = on;
    hierarchyChanged();
    world_->activeChanged(*this, was);
}

std::string GameObject::path() const {
    std::string p;
    // Walks from this object up to the root, putting each name in front, so the root's name ends
    // up first.
    for (const Transform* t = transform_; t; t = t->parent()) p = "/" + t->gameObject().name + p;
    return p;
}

bool GameObject::persistent() const {
    // Only the root's flag counts, so a child moved under another root takes on that root's
    // persistence.
    return transform_->root()->gameObject().persistent_;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->attachOrder_ = ++g_attachOrder;
    // The raw pointer is taken before ownership moves into the list. It stays valid when the
    // vector grows, because only the unique_ptrs move.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->componentAttached(*raw);
    return raw;
}

Component* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* info = Registry::global().find(typeName);
    if (!info) throw std::invalid_argument("unknown component type '" + std::string(typeName) + "'");
    auto c = info->create();
    // Set before attach, so the type is already known when the World hears of the component.
    c->typeInfo_ = info;
    return attach(std::move(c));
}

void GameObject::sendMessage(std::string_view method) { sendMessage(method, Arg{}); }

void GameObject::sendMessage(std::string_view method, const Arg& arg) {
    bool any = false;
    // Iterates over a copy because a called method may add components to this object, which could
    // reallocate components_ in mid-loop. Components added that way do not receive this message.
    auto snapshot = getComponents<Component>();
    for (Component* c : snapshot) {
        const TypeInfo* info = c->typeInfo();
        if (info && info->hasMethod(method)) {
            any = true;
            callMethod(*c, method, arg);
        }
    }
    if (!any) log("SendMessage " + std::string(method) + " has no receiver on " + name + ".");
}

void Destroy(GameObject* obj, float delay) {
    if (obj) obj->world().destroy(obj, delay);
}
void Destroy(Component* c, float delay) {
    if (c) c->gameObject().world().destroy(c, delay);
}
GameObject* Instantiate(const GameObject& original) {
    // The copy is made in the original's own world, whereas the Find functions below search
    // World::current().
    return original.world().instantiate(original, nullptr, false);
}
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation) {
    return original.world().instantiate(original, nullptr, false, &position, &rotation);
}
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return original.world().instantiate(original, parent, worldPositionStays);
}
void DontDestroyOnLoad(GameObject& obj) { obj.world().dontDestroyOnLoad(obj); }
GameObject* Find(std::string_view name) { return World::current().find(name); }
GameObject* FindWithTag(std::string_view tag) { return World::current().findWithTag(tag); }
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) { return World::current().findAllWithTag(tag); }

}  // namespace engine
