// The slush making game's scene as its tests walk it: a Sim on the real scene file with the steps
// the road takes (a drop is a press, a drag onto the target's point and a release) and the state
// it checks.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/testing/sim.h"
#include "kitchen/register_kitchen.h"
#include "kitchen/slush/slush_drag.h"
#include "kitchen/slush/slush_making.h"

namespace slush_test {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::SlushDrag;
using kitchen::SlushMaking;
using Stage = SlushMaking::IceStage;

inline bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

inline const std::vector<std::string> kFruits{"/Strawberry", "/Apple", "/Blueberry", "/Lemon"};
inline constexpr const char* kJar = "/Juicer/Jar";
inline const std::vector<std::string> kJugs{"/WaterJug", "/MilkJug", "/SugarJug"};

// Where a dragged object's origin goes so that its collider meets the target's.
inline const Vector3 kOnFruit{0, 0.5f, 0};
inline const Vector3 kInFreezer{6.3f, 0.3f, 0};
inline const Vector3 kOnShadow{2.6f, -3.7f, 0};
inline const Vector3 kGlassMouth{-0.45f, -0.5f, 0};

struct Road {
    Sim sim;
    explicit Road(uint32_t seed = 5) : sim(setUp(), seed) {}
    static const char* setUp() {
        kitchen::registerKitchen();
        return "SlushMaking";
    }

    SlushMaking& m() { return sim.get<SlushMaking>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Vector3 pos(const std::string& p) { return obj(p).transform().position(); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    bool shown(const std::string& p) { return obj(p).activeInHierarchy(); }
    SlushDrag& drag(const std::string& p) { return sim.get<SlushDrag>(p); }
    float scaleY(const std::string& p) { return obj(p).transform().localScale().y; }
    uint32_t plays(const std::string& p) { return sim.get<engine::ParticleSystem>(p).playCount(); }

    // Presses the object, drags it so its origin stands at `at`, holds there a moment and lets go.
    void drop(GameObject& o, Vector3 at) {
        sim.press(o.path());
        sim.frame();
        sim.moveTo(at.x, at.y);
        sim.seconds(0.1f);
        sim.release();
        sim.frame();
    }
    void drop(const std::string& p, Vector3 at) { drop(obj(p), at); }
    void dropOn(const std::string& p, const std::string& target) { drop(p, pos(target)); }

    void cut(int fruit) {
        drop("/Knife", pos(kFruits[static_cast<std::size_t>(fruit)]) + kOnFruit);
        sim.seconds(5.1f);
    }
    // The four slices of the fruit into the jar, and the batch's wait (the juicer goes to the board).
    void slices(int fruit) {
        std::vector<GameObject*> four;
        for (int i = 1; i <= 4; ++i)
            four.push_back(&obj("/FruitSlice" + std::to_string(fruit + 1) + "/Slice" + std::to_string(i)));
        for (GameObject* s : four) drop(*s, pos(kJar));
        sim.seconds(3.0f);
    }
    void jug(int k) {
        dropOn(kJugs[static_cast<std::size_t>(k)], kJar);
        sim.seconds(2.6f);
    }
    void mix() {
        sim.click("/Canvas/MixButton");
        sim.seconds(3.1f);
    }
    void pour(int fruit) {
        dropOn("/Juicer", "/SlushMachine/Hole" + std::to_string(fruit + 1));
        sim.seconds(3.4f);
    }
    void fruitCycle(int fruit) {
        cut(fruit);
        slices(fruit);
        for (int k = 0; k < 3; ++k) jug(k);
        mix();
        pour(fruit);
    }
    void allFruits() {
        for (int f = 0; f < 4; ++f) fruitCycle(f);
    }
    // From the fourth pour's end to the glass aside: the glass armed, dropped, four layers.
    void layers() {
        sim.seconds(2.5f);
        dropOn("/Glass", "/Layer1");
        sim.seconds(2.7f);
        for (int k = 1; k <= 4; ++k) {
            sim.click("/Canvas/SlushButton" + std::to_string(k));
            sim.seconds(k < 4 ? 3.2f : 2.1f);
        }
    }
    // From the glass aside to the cubes ready.
    void iceToCubes() {
        dropOn("/WaterJug", "/IceBox");
        sim.seconds(3.6f);
        sim.click("/Canvas/FreezerButton");
        sim.seconds(0.2f);
        drop("/IceBox", kInFreezer);
        sim.seconds(3.1f);
        drop("/IceBox", kOnShadow);
        sim.seconds(2.1f);
        sim.press("/Hammer");
        sim.frame();
        sim.release();
        sim.seconds(3.1f + 1.9f);
    }

    void noExceptions() {
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }
};

}  // namespace slush_test
