// The World: every live object, the frame loop, time, the scheduler of timed sequences and delayed
// calls, the engine modules (systems) and the scene manager. One World is current per process
// (World::current()); the free functions of game_object.h and Time:: act on it.
//
// One frame(dt), in order:
//  1. main-thread hand-overs; input (systems' beginFrame): pointer and keys, press/drag/release, UI;
//  2. start for components not yet started;
//  3. fixed steps: as many 0.02 s steps as the scaled game time owes (integer ticks against the
//     scaled time summed in integer nanoseconds: no float drift); each runs fixedUpdate, then the systems' physicsStep
//     (physics step and contact callbacks);
//  4. update; delayed calls that are due; sequences waiting on game time, real time or the next
//     frame; the systems' afterUpdate (tweens);
//  5. lateUpdate; sequences waiting for the end of the frame; the systems' afterLateUpdate;
//  6. deferred destroys are freed; a pending scene load runs (the last request of the frame wins;
//     an unknown name is logged with the names known and nothing changes).
// Every callback and sequence step runs inside the failure guard.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace engine {

class World;

// An engine module hooked into the frame.
class System {
public:
    virtual ~System() = default;
    virtual void beginFrame(World&) {}
    virtual void physicsStep(World&) {}
    virtual void afterUpdate(World&) {}
    virtual void afterLateUpdate(World&) {}
    // The object is being destroyed (still readable) / deactivated.
    virtual void objectDestroyed(GameObject&) {}
    virtual void sceneUnloading(World&) {}
    virtual void sceneLoaded(World&) {}
};

struct TimeState {
    float deltaTime = 0.0f;          // scaled; the fixed step inside fixedUpdate
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;
    double realtime = 0.0;           // from the real clock
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    int64_t gameNanos = 0;           // scaled time in integer nanoseconds, for the fixed steps
    bool inFixedStep = false;
};

// The screen (window or headless frame buffer) in pixels; the camera maps it to the world.
struct Screen {
    int width = 1280;
    int height = 720;
};

// The original platform's Time, on the current world.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void setTimeScale(float s);
float fixedDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
int64_t frameCount();
}  // namespace Time

// scenes/build.json: {"first": "MainPage", "scenes": ["MainPage", ...]}
struct SceneCatalog {
    std::filesystem::path dir;
    std::string first;
    std::vector<std::string> scenes;
    static SceneCatalog load(const std::filesystem::path& dir);  // throws std::runtime_error
    bool has(std::string_view name) const;
    std::filesystem::path file(std::string_view name) const { return dir / (std::string(name) + ".scene.json"); }
};

class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // Engine modules register a factory once; every World then creates its own instance.
    static void addSystemFactory(std::function<std::unique_ptr<System>()> factory);
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // ---- objects
    GameObject* createObject(std::string name, Transform* parent = nullptr);
    void destroy(GameObject* obj, float delay = 0.0f);
    void destroy(Component* c, float delay = 0.0f);
    GameObject* instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                            const Vector3* position = nullptr, const Quaternion* rotation = nullptr);
    void dontDestroyOnLoad(GameObject& obj);
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Every live object of the active scene and the persistent set, in creation order.
    std::vector<GameObject*> objects() const;
    std::vector<GameObject*> roots() const;
    // Absolute path, or a name that exactly one live object has (active or not); nullptr otherwise.
    GameObject* locate(std::string_view pathOrName) const;

    // ---- frame and time
    void frame(float dt);
    const TimeState& time() const { return time_; }
    TimeState& time() { return time_; }
    // The real clock (seconds); tests inject their own.
    void setRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }
    double realNow() const { return realClock_(); }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // 1 input, 2 start, 3 fixed steps, 4 update, 5 late update, 6 end of frame; 0 outside a frame.
    int phase() const { return phase_; }

    // ---- scenes
    void setScenes(SceneCatalog catalog) { catalog_ = std::move(catalog); }
    const SceneCatalog& scenes() const { return catalog_; }
    // Requests a load at the end of the frame; the last request of a frame wins.
    void loadScene(std::string name);
    void reloadScene() { loadScene(activeScene_); }
    // Loads at once (start-up, tests); throws SceneLoadError when the scene can't be loaded.
    void loadSceneNow(const std::string& name);
    // Loads a scene from a parsed document (tests, fixtures).
    void loadSceneFromJson(const Json& scene, const std::string& file);
    // Loads a scene from its text (see scene_loader.h); throws SceneLoadError as loadSceneNow does.
    void loadSceneFromText(std::string_view text, const std::string& file);
    const std::string& activeSceneName() const { return activeScene_; }
    int sceneLoadCount() const { return sceneLoads_; }
    std::optional<std::string> pendingScene() const { return pendingScene_; }

    // ---- sequences and delayed calls (used through Behaviour)
    uint64_t startRoutine(Behaviour& owner, Routine routine, std::string name);
    void stopRoutines(const Behaviour& owner, std::string_view name);
    void stopRoutine(uint64_t id);
    void stopAllRoutines(const Behaviour& owner);
    void stopRoutinesOf(const GameObject& obj);
    int runningRoutines(const Behaviour& owner) const;
    void addInvoke(Behaviour& owner, std::string method, float delay, float rate);
    void cancelInvokes(const Behaviour& owner, std::string_view method, bool all);
    bool hasInvoke(const Behaviour& owner, std::string_view method, bool any) const;

    // ---- lifecycle plumbing for GameObject / Behaviour
    void componentAttached(Component& c);
    void activeChanged(GameObject& obj, bool wasActive);
    void enabledChanged(Behaviour& b);

private:
    friend class SceneLoader;
    struct RoutineEntry;
    struct InvokeEntry;

    void runStarts();
    // The per-frame hooks (kFixedUpdateHook... as an index 0, 1, 2).
    enum HookIndex { kFixedHook, kUpdateHookIndex, kLateHook, kHookCount };
    void addToHooks(Component& c);
    void mergeAddedHooks();
    void dropDestroyedFromHooks();
    template <class F>
    void runHook(HookIndex hook, F&& call);
    void runFixedSteps();
    void runUpdates();
    void runLateUpdates();
    void runRoutines(bool endOfFrame);
    void runInvokes();
    void freeDestroyed();
    void processSceneLoad();
    void unloadScene();
    // Builds a scene from `scene`, with its root objects in `pieces` of `text` when given.
    void loadSceneFrom(const Json& scene, const std::vector<std::string_view>* pieces, std::string_view text,
                       const std::string& file);
    void activateLoaded(const std::vector<GameObject*>& roots);

    void wake(GameObject& obj);  // awake + onEnable over a newly active subtree
    void deactivate(GameObject& obj);
    template <class F>
    void forEachChildOf(GameObject& obj, F&& f);
    void callEnable(Component& c);
    void callDisable(Component& c);
    void destroyNow(GameObject& obj);
    void destroyComponentNow(Component& c);
    void stepRoutine(RoutineEntry& e);
    void scheduleWait(RoutineEntry& e);

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> toFree_;
    std::vector<Component*> componentsToFree_;
    struct DelayedDestroy {
        Ref<GameObject> obj;
        Ref<Component> comp;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Component>> pendingStarts_;
    // The started components whose type has a per-frame hook, one list per hook, in frame order
    // (object creation order, then component order). Components start into hooksAdded_, which
    // is merged in after the starts; destroyed ones leave before they are freed.
    struct HookEntry {
        uint64_t object;
        uint64_t component;
        Component* c;
        // Whether c is alive, enabled and active in its hierarchy, as worked out when the object
        // trees and the behaviours' switches had seen `activeStamp` changes between them: while
        // they have seen no other, the walk reads this entry rather than the component and its
        // object.
        uint64_t activeStamp = 0;
        bool active = false;
        bool operator<(const HookEntry& o) const {
            return object != o.object ? object < o.object : component < o.component;
        }
    };
    std::vector<HookEntry> hooks_[kHookCount];
    std::vector<HookEntry> hooksAdded_[kHookCount];
    std::vector<HookEntry> hookScratch_;
    std::vector<Transform*> childStack_;  // children being walked by wake and deactivate
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_;  // ended, kept for the next start
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    uint64_t nextRoutineId_ = 1;
    int phase_ = 0;
    TimeState time_;
    Screen screen_;
    std::function<double()> realClock_;
    SceneCatalog catalog_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    int sceneLoads_ = 0;
    World* previous_ = nullptr;
};

// Runs a component hook inside the failure guard, naming it "Type.Hook" in the log.
template <class F>
void guardHook(const Component& c, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log("Exception in " + c.typeName() + "." + hook + ": " + e.what());
    }
}

}  // namespace engine
