#include "common/drag.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/drag_pattern.h"
#include "common/register_common.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "shell/tween_helpers.h"

namespace {

using common::Drag;
using engine::GameObject;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

// ---- stand-ins for the two managers Drag reports to ------------------------------------------

// Records every call Drag makes on the diaper game's manager.
class StandInDiaper : public engine::Behaviour, public common::DiaperDrops {
public:
    static inline engine::Ref<StandInDiaper> Instance;
    engine::Ref<GameObject> DummyHand;
    std::vector<std::string> calls;

    void awake() override { Instance = this; }
    void openSrip(GameObject& s) override { calls.push_back("openSrip " + s.name); }
    void closeSrip(GameObject& s) override { calls.push_back("closeSrip " + s.name); }
    void pecifierCollider(GameObject& p, GameObject& f) override {
        calls.push_back("pecifierCollider " + p.name + " " + f.name);
    }
    void BinTouch() override { calls.push_back("BinTouch"); }
    void ChangeDiaper(GameObject& d) override { calls.push_back("ChangeDiaper " + d.name); }
    void TissueCollider(GameObject& t) override { calls.push_back("TissueCollider " + t.name); }
    void HandCollider(GameObject& h) override { calls.push_back("HandCollider " + h.name); }
    engine::Ref<GameObject> dummyHand() const override { return DummyHand; }

    static void describe(engine::Describer<StandInDiaper>& d) {
        d.field("DummyHand", &StandInDiaper::DummyHand);
    }
};

// The bedtime game's manager as far as Drag knows it: a "SleepManager" with "ToyTouch".
class StandInSleep : public engine::Behaviour {
public:
    std::vector<std::string> touched;
    void ToyTouch(GameObject& toy) {
        touched.push_back(toy.name);
        toy.transform().setPosition({3, 3, toy.transform().position().z});
    }
    static void describe(engine::Describer<StandInSleep>& d) {
        d.method("ToyTouch", &StandInSleep::ToyTouch);
    }
};

void setUp() {
    common::registerCommon();
    engine::Registry::global().add<StandInDiaper>("StandInDiaper");
    engine::Registry::global().add<StandInSleep>("SleepManager");
    common::diaperManagerInstance = []() -> common::DiaperDrops* { return StandInDiaper::Instance.get(); };
}

// A scene with a camera, the sound registry's drag sound, the stand-in diaper manager with its
// hint hand, and `objects`.
Json scene(const std::string& name, Json objects, bool withManager = true) {
    Json all = Json::parse(R"([
        {"name": "Sounds", "components": [{"type": "SoundManager", "dragSound": "/Sounds/Drag"}], "children": [
            {"name": "Drag", "components": [{"type": "AudioSource", "clip": "dragSound", "playOnAwake": false}]}]},
        {"name": "DummyHand", "active": false}])");
    if (withManager)
        all.push_back(Json::parse(R"({"name": "Manager",
            "components": [{"type": "StandInDiaper", "DummyHand": "/DummyHand"}]})"));
    for (auto& o : objects) all.push_back(o);
    return Json{{"name", name}, {"camera", {{"size", 5}}}, {"objects", all}};
}

// A draggable box at (x, y, z).
Json draggable(const std::string& name, float x, float y, const std::string& tag = "Untagged",
               Json dragFields = Json::object(), float z = 0) {
    Json drag = {{"type", "Drag"}};
    drag.update(dragFields);
    return Json{
        {"name", name},
        {"tag", tag},
        {"position", {x, y, z}},
        {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}},
                                    Json{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}}, drag})}};
}

StandInDiaper& manager(Sim& sim) {
    return sim.get<StandInDiaper>("Manager");
}

// Presses on the object, drags the pointer to (x, y) and lets the object follow for a frame.
void dragTo(Sim& sim, const std::string& path, float x, float y) {
    sim.press(path);
    sim.frame();
    sim.moveTo(x, y);
    sim.frame();
}

// ---- the pattern's pieces ---------------------------------------------------------------------

TEST(DragPattern, FollowPointTakesThePointersXAndYWithinTheLimitsAndKeepsZ) {
    using common::FollowLimits;
    struct Case {
        const char* what;
        FollowLimits limits;
        Vector3 pointer, expected;
    };
    const Case cases[] = {
        {"free", {}, {7.5f, -3, 0}, {7.5f, -3, 2}},
        {"inside clamps", {.x = {{-4, 4.4f}}, .y = {{-2, 2.9f}}}, {1, 1, 0}, {1, 1, 2}},
        {"clamped high", {.x = {{-4, 4.4f}}, .y = {{-2, 2.9f}}}, {9, 9, 0}, {4.4f, 2.9f, 2}},
        {"clamped low", {.x = {{-4, 4.4f}}, .y = {{-2, 2.9f}}}, {-9, -9, 0}, {-4, -2, 2}},
        {"x only", {.x = {{-5.64f, 3.75f}}, .fixedY = 2}, {-8, -4, 0}, {-5.64f, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 p = common::followPoint({0.5f, 0.5f, 2}, c.pointer, c.limits);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, c.expected.z);
    }
}

TEST(DragPattern, AGlideMovesAtMostOneStepAndLandsExactlyInWorldOrLocalSpace) {
    setUp();
    // A parent that is moved, turned and scaled, so world and local positions differ.
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Parent", "position": [1, 2, 0], "rotation": 30, "scale": 0.5, "children": [{"name": "Piece"}]}]})"));
    auto& t = sim.obj("/Parent/Piece").transform();
    for (common::DragSpace space : {common::DragSpace::World, common::DragSpace::Local}) {
        SCOPED_TRACE(space == common::DragSpace::World ? "world" : "local");
        common::setPositionIn(t, space, {5, 2, 0});
        const Vector3 target{2, 6, 0};  // 5 away
        int steps = 0;
        bool arrived = false;
        while (!arrived && steps < 10) {
            Vector3 before = common::positionIn(t, space);
            arrived = common::glideStep(t, target, 2, space);
            ++steps;
            EXPECT_LE(Vector3::Distance(before, common::positionIn(t, space)), 2.0f + 1e-5f);
        }
        EXPECT_EQ(steps, 3);
        EXPECT_TRUE(common::positionIn(t, space) == target);
        EXPECT_FALSE(common::glideStep(t, {2, 6.5f, 0}, 0, space)) << "a step of 0 does not move";
    }
}

// ---- snap back --------------------------------------------------------------------------------

TEST(Drag, AReleasedObjectGlidesBackSixUnitsInAboutAFifthOfASecondAndLandsExactly) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Box", -3, 1)})));
    auto& t = sim.obj("Box").transform();
    auto& drag = sim.get<Drag>("Box");
    dragTo(sim, "Box", 3, 1);
    EXPECT_NEAR(t.position().x, 3, 1e-4f);

    sim.release();
    sim.frame();  // the release frame already takes the first step
    EXPECT_TRUE(drag.isDone);
    for (int f = 1; f < 11; ++f) sim.frame();
    EXPECT_TRUE(drag.isDone) << "still half a unit out after 11 frames";
    EXPECT_NEAR(t.position().x, -2.5f, 1e-4f);
    sim.frame();  // 12 frames of 1/60 s: 0.2 s
    EXPECT_FALSE(drag.isDone);
    EXPECT_EQ(t.position().x, -3.0f);
    EXPECT_EQ(t.position().y, 1.0f);
    sim.frames(5);
    EXPECT_FALSE(drag.isDone);
    EXPECT_EQ(t.position().x, -3.0f);
}

TEST(Drag, APressDuringAGlideMakesTheStoppingPointTheNewHome) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Box", -3, 1)})));
    auto& t = sim.obj("Box").transform();
    dragTo(sim, "Box", 3, 1);
    sim.release();
    sim.frames(4);  // 2 units back
    const Vector3 stopped = t.position();
    EXPECT_NEAR(stopped.x, 1, 1e-4f);

    sim.press("Box");
    sim.frame();
    EXPECT_FALSE(sim.get<Drag>("Box").isDone);
    EXPECT_EQ(t.position().x, stopped.x) << "the press stops the glide where the object is";
    sim.moveTo(5, -2);
    sim.frame();
    sim.release();
    sim.seconds(1);
    EXPECT_EQ(t.position().x, stopped.x);
    EXPECT_EQ(t.position().y, stopped.y);
}

TEST(Drag, WithTheTimeScaleAtZeroAReleasedObjectWaitsAndThenGlidesOn) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Box", -3, 1)})));
    auto& t = sim.obj("Box").transform();
    dragTo(sim, "Box", 3, 1);
    engine::Time::setTimeScale(0);
    sim.release();
    sim.seconds(2);
    EXPECT_NEAR(t.position().x, 3, 1e-4f);
    EXPECT_TRUE(sim.get<Drag>("Box").isDone);
    engine::Time::setTimeScale(1);
    sim.seconds(0.25f);
    EXPECT_EQ(t.position().x, -3.0f);
    EXPECT_FALSE(sim.get<Drag>("Box").isDone);
}

// ---- step lock ----------------------------------------------------------------------------------

TEST(Drag, ALockedObjectSoundsAndRunsItsPressRowsButNeverMoves) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Strip", 2, 2, "strip", {{"isStop", true}})})));
    auto& t = sim.obj("Strip").transform();
    auto& sound = sim.get<engine::AudioSource>("/Sounds/Drag");
    dragTo(sim, "Strip", -4, -3);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(manager(sim).calls, std::vector<std::string>{"openSrip Strip"});
    EXPECT_FLOAT_EQ(t.position().x, 2);
    sim.release();
    sim.seconds(0.5f);
    EXPECT_FALSE(sim.get<Drag>("Strip").isDone);
    EXPECT_FLOAT_EQ(t.position().x, 2);
    EXPECT_FLOAT_EQ(t.position().y, 2);
}

TEST(Drag, ALockSetWhileHeldStopsTheObjectOnTheNextFrameAndStartsNoGlide) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Box", -3, 1)})));
    auto& t = sim.obj("Box").transform();
    auto& drag = sim.get<Drag>("Box");
    dragTo(sim, "Box", 0, 0);
    drag.isStop = true;  // a manager locks it mid-drag
    sim.moveTo(4, -2);
    sim.frame();
    EXPECT_NEAR(t.position().x, 0, 1e-4f);
    EXPECT_NEAR(t.position().y, 0, 1e-4f);
    // Whatever the manager does with it now is not disturbed.
    t.setPosition({6, 3, 0});
    sim.release();
    sim.seconds(0.5f);
    EXPECT_FALSE(drag.isDone);
    EXPECT_FLOAT_EQ(t.position().x, 6);
}

TEST(Drag, TheDraggedObjectsOwnMotionStopsAndItKeepsItsZ) {
    setUp();
    Json box = draggable("Box", -3, 1, "Untagged", Json::object(), 2.5f);
    box["components"].push_back(
        Json{{"type", "ScaleHelper2"}, {"FinalScale", {1.2, 1.2, 1}}, {"loopType", "pingPong"}});
    box["components"].push_back(
        Json{{"type", "Animator"}, {"states", Json::array({Json{{"name", "Idle"}}})}});
    box["components"].push_back(Json{{"type", "Animation"},
                                     {"clips", Json::array({Json{{"name", "Wiggle"}, {"wrapMode", "loop"}}})},
                                     {"clip", "Wiggle"}});
    Sim sim(scene("Fixture", Json::array({box})));
    EXPECT_TRUE(sim.get<engine::Animation>("Box").isPlaying());
    sim.press("Box");
    sim.frame();
    EXPECT_TRUE(sim.get<shell::ScaleHelper2>("Box").enabled()) << "nothing stops before the first drag frame";
    sim.moveTo(1, -1);
    sim.frame();
    EXPECT_FALSE(sim.get<shell::ScaleHelper2>("Box").enabled());
    EXPECT_FALSE(sim.get<engine::Animator>("Box").enabled());
    EXPECT_FALSE(sim.get<engine::Animation>("Box").isPlaying());
    Vector3 p = sim.obj("Box").transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, -1, 1e-4f);
    EXPECT_EQ(p.z, 2.5f);
}

// ---- press and release rows -------------------------------------------------------------------

TEST(Drag, AFinishObjectIsRetaggedDiaperOnPressAndFollowsUnlessRetaggedFinishWhileHeld) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("New", -3, 1, "Finish")})));
    auto& obj = sim.obj("New");
    sim.press("New");
    sim.frame();
    EXPECT_EQ(obj.tag, "diaper");
    EXPECT_TRUE(sim.obj("DummyHand").activeSelf()) << "the retagged object also matches the diaper row";
    sim.moveTo(2, 2);
    sim.frame();
    EXPECT_NEAR(obj.transform().position().x, 2, 1e-4f);

    obj.tag = "Finish";
    sim.moveTo(4, -1);
    sim.frame();
    EXPECT_NEAR(obj.transform().position().x, 2, 1e-4f) << "an object tagged Finish is held in place";
    sim.release();
    sim.frame();
    EXPECT_TRUE(sim.obj("DummyHand").activeSelf())
        << "the release row is the diaper tag's, which it no longer has";
    sim.seconds(0.5f);
    EXPECT_FLOAT_EQ(obj.transform().position().x, -3) << "it still glides back";
}

// A holder tagged `holderTag` with a pulse, and its tool with an image and a particle child.
Json toolOnHolder(const std::string& holderTag, const std::string& toolName) {
    Json j = Json::parse(R"({"name": "Holder", "position": [4, 2, 0], "components": [
        {"type": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": "pingPong", "time": 0.5}], "children": [
        {"name": "TOOL", "tag": "Tool", "components": [
            {"type": "Image", "sprite": "tissue"}, {"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "Rigidbody2D", "bodyType": "kinematic"}, {"type": "Drag"}], "children": [
            {"name": "Puff", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]}]})");
    j["tag"] = holderTag;
    j["children"][0]["name"] = toolName;
    return j;
}

TEST(Drag, AToolPressStopsItsHoldersPulseAndItsReleaseRestartsItOnlyWhileTheHolderIsADropPlace) {
    setUp();
    for (const char* holderTag : {"drop", "done"}) {
        SCOPED_TRACE(holderTag);
        Sim sim(scene("Fixture", Json::array({toolOnHolder(holderTag, "Powder")})));
        auto& holder = sim.obj("Holder");
        auto& pulse = sim.get<shell::ScaleHelper2>("Holder");
        auto& image = sim.get<engine::Image>("Powder");
        image.setEnabled(false);
        sim.frames(10);  // the pulse has grown the holder a little
        EXPECT_GT(holder.transform().localScale().x, 1.01f);

        sim.press("Powder");
        sim.frame();
        EXPECT_TRUE(sim.obj("DummyHand").activeSelf());
        EXPECT_TRUE(image.enabled());
        EXPECT_FALSE(pulse.enabled());
        EXPECT_FLOAT_EQ(holder.transform().localScale().x, 1);
        sim.get<engine::ParticleSystem>("Puff").play();

        sim.release();
        sim.frame();
        EXPECT_FALSE(sim.obj("DummyHand").activeSelf());
        EXPECT_FALSE(sim.get<engine::ParticleSystem>("Puff").isPlaying());
        EXPECT_EQ(pulse.enabled(), std::string(holderTag) == "drop");
        sim.seconds(1);
        EXPECT_TRUE(image.enabled()) << "only the tissue hides its image";
    }
}

TEST(Drag, TheTissueLosesItsImageHalfASecondAfterEveryRelease) {
    setUp();
    Sim sim(scene("Fixture", Json::array({toolOnHolder("drop", "TissueTool")})));
    auto& image = sim.get<engine::Image>("TissueTool");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sim.press("TissueTool");
        sim.frame();
        EXPECT_TRUE(image.enabled());
        sim.release();
        sim.frame();
        sim.seconds(0.45f);
        EXPECT_TRUE(image.enabled());
        sim.seconds(0.1f);
        EXPECT_FALSE(image.enabled());
    }
}

TEST(Drag, TheSpinnerGetsATorqueAndThePacifierHidesItsHintOnPress) {
    setUp();
    Json spinner = Json::parse(R"({"name": "spinner", "position": [-5, 3, 0], "components": [
        {"type": "CircleCollider2D", "radius": 0.5}, {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "Drag", "isStop": true}]})");
    Json pecifier = draggable("pecifier", 5, 3);
    pecifier["children"] = Json::array({Json{{"name", "Glow"}}});
    Sim sim(scene("Fixture", Json::array({spinner, pecifier})));
    auto& body = sim.get<engine::Rigidbody2D>("spinner");
    sim.frames(3);
    EXPECT_FLOAT_EQ(body.angularVelocity(), 0);
    sim.click("spinner");
    sim.fixedSteps(2);
    EXPECT_GT(body.angularVelocity(), 0);

    sim.click("pecifier");
    sim.frame();
    EXPECT_FALSE(sim.obj("Glow").activeSelf());
    EXPECT_TRUE(manager(sim).calls.empty());
}

TEST(Drag, StripAndClosingStripPressesReachTheManagerAndDiaperRowsShowAndHideTheHintHand) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("LeftStrip", -5, 3, "strip", {{"isStop", true}}),
                                          draggable("RightStrip222", 0, 3, "fruit", {{"isStop", true}}),
                                          draggable("New", 5, 3, "diaper")})));
    sim.click("LeftStrip");
    sim.frame();
    sim.click("RightStrip222");
    sim.frame();
    EXPECT_EQ(manager(sim).calls,
              (std::vector<std::string>{"openSrip LeftStrip", "closeSrip RightStrip222"}));
    EXPECT_FALSE(sim.obj("DummyHand").activeSelf());
    sim.press("New");
    sim.frame();
    EXPECT_TRUE(sim.obj("DummyHand").activeSelf());
    sim.release();
    sim.frame();
    EXPECT_FALSE(sim.obj("DummyHand").activeSelf());
}

// ---- contact rows -------------------------------------------------------------------------------

TEST(Drag, ContactsCallTheManagerByOwnNameOrTagAndTheOtherObjectsName) {
    setUp();
    struct Case {
        const char *own, *tag, *other;
        std::vector<std::string> calls;  // over three physics steps: an enter and two stays
    };
    const Case cases[] = {
        {"pecifier", "Untagged", "FaceCollider", {"pecifierCollider pecifier FaceCollider"}},
        {"Diaper", "Untagged", "Bin", {"BinTouch"}},
        {"New", "diaper", "DummyCollider", {"ChangeDiaper New"}},
        {"Powder", "Tool", "DummyCollider", {"TissueCollider Powder", "TissueCollider Powder"}},
        {"HandCollider",
         "Untagged",
         "DummyCollider",
         {"HandCollider HandCollider", "HandCollider HandCollider"}},
        // Other pairings call nothing.
        {"pecifier", "Untagged", "Bin", {}},
        {"Diaper", "Untagged", "DummyCollider", {}},
        {"Diaper", "diaper", "Bin", {"BinTouch"}},
        {"Powder", "Tool", "FaceCollider", {}},
        {"New", "diaper", "FaceCollider", {}},
        {"HandCollider", "Tool", "Bin", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + "/" + c.tag + " on " + c.other);
        Json target = {
            {"name", c.other},
            {"position", {0, 0, 0}},
            {"components",
             Json::array({Json{{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}}})}};
        Sim sim(scene("Fixture", Json::array({draggable(c.own, 0.3f, 0.2f, c.tag), target})));
        sim.fixedSteps(3);
        EXPECT_EQ(manager(sim).calls, c.calls);
    }
}

TEST(Drag, WithoutADiaperManagerItsRowsEndTheHandlerAndThePatternGoesOn) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Strip", -3, 1, "strip")}), false));
    sim.press("Strip");
    sim.frame();
    EXPECT_TRUE(sim.log().contains("Exception in Drag.OnMouseDown"));
    EXPECT_TRUE(sim.get<engine::AudioSource>("/Sounds/Drag").isPlaying())
        << "the sound comes before the rows";
    sim.moveTo(2, 2);
    sim.frame();
    EXPECT_NEAR(sim.obj("Strip").transform().position().x, 2, 1e-4f);
    sim.release();
    sim.seconds(0.5f);
    EXPECT_FLOAT_EQ(sim.obj("Strip").transform().position().x, -3);
}

TEST(Drag, WithoutASoundRegistryAPressIsSilentAndNothingElseChanges) {
    setUp();
    Json j = scene("Fixture", Json::array({draggable("Box", -3, 1)}));
    j["objects"].erase(0);  // no SoundManager
    Sim sim(j);
    dragTo(sim, "Box", 2, 2);
    EXPECT_NEAR(sim.obj("Box").transform().position().x, 2, 1e-4f);
    EXPECT_FALSE(sim.log().contains("Exception"));
}

// ---- the bedtime toys and the shape pieces ----------------------------------------------------

TEST(Drag, ABedtimeToyIsTouchedOnlyInTheBedtimeSceneAndGlidesBackToWhereItWasPressed) {
    setUp();
    Json sleep = Json::parse(R"({"name": "SleepManager", "components": [{"type": "SleepManager"}]})");
    for (const char* sceneName : {"sleepLevel", "Fixture"}) {
        SCOPED_TRACE(sceneName);
        Sim sim(scene(sceneName, Json::array({sleep, draggable("Teddy", -3, 1, "sp")}), false));
        auto& t = sim.obj("Teddy").transform();
        sim.press("Teddy");
        sim.frame();
        const bool inBedtime = std::string(sceneName) == "sleepLevel";
        EXPECT_EQ(sim.get<StandInSleep>("SleepManager").touched.size(), inBedtime ? 1u : 0u);
        EXPECT_FLOAT_EQ(t.position().x, inBedtime ? 3 : -3);
        sim.release();
        sim.seconds(0.5f);
        EXPECT_FLOAT_EQ(t.position().x, -3);
        EXPECT_FLOAT_EQ(t.position().y, 1);
        EXPECT_FALSE(sim.log().contains("Exception"));
    }
}

TEST(Drag, ABedtimeToyWithoutASleepManagerLogsAndStillFollows) {
    setUp();
    Sim sim(scene("sleepLevel", Json::array({draggable("Teddy", -3, 1, "sp")}), false));
    dragTo(sim, "Teddy", 1, 1);
    EXPECT_TRUE(sim.log().contains("Exception in Drag.OnMouseDown"));
    EXPECT_NEAR(sim.obj("Teddy").transform().position().x, 1, 1e-4f);
}

TEST(Drag, AShapePieceMatchesNoRowAndAFittedPieceStaysPut) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Triangle", -3, 1, "Untagged")}), false));
    auto& t = sim.obj("Triangle").transform();
    auto& drag = sim.get<Drag>("Triangle");
    dragTo(sim, "Triangle", 2, -2);
    sim.release();
    sim.seconds(0.5f);
    EXPECT_FLOAT_EQ(t.position().x, -3);
    EXPECT_FALSE(sim.log().contains("Exception"));

    // The puzzle fits a piece: lock on, glide off.
    dragTo(sim, "Triangle", 2, -2);
    sim.release();
    sim.frame();
    drag.isStop = true;
    drag.isDone = false;
    sim.seconds(0.5f);
    EXPECT_GT(t.position().x, 1);
}

}  // namespace
