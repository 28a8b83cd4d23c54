// The dough kitchen's roads on the real scene files: "CupCakeDoughMaking" (five pours, the spoon
// stirs, the panel) and "DonutsDoughMaking" (five pours, the bowl aside, the hand mixer, the
// panel), through the harness and as pointer scripts; a spoon or mixer lingering past the end;
// a tool carried across "Black Strip"; presses during slides and glides.
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/making_drag.h"
#include "kitchen/register_kitchen.h"
#include "shell/tween_helpers.h"

namespace {

using engine::Vector3;
using engine::testing::Sim;
using kitchen::MakingDrag;

const Vector3 kSlot{-2.3f, -3.35f, 0};
const char* const kPours[] = {"/flour", "/waterjug", "/Egg", "/MilkJug", "/Sugar"};

struct Road {
    Sim sim;
    explicit Road(const std::string& scene) : sim((kitchen::registerKitchen(), std::string(scene)), 1) { sim.frame(); }

    Vector3 pos(const std::string& p) { return sim.obj(p).transform().position(); }
    bool at(const std::string& p, Vector3 where, float eps = 1e-2f) { return Vector3::Distance(pos(p), where) <= eps; }
    MakingDrag& drag(const std::string& p) { return sim.get<MakingDrag>(p); }
    bool shown(const std::string& p) { return sim.obj(p).activeInHierarchy(); }
    float stirred() { return sim.get<engine::SpriteRenderer>("/bowl/Stirred").color.a; }
    unsigned completions() { return sim.get<engine::ParticleSystem>("/Effects/FullParti").playCount(); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }
    // Runs frames until `done` holds, at most `seconds` of game time; answers whether it held.
    template <class F>
    bool until(F done, float seconds) {
        return engine::testing::until(sim, done, seconds);
    }
    // Presses the tool, carries it to (x, y) and lets it go there.
    void dropAt(const std::string& p, float x, float y) {
        sim.press(p);
        sim.frame();
        sim.moveTo(x, y);
        sim.frames(2);
        sim.release();
        sim.frame();
    }
    void intoBowl(const std::string& p) {
        const Vector3 b = pos("/bowl");
        dropAt(p, b.x, b.y);
    }
    // The bowl and the flour arrive; then each tool is poured as it reaches the arrival slot.
    void pourAll() {
        sim.seconds(2.1f);
        ASSERT_TRUE(at("/bowl", {1.15f, -3.64f, 0}));
        ASSERT_TRUE(at("/flour", {-2.38f, -4, 0}));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(kPours[i]);
            intoBowl(kPours[i]);
            ASSERT_TRUE(drag(kPours[i]).isStop) << "not poured";
            EXPECT_FALSE(sim.get<engine::BoxCollider2D>(kPours[i]).enabled());
            if (i + 1 < 5) {
                ASSERT_TRUE(until([&] { return at(kPours[i + 1], kSlot); }, 8)) << kPours[i + 1] << " did not arrive";
                EXPECT_FALSE(shown(kPours[i]));
            }
        }
    }
};

TEST(DoughRoad, CupCakePoursStirsAndShowsThePanelOnce) {
    Road r("CupCakeDoughMaking");
    r.pourAll();
    ASSERT_TRUE(r.until([&] { return r.at("/spoon", kSlot); }, 8));
    EXPECT_FALSE(r.shown("/Sugar"));
    EXPECT_TRUE(r.shown("/bowl/EggYolk"));
    for (const char* layer : {"/bowl/FlourBase", "/bowl/Water", "/bowl/Milk", "/bowl/Sugar"})
        EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>(layer).enabled()) << layer;

    // The spoon is held in the bowl: the hint shows on the press and hides on entering, the dough
    // is stirred to 0.8, and the spoon keeps touching the bowl while it leaves.
    const Vector3 b = r.pos("/bowl");
    r.sim.press("/spoon");
    r.sim.frame();
    EXPECT_TRUE(r.shown("/Hint"));
    r.sim.moveTo(b.x, b.y);
    r.sim.frames(2);
    EXPECT_FALSE(r.shown("/Hint"));
    ASSERT_TRUE(r.until([&] { return r.drag("/spoon").isStop; }, 20));
    EXPECT_NEAR(r.stirred(), 0.8f, 0.0015f);
    EXPECT_FALSE(r.shown("/Canvas/LevelComplete"));
    r.sim.seconds(4.1f);
    EXPECT_TRUE(r.shown("/Canvas/LevelComplete"));
    EXPECT_EQ(r.completions(), 1u);
    r.sim.seconds(5);
    r.sim.release();
    r.sim.seconds(5);
    EXPECT_EQ(r.completions(), 1u) << "the completion repeated";
    EXPECT_NEAR(r.stirred(), 0.8f, 0.0015f);

    r.sim.click("/Canvas/LevelComplete/ReplayButton");
    r.sim.frames(2);
    EXPECT_FALSE(r.shown("/Canvas/LevelComplete"));
    EXPECT_EQ(r.sim.world().activeSceneName(), "CupCakeDoughMaking");
    r.noExceptions();
}

TEST(DoughRoad, DonutsPoursThenTheHandMixerFillsTheBarAndShowsThePanelOnce) {
    Road r("DonutsDoughMaking");
    r.pourAll();
    ASSERT_TRUE(r.until([&] { return r.at("/HandGrander", {2.4f, -3.35f, 0}); }, 8));
    EXPECT_TRUE(r.at("/bowl", {-2.2f, -3.35f, 0}));
    EXPECT_TRUE(r.shown("/Canvas/MixBar"));
    EXPECT_FALSE(r.at("/spoon", kSlot, 1)) << "the spoon has no part here";

    // Held over the bowl until the bar is full; the mixer leaves and still touches the bowl.
    r.sim.press("/HandGrander");
    r.sim.frame();
    r.sim.moveTo(-2.2f, -2.3f);
    auto& bar = r.sim.get<engine::Slider>("/Canvas/MixBar");
    r.sim.seconds(1);
    EXPECT_GT(bar.value(), 0.02f);
    EXPECT_TRUE(r.sim.get<engine::AudioSource>("/Sounds/DoughMixer").isPlaying());
    ASSERT_TRUE(r.until([&] { return !r.shown("/Canvas/MixBar"); }, 30));
    EXPECT_NEAR(bar.value(), 0.9f, 0.001f);
    EXPECT_FALSE(r.sim.get<engine::AudioSource>("/Sounds/DoughMixer").isPlaying());
    r.sim.seconds(3.1f);
    EXPECT_TRUE(r.shown("/Canvas/LevelComplete"));
    EXPECT_FALSE(r.shown("/HandGrander"));
    r.sim.release();
    r.sim.seconds(6);
    EXPECT_EQ(r.completions(), 1u);
    EXPECT_NEAR(bar.value(), 0.9f, 0.001f);
    r.noExceptions();
}

// The pointer roads, run the way `minigames --script` runs them: each step before the first frame
// whose time has reached it. Both end on the panel's Replay, which starts the scene afresh.
TEST(DoughRoad, ThePointerScriptsPlayBothRoadsToThePanel) {
    struct Case {
        const char* scene;
        const char* script;
        double panelBy;  // the panel shows by then, before the script's Replay
        double end;
    };
    const Case cases[] = {{"CupCakeDoughMaking", "scripts/roads/cupcake.script", 57.5, 59},
                          {"DonutsDoughMaking", "scripts/roads/donuts.script", 65.5, 67}};
    engine::playback::registerInputVerbs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto script = engine::playback::ScriptRunner::parseFile(c.script);
        Road r(c.scene);
        bool panel = false;
        unsigned completions = 0;
        engine::testing::playScript(r.sim, script, c.end, {.afterFrame = [&](double t) {
                                        if (t < c.panelBy && r.shown("/Canvas/LevelComplete")) {
                                            panel = true;
                                            completions = r.completions();
                                        }
                                    }});
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(panel) << "the road did not reach the panel";
        EXPECT_EQ(completions, 1u);
        EXPECT_FALSE(r.shown("/Canvas/LevelComplete")) << "Replay did not start the scene again";
        EXPECT_TRUE(r.shown("/flour"));
        EXPECT_FALSE(r.drag("/flour").isStop);
        EXPECT_EQ(r.completions(), 0u);
        r.noExceptions();
    }
}

// A tool carried up to the shelf hits "Black Strip": it is back at its press point at once and
// ignores the pointer; the release neither glides nor plays the leave sound, and frees it again.
TEST(DoughRoad, AToolCarriedAcrossTheBlackStripIsSentBackUntilTheRelease) {
    Road r("CupCakeDoughMaking");
    r.sim.seconds(2.1f);
    const Vector3 home = r.pos("/flour");
    r.sim.press("/flour");
    r.sim.frame();
    r.sim.moveTo(home.x, 4.8f);
    r.sim.frames(3);
    EXPECT_TRUE(r.drag("/flour").done2);
    EXPECT_TRUE(r.at("/flour", home, 1e-4f));
    r.sim.moveTo(1, 1);
    r.sim.frames(3);
    EXPECT_TRUE(r.at("/flour", home, 1e-4f)) << "it followed the pointer while sent back";
    r.sim.release();
    r.sim.frame();
    EXPECT_FALSE(r.drag("/flour").isStop);
    EXPECT_FALSE(r.drag("/flour").isDone);
    EXPECT_FALSE(r.sim.get<engine::AudioSource>("/Sounds/DoughLeave").isPlaying());
    EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>("/flour").enabled());
    // Free again: it pours as usual.
    r.intoBowl("/flour");
    EXPECT_TRUE(r.drag("/flour").isStop);
    r.noExceptions();
}

// A child does not wait: the flour grabbed while it slides in, the water jug dropped short of the
// bowl and caught again during its glide back, and the mixer grabbed while it comes in, each
// still goes into the bowl.
TEST(DoughRoad, ToolsGrabbedDuringSlidesAndGlidesStillPour) {
    Road r("DonutsDoughMaking");
    r.sim.seconds(1.5f);  // the flour is halfway in
    const Vector3 mid = r.pos("/flour");
    ASSERT_FALSE(r.at("/flour", {-2.38f, -4, 0}, 0.1f));
    ASSERT_FALSE(r.at("/flour", {-12, -4, 0}, 0.1f));
    r.intoBowl("/flour");
    EXPECT_TRUE(r.drag("/flour").isStop) << "grabbed mid-slide at " << mid.x;

    ASSERT_TRUE(r.until([&] { return r.at("/waterjug", kSlot); }, 8));
    r.dropAt("/waterjug", -5, 1);
    EXPECT_TRUE(r.drag("/waterjug").isDone);
    r.sim.seconds(0.2f);  // gliding back
    ASSERT_FALSE(r.at("/waterjug", kSlot, 0.1f));
    r.intoBowl("/waterjug");
    EXPECT_TRUE(r.drag("/waterjug").isStop);
    EXPECT_FALSE(r.drag("/waterjug").isDone);

    for (int i = 2; i < 5; ++i) {
        ASSERT_TRUE(r.until([&] { return r.at(kPours[i], kSlot); }, 8)) << kPours[i];
        r.intoBowl(kPours[i]);
    }
    // The mixer is caught on its way in and held on the bowl.
    ASSERT_TRUE(r.until([&] { return r.pos("/HandGrander").x < 9; }, 8));
    ASSERT_FALSE(r.at("/HandGrander", {2.4f, -3.35f, 0}, 0.1f));
    r.sim.press("/HandGrander");
    r.sim.frame();
    r.sim.moveTo(-2.2f, -2.3f);
    ASSERT_TRUE(r.until([&] { return !r.shown("/Canvas/MixBar"); }, 30));
    r.sim.release();
    r.sim.seconds(4);
    EXPECT_TRUE(r.shown("/Canvas/LevelComplete"));
    EXPECT_EQ(r.completions(), 1u);
    r.noExceptions();
}

}  // namespace
