// CakeMakingDrag4 on small scenes: following, the glide back at 7 units per second, the border
// and ReActive, the press effects, and the oven rows in a scene without the oven step.
#include "kitchen/oven/cake_making_drag4.h"

#include <string>

#include <gtest/gtest.h>

#include "common/drag_test_scene.h"
#include "engine/present/animation.h"
#include "engine/testing/road.h"
#include "kitchen/dough_shake/kitchen_rows.h"
#include "kitchen/register_kitchen.h"
#include "shell/tween_helpers.h"

namespace {

using drag_test::draggable;
using drag_test::dragScene;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::CakeMakingDrag4;

Json tool(const std::string& name, float x, float y, const std::string& tag = "Untagged") {
    Json o = draggable(name, x, y, tag, Json::object(), 0, "CakeMakingDrag4");
    o["components"].push_back({{"type", "ScaleHelper2"}, {"FinalScale", {1.2, 1.2, 1}}, {"loopType", "pingPong"},
                               {"time", 0.5}});
    o["components"].push_back({{"type", "Animator"}});
    return o;
}

Json strip() {
    return Json{{"name", "Black Strip"},
                {"position", {0, 3, 0}},
                {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {20, 0.5}}, {"isTrigger", true}}})}};
}

struct Scene {
    Sim sim;
    explicit Scene(Json objects) : sim((kitchen::registerKitchen(), dragScene("OvenDrag", std::move(objects))), 1) {
        sim.frame();
    }
    CakeMakingDrag4& drag(const std::string& p) { return sim.get<CakeMakingDrag4>(p); }
    Vector3 pos(const std::string& p) { return sim.obj(p).transform().position(); }
    bool pulsing(const std::string& p) { return sim.get<shell::ScaleHelper2>(p).enabled(); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }
};

TEST(CakeMakingDrag4, FollowsThenGlidesBackAtSevenUnitsPerSecond) {
    Scene s(Json::array({tool("Bowl", -4, -2), tool("HandGrander", 4, -2)}));
    drag_test::dragTo(s.sim, "/Bowl", 0, -2);
    EXPECT_TRUE(Vector3::Distance(s.pos("/Bowl"), {0, -2, 0}) < 1e-3f);
    EXPECT_FALSE(s.pulsing("/Bowl"));  // the press switched the pulse off
    EXPECT_FALSE(s.sim.get<engine::Animator>("/Bowl").enabled());
    s.sim.release();
    s.sim.frame();
    EXPECT_TRUE(s.drag("/Bowl").isDone);
    s.sim.seconds(0.5f);  // 3.5 units of the 4
    EXPECT_NEAR(s.pos("/Bowl").x, -3.5f, 0.15f);
    s.sim.seconds(0.2f);
    EXPECT_TRUE(Vector3::Distance(s.pos("/Bowl"), {-4, -2, 0}) < 1e-4f);
    EXPECT_FALSE(s.drag("/Bowl").isDone);

    // Only "HandGrander" keeps its animator while dragged.
    drag_test::dragTo(s.sim, "/HandGrander", 3, -1);
    EXPECT_TRUE(s.sim.get<engine::Animator>("/HandGrander").enabled());
    s.sim.release();
    s.sim.frame();
    s.noExceptions();
}

TEST(CakeMakingDrag4, ALockedObjectStaysAndTakesNoGlide) {
    Scene s(Json::array({tool("Tin", -4, -2, "Baskit")}));
    s.drag("/Tin").isStop = true;
    drag_test::dragTo(s.sim, "/Tin", 0, 0);
    s.sim.release();
    s.sim.frame();
    EXPECT_TRUE(Vector3::Distance(s.pos("/Tin"), {-4, -2, 0}) < 1e-4f);
    EXPECT_FALSE(s.drag("/Tin").isDone);
    s.noExceptions();
}

TEST(CakeMakingDrag4, TheBorderSendsBackUntilTheNextReleaseThenThePulseReturns) {
    Scene s(Json::array({tool("Tin", -4, -2, "Baskit"), strip()}));
    s.sim.press("/Tin");
    s.sim.frame();
    s.sim.moveTo(-4, 3);
    for (int f = 0; f < 30 && !s.drag("/Tin").done2; ++f) s.sim.frame();
    ASSERT_TRUE(s.drag("/Tin").done2);
    EXPECT_TRUE(s.drag("/Tin").isStop);
    EXPECT_TRUE(Vector3::Distance(s.pos("/Tin"), {-4, -2, 0}) < 1e-4f);
    // While the press lasts the pointer no longer moves it.
    s.sim.moveTo(2, 0);
    s.sim.seconds(0.2f);
    EXPECT_TRUE(Vector3::Distance(s.pos("/Tin"), {-4, -2, 0}) < 1e-4f);
    s.sim.release();
    s.sim.frame();
    EXPECT_FALSE(s.drag("/Tin").isStop);
    EXPECT_FALSE(s.drag("/Tin").done2);
    EXPECT_TRUE(s.pulsing("/Tin"));
    s.noExceptions();
}

TEST(CakeMakingDrag4, OvenRowsDoNothingWithoutTheOvenStep) {
    // The bowl on a tin, a tin on an "oven", a press on a "flower": no manager, no effect.
    Json oven = {{"name", "oven"},
                 {"position", {4, 0, 0}},
                 {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}}})}};
    Scene s(Json::array({tool("Bowl", -4, -2), tool("Tin", 0, -2, "Baskit"), tool("Flower", -4, 2, "flower"), oven}));
    drag_test::dragTo(s.sim, "/Bowl", 0, -2);
    s.sim.release();
    s.sim.frame();
    drag_test::dragTo(s.sim, "/Tin", 4, 0);
    s.sim.release();
    s.sim.frame();
    s.sim.press("/Flower");
    s.sim.frame();
    s.sim.release();
    s.sim.seconds(1);
    EXPECT_FALSE(s.drag("/Bowl").isStop);
    EXPECT_TRUE(Vector3::Distance(s.pos("/Tin"), {0, -2, 0}) < 1e-3f);  // glided back, not placed
    s.noExceptions();
}

TEST(CakeMakingDrag4, RowKeysAreOneTableAcrossEvents) {
    kitchen::registerKitchen();
    const std::size_t rows = CakeMakingDrag4::rows.size();
    kitchen::registerKitchen();  // registering again adds nothing
    EXPECT_EQ(CakeMakingDrag4::rows.size(), rows);
    EXPECT_GT(rows, 8u);  // the oven's eight and the kitchen's forwarded contacts
    // Another row on a taken key throws, whatever its event: an oven key and a kitchen key.
    auto never = [](CakeMakingDrag4&, engine::GameObject*) { return false; };
    auto nothing = [](CakeMakingDrag4&, engine::GameObject*) {};
    EXPECT_THROW(CakeMakingDrag4::rows.add({700, common::DragEvent::Press, never, nothing}), std::logic_error);
    EXPECT_THROW(CakeMakingDrag4::rows.add({kitchen::kitchenRowKey(10), common::DragEvent::Press, never, nothing}),
                 std::logic_error);
}

}  // namespace
