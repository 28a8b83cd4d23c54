// The slush making pointer road (scripts/roads/slushmaking.script), the input file that
// `minigames --scene SlushMaking --script` plays, run through the same script runner headless,
// with the state checked between its steps.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "kitchen/slush/slush_test_road.h"

namespace {

using namespace slush_test;

// Plays a pointer script against the loaded scene frame by frame and checks the scene's state at
// set moments of the same simulated clock. Script and checks both go by r.sim.realTime(), so a
// change to the script's timing means moving the checkpoints after it. Checkpoints must stand in
// ascending time, since the loop looks only at the next one, and must fall before the loop ends at
// 137 s.
TEST(SlushMakingScript, ThePointerRoadPlaysTheSlushToThePanel) {
    engine::playback::registerInputVerbs();
    auto script = engine::playback::ScriptRunner::parseFile("scripts/roads/slushmaking.script");
    Road r;

    struct Checkpoint {
        double at;
        std::function<void()> check;
    };
    // Takes n by value because the check runs long after this call has returned.
    auto pours = [&](int n) { return [&r, n] { EXPECT_EQ(r.m().poursDone(), n); }; };
    const std::vector<Checkpoint> checks = {
        {6.5, [&] { EXPECT_TRUE(r.shown("/FruitSlice1")) << "cut while the fruit slid in"; }},
        {10.7, [&] { EXPECT_EQ(r.obj(kJar).transform().childCount(), 4); }},
        {19.1, [&] { EXPECT_TRUE(r.shown("/Canvas/MixButton")); }},
        {25.9, pours(1)},
        {50.7, pours(2)},
        {75.5, pours(3)},
        {100.3, pours(4)},
        {105.6, [&] { EXPECT_TRUE(r.shown("/Canvas/SlushButton1")); }},
        {106.5, [&] { EXPECT_TRUE(near(r.pos("/Glass"), r.pos("/Layer2") + Vector3{0, 0.2f, 0})); }},
        {117.4, [&] { EXPECT_EQ(r.m().iceStage(), Stage::WaterJug); }},
        {121.3, [&] { EXPECT_TRUE(r.shown("/Canvas/FreezerButton")); }},
        {124.9, [&] { EXPECT_EQ(r.m().iceStage(), Stage::Frozen); }},
        {127.2, [&] { EXPECT_EQ(r.m().iceStage(), Stage::HammerReady); }},
        {132.2, [&] { EXPECT_EQ(r.obj("/GlassLid").transform().parent(), nullptr); }},
        {136.2,
         [&] {
             EXPECT_TRUE(r.shown("/Canvas/CompletedPanel"));
             EXPECT_TRUE(near(r.pos("/GlassLid"), {0, 0.8f, 0}));
         }},
    };
    std::size_t next = 0;
    while (r.sim.realTime() < 137.0) {
        // At most one checkpoint runs per frame, ahead of that frame's input, so it sees what
        // earlier frames left: the one at 6.5 runs in the first pass whose clock has reached 6.5.
        if (next < checks.size() && r.sim.realTime() >= checks[next].at) {
            SCOPED_TRACE(checks[next].at);
            checks[next].check();
            ++next;
        }
        script.runDue(r.sim.world(), r.sim.realTime());
        r.sim.frame();
    }
    // Fails when a checkpoint was never reached, which would otherwise pass unnoticed.
    EXPECT_EQ(next, checks.size());
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(r.sim.log().contains("Scene 'Selection'")) << "the panel's home button asks for the selection";
    r.noExceptions();
}

}  // namespace
