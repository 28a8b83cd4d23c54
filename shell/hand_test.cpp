/*
 * Runs the hint hand in a simulated scene and checks what it shows, where it stands and how it is
 * reached. Each test registers the types, then builds a Sim from JSON, which wakes the hand; the
 * first frame() runs its start step. That gap lets a test act on the hand between the two steps.
 * The last two cases cover a scene without a hand and a hand without its picture.
 */
#include "shell/hand.h"

#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "engine/engine.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    engine::registerEngine();
    shell::registerHand(engine::Registry::global());
}

// The scene shows the picture, puts the hand elsewhere (under a moved parent) and names another
// object as `hand`: the start step overrides all of it.
Json handScene() {
    // The parent's (3, 1, 0) plus the hand's own (2, 2, 0) puts the hand at world (5, 3, 0). Under
    // an unmoved parent, local and world coordinates would agree and the position checks could not
    // tell them apart.
    return Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Hints", "position": [3, 1, 0], "children": [
            {"name": "HintHand", "position": [2, 2, 0], "components": [{"type": "Hand", "hand": "/Other"}],
             "children": [{"name": "Picture", "position": [0.3, -0.4, 0]}]}]},
        {"name": "Other"}]})");
}

TEST(Hand, StartsHiddenAtItsParkingPlaceWhateverCameBefore) {
    setUp();
    Sim sim(handScene());
    auto& hand = sim.get<shell::Hand>("HintHand");
    EXPECT_EQ(shell::Hand::instance.get(), &hand) << "published when it wakes";
    // A call before the start step acts on the picture; the start step parks and hides it anyway.
    hand.Reposition(1, 1, 0);
    EXPECT_TRUE(sim.obj("Picture").activeSelf());
    EXPECT_EQ(sim.obj("HintHand").transform().position(), Vector3(1, 1, 0));
    sim.frame();
    EXPECT_EQ(shell::Hand::Instance().get(), &hand);
    // The scene data named /Other for this field; child 0 has replaced it.
    EXPECT_EQ(hand.hand.get(), &sim.obj("Picture"));
    EXPECT_FALSE(sim.obj("Picture").activeSelf());
    EXPECT_TRUE(sim.obj("HintHand").activeSelf());
    EXPECT_TRUE(sim.obj("Other").activeSelf());
    EXPECT_EQ(sim.obj("HintHand").transform().position(), Vector3(-1.5f, 0, 0));
}

TEST(Hand, EachOperationShowsOrHidesThePictureAndKeepsTheOtherHalfOfThePose) {
    setUp();
    Sim sim(handScene());
    sim.frame();
    auto& hand = sim.get<shell::Hand>("HintHand");
    engine::Transform& tr = sim.obj("HintHand").transform();
    engine::GameObject& picture = sim.obj("Picture");

    hand.Reposition(1.75f, -0.4f, 0);
    EXPECT_TRUE(picture.activeSelf());
    EXPECT_EQ(tr.position(), Vector3(1.75f, -0.4f, 0)) << "a world position, whatever the parent";
    hand.Reposition(1.75f, -0.4f, 0);
    EXPECT_TRUE(picture.activeSelf());
    EXPECT_EQ(tr.position(), Vector3(1.75f, -0.4f, 0));

    hand.Rotation(0, 0, 45);
    EXPECT_EQ(tr.position(), Vector3(1.75f, -0.4f, 0)) << "turning keeps the position";
    EXPECT_NEAR(tr.eulerAngles().z, 45.0f, 1e-4f);

    hand.HideHand();
    EXPECT_FALSE(picture.activeSelf());
    EXPECT_TRUE(sim.obj("HintHand").activeSelf());
    EXPECT_NEAR(tr.eulerAngles().z, 45.0f, 1e-4f) << "hiding keeps the pose";

    hand.Rotation(0, 0, 0);
    EXPECT_TRUE(picture.activeSelf()) << "turning a hidden hand shows it again";
    EXPECT_EQ(tr.position(), Vector3(1.75f, -0.4f, 0));
    EXPECT_NEAR(tr.eulerAngles().z, 0.0f, 1e-4f);

    hand.Reposition(-2, 1, 0);
    EXPECT_NEAR(tr.eulerAngles().z, 0.0f, 1e-4f) << "moving keeps the rotation";

    // Scenes bind only the operation without arguments.
    EXPECT_TRUE(engine::callMethod(hand, "HideHand"));
    EXPECT_FALSE(picture.activeSelf());
    EXPECT_FALSE(hand.typeInfo()->hasMethod("Reposition"));
}

TEST(Hand, TheInstanceIsAbsentInASceneWithoutAHand) {
    setUp();
    Sim sim(handScene());
    sim.frame();
    // Hand has no code that clears `instance`, so the Ref itself has to turn false once the scene
    // that held the hand is gone.
    sim.world().loadSceneFromJson(Json::parse(R"({"name": "Other", "objects": [{"name": "Empty"}]})"),
                                  "<Other>");
    EXPECT_FALSE(shell::Hand::instance);
    // Emptied so that the line found below can only come from the use() call.
    sim.log().clear();
    engine::use(shell::Hand::instance, "Hand.HideHand", [](shell::Hand& h) { h.HideHand(); });
    EXPECT_TRUE(sim.log().has("No instance for Hand.HideHand; call skipped."));
}

TEST(Hand, AHandWithoutItsPictureFailsToLoad) {
    setUp();
    // The childCount check in Hand::describe turns this scene down during loading, so the
    // exception leaves the Sim constructor and no start step reaches getChild(0).
    EXPECT_THROW(Sim{Json::parse(R"({"objects": [{"name": "HintHand", "components": [{"type": "Hand"}]}]})")},
                 engine::SceneLoadError);
}

}  // namespace
