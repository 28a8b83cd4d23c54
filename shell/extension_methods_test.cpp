// The extension helpers, family by family, on small fixture scenes: what each helper does to the
// objects and lists it is given, and that lists too short for what they receive, equal range
// limits and missing effect or camera objects are handled without touching memory they do not own.
#include "shell/extension_methods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "engine/input/input.h"
#include "engine/present/present.h"
#include "engine/services/random.h"
#include "engine/testing/sim.h"
#include "engine/tween/tween.h"
#include "shell/register_shell.h"

namespace em = ExtensionMethods;
using engine::GameObject;
using engine::Json;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Sim;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A completion and update target for the tween helpers.
struct ExtReceiver : engine::Behaviour {
    // Text log of completion calls in the order they arrive. The argument is part of the entry, so
    // comparing one vector checks the method, its number and how often it ran.
    std::vector<std::string> calls;
    // Values passed to OnValue, oldest first, so the sequence can be checked for order as well as
    // for its last entry.
    std::vector<float> values;
    void Done() { calls.push_back("Done"); }
    void DoneWith(int n) { calls.push_back("DoneWith " + std::to_string(n)); }
    void OnValue(float v) { values.push_back(v); }
    // The helpers get their callbacks as strings, so the names given here must stay the same as
    // the "Done", "DoneWith" and "OnValue" passed in the tests below.
    static void describe(engine::Describer<ExtReceiver>& d) {
        d.method("Done", &ExtReceiver::Done);
        d.method("DoneWith", &ExtReceiver::DoneWith);
        d.method("OnValue", &ExtReceiver::OnValue);
    }
};

// Wraps an array of objects into a complete scene for Sim. The array is taken by value and moved
// in, so callers can pass a temporary without a deep copy.
Json scene(Json objects) {
    return Json{{"name", "ExtensionFixture"}, {"objects", std::move(objects)}};
}

// Builds one scene object from its name plus whatever keys the test needs. The extra keys are
// copied in after the name, so a "name" among them would replace the first argument.
Json object(const std::string& name, Json extra = Json::object()) {
    Json o = {{"name", name}};
    for (auto& [k, v] : extra.items()) o[k] = v;
    return o;
}

// Compares axis by axis with an absolute tolerance. The checks are non-fatal, so one call can
// report several wrong axes, and `what` tells which stage of a test the failure belongs to.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class ExtensionMethodsTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The fixtures name component types as strings,
    // so the types have to be registered before any Sim is built from them.
    static void SetUpTestSuite() {
        shell::registerShell();
        engine::registerInput();  // with physics and presentation
        engine::registerTween();
        // The name given here is the one the fixtures use as the component's "type".
        engine::Registry::global().add<ExtReceiver>("ExtReceiver");
    }
};

// ---- 1. canvas-group visibility and alpha ---------------------------------------------------

Json canvasFixture() {
    // Shown and AlsoShown have full alpha, so their sum differs from a single reading. Half starts
    // with alpha 0.4 and ignoreParentGroups on, values a stray write would change. Bare has no
    // group, for the helpers that add one, and the two pictures start inactive, for the fade.
    return scene(Json::array({object(
        "Canvas",
        {{"components", {{{"type", "Canvas"}}}},
         {"children",
          Json::array(
              {object("Shown", {{"components",
                                 {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}, {"alpha", 1.0}}}}}),
               object("AlsoShown",
                      {{"components",
                        {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}, {"alpha", 1.0}}}}}),
               object("Half", {{"components",
                                {{{"type", "CanvasGroup"}, {"alpha", 0.4}, {"ignoreParentGroups", true}}}}}),
               object("Bare", {{"components", {{{"type", "RectTransform"}}}}}),
               object("Picture",
                      {{"active", false},
                       {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}, {"sprite", "x"}}}}}),
               object("Picture2",
                      {{"active", false},
                       {"components",
                        {{{"type", "RectTransform"}}, {{"type", "Image"}, {"sprite", "x"}}}}})})}})}));
}

TEST_F(ExtensionMethodsTest, VisibleObjAddsAGroupAndSetsEveryFlagToTheMode) {
    // A fresh scene is built for both modes because the call adds a group to Bare, and the second
    // round must again start without one.
    for (bool mode : {true, false}) {
        Sim sim(canvasFixture());
        GameObject& bare = sim.obj("Bare");
        // Guards the premise of the test: with a group already in the fixture, the checks below
        // would not show that the helper adds one.
        ASSERT_EQ(bare.getComponent<engine::CanvasGroup>(), nullptr);
        em::VisibleObj(bare, mode);
        auto* g = bare.getComponent<engine::CanvasGroup>();
        ASSERT_NE(g, nullptr) << mode;
        EXPECT_EQ(g->alpha, mode ? 1.0f : 0.0f);
        EXPECT_EQ(g->interactable, mode);
        EXPECT_EQ(g->blocksRaycasts, mode);
        EXPECT_EQ(g->ignoreParentGroups, mode);
        // Exactly one group: the helper must not leave a second one behind on the same object.
        EXPECT_EQ(bare.getComponents<engine::CanvasGroup>().size(), 1u);
    }
}

// The list form differs from the single-object form, which also writes ignoreParentGroups. Half
// starts with that flag on and is hidden, Bare gets a new group with it off and is shown, so
// copying the mode into the flag would fail in either direction.
TEST_F(ExtensionMethodsTest, VisibleObjOnAListLeavesIgnoreParentGroupsAlone) {
    Sim sim(canvasFixture());
    em::ObjectList list{&sim.obj("Half"), &sim.obj("Bare")};
    em::VisibleObj(list, false);
    auto& half = sim.get<engine::CanvasGroup>("Half");
    EXPECT_EQ(half.alpha, 0.0f);
    EXPECT_FALSE(half.interactable);
    EXPECT_FALSE(half.blocksRaycasts);
    EXPECT_TRUE(half.ignoreParentGroups);
    auto& bare = sim.get<engine::CanvasGroup>("Bare");  // added
    EXPECT_EQ(bare.alpha, 0.0f);
    EXPECT_FALSE(bare.ignoreParentGroups);
    em::VisibleObj(list, true);
    // The list form of getAlpha adds the groups up: 1 for Half plus 1 for Bare.
    EXPECT_EQ(em::getAlpha(list), 2.0f);
    EXPECT_FALSE(bare.ignoreParentGroups);
}

TEST_F(ExtensionMethodsTest, EnableDragSetsOnlyTheInputFlags) {
    Sim sim(canvasFixture());
    // Half is used because its alpha of 0.4 and its ignoreParentGroups flag are not
    // default-looking values, so a helper that wrote them too would be noticed.
    em::EnableDrag(sim.obj("Half"), false);
    auto& half = sim.get<engine::CanvasGroup>("Half");
    EXPECT_EQ(half.alpha, 0.4f);
    EXPECT_TRUE(half.ignoreParentGroups);
    EXPECT_FALSE(half.interactable);
    EXPECT_FALSE(half.blocksRaycasts);

    em::ObjectList list{&sim.obj("Half"), &sim.obj("Bare")};
    em::EnableDrag(list, true);
    // `half` was fetched before this call and is still the group being changed: an existing group
    // is reused, not replaced.
    EXPECT_TRUE(half.interactable && half.blocksRaycasts);
    auto& bare = sim.get<engine::CanvasGroup>("Bare");  // added by the list form too
    EXPECT_TRUE(bare.interactable && bare.blocksRaycasts);
}

// For a list, reading gives the sum of the alphas and writing puts the same value into the groups,
// so writing 0.5 to two objects reads back as 1.0, not 0.5.
TEST_F(ExtensionMethodsTest, AlphaReadsAndWritesTheGroups) {
    Sim sim(canvasFixture());
    em::ObjectList shown{&sim.obj("Shown"), &sim.obj("AlsoShown")};
    EXPECT_EQ(em::getAlpha(shown), 2.0f);
    EXPECT_EQ(em::getAlpha(sim.obj("Half")), 0.4f);

    // Without a group there is nothing to read: 0, and no group is added.
    EXPECT_EQ(em::getAlpha(sim.obj("Bare")), 0.0f);
    EXPECT_EQ(sim.obj("Bare").getComponent<engine::CanvasGroup>(), nullptr);
    // An object without a group adds 0 to the sum, so Half and Bare together read 0.4.
    em::ObjectList mixed{&sim.obj("Half"), &sim.obj("Bare")};
    EXPECT_FLOAT_EQ(em::getAlpha(mixed), 0.4f);

    em::setAlpha(sim.obj("Half"), 0.25f);
    EXPECT_EQ(sim.get<engine::CanvasGroup>("Half").alpha, 0.25f);
    em::setAlpha(shown, 0.5f);
    EXPECT_EQ(em::getAlpha(shown), 1.0f);
}

TEST_F(ExtensionMethodsTest, FadeToActivatesAndCrossFadesInRealTime) {
    Sim sim(canvasFixture());
    // The pictures are still inactive here. Starting Picture at 0.3 makes the later check for 1.0
    // meaningful: FadeTo has to set the starting alpha itself.
    em::SetRenderAlpha(sim.obj("Picture"), 0.3f);
    EXPECT_EQ(sim.get<engine::Image>("Picture").canvasAlpha(), 0.3f);

    engine::Time::setTimeScale(0.0f);  // the fade ignores the time scale
    em::ObjectList pictures{&sim.obj("Picture"), &sim.obj("Picture2")};
    // Fades from alpha 1 to 0 in half a second. Activation and the starting alpha must both be in
    // place when the call returns, since no frame runs before the next checks.
    em::FadeTo(pictures, 1.0f, 0.0f, 0.5f);
    for (const char* name : {"Picture", "Picture2"}) {
        EXPECT_TRUE(sim.obj(name).activeSelf()) << name;
        EXPECT_EQ(sim.get<engine::Image>(name).canvasAlpha(), 1.0f) << name;
    }
    sim.seconds(0.25f);
    // Half of the 0.5 s fade has passed, so the alpha should be near 0.5. The tolerance of 0.08
    // equals 0.04 s of fading, room for the frame steps.
    EXPECT_NEAR(sim.get<engine::Image>("Picture").canvasAlpha(), 0.5f, 0.08f);
    // Brings the total to 0.6 s, past the end of the fade, so the final alpha can be compared
    // exactly.
    sim.seconds(0.35f);
    for (const char* name : {"Picture", "Picture2"})
        EXPECT_EQ(sim.get<engine::Image>(name).canvasAlpha(), 0.0f);
}

// ---- 2. interface placement ----------------------------------------------------------------

TEST_F(ExtensionMethodsTest, PlacementHelpersSetTheRectTransform) {
    // Ad starts at (10, 20), so the default position has to replace a value that is already there.
    // Corner is the only object with its pivot set, at (0, 1), and serves as the source for
    // SetPivot.
    Sim sim(scene(Json::array({object(
        "Canvas",
        {{"components", {{{"type", "Canvas"}}}},
         {"children",
          Json::array(
              {object("Ad", {{"components", {{{"type", "RectTransform"}, {"anchoredPosition", {10, 20}}}}}}),
               object("Ad2", {{"components", {{{"type", "RectTransform"}}}}}),
               object("Corner", {{"components", {{{"type", "RectTransform"}, {"pivot", {0, 1}}}}}})})}})})));
    em::HAdHideAndSetDefaultPos(sim.obj("Ad"));
    EXPECT_EQ(sim.get<engine::RectTransform>("Ad").anchoredPosition(), Vector2(-370, -180));
    EXPECT_FALSE(sim.obj("Ad").activeSelf());

    em::HAdHideAndSetPos(sim.obj("Ad2"), {15, -40});
    EXPECT_EQ(sim.get<engine::RectTransform>("Ad2").anchoredPosition(), Vector2(15, -40));
    EXPECT_FALSE(sim.obj("Ad2").activeSelf());

    // The second argument is the source: Ad2 takes over Corner's pivot. Ad2 was hidden by the call
    // before, and being inactive does not stop the copy.
    em::SetPivot(sim.obj("Ad2"), sim.obj("Corner"));
    EXPECT_EQ(sim.get<engine::RectTransform>("Ad2").pivot(), Vector2(0, 1));
}

// ---- 3. move tweens ------------------------------------------------------------------------

// Mover sits at (9, 9, 0), inactive; Start at (2, 3, 5); End at (-4, 1, 0); Script receives calls.
Json moveFixture() {
    // The three places differ on purpose. Mover is away from Start, so a helper that places it
    // there can be told from one that leaves it alone, and Start has a depth of 5 while End has 0,
    // so lost or kept depth shows up.
    return scene(
        Json::array({object("Mover", {{"active", false}, {"position", {9, 9, 0}}}),
                     object("Start", {{"position", {2, 3, 5}}}), object("End", {{"position", {-4, 1, 0}}}),
                     object("Script", {{"components", {{{"type", "ExtReceiver"}}}}})}));
}

// Plain references into the Sim of the current case, so they are valid only while that Sim lives.
// The loop below builds both anew for each case.
struct Movers {
    GameObject& obj;
    GameObject& start;
    GameObject& end;
    GameObject& script;
};

// One row of the table: the call to make, what must hold at once, and the path and callback that
// must follow.
struct MoveCase {
    const char* name;
    std::function<void(Movers&)> call;
    // Whether Mover is active after the call. It starts inactive, so false means the helper left
    // the active flag alone.
    bool activates;
    Vector3 placedAt;  // where the object is right after the call
    Vector3 from;      // where the tween runs from and to
    Vector3 to;
    float time;
    engine::Ease ease;
    // The complete log expected at the end; empty for the forms that take no callback.
    std::vector<std::string> calls;
};

TEST_F(ExtensionMethodsTest, MoveHelpersPlaceActivateAndMoveWithTheirEaseAndCallback) {
    using engine::Ease;
    // The fixture's positions again, as the expected values of the table. They must be changed
    // together with moveFixture.
    const Vector3 mover{9, 9, 0}, start{2, 3, 5}, end{-4, 1, 0};
    // The rows come in families: forms that place Mover at Start and go to End or a given point,
    // and forms that leave it in place. In the offset row, Start (2, 3, 5) plus 1 in x and 0 in y
    // gives (3, 3), and the depth becomes 0.
    const std::vector<MoveCase> cases = {
        {"moveToEffect",
         [](Movers& m) { em::moveToEffect(m.obj, m.start, m.end, Ease::easeInQuad, 1.0f); },
         true,
         start,
         start,
         end,
         1.0f,
         Ease::easeInQuad,
         {}},
        {"moveToEffect+call",
         [](Movers& m) { em::moveToEffect(m.obj, m.start, m.end, Ease::easeInQuad, 1.0f, m.script, "Done"); },
         true,
         start,
         start,
         end,
         1.0f,
         Ease::easeInQuad,
         {"Done"}},
        {"moveToEffect+param",
         [](Movers& m) {
             // The number after the method name is handed to the callback, which logs it as
             // "DoneWith 7".
             em::moveToEffect(m.obj, m.start, m.end, Ease::linear, 1.0f, m.script, "DoneWith", 7);
         },
         true,
         start,
         start,
         end,
         1.0f,
         Ease::linear,
         {"DoneWith 7"}},
        {"moveTo",
         [](Movers& m) { em::moveTo(m.obj, m.start, m.end, 1.0f); },
         true,
         start,
         start,
         end,
         1.0f,
         Ease::linear,
         {}},
        {"moveTo+call",
         [](Movers& m) { em::moveTo(m.obj, m.start, m.end, 1.0f, m.script, "Done"); },
         true,
         start,
         start,
         end,
         1.0f,
         Ease::linear,
         {"Done"}},
        {"moveTo+param",
         [](Movers& m) { em::moveTo(m.obj, m.start, m.end, 1.0f, m.script, "DoneWith", 3); },
         true,
         start,
         start,
         end,
         1.0f,
         Ease::linear,
         {"DoneWith 3"}},
        {"moveTo Position",
         [](Movers& m) {
             // With a point instead of an object as the target, the helper still places Mover at
             // Start but does not activate it, unlike the form that takes an end object.
             em::moveTo(m.obj, m.start, Vector3{1, 2, 3}, 1.0f);
         },
         false,
         start,
         start,
         {1, 2, 3},
         1.0f,
         Ease::linear,
         {}},
        {"moveTo Position+call",
         [](Movers& m) {
             // The callback changes nothing about activation: Mover stays inactive here too, and
             // "Done" is logged only once the tween has been allowed to run.
             em::moveTo(m.obj, m.start, Vector3{1, 2, 3}, 1.0f, m.script, "Done");
         },
         false,
         start,
         start,
         {1, 2, 3},
         1.0f,
         Ease::linear,
         {"Done"}},
        // The offset target drops the start's z.
        {"moveTo add",
         [](Movers& m) { em::moveTo(m.obj, m.start, 1.0f, 0.0f, 1.0f); },
         false,
         start,
         start,
         {3, 3, 0},
         1.0f,
         Ease::linear,
         {}},
        // Move-from helpers leave the object where it is and bring it back there.
        {"moveToEffectHome",
         [](Movers& m) {
             // The tween runs from End back to where Mover stood, (9, 9, 0). Start is passed as
             // well, yet neither the path nor the placement expected here depends on it.
             em::moveToEffectHome(m.obj, m.start, m.end, Ease::easeInQuad, 1.0f, m.script, "DoneWith", 5);
         },
         true,
         mover,
         end,
         mover,
         1.0f,
         Ease::easeInQuad,
         {"DoneWith 5"}},
        {"moveFromEffect",
         [](Movers& m) { em::moveFromEffect(m.obj, m.start, Ease::easeInQuad, 1.0f); },
         true,
         mover,
         start,
         mover,
         1.0f,
         Ease::easeInQuad,
         {}},
        {"moveFromEffect+call",
         [](Movers& m) { em::moveFromEffect(m.obj, m.start, Ease::linear, 1.0f, m.script, "Done"); },
         true,
         mover,
         start,
         mover,
         1.0f,
         Ease::linear,
         {"Done"}},
        {"moveFromEffect+param",
         [](Movers& m) { em::moveFromEffect(m.obj, m.start, Ease::linear, 1.0f, m.script, "DoneWith", 9); },
         true,
         mover,
         start,
         mover,
         1.0f,
         Ease::linear,
         {"DoneWith 9"}},
        {"resetObjPos",
         [](Movers& m) {
             // Moves from the object's present place to the given point without activating it. No
             // duration is passed; the 0.3 s in this row is the helper's own.
             em::resetObjPos(m.obj, {0, -2, 0});
         },
         false,
         mover,
         mover,
         {0, -2, 0},
         0.3f,
         Ease::linear,
         {}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per row, so that no position, tween or logged call carries over from the row
        // before.
        Sim sim(moveFixture());
        Movers m{sim.obj("Mover"), sim.obj("Start"), sim.obj("End"), sim.obj("Script")};
        c.call(m);
        // Has to come before the setActive call below, which would hide a helper that failed to
        // activate the object.
        EXPECT_EQ(m.obj.activeSelf(), c.activates);
        // No frame has run yet, so this sees only what the helper did itself. For the move-from
        // rows that is Mover's own place, even though their tween starts elsewhere.
        expectNear(m.obj.transform().position(), c.placedAt, 1e-4f, "right after the call");
        m.obj.setActive(true);  // an inactive object's tweens stand still

        // The half-way tolerance grows with the path. From Start to End the length is about 8.06,
        // which allows about 0.4 units for frame steps.
        const float span = Vector3::Distance(c.from, c.to);
        sim.seconds(c.time * 0.5f);
        // The ease decides how far along the path half the time is. Linear gives the middle, (-1,
        // 2, 2.5) from Start to End; a quadratic ease-in gives a quarter of the way, (0.5, 2.5,
        // 3.75), so a wrong ease fails here.
        const Vector3 mid = Vector3::LerpUnclamped(c.from, c.to, engine::evaluateEase(c.ease, 0.5f));
        expectNear(m.obj.transform().position(), mid, 0.05f * span, "half way");
        // The callback belongs to the end of the tween, so nothing may be logged half way.
        EXPECT_THAT(sim.get<ExtReceiver>("Script").calls, IsEmpty());

        // The extra 0.1 s makes sure that the last step and the callback have happened whatever
        // the frame length, so the end position can be checked tightly.
        sim.seconds(c.time * 0.5f + 0.1f);
        expectNear(m.obj.transform().position(), c.to, 1e-4f, "at the end");
        EXPECT_EQ(sim.get<ExtReceiver>("Script").calls, c.calls);
        // A finished one-shot move must remove itself; a tween left on the object could go on
        // writing its position.
        EXPECT_EQ(engine::Tween::count(m.obj), 0);
    }
}

TEST_F(ExtensionMethodsTest, LoopingMovesRepeatOrSwingBack) {
    // Over a 1 s leg from x 0 to x 4: pingPong comes back (x 3 at 1.25 s, x 1 at 1.75 s), a plain
    // loop starts over (x 1, then x 3).
    struct Case {
        const char* name;
        // Both helpers have the same signature, so a plain function pointer is enough: object,
        // start, end, duration of one leg.
        void (*call)(GameObject&, GameObject&, GameObject&, float);
        float at125, at175;
    };
    // The two times tell the loop types apart. At 1.25 s a swing has come back a quarter of the
    // way, 4 - 1 = 3, while a restart has gone forward a quarter, 0 + 1 = 1; at 1.75 s the values
    // are the other way round.
    const Case cases[] = {{"moveToLoop", em::moveToLoop, 3, 1}, {"arrowhandAnim", em::arrowhandAnim, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(
            scene(Json::array({object("Hand", {{"active", false}}), object("A", {{"position", {0, 0, 0}}}),
                               object("B", {{"position", {4, 0, 0}}})})));
        GameObject& hand = sim.obj("Hand");
        c.call(hand, sim.obj("A"), sim.obj("B"), 1.0f);
        EXPECT_TRUE(hand.activeSelf());
        EXPECT_EQ(hand.transform().position(), Vector3(0, 0, 0));
        sim.seconds(1.25f);
        // The hand covers 4 units per second, so a tolerance of 0.15 allows a little under 0.04 s
        // of timing error.
        EXPECT_NEAR(hand.transform().position().x, c.at125, 0.15f);
        sim.seconds(0.5f);
        EXPECT_NEAR(hand.transform().position().x, c.at175, 0.15f);
        // After nearly two legs there is still one tween: a loop keeps running and does not pile
        // up new tweens.
        EXPECT_EQ(engine::Tween::count(hand), 1);

        // A looping tween has no end of its own, so hiding the hand must also remove it, not just
        // deactivate the object.
        em::HideHand(hand);
        EXPECT_FALSE(hand.activeSelf());
        EXPECT_EQ(engine::Tween::count(hand), 0);
        const Vector3 stopped = hand.transform().position();
        // Tweens of an inactive object stand still, so a tween that was merely paused would start
        // moving again here. The unchanged position shows that it is really gone.
        hand.setActive(true);
        sim.seconds(0.3f);
        EXPECT_EQ(hand.transform().position(), stopped);
    }
}

// ---- 4. scale tweens -----------------------------------------------------------------------

struct ScaleCase {
    const char* name;
    // The first argument is the object to scale, the second the object that receives the callback.
    // Rows without a callback ignore the second.
    std::function<void(GameObject&, GameObject&)> call;
    bool activates;
    // For the helpers that do not preset a scale this is the object's own scale from the fixture.
    Vector3 presetTo;  // the scale right after the call
    Vector3 to;
    // Left empty, the half-way check is skipped for that row and only the end scale is compared.
    std::optional<engine::Ease> checkEase;  // checked half way when given
    std::vector<std::string> calls;
};

TEST_F(ExtensionMethodsTest, ScaleHelpersPresetAndScaleWithTheirEaseAndCallback) {
    using engine::Ease;
    // Deliberately uneven. DreamShow reads only x and uses it for the three axes, so it ends at
    // (2, 2, 2); an even scale could not show that.
    const Vector3 own{2, 1, 1};
    // The popUp rows set an even scale at once and activate the object. The scaleTo rows start
    // from the present scale and leave it inactive. The two Dream helpers take no duration, and
    // the timing below holds them to one second.
    const std::vector<ScaleCase> cases = {
        {"popUp",
         [](GameObject& o, GameObject&) { em::popUp(o, 0.5f, 1.5f, 1.0f); },
         true,
         {0.5f, 0.5f, 0.5f},
         {1.5f, 1.5f, 1.5f},
         Ease::spring,
         {}},
        {"popUp+call",
         [](GameObject& o, GameObject& s) { em::popUp(o, 0, 1, 1.0f, s, "Done"); },
         true,
         {0, 0, 0},
         {1, 1, 1},
         Ease::spring,
         {"Done"}},
        {"popUp+param",
         [](GameObject& o, GameObject& s) { em::popUp(o, 0, 1, 1.0f, s, "DoneWith", 2); },
         true,
         {0, 0, 0},
         {1, 1, 1},
         Ease::spring,
         {"DoneWith 2"}},
        {"scaleTo",
         [](GameObject& o, GameObject&) { em::scaleTo(o, 4, 3, 2, 1.0f); },
         false,
         own,
         {4, 3, 2},
         Ease::linear,
         {}},
        {"scaleTo+call",
         [](GameObject& o, GameObject& s) { em::scaleTo(o, 4, 3, 2, 1.0f, s, "Done"); },
         false,
         own,
         {4, 3, 2},
         Ease::linear,
         {"Done"}},
        {"scaleTo+param",
         [](GameObject& o, GameObject& s) { em::scaleTo(o, 4, 3, 2, 1.0f, s, "DoneWith", 4); },
         false,
         own,
         {4, 3, 2},
         Ease::linear,
         {"DoneWith 4"}},
        // Grows from nothing back to the scale x it had, on every axis.
        {"DreamShow",
         [](GameObject& o, GameObject&) { em::DreamShow(o); },
         true,
         {0, 0, 0},
         {2, 2, 2},
         Ease::easeOutBack,
         {}},
        {"DreamHide",
         [](GameObject& o, GameObject&) { em::DreamHide(o); },
         true,
         own,
         {0, 0, 0},
         Ease::easeInBack,
         {}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The object starts inactive, with the same scale as `own` above; the two must be kept
        // equal.
        Sim sim(scene(Json::array({object("Dream", {{"active", false}, {"scale", {2, 1, 1}}}),
                                   object("Script", {{"components", {{{"type", "ExtReceiver"}}}}})})));
        GameObject& dream = sim.obj("Dream");
        c.call(dream, sim.obj("Script"));
        EXPECT_EQ(dream.activeSelf(), c.activates);
        expectNear(dream.transform().localScale(), c.presetTo, 1e-5f, "right after the call");
        // Needed for the scaleTo rows, which leave the object inactive and whose tween would
        // otherwise not advance. It follows the activation check so as not to disturb it.
        dream.setActive(true);
        sim.seconds(0.5f);
        if (c.checkEase) {
            // Unclamped because spring and back eases can leave the range from 0 to 1. DreamShow
            // is already larger than its final scale half way, and DreamHide is larger than its
            // starting scale; a clamped blend would cut both off.
            const Vector3 mid =
                Vector3::LerpUnclamped(c.presetTo, c.to, engine::evaluateEase(*c.checkEase, 0.5f));
            expectNear(dream.transform().localScale(), mid, 0.08f, "half way");
        }
        // Makes 1.1 s in total, a little more than the one-second tweens need.
        sim.seconds(0.6f);
        expectNear(dream.transform().localScale(), c.to, 1e-5f, "at the end");
        EXPECT_EQ(sim.get<ExtReceiver>("Script").calls, c.calls);
        // Holds for DreamHide as well: it shrinks the object to nothing but leaves it active, so
        // callers that want it inactive must do that themselves.
        EXPECT_TRUE(dream.activeSelf());
    }
}

TEST_F(ExtensionMethodsTest, ScaleToLoopSwingsBetweenTheScales) {
    // No scale is given, so Pulse starts at 1 on the three axes, the value it is expected to swing
    // back to.
    Sim sim(scene(Json::array({object("Pulse")})));
    GameObject& pulse = sim.obj("Pulse");
    em::scaleToLoop(pulse, 3, 3, 3, 1.0f);
    // One leg lasts a second: from 1 up to 3, then back to 1 in the next second. The scale changes
    // by 2 per second, so the tolerance of 0.1 covers 0.05 s.
    sim.seconds(1.0f);
    expectNear(pulse.transform().localScale(), {3, 3, 3}, 0.1f, "at the far end");
    sim.seconds(1.0f);
    expectNear(pulse.transform().localScale(), {1, 1, 1}, 0.1f, "back");
    // Two full legs are over and the tween is still there, so the swing goes on until something
    // stops it.
    EXPECT_EQ(engine::Tween::count(pulse), 1);
}

// ---- 5. rotation tweens --------------------------------------------------------------------

TEST_F(ExtensionMethodsTest, RotationHelpersStartAtTheStartObjectAndTurnToTheGivenAngles) {
    using engine::Quaternion;
    struct Case {
        const char* name;
        // The arguments are the object to turn, the start object, the end object and the callback
        // receiver, in that order.
        std::function<void(GameObject&, GameObject&, GameObject&, GameObject&)> call;
        // End rotation as Euler angles in degrees.
        Vector3 to;
        std::vector<std::string> calls;
    };
    // RotateTo takes its target from the end object, so it ends at (0, 0, 120) and gives up the
    // start's x of 20. RotateToZ is given only a z angle and ends at (20, 0, 90).
    const std::vector<Case> cases = {
        {"RotateTo",
         [](GameObject& o, GameObject& a, GameObject& b, GameObject&) { em::RotateTo(o, a, b, 1.0f); },
         {0, 0, 120},
         {}},
        {"RotateTo+call",
         [](GameObject& o, GameObject& a, GameObject& b, GameObject& s) {
             em::RotateTo(o, a, b, 1.0f, s, "Done");
         },
         {0, 0, 120},
         {"Done"}},
        {"RotateTo+param",
         [](GameObject& o, GameObject& a, GameObject& b, GameObject& s) {
             em::RotateTo(o, a, b, 1.0f, s, "DoneWith", 6);
         },
         {0, 0, 120},
         {"DoneWith 6"}},
        // Keeps the start's x and y angles.
        {"RotateToZ",
         [](GameObject& o, GameObject& a, GameObject&, GameObject&) { em::RotateToZ(o, a, 90, 1.0f); },
         {20, 0, 90},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wheel begins at z 300, which is neither the start nor a target, so both the immediate
        // jump to From's rotation and the turn itself must come from the helper.
        Sim sim(scene(Json::array({object("Wheel", {{"rotation", {0, 0, 300}}}),
                                   object("From", {{"rotation", {20, 0, 30}}}),
                                   object("To", {{"rotation", {0, 0, 120}}}),
                                   object("Script", {{"components", {{{"type", "ExtReceiver"}}}}})})));
        GameObject& wheel = sim.obj("Wheel");
        c.call(wheel, sim.obj("From"), sim.obj("To"), sim.obj("Script"));
        EXPECT_EQ(wheel.transform().rotation(), Quaternion::Euler(20, 0, 30));
        sim.seconds(1.1f);
        // Rotations are compared as quaternions because one orientation can be written as
        // different Euler angles. The angles are printed only to make a failure readable.
        EXPECT_EQ(wheel.transform().rotation(), Quaternion::Euler(c.to))
            << toString(wheel.transform().eulerAngles());
        EXPECT_EQ(sim.get<ExtReceiver>("Script").calls, c.calls);
    }
}

// ---- 6. value tween ------------------------------------------------------------------------

TEST_F(ExtensionMethodsTest, ValueUpdateReportsEveryValueAndCompletesWhenAsked) {
    // Runs the forms without and with a completion method, so that the short one is shown to log
    // no call at the end.
    for (bool withCompletion : {false, true}) {
        SCOPED_TRACE(withCompletion);
        Sim sim(scene(Json::array(
            {object("Counter"), object("Script", {{"components", {{{"type", "ExtReceiver"}}}}})})));
        if (withCompletion)
            em::ValueUpdate(sim.obj("Counter"), 10, 20, 1.0f, sim.obj("Script"), "OnValue", "Done");
        else
            em::ValueUpdate(sim.obj("Counter"), 10, 20, 1.0f, sim.obj("Script"), "OnValue");
        auto& r = sim.get<ExtReceiver>("Script");
        sim.seconds(0.5f);
        // Fatal on purpose: the next line calls back(), which is undefined on an empty vector.
        ASSERT_FALSE(r.values.empty());
        // Half way from 10 to 20 is 15. The value rises by 10 per second, so 0.4 allows 0.04 s of
        // frame steps.
        EXPECT_NEAR(r.values.back(), 15.0f, 0.4f);  // linear
        sim.seconds(0.6f);
        // Values may repeat but must not step back, which would show as an overshoot or a restart.
        EXPECT_TRUE(std::is_sorted(r.values.begin(), r.values.end()));
        // Exact, because the last report has to be the target itself and not the value of the last
        // frame before it.
        EXPECT_EQ(r.values.back(), 20.0f);
        EXPECT_EQ(r.calls, withCompletion ? std::vector<std::string>{"Done"} : std::vector<std::string>{});
    }
}

// ---- 7. transform setters and getters ------------------------------------------------------

// Child sits under Parent (10, 0, 0) at local (0, 0, 4). Target sits under Other (at (0, 5, 0),
// turned 90 about z, scaled 2) at local (1, 1, 1), so its world position is (-2, 7, 2); its local
// scale is (2, 3, 4) and its local rotation z 45.
Json transformFixture() {
    // Target's world position step by step: (1, 1, 1) scaled by 2 is (2, 2, 2), turned 90 about z
    // it is (-2, 2, 2), and with Other's (0, 5, 0) added it is (-2, 7, 2). Its group starts with
    // both input flags off, so a helper that switches them on can be seen doing it.
    return scene(Json::array(
        {object("Parent", {{"position", {10, 0, 0}},
                           {"children", Json::array({object("Child", {{"position", {0, 0, 4}}})})}}),
         object("Other",
                {{"position", {0, 5, 0}},
                 {"rotation", {0, 0, 90}},
                 {"scale", 2},
                 {"children", Json::array({object("Target", {{"position", {1, 1, 1}},
                                                             {"scale", {2, 3, 4}},
                                                             {"rotation", {0, 0, 45}},
                                                             {"components",
                                                              {{{"type", "CanvasGroup"},
                                                                {"interactable", false},
                                                                {"blocksRaycasts", false}}}}})})}})}));
}

TEST_F(ExtensionMethodsTest, PositionSettersWriteWorldOrLocalPositions) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, GameObject&)> call;
        Vector3 local;  // the child's resulting local position (its parent sits at (10, 0, 0))
    };
    // World setters are expected with the parent's (10, 0, 0) taken off: world (1, 2, 3) becomes
    // local (-9, 2, 3), and Target's (-2, 7, 2) becomes (-12, 7, 2). The local form copies
    // Target's own (1, 1, 1) instead. ObjectOffset writes x and y and keeps the depth of 4.
    const std::vector<Case> cases = {
        {"SetPosition vector",
         [](GameObject& c, GameObject&) {
             em::SetPosition(c, Vector3{1, 2, 3});
         },
         {-9, 2, 3}},
        {"SetPosition numbers", [](GameObject& c, GameObject&) { em::SetPosition(c, 1, 2, 3); }, {-9, 2, 3}},
        {"SetPosition target", [](GameObject& c, GameObject& t) { em::SetPosition(c, t); }, {-12, 7, 2}},
        {"SetLocalPosition vector",
         [](GameObject& c, GameObject&) {
             em::SetLocalPosition(c, Vector3{1, 2, 3});
         },
         {1, 2, 3}},
        {"SetLocalPosition numbers",
         [](GameObject& c, GameObject&) { em::SetLocalPosition(c, 1, 2, 3); },
         {1, 2, 3}},
        {"SetLocalPosition target",
         [](GameObject& c, GameObject& t) { em::SetLocalPosition(c, t); },
         {1, 1, 1}},
        {"ObjectOffset", [](GameObject& c, GameObject&) { em::ObjectOffset(c, 2, -1); }, {2, -1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(transformFixture());
        GameObject& child = sim.obj("Child");
        // Checks the getters on the untouched fixture first, since the checks after the call rely
        // on them.
        EXPECT_EQ(em::GetPosition(child), Vector3(10, 0, 4));
        EXPECT_EQ(em::GetLocalPosition(child), Vector3(0, 0, 4));
        c.call(child, sim.obj("Target"));
        expectNear(em::GetLocalPosition(child), c.local, 1e-4f, "local");
        // Adding the parent's position is enough only because Parent is neither turned nor scaled.
        expectNear(em::GetPosition(child), c.local + Vector3(10, 0, 0), 1e-4f, "world");
    }
}

// The flag controls whether the moved object is active and nothing else: Target's input flags are
// switched on in both rounds, also when the moved object is hidden.
TEST_F(ExtensionMethodsTest, SetPositionAndVisibleAlsoLetsTheTargetBeDragged) {
    for (bool visible : {true, false}) {
        Sim sim(transformFixture());
        GameObject& child = sim.obj("Child");
        em::SetPositionAndVisible(child, sim.obj("Target"), visible);
        // The world position of Target is reached although the two objects have different parents.
        expectNear(child.transform().position(), {-2, 7, 2}, 1e-4f, "world");
        EXPECT_EQ(child.activeSelf(), visible);
        auto& g = sim.get<engine::CanvasGroup>("Target");
        EXPECT_TRUE(g.interactable && g.blocksRaycasts);
    }
}

TEST_F(ExtensionMethodsTest, ScaleAndRotationSettersAndGetters) {
    using engine::Quaternion;
    Sim sim(transformFixture());
    GameObject& child = sim.obj("Child");
    GameObject& target = sim.obj("Target");
    em::SetScale(child, 0.5f);
    EXPECT_EQ(em::GetScale(child), Vector3(0.5f, 0.5f, 0.5f));
    em::SetScale(child, 1, 2, 3);
    EXPECT_EQ(child.transform().localScale(), Vector3(1, 2, 3));
    em::ObjectList both{&child, &target};
    // For a list the scales are added axis by axis: (1, 2, 3) plus (2, 3, 4) is (3, 5, 7).
    EXPECT_EQ(em::GetScale(both), Vector3(3, 5, 7));
    // Target's parent is scaled by 2, so copying the world scale would give values other than (2,
    // 3, 4).
    em::SetScale(child, target);  // the local scale, not the one in the world
    EXPECT_EQ(child.transform().localScale(), Vector3(2, 3, 4));

    em::SetRotation(child, 0, 0, 30);
    EXPECT_EQ(child.transform().rotation(), Quaternion::Euler(0, 0, 30));
    em::SetRotation(child, target);  // the world rotation: 90 of its parent plus its own 45
    EXPECT_EQ(child.transform().rotation(), Quaternion::Euler(0, 0, 135));
}

TEST_F(ExtensionMethodsTest, DistanceAndHitTestIgnoreDepth) {
    // The offsets 3 and 4 give a distance of 5. The depth of 100 on B would swamp that if it were
    // counted.
    Sim sim(scene(
        Json::array({object("A", {{"position", {0, 0, 0}}}), object("B", {{"position", {3, 4, 100}}})})));
    GameObject& a = sim.obj("A");
    GameObject& b = sim.obj("B");
    EXPECT_FLOAT_EQ(em::getDistance(a, b), 5.0f);

    // The differences are 3 in x and 4 in y. Limits of 3.5 and 4.5 hit; a limit equal to its
    // difference misses, and so does 2 by 9, where y fits but x does not.
    struct Case {
        float maxX, maxY;
        bool hit;
    };
    // Both differences must be strictly smaller than the limits.
    for (const Case& c : {Case{3.5f, 4.5f, true}, Case{3.0f, 4.5f, false}, Case{3.5f, 4.0f, false},
                          Case{2.0f, 9.0f, false}}) {
        EXPECT_EQ(em::CheckHit(a, b, c.maxX, c.maxY), c.hit) << c.maxX << " " << c.maxY;
        // Swapping the objects flips the sign of the differences, so the result must rest on their
        // size alone.
        EXPECT_EQ(em::CheckHit(b, a, c.maxX, c.maxY), c.hit) << "reversed " << c.maxX << " " << c.maxY;
    }
}

TEST_F(ExtensionMethodsTest, GetMousePositionPutsTheObjectUnderThePointerAtDepth100) {
    // The camera shows 5 units above and below its centre on a 1280 x 720 screen and sits at z -10.
    const Json camera = object("Main Camera", {{"tag", "MainCamera"},
                                               {"position", {0, 0, -10}},
                                               {"components", {{{"type", "Camera"}, {"size", 5}}}}});
    // The expected position is where the cursor must be after the call; for the scenes without a
    // usable camera that is its own starting place.
    struct Case {
        const char* name;
        Json scene;
        Vector3 expected;
    };
    const Json cursor = object("Cursor", {{"position", {1, 2, 3}}});
    // Only an active camera object called "Main Camera" moves the cursor in these rows. In the
    // last one a camera exists, but under another name and without a tag, and the cursor stays
    // where it was.
    const Case cases[] = {
        {"with the camera", scene(Json::array({camera, cursor})), {5 * 16.0f / 9.0f * 0.5f, 2.5f, 90}},
        {"no camera", scene(Json::array({cursor})), {1, 2, 3}},
        {"camera inactive",
         scene(Json::array(
             {object("Main Camera", {{"active", false}, {"components", {{{"type", "Camera"}}}}}), cursor})),
         {1, 2, 3}},
        {"another name",
         scene(Json::array({cursor, object("Side Camera", {{"components", {{{"type", "Camera"}}}}})})),
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(c.scene);
        auto* input = sim.world().system<engine::InputSystem>();
        ASSERT_NE(input, nullptr);
        // On a 1280 x 720 screen this is half way from the centre to the edge on both axes: 320 of
        // 640 and 180 of 360. With a half height of 5 and a half width of 5 * 16 / 9 that gives
        // about (4.44, 2.5), and z is -10 + 100 = 90.
        input->pointerMove({960, 540});
        // Gives the input system a frame to take in the move before the helper reads the pointer.
        sim.frame();
        EXPECT_NO_THROW(em::getMousePosition(sim.obj("Cursor")));
        expectNear(sim.obj("Cursor").transform().position(), c.expected, 1e-4f, "cursor");
    }
}

// ---- 8. images and sprites -----------------------------------------------------------------

Json imageFixture() {
    // Both icons start with a sprite called "old" and a full fill, so a change of either is
    // visible. They differ only in name and in whether they are active.
    auto icon = [](const std::string& name, bool active) {
        return object(
            name,
            {{"active", active},
             {"components",
              {{{"type", "RectTransform"}}, {{"type", "Image"}, {"sprite", "old"}, {"fillAmount", 1.0}}}}});
    };
    return scene(Json::array(
        {object("Canvas", {{"components", {{{"type", "Canvas"}}}},
                           {"children", Json::array({icon("Icon", true), icon("Icon2", false)})}})}));
}

TEST_F(ExtensionMethodsTest, SetSpriteSizesTheRectFromTheSpriteAndSetsVisibility) {
    // The uneven size of 1.5 by 2 keeps width and height distinguishable. It has to be in the
    // catalogue before the sprite is set, since the helpers work out the rect from it.
    engine::SpriteInfo card;
    card.name = "extCard";
    card.size = {1.5f, 2.0f};
    engine::SpriteCatalog::global().add(card);

    Sim sim(imageFixture());
    GameObject& icon = sim.obj("Icon");
    // The number is the rect units per sprite unit: 1.5 * 50 = 75 and 2 * 50 = 100. Comparing
    // addresses shows that the helper returns the very object it was given, so calls can be
    // chained.
    EXPECT_EQ(&em::SetSprite(icon, engine::Sprite("extCard"), 50, false), &icon);
    EXPECT_EQ(em::GetSprite(icon).name(), "extCard");
    EXPECT_EQ(sim.get<engine::RectTransform>("Icon").sizeDelta(), Vector2(75, 100));
    EXPECT_FALSE(icon.activeSelf());

    em::ObjectList icons{&icon, &sim.obj("Icon2")};
    // The list form returns the list itself and treats both entries alike: a factor of 10 gives
    // (15, 20), and the icons are shown again after the hiding above.
    EXPECT_EQ(&em::SetSprite(icons, engine::Sprite("extCard"), 10, true), &icons);
    for (const char* name : {"Icon", "Icon2"}) {
        EXPECT_TRUE(sim.obj(name).activeSelf()) << name;
        EXPECT_EQ(sim.get<engine::RectTransform>(name).sizeDelta(), Vector2(15, 20)) << name;
    }

    // ChangSprite: 100 units per sprite unit, visibility unchanged.
    GameObject& hidden = sim.obj("Icon2");
    hidden.setActive(false);
    engine::Image& image = sim.get<engine::Image>("Icon2");
    // Puts the old sprite back, because the list call above already set "extCard" here and
    // ChangSprite would otherwise have nothing to change.
    image.sprite = engine::Sprite("old");
    EXPECT_EQ(&em::ChangSprite(hidden, engine::Sprite("extCard")), &hidden);
    EXPECT_EQ(image.sprite.name(), "extCard");
    EXPECT_EQ(sim.get<engine::RectTransform>("Icon2").sizeDelta(), Vector2(150, 200));
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(ExtensionMethodsTest, ColourAndFillGoToTheImage) {
    Sim sim(imageFixture());
    GameObject& icon = sim.obj("Icon");
    // Four different channel values, so swapped channels or a dropped alpha would be caught.
    em::SetColor(icon, {0.2f, 0.4f, 0.6f, 0.5f});
    EXPECT_EQ(sim.get<engine::Image>("Icon").color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(em::GetColor(icon), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    // FillValue and SetFill write the same fill amount. One is read back through GetFill and the
    // other from the image, which ties the getter to the component as well.
    em::FillValue(icon, 0.3f);
    EXPECT_EQ(em::GetFill(icon), 0.3f);
    em::SetFill(icon, 0.7f);
    EXPECT_EQ(sim.get<engine::Image>("Icon").fillAmount(), 0.7f);
}

TEST_F(ExtensionMethodsTest, AMissingComponentEndsTheCallWithAMissingReference) {
    Sim sim(scene(Json::array({object("Plain")})));
    GameObject& plain = sim.obj("Plain");
    // The object has no components of its own kind to offer. Note the contrast within the alpha
    // helpers: VisibleObj adds a missing group, getAlpha reads 0, but setAlpha throws.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"setAlpha", [&] { em::setAlpha(plain, 1); }},
        {"SetColor", [&] { em::SetColor(plain, {}); }},
        {"SetSprite", [&] { em::SetSprite(plain, engine::Sprite("x"), 1, true); }},
        {"HAdHideAndSetDefaultPos", [&] { em::HAdHideAndSetDefaultPos(plain); }},
        {"Play", [&] { em::Play(plain, "wave", true); }},
    };
    for (const auto& [name, call] : calls) EXPECT_THROW(call(), engine::MissingReference) << name;
    // Absent list entries are not skipped either.
    em::ObjectList gone{Ref<GameObject>()};
    EXPECT_THROW(em::VisibleObj(gone, true), engine::MissingReference);
}

// ---- 9. random orders, flags and numbers ---------------------------------------------------

bool isPermutationOfFirst(const std::vector<int>& values, int n) {
    // Works on a sorted copy, where position i must hold exactly i. Duplicates and values out of
    // range break that: {2, 0, 2} sorts to {0, 2, 2} and fails at position 1.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted[static_cast<std::size_t>(i)] != i) return false;
    return static_cast<int>(sorted.size()) == n;
}

TEST_F(ExtensionMethodsTest, GenerateRandArrayWritesARandomOrderOfTheFirstNumbers) {
    // A fixed seed keeps the drawn orders, and so the count of different ones below, the same from
    // run to run.
    engine::Random::seed(3);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 30; ++round) {
        // Filled with -1, which is not a valid result, so a slot that was never written is
        // noticed.
        std::vector<int> ary(5, -1);
        // A count of 0 stands for the whole list, so the five slots receive 0 to 4.
        EXPECT_EQ(&em::GenerateRandArray(ary, 0), &ary);
        EXPECT_TRUE(isPermutationOfFirst(ary, 5)) << ::testing::PrintToString(ary);
        orders.insert(ary);
    }
    EXPECT_GT(orders.size(), 5u);  // drawn, not a fixed order

    // With a count of 3 only the first three slots may change, to some order of 0, 1 and 2. The 9s
    // lie outside that range, and 42 and 43 mark the part that must stay as it was.
    std::vector<int> partial{9, 9, 9, 42, 43};
    em::GenerateRandArray(partial, 3);
    EXPECT_TRUE(isPermutationOfFirst({partial.begin(), partial.begin() + 3}, 3))
        << ::testing::PrintToString(partial);
    EXPECT_EQ(partial[3], 42);
    EXPECT_EQ(partial[4], 43);

    // A count beyond the list fills the list with distinct numbers below the count and stops.
    std::vector<int> shortList{-1, -1, -1};
    em::GenerateRandArray(shortList, 8);
    ASSERT_EQ(shortList.size(), 3u);
    EXPECT_EQ(std::set<int>(shortList.begin(), shortList.end()).size(), 3u);
    for (int v : shortList) EXPECT_TRUE(v >= 0 && v < 8) << v;

    // A negative count leaves the list as it is, in contrast to 0, which fills it.
    for (int maxN : {-2}) {
        std::vector<int> kept{4, 5};
        em::GenerateRandArray(kept, maxN);
        EXPECT_THAT(kept, ElementsAre(4, 5));
    }
    std::vector<int> empty;
    EXPECT_THAT(em::GenerateRandArray(empty, 0), IsEmpty());
}

TEST_F(ExtensionMethodsTest, ShuffleArrayReordersTheArraysOwnValues) {
    engine::Random::seed(5);
    // The 5 appears twice on purpose: is_permutation compares how often values occur, so a shuffle
    // that lost one 5 or doubled another value would fail. The repeat leaves 60 different orders,
    // and 30 rounds must show more than five of them.
    const std::vector<int> values{5, 5, 7, 9, 11};
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 30; ++round) {
        std::vector<int> ary = values;
        EXPECT_EQ(&em::ShuffleArray(ary), &ary);
        EXPECT_TRUE(std::is_permutation(ary.begin(), ary.end(), values.begin(), values.end()));
        orders.insert(ary);
    }
    EXPECT_GT(orders.size(), 5u);
    std::vector<int> empty;
    EXPECT_THAT(em::ShuffleArray(empty), IsEmpty());
}

TEST_F(ExtensionMethodsTest, FlagHelpersWriteOnlyTheFlagsTheListHolds) {
    // The flags start out true, so the false entries at 1 and 3 come from the zeros in the string.
    // The last two lie beyond its four characters and keep their value.
    std::vector<bool> flags(6, true);
    em::CheckLevels(flags, "1020");
    EXPECT_THAT(flags, ElementsAre(true, false, true, false, true, true));

    // The string has five characters for three flags: "101" is used, and the rest must neither be
    // written nor make the list grow.
    std::vector<bool> few(3, false);
    em::CheckLevels(few, "10111");
    EXPECT_THAT(few, ElementsAre(true, false, true));

    em::BoolControl(flags, false);
    EXPECT_THAT(flags, ElementsAre(false, false, false, false, false, false));
    em::BoolControl(few, true);
    EXPECT_THAT(few, ElementsAre(true, true, true));
}

TEST_F(ExtensionMethodsTest, NameCheckAndSetRange) {
    Sim sim(scene(Json::array({object("Item")})));
    GameObject& item = sim.obj("Item");
    // Only names that read as a whole integer count: a sign is fine, but letters, a decimal point
    // or an empty name are not. 99999999999 consists of digits only, yet it is beyond the 32-bit
    // limit of 2147483647 and is refused.
    for (const auto& [name, number] : std::vector<std::pair<std::string, bool>>{{"12", true},
                                                                                {"-3", true},
                                                                                {"0", true},
                                                                                {"a1", false},
                                                                                {"", false},
                                                                                {"1.5", false},
                                                                                {"99999999999", false}}) {
        item.name = name;
        EXPECT_EQ(em::NameCheck(item), number) << "'" << name << "'";
    }

    // The result is the place of the value between the limits: 5 in 0 to 10 is 0.5. Reversed
    // limits work too: (2 - 10) / (0 - 10) = 0.8. With a second pair that fraction is mapped onto
    // it, so 0.5 of 100 to 200 is 150.
    EXPECT_FLOAT_EQ(em::SetRange(item, 5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(em::SetRange(item, 2, 10, 0), 0.8f);
    EXPECT_FLOAT_EQ(em::SetRange(item, 5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(em::SetRange(item, 15, 10, 20, 1, -1), 0.0f);
    // Equal original limits: 0 rather than a division by zero.
    EXPECT_EQ(em::SetRange(item, 5, 3, 3), 0.0f);
    // The result is plain 0 here as well, not the lower end of the new range, 100.
    EXPECT_EQ(em::SetRange(item, 5, 3, 3, 100, 200), 0.0f);
}

// ---- 10. children, activation, animation and effects ---------------------------------------

TEST_F(ExtensionMethodsTest, PlayEnablesTheAnimatorAndStartsTheState) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        // The animator starts disabled and with "idle" listed first, so both the enabling and the
        // change to "wave" have to come from Play.
        Sim sim(scene(
            Json::array({object("Dancer", {{"components",
                                            {{{"type", "Animator"},
                                              {"enabled", false},
                                              {"states",
                                               {{{"name", "idle"}, {"length", 1.0}, {"wrapMode", "loop"}},
                                                {{"name", "wave"}, {"length", 2.0}}}}}}}})})));
        GameObject& dancer = sim.obj("Dancer");
        auto& animator = sim.get<engine::Animator>("Dancer");
        // The flag decides only whether the object is active. The animator is enabled either way,
        // which the check after the visibility check shows for the hidden round too.
        em::Play(dancer, "wave", visible);
        EXPECT_EQ(dancer.activeSelf(), visible);
        EXPECT_TRUE(animator.enabled());
        // The current state is compared only for the visible round; for a hidden object the test
        // makes no claim about it. The state time is still 0 because no frame has run since the
        // call.
        if (visible) {
            EXPECT_EQ(animator.currentState(), "wave");
            EXPECT_EQ(animator.stateTime(), 0.0f);
        }
        em::EnableAnimation(dancer, false);
        EXPECT_FALSE(animator.enabled());
        // The list form has to reach the same animator, which the single form has just switched
        // off.
        em::ObjectList list{&dancer};
        em::EnableAnimation(list, true);
        EXPECT_TRUE(animator.enabled());
    }
}

TEST_F(ExtensionMethodsTest, ActiveSkipsObjectsThatAreGone) {
    Sim sim(scene(Json::array({object("A"), object("B"), object("C")})));
    // The reference is taken before the object is destroyed, so the list holds two kinds of gone
    // entries: one that was never set and one whose object was destroyed.
    Ref<GameObject> c = &sim.obj("C");
    engine::Destroy(*c);
    // The gone entries sit between A and B. B changing shows that the loop goes on past them
    // instead of stopping at the first.
    em::ObjectList list{&sim.obj("A"), Ref<GameObject>(), c, &sim.obj("B")};
    EXPECT_NO_THROW(em::Active(list, false));
    EXPECT_FALSE(sim.obj("A").activeSelf());
    EXPECT_FALSE(sim.obj("B").activeSelf());
    em::Active(list, true);
    EXPECT_TRUE(sim.obj("A").activeSelf() && sim.obj("B").activeSelf());
}

TEST_F(ExtensionMethodsTest, ChildrenAreCopiedIntoTheListAsFarAsItReaches) {
    Sim sim(scene(
        Json::array({object("Group", {{"children", Json::array({object("One"), object("Two"),
                                                                object("Three", {{"active", false}})})}}),
                     object("Spare")})));
    GameObject& group = sim.obj("Group");
    GameObject& one = sim.obj("One");
    GameObject& two = sim.obj("Two");
    GameObject& three = sim.obj("Three");
    Ref<GameObject> spare = &sim.obj("Spare");
    // The inactive child counts as well, so the number can be used to size a list for
    // getObjectsFromGroup.
    EXPECT_EQ(em::Length(group), 3);
    EXPECT_EQ(em::Length(one), 0);

    using Fill = void (*)(em::ObjectList&, GameObject&);
    // The two overloads differ only in argument order. Lambdas without captures convert to the
    // common pointer type, so both run through the same checks.
    const std::pair<const char*, Fill> forms[] = {
        {"list first", [](em::ObjectList& l, GameObject& g) { em::getObjectsFromGroup(l, g); }},
        {"group first", [](em::ObjectList& l, GameObject& g) { em::getObjectsFromGroup(g, l); }},
    };
    for (const auto& [name, fill] : forms) {
        SCOPED_TRACE(name);
        // Five slots for three children: the children go in front in their scene order, the
        // inactive one included, and the last two slots keep their old entry. The list is neither
        // cleared nor shortened.
        em::ObjectList roomy(5, spare);
        fill(roomy, group);
        EXPECT_THAT(roomy, ElementsAre(Ref<GameObject>(&one), Ref<GameObject>(&two), Ref<GameObject>(&three),
                                       spare, spare));
        // Two slots for three children: the third is left out and the list does not grow, so a
        // caller must size it beforehand.
        em::ObjectList tight(2, spare);
        fill(tight, group);
        EXPECT_THAT(tight, ElementsAre(Ref<GameObject>(&one), Ref<GameObject>(&two)));
    }
}

TEST_F(ExtensionMethodsTest, PlayRewardParticlePlaysTheEffectWhereTheObjectIs) {
    const Json star = object("Star", {{"position", {3, -2, 1}}});
    {
        // The effect neither plays on awake nor loops, so the playing state checked below can only
        // come from the helper.
        Sim sim(scene(Json::array(
            {star, object("Reward Particle",
                          {{"components",
                            {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"looping", false}}}}})})));
        auto& particles = sim.get<engine::ParticleSystem>("Reward Particle");
        ASSERT_FALSE(particles.isPlaying());
        em::PlayRewardParticle(sim.obj("Star"));
        EXPECT_TRUE(particles.isPlaying());
        // The effect object itself is moved to the star, depth included, so its former position is
        // lost after the call.
        EXPECT_EQ(sim.obj("Reward Particle").transform().position(), Vector3(3, -2, 1));
    }
    {
        // Besides not throwing, the helper must leave the star where it is when there is no effect
        // to move.
        Sim sim(scene(Json::array({star})));  // no effect object: nothing happens
        EXPECT_NO_THROW(em::PlayRewardParticle(sim.obj("Star")));
        EXPECT_EQ(sim.obj("Star").transform().position(), Vector3(3, -2, 1));
    }
}

}  // namespace
