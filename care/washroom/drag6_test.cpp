// Drag6 on small fixture scenes: its glide at 35 world units per second, the "Finish" hold, the
// step lock, and the towel rows that need no manager.
#include "care/washroom/drag6.h"

#include <string>

#include <gtest/gtest.h>

#include "care/register_care.h"
#include "common/drag_test_scene.h"
#include "engine/testing/sim.h"

namespace {

using care::Drag6;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

// True up to and including `eps`, measured as straight-line distance.
bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

Json fixture(Json objects) {
    return drag_test::dragScene("Fixture", std::move(objects));
}

Json draggable(const std::string& name, const std::string& tag, float x, Json drag = Json::object()) {
    return drag_test::draggable(name, x, 0, tag, std::move(drag), 0, "Drag6");
}

// Targets stand at y = 3 while draggables start at y = 0, so the towel meets one only after it is
// moved there.
Json target(const std::string& name, const std::string& tag, float x) {
    return Json{{"name", name},
                {"tag", tag},
                {"position", {x, 3, 0}},
                {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}})}};
}

// Each case presses at x = 4 and drags to x = -3; only the unlocked, untagged item follows and has
// a way back.
TEST(Drag6, GlidesBackAtThirtyFiveUnitsASecondUnlessHeldOrLocked) {
    care::registerCare();
    struct Case {
        const char* tag;
        Json drag;
        Vector3 afterDrag;   // where the drag frames left it
        Vector3 afterTenth;  // 0.1 s after the release
    };
    // 35 * (0.0167 + 0.1) is about 4.08, so the item is expected near x = 1.08, still short of its
    // press point at 4.
    const float step = 35 * (1.0f / 60 + 0.1f);  // the release frame glides too
    const Case cases[] = {
        {"Untagged", Json::object(), {-3, 0, 0}, {-3 + step, 0, 0}},
        {"Finish", Json::object(), {4, 0, 0}, {4, 0, 0}},  // held in place, so nothing to glide
        {"Untagged", Json{{"isStop", true}}, {4, 0, 0}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.drag.dump());
        // A new Sim for every case keeps positions and locks from carrying over.
        Sim sim(fixture(Json::array({draggable("Item", c.tag, 4, c.drag)})), 1);
        sim.frame();
        sim.press("Item");
        sim.frame();
        sim.moveTo(-3, 0);
        sim.frame();
        EXPECT_TRUE(near(sim.obj("Item").transform().position(), c.afterDrag));
        sim.release();
        sim.frame();
        sim.frame(0.1f);
        EXPECT_TRUE(near(sim.obj("Item").transform().position(), c.afterTenth, 1e-2f));
        // About 2.92 units remain and 0.3 s could cover 10.5, so this also shows that the glide
        // stops at the press point instead of running past it.
        sim.seconds(0.3f);
        EXPECT_TRUE(near(sim.obj("Item").transform().position(), {4, 0, 0})) << "back where it was pressed";
        EXPECT_FALSE(sim.get<Drag6>("Item").isDone);
    }
}

// The order of the targets matters: the two that need no manager come first, so the log can be
// checked as still clear of exceptions before the drop causes one.
TEST(Drag6, TheTowelSwitchesOffWhatItEntersAndReportsOnlyDrops) {
    care::registerCare();
    Sim sim(fixture(Json::array({draggable("towel", "Untagged", -4), target("Spot", "part", 0),
                                 target("Drop", "fruit", 3), target("Other", "sp", -3)})),
            1);
    sim.frame();
    sim.press("towel");
    sim.frame();
    for (const char* t : {"Other", "Spot"}) {
        sim.moveTo(t);
        // A few frames at each target let the trigger enter be delivered before the state is read.
        sim.frames(4);
    }
    EXPECT_TRUE(sim.obj("Other").activeSelf()) << "no row for that tag";
    EXPECT_FALSE(sim.obj("Spot").activeSelf()) << "a spot goes without a manager";
    EXPECT_FALSE(sim.log().contains("Exception in"));
    sim.moveTo("Drop");
    sim.frames(4);
    // The drop is inactive although its handler failed, which fixes the order of the two
    // statements in the "fruit" row.
    EXPECT_FALSE(sim.obj("Drop").activeSelf()) << "deactivated before the manager is asked";
    EXPECT_TRUE(sim.log().contains("Exception in Drag6")) << "the missing manager is logged";
    sim.release();
    sim.frame();
}

}  // namespace
