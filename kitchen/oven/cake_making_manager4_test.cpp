// The oven step on its real scene files: the road of "CakeMaking" from the pour to the bake and
// the load of "level3", the heat game's outcomes, the roads of "CakeMaking55" and "CakeMaking56",
// and the branches of the other oven scene names on fixtures made from "CakeMaking".
#include "kitchen/oven/cake_making_manager4.h"

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/audio.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "kitchen/oven/cake_making_drag4.h"
#include "kitchen/register_kitchen.h"
#include "shell/tween_helpers.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::CakeMakingDrag4;
using kitchen::CakeMakingManager4;

const std::string kSwitch = "/Canvas/OvenButton/OvenSwitch";

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

engine::Json sceneJson(const std::string& name) {
    std::ifstream in("scenes/" + name + ".scene.json");
    return engine::Json::parse(in);
}

// "CakeMaking" under another scene name: the oven branches by name only.
engine::Json renamed(const std::string& name) {
    engine::Json scene = sceneJson("CakeMaking");
    scene["name"] = name;
    return scene;
}

struct Road {
    Sim sim;
    explicit Road(const std::string& scene) : sim((kitchen::registerKitchen(), scene), 1) { sim.frame(); }
    explicit Road(const char* scene) : Road(std::string(scene)) {}
    explicit Road(const engine::Json& scene) : sim((kitchen::registerKitchen(), scene), 1) { sim.frame(); }

    CakeMakingManager4& m() { return sim.get<CakeMakingManager4>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Vector3 pos(const std::string& p) { return obj(p).transform().position(); }
    bool shown(const std::string& p) { return obj(p).activeInHierarchy(); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    CakeMakingDrag4& drag(const std::string& p) { return sim.get<CakeMakingDrag4>(p); }
    float heat() { return m().NewBar->value(); }
    float bake() { return m().statusSlider->value(); }
    float timeScale() { return sim.world().time().timeScale; }
    bool logged(const std::string& text) { return sim.log().contains(text); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }

    template <class Done>
    bool until(Done done, float maxSeconds) {
        return engine::testing::until(sim, done, maxSeconds);
    }

    // Presses `what`, drags it onto `onto` until `done` holds, and lets go.
    template <class Done>
    void dragOnto(const std::string& what, const std::string& onto, Done done) {
        sim.press(what);
        sim.frame();
        sim.moveTo(onto);
        ASSERT_TRUE(until(done, 2)) << what << " onto " << onto;
        sim.release();
        sim.frame();
    }

    // The bowl onto `tin`: the pour starts, 4.5 s later the tin is draggable.
    void pour(const std::string& tin) {
        ASSERT_TRUE(until([&] { return colliderOn("/Bowl") && !drag("/Bowl").isStop; }, 2));
        dragOnto("/Bowl", tin, [&] { return !colliderOn("/Bowl"); });
        ASSERT_TRUE(until([&] { return drag(tin).enabled() && !drag(tin).isStop; }, 5)) << tin;
    }

    // `tin` onto the oven: it is parented under it.
    void load(const std::string& tin) {
        GameObject& t = obj(tin);
        dragOnto(tin, "/oven", [&] { return t.transform().parent() == &obj("/oven").transform(); });
    }

    // Pour and load the single tin; then until the heat game runs (bars shown, heat 0.5).
    void toHeatGame() {
        pour("/Shape1");
        load("/Shape1");
        ASSERT_TRUE(until([&] { return shown("/Canvas/OvenButton"); }, 2));
    }

    void switchOn() {
        ASSERT_TRUE(until([&] { return shown("/Canvas/OvenButton"); }, 2));
        sim.press(kSwitch);
        sim.frame();
    }
    void switchOff() {
        sim.release();
        sim.frame();
    }
};

// Loading a tin parents it: from then on its path is under the oven.
TEST(CakeMakingRoad, PourLoadBakeAndReturnToTheRecipeStudio) {
    Road r("CakeMaking");
    // The tin and the bowl slide in; neither takes a press during the slide.
    r.sim.press("/Bowl");
    r.sim.frame();
    r.sim.moveTo(0, 3);
    r.sim.seconds(0.3f);
    r.sim.release();
    r.sim.seconds(0.8f);
    EXPECT_TRUE(near(r.pos("/Shape1"), {4, -1.92f, 0}));
    EXPECT_TRUE(near(r.pos("/Bowl"), {1.13f, -2.34f, 0}));
    EXPECT_TRUE(r.shown("/PourHand"));

    // The pour: 0.5 s until the batter starts, 4 s of pouring.
    r.sim.press("/Bowl");
    r.sim.frame();
    EXPECT_TRUE(r.shown("/PourHand"));
    r.sim.moveTo("/Shape1");
    ASSERT_TRUE(r.until([&] { return !r.colliderOn("/Bowl"); }, 2));
    r.sim.release();
    r.sim.frame();
    EXPECT_FALSE(r.shown("/PourHand"));
    EXPECT_TRUE(r.drag("/Bowl").isStop);
    EXPECT_TRUE(r.shown("/Bowl/Stream"));
    // Pressing the tin during the pour does nothing: its drag script is still off.
    r.sim.press("/Shape1");
    r.sim.frame();
    r.sim.moveTo(-6, 3);
    r.sim.seconds(0.5f);
    r.sim.release();
    EXPECT_TRUE(near(r.pos("/Shape1"), {4, -1.92f, 0}));
    EXPECT_FALSE(r.drag("/Shape1").enabled());
    r.sim.seconds(4.1f);
    EXPECT_FALSE(r.shown("/Bowl/Stream"));
    EXPECT_TRUE(r.drag("/Shape1").enabled());
    EXPECT_FALSE(r.drag("/Shape1").isStop);
    r.sim.seconds(1.1f);
    EXPECT_TRUE(near(r.obj("/oven/Door").transform().localScale(), {0, 1, 1}));
    EXPECT_TRUE(near(r.pos("/Bowl"), {-1.83f, -20, 0}));

    // A tin let go away from the oven glides back; the oven hint shows while it is held.
    r.sim.press("/Shape1");
    r.sim.frame();
    EXPECT_TRUE(r.shown("/Hints/TinHand"));
    r.sim.moveTo(2, 2);
    r.sim.seconds(0.2f);
    r.sim.release();
    r.sim.frame();
    EXPECT_FALSE(r.shown("/Hints/TinHand"));
    EXPECT_TRUE(r.until([&] { return near(r.pos("/Shape1"), {4, -1.92f, 0}); }, 2));

    // Into the oven: the slot, the door closes, the heat game starts with the count at 2.
    r.load("/Shape1");
    EXPECT_EQ(r.obj("/oven").transform().childCount(), 4);
    EXPECT_FALSE(r.colliderOn("/oven/Shape1"));
    r.sim.seconds(1.1f);
    EXPECT_TRUE(near(r.obj("/oven/Shape1").transform().localPosition(), {-0.132f, -0.51f, 0}));
    EXPECT_TRUE(near(r.obj("/oven/Door").transform().localScale(), {1, 1, 1}));
    EXPECT_EQ(r.m().BowlCount, 2);
    EXPECT_TRUE(r.shown("/Canvas/BakeBar"));
    EXPECT_TRUE(r.shown("/Canvas/HeatBar"));
    EXPECT_FLOAT_EQ(r.heat(), 0.5f);

    // Keep the heat between too cold and too hot until the bake reaches 0.9.
    for (int cycle = 0; cycle < 12 && r.bake() < 0.9f; ++cycle) {
        r.switchOn();
        ASSERT_TRUE(r.until([&] { return r.heat() >= 0.8f || r.bake() >= 0.9f; }, 3));
        EXPECT_TRUE(r.shown("/oven/DoorTop/Lamp"));
        if (r.bake() >= 0.9f) break;
        r.switchOff();
        EXPECT_FALSE(r.shown("/oven/DoorTop/Lamp"));
        ASSERT_TRUE(r.until([&] { return r.heat() <= 0.4f; }, 6));
    }
    ASSERT_GE(r.bake(), 0.9f);
    r.switchOff();
    EXPECT_TRUE(r.m().isDone);
    EXPECT_FLOAT_EQ(r.bake(), 0);
    EXPECT_FALSE(r.shown("/Canvas/HeatBar"));
    EXPECT_FALSE(r.shown("/Canvas/Burntpanel"));

    // 1 s: the cake turns opaque and the door opens; 2.5 s: "level3" with both flags.
    r.sim.seconds(1.05f);
    EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>("/oven/Shape1/Batter/Cake").color.a, 1);
    EXPECT_FALSE(r.shown("/Canvas/BakeBar"));
    r.sim.seconds(0.9f);
    EXPECT_TRUE(near(r.obj("/oven/Door").transform().localScale(), {0, 1, 1}));
    EXPECT_TRUE(near(r.obj("/oven/Shape1").transform().localPosition(), {5.27f, 0, 0}));
    EXPECT_EQ(Prefs::getInt("Level3Cake"), 0);
    EXPECT_FALSE(r.logged("Scene 'level3'"));
    r.sim.seconds(0.6f);
    EXPECT_EQ(Prefs::getInt("Level3Cake"), 1);
    EXPECT_EQ(Prefs::getInt("Level2Cake"), 1);
    EXPECT_TRUE(r.logged("Scene 'level3' couldn't be loaded"));
    EXPECT_EQ(r.sim.world().sceneLoadCount(), 1);
    r.noExceptions();
}

TEST(CakeMakingRoad, StartWritesTheVisitKeys) {
    Prefs::setInt("Level3Cake", 1);
    Road r("CakeMaking");
    EXPECT_EQ(Prefs::getInt("FSelection"), 1);
    for (const char* key : {"cakeBaked", "Level2Cake", "Level3Cake", "Level5Cake"}) EXPECT_EQ(Prefs::getInt(key), 0) << key;
    EXPECT_FLOAT_EQ(r.timeScale(), 1);
}

// The heat game's outcomes from a set heat and bake.
struct HeatCase {
    const char* name;
    float heat, bake;
    std::function<void(Road&)> act;
    bool burnt, unbaked, baked;
};

void holdOneTick(Road& r) {
    r.switchOn();
    r.sim.seconds(0.06f);
}

TEST(CakeMakingHeat, OutcomesOfHeatBakeAndSwitch) {
    const HeatCase cases[] = {
        {"switch on at 0.89 burns", 0.89f, 0.2f, holdOneTick, true, false, false},
        {"no action leaves it unbaked", 0.05f, 0.2f, [](Road&) {}, false, true, false},
        {"release at exactly 0.9 bakes", 0.5f, 0.9f,
         [](Road& r) {
             r.switchOn();
             r.m().statusSlider->setValue(0.9f);
             r.switchOff();
         },
         false, false, true},
        {"release below 0.9 goes on", 0.5f, 0.5f,
         [](Road& r) {
             r.switchOn();
             r.switchOff();
         },
         false, false, false},
        {"burnt tick with the bake done burns only", 0.89f, 0.95f,
         [](Road& r) {
             holdOneTick(r);
             r.switchOff();  // the release after the burn checks nothing
         },
         true, false, false},
        {"left on at 0.95 completes nothing", 0.3f, 0.95f, [](Road& r) { r.switchOn(); }, false, false, false},
    };
    for (const HeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        Road r("CakeMaking");
        r.toHeatGame();
        r.m().NewBar->setValue(c.heat);
        r.m().statusSlider->setValue(c.bake);
        c.act(r);
        if (!c.baked && !c.burnt && !c.unbaked && r.m().isBurning) {
            // still heating: check before the heat runs away
            r.sim.seconds(0.2f);
            EXPECT_FALSE(r.m().isDone);
            EXPECT_FALSE(r.shown("/Canvas/Burntpanel"));
            r.noExceptions();
            continue;
        }
        r.sim.seconds(3.5f);
        EXPECT_EQ(r.shown("/Canvas/Burntpanel"), c.burnt);
        EXPECT_EQ(r.shown("/Canvas/UnbakePanel"), c.unbaked);
        EXPECT_EQ(r.m().isDone, c.baked);
        EXPECT_EQ(Prefs::getInt("Level3Cake"), c.baked ? 1 : 0);
        EXPECT_FLOAT_EQ(r.timeScale(), (c.burnt || c.unbaked) ? 0.0f : 1.0f);
        EXPECT_EQ(r.shown("/Canvas/SkipButton"), c.burnt || c.unbaked);
        r.noExceptions();
    }
}

TEST(CakeMakingHeat, RetryFromEachPanelPlaysOn) {
    for (bool burnt : {true, false}) {
        SCOPED_TRACE(burnt ? "burnt" : "unbaked");
        Road r("CakeMaking");
        r.toHeatGame();
        r.sim.seconds(1.1f);
        r.m().NewBar->setValue(burnt ? 0.89f : 0.03f);
        if (burnt) {
            holdOneTick(r);
            r.switchOff();
        }
        const std::string panel = burnt ? "/Canvas/Burntpanel" : "/Canvas/UnbakePanel";
        ASSERT_TRUE(r.until([&] { return r.timeScale() == 0; }, 4));
        EXPECT_TRUE(r.shown(panel));
        r.sim.click(panel + "/RetryButton");
        r.sim.frame();
        EXPECT_FLOAT_EQ(r.timeScale(), 1);
        EXPECT_FALSE(r.shown(panel));
        EXPECT_FLOAT_EQ(r.heat(), 0.5f);
        EXPECT_FLOAT_EQ(r.bake(), 0);
        // And the game goes on: heat up and bake.
        r.m().statusSlider->setValue(0.89f);
        holdOneTick(r);
        r.switchOff();
        EXPECT_TRUE(r.m().isDone);
        r.sim.seconds(2.6f);
        EXPECT_EQ(Prefs::getInt("Level3Cake"), 1);
        r.noExceptions();
    }
}

TEST(CakeMakingHeat, HomeFromAFrozenPanelUnfreezes) {
    Road r("CakeMaking");
    r.toHeatGame();
    r.m().NewBar->setValue(0.03f);
    ASSERT_TRUE(r.until([&] { return r.timeScale() == 0; }, 5));
    r.sim.click("/Canvas/UnbakePanel/HomeButton");
    r.sim.frame();
    EXPECT_FLOAT_EQ(r.timeScale(), 1);
    EXPECT_EQ(r.sim.scene(), "CakeSelection");
    r.noExceptions();
}

TEST(CakeMakingHeat, OneHeatingSequenceAtATime) {
    Road r("CakeMaking");
    r.toHeatGame();
    r.sim.seconds(1.1f);
    r.m().NewBar->setValue(0.3f);
    r.m().statusSlider->setValue(0);
    r.switchOn();
    r.m().TurnOnStove();  // a second switch-on adds nothing
    r.sim.seconds(0.5f);
    EXPECT_NEAR(r.bake(), 0.1f, 0.015f);
    EXPECT_TRUE(r.logged("the oven is already on"));
    // Switching off while a tick waits: no tick after the switch-off.
    r.switchOff();
    const float bake = r.bake();
    r.sim.seconds(0.2f);
    EXPECT_FLOAT_EQ(r.bake(), bake);
    r.noExceptions();
}

TEST(CakeMakingHeat, TheHeatGameStartsOnce) {
    Road r("CakeMaking");
    r.toHeatGame();
    const int count = r.m().BowlCount;
    r.m().statusSlider->setValue(0.95f);
    r.switchOn();
    r.switchOff();
    ASSERT_TRUE(r.m().isDone);
    r.m().timerTouch();  // the "flower" press over a finished cake
    r.sim.seconds(2);
    EXPECT_TRUE(r.m().isDone);
    EXPECT_EQ(r.m().BowlCount, count);
    EXPECT_FALSE(r.shown("/Canvas/UnbakePanel"));
    EXPECT_TRUE(r.logged("the heat game has already started"));
    r.noExceptions();
}

}  // namespace

namespace {

// "CakeMaking" renamed, with a second tin (a copy of the first) for the two-tin branches.
engine::Json fixture(const std::string& name) {
    engine::Json scene = renamed(name);
    for (engine::Json& o : scene["objects"]) {
        if (o["name"] == "Manager") o["components"][0]["Shape2"] = "/Shape2";
    }
    for (std::size_t i = 0; i < scene["objects"].size(); ++i) {
        if (scene["objects"][i]["name"] != "Shape1") continue;
        engine::Json copy = scene["objects"][i];
        copy["name"] = "Shape2";
        copy["position"] = {12, 2, 0};
        scene["objects"].insert(scene["objects"].begin() + static_cast<std::ptrdiff_t>(i) + 1, copy);
        break;
    }
    return scene;
}

struct BranchCase {
    const char* scene;
    int count;
    Vector3 door0, door1;       // after OvenDoorOpen
    std::optional<Vector3> slot;  // where a tin placed at this count goes, none: stays put
    bool heatStarts;
};

TEST(CakeMakingScenes, DoorSlotAndHeatStartByScene) {
    const Vector3 shut{1, 1, 1}, flat{0, 1, 1}, low{1, 0, 1};
    const BranchCase cases[] = {
        {"CakeMaking2", 0, flat, shut, Vector3{0.4f, -0.3f, 0}, false},
        {"CakeMaking2", 1, flat, shut, Vector3{0.4f, -0.3f, 0}, true},
        {"CakeMaking3", 1, shut, shut, Vector3{-0.1f, -0.5f, 0}, true},
        {"CakeMaking4", 0, low, low, Vector3{0, 0, 0}, false},
        {"CakeMaking4", 1, shut, low, Vector3{2.77f, 0, 0}, true},
        {"CakeMakingL2", 0, shut, flat, std::nullopt, false},
        {"CakeMakingL2", 1, shut, shut, std::nullopt, true},
        {"CakeMakingL3", 0, low, low, std::nullopt, false},
        {"Level6Oven", 1, low, shut, std::nullopt, true},
        {"level1", 0, shut, shut, std::nullopt, false},
    };
    for (const BranchCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " count " + std::to_string(c.count));
        Road r(fixture(c.scene));
        r.m().BowlCount = c.count;
        r.m().OvenDoorOpen();
        r.sim.seconds(1.1f);  // past the door tween and the first tin's arrival
        EXPECT_TRUE(near(r.obj("/oven/Door").transform().localScale(), c.door0));
        EXPECT_TRUE(near(r.obj("/oven/DoorTop").transform().localScale(), c.door1));

        // The tin that the next count brings is not the one placed here.
        GameObject& tin = r.obj(c.count == 0 ? "/Shape1" : "/Shape2");
        const Vector3 dropped = tin.transform().position();
        r.m().OvenTouch(tin, r.obj("/oven"));
        r.sim.seconds(0.7f);
        EXPECT_EQ(tin.transform().parent(), &r.obj("/oven").transform());
        if (c.slot) {
            EXPECT_TRUE(near(tin.transform().localPosition(), *c.slot));
        } else {
            EXPECT_TRUE(near(tin.transform().position(), dropped));
        }
        EXPECT_EQ(r.shown("/Canvas/HeatBar"), c.heatStarts);
        EXPECT_EQ(r.m().BowlCount, c.count + 1);
        r.noExceptions();
    }
}

TEST(CakeMakingScenes, AfterBakingRoutesByScene) {
    struct Route {
        const char* scene;
        const char* loads;  // nullptr: the scene stays
        const char* key;
    };
    const Route routes[] = {
        {"CakeMaking4", "level1", "cakeBaked"}, {"CakeMaking2", nullptr, nullptr}, {"CakeMaking3", nullptr, nullptr},
        {"CakeMakingL2", nullptr, nullptr},     {"CakeMakingL3", nullptr, nullptr}, {"Level6Oven", nullptr, nullptr},
        {"level1", nullptr, nullptr},
    };
    for (const Route& c : routes) {
        SCOPED_TRACE(c.scene);
        Road r(fixture(c.scene));
        // Both tins in the oven, then a bake that completes at once.
        r.m().OvenTouch(r.obj("/Shape1"), r.obj("/oven"));
        r.m().OvenTouch(r.obj("/Shape2"), r.obj("/oven"));
        r.m().statusSlider->setValue(0.95f);
        r.m().startCoroutine("VibrateOn2");
        EXPECT_TRUE(r.m().isDone);
        r.sim.seconds(1.05f);
        EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>("/oven/Shape1/Batter/Cake").color.a, 1);
        r.sim.seconds(1.6f);
        if (c.loads) {
            EXPECT_TRUE(r.logged(std::string("Scene '") + c.loads + "' couldn't be loaded"));
            EXPECT_EQ(Prefs::getInt(c.key), 1);
            EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>("/oven/Shape2/Batter/Cake").color.a, 1);
        } else {
            EXPECT_FALSE(r.logged("couldn't be loaded"));
        }
        for (const char* key : {"Level2Cake", "Level3Cake"}) EXPECT_EQ(Prefs::getInt(key), 0) << key;
        r.noExceptions();
    }
}

TEST(CakeMakingScenes, ButtonsLoadTheirScenesUnfrozenAndWriteTheirKeys) {
    struct Button {
        void (CakeMakingManager4::*press)();
        const char* loads;
        const char* key;  // written 1, or nullptr
    };
    const Button buttons[] = {
        {&CakeMakingManager4::Home, "CakeSelection", nullptr},
        {&CakeMakingManager4::Next, "CakeDecoration", nullptr},
        {&CakeMakingManager4::CupCakeDecoration, "CupCakeDecoration", nullptr},
        {&CakeMakingManager4::GoTolevel1, "level1", nullptr},
        {&CakeMakingManager4::GoTolevel2, "level2", nullptr},
        {&CakeMakingManager4::LoadL2, "Level2N", "Level2"},
        {&CakeMakingManager4::LoadL6, "Level6N", "Level6"},
        {&CakeMakingManager4::GoToSelection, "MainPage", nullptr},
        {&CakeMakingManager4::skip, "level3", "Level3Cake"},
        {&CakeMakingManager4::Skip34, "Level3N", "OvenDone"},
        {&CakeMakingManager4::SkipLevel4, "Level4N", "OvenDone4"},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.loads);
        Road r(fixture("CakeMaking"));
        r.sim.world().time().timeScale = 0;  // pressed on a frozen panel
        (r.m().*b.press)();
        EXPECT_FLOAT_EQ(r.timeScale(), 1);
        r.sim.frame();
        EXPECT_TRUE(r.logged(std::string("Scene '") + b.loads + "' couldn't be loaded"));
        if (b.key) {
            EXPECT_EQ(Prefs::getInt(b.key), 1);
        }
        r.noExceptions();
    }
}

TEST(CakeMakingScenes, LevelTwoOnlyBeforeTheBakeOfThisVisitAndDonutsOnceEver) {
    Road r(fixture("CakeMaking4"));
    Prefs::setInt("cakeBaked", 1);
    r.m().GoTolevel2();
    r.sim.frame();
    EXPECT_FALSE(r.logged("Scene 'level2'"));

    r.m().FryDonuts();
    r.sim.frame();
    EXPECT_TRUE(r.logged("Scene 'FryDonuts' couldn't"));
    EXPECT_EQ(Prefs::getInt("Donut"), 1);
    r.m().FryDonuts();
    r.sim.frame();
    EXPECT_TRUE(r.logged("Scene 'FryDonutsChocolate' couldn't"));

    r.noExceptions();
}

TEST(CakeMakingScenes, ReplayReloadsTheSceneUnfrozen) {
    Road r("CakeMaking");
    r.sim.world().time().timeScale = 0;
    r.m().Replay();
    r.sim.frame();
    EXPECT_EQ(r.sim.world().sceneLoadCount(), 2);
    EXPECT_FLOAT_EQ(r.timeScale(), 1);
    EXPECT_EQ(r.sim.scene(), "CakeMaking");
    r.noExceptions();
}

}  // namespace

namespace {

// The scenes with a row of tins: the first is poured, the later ones arrive filled.
struct RowCase {
    const char* scene;
    int tins;
    std::vector<Vector3> slots, below;
    float bakedScale;
    const char* loads;  // after baking, nullptr: stays
};

TEST(CakeMakingRows, EveryTinToItsSlotThenBakeAndRoute) {
    const RowCase cases[] = {
        {"CakeMaking55", 3, {{0, 0, 0}, {4.78f, 0, 0}, {9.7f, 0, 0}},
         {{-0.3f, -3.8f, 0}, {4.71f, -3.8f, 0}, {9.72f, -3.8f, 0}}, 1, "level3"},
        {"CakeMaking56", 4, {{-0.43f, 0, 0}, {4.33f, 0, 0}, {9.31f, 0, 0}, {14.23f, 0, 0}},
         {{-0.3f, -4.12f, 0}, {4.45f, -4.12f, 0}, {9, -4.12f, 0}, {14, -4.12f, 0}}, 1.6f, nullptr},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Road r(c.scene);
        const int own = r.obj("/oven").transform().childCount();
        r.sim.seconds(1.1f);
        EXPECT_TRUE(near(r.pos("/Shape1"), {4, -2.5f, 0}));
        r.pour("/Shape1");
        for (int k = 1; k <= c.tins; ++k) {
            const std::string tin = "/Shape" + std::to_string(k);
            SCOPED_TRACE(tin);
            if (k > 1) {
                // The next tin slid in after the last placement, filled and draggable.
                EXPECT_TRUE(near(r.pos(tin), {4, -2.5f, 0}));
                EXPECT_TRUE(r.drag(tin).enabled());
            }
            r.load(tin);
            r.sim.seconds(k == c.tins ? 2.5f : 1.1f);  // the last one: past Wait4's repeats
            const std::string placed = "/oven/Shape" + std::to_string(k);
            EXPECT_TRUE(near(r.obj(placed).transform().localPosition(), c.slots[static_cast<std::size_t>(k - 1)]));
            EXPECT_TRUE(near(r.obj(placed).transform().localScale(), {1, 1, 1}));
        }
        // No tin after the last one; the door is closed and the heat game runs.
        EXPECT_EQ(r.obj("/oven").transform().childCount(), own + c.tins);
        EXPECT_EQ(r.m().BowlCount, c.tins + 1);
        for (int d = 0; d < c.tins; ++d) {
            const std::string door = "/oven/Door" + std::to_string(d);
            EXPECT_TRUE(near(r.obj(door).transform().localScale(), {1, 1, 1})) << door;
        }
        EXPECT_TRUE(r.shown("/Canvas/OvenButton"));
        EXPECT_TRUE(r.shown("/PourHand"));  // back 1 s after the last placement, through the heat game

        r.m().statusSlider->setValue(0.95f);
        r.switchOn();
        r.switchOff();
        ASSERT_TRUE(r.m().isDone);
        r.sim.seconds(1.9f);
        for (int k = 0; k < c.tins; ++k) {
            const std::string placed = "/oven/Shape" + std::to_string(k + 1);
            EXPECT_TRUE(near(r.obj(placed).transform().localPosition(), c.below[static_cast<std::size_t>(k)])) << placed;
            EXPECT_TRUE(near(r.obj(placed).transform().localScale(), Vector3{1, 1, 1} * c.bakedScale)) << placed;
            EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>(placed + "/Batter/Cake").color.a, 1) << placed;
        }
        r.sim.seconds(1.5f);
        if (c.loads) {
            EXPECT_TRUE(r.logged(std::string("Scene '") + c.loads + "' couldn't be loaded"));
            EXPECT_EQ(Prefs::getInt("Level3Cake"), 1);
        } else {
            EXPECT_FALSE(r.logged("couldn't be loaded"));
            EXPECT_EQ(Prefs::getInt("Level3Cake"), 0);
        }
        EXPECT_EQ(Prefs::getInt("Level2Cake"), 0);
        r.noExceptions();
    }
}

TEST(CakeMakingScenes, AnUnsetTinIsSkipped) {
    Road r(renamed("CakeMaking4"));  // names no second tin
    r.m().OvenTouch(r.obj("/Shape1"), r.obj("/oven"));
    EXPECT_TRUE(r.logged("tin 2 is not set in the scene"));
    EXPECT_EQ(r.m().BowlCount, 1);
    r.noExceptions();
}

TEST(CakeMakingScenes, BurntInLevelOneShowsTheBurntLayer) {
    Road r(fixture("level1"));
    r.m().OvenTouch(r.obj("/Shape1"), r.obj("/oven"));
    r.m().OvenTouch(r.obj("/Shape2"), r.obj("/oven"));  // the second tin starts the heat game
    ASSERT_TRUE(r.until([&] { return r.shown("/Canvas/OvenButton"); }, 3));
    r.m().NewBar->setValue(0.89f);
    holdOneTick(r);
    EXPECT_FLOAT_EQ(r.sim.get<engine::SpriteRenderer>("/oven/Shape1/Batter").color.a, 0);
    EXPECT_FALSE(r.shown("/oven/Shape1/Batter/Cake"));
    EXPECT_TRUE(r.shown("/oven/Shape1/Batter/Burnt"));
    r.noExceptions();
}

TEST(CakeMakingScenes, SoundSwitchFlipsItsPictureAndKey) {
    engine::Json scene = fixture("CakeMaking");
    for (engine::Json& o : scene["objects"]) {
        if (o["name"] != "Canvas") continue;
        o["children"].push_back({{"name", "SoundButton"},
                                 {"components",
                                  {{{"type", "RectTransform"}, {"anchoredPosition", {0, 0}}, {"sizeDelta", {90, 90}}},
                                   {{"type", "Image"}, {"sprite", "ovenSoundOn"}},
                                   {{"type", "Button"},
                                    {"onClick", {{{"target", "/Manager"}, {"method", "SoundSwitch"}}}}}}}});
    }
    Road r(scene);
    const auto& image = r.sim.get<engine::Image>("/Canvas/SoundButton");
    r.sim.click("/Canvas/SoundButton");
    r.sim.frame();
    EXPECT_EQ(image.sprite.name(), "ovenSoundOff");
    EXPECT_EQ(Prefs::getInt("bgsound"), 1);
    r.sim.click("/Canvas/SoundButton");
    r.sim.frame();
    EXPECT_EQ(image.sprite.name(), "ovenSoundOn");
    EXPECT_EQ(Prefs::getInt("bgsound"), 0);
    r.noExceptions();
}

}  // namespace

namespace {

// The road as a pointer script (scripts/roads/oven.script), run the way `minigames --script`
// runs it: each step before the first frame whose time has reached it.
TEST(CakeMakingRoad, ThePointerScriptBakesTheCake) {
    auto script = engine::testing::loadScript("scripts/roads/oven.script");
    Road r("CakeMaking");
    engine::testing::playScript(r.sim, script, 35);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(r.shown("/Canvas/Burntpanel"));
    EXPECT_FALSE(r.shown("/Canvas/UnbakePanel"));
    EXPECT_EQ(Prefs::getInt("Level3Cake"), 1);
    EXPECT_TRUE(r.logged("Scene 'level3' couldn't be loaded"));
    r.noExceptions();
}

}  // namespace

namespace {

// A child does not wait for the next tin to arrive: grabbed mid-slide it still goes to its slot.
TEST(CakeMakingRows, ATinGrabbedDuringItsSlideIsPlaced) {
    Road r("CakeMaking55");
    r.sim.seconds(1.1f);
    r.pour("/Shape1");
    r.load("/Shape1");
    r.sim.seconds(0.3f);  // Shape2 is on its way in
    const Vector3 mid = r.pos("/Shape2");
    ASSERT_FALSE(near(mid, {4, -2.5f, 0}));
    ASSERT_FALSE(near(mid, {12, -2.5f, 0}));
    r.load("/Shape2");
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.obj("/oven/Shape2").transform().localPosition(), {4.78f, 0, 0}));
    EXPECT_EQ(r.m().BowlCount, 2);
    r.noExceptions();
}

}  // namespace
