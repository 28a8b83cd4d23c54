// The whole dough kitchen on its real scene file: the pours into the bowl and the spoon; four
// fruits cut twice each, twelve pieces, milk, sugar and the lid, the juicer held; five crusher
// hits, the cream into its bowl with milk, sugar and two powders, the bowl into the pan, the pan
// held on the stove, stirred, poured into the mould, the mould held in the fridge; the juicer
// into the bowl, the hand mixer, the panel and Next. Also the stove's and the fridge's holds, the
// pan after the mould, and the crusher's hop.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/playback/script.h"
#include "engine/present/rendering.h"
#include "engine/services/application.h"
#include "kitchen/dough_shake/kitchen_road_test.h"
#include "kitchen/dough_shake/making_drag.h"
#include "kitchen/oven/cake_making_drag4.h"

namespace {

using engine::Vector3;
using kitchen::MakingDrag;

const Vector3 kSlot{-2.3f, -3.35f, 0};
const Vector3 kBoard{-1, -4.2f, 0};

struct DoughRoad : kitchen_road::KitchenRoad {
    DoughRoad() : KitchenRoad("DoughMaking") {}

    bool shown(const std::string& p) { return sim.obj(p).activeInHierarchy(); }
    MakingDrag& drag(const std::string& p) { return sim.get<MakingDrag>(p); }

    // Flour, water, egg, milk and sugar into the bowl; the spoon stirs it.
    void dough() {
        sim.seconds(2.1f);
        const char* order[] = {"/flour", "/waterjug", "/Egg", "/MilkJug", "/Sugar"};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(order[i]);
            ASSERT_TRUE(near(order[i], i == 0 ? Vector3{-2.38f, -4, 0} : kSlot));
            dropOn(order[i], pos("/bowl"));
            ASSERT_TRUE(drag(order[i]).isStop);
            sim.seconds(i == 2 ? 5.5f : 7.0f);
        }
        ASSERT_TRUE(near("/spoon", kSlot));
        const Vector3 b = pos("/bowl");
        sim.press("/spoon");
        sim.frame();
        sim.moveTo(b.x, b.y + 0.6f);  // the spoon's bowl end is below its origin
        for (int f = 0; f < 2000 && !drag("/spoon").isStop; ++f) sim.frame();
        ASSERT_TRUE(drag("/spoon").isStop);
        sim.release();
        sim.frame();
    }

    void cutFruit(int k) {
        const std::string f = "/Fruit" + std::to_string(k);
        ASSERT_TRUE(near(f, kBoard)) << f;
        sim.press("/Knife");
        sim.frame();
        for (const char* line : {"/Piece2/line1", "/Piece0/line2"}) {
            const Vector3 at = pos(f + line);
            sim.moveTo(at.x + 0.15f, at.y);
            sim.frames(3);
        }
        sim.release();
        sim.frame();
        EXPECT_FALSE(shown(f + "/Piece2/line1"));
        EXPECT_FALSE(shown(f + "/Piece0/line2"));
    }

    // The fruit chain to the juicer's lid back on.
    void fruit() {
        sim.seconds(5);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("fruit " + std::to_string(k));
            ASSERT_NO_FATAL_FAILURE(cutFruit(k));
            sim.seconds(k < 3 ? 3.5f : 6.0f);
        }
        ASSERT_TRUE(drag("/Knife").isStop);
        // Fruits set aside at the same point lie on one another: a press takes the piece on top,
        // so the pieces go in from the last fruit down, and a piece already taken is skipped.
        for (int k = 3; k >= 0; --k)
            for (int p = 0; p < 3; ++p) {
                const std::string piece = "/Fruit" + std::to_string(k) + "/Piece" + std::to_string(p);
                if (!sim.exists(piece)) continue;
                dropOn(piece, pos("/JocerMachinne"));
                sim.seconds(1.8f);
            }
        EXPECT_EQ(manager().counter2, 12);
        sim.seconds(1);
        ASSERT_TRUE(near("/MilkJug", kSlot));
        dropOn("/MilkJug", pos("/JocerMachinne"));
        sim.seconds(7);
        ASSERT_TRUE(near("/Sugar", kSlot));
        dropOn("/Sugar", pos("/JocerMachinne"));
        sim.seconds(6 + 6.5f);
        ASSERT_TRUE(shown("/Canvas/MachineButton"));
    }

    // The juicer held; the cream form and the crusher come in.
    void juicer() {
        holdToFull("/Canvas/MachineButton");
        sim.seconds(4);
        ASSERT_FALSE(shown("/Canvas/MachineButton"));
        ASSERT_TRUE(near("/creamform", {-2, -3.8f, 0}));
        ASSERT_TRUE(near("/creamCrusher", {2.4f, -3.75f, 0}));
    }

    // Five hits at least a second apart; the crushed cream into its bowl.
    void crush() {
        for (int hit = 1; hit <= 5; ++hit) {
            SCOPED_TRACE("hit " + std::to_string(hit));
            const Vector3 f = pos("/creamform");
            dropOn("/creamCrusher", {f.x, f.y + 0.7f, 0});  // the crusher's head is below its grip
            EXPECT_EQ(manager().CrushCounter, hit);
            sim.seconds(1.2f);
        }
        EXPECT_FALSE(sim.get<engine::BoxCollider2D>("/creamCrusher").enabled());
        EXPECT_EQ(sim.get<engine::SpriteRenderer>("/creamform").sprite.name(), "kitchenCrushedCream");
        sim.seconds(0.5f);
        ASSERT_TRUE(near("/creambowl", {1.15f, -3.64f, 0}));
        dropOn("/creamform", pos("/creambowl"));
        sim.seconds(4);
        ASSERT_TRUE(near("/MilkJug", kSlot));
    }

    // Milk, sugar and the two powders into the cream bowl; the pan comes.
    void creamBowl() {
        dropOn("/MilkJug", pos("/creambowl"));
        sim.seconds(7);
        ASSERT_TRUE(near("/Sugar", kSlot));
        dropOn("/Sugar", pos("/creambowl"));
        sim.seconds(7);
        ASSERT_TRUE(near("/powder1", {-2, -3.8f, 0}));
        dropOn("/powder1", pos("/creambowl"));
        sim.seconds(7);
        ASSERT_TRUE(near("/powder2", kSlot));
        dropOn("/powder2", pos("/creambowl"));
        sim.seconds(7.5f);
        ASSERT_TRUE(near("/frypan", kSlot));
        ASSERT_NE(sim.obj("/creambowl").getComponent<MakingDrag>(), nullptr);
        EXPECT_EQ(sim.obj("/creambowl").getComponents<MakingDrag>().size(), 1u);
    }

    // The cream bowl into the pan, the pan onto the stove and held hot, the spoon stirs it.
    void pan() {
        dropOn("/creambowl", pos("/frypan"));
        sim.seconds(8);
        ASSERT_FALSE(shown("/creambowl"));
        ASSERT_TRUE(near("/stove", {2, -3.35f, 0}));
        dropOn("/frypan", pos("/stove"));
        sim.seconds(2.5f);
        ASSERT_TRUE(shown("/Canvas/StoveButton"));
        holdToFull("/Canvas/StoveButton");
        sim.seconds(1.5f);
        ASSERT_FALSE(shown("/Canvas/StoveButton"));
        ASSERT_NO_FATAL_FAILURE(stir());
    }

    // The spoon in the pan, entry after entry, until the stirring is done.
    void stir() {
        ASSERT_FALSE(drag("/stove/frypan").isStop);
        ASSERT_FALSE(drag("/spoon").isStop);
        int entries = 0;
        for (; entries < 30 && !drag("/spoon").isStop; ++entries) {
            const Vector3 p = pos("/stove/frypan");
            dragTo("/spoon", p.x, p.y + 0.6f);
            sim.moveTo(p.x - 3, p.y + 2);
            sim.frames(2);
            sim.release();
            sim.frame();
        }
        EXPECT_NEAR(entries, 10, 1);  // the pan's stirring is authored to take about ten
        sim.seconds(1.2f);
        ASSERT_TRUE(near("/creamShape", {1.15f, -3.64f, 0}));
    }

    // The pan into the mould, the mould into the fridge and held cold.
    void fridge() {
        dropOn("/stove/frypan", pos("/creamShape"));
        sim.seconds(10);
        ASSERT_TRUE(near("/fridge", {1.15f, -3.64f, 0}));
        const Vector3 inside = pos("/fridge") + Vector3{0, 1.4f, 0};  // lifted in, off the fridge's foot
        dropOn("/creamShape", inside);
        sim.seconds(2.8f);
        ASSERT_TRUE(shown("/Canvas/FridgeButton"));
        holdToFull("/Canvas/FridgeButton");
        sim.seconds(3.5f);
        ASSERT_FALSE(shown("/Canvas/FridgeButton"));
        ASSERT_TRUE(near("/bowl", {-1.18f, -3.52f, 0}));
        ASSERT_TRUE(near("/JocerMachinne", {2.38f, -3.18f, 0}));
    }

    // The juicer into the bowl, the hand mixer to full, the panel.
    void mixer() {
        dropOn("/JocerMachinne", pos("/bowl"));
        sim.seconds(5.6f);
        ASSERT_TRUE(near("/HandGrander", {2, -3.35f, 0}));
        const Vector3 b = pos("/bowl");
        dragTo("/HandGrander", b.x, b.y + 1.2f);  // the beaters hang below the mixer
        for (int f = 0; f < 2400 && !shown("/Canvas/LevelComplete"); ++f) sim.frame();
        sim.release();
        ASSERT_TRUE(shown("/Canvas/LevelComplete"));
    }
};

TEST(DoughMaking, TheWholeKitchenToThePanelAndNextToTheOven) {
    DoughRoad r;
    ASSERT_NO_FATAL_FAILURE(r.dough());
    ASSERT_NO_FATAL_FAILURE(r.fruit());
    ASSERT_NO_FATAL_FAILURE(r.juicer());
    ASSERT_NO_FATAL_FAILURE(r.crush());
    ASSERT_NO_FATAL_FAILURE(r.creamBowl());
    ASSERT_NO_FATAL_FAILURE(r.pan());
    ASSERT_NO_FATAL_FAILURE(r.fridge());
    ASSERT_NO_FATAL_FAILURE(r.mixer());
    r.noExceptions();
    r.sim.click("/Canvas/LevelComplete/Next");
    r.sim.frames(2);
    EXPECT_EQ(r.sim.scene(), "CakeMaking");
}

}  // namespace

namespace {

// The road up to the pan standing on the stove, its button shown.
void toStove(DoughRoad& r) {
    ASSERT_NO_FATAL_FAILURE(r.dough());
    ASSERT_NO_FATAL_FAILURE(r.fruit());
    ASSERT_NO_FATAL_FAILURE(r.juicer());
    ASSERT_NO_FATAL_FAILURE(r.crush());
    ASSERT_NO_FATAL_FAILURE(r.creamBowl());
    r.dropOn("/creambowl", r.pos("/frypan"));
    r.sim.seconds(8);
    r.dropOn("/frypan", r.pos("/stove"));
    r.sim.seconds(2.5f);
    ASSERT_TRUE(r.shown("/Canvas/StoveButton"));
}

// A hold released below 0.9 keeps its level and is resumed by the next press; quick re-presses
// keep one tick per 0.1 s; the release at 0.9 completes once, at the release, and no tick follows.
void holdEdges(DoughRoad& r, const std::string& button) {
    const int before = engine::Application::vibrationCount();
    r.sim.press(button);
    r.sim.seconds(2);
    r.sim.release();
    r.sim.seconds(0.2f);
    const float kept = r.slider();
    EXPECT_NEAR(kept, 0.2f, 0.025f);
    EXPECT_TRUE(r.shown("/MachineHand"));
    r.sim.seconds(1);
    EXPECT_FLOAT_EQ(r.slider(), kept);

    r.sim.press(button);
    r.sim.frame();
    const float from = r.slider();
    for (int k = 0; k < 5; ++k) {
        r.sim.seconds(0.35f);
        r.sim.release();
        r.sim.frame();
        r.sim.press(button);
        r.sim.frame();
    }
    r.sim.seconds(0.15f);
    EXPECT_NEAR(r.slider() - from, (5 * (0.35f + 2 / 60.0f) + 0.15f) / 0.1f * 0.01f, 0.025f);

    for (int f = 0; f < 1200 && r.slider() < 0.9f; ++f) r.sim.frame();
    const float peak = r.slider();
    r.sim.release();
    r.sim.frame();
    EXPECT_FALSE(r.shown(button));  // completed at the release
    const int ticks = engine::Application::vibrationCount() - before;
    EXPECT_NEAR(ticks, peak / 0.01f, 1.01f);
    r.sim.seconds(2);
    EXPECT_EQ(engine::Application::vibrationCount() - before, ticks);
    EXPECT_FLOAT_EQ(r.slider(), 0);
}

TEST(DoughMakingHolds, TheStoveAndTheFridgeTickOnceAtATimeAndCompleteOnce) {
    DoughRoad r;
    ASSERT_NO_FATAL_FAILURE(toStove(r));
    {
        SCOPED_TRACE("stove");
        ASSERT_NO_FATAL_FAILURE(holdEdges(r, "/Canvas/StoveButton"));
    }
    r.sim.seconds(1.5f);
    ASSERT_NO_FATAL_FAILURE(r.stir());
    r.dropOn("/stove/frypan", r.pos("/creamShape"));
    r.sim.seconds(10);
    r.dropOn("/creamShape", r.pos("/fridge") + Vector3{0, 1.4f, 0});
    r.sim.seconds(2.8f);
    {
        SCOPED_TRACE("fridge");
        r.sim.press("/Canvas/FridgeButton");
        r.sim.seconds(1);
        // The frost fades in with the level.
        EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>("/fridge/Frost").color.a, r.slider());
        r.sim.release();
        r.sim.seconds(0.2f);
        r.sim.get<engine::Slider>("/Canvas/StatusSlider").setValue(0);
        ASSERT_NO_FATAL_FAILURE(holdEdges(r, "/Canvas/FridgeButton"));
        EXPECT_GE(r.sim.get<engine::SpriteRenderer>("/fridge/Frost").color.a, 0.9f);  // not ticked after
    }
    r.noExceptions();
}

// The pan poured into the mould before the spoon stirred it: a later stir changes nothing, so
// the mould in the fridge's way stays where it is.
TEST(DoughMakingPan, TheSpoonNoLongerStirsThePanOnceItIsOnTheMould) {
    DoughRoad r;
    ASSERT_NO_FATAL_FAILURE(toStove(r));
    r.holdToFull("/Canvas/StoveButton");
    r.sim.seconds(1.6f);
    ASSERT_TRUE(r.near("/creamShape", {-2, -3.8f, 0}));
    r.dropOn("/stove/frypan", r.pos("/creamShape"));
    ASSERT_TRUE(r.drag("/stove/frypan").isStop);
    const float alpha = r.sim.get<engine::SpriteRenderer>("/stove/frypan/Stirred").color.a;
    for (int k = 0; k < 15; ++k) {
        const Vector3 p = r.pos("/stove/frypan");
        r.dragTo("/spoon", p.x, p.y + 0.6f);
        r.sim.moveTo(p.x - 3, p.y + 2);
        r.sim.frames(2);
        r.sim.release();
        r.sim.frame();
    }
    EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>("/stove/frypan/Stirred").color.a, alpha);
    EXPECT_FALSE(r.drag("/spoon").isStop);
    r.sim.seconds(3);
    EXPECT_TRUE(r.near("/creamShape", {-2, -3.8f, 0}));
    r.noExceptions();
}

// Every hit makes the crusher hop by half a unit, wherever it is; hits come at most once a second.
TEST(DoughMakingCream, TheCrusherHopsInPlaceAndHitsAtMostOnceASecond) {
    DoughRoad r;
    ASSERT_NO_FATAL_FAILURE(r.dough());
    ASSERT_NO_FATAL_FAILURE(r.fruit());
    ASSERT_NO_FATAL_FAILURE(r.juicer());
    const Vector3 f = r.pos("/creamform");
    const Vector3 at{f.x, f.y + 0.7f, 0};
    r.dragTo("/creamCrusher", at.x, at.y);
    ASSERT_EQ(r.manager().CrushCounter, 1);
    float farthest = 0, sideways = 0;
    for (int k = 0; k < 30; ++k) {
        r.sim.frame();
        const Vector3 p = r.pos("/creamCrusher");
        farthest = std::max(farthest, Vector3::Distance(p, at));
        sideways = std::max(sideways, std::abs(p.x - at.x));
    }
    EXPECT_LE(farthest, 0.3f);
    EXPECT_LT(sideways, 1e-3f);  // a hop straight up, not towards its own position
    // Lifted off and brought down again within the second, it does not strike.
    r.sim.moveTo(at.x + 2.5f, at.y);
    r.sim.frames(2);
    r.sim.moveTo(at.x, at.y);
    r.sim.frames(2);
    EXPECT_EQ(r.manager().CrushCounter, 1);
    r.sim.seconds(1);
    r.sim.moveTo(at.x + 2.5f, at.y);
    r.sim.frames(2);
    r.sim.moveTo(at.x, at.y);
    r.sim.frames(2);
    EXPECT_EQ(r.manager().CrushCounter, 2);
    r.sim.release();
    r.noExceptions();
}

}  // namespace

namespace {

// The oven scenes' drag script carries the kitchen's contacts to the kitchen manager: the real
// kitchen with the flour, the knife and the fruit pieces carrying CakeMakingDrag4 instead.
TEST(OvenDragInTheKitchen, TheForwardedRowsReachTheKitchenManager) {
    engine::Json scene = engine::Json::parse(std::ifstream("scenes/DoughMaking.scene.json"));
    std::function<void(engine::Json&)> swap = [&](engine::Json& o) {
        const bool forwarded = o.value("name", "") == "flour" || o.value("name", "") == "Knife" ||
                               o.value("tag", "") == "fruitPart";
        if (forwarded)
            for (engine::Json& c : o["components"])
                if (c["type"] == "MakingDrag") c["type"] = "CakeMakingDrag4";
        if (o.contains("children"))
            for (engine::Json& child : o["children"]) swap(child);
    };
    for (engine::Json& o : scene["objects"]) swap(o);
    kitchen::registerKitchen();
    engine::testing::Sim sim(scene, 1);
    using kitchen::CakeMakingDrag4;
    auto pos = [&](const std::string& p) { return sim.obj(p).transform().position(); };
    auto drop = [&](const std::string& p, Vector3 at) {
        sim.press(p);
        sim.frame();
        sim.moveTo(at.x, at.y);
        sim.frames(3);
        sim.release();
        sim.frame();
    };
    auto& m = sim.get<kitchen::CakeMakingManager>("/Manager");

    sim.seconds(2.1f);
    drop("/flour", pos("/bowl"));  // FlourTouch
    EXPECT_TRUE(sim.get<CakeMakingDrag4>("/flour").isStop);
    sim.seconds(7);
    EXPECT_LT(Vector3::Distance(pos("/waterjug"), kSlot), 2e-2f);

    m.startCoroutine("showFruits");
    sim.seconds(5.1f);
    sim.press("/Knife");
    sim.frame();
    for (const char* line : {"/Fruit0/Piece2/line1", "/Fruit0/Piece0/line2"}) {  // Line1Touch, Line2Touch
        const Vector3 at = pos(line);
        sim.moveTo(at.x + 0.15f, at.y);
        sim.frames(3);
    }
    sim.release();
    sim.seconds(3.5f);
    EXPECT_FALSE(sim.obj("/Fruit0/Piece2/line1").activeSelf());
    EXPECT_EQ(m.FruitNumber, 1);  // the second cut brought the next fruit

    sim.obj("/JocerMachinne").transform().setPosition({2.56f, -2.92f, 0});
    m.startCoroutine("LidOff");
    sim.seconds(2.5f);
    drop("/Fruit0/Piece1", pos("/JocerMachinne"));  // FruitTouch, the piece locked and retagged first
    EXPECT_EQ(sim.obj("/Fruit0/Piece1").tag, "Player");
    EXPECT_TRUE(sim.get<CakeMakingDrag4>("/Fruit0/Piece1").isStop);
    sim.seconds(1.8f);
    EXPECT_EQ(m.counter2, 1);
    EXPECT_TRUE(sim.exists("/JocerMachinne/Piece1"));
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

}  // namespace

namespace {

// The whole kitchen as a pointer script (scripts/roads/doughmaking.script), run the way
// `minigames --script` runs it; its last tap, the panel's Next, leaves for the oven.
TEST(DoughMakingRoadScript, ThePointerScriptPlaysTheWholeKitchen) {
    engine::playback::registerInputVerbs();
    auto script = engine::playback::ScriptRunner::parseFile("scripts/roads/doughmaking.script");
    DoughRoad r;
    double t = 0;
    bool panel = false;
    while (t < 270 && r.sim.scene() == "DoughMaking") {
        script.runDue(r.sim.world(), t);
        panel = panel || r.shown("/Canvas/LevelComplete");
        r.sim.frame();
        t += 1.0 / 60.0;
    }
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(panel);
    EXPECT_EQ(r.sim.scene(), "CakeMaking");
}

}  // namespace
