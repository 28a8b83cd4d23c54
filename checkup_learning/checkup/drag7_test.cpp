// Drag7 on small fixture scenes with the learning scene's manager with one letter, and its
// plucker-and-bin rows on the real check-up scene. The picture quiz's rows are played against the
// quiz itself (checkup_learning/quiz/level4_test.cpp).
#include "checkup_learning/checkup/drag7.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checkup_learning/checkup/check_up_manager.h"
#include "checkup_learning/learning/learning_manager.h"
#include "checkup_learning/register_checkup_learning.h"
#include "common/drag_test_scene.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/testing/sim.h"
#include "shell/tween_helpers.h"

namespace {

using checkup_learning::checkUpManager;
using checkup_learning::Drag7;
using checkup_learning::LearningManager;
using engine::GameObject;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    checkup_learning::registerCheckupLearning();
}

Json box(float w = 1, float h = 1) {
    return Json{{"type", "BoxCollider2D"}, {"size", {w, h}}, {"isTrigger", true}};
}

// An object carrying Drag7 at (x, y), with `extra` components.
Json draggable(const std::string& name, float x, float y, const std::string& tag = "Untagged",
               Json extra = Json::array()) {
    Json o = drag_test::draggable(name, x, y, tag, Json::object(), 0, "Drag7");
    for (auto& c : extra) o["components"].push_back(c);
    return o;
}

// A target with a trigger collider at (x, y); a "ClothDust" one is a trace point, with its mask off.
Json target(const std::string& name, float x, float y, const std::string& tag = "Untagged") {
    Json components = Json::array({box()});
    if (tag == "ClothDust")
        components.push_back(Json{{"type", "SpriteMask"}, {"sprite", "circle"}, {"enabled", false}});
    return Json{{"name", name}, {"tag", tag}, {"position", {x, y, 0}}, {"components", components}};
}

// The learning scene's manager "Learning" with six letters and five numbers; letter 0 holds two
// trace points far off, so that one point revealed completes nothing.
Json learningManager() {
    auto group = [](const std::string& name, int count) {
        Json children = Json::array();
        for (int i = 0; i < count; ++i) children.push_back(Json{{"name", name + std::to_string(i)}});
        return Json{{"name", name}, {"children", children}};
    };
    Json letters = group("Letters", LearningManager::kLetters);
    letters["children"][0]["children"] = Json::array({group("Points", 2), Json{{"name", "Hint"}}});
    Json effect = {{"name", "Effect"}, {"components", Json::array({Json{{"type", "ParticleSystem"}}})}};
    Json manager = {{"type", "LearningManager"},
                    {"AlphabetsParent", "/Board/Letters"},
                    {"NumberParent", "/Board/Numbers"},
                    {"FullEffects", Json::array({"/Board/Effect"})}};
    return Json{{"name", "Board"},
                {"position", {0, -20, 0}},
                {"components", Json::array({manager})},
                {"children", Json::array({letters, group("Numbers", LearningManager::kNumbers), effect})}};
}

// The drag scripts' test scene with, unless told not to, the learning scene's manager.
Json scene(const std::string& name, Json objects, bool withLearning = true) {
    if (withLearning) objects.push_back(learningManager());
    return drag_test::dragScene(name, objects);
}

// Whether the colour row revealed the trace point `path`: its collider off, its mask on, and the
// learning manager counted one point.
bool revealed(Sim& sim, const std::string& path) {
    return !sim.get<engine::BoxCollider2D>(path).enabled() && sim.get<engine::SpriteMask>(path).enabled() &&
           sim.get<LearningManager>("/Board").maskCounter == 1;
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// ---- the row that reaches the learning scene ---------------------------------------------------------

TEST(Drag7, ContactRowsReachTheLearningSceneThroughItsInstance) {
    setUp();
    struct Case {
        const char* what;
        const char* ownName;
        const char* ownTag;
        const char* otherName;
        const char* otherTag;
        bool reveals = false;  // the learning manager reveals the touched trace point
    };
    const Case cases[] = {
        {"the colour tool on a cloth", "ColorTool", "Untagged", "Cloth", "ClothDust", true},
        {"the colour tool on an untagged cloth", "ColorTool", "Untagged", "Cloth", "Untagged"},
        {"another tool on a cloth", "Brush2", "Untagged", "Cloth", "ClothDust"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim sim(scene("Level4", Json::array({draggable(c.ownName, -3, 0, c.ownTag),
                                             target(c.otherName, 3, 0, c.otherTag)})));
        sim.press(c.ownName);
        sim.frame();
        sim.moveTo(3, 0);
        sim.frames(3);
        sim.release();
        sim.frame();
        if (c.otherTag == std::string("ClothDust")) {
            EXPECT_EQ(revealed(sim, c.otherName), c.reveals);
        }
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }
}

TEST(Drag7, RowsWhoseManagerIsMissingEndTheirHandlerWithALogLine) {
    setUp();
    const char* rows[][4] = {{"Choice", "Player", "QMark", "Untagged"},
                             {"ColorTool", "Untagged", "Cloth", "ClothDust"},
                             {"meter", "Untagged", "MouthCollider", "Untagged"}};
    for (auto& row : rows) {
        SCOPED_TRACE(row[0]);
        Sim sim(scene("Level4", Json::array({draggable(row[0], -3, 0, row[1]), target(row[2], 3, 0, row[3])}),
                      /*withLearning*/ false));
        sim.press(row[0]);
        sim.frame();
        sim.moveTo(3, 0);
        sim.frames(3);
        EXPECT_TRUE(sim.log().contains("Exception in Drag7")) << ::testing::PrintToString(sim.log().lines());
        EXPECT_TRUE(near(sim.obj(row[0]).transform().position(), {3, 0, 0})) << "the drag itself goes on";
    }
}

TEST(Drag7, RegisteringTheFolderAgainAddsNoRow) {
    setUp();
    const std::size_t rows = Drag7::rows.size();
    EXPECT_GT(rows, 50u);
    checkup_learning::registerCheckupLearning();
    EXPECT_EQ(Drag7::rows.size(), rows);
}

// ---- the pattern at this script's speed, the colour tool, the tissue --------------------------------

TEST(Drag7, AReleasedToolGlidesBackAtThirtyFiveUnitsPerSecond) {
    setUp();
    Sim sim(scene("checkup", Json::array({draggable("Tool", -3, 0)})));
    sim.press("Tool");
    sim.frame();
    sim.moveTo(4, 0);
    sim.frame();
    sim.release();
    sim.frame();
    // 7 units at 35 per second: 0.2 s.
    sim.seconds(0.15f);
    const float x = sim.obj("Tool").transform().position().x;
    EXPECT_GT(x, -3 + 0.01f);
    EXPECT_LT(x, 4);
    sim.seconds(0.07f);
    EXPECT_TRUE(near(sim.obj("Tool").transform().position(), {-3, 0, 0}));
    EXPECT_FALSE(sim.get<Drag7>("Tool").isDone);

    // A locked tool neither follows nor glides; one tagged "Finish" does not follow.
    sim.get<Drag7>("Tool").isStop = true;
    sim.press("Tool");
    sim.frame();
    sim.moveTo(4, 2);
    sim.frames(3);
    sim.release();
    sim.seconds(0.3f);
    EXPECT_TRUE(near(sim.obj("Tool").transform().position(), {-3, 0, 0}));
    EXPECT_FALSE(sim.get<Drag7>("Tool").isDone);
    sim.get<Drag7>("Tool").isStop = false;
    sim.obj("Tool").tag = "Finish";
    sim.press("Tool");
    sim.frame();
    sim.moveTo(4, 2);
    sim.frames(3);
    EXPECT_TRUE(near(sim.obj("Tool").transform().position(), {-3, 0, 0}));
    sim.release();
    sim.frame();
}

TEST(Drag7, TheColourToolSitsUnderThePointerEveryFrameOnlyInTheLearningScene) {
    setUp();
    for (const char* name : {"Learning", "checkup"}) {
        SCOPED_TRACE(name);
        const bool learning = std::string(name) == "Learning";
        Sim sim(
            scene(name, Json::array({draggable("ColorTool", -3, 0), target("Cloth", 3, 1, "ClothDust")})));
        sim.moveTo(2, -1);  // no press
        sim.frame();
        EXPECT_EQ(near(sim.obj("ColorTool").transform().position(), {2, -1, 0}), learning);
        sim.moveTo(3, 1);
        sim.frames(3);
        EXPECT_EQ(revealed(sim, "Cloth"), learning)
            << "without a press it reaches the cloth only where it tracks the pointer";
        sim.press("ColorTool");
        sim.frame();
        sim.release();
        sim.seconds(0.5f);
        EXPECT_EQ(near(sim.obj("ColorTool").transform().position(), {3, 1, 0}), learning)
            << "its glide back never shows where it tracks the pointer";
    }
}

TEST(Drag7, TheTissueShowsOnPressAndIsPutBackAndHiddenAfterEachRelease) {
    setUp();
    Json tissue =
        draggable("TissuBox", 0, 0, "Untagged",
                  Json::array({Json{{"type", "SpriteRenderer"}, {"sprite", "square"}, {"enabled", false}}}));
    tissue["position"] = {0, 0, 0};
    Json holder = {{"name", "Holder"}, {"position", {-3, -2, 0}}, {"children", Json::array({tissue})}};
    Sim sim(scene("checkup", Json::array({holder})));
    auto& image = sim.get<engine::SpriteRenderer>("TissuBox");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sim.press("TissuBox");
        sim.frame();
        EXPECT_TRUE(image.enabled());
        sim.moveTo(2, 1);
        sim.frames(2);
        sim.get<Drag7>("TissuBox").isStop = true;  // as a finished step leaves it: no glide
        sim.release();
        sim.frame();
        sim.seconds(0.25f);
        EXPECT_TRUE(image.enabled());
        EXPECT_FALSE(near(sim.obj("TissuBox").transform().localPosition(), {0, 0, 0}));
        sim.seconds(0.1f);
        EXPECT_FALSE(image.enabled());
        EXPECT_TRUE(near(sim.obj("TissuBox").transform().localPosition(), {0, 0, 0}));
        sim.get<Drag7>("TissuBox").isStop = false;
    }
}

// ---- the plucker and the bin on the real scene ---------------------------------------------------

// The plucker picks one stuck item at a time (tagged "dummy" while empty, "done" while it carries
// one) and drops it into the bin; the fourth item parks it. In the first group it then shows the
// foot button at the character's foot; in the teeth group it arms the toothpaste instead.
TEST(Drag7, ThePluckerCarriesFourItemsIntoTheBinOneAtATime) {
    setUp();
    struct Case {
        const char* group;
        const char* plucker;
        const char* items;  // parent of the four items
        Vector3 parked;     // local
    };
    const Case cases[] = {
        {"first group", "/Group1/plucker", "/Characters/Character0/StuckItems", {-1.28f, -2.56f, 0}},
        {"teeth group", "/Group4/plucker", "/TeethZoom/TeethItems", {-4.49f, -2.56f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Sim sim("checkup", 3);
        sim.seconds(1.0f);
        auto& m = sim.get<checkUpManager>("/Manager");
        const bool fourth = std::string(c.group) == "teeth group";
        if (fourth) {
            m.ShowGroup4();
        } else {
            // As the straws step leaves the scene: the first group in place, plucker and items
            // touchable, the bin in.
            sim.obj("/Group1").setActive(true);
            sim.obj(c.items).setActive(true);
            sim.get<engine::BoxCollider2D>(c.plucker).setEnabled(true);
            for (int k = 0; k < 4; ++k)
                sim.get<engine::BoxCollider2D>(std::string(c.items) + "/Stuck" + std::to_string(k))
                    .setEnabled(true);
            sim.get<engine::BoxCollider2D>("/dustbin").setEnabled(true);
            sim.obj("/dustbin").transform().setPosition({-3.64f, -1, 0});
        }
        sim.seconds(1.1f);
        std::vector<std::string> items;
        for (engine::Transform* t : sim.obj(c.items).transform().children())
            items.push_back(t->gameObject().path());
        ASSERT_EQ(items.size(), 4u);
        GameObject& plucker = sim.obj(c.plucker);
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(plucker.tag, "dummy");
            sim.press(c.plucker);
            sim.frame();
            // Held, the character's stuck items show their hints (in the teeth group that list is
            // hidden, and the teeth items show none).
            EXPECT_EQ(sim.obj(items[k] + "/Hint").activeSelf(), !fourth);
            sim.moveTo(items[k]);
            for (int f = 0; f < 30 && sim.obj(items[k]).activeSelf(); ++f) sim.frame();
            EXPECT_FALSE(sim.obj(items[k]).activeSelf());
            EXPECT_EQ(plucker.tag, "done");
            EXPECT_TRUE(sim.obj(std::string(c.plucker) + "/Carried").activeSelf());
            if (!fourth) {
                EXPECT_FALSE(sim.obj(items[(k + 1) % 4] + "/Hint").activeSelf()) << "picked: the hints go";
            }
            EXPECT_TRUE(sim.obj("/DustBinHand").activeSelf());
            if (k + 1 < 4) {
                // Carrying one, it picks no other.
                sim.moveTo(items[k + 1]);
                sim.frames(3);
                EXPECT_TRUE(sim.obj(items[k + 1]).activeSelf());
            }
            sim.moveTo("/dustbin");
            const int before = m.counter;
            for (int f = 0; f < 30 && m.counter == before; ++f) sim.frame();
            EXPECT_EQ(plucker.tag, k + 1 < 4 ? "dummy" : "done");
            EXPECT_TRUE(sim.get<engine::Animation>("/dustbin/Dropped").isPlaying());
            EXPECT_TRUE(sim.get<engine::AudioSource>("/Sounds/DropSound").isPlaying());
            EXPECT_EQ(m.counter, k + 1 < 4 ? static_cast<int>(k) + 1 : 0);
            if (k + 1 < 4) {
                // Empty, it drops nothing more.
                sim.moveTo(-6, 3);
                sim.frames(2);
                sim.moveTo("/dustbin");
                sim.frames(3);
                EXPECT_EQ(m.counter, static_cast<int>(k) + 1);
            }
            sim.release();
            sim.seconds(0.5f);
        }
        EXPECT_TRUE(sim.get<Drag7>(c.plucker).isStop);
        EXPECT_FALSE(sim.get<engine::BoxCollider2D>(c.plucker).enabled());
        EXPECT_FALSE(sim.get<shell::RotateHelper>(c.plucker).enabled());
        EXPECT_FALSE(sim.get<engine::BoxCollider2D>("/dustbin").enabled());
        sim.seconds(1.2f);
        EXPECT_TRUE(near(plucker.transform().localPosition(), c.parked));
        EXPECT_TRUE(near(sim.obj("/dustbin").transform().localPosition(), {-15, -1, 0}));
        EXPECT_EQ(sim.get<engine::BoxCollider2D>("/Group4/Toothpast").enabled(), fourth);
        EXPECT_EQ(sim.get<shell::ScaleHelper2>("/Group4/Toothpast").enabled(), fourth);
        EXPECT_EQ(sim.obj("/Group1/footButton").activeSelf(), !fourth);
        if (!fourth) {
            EXPECT_TRUE(near(sim.obj("/Group1/footButton").transform().position(),
                             sim.obj("/Characters/Character0/FootPos").transform().position()));
        }
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }
}

}  // namespace
