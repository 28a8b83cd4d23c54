// The shake scene on its real file: the start step by ShakeCounter, the fruit cut twice (also
// with "line1" last), the pieces into the juicer, the milk and sugar, the juicer held, the
// juicer into the glass, a design from each grid rubbed in, and the series of four with its
// completion panel; presses while things slide in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "kitchen/dough_shake/cake_making_manager.h"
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

struct ShakeRoad {
    Sim sim{(kitchen::registerKitchen(), "Shake"), 1};

    // Starts "Shake" again with the counter at `counter`.
    void restartAt(int counter) {
        Prefs::setInt("ShakeCounter", counter);
        sim.world().loadScene("Shake");
        sim.frame();
    }
    Vector3 pos(const std::string& p) { return sim.obj(p).transform().position(); }
    bool near(const std::string& p, Vector3 where, float eps = 2e-2f) {
        return Vector3::Distance(pos(p), where) <= eps;
    }
    CakeMakingManager& manager() { return sim.get<CakeMakingManager>("/Manager"); }
    float slider() { return sim.get<engine::Slider>("/Canvas/StatusSlider").value(); }
    std::string fruit() { return "/Fruit" + std::to_string(Prefs::getInt("ShakeCounter")); }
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
    }

    // Holds the juicer's button until the slider reaches 0.9, then lets go.
    void holdJuicer() {
        sim.press("/Canvas/MachineButton");
        for (int f = 0; f < 1200 && slider() < 0.9f; ++f) sim.frame();
        sim.release();
        sim.seconds(0.2f);
        ASSERT_FALSE(sim.obj("/Canvas/MachineButton").activeSelf());
        sim.seconds(3);  // the follow-up: the juicer draggable, the glass in place
        ASSERT_TRUE(near("/ShakeGlass", {-2, -3, 0}));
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
