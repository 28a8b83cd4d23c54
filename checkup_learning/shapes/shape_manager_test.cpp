// The shape puzzle on its real scene file: every activity played by dragging its four pieces onto
// their slots, the banner and balloons, Next through all ten activities and the reload, Home;
// plus a wrong drop, Next during the balloons, balloon taps and the checks of the scene loader.
#include "checkup_learning/shapes/shape_manager.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "checkup_learning/register_checkup_learning.h"
#include "checkup_learning/shapes/ballon.h"
#include "common/drag.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "shell/screens/register_screens.h"
#include "shell/sound_registries.h"

namespace {

using checkup_learning::Ballon;
using checkup_learning::ShapeManager;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

engine::Json sceneJson() {
    std::ifstream in("scenes/ShapePuzzle.scene.json");
    return engine::Json::parse(in);
}

void registerAll() {
    checkup_learning::registerCheckupLearning();
    shell::registerScreens();  // Home loads the main menu
}

Sim makeSim(const engine::Json& scene) {
    registerAll();
    return Sim(scene, 1);
}

struct Road {
    Sim sim;
    // The real scene by name, so that reloads and Home find the build's scenes.
    Road() : sim((registerAll(), std::string("ShapePuzzle")), 1) { sim.frame(); }
    explicit Road(const engine::Json& scene) : sim(makeSim(scene)) { sim.frame(); }

    ShapeManager& m() { return sim.get<ShapeManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    bool shown(const std::string& p) { return obj(p).activeInHierarchy(); }
    bool logged(const std::string& text) { return sim.log().contains(text); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }
    template <class Done>
    bool until(Done done, float maxSeconds) {
        return engine::testing::until(sim, done, maxSeconds);
    }

    std::string slotsPath(int a) { return "/grid/Planes/Planes" + std::to_string(a); }
    std::string piecesPath(int a) { return "/grid/Woods/Woods" + std::to_string(a); }
    std::vector<std::string> names(int a) {
        std::vector<std::string> out;
        GameObject& group = obj(piecesPath(a));
        for (int i = 0; i < group.transform().childCount(); ++i)
            out.push_back(group.transform().getChild(i).gameObject().name);
        return out;
    }
    bool slotOpen(const std::string& slot) { return sim.get<engine::BoxCollider2D>(slot).enabled(); }
    // Balloons made by the puzzle: root copies of the templates.
    std::vector<GameObject*> liveBalloons() {
        std::vector<GameObject*> out;
        for (GameObject* o : sim.world().roots())
            if (!o->destroyed() && o->getComponent<Ballon>() && o->name.rfind("Balloon", 0) == 0 &&
                o->name != "Balloons")
                out.push_back(o);
        return out;
    }

    // Drags piece `name` of activity `a` onto the slot at `slot`, holding until it is taken or
    // `seconds` pass, and lets go.
    void drop(int a, const std::string& name, const std::string& slot, float seconds = 0.5f) {
        const std::string piece = piecesPath(a) + "/" + name;
        sim.press(piece);
        sim.frame();
        sim.moveTo(slot);
        until([&] { return sim.get<common::Drag>(piece).isStop; }, seconds);
        sim.release();
        sim.frame();
    }

    // Fits the four pieces of activity `a` and waits for the banner and the next button.
    void solve(int a) {
        ASSERT_EQ(m().CurrentActivity, a);
        ASSERT_TRUE(until([&] { return shown(piecesPath(a)) && shown(slotsPath(a)); }, 2)) << a;
        for (const std::string& n : names(a)) {
            const std::string slot = slotsPath(a) + "/" + n;
            drop(a, n, slot);
            ASSERT_TRUE(sim.get<common::Drag>(piecesPath(a) + "/" + n).isStop) << a << " " << n;
            EXPECT_FALSE(slotOpen(slot)) << "a filled slot takes no second piece";
        }
        ASSERT_TRUE(until([&] { return m().isDone; }, 3)) << a;
        EXPECT_TRUE(shown("/Canvas/NextButton"));
        EXPECT_FALSE(shown("/grid"));
        EXPECT_EQ(m().counter, 0);
    }
};

TEST(ShapePuzzleRoad, TenActivitiesWithBannerAndBalloonsThenTheSceneStartsOver) {
    Road r;
    ASSERT_TRUE(r.until([&] { return Vector3::Distance(r.obj("/grid").transform().position(), {}) < 1e-3f; }, 1));
    for (int a = 0; a < ShapeManager::kActivities; ++a) {
        r.solve(a);
        // The slots took their pieces' pictures and fly off to the left.
        const std::string first = r.names(a).front();
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>(r.slotsPath(a) + "/" + first).sprite.name(),
                  "shape" + first);
        EXPECT_FALSE(r.shown(r.piecesPath(a) + "/" + first));
        // The banner rises and balloons drift up from the bottom, 2 s after the completion.
        GameObject* before = r.m().temp.get();
        ASSERT_TRUE(r.until([&] { return r.m().temp && r.m().temp.get() != before; }, 3)) << a;
        EXPECT_GT(r.obj("/Weldone").transform().position().y, -6.4f);
        EXPECT_TRUE(r.shown("/Weldone/Stars/Star0"));
        EXPECT_NEAR(r.m().temp->transform().position().y, -5.5f, 0.2f);
        if (a == 0) {
            // A tapped balloon pops: the burst plays where it was.
            GameObject* b = r.liveBalloons().front();
            const std::string name = b->name;
            const bool respawn = b->compareTag("Respawn");
            engine::Ref<GameObject> ref(b);
            r.sim.click(b->path());
            r.sim.frame();
            EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/ApplyEffect").isPlaying());
            if (respawn) {
                EXPECT_TRUE(ref && !ref->activeSelf()) << name;
            } else {
                EXPECT_FALSE(ref) << name;
            }
        }
        r.sim.click("/Canvas/NextButton");
        r.sim.frame();
        EXPECT_FALSE(r.m().isDone);
        EXPECT_FALSE(r.shown("/Canvas/NextButton"));
        if (a + 1 < ShapeManager::kActivities) {
            ASSERT_TRUE(r.until([&] { return r.m().CurrentActivity == a + 1; }, 1));
            EXPECT_TRUE(r.shown("/grid"));
            EXPECT_FALSE(r.shown(r.piecesPath(a)));
            EXPECT_TRUE(r.logged(std::to_string(a + 1)));
        }
    }
    // After the tenth Next the scene reloads 0.5 s later, back at activity 0.
    r.sim.seconds(0.6f);
    r.sim.frame();
    EXPECT_EQ(r.sim.scene(), "ShapePuzzle");
    EXPECT_EQ(r.m().CurrentActivity, 0);
    EXPECT_TRUE(r.shown(r.piecesPath(0)));
    EXPECT_FALSE(r.shown(r.piecesPath(9)));
    r.noExceptions();
}

TEST(ShapePuzzleRoad, HomeLoadsTheMainMenu) {
    // The menu's ads controller needs an SDK.
    engine::ads::setCurrent(std::make_shared<engine::ads::FakeAds>());
    Road r;
    r.sim.click("/Canvas/HomeButton");
    r.sim.frames(2);
    EXPECT_EQ(r.sim.scene(), "MainPage");
    r.noExceptions();
    engine::ads::setCurrent(nullptr);
}

TEST(ShapePuzzleEdges, APieceOnAnotherSlotGlidesBackUnfitted) {
    Road r;
    r.sim.seconds(0.6f);
    const std::vector<std::string> n = r.names(0);
    const std::string piece = r.piecesPath(0) + "/" + n[0];
    const Vector3 home = r.obj(piece).transform().position();
    r.drop(0, n[0], r.slotsPath(0) + "/" + n[1], 0.3f);
    auto& drag = r.sim.get<common::Drag>(piece);
    EXPECT_FALSE(drag.isStop);
    ASSERT_TRUE(r.until([&] { return Vector3::Distance(r.obj(piece).transform().position(), home) < 1e-3f; }, 2));
    EXPECT_TRUE(r.slotOpen(r.slotsPath(0) + "/" + n[1]));
    EXPECT_TRUE(r.slotOpen(r.slotsPath(0) + "/" + n[0]));
    EXPECT_EQ(r.m().counter, 0);
    // Pressed again during its glide and dropped on its own slot, it fits.
    r.drop(0, n[1], r.slotsPath(0) + "/" + n[2], 0.2f);
    r.sim.frame();
    r.drop(0, n[1], r.slotsPath(0) + "/" + n[1]);
    EXPECT_TRUE(r.sim.get<common::Drag>(r.piecesPath(0) + "/" + n[1]).isStop);
    r.noExceptions();
}

TEST(ShapePuzzleEdges, NextDuringTheBalloonsStopsNewOnes) {
    Road r;
    r.sim.seconds(0.6f);
    r.solve(0);
    ASSERT_TRUE(r.until([&] { return r.liveBalloons().size() >= 2; }, 4));
    r.sim.click("/Canvas/NextButton");
    r.sim.frame();
    const std::vector<GameObject*> made = r.liveBalloons();
    // While the fifteen turns run out, no balloon appears that was not there at the press.
    for (int f = 0; f < 4.5f * 60; ++f) {
        r.sim.frame();
        for (GameObject* b : r.liveBalloons())
            ASSERT_NE(std::find(made.begin(), made.end(), b), made.end()) << "a balloon made after Next";
    }
    r.sim.seconds(5.5f);  // every balloon is gone by its 5 s
    EXPECT_TRUE(r.liveBalloons().empty());
    EXPECT_EQ(r.m().CurrentActivity, 1);
    r.noExceptions();
}

// Balloons of the scene's own, started from the templates: a tap hides a "Respawn" one and
// destroys any other; an untapped one is gone at 5 s; the timers of a popped one do nothing.
TEST(BallonTaps, RespawnHidesOthersGoAndAllExpire) {
    struct Case {
        const char* tag;
        bool tap;
        bool aliveAfterTap, shownAfterTap;
    };
    const Case cases[] = {
        {"Respawn", true, true, false},
        {"Untagged", true, false, false},
        {"Untagged", false, true, true},
    };
    for (const Case& c : cases) {
        engine::Json scene = sceneJson();
        for (auto& o : scene["objects"])
            if (o["name"] == "Balloons") {
                o["active"] = true;
                o["children"][0]["tag"] = c.tag;
                o["children"][0]["position"] = {0, 2, 0};
            }
        Road r(scene);
        GameObject& b = r.obj("/Balloons/BalloonRed");
        engine::Ref<GameObject> ref(&b);
        r.sim.seconds(0.6f);
        EXPECT_NEAR(b.transform().localScale().x, 1.5f, 1e-3f);
        auto& balloon = b.require<Ballon>();
        EXPECT_LE(std::abs(balloon.speed.x), Ballon::kMaxDrift);
        EXPECT_LE(std::abs(balloon.speed.y), Ballon::kMaxDrift);
        EXPECT_EQ(balloon.speed.z, 0);
        if (c.tap) {
            r.sim.click("/Balloons/BalloonRed");
            r.sim.frame();
        }
        EXPECT_EQ(static_cast<bool>(ref), c.aliveAfterTap) << c.tag << c.tap;
        if (ref) {
            EXPECT_EQ(ref->activeSelf(), c.shownAfterTap) << c.tag << c.tap;
        }
        r.sim.seconds(4.6f);
        EXPECT_FALSE(ref) << c.tag << c.tap << ": gone at 5 s";
        r.noExceptions();
    }
}

TEST(BallonTaps, WithoutApplyEffectATapDoesNothing) {
    engine::Json scene = sceneJson();
    auto& objects = scene["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if ((*it)["name"] == "ApplyEffect") {
            objects.erase(it);
            break;
        }
    for (auto& o : objects) {
        if (o["name"] == "Manager") o["components"][0].erase("applyEffect");
        if (o["name"] == "Balloons") o["active"] = true;
    }
    Road r(scene);
    r.sim.seconds(0.6f);
    engine::Ref<GameObject> ref(&r.obj("/Balloons/BalloonRed"));
    r.sim.click("/Balloons/BalloonRed");
    r.sim.frame();
    EXPECT_TRUE(ref && ref->activeSelf());
    r.noExceptions();
}

TEST(ShapePuzzleScene, TheLoaderRefusesMissingActivitiesSlotsOrBalloons) {
    struct Case {
        const char* what;
        void (*spoil)(engine::Json&);
        const char* message;
    };
    auto manager = [](engine::Json& s) -> engine::Json& { return s["objects"][0]["components"][0]; };
    static auto managerOf = manager;
    const Case cases[] = {
        {"nine slot groups", [](engine::Json& s) { managerOf(s)["PlanesGrid"].erase(9); }, "PlanesGrid"},
        {"nine piece groups", [](engine::Json& s) { managerOf(s)["WoodGroups"].erase(9); }, "WoodGroups"},
        {"no balloons", [](engine::Json& s) { managerOf(s)["Ballons"] = engine::Json::array(); }, "Ballons"},
        {"a slot group of three",
         [](engine::Json& s) {
             for (auto& o : s["objects"])
                 if (o["name"] == "grid") o["children"][1]["children"][4]["children"].erase(3);
         },
         "PlanesGrid entry 4"},
    };
    for (const Case& c : cases) {
        engine::Json scene = sceneJson();
        c.spoil(scene);
        std::string error;
        try {
            Sim sim = makeSim(scene);
            sim.frame();
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace

namespace {

// Every 3 s one of the four slots of the current activity pulses; the third fit plays a cheer and
// each fitted slot plays the plane sound from a source of its own.
TEST(ShapePuzzleFeedback, HintPulseThirdPieceCheerAndPlaneSound) {
    Road r;
    r.sim.seconds(2.9f);
    std::vector<Vector3> scales;
    for (const std::string& n : r.names(0))
        scales.push_back(r.obj(r.slotsPath(0) + "/" + n).transform().localScale());
    r.sim.seconds(0.4f);
    EXPECT_GE(r.m().rand, 0);
    EXPECT_LT(r.m().rand, ShapeManager::kSlots);
    GameObject& hinted = r.obj(r.slotsPath(0)).transform().getChild(r.m().rand).gameObject();
    const std::vector<std::string> n = r.names(0);
    EXPECT_NE(Vector3::Distance(hinted.transform().localScale(),
                                scales[static_cast<std::size_t>(r.m().rand)]), 0.0f);

    auto cheers = [&] {
        return r.sim.get<engine::AudioSource>("/Sounds/ShapeYay1").playCount() +
               r.sim.get<engine::AudioSource>("/Sounds/ShapeYay2").playCount();
    };
    for (int k = 0; k < 3; ++k) {
        r.drop(0, n[static_cast<std::size_t>(k)], r.slotsPath(0) + "/" + n[static_cast<std::size_t>(k)]);
        auto* plane = r.obj(r.slotsPath(0) + "/" + n[static_cast<std::size_t>(k)]).getComponent<engine::AudioSource>();
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->clip.name, "ShapePlane");
        EXPECT_EQ(plane->playCount(), 1u);
        r.sim.seconds(1.6f);  // the count moves 1.5 s after each fit
        EXPECT_EQ(r.m().counter, k + 1);
        EXPECT_EQ(cheers(), k == 2 ? 1u : 0u) << "after piece " << k + 1;
    }
    r.noExceptions();
}

// A piece pressed while the board still slides in follows the finger and can be fitted.
TEST(ShapePuzzleFeedback, APiecePressedDuringTheSlideInStillFits) {
    Road r;
    r.sim.seconds(0.3f);
    const std::string n = r.names(0).front();
    r.drop(0, n, r.slotsPath(0) + "/" + n);
    EXPECT_TRUE(r.sim.get<common::Drag>(r.piecesPath(0) + "/" + n).isStop);
    r.sim.seconds(2);
    EXPECT_EQ(r.m().counter, 1);
    r.noExceptions();
}

}  // namespace

namespace {

// The first activity as a pointer script (scripts/roads/shapes.script), run the way
// `minigames --script` runs it: each step before the first frame whose time has reached it.
TEST(ShapePuzzleRoad, ThePointerScriptSolvesTheFirstActivity) {
    auto script = engine::testing::loadScript("scripts/roads/shapes.script");
    Road r;
    engine::testing::playScript(r.sim, script, 10);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(r.m().CurrentActivity, 1);
    EXPECT_TRUE(r.shown(r.piecesPath(1)));
    r.noExceptions();
}

}  // namespace

namespace {

// Four pieces fitted within 1.5 s: each fit's 0.5 s mark still sees the count at 0, so no cheer
// plays, yet the four late counts complete the activity.
TEST(ShapePuzzleFeedback, QuickFitsSkipTheCheerAndStillComplete) {
    Road r;
    r.sim.seconds(0.6f);
    for (const std::string& n : r.names(0)) r.drop(0, n, r.slotsPath(0) + "/" + n, 0.2f);
    EXPECT_EQ(r.m().counter, 0);
    ASSERT_TRUE(r.until([&] { return r.m().isDone; }, 2));
    EXPECT_EQ(r.sim.get<engine::AudioSource>("/Sounds/ShapeYay1").playCount() +
                  r.sim.get<engine::AudioSource>("/Sounds/ShapeYay2").playCount(),
              0u);
    r.noExceptions();
}

// A balloon keeps one drift for its life and moves by it every physics step, unless static.
TEST(BallonTaps, DriftsBySpeedEachPhysicsStepUnlessStatic) {
    for (bool isStatic : {false, true}) {
        engine::Json scene = sceneJson();
        for (auto& o : scene["objects"])
            if (o["name"] == "Balloons") {
                o["active"] = true;
                o["children"][0]["components"][2]["isStatic"] = isStatic;
            }
        Road r(scene);
        GameObject& b = r.obj("/Balloons/BalloonRed");
        const Vector3 speed = b.require<Ballon>().speed;
        const Vector3 before = b.transform().localPosition();
        r.sim.fixedSteps(10);
        const Vector3 moved = b.transform().localPosition() - before;
        EXPECT_EQ(b.require<Ballon>().speed.x, speed.x);
        EXPECT_NEAR(moved.x, isStatic ? 0 : speed.x * 10, 1e-4f) << isStatic;
        EXPECT_NEAR(moved.y, isStatic ? 0 : speed.y * 10, 1e-4f) << isStatic;
        r.noExceptions();
    }
}

}  // namespace
