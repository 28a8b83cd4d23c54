// The steps the kitchen's play-through tests take on a real scene: drags and drops by pointer,
// the hold buttons held to 0.9, lookups and the log check. Included by the tests only.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/present/ui.h"
#include "engine/testing/sim.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/register_kitchen.h"

namespace kitchen_road {

using engine::Vector3;

struct KitchenRoad {
    engine::testing::Sim sim;
    explicit KitchenRoad(const char* scene) : sim((kitchen::registerKitchen(), scene), 1) {}

    Vector3 pos(const std::string& p) { return sim.obj(p).transform().position(); }
    bool near(const std::string& p, Vector3 where, float eps = 2e-2f) {
        return Vector3::Distance(pos(p), where) <= eps;
    }
    kitchen::CakeMakingManager& manager() { return sim.get<kitchen::CakeMakingManager>("/Manager"); }
    float slider() { return sim.get<engine::Slider>("/Canvas/StatusSlider").value(); }
    void noExceptions() {
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }

    // Drags `path` to the world point and holds it there for a few frames, still pressed.
    void dragTo(const std::string& path, float x, float y) {
        sim.press(path);
        sim.frame();
        sim.moveTo(x, y);
        sim.frames(3);
    }
    void dropOn(const std::string& path, Vector3 at) {
        dragTo(path, at.x, at.y);
        sim.release();
        sim.frame();
    }
    // Holds a hold button until the status slider reaches 0.9, then lets go.
    void holdToFull(const std::string& button) {
        sim.press(button);
        for (int f = 0; f < 1200 && slider() < 0.9f; ++f) sim.frame();
        sim.release();
        sim.frame();
    }
};

}  // namespace kitchen_road
