// The shake scene on its real file: the start step by ShakeCounter, the fruit cut twice (also
// with "line1" last), the pieces into the juicer, the milk and sugar, the juicer held, the
// juicer into the glass, a design from each grid rubbed in, and the series of four with its
// completion panel; presses while things slide in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/playback/script.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_road_test.h"
#include "kitchen/dough_shake/making_drag.h"
#include "kitchen/register_kitchen.h"

namespace {

using engine::Prefs;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::CakeMakingManager;
using kitchen::MakingDrag;

const Vector3 kBoard{-1, -4.2f, 0};
const Vector3 kSlot{-2.3f, -3.35f, 0};

struct ShakeRoad : kitchen_road::KitchenRoad {
    ShakeRoad() : KitchenRoad("Shake") {}

    // Starts "Shake" again with the counter at `counter`.
    void restartAt(int counter) {
        Prefs::setInt("ShakeCounter", counter);
        sim.world().loadScene("Shake");
        sim.frames(2);  // the load, then the start step
    }
    std::string fruit() { return "/Fruit" + std::to_string(Prefs::getInt("ShakeCounter")); }

    // The knife over the fruit's cut lines, in the order given.
    void cut(const std::vector<std::string>& lines) {
        sim.press("/Knife");
        sim.frame();
        for (const std::string& l : lines) {
            const Vector3 at = pos(fruit() + (l == "line1" ? "/Piece2/line1" : "/Piece0/line2"));
            // The knife's blade sits a little left of its origin.
            sim.moveTo(at.x + 0.15f, at.y);
            sim.frames(3);
        }
        sim.release();
        sim.frame();
    }

    // From the start to the lid being off: the fruit lands, is cut, the knife leaves.
    void toPieces(const std::vector<std::string>& lines = {"line1", "line2"}) {
        sim.seconds(5.1f);
        ASSERT_TRUE(near(fruit(), kBoard)) << pos(fruit()).x << "," << pos(fruit()).y;
        cut(lines);
        EXPECT_FALSE(sim.obj(fruit() + "/Piece2/line1").activeSelf());
        EXPECT_FALSE(sim.obj(fruit() + "/Piece0/line2").activeSelf());
        sim.seconds(6);  // scatter, knife away, juicer in, lid off
        ASSERT_TRUE(sim.get<MakingDrag>("/Knife").isStop);
        ASSERT_TRUE(near("/JocerMachinne", {2.56f, -2.92f, 0}));
        ASSERT_TRUE(sim.get<engine::BoxCollider2D>(fruit() + "/Piece1").enabled());
    }

    // The three pieces into the juicer; the milk jug comes to the slot.
    void piecesIn() {
        for (int p = 0; p < 3; ++p) {
            const std::string piece = fruit() + "/Piece" + std::to_string(p);
            const Vector3 j = pos("/JocerMachinne");
            dropOn(piece, j);
            EXPECT_EQ(sim.obj(piece).tag, "Player");
            sim.seconds(1.8f);
        }
        EXPECT_EQ(manager().counter2, 3);
        sim.seconds(1);
        ASSERT_TRUE(near("/MilkJug", kSlot));
    }

    // Milk and sugar into the juicer; the lid goes on and the juicer comes to the middle.
    void milkAndSugar() {
        dropOn("/MilkJug", pos("/JocerMachinne"));
        sim.seconds(7);
        ASSERT_TRUE(near("/Sugar", kSlot));
        dropOn("/Sugar", pos("/JocerMachinne"));
        sim.seconds(6 + 2 + 1 + 1 + 1.3f + 1.2f);
        ASSERT_TRUE(sim.obj("/Canvas/MachineButton").activeSelf());
        ASSERT_TRUE(near("/JocerMachinne", {0, -1.47f, 0}));
        EXPECT_NEAR(engine::Camera::main()->orthographicSize, 4.4f, 1e-3f);  // zoomed in on the juicer
    }

    // Holds the juicer's button until the slider reaches 0.9, then lets go.
    void holdJuicer() {
        holdToFull("/Canvas/MachineButton");
        sim.seconds(0.2f);
        ASSERT_FALSE(sim.obj("/Canvas/MachineButton").activeSelf());
        sim.seconds(3);  // the follow-up: the juicer draggable, the glass in place
        ASSERT_TRUE(near("/ShakeGlass", {-2, -3, 0}));
        EXPECT_NEAR(engine::Camera::main()->orthographicSize, 5, 1e-3f);  // and out again
    }

    // The juicer onto the glass; the glass is presented with its grid buttons.
    void pourIntoGlass() {
        dropOn("/JocerMachinne", pos("/ShakeGlass"));
        ASSERT_TRUE(sim.get<MakingDrag>("/JocerMachinne").isStop);
        sim.seconds(5 + 1.8f);
        ASSERT_TRUE(near("/ShakeGlass", {0, -1.2f, 0}));
        ASSERT_TRUE(sim.obj("/Canvas/DecoButtonGroups/DecoButtons" + std::to_string(Prefs::getInt("ShakeCounter")))
                        .activeSelf());
    }

    // Opens grid `g`, picks design 1 and rubs the cone over the part's spots.
    void decorate(int g) {
        const std::string shake = std::to_string(Prefs::getInt("ShakeCounter"));
        sim.click("/Canvas/DecoButtonGroups/DecoButtons" + shake + "/" + std::to_string(g));
        sim.seconds(0.6f);
        sim.click("/Canvas/Grids/GridsParent" + shake + "/Grid" + std::to_string(g) + "/1");
        sim.seconds(1.1f);
        const std::string face = "/ShakeGlass/Face" + std::to_string(g + 1);
        ASSERT_TRUE(sim.get<engine::BoxCollider2D>("/Cone").enabled());
        sim.press("/Cone");
        sim.frame();
        const int spots = sim.obj(face).transform().childCount();
        for (int s = 0; s < spots && sim.get<engine::BoxCollider2D>("/Cone").enabled(); ++s) {
            const Vector3 at = pos(face + "/Spot" + std::to_string(s));
            sim.moveTo(at.x, at.y - 0.15f);
            sim.frames(3);
        }
        sim.release();
        sim.frame();
        EXPECT_FALSE(sim.get<engine::BoxCollider2D>("/Cone").enabled());  // the part is done
        for (int s = 0; s < spots; ++s)
            EXPECT_TRUE(sim.get<engine::SpriteMask>(face + "/Spot" + std::to_string(s)).enabled());
        sim.seconds(1);
    }

    void playShake() {
        ASSERT_NO_FATAL_FAILURE(toPieces());
        ASSERT_NO_FATAL_FAILURE(piecesIn());
        ASSERT_NO_FATAL_FAILURE(milkAndSugar());
        ASSERT_NO_FATAL_FAILURE(holdJuicer());
        ASSERT_NO_FATAL_FAILURE(pourIntoGlass());
        for (int g = 0; g < 3; ++g) ASSERT_NO_FATAL_FAILURE(decorate(g));
    }
};

TEST(Shake, ASeriesOfFourEndsOnTheCompletionPanel) {
    ShakeRoad r;
    for (int shake = 0; shake < 4; ++shake) {
        SCOPED_TRACE("shake " + std::to_string(shake));
        ASSERT_EQ(Prefs::getInt("ShakeCounter"), shake);
        ASSERT_NO_FATAL_FAILURE(r.playShake());
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/ShakeGlass/Face1").sprite.name(),
                  "kitchenDesign1_" + std::to_string((1 + shake) % 3));
        r.noExceptions();
        r.sim.click("/Canvas/NextShakeButton");
        r.sim.frames(2);
    }
    EXPECT_EQ(Prefs::getInt("ShakeCounter"), 4);
    EXPECT_TRUE(r.sim.obj("/Canvas/LevelComplete").activeSelf());
    EXPECT_FALSE(r.sim.obj("/Canvas/NextShakeButton").activeSelf());
    EXPECT_EQ(r.sim.log().count("Scene loaded: Shake"), 4);
}

}  // namespace

namespace {

// The start step by the stored counter: a value outside 0 to 3 begins a new series at 0; the
// juicer and the glass are dressed for the shake, and that shake's fruit lands on the board.
TEST(ShakeStart, DressesTheShakeOfTheCounterAndStartsANewSeriesOutsideIt) {
    struct Case {
        int stored, shake;
        const char* layer;
        engine::Color stream;
    };
    const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, brown{111 / 255.0f, 53 / 255.0f, 19 / 255.0f, 1};
    const Case cases[] = {
        {-1, 0, "kitchenGlassShine", white}, {0, 0, "kitchenGlassShine", white}, {1, 1, "kitchenGlassBerry", red},
        {2, 2, "kitchenGlassShine", white},  {3, 3, "kitchenGlassShine", brown}, {4, 0, "kitchenGlassShine", white},
    };
    ShakeRoad r;
    for (const Case& c : cases) {
        SCOPED_TRACE("ShakeCounter " + std::to_string(c.stored));
        r.restartAt(c.stored);
        EXPECT_EQ(Prefs::getInt("ShakeCounter"), c.shake);
        const std::string n = std::to_string(c.shake);
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/JocerMachinne/Juice").sprite.name(), "kitchenJuice" + n);
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/ShakeGlass/Contents").sprite.name(), "kitchenShake" + n);
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/ShakeGlass/Layer").sprite.name(), c.layer);
        const engine::Color got = r.sim.get<engine::ParticleSystem>("/JocerMachinne/Pour").startColor;
        EXPECT_NEAR(got.r, c.stream.r, 1e-4f);
        EXPECT_NEAR(got.g, c.stream.g, 1e-4f);
        EXPECT_NEAR(got.b, c.stream.b, 1e-4f);
        r.sim.seconds(5.1f);
        EXPECT_TRUE(r.near("/Fruit" + n, kBoard));
        for (int other = 0; other < 4; ++other)
            if (other != c.shake) {
                EXPECT_FALSE(r.near("/Fruit" + std::to_string(other), kBoard));
            }
        r.noExceptions();
    }
}

// The fruit's second cut sends the knife away whichever line it is, in every shake.
TEST(Shake, ALastCutByLine1AlsoSendsTheKnifeAway) {
    ShakeRoad r;
    for (int shake : {0, 2}) {
        SCOPED_TRACE("shake " + std::to_string(shake));
        r.restartAt(shake);
        ASSERT_NO_FATAL_FAILURE(r.toPieces({"line2", "line1"}));
        EXPECT_TRUE(r.near("/Knife", {7, -3.64f, 0}));
        r.noExceptions();
    }
}

// The juicer's hold: a release below 0.9 keeps the level and the next press goes on from it; a
// release and a new press within 0.1 s keep one tick every 0.1 s; the release at 0.9 completes
// once, with no tick after it; every tick vibrates once.
TEST(ShakeJuicer, OneTickingSequenceOneCompletionAndAVibrationPerTick) {
    ShakeRoad r;
    ASSERT_NO_FATAL_FAILURE(r.toPieces());
    ASSERT_NO_FATAL_FAILURE(r.piecesIn());
    ASSERT_NO_FATAL_FAILURE(r.milkAndSugar());
    const int before = engine::Application::vibrationCount();

    r.sim.press("/Canvas/MachineButton");
    r.sim.seconds(3);
    r.sim.release();
    r.sim.seconds(0.2f);
    const float kept = r.slider();
    EXPECT_NEAR(kept, 0.30f, 0.025f);
    EXPECT_TRUE(r.sim.obj("/MachineHand").activeSelf());
    r.sim.seconds(2);
    EXPECT_FLOAT_EQ(r.slider(), kept);  // idle: nothing ticks

    // Let go and press again at once, several times: the level still rises 0.01 per 0.1 s.
    r.sim.press("/Canvas/MachineButton");
    r.sim.frame();
    const float from = r.slider();
    for (int k = 0; k < 5; ++k) {
        r.sim.seconds(0.35f);
        r.sim.release();
        r.sim.frame();
        r.sim.press("/Canvas/MachineButton");
        r.sim.frame();
    }
    r.sim.seconds(0.15f);
    const float elapsed = 5 * (0.35f + 2 / 60.0f) + 0.15f;
    EXPECT_NEAR(r.slider() - from, elapsed / 0.1f * 0.01f, 0.025f);

    for (int f = 0; f < 1200 && r.slider() < 0.9f; ++f) r.sim.frame();
    const float peak = r.slider();
    r.sim.release();
    r.sim.seconds(0.2f);
    EXPECT_FALSE(r.sim.obj("/Canvas/MachineButton").activeSelf());
    EXPECT_FALSE(r.sim.obj("/Canvas/StatusSlider").activeSelf());
    const int ticks = engine::Application::vibrationCount() - before;
    EXPECT_NEAR(ticks, (peak + 0.01f) / 0.01f, 1.01f);
    r.sim.seconds(2);
    EXPECT_EQ(engine::Application::vibrationCount() - before, ticks);  // no tick after completion
    EXPECT_FLOAT_EQ(r.slider(), 0);
    EXPECT_EQ(r.sim.log().count("Scene loaded: Shake"), 1);
    r.noExceptions();
}

// A child does not wait: the knife grabbed while it still slides in cuts all the same, the hold
// button pressed while the juicer still glides to the middle runs it, and the grid and design
// buttons tapped while the glass is still presented and the grid still bounces up work.
TEST(Shake, PressesDuringSlidesAndGlides) {
    ShakeRoad r;
    r.sim.seconds(2.4f);  // the knife is bouncing in
    const Vector3 mid = r.pos("/Knife");
    ASSERT_FALSE(r.near("/Knife", {2.5f, -3.64f, 0}));
    ASSERT_FALSE(r.near("/Knife", {9.5f, -3.64f, 0})) << mid.x;
    r.sim.press("/Knife");
    r.sim.frames(5);
    r.sim.release();
    r.sim.seconds(3);
    ASSERT_NO_FATAL_FAILURE(r.toPieces());
    ASSERT_NO_FATAL_FAILURE(r.piecesIn());

    r.dropOn("/MilkJug", r.pos("/JocerMachinne"));
    r.sim.seconds(7);
    r.dropOn("/Sugar", r.pos("/JocerMachinne"));
    r.sim.seconds(6 + 2 + 1 + 1 + 0.4f);  // the juicer is gliding to the middle
    ASSERT_TRUE(r.sim.obj("/Canvas/MachineButton").activeSelf());
    ASSERT_FALSE(r.near("/JocerMachinne", {0, -1.47f, 0}));
    r.sim.press("/Canvas/MachineButton");
    r.sim.seconds(1);
    EXPECT_GT(r.slider(), 0.08f);
    for (int f = 0; f < 1200 && r.slider() < 0.9f; ++f) r.sim.frame();
    r.sim.release();
    r.sim.seconds(3.2f);
    r.dropOn("/JocerMachinne", r.pos("/ShakeGlass"));
    r.sim.seconds(5.4f);  // the glass is on its way up
    ASSERT_FALSE(r.near("/ShakeGlass", {0, -1.2f, 0}));
    r.sim.click("/Canvas/DecoButtonGroups/DecoButtons0/2");
    r.sim.seconds(0.1f);
    r.sim.click("/Canvas/Grids/GridsParent0/Grid2/0");
    r.sim.seconds(1.5f);
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/ShakeGlass/Face3").sprite.name(), "kitchenDesign3_0");
    EXPECT_TRUE(r.sim.get<engine::BoxCollider2D>("/Cone").enabled());
    r.noExceptions();
}

}  // namespace

namespace {

// The first shake as a pointer script (scripts/roads/shake.script), run the way
// `minigames --script` runs it: its last tap, on the next-shake button, starts the second shake.
TEST(ShakeRoadScript, ThePointerScriptMakesTheFirstShake) {
    engine::playback::registerInputVerbs();
    auto script = engine::playback::ScriptRunner::parseFile("scripts/roads/shake.script");
    ShakeRoad r;
    double t = 0;
    bool decorated = false;
    while (t < 75) {
        script.runDue(r.sim.world(), t);
        if (!decorated && r.sim.scene() == "Shake" && r.sim.log().count("Scene loaded: Shake") == 1)
            decorated = r.sim.get<engine::SpriteMask>("/ShakeGlass/Face3/Spot3").enabled() &&
                        r.sim.get<engine::SpriteMask>("/ShakeGlass/Face1/Spot7").enabled();
        r.sim.frame();
        t += 1.0 / 60.0;
    }
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(decorated);
    EXPECT_EQ(Prefs::getInt("ShakeCounter"), 1);
    EXPECT_EQ(r.sim.log().count("Scene loaded: Shake"), 2);
    r.noExceptions();
}

}  // namespace
