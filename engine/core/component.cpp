/*
 * Answers a component's questions through the GameObject that owns it and hands timed work to that
 * object's World, with the behaviour as the key. These calls need an attached component:
 * setEnabled alone tests gameObject_ for null. Registry data is looked up on first use and kept in
 * the component.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::compareTag(std::string_view t) const { return gameObject_->tag == t; }

// typeid(*this) gives the most derived class. A miss is not kept, so a type registered later is
// still found.
const TypeInfo* Component::typeInfo() const {
    if (!typeInfo_) typeInfo_ = Registry::global().find(std::type_index(typeid(*this)));
    return typeInfo_;
}

const std::string& Component::typeName() const {
    // The result is a reference, so the fallback text needs storage that outlives the call. The
    // next unregistered type asked for on this thread overwrites it.
    static thread_local std::string unknown;
    if (const TypeInfo* t = typeInfo()) return t->name;
    unknown = typeid(*this).name();
    return unknown;
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && gameObject_->activeInHierarchy();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && Component::isActiveAndEnabled();
}

void Behaviour::setEnabled(bool on) {
    // Setting the same value again must not count as a change or reach the world, or hooks could
    // fire without a transition.
    if (on == enabled_) return;
    enabled_ = on;
    enabledChanged();
    if (gameObject_ && !destroyed()) gameObject_->world().enabledChanged(*this);
}

uint64_t Behaviour::startCoroutine(Routine routine, std::string name) {
    return gameObject().world().startRoutine(*this, std::move(routine), std::move(name));
}

uint64_t Behaviour::startCoroutine(std::string_view name) { return startCoroutine(name, Arg{}); }

uint64_t Behaviour::startCoroutine(std::string_view name, const Arg& arg) {
    bool found = false;
    Routine r = makeRoutine(*this, name, arg, &found);
    // `found` separates an unknown name or argument, which is logged, from a known sequence that
    // gave an empty routine, which returns 0 silently.
    if (!found) {
        log("Coroutine '" + std::string(name) + "' couldn't be started: " + typeName() + " has no such sequence" +
            (arg.kind == ArgKind::None ? "" : " taking " + std::string(argKindName(arg.kind))) + ".");
        return 0;
    }
    if (!r.valid()) return 0;
    return startCoroutine(std::move(r), std::string(name));
}

void Behaviour::stopCoroutine(std::string_view name) { gameObject().world().stopRoutines(*this, name); }
void Behaviour::stopCoroutine(uint64_t id) { gameObject().world().stopRoutine(id); }
void Behaviour::stopAllCoroutines() { gameObject().world().stopAllRoutines(*this); }

void Behaviour::invoke(std::string_view method, float delay) {
    // The -1 stands in the place of the repeat rate; a single call has none.
    gameObject().world().addInvoke(*this, std::string(method), delay, -1.0f);
}
void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
    gameObject().world().addInvoke(*this, std::string(method), delay, rate);
}
// The last flag selects every method, so the empty name is not taken for a method's name.
void Behaviour::cancelInvoke() { gameObject().world().cancelInvokes(*this, {}, true); }
void Behaviour::cancelInvoke(std::string_view method) { gameObject().world().cancelInvokes(*this, method, false); }
bool Behaviour::isInvoking(std::string_view method) const {
    return gameObject().world().hasInvoke(*this, method, false);
}
bool Behaviour::isInvoking() const { return gameObject().world().hasInvoke(*this, {}, true); }

}  // namespace engine
