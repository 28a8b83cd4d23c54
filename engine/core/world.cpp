/*
 * Owns the game objects and drives them through the frame: starts, fixed steps, updates, delayed
 * calls, coroutines, late updates, then freeing and scene changes. Objects and components go
 * through awake, enable, start, disable and destroy by flags kept on each of them, so nested calls
 * from hooks do not repeat a step. Destruction runs its hooks at once but leaves the memory until
 * freeDestroyed(), which lets lists and callers hold raw pointers during the frame. Started
 * components enter sorted hook lists that runHook() walks. A global pointer names the current
 * world for the Time functions.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/core/main_thread.h"
#include "engine/core/scene_loader.h"

namespace engine {

// One running coroutine with its nested children. The back of the stack is the one to resume;
// those below wait for it. While running is set, a stop may set finished but must leave the stack
// to stepRoutine().
struct World::RoutineEntry {
    uint64_t id = 0;
    Ref<Component> owner;
    std::string name;
    std::vector<Routine::Handle> stack;  // the running sequence and the ones it waits on
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    double wakeReal = 0.0;
    int64_t wakeFrame = 0;
    bool running = false;
    bool finished = false;
};

// A delayed call by method name. `at` is in scaled game time; a rate of 0 or less means a single
// call. Cancelled entries stay in the list until runInvokes() erases them.
struct World::InvokeEntry {
    Ref<Component> owner;
    std::string method;
    double at = 0.0;
    float rate = -1.0f;
    bool cancelled = false;
};

namespace {
World* g_current = nullptr;
// The list is built on first use, so factories may be registered from static initialisers in any
// order of source files.
std::vector<std::function<std::unique_ptr<System>()>>& systemFactories() {
    static std::vector<std::function<std::unique_ptr<System>()>> f;
    return f;
}
// Longest step one frame may take. A hitch of one second advances the game by a third of a second,
// which also bounds the fixed steps a frame has to catch up on.
constexpr float kMaxDeltaTime = 1.0f / 3.0f;

void destroyStack(std::vector<Routine::Handle>& stack) {
    // Goes from the innermost sequence outwards, so a child is gone before the one that waits on
    // it.
    while (!stack.empty()) {
        Routine::destroyChain(stack.back());
        stack.pop_back();
    }
}
}  // namespace

// ---- Time

namespace Time {
float deltaTime() { return World::current().time().deltaTime; }
float unscaledDeltaTime() { return World::current().time().unscaledDeltaTime; }
float timeScale() { return World::current().time().timeScale; }
// A negative scale becomes 0, so scaled time can stand still but not run backwards.
void setTimeScale(float s) { World::current().time().timeScale = std::max(0.0f, s); }
float fixedDeltaTime() { return World::current().time().fixedDeltaTime; }
float time() { return static_cast<float>(World::current().time().time); }
float unscaledTime() { return static_cast<float>(World::current().time().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(World::current().realNow()); }
int64_t frameCount() { return World::current().time().frameCount; }
}  // namespace Time

// ---- catalog

SceneCatalog SceneCatalog::load(const std::filesystem::path& dir) {
    SceneCatalog c;
    c.dir = dir;
    std::filesystem::path file = dir / "build.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Json j;
    try {
        j = Json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw std::runtime_error(file.string() + ": expected {\"first\": name, \"scenes\": [names]}");
    for (const auto& s : j["scenes"]) {
        if (!s.is_string()) throw std::runtime_error(file.string() + ": scene names must be texts");
        c.scenes.push_back(s.get<std::string>());
    }
    // "first" is optional: without it the first listed scene is taken, and an empty list leaves it
    // empty, which passes the check below.
    if (j.contains("first")) {
        if (!j["first"].is_string()) throw std::runtime_error(file.string() + ": \"first\" must be a text");
        c.first = j["first"].get<std::string>();
    } else if (!c.scenes.empty()) {
        c.first = c.scenes.front();
    }
    if (!c.first.empty() && !c.has(c.first))
        throw std::runtime_error(file.string() + ": first scene '" + c.first + "' is not in the list");
    return c;
}

bool SceneCatalog::has(std::string_view name) const {
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

// ---- world

World::World() {
    // Worlds nest: the newest becomes current and its destructor hands the role back to the one
    // before.
    previous_ = g_current;
    g_current = this;
    auto start = std::chrono::steady_clock::now();
    realClock_ = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The thread that constructs the world is the one marked as main, so construct it where
    // frame() will run.
    MainThreadQueue::instance().markMainThread();
    for (auto& f : systemFactories()) systems_.push_back(f());
}

World::~World() {
    // Coroutine frames go first, because the destructors of their locals may still reach
    // components, and these live in objects_.
    for (auto& r : routines_) destroyStack(r->stack);
    routines_.clear();
    systems_.clear();
    objects_.clear();
    if (g_current == this) g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no World exists");
    return *g_current;
}

World* World::currentOrNull() { return g_current; }

void World::addSystemFactory(std::function<std::unique_ptr<System>()> factory) {
    systemFactories().push_back(std::move(factory));
}

// ---- objects

GameObject* World::createObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    // Reparented without keeping world values, so the new object sits at its default local pose
    // under the parent.
    if (parent) raw->transform().setParent(parent, false);
    return raw;
}

// Called for a component added to an object. On a loading or inactive object nothing happens yet;
// wake() does the same steps once the object is ready.
void World::componentAttached(Component& c) {
    GameObject& g = c.gameObject();
    if (g.loading_ || !g.activeInHierarchy()) return;
    c.awoken_ = true;
    guardHook(c, "Awake", [&] { c.awake(); });
    // Checked again after awake(), which may have disabled the component or already had it enabled
    // through enabledChanged().
    if (c.isActiveAndEnabled() && !c.enableNotified_) callEnable(c);
}

void World::callEnable(Component& c) {
    // The flag is set before the hook, so a nested enable from inside onEnable() is not notified
    // twice. A component switched on and off before its start can be queued more than once;
    // runStarts() drops repeats by started_.
    c.enableNotified_ = true;
    guardHook(c, "OnEnable", [&] { c.onEnable(); });
    if (!c.started_) pendingStarts_.push_back(&c);
}

void World::callDisable(Component& c) {
    // Cleared before the hook, so destroying the component from onDisable() does not call the hook
    // again.
    c.enableNotified_ = false;
    guardHook(c, "OnDisable", [&] { c.onDisable(); });
}

// The children as they were when the walk reached `obj`: a hook may add, remove or reorder
// children. They are copied onto one stack shared by the nested walks (each walk reads only its
// own range and takes it off when done), so that switching objects on and off allocates nothing
// once the stack has grown.
template <class F>
void World::forEachChildOf(GameObject& obj, F&& f) {
    const std::vector<Transform*>& children = obj.transform().children();
    if (children.empty()) return;
    std::size_t begin = childStack_.size();
    childStack_.insert(childStack_.end(), children.begin(), children.end());
    std::size_t end = childStack_.size();
    // Takes the range off the stack in a destructor, so it also happens when f throws.
    struct Pop {
        std::vector<Transform*>& stack;
        std::size_t to;
        ~Pop() { stack.resize(to); }
    } pop{childStack_, begin};
    // Indexed access is needed: a nested walk may grow childStack_ and move its storage, which
    // would break iterators.
    for (std::size_t i = begin; i < end; ++i) f(childStack_[i]->gameObject());
}

void World::wake(GameObject& obj) {
    if (obj.loading_ || obj.destroyed_ || !obj.activeInHierarchy()) return;
    // The size is read on each turn because awake() may attach components. Those were handled by
    // componentAttached() already, and their flags make this loop pass over them.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        // An earlier hook may have destroyed this component or switched the whole object off,
        // which ends the work for the rest.
        if (c->destroyed_ || !obj.activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            guardHook(*c, "Awake", [&] { c->awake(); });
        }
        if (c->isActiveAndEnabled() && !c->enableNotified_) callEnable(*c);
    }
    // Children follow after the object's own components; wake() itself turns back at a child that
    // is switched off.
    forEachChildOf(obj, [this](GameObject& child) { wake(child); });
}

void World::deactivate(GameObject& obj) {
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (c->enableNotified_) callDisable(*c);
    }
    // Coroutines end here for good; switching the object on again does not resume them.
    stopRoutinesOf(obj);
    forEachChildOf(obj, [this](GameObject& child) { deactivate(child); });
}

// Callers pass the state from before their change. Setting the object's own flag below an inactive
// parent leaves both states false, so no hook runs.
void World::activeChanged(GameObject& obj, bool wasActive) {
    if (obj.loading_ || obj.destroyed_) return;
    bool now = obj.activeInHierarchy();
    if (now == wasActive) return;
    if (now) wake(obj);
    else deactivate(obj);
}

void World::enabledChanged(Behaviour& b) {
    if (b.gameObject().loading_ || b.destroyed_ || !b.gameObject().activeInHierarchy()) return;
    if (b.enabled() && !b.enableNotified_) {
        // Another component's awake() can enable this one before wake() has reached it. It is then
        // awoken here, and wake() skips it by the flag.
        if (!b.awoken_) {
            b.awoken_ = true;
            guardHook(b, "Awake", [&] { b.awake(); });
        }
        callEnable(b);
    } else if (!b.enabled() && b.enableNotified_) {
        callDisable(b);
    }
}

// Without a delay the hooks run inside this call and the memory is released by freeDestroyed(). A
// delay counts in scaled time and is checked at the end of each frame.
void World::destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyed_) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back({obj, nullptr, time_.time + delay});
        return;
    }
    destroyNow(*obj);
}

void World::destroy(Component* c, float delay) {
    if (!c || c->destroyed_) return;
    // An object cannot exist without its transform: the tree, the paths and the hook lists reach
    // through it.
    if (dynamic_cast<Transform*>(c)) {
        log("Destroying a Transform is not allowed; destroy its object instead.");
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys_.push_back({nullptr, c, time_.time + delay});
        return;
    }
    destroyComponentNow(*c);
}

void World::destroyNow(GameObject& obj) {
    // A callback of this destruction (an exit contact, an onDisable) may destroy an object of the
    // same subtree again: the first destruction does all the work.
    if (obj.destroyed_ || obj.destroying_) return;
    std::vector<GameObject*> subtree;
    // Walks the subtree depth first, parents before children. Children are pushed in reverse so
    // they are taken in their sibling order.
    std::vector<GameObject*> stack{&obj};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->destroyed_ || g->destroying_) continue;
        g->destroying_ = true;
        subtree.push_back(g);
        for (auto it = g->transform().children().rbegin(); it != g->transform().children().rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // The work is split into passes over the whole subtree: disabling first, then OnDestroy, then
    // marking dead. A hook can thus still use the other objects of the subtree.
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            if (c->enableNotified_ && !c->destroyed_) callDisable(*c);
    for (GameObject* g : subtree) {
        for (auto& s : systems_) s->objectDestroyed(*g);
        for (auto& c : g->components_) {
            if (c->destroyed_) continue;
            // A component that was never awoken gets no OnDestroy.
            if (c->awoken_) guardHook(*c, "OnDestroy", [&] { c->onDestroy(); });
        }
    }
    for (GameObject* g : subtree) {
        stopRoutinesOf(*g);
        for (auto& c : g->components_) {
            if (c->destroyed_) continue;
            if (c->isBehaviour()) cancelInvokes(static_cast<Behaviour&>(*c), {}, true);
            c->destroyed_ = true;
            c->markDead();
        }
        g->destroyed_ = true;
        GameObject::hierarchyChanged();
        g->markDead();
        // Only queued: callers further up the stack may still hold the object, so freeDestroyed()
        // releases it later.
        toFree_.push_back(g);
    }
}

void World::destroyComponentNow(Component& c) {
    if (c.enableNotified_) callDisable(c);
    if (c.awoken_) guardHook(c, "OnDestroy", [&] { c.onDestroy(); });
    if (c.isBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        stopAllRoutines(b);
        cancelInvokes(b, {}, true);
    }
    c.destroyed_ = true;
    // Moves the count that runHook() compares, so its remembered answer is worked out again and
    // the destroyed component is skipped.
    Component::enabledChanged();
    c.markDead();
    componentsToFree_.push_back(&c);
}

void World::freeDestroyed() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        auto& d = delayedDestroys_[i];
        if (time_.time + 1e-9 >= d.at) {
            // Copied before the erase, because d refers into the list, and the destruction below
            // may append to that list. The index stays, as the next entry has moved into this
            // place.
            DelayedDestroy dd = d;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (dd.obj) destroyNow(*dd.obj);
            else if (dd.comp) destroyComponentNow(*dd.comp);
        } else {
            ++i;
        }
    }
    // The hook lists hold raw pointers and read destroyed_ through them, so they must be purged
    // before any component is freed.
    if (!componentsToFree_.empty() || !toFree_.empty()) dropDestroyedFromHooks();
    for (Component* c : componentsToFree_) {
        GameObject& g = c->gameObject();
        if (g.destroyed_) continue;  // freed with its object
        auto& list = g.components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
    componentsToFree_.clear();
    if (toFree_.empty()) return;
    // A set gives quick membership tests for the two steps below.
    std::unordered_set<GameObject*> dead(toFree_.begin(), toFree_.end());
    toFree_.clear();
    for (GameObject* g : dead) {
        Transform* p = g->transform().parent_;
        // Only a surviving parent needs the child taken off its list; a parent that is dead too
        // goes away together with its list.
        if (p && !dead.count(&p->gameObject())) {
            auto& sib = p->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), &g->transform()), sib.end());
        }
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const std::unique_ptr<GameObject>& o) { return dead.count(o.get()) > 0; }),
                   objects_.end());
}

// Copies a tree in two passes. The first creates objects and components and records original to
// copy in ctx.map; the second copies the fields, which may refer to anything in that map. The
// loading_ flag holds back the hooks until the copy is complete.
GameObject* World::instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                               const Vector3* position, const Quaternion* rotation) {
    CopyContext ctx;
    std::vector<std::pair<Component*, const Component*>> pairs;
    std::vector<GameObject*> created;
    // A lambda cannot name itself, so it receives itself as its first argument to recurse.
    auto clone = [&](auto& self, const GameObject& src, Transform* into) -> GameObject* {
        GameObject* dst = createObject(src.name, nullptr);
        dst->loading_ = true;
        created.push_back(dst);
        if (into) {
            // Linked directly, without setParent(): the local values copied below are already
            // relative to the copied parent.
            dst->transform().parent_ = into;
            into->children_.push_back(&dst->transform());
            GameObject::hierarchyChanged();
        }
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        GameObject::hierarchyChanged();
        Transform& t = dst->transform();
        t.localPosition_ = src.transform().localPosition_;
        t.localRotation_ = src.transform().localRotation_;
        t.localScale_ = src.transform().localScale_;
        t.changed();
        ctx.map[&src] = dst;
        ctx.map[&src.transform()] = &t;
        // The new object already has a transform, so the original's is skipped here and its values
        // are copied above.
        for (const auto& c : src.components_) {
            if (c->destroyed_ || c.get() == &src.transform()) continue;
            const TypeInfo* info = c->typeInfo();
            if (!info) {
                log("Instantiate: " + src.path() + " has an unregistered component; it is not copied.");
                continue;
            }
            auto copy = info->create();
            // Type and enabled state are set before attach(), so the component is complete when it
            // joins the object.
            copy->typeInfo_ = info;
            if (c->isBehaviour())
                static_cast<Behaviour&>(*copy).enabled_ = static_cast<const Behaviour&>(*c).enabled();
            Component* raw = dst->attach(std::move(copy));
            ctx.map[c.get()] = raw;
            pairs.push_back({raw, c.get()});
        }
        for (Transform* ch : src.transform().children())
            if (!ch->gameObject().destroyed_) self(self, ch->gameObject(), &t);
        return dst;
    };
    GameObject* root = clone(clone, original, nullptr);
    root->name = original.name + "(Clone)";
    // Runs after the whole tree exists, since a field of the first object may refer to one cloned
    // last.
    for (auto& [dst, src] : pairs) {
        const TypeInfo* info = src->typeInfo();
        for (const FieldInfo& f : info->fields)
            guard("Instantiate " + info->name + "." + f.name, [&] { f.copy(*dst, *src, ctx); });
    }
    Transform& rt = root->transform();
    if (parent) {
        // The original's world position and rotation are read first, then converted into the new
        // parent's space by the setters.
        if (worldPositionStays) {
            Vector3 wp = original.transform().position();
            Quaternion wr = original.transform().rotation();
            rt.parent_ = parent;
            parent->children_.push_back(&rt);
            GameObject::hierarchyChanged();
            rt.setPosition(wp);
            rt.setRotation(wr);
        } else {
            rt.parent_ = parent;
            parent->children_.push_back(&rt);
            rt.changed();
            GameObject::hierarchyChanged();
        }
    } else {
        // Without a parent local equals world, so the original's world values are taken over and
        // the copy appears in the same place even if the original was nested.
        rt.localPosition_ = original.transform().position();
        rt.localRotation_ = original.transform().rotation();
        rt.localScale_ = original.transform().lossyScale();
        rt.changed();
    }
    // Given in world space, hence applied after the parent is set, and they override what was
    // chosen above.
    if (position) rt.setPosition(*position);
    if (rotation) rt.setRotation(*rotation);
    // The flags are cleared on the whole copy before the first hook, because wake() turns back at
    // an object that is still loading, and the searches skip it.
    for (GameObject* g : created) g->loading_ = false;
    wake(*root);
    return root;
}

void World::dontDestroyOnLoad(GameObject& obj) {
    // unloadScene() looks at persistent_ on roots alone; a kept root keeps its children with it.
    if (obj.transform().parent()) {
        log("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    obj.persistent_ = true;
}

namespace {
bool visible(const GameObject& g) { return g.alive() && g.activeInHierarchy(); }
}  // namespace

// Includes inactive objects. The result is a separate list, so the caller may create or destroy
// objects while walking it.
std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->loading_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->loading_ && !o->transform().parent()) out.push_back(o.get());
    return out;
}

GameObject* World::find(std::string_view name) const {
    // A plain name matches at any depth; the first active object in creation order wins.
    if (name.find('/') == std::string_view::npos) {
        for (auto& o : objects_)
            if (!o->loading_ && o->name == name && visible(*o)) return o.get();
        return nullptr;
    }
    // "/A/B" must start at a root, while "A/B" may start at any object called A. The name holds a
    // slash here, so front() is valid.
    bool rooted = name.front() == '/';
    if (rooted) name.remove_prefix(1);
    std::size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    for (auto& o : objects_) {
        if (o->loading_ || o->destroyed_ || o->name != first) continue;
        if (rooted && o->transform().parent()) continue;
        GameObject* g = o.get();
        if (!rest.empty()) {
            Transform* t = o->transform().find(rest);
            g = t ? &t->gameObject() : nullptr;
        }
        // An inactive match does not end the search; the next object with the first name is tried.
        if (g && visible(*g)) return g;
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->loading_ && o->tag == tag && visible(*o)) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->loading_ && o->tag == tag && visible(*o)) out.push_back(o.get());
    return out;
}

// Unlike find(), this also returns inactive objects, and a plain name must be unique: two matches
// give nullptr, as does none.
GameObject* World::locate(std::string_view pathOrName) const {
    if (!pathOrName.empty() && pathOrName.front() == '/') {
        std::string_view p = pathOrName.substr(1);
        std::size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
        for (auto& o : objects_) {
            if (o->loading_ || o->destroyed_ || o->transform().parent() || o->name != first) continue;
            if (rest.empty()) return o.get();
            // Several roots may share a name, so a path missing below one is looked for below the
            // next.
            if (Transform* t = o->transform().find(rest)) return &t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (auto& o : objects_) {
        if (o->loading_ || o->destroyed_ || o->name != pathOrName) continue;
        if (found) return nullptr;  // not unique
        found = o.get();
    }
    return found;
}

// ---- frame

void World::frame(float dt) {
    // Makes this world current for the length of the frame, so that the Time functions called from
    // hooks read its clock.
    World* saved = g_current;
    g_current = this;
    dt = std::clamp(dt, 0.0f, kMaxDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtime = realClock_();
    // Scaled time is also summed as whole nanoseconds, from which runFixedSteps() counts its steps
    // without the rounding of a floating sum. A dt of 0.25 at time scale 0.5 adds 125000000.
    time_.gameNanos += std::llround(static_cast<double>(dt) * static_cast<double>(time_.timeScale) * 1e9);

    // phase_ tells calls made from hooks which part of the frame is running; scheduleWait() uses
    // it to place end-of-frame waits.
    phase_ = 1;
    MainThreadQueue::instance().drain();
    for (auto& s : systems_) s->beginFrame(*this);
    phase_ = 2;
    // Starts come before the fixed steps, so a component has started before its first hook of any
    // kind.
    runStarts();
    phase_ = 3;
    runFixedSteps();
    phase_ = 4;
    runUpdates();
    runInvokes();
    runRoutines(false);
    for (auto& s : systems_) s->afterUpdate(*this);
    phase_ = 5;
    runLateUpdates();
    // This second pass resumes the sequences that wait for the end of the frame; the pass after
    // the updates handles the other waits.
    runRoutines(true);
    for (auto& s : systems_) s->afterLateUpdate(*this);
    phase_ = 6;
    // Comes after the frame's hooks, while no hook list is being walked.
    freeDestroyed();
    // A scene is swapped last, when none of the old scene's frame hooks is on the call stack.
    processSceneLoad();
    phase_ = 0;
    // If no world was current before, this one stays current.
    g_current = saved ? saved : this;
}

void World::runStarts() {
    // Starts may enable more components; those start in this pass too.
    for (int round = 0; round < 8 && !pendingStarts_.empty(); ++round) {
        // The queue is taken out before the loop, since start() may enable components and append
        // to it. After eight rounds the rest waits for the next frame, which stops an endless
        // chain.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            // A component that is disabled by now is dropped without being started; callEnable()
            // queues it again when it is next enabled.
            if (!c || c->started_ || !c->isActiveAndEnabled() || c->gameObject().loading_) continue;
            c->started_ = true;
            addToHooks(*c);
            guardHook(*c, "Start", [&] { c->start(); });
        }
    }
    // Merged once after the rounds, so the lists stay fixed while the frame's hooks run.
    mergeAddedHooks();
}

void World::addToHooks(Component& c) {
    GameObject& g = c.gameObject();
    if (&c == &g.transform()) return;
    const TypeInfo* info = c.typeInfo();
    // A type without type info might use any frame hook, so it is put on each of the lists.
    uint8_t hooks = info ? info->frameHooks : static_cast<uint8_t>(kAllFrameHooks);
    const uint8_t flags[kHookCount] = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook};
    for (int h = 0; h < kHookCount; ++h)
        if (hooks & flags[h]) hooksAdded_[h].push_back({g.createOrder_, c.attachOrder_, &c});
}

void World::mergeAddedHooks() {
    for (int h = 0; h < kHookCount; ++h) {
        auto& added = hooksAdded_[h];
        if (added.empty()) continue;
        auto& list = hooks_[h];
        std::sort(added.begin(), added.end());
        // New components mostly belong at the end, and then appending is enough. Otherwise both
        // sorted lists are merged: with 1, 4 present and 2, 5 added the result is 1, 2, 4, 5.
        if (list.empty() || list.back() < added.front()) {
            list.insert(list.end(), added.begin(), added.end());
        } else {
            hookScratch_.clear();
            hookScratch_.reserve(list.size() + added.size());
            std::merge(list.begin(), list.end(), added.begin(), added.end(), std::back_inserter(hookScratch_));
            list.swap(hookScratch_);
        }
        added.clear();
    }
}

void World::dropDestroyedFromHooks() {
    auto dead = [](const HookEntry& e) { return e.c->destroyed_; };
    for (int h = 0; h < kHookCount; ++h) {
        std::erase_if(hooks_[h], dead);
        std::erase_if(hooksAdded_[h], dead);
    }
}

// Calls the hook on every started component of its list that is active and enabled now, in frame
// order. The list does not change while it runs: components start only in runStarts, and
// destroyed ones stay (skipped) until the end of the frame.
template <class F>
void World::runHook(HookIndex hook, F&& call) {
    auto& list = hooks_[hook];
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        HookEntry& e = list[i];
        // A call may change the trees or switch behaviours: the counts are read again for every
        // entry. While they stay, the entry knows what isActiveAndEnabled() answers without
        // reading the component or its object.
        uint64_t stamp = GameObject::hierarchyChangeCount() + Component::enabledChangeCount();
        Component* c = e.c;
        if (e.activeStamp != stamp) {
            const GameObject& g = *c->gameObject_;
            // A component that is no behaviour has no enabled switch, so its object's state alone
            // decides.
            e.active = !c->destroyed_ && !g.destroyed_ && g.activeInHierarchy() &&
                       (!c->isBehaviour() || static_cast<const Behaviour*>(c)->enabled_);
            e.activeStamp = stamp;
        }
        if (!e.active) continue;
        call(*c);
    }
}

void World::runFixedSteps() {
    // Whole steps owed by the scaled time so far. Frame lengths arrive as floats (1/144 s is a hair
    // short of it), so a step boundary missed by less than a microsecond counts as reached.
    int64_t owed = (time_.gameNanos + 1000) / 20000000;
    float saved = time_.deltaTime;
    // A step is 20000000 ns. A total of 39999500 gives two owed steps, as 1000 is added before the
    // division; 39998000 gives one. After a long frame the loop runs several steps to catch up,
    // and with little time passed it runs none.
    while (time_.fixedStepCount < owed) {
        ++time_.fixedStepCount;
        // Computed from the count instead of summed up, so no rounding error builds up.
        time_.fixedTime = static_cast<double>(time_.fixedStepCount) * 0.02;
        time_.inFixedStep = true;
        // Hooks and systems that read the frame's delta see the fixed step for its duration; the
        // real value is put back afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        runHook(kFixedHook, [](Component& c) { guardHook(c, "FixedUpdate", [&] { c.fixedUpdate(); }); });
        for (auto& s : systems_) s->physicsStep(*this);
        time_.inFixedStep = false;
        time_.deltaTime = saved;
    }
}

void World::runUpdates() {
    runHook(kUpdateHookIndex, [](Component& c) { guardHook(c, "Update", [&] { c.update(); }); });
}

void World::runLateUpdates() {
    runHook(kLateHook, [](Component& c) { guardHook(c, "LateUpdate", [&] { c.lateUpdate(); }); });
}

// ---- sequences

uint64_t World::startRoutine(Behaviour& owner, Routine routine, std::string name) {
    // A return of 0 tells that nothing was started.
    if (!routine.valid()) return 0;
    if (owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
        log("Coroutine couldn't be started because the the game object '" + owner.gameObject().name +
            "' is inactive!");
        return 0;
    }
    // Entries of ended sequences are used again, with the room their stack had.
    std::unique_ptr<RoutineEntry> e;
    if (spareRoutines_.empty()) {
        e = std::make_unique<RoutineEntry>();
    } else {
        e = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
        std::vector<Routine::Handle> stack = std::move(e->stack);  // empty: an ended entry's is
        *e = RoutineEntry{};
        stack.clear();
        e->stack = std::move(stack);
    }
    e->id = nextRoutineId_++;
    e->owner = &owner;
    e->name = std::move(name);
    e->stack.push_back(routine.release());
    RoutineEntry* raw = e.get();
    // Listed before the first step, so the sequence can already be stopped from its own code.
    routines_.push_back(std::move(e));
    // Runs up to the first wait before returning. The raw pointer stays valid if more routines are
    // started meanwhile, because the list holds pointers and not the entries themselves.
    stepRoutine(*raw);
    return raw->id;
}

// Resumes the innermost sequence and goes on within the same call until something has to wait or
// the whole stack has ended. If A waits on B, the stack becomes A, B; when B ends, A continues at
// once.
void World::stepRoutine(RoutineEntry& e) {
    e.running = true;
    while (!e.finished && !e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        h.resume();
        if (e.finished) break;  // stopped while it ran
        auto& p = h.promise();
        // An error ends the whole stack: it is logged here and not passed on to the sequences that
        // wait.
        if (p.error) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            Component* c = e.owner.unsafeRaw();
            std::string type = c ? c->typeName() : std::string("?");
            log("Exception in " + type + "." + (e.name.empty() ? std::string("coroutine") : e.name) + ": " + what);
            e.finished = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            e.stack.pop_back();
            if (e.stack.empty()) e.finished = true;
            continue;  // resume the caller at once
        }
        if (p.waitKind == WaitKind::Child) {
            // The handle moves from the promise to the stack, so a single place holds it and the
            // child's frame is not destroyed twice.
            Routine::Handle child = p.child;
            p.child = {};
            p.waitKind = WaitKind::None;
            e.stack.push_back(child);
            continue;
        }
        scheduleWait(e);
        break;
    }
    e.running = false;
    // Destroying a coroutine that has not suspended is undefined, so a stop from inside leaves the
    // frames to this line, after resume() has returned.
    if (e.finished) destroyStack(e.stack);
}

void World::scheduleWait(RoutineEntry& e) {
    auto& p = e.stack.back().promise();
    e.wait = p.waitKind;
    // By default a wait lasts at least until the next frame, so a wait of 0 seconds still gives up
    // the current one.
    e.wakeFrame = time_.frameCount + 1;
    switch (p.waitKind) {
        case WaitKind::Seconds: e.wakeTime = time_.time + p.waitAmount; break;
        case WaitKind::Realtime: e.wakeReal = realClock_() + p.waitAmount; break;
        case WaitKind::EndOfFrame:
            // Asked for before the late updates, the end of this same frame is meant. During phase
            // 5 it is the end of the next.
            if (phase_ != 5) e.wakeFrame = time_.frameCount;
            break;
        default: break;
    }
}

void World::runRoutines(bool endOfFrame) {
    // Sequences started during the loop have already run to their first wait and are left out of
    // this pass.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished || e.running) continue;
        if (!e.owner) {
            e.finished = true;
            continue;
        }
        if (time_.frameCount < e.wakeFrame) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::EndOfFrame: due = endOfFrame; break;
            // The small tolerance keeps rounding in the summed time from delaying a wake-up by a
            // whole frame.
            case WaitKind::Seconds: due = !endOfFrame && time_.time + 1e-7 >= e.wakeTime; break;
            case WaitKind::Realtime: due = !endOfFrame && realClock_() + 1e-7 >= e.wakeReal; break;
            case WaitKind::NextFrame: due = !endOfFrame; break;
            default: due = !endOfFrame; break;
        }
        if (due) stepRoutine(e);
    }
    // Closes the gaps in place and keeps the order of the rest. An entry that is finished but
    // still running stays, since its stack is in use further up the call stack.
    std::size_t out = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->finished && !routines_[i]->running)
            spareRoutines_.push_back(std::move(routines_[i]));
        else
            routines_[out++] = std::move(routines_[i]);
    }
    routines_.resize(out);
}

namespace {
// Ends a sequence from outside or from its own code. In the second case only the flag is set, and
// stepRoutine() destroys the stack.
void finish(std::vector<Routine::Handle>& stack, bool& finished, bool running) {
    finished = true;
    if (!running) destroyStack(stack);
}
}  // namespace

void World::stopRoutines(const Behaviour& owner, std::string_view name) {
    for (auto& e : routines_)
        if (!e->finished && e->owner.unsafeRaw() == &owner && e->name == name) finish(e->stack, e->finished, e->running);
}

void World::stopRoutine(uint64_t id) {
    // An id that is unknown or has ended matches nothing, so stopping twice is harmless.
    for (auto& e : routines_)
        if (e->id == id && !e->finished) finish(e->stack, e->finished, e->running);
}

void World::stopAllRoutines(const Behaviour& owner) {
    for (auto& e : routines_)
        if (!e->finished && e->owner.unsafeRaw() == &owner) finish(e->stack, e->finished, e->running);
}

void World::stopRoutinesOf(const GameObject& obj) {
    for (auto& e : routines_) {
        if (e->finished) continue;
        Component* c = e->owner.unsafeRaw();
        if (c && &c->gameObject() == &obj) finish(e->stack, e->finished, e->running);
    }
}

int World::runningRoutines(const Behaviour& owner) const {
    int n = 0;
    for (auto& e : routines_)
        if (!e->finished && e->owner.unsafeRaw() == &owner) ++n;
    return n;
}

// ---- delayed calls

void World::addInvoke(Behaviour& owner, std::string method, float delay, float rate) {
    auto e = std::make_unique<InvokeEntry>();
    e->owner = &owner;
    e->method = std::move(method);
    // A negative delay counts as 0. Such a call, added from an update, runs later in the same
    // frame; added from another delayed call it waits for the next frame.
    e->at = time_.time + std::max(0.0f, delay);
    e->rate = rate;
    invokes_.push_back(std::move(e));
}

void World::cancelInvokes(const Behaviour& owner, std::string_view method, bool all) {
    // Entries are marked, not erased, because a method called by runInvokes() may cancel while
    // that loop holds an index into the list.
    for (auto& e : invokes_)
        if (e->owner.unsafeRaw() == &owner && (all || e->method == method)) e->cancelled = true;
}

bool World::hasInvoke(const Behaviour& owner, std::string_view method, bool any) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->owner.unsafeRaw() == &owner && (any || e->method == method)) return true;
    return false;
}

void World::runInvokes() {
    std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        InvokeEntry* e = invokes_[i].get();
        if (e->cancelled) continue;
        Component* c = e->owner.get();
        if (!c) {
            e->cancelled = true;
            continue;
        }
        if (time_.time + 1e-7 < e->at) continue;
        // The next time follows from the planned one, not from now, so repeats do not drift: due
        // at 1.0 with rate 0.5 and called at 1.2, the next is due at 1.5. An entry is called at
        // most once a frame. A single call is marked before it runs, so the method may schedule
        // itself again.
        if (e->rate > 0.0f) e->at += e->rate;
        else e->cancelled = true;
        const TypeInfo* info = c->typeInfo();
        // Only a registered method without arguments can be called; a repeating entry with a wrong
        // name logs on each due time.
        if (!info || !info->method(e->method, ArgKind::None)) {
            log("Trying to Invoke method: " + c->typeName() + "." + e->method + " couldn't be called.");
            continue;
        }
        // The call may add invokes and move the list, but not the entry, which stays until the
        // cancelled entries are erased below.
        callMethod(*c, e->method);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; }),
                   invokes_.end());
}

// ---- scenes

void World::loadScene(std::string name) { pendingScene_ = std::move(name); }

void World::processSceneLoad() {
    if (!pendingScene_) return;
    // The request is taken out before loading, so a failed load is not tried again each frame, and
    // a request made by the new scene's hooks is kept for the next frame.
    std::string name = *pendingScene_;
    pendingScene_.reset();
    if (!catalog_.has(name)) {
        std::string known;
        for (const auto& s : catalog_.scenes) known += (known.empty() ? "" : ", ") + s;
        log("Scene '" + name +
            "' couldn't be loaded because it has not been added to the build settings. Known scenes: " + known);
        return;
    }
    // A broken scene is logged and the game goes on; direct callers of loadSceneNow() get the
    // exception instead.
    try {
        loadSceneNow(name);
    } catch (const std::exception& e) {
        log(std::string("Scene load failed: ") + e.what());
    }
}

void World::loadSceneNow(const std::string& name) {
    if (!catalog_.has(name)) throw SceneLoadError("unknown scene '" + name + "'");
    std::filesystem::path file = catalog_.file(name);
    std::error_code ec;
    // Checked first because on some systems a directory can be opened as a stream and fails only
    // when read.
    if (!std::filesystem::is_regular_file(file, ec)) throw SceneLoadError("cannot read " + file.string() + ": not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneLoadError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a read error in the middle of the file, which would otherwise hand a cut text to the
    // parser.
    if (in.bad()) throw SceneLoadError("cannot read " + file.string());
    loadSceneFromText(text.str(), file.string());
}

void World::unloadScene() {
    for (auto& s : systems_) s->sceneUnloading(*this);
    // The roots are gathered before any is destroyed, since the hooks may create objects and so
    // change objects_ during the walk.
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->loading_ && !o->transform().parent() && !o->persistent_) doomed.push_back(o.get());
    for (GameObject* g : doomed) destroyNow(*g);
    // Removes delayed destructions whose target is gone; those for persistent objects stay in
    // force across the change of scene.
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.obj && !d.comp; }),
                           delayedDestroys_.end());
    // Freed now instead of at the end of a frame, so the old objects have left objects_ when this
    // returns.
    freeDestroyed();
}

void World::activateLoaded(const std::vector<GameObject*>& roots) {
    // The flags are cleared on all objects before the first root wakes, so an awake() can already
    // find objects under roots that come later.
    for (auto& o : objects_) o->loading_ = false;
    for (GameObject* r : roots) wake(*r);
}

}  // namespace engine
