// Static instances. A class publishes itself through a static Ref<T> ("DiaperManager::Instance"),
// which reads as absent once its object is gone, so "the instance exists" is false after its scene
// unloads instead of leaving a dangling pointer. Callers that use an instance without testing it
// go through `use`, which logs and skips the call when there is none.
#pragma once
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

// The persistent-singleton rule: a second copy destroys its own object and answers false; the
// first detaches from its parent, becomes the instance and survives scene loads.
template <class T>
bool claimPersistentSingleton(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        Destroy(&self.gameObject());
        return false;
    }
    self.transform().setParent(nullptr, true);
    instance = &self;
    DontDestroyOnLoad(self.gameObject());
    return true;
}

// Runs fn(instance) when the instance exists; otherwise logs that `what` was skipped.
template <class T, class F>
void use(const Ref<T>& instance, std::string_view what, F&& fn) {
    if (T* t = instance.get()) fn(*t);
    else log(std::string("No instance for ") + std::string(what) + "; call skipped.");
}

}  // namespace engine
