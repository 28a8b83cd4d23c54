// The diaper change game's rows of Drag's dispatch table, against a manager that records every
// call they make.
#include "care/diaper/diaper_drag_rows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/diaper/diaper_manager.h"
#include "care/register_care.h"
#include "common/drag.h"
#include "common/drag_test_scene.h"
#include "engine/physics/physics.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "shell/tween_helpers.h"

namespace {

using common::Drag;
using drag_test::dragTo;
using drag_test::draggable;
using engine::GameObject;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

// Records every drop handler call the rows make; it publishes itself as DiaperManager::Instance
// on wake like the real manager, and starts nothing of its own.
class StandInDiaper : public care::DiaperManager {
public:
    // In call order, each entry being the method name and the object names it was given, so a test
    // can compare order, arguments and repeats at once.
    std::vector<std::string> calls;

    // The real start pushes the spinner and begins the spin routine; here that would need a wired
    // spinner and would disturb the torque test.
    void start() override {}
    void openSrip(GameObject& s) override { calls.push_back("openSrip " + s.name); }
    void closeSrip(GameObject& s) override { calls.push_back("closeSrip " + s.name); }
    void pecifierCollider(GameObject& p, GameObject& f) override {
        calls.push_back("pecifierCollider " + p.name + " " + f.name);
    }
    void BinTouch() override { calls.push_back("BinTouch"); }
    void ChangeDiaper(GameObject& d) override { calls.push_back("ChangeDiaper " + d.name); }
    void TissueCollider(GameObject& t) override { calls.push_back("TissueCollider " + t.name); }
    void HandCollider(GameObject& h) override { calls.push_back("HandCollider " + h.name); }

    static void describe(engine::Describer<StandInDiaper>& d) {
        // DummyHand belongs to the base class, so its member pointer has the base type and needs
        // the cast to fit this describer. It is the one field the rows touch directly, so no other
        // is bound.
        d.field("DummyHand", static_cast<ObjectRef StandInDiaper::*>(&StandInDiaper::DummyHand));
    }
};

// Run by each test. The registry and the rows table are global to the process, so repeated
// registration has to leave the table as it was.
void setUp() {
    care::registerCare();
    engine::Registry::global().add<StandInDiaper>("StandInDiaper");
}

// The drag scene with the manager's hint hand (inactive), the stand-in manager unless left out,
// and `objects`.
Json scene(const std::string& name, Json objects, bool withManager = true) {
    Json j = drag_test::dragScene(name, std::move(objects));
    // Goes in at index 1 so the drag scene's own first object stays first; the manager then
    // follows at index 2, after the hand it refers to.
    j["objects"].insert(j["objects"].begin() + 1, Json::parse(R"({"name": "DummyHand", "active": false})"));
    if (withManager)
        j["objects"].insert(j["objects"].begin() + 2, Json::parse(R"({"name": "Manager",
            "components": [{"type": "StandInDiaper", "DummyHand": "/DummyHand"}]})"));
    return j;
}

StandInDiaper& manager(Sim& sim) {
    return sim.get<StandInDiaper>("Manager");
}

// Keys 200 to 1600 in steps of 100 make fifteen rows; key 100 brings the total to 16. Doubled rows
// would make each press act twice.
TEST(Drag, TheDiaperGameAddsItsFifteenRowsOnceHoweverOftenItRegisters) {
    setUp();
    care::registerCare();
    EXPECT_EQ(Drag::rows.size(), 16u) << "the diaper game's fifteen and the bedtime game's toy row at key 100";
}

// Strips are set up locked yet must answer a press, so the lock may stop the movement only: the
// drag to (-4, -3) has to leave the strip at (2, 2).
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
    // Half a second would be enough for a glide, so an unmoved strip shows that none began.
    sim.seconds(0.5f);
    EXPECT_FALSE(sim.get<Drag>("Strip").isDone);
    EXPECT_FLOAT_EQ(t.position().x, 2);
    EXPECT_FLOAT_EQ(t.position().y, 2);
}

// ---- press and release rows -------------------------------------------------------------------

TEST(Drag, AFinishObjectIsRetaggedDiaperOnPressAndFollowsUnlessRetaggedFinishWhileHeld) {
    setUp();
    // Starts out tagged "Finish": the press retags it before the drag begins, which is what lets
    // it follow.
    Sim sim(scene("Fixture", Json::array({draggable("New", -3, 1, "Finish")})));
    auto& obj = sim.obj("New");
    sim.press("New");
    sim.frame();
    EXPECT_EQ(obj.tag, "diaper");
    EXPECT_TRUE(sim.obj("DummyHand").activeSelf()) << "the retagged object also matches the diaper row";
    sim.moveTo(2, 2);
    sim.frame();
    EXPECT_NEAR(obj.transform().position().x, 2, 1e-4f);

    // ChangeDiaper sets this tag in the game while the diaper may still be held.
    obj.tag = "Finish";
    sim.moveTo(4, -1);
    sim.frame();
    EXPECT_NEAR(obj.transform().position().x, 2, 1e-4f) << "an object tagged Finish is held in place";
    sim.release();
    sim.frame();
    // In the game ChangeDiaper hides the hand itself, since this release row no longer matches.
    EXPECT_TRUE(sim.obj("DummyHand").activeSelf())
        << "the release row is the diaper tag's, which it no longer has";
    sim.seconds(0.5f);
    EXPECT_FLOAT_EQ(obj.transform().position().x, -3) << "it still glides back";
}

// A holder tagged `holderTag` with a pulse, and its tool with an image and a particle child.
Json toolOnHolder(const std::string& holderTag, const std::string& toolName) {
    // The particle child has to be child 0 of the tool, where the release row looks for it. It
    // does not play on awake, so a test sees only what it starts itself.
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
    // A holder tagged "drop" still awaits its tool's work; TissueCollider retags it "done" once
    // the tool has finished.
    for (const char* holderTag : {"drop", "done"}) {
        SCOPED_TRACE(holderTag);
        Sim sim(scene("Fixture", Json::array({toolOnHolder(holderTag, "Powder")})));
        auto& holder = sim.obj("Holder");
        auto& pulse = sim.get<shell::ScaleHelper2>("Holder");
        auto& image = sim.get<engine::Image>("Powder");
        // Switched off beforehand so that the press has something to switch on.
        image.setEnabled(false);
        sim.frames(10);  // the pulse has grown the holder a little
        EXPECT_GT(holder.transform().localScale().x, 1.01f);

        sim.press("Powder");
        sim.frame();
        EXPECT_TRUE(sim.obj("DummyHand").activeSelf());
        EXPECT_TRUE(image.enabled());
        EXPECT_FALSE(pulse.enabled());
        EXPECT_FLOAT_EQ(holder.transform().localScale().x, 1);
        // Nothing touches the tool here, so no contact row starts the effect; the test does, to
        // give the release something to stop.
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
    // The second round shows that a press brings the image back and that the delay starts afresh.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sim.press("TissueTool");
        sim.frame();
        EXPECT_TRUE(image.enabled());
        sim.release();
        sim.frame();
        // With the release frame about 0.47 s have passed, just short of the 0.5 s delay; the next
        // 0.1 s goes beyond it, to about 0.57 s.
        sim.seconds(0.45f);
        EXPECT_TRUE(image.enabled());
        sim.seconds(0.1f);
        EXPECT_FALSE(image.enabled());
    }
}

TEST(Drag, TheSpinnerGetsATorqueAndThePacifierHidesItsHintOnPress) {
    setUp();
    // No gravity, and locked against dragging, so the press row's torque is the one thing that can
    // turn it.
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
    // Torque changes the spin only when physics steps, so the test advances physics steps rather
    // than frames.
    sim.fixedSteps(2);
    EXPECT_GT(body.angularVelocity(), 0);

    sim.click("pecifier");
    sim.frame();
    EXPECT_FALSE(sim.obj("Glow").activeSelf());
    EXPECT_TRUE(manager(sim).calls.empty());
}

// Strips to open carry the tag "strip" and strips to close the tag "fruit"; their names decide
// only the angle, in the manager.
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
    // Enter rows log one entry and stay rows two, which tells the two kinds apart.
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
        // A 2 by 2 trigger at the origin covers the dragged object at (0.3, 0.2) from the start,
        // so the overlap needs no press or movement.
        Json target = {
            {"name", c.other},
            {"position", {0, 0, 0}},
            {"components",
             Json::array({Json{{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}}})}};
        // A new Sim per case, so calls and contacts do not carry over.
        Sim sim(scene("Fixture", Json::array({draggable(c.own, 0.3f, 0.2f, c.tag), target})));
        sim.fixedSteps(3);
        EXPECT_EQ(manager(sim).calls, c.calls);
    }
}

TEST(Drag, WithoutADiaperManagerItsRowsEndTheHandlerAndThePatternGoesOn) {
    setUp();
    // The last argument leaves the manager out, so openSrip cannot be reached and the press row
    // throws.
    Sim sim(scene("Fixture", Json::array({draggable("Strip", -3, 1, "strip")}), false));
    sim.press("Strip");
    sim.frame();
    EXPECT_TRUE(sim.log().contains("Exception in Drag.OnMouseDown"));
    EXPECT_TRUE(sim.get<engine::AudioSource>("/Sounds/Drag").isPlaying())
        << "the sound comes before the rows";
    // The exception ended one handler only; dragging and releasing are separate events and still
    // work.
    sim.moveTo(2, 2);
    sim.frame();
    EXPECT_NEAR(sim.obj("Strip").transform().position().x, 2, 1e-4f);
    sim.release();
    sim.seconds(0.5f);
    EXPECT_FLOAT_EQ(sim.obj("Strip").transform().position().x, -3);
}

}  // namespace
