/*
 * Tests the row table, the shared drag functions and the Drag script, the last in small simulated
 * scenes. Each scene test calls setUp, builds a Sim from JSON, then drives the pointer frame by
 * frame and reads back positions, flags and the log. Drag's row table is static, so the toy row
 * added by setUp stays for the later tests of the process and must not match their objects by
 * accident. The DragRows tests use local tables of a Probe script instead and need no scene.
 */
#include "common/drag.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/drag_pattern.h"
#include "common/drag_test_scene.h"
#include "common/register_common.h"
#include "engine/input/input.h"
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

// ---- a stand-in game that adds a press row of its own ---------------------------------------

// The stand-in game's manager as its row knows it: ToyTouch on its static instance.
class StandInGame : public engine::Behaviour {
public:
    // Filled by awake, so the toy row depends on a manager in the scene. The test without one
    // expects the press to log an exception.
    static inline engine::Ref<StandInGame> Instance;
    std::vector<std::string> touched;
    void awake() override { Instance = this; }
    void ToyTouch(GameObject& toy) {
        touched.push_back(toy.name);
        // Moves the toy away from where it was pressed, so a test can tell a glide back to the
        // press point from one back to where this row put it. The z is kept.
        toy.transform().setPosition({3, 3, toy.transform().position().z});
    }
};

// Can run before every scene test: the lambdas are the same functions on each call, so the row
// equals the stored one and add returns without inserting it.
void setUp() {
    common::registerCommon();
    engine::Registry::global().add<StandInGame>("StandInGame");
    // A toy row of a game: a press on an object tagged "toy" in the game's scene "ToyLevel"
    // calls its manager, ahead of every other row of Drag.
    Drag::rows.add({.key = 100,
                    .event = common::DragEvent::Press,
                    .matches =
                        [](Drag& d, GameObject*) {
                            // The scene name is part of the match, so a toy with the same tag in
                            // the scene "Fixture" serves as the counterexample.
                            return common::tagged(d, "toy") && d.gameObject().world().activeSceneName() == "ToyLevel";
                        },
                    .act = [](Drag& d, GameObject*) { StandInGame::Instance->ToyTouch(d.gameObject()); }});
}

// The drag scene with `objects`.
Json scene(const std::string& name, Json objects) {
    return drag_test::dragScene(name, std::move(objects));
}

// ---- the row table ------------------------------------------------------------------------------

// A script that only records which rows acted.
struct Probe {
    std::vector<int> acted;
    bool retagged = false;
};
using ProbeRows = common::DragRows<Probe>;

// Each key makes a function of its own, so note<100> and note<101> give rows that compare unequal.
template <int Key>
void note(Probe& p, GameObject*) {
    p.acted.push_back(Key);
}
bool always(Probe&, GameObject*) {
    return true;
}
bool afterRetag(Probe& p, GameObject*) {
    return p.retagged;
}
// Records 150 itself instead of taking a key, so it belongs only in a row with key 150.
void retag(Probe& p, GameObject*) {
    p.retagged = true;
    p.acted.push_back(150);
}

TEST(DragRows, RowsRunInKeyOrderWhateverTheOrderTheyWereAddedInAndSeeWhatEarlierRowsChanged) {
    using E = common::DragEvent;
    ProbeRows rows;
    // Two games registering in either order: the second's keys fall between the first's.
    rows.add({{200, E::Press, afterRetag, note<200>}, {400, E::Press, always, note<400>}, {300, E::Release, always, note<300>}});
    // Inserting 150 and then 100 into 200, 300, 400 must leave 100, 150, 200, 300, 400. The keys
    // within one list need not be sorted either.
    rows.add({{150, E::Press, always, retag}, {100, E::Press, always, note<100>}});
    EXPECT_EQ(rows.size(), 5u);
    rows.add({150, E::Press, always, retag});  // the same row again: a second registration
    EXPECT_EQ(rows.size(), 5u);

    Probe p;
    rows.dispatch(p, E::Press, nullptr);
    EXPECT_EQ(p.acted, (std::vector<int>{100, 150, 200, 400})) << "row 200 matches once row 150 retagged";
    p.acted.clear();
    // p.retagged is still true here, yet row 200 stays out because it is a Press row.
    rows.dispatch(p, E::Release, nullptr);
    EXPECT_EQ(p.acted, std::vector<int>{300});
    p.acted.clear();
    rows.dispatch(p, E::TriggerEnter, nullptr);
    EXPECT_TRUE(p.acted.empty());
}

TEST(DragRows, ADifferentRowOnATakenKeyIsRefusedAndTheTableKeepsTheFirst) {
    using E = common::DragEvent;
    ProbeRows rows;
    rows.add({100, E::Press, always, note<100>});
    try {
        // Key, event and match are the same; the different act function alone makes this another
        // row.
        rows.add({100, E::Press, always, note<101>});
        ADD_FAILURE() << "the second row took the key";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "drag row key 100 is taken by another row");
    }
    // add throws before it inserts, so the first row must still be there and act alone.
    Probe p;
    rows.dispatch(p, E::Press, nullptr);
    EXPECT_EQ(p.acted, std::vector<int>{100});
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
        // The current z is 2 and every pointer has z 0, so an expected z of 2 can only come from
        // the object. In the "x only" case the pointer (-8, -4) gives x -5.64 from the clamp and y
        // 2 from fixedY.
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
        // The offset is (-3, 4), hence a distance of 5, covered in steps of 2, 2 and 1.
        const Vector3 target{2, 6, 0};  // 5 away
        int steps = 0;
        bool arrived = false;
        // The limit of 10 ends the loop if the glide never arrives; the step count below then
        // fails the test.
        while (!arrived && steps < 10) {
            Vector3 before = common::positionIn(t, space);
            arrived = common::glideStep(t, target, 2, space);
            ++steps;
            // The small allowance covers float rounding in the conversion through the turned and
            // scaled parent.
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
    // At 30 units per second a frame of 1/60 s covers 0.5 units. Eleven frames cover 5.5 of the 6
    // units, which leaves x at -2.5.
    for (int f = 1; f < 11; ++f) sim.frame();
    EXPECT_TRUE(drag.isDone) << "still half a unit out after 11 frames";
    EXPECT_NEAR(t.position().x, -2.5f, 1e-4f);
    sim.frame();  // 12 frames of 1/60 s: 0.2 s
    EXPECT_FALSE(drag.isDone);
    // Compared exactly, because the last step lands on the target itself and not merely near it.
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
    // Four frames of 0.5 units take x from 3 to 1.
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
    // From (5, -2) back to (1, 1) is 5 units, about 0.17 s, so one second is ample. A glide to the
    // first press point would end at x -3 instead.
    sim.seconds(1);
    EXPECT_EQ(t.position().x, stopped.x);
    EXPECT_EQ(t.position().y, stopped.y);
}

TEST(Drag, WithTheTimeScaleAtZeroAReleasedObjectWaitsAndThenGlidesOn) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Box", -3, 1)})));
    auto& t = sim.obj("Box").transform();
    dragTo(sim, "Box", 3, 1);
    // With a time scale of 0 the frame's delta time is 0, so glideStep gets a maxStep of 0: the
    // object stays and isDone remains set until time runs again.
    engine::Time::setTimeScale(0);
    sim.release();
    sim.seconds(2);
    EXPECT_NEAR(t.position().x, 3, 1e-4f);
    EXPECT_TRUE(sim.get<Drag>("Box").isDone);
    engine::Time::setTimeScale(1);
    // The 6 units need 0.2 s, which leaves a little to spare.
    sim.seconds(0.25f);
    EXPECT_EQ(t.position().x, -3.0f);
    EXPECT_FALSE(sim.get<Drag>("Box").isDone);
}

// ---- step lock ----------------------------------------------------------------------------------

TEST(Drag, ALockSetWhileHeldStopsTheObjectOnTheNextFrameAndStartsNoGlide) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Box", -3, 1)})));
    auto& t = sim.obj("Box").transform();
    auto& drag = sim.get<Drag>("Box");
    dragTo(sim, "Box", 0, 0);
    // follow checks the lock on each drag frame before it looks at the pointer, so the next move
    // is already ignored.
    drag.isStop = true;  // a manager locks it mid-drag
    sim.moveTo(4, -2);
    sim.frame();
    EXPECT_NEAR(t.position().x, 0, 1e-4f);
    EXPECT_NEAR(t.position().y, 0, 1e-4f);
    // Whatever the manager does with it now is not disturbed.
    t.setPosition({6, 3, 0});
    // A locked object gets no glide on release, so it must stay at x 6 instead of returning to -3.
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
    // All three go off in the same drag frame, since follow calls stopOwnMotion with scalePulse
    // set.
    EXPECT_FALSE(sim.get<shell::ScaleHelper2>("Box").enabled());
    EXPECT_FALSE(sim.get<engine::Animator>("Box").enabled());
    EXPECT_FALSE(sim.get<engine::Animation>("Box").isPlaying());
    Vector3 p = sim.obj("Box").transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, -1, 1e-4f);
    EXPECT_EQ(p.z, 2.5f);
}

TEST(Drag, WithoutASoundRegistryAPressIsSilentAndNothingElseChanges) {
    setUp();
    Json j = scene("Fixture", Json::array({draggable("Box", -3, 1)}));
    // Relies on dragScene putting the sound registry first among the objects.
    j["objects"].erase(0);  // no SoundManager
    Sim sim(j);
    dragTo(sim, "Box", 2, 2);
    EXPECT_NEAR(sim.obj("Box").transform().position().x, 2, 1e-4f);
    EXPECT_FALSE(sim.log().contains("Exception"));
}

// ---- a game's row and objects that match none --------------------------------------------------

TEST(Drag, AGamesToyRowActsOnlyInItsSceneAndTheToyGlidesBackToWhereItWasPressed) {
    setUp();
    Json game = Json::parse(R"({"name": "GameManager", "components": [{"type": "StandInGame"}]})");
    for (const char* sceneName : {"ToyLevel", "Fixture"}) {
        SCOPED_TRACE(sceneName);
        Sim sim(scene(sceneName, Json::array({game, draggable("Teddy", -3, 1, "toy")})));
        auto& t = sim.obj("Teddy").transform();
        sim.press("Teddy");
        sim.frame();
        const bool inGame = std::string(sceneName) == "ToyLevel";
        EXPECT_EQ(sim.get<StandInGame>("GameManager").touched.size(), inGame ? 1u : 0u);
        // Read before the release: in "ToyLevel" the row has already moved the toy to x 3, in
        // "Fixture" it has not been touched.
        EXPECT_FLOAT_EQ(t.position().x, inGame ? 3 : -3);
        sim.release();
        // From (3, 3) to (-3, 1) is about 6.3 units, roughly 0.21 s of gliding.
        sim.seconds(0.5f);
        EXPECT_FLOAT_EQ(t.position().x, -3);
        EXPECT_FLOAT_EQ(t.position().y, 1);
        EXPECT_FALSE(sim.log().contains("Exception"));
    }
}

TEST(Drag, AToyWithoutItsGamesManagerLogsAndStillFollows) {
    setUp();
    Sim sim(scene("ToyLevel", Json::array({draggable("Teddy", -3, 1, "toy")})));
    dragTo(sim, "Teddy", 1, 1);
    // The exception ends only the press handler. The drag frames are separate calls, so the toy
    // still follows the pointer.
    EXPECT_TRUE(sim.log().contains("Exception in Drag.OnMouseDown"));
    EXPECT_NEAR(sim.obj("Teddy").transform().position().x, 1, 1e-4f);
}

TEST(Drag, APieceMatchesNoRowAndAFittedPieceStaysPut) {
    setUp();
    Sim sim(scene("Fixture", Json::array({draggable("Triangle", -3, 1, "Untagged")})));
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
    // Lets the glide begin, so the piece is fitted while it is already on its way back.
    sim.frame();
    drag.isStop = true;
    // The lock keeps a release from starting a glide; clearing this flag ends the one under way.
    drag.isDone = false;
    sim.seconds(0.5f);
    // The single glide frame covers 0.5 of about 5.8 units and takes x from 2 to about 1.57.
    // Staying above 1 shows that the following half second did not carry the piece home to -3.
    EXPECT_GT(t.position().x, 1);
}

}  // namespace
