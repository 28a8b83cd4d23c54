// Heap allocations of the frame. Once a scene has settled, a frame in which nothing new starts (no
// tween, sequence, sound, contact or object) allocates nothing: the frame's lists keep their room
// from frame to frame. The program replaces the global operator new to count the allocations made
// while a frame runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/games.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"

namespace {
bool g_counting = false;
std::size_t g_allocations = 0;

void* allocate(std::size_t n) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* allocateAligned(std::size_t n, std::align_val_t a) {
    if (g_counting) ++g_allocations;
    std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (std::max<std::size_t>(n, 1) + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The allocations of each of `frames` frames.
std::vector<std::size_t> countFrames(engine::World& world, int frames) {
    std::vector<std::size_t> perFrame;
    perFrame.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        g_allocations = 0;
        g_counting = true;
        world.frame(kDt);
        g_counting = false;
        perFrame.push_back(g_allocations);
    }
    return perFrame;
}

std::size_t total(const std::vector<std::size_t>& v) {
    std::size_t n = 0;
    for (std::size_t c : v) n += c;
    return n;
}

std::size_t framesThatAllocate(const std::vector<std::size_t>& v) {
    return static_cast<std::size_t>(std::count_if(v.begin(), v.end(), [](std::size_t c) { return c > 0; }));
}

class FrameAllocations : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Prefs::setCurrent(nullptr);
        engine::registerEngine();
        app::registerGames();
    }
    engine::LogCapture quiet_;
};

// Pulsing sprites that can be dragged, a pair of overlapping triggers that stay in contact, a box
// sliding back and forth on its own, a falling dynamic body and an interface canvas with a button:
// every frame walks updates, tweens, fixed steps, contacts and the interface, and nothing new
// starts once the tweens run.
TEST_F(FrameAllocations, ASettledSceneAllocatesNothing) {
    using engine::Json;
    Json objects = Json::array();
    for (int i = 0; i < 20; ++i)
        objects.push_back({{"name", "S" + std::to_string(i)},
                           {"position", {i, 5, 0}},
                           {"components", Json::array({Json{{"type", "SpriteRenderer"}, {"sprite", "square"}},
                                                       Json{{"type", "BoxCollider2D"}},
                                                       Json{{"type", "ScaleHelper2"},
                                                            {"FinalScale", {1.1, 1.1, 1}},
                                                            {"loopType", "pingPong"},
                                                            {"time", 0.5}},
                                                       Json{{"type", "Drag"}}})}});
    Json trigger = Json::array({Json{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                                Json{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}}});
    objects.push_back({{"name", "T1"}, {"position", {0, -3, 0}}, {"components", trigger}});
    objects.push_back({{"name", "T2"}, {"position", {0.5, -3, 0}}, {"components", trigger}});
    Json slider = trigger;
    slider.push_back(
        {{"type", "MoveHelperGen"}, {"FinalScale", {13, -8, 0}}, {"loopType", "pingPong"}, {"time", 1.0}});
    objects.push_back({{"name", "Slider"}, {"position", {10, -8, 0}}, {"components", slider}});
    objects.push_back({{"name", "Faller"},
                       {"position", {-20, 0, 0}},
                       {"components", Json::array({Json{{"type", "CircleCollider2D"}},
                                                   Json{{"type", "Rigidbody2D"}, {"gravityScale", 0.1}}})}});
    objects.push_back({{"name", "Canvas"},
                       {"components", Json::array({Json{{"type", "Canvas"}}})},
                       {"children", Json::array({Json{{"name", "Button"},
                                                      {"components", Json::array({Json{{"type", "Image"}},
                                                                                  Json{{"type", "Button"}}})}}})}});
    engine::World world;
    world.loadSceneFromJson(Json{{"name", "Settled"}, {"objects", objects}}, "settled");
    for (int i = 0; i < 120; ++i) world.frame(kDt);
    std::vector<std::size_t> counts = countFrames(world, 300);
    EXPECT_EQ(total(counts), 0u) << framesThatAllocate(counts) << " of 300 frames allocate";
}

// Work that a scene repeats all the time: a parent with children switched off and on, a
// repeating delayed call whose method name is too long to be stored inline, and a punch started
// on one sprite after another, each sprite's first. Once the first rounds have grown the engine's
// lists, none of it allocates.
struct Repeater : engine::Behaviour {
    int calls = 0;
    int frames = 0;
    void start() override { invokeRepeating("AMethodNamedAtLength", 0.1f, 0.1f); }
    void update() override {
        ++frames;
        engine::GameObject* panel = gameObject().world().find("Panel");
        if (panel && frames % 2 == 0) panel->setActive(!panel->activeSelf());
        if (frames % 20 != 0) return;
        std::string name = "Sprite" + std::to_string(frames / 20 % 24);  // short enough to be inline
        if (engine::GameObject* sprite = gameObject().world().find(name))
            engine::Tween::punchScale(*sprite, {.amount = {0.2f, 0.2f, 0}, .time = 0.25f});
    }
    void AMethodNamedAtLength() { ++calls; }
    static void describe(engine::Describer<Repeater>& d) {
        d.method("AMethodNamedAtLength", &Repeater::AMethodNamedAtLength);
    }
};

TEST_F(FrameAllocations, RepeatedSwitchingCallsAndPunchesAllocateNothingOnceWarm) {
    using engine::Json;
    engine::Registry::global().add<Repeater>("Repeater");
    Json panelChildren = Json::array();
    for (int i = 0; i < 4; ++i)
        panelChildren.push_back({{"name", "Item" + std::to_string(i)},
                                 {"children", Json::array({Json{{"name", "Leaf" + std::to_string(i)}}})}});
    Json objects = Json::array({Json{{"name", "Driver"}, {"components", Json::array({Json{{"type", "Repeater"}}})}},
                                Json{{"name", "Panel"}, {"children", panelChildren}}});
    for (int i = 0; i < 24; ++i)
        objects.push_back({{"name", "Sprite" + std::to_string(i)},
                           {"components", Json::array({Json{{"type", "SpriteRenderer"}, {"sprite", "square"}}})}});
    engine::World world;
    world.loadSceneFromJson(Json{{"name", "Repeating"}, {"objects", objects}}, "repeating");
    for (int i = 0; i < 120; ++i) world.frame(kDt);
    auto* driver = world.find("Driver")->getComponent<Repeater>();
    ASSERT_NE(driver, nullptr);
    int callsBefore = driver->calls;
    std::vector<std::size_t> counts = countFrames(world, 300);
    EXPECT_EQ(total(counts), 0u) << framesThatAllocate(counts) << " of 300 frames allocate";
    EXPECT_GE(driver->calls - callsBefore, 45);  // the delayed call kept running
    EXPECT_FALSE(quiet_.contains("Exception in"));
}

// The real scenes start sequences, sounds and tweens now and then, which allocate; no frame that
// only carries on what runs may allocate, so allocations come in a few frames only.
TEST_F(FrameAllocations, RealScenesAllocateOnlyWhenSomethingStarts) {
    for (const std::string& scene : engine::SceneCatalog::load("scenes").scenes) {
        engine::World world;
        world.setScenes(engine::SceneCatalog::load("scenes"));
        world.loadSceneNow(scene);
        for (int i = 0; i < 1800; ++i) world.frame(kDt);
        std::vector<std::size_t> counts = countFrames(world, 600);
        std::printf("%s: %zu allocations in 600 settled frames, in %zu of them\n", scene.c_str(), total(counts),
                    framesThatAllocate(counts));
        EXPECT_LE(framesThatAllocate(counts), 12u) << scene;
    }
}

}  // namespace
