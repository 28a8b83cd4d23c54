// Legacy animation clips and animator states: timing of events, keyframe sampling, wrap modes,
// play / stop by name, and the animator's enable, parameter and layer rules.
#include <gtest/gtest.h>

#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;
using engine::testing::Sim;

// Receives animation events and logs "<method> <arg> @<frame>".
struct EventProbe : engine::Behaviour {
    // The frame number in the line is what the tests compare: framesOf reads it back, so the text
    // after the method name must keep the form " @<number>".
    void Hit() { engine::log("Hit @" + std::to_string(engine::Time::frameCount())); }
    // The argument is logged ahead of the frame, so searching for the prefix "Note 7" checks the
    // value that arrived as well as the moment it arrived.
    void Note(int v) {
        engine::log("Note " + std::to_string(v) + " @" + std::to_string(engine::Time::frameCount()));
    }
    // Runs from inside the player's own event loop, so stop() takes effect while that loop is
    // still going through the clip's events. The object must also carry an Animation component,
    // since the pointer is used directly.
    void StopClip() {
        engine::log("StopClip @" + std::to_string(engine::Time::frameCount()));
        getComponent<engine::Animation>()->stop();
    }
    // Events name their target by string, so a method has to be bound here under the same text
    // that a clip's "function" uses in order to receive them.
    static void describe(engine::Describer<EventProbe>& d) {
        d.method("Hit", &EventProbe::Hit);
        d.method("Note", &EventProbe::Note);
        d.method("StopClip", &EventProbe::StopClip);
    }
};

// Scenes refer to components by type name, so each test calls this before it builds its Sim. Both
// registrations therefore run many times within one test process.
void registerAll() {
    engine::registerPresent();
    engine::Registry::global().add<EventProbe>("EventProbe");
}

// Frames (by number) in which the log has `prefix @n` lines.
std::vector<int> framesOf(const engine::LogCapture& log, const std::string& prefix) {
    std::vector<int> out;
    // rfind with position 0 is a starts-with test. Because " @" is part of what is matched, "Note"
    // does not match "Note 7 @2", while "Note 7" does and yields 2. Frames come back in log order,
    // and a frame with two matching lines appears twice, so duplicate firings are visible to the
    // comparisons.
    for (const auto& l : log.lines())
        if (l.rfind(prefix + " @", 0) == 0) out.push_back(std::stoi(l.substr(prefix.size() + 2)));
    return out;
}

// Builds a scene with a single root object, "Actor", holding the component under test. EventProbe
// sits on the same object because events go to the components of the animated object itself.
// Children are for tracks that have a path, such as "Arm".
Json animated(Json component, Json children = Json::array()) {
    return Json{
        {"name", "Fixture"},
        {"objects", Json::array({Json{{"name", "Actor"},
                                      {"components", Json::array({component, Json{{"type", "EventProbe"}}})},
                                      {"children", children}}})}};
}

// With the default empty track list the clip moves nothing, which suits tests that look at timing
// alone. Speed is left out, so it stays at the default of 1 and clip seconds equal game seconds.
Json clip(const std::string& name, float length, const std::string& wrap, Json events,
          Json tracks = Json::array()) {
    return Json{
        {"name", name}, {"length", length}, {"wrapMode", wrap}, {"events", events}, {"tracks", tracks}};
}

struct EventCase {
    // Used as the suffix of the generated test's name, so it must be unique in its table and made
    // of letters, digits and underscores, as googletest requires.
    const char* name;
    std::string wrap;
    float length;
    float eventTime;
    // Choose enough frames to run past the last expected firing, so that an extra one would show
    // up in the comparison.
    int frames;                 // frames of 0.02 s after the load
    std::vector<int> expected;  // frames in which the event fires
};

class ClipEvents : public ::testing::TestWithParam<EventCase> {};

// The clip starts playing at load; frame n ends at time 0.02 n.
TEST_P(ClipEvents, FireInTheFrameTheirTimeIsReached) {
    registerAll();
    const EventCase& c = GetParam();
    Json events = Json::array({Json{{"time", c.eventTime}, {"function", "Hit"}}});
    // The clip is named as the default and playAutomatically keeps its default of true, so it
    // begins at load, before frame 1, without a call to play().
    Sim sim(animated(Json{{"type", "Animation"},
                          {"clip", "a"},
                          {"clips", Json::array({clip("a", c.length, c.wrap, events)})}}));
    sim.fixedSteps(c.frames);
    // Compares the whole list, so a missing, late or repeated event fails the case.
    EXPECT_EQ(framesOf(sim.log(), "Hit"), c.expected);
}

// The expected frames are the unwrapped event times divided by 0.02, rounded up. "EveryLoop"
// reaches 0.1, 0.3 and 0.5 s, so frames 5, 15 and 25. "PingPongBackward" passes 0.05 s going
// forward, in frame 3 (0.06 s), and again on the way back at 0.4 - 0.05 = 0.35 s, in frame 18
// (0.36 s). An event at 0 fires in frame 1, then at each loop boundary. "ClampForeverOnce" keeps
// playing for 30 frames after its end without firing again.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipEvents,
    ::testing::Values(EventCase{"AtStart", "once", 0.5f, 0.0f, 40, {1}},
                      EventCase{"InTheMiddle", "once", 0.5f, 0.1f, 40, {5}},
                      // 0.02 summed 25 times falls just short of 0.5 in float: the tolerance counts it.
                      EventCase{"AtTheEnd", "once", 0.5f, 0.5f, 40, {25}},
                      EventCase{"BetweenFrames", "once", 0.5f, 0.105f, 40, {6}},
                      EventCase{"EveryLoop", "loop", 0.2f, 0.1f, 31, {5, 15, 25}},
                      EventCase{"LoopStartAgain", "loop", 0.2f, 0.0f, 21, {1, 10, 20}},
                      EventCase{"PingPongBackward", "pingPong", 0.2f, 0.05f, 20, {3, 18}},
                      EventCase{"ClampForeverOnce", "clampForever", 0.2f, 0.2f, 40, {10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animation, EventArgumentsReachTheObjectsComponents) {
    registerAll();
    Json events = Json::array({Json{{"time", 0.04}, {"function", "Note"}, {"arg", 7}}});
    Sim sim(animated(
        Json{{"type", "Animation"}, {"clip", "a"}, {"clips", Json::array({clip("a", 1, "once", events)})}}));
    // The event is due at 0.04 s, in frame 2. The third frame shows that it does not fire a second
    // time.
    sim.fixedSteps(3);
    EXPECT_EQ(framesOf(sim.log(), "Note 7"), std::vector<int>{2});
}

TEST(Animation, AnEventThatStopsTheClipEndsTheFramesList) {
    // All three events are needed: "Hit" at the same time as "StopClip" checks that the rest of
    // the current frame's list is dropped, and "Hit" at 0.1 s checks that the stopped clip does
    // not advance to it in frame 5. The order of the first two matters, since "StopClip" has to be
    // sent first.
    registerAll();
    Json events =
        Json::array({Json{{"time", 0.02}, {"function", "StopClip"}},
                     Json{{"time", 0.02}, {"function", "Hit"}}, Json{{"time", 0.1}, {"function", "Hit"}}});
    Sim sim(animated(
        Json{{"type", "Animation"}, {"clip", "a"}, {"clips", Json::array({clip("a", 1, "once", events)})}}));
    sim.fixedSteps(10);
    EXPECT_EQ(framesOf(sim.log(), "StopClip"), std::vector<int>{1});
    EXPECT_TRUE(framesOf(sim.log(), "Hit").empty());
    EXPECT_FALSE(sim.get<engine::Animation>("Actor").isPlaying());
}

TEST(Animation, PlayByNameStartsFromTheFrameAfterTheCall) {
    registerAll();
    Json events = Json::array(
        {Json{{"time", 0.0}, {"function", "Hit"}}, Json{{"time", 0.04}, {"function", "Note"}, {"arg", 1}}});
    // No default clip is named and automatic play is off, so nothing runs until the explicit call
    // and the frames counted below depend on that call alone.
    Sim sim(animated(Json{{"type", "Animation"},
                          {"playAutomatically", false},
                          {"clips", Json::array({clip("idle", 1, "loop", Json::array()),
                                                 clip("wave", 0.1f, "once", events)})}}));
    auto& anim = sim.get<engine::Animation>("Actor");
    EXPECT_FALSE(anim.isPlaying());
    sim.fixedSteps(3);
    // The call happens while the frame number is still 3, so the first advance, to 0.02 s, comes
    // in frame 4. The event at 0 is due then, and 0.04 s is reached in frame 5.
    ASSERT_TRUE(anim.play("wave"));  // between frames 3 and 4
    EXPECT_TRUE(anim.isPlaying("wave"));
    EXPECT_FALSE(anim.isPlaying("idle"));
    sim.fixedSteps(6);
    EXPECT_EQ(framesOf(sim.log(), "Hit"), std::vector<int>{4});
    EXPECT_EQ(framesOf(sim.log(), "Note 1"), std::vector<int>{5});
    // The 0.1 s clip ends in frame 8 (five frames of 0.02 after frame 3).
    EXPECT_FALSE(anim.isPlaying());

    // Cleared so that the message looked for below can only come from the failed play call.
    sim.log().clear();
    EXPECT_FALSE(anim.play("missing"));
    EXPECT_TRUE(sim.log().contains("missing could not be played"));
}

TEST(Animation, KeyframesAreSampledAndTheEndPoseStays) {
    registerAll();
    // Covers each way a value is applied: a vector on the object itself, a single number for
    // rotation (checked as the z angle below), a colour on the child's renderer, and a boolean for
    // the stepped active flag. The first three end at 0.2 s, the clip's length, so halfway values
    // are easy to compute.
    Json tracks = Json::array(
        {Json{{"path", ""},
              {"property", "position"},
              {"keys", Json::array({Json{{"time", 0}, {"value", {0, 0, 0}}},
                                    Json{{"time", 0.2}, {"value", {2, 4, 0}}}})}},
         Json{{"path", "Arm"},
              {"property", "rotation"},
              {"keys", Json::array({Json{{"time", 0}, {"value", 0}}, Json{{"time", 0.2}, {"value", 90}}})}},
         Json{{"path", "Arm"},
              {"property", "color"},
              {"keys", Json::array({Json{{"time", 0}, {"value", {1, 1, 1, 1}}},
                                    Json{{"time", 0.2}, {"value", {1, 0, 0, 0}}}})}},
         Json{{"path", "Arm"},
              {"property", "active"},
              {"keys",
               Json::array({Json{{"time", 0}, {"value", true}}, Json{{"time", 0.1}, {"value", false}}})}}});
    // The child needs a SpriteRenderer, because the colour track writes to a component on its
    // target.
    Json arm =
        Json::array({Json{{"name", "Arm"}, {"components", Json::array({Json{{"type", "SpriteRenderer"}}})}}});
    Sim sim(animated(Json{{"type", "Animation"},
                          {"clip", "a"},
                          {"clips", Json::array({clip("a", 0.2f, "once", Json::array(), tracks)})}},
                     arm));
    auto& actor = sim.obj("Actor");
    auto& armObj = sim.obj("/Actor/Arm");
    // Halfway between the keys at 0 and 0.2 s the linear values are half of the end values:
    // position (1, 2), angle 45 and green 0.5. The active track's second key lies exactly here, so
    // this frame also tests that a step takes effect at its key and not after it.
    sim.fixedSteps(5);  // t = 0.1
    EXPECT_NEAR(actor.transform().localPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(actor.transform().localPosition().y, 2.0f, 1e-4);
    EXPECT_NEAR(armObj.transform().localEulerAngles().z, 45.0f, 1e-2);
    EXPECT_NEAR(armObj.getComponent<engine::SpriteRenderer>()->color.g, 0.5f, 1e-4);
    EXPECT_FALSE(armObj.activeSelf());  // stepped: off from 0.1
    // Runs on to 0.3 s, past the 0.2 s end. The position must then equal the last key, which shows
    // that stopping a "once" clip does not put the object back.
    sim.fixedSteps(10);
    EXPECT_FALSE(sim.get<engine::Animation>("Actor").isPlaying());
    EXPECT_EQ(actor.transform().localPosition(), engine::Vector3(2, 4, 0));
}

TEST(Animation, DisablingPausesAndDeactivationStops) {
    registerAll();
    Sim sim(animated(Json{{"type", "Animation"},
                          {"clip", "a"},
                          {"clips", Json::array({clip("a", 1, "once", Json::array())})}}));
    auto& anim = sim.get<engine::Animation>("Actor");
    // Set after the load, so the clip is already playing. Left true, enabling the component again
    // below would start the default clip afresh, and the time would read 0.1 instead of 0.2.
    anim.playAutomatically = false;
    sim.fixedSteps(5);
    anim.setEnabled(false);
    sim.fixedSteps(5);
    // A paused clip still counts as playing; its time stays at the 0.1 s reached in five frames.
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(anim.time(), 0.1f, 1e-4);
    anim.setEnabled(true);
    sim.fixedSteps(5);
    EXPECT_NEAR(anim.time(), 0.2f, 1e-4);
    // Deactivating the whole object differs from disabling the component: the clip is stopped, not
    // paused.
    sim.obj("Actor").setActive(false);
    EXPECT_FALSE(anim.isPlaying());
}

// ---- Animator

Json animatorScene() {
    Json clap = clip("clap", 0.5f, "once", Json::array({Json{{"time", 0.25}, {"function", "Hit"}}}));
    Json idle = clip("idle", 1, "loop", Json::array());
    return animated(Json{{"type", "Animator"},
                         {"states", Json::array({idle, clap})},
                         {"parameters", Json{{"jumping", false}}}});
}

TEST(Animator, EntersTheDefaultStateAndPlaysStatesFromANormalisedTime) {
    registerAll();
    Sim sim(animatorScene());
    auto& a = sim.get<engine::Animator>("Actor");
    EXPECT_EQ(a.currentState(), "idle");
    sim.fixedSteps(2);
    // 0.4 of the 0.5 s length gives the 0.2 s start. Frames 3, 4 and 5 reach 0.22, 0.24 and 0.26
    // s, so the event at 0.25 s fires in frame 5.
    a.play("clap", 0, 0.4f);  // 0.2 s in: the event at 0.25 is three frames away
    sim.fixedSteps(5);
    EXPECT_EQ(framesOf(sim.log(), "Hit"), std::vector<int>{5});
    EXPECT_EQ(a.currentState(), "clap");
    // Unwrapped, the time would be 0.7 s by now, beyond the 0.5 s length. The normalised time
    // still reads 1 because a state that does not loop stops at its end.
    sim.fixedSteps(20);
    EXPECT_FALSE(a.stateRunning());
    EXPECT_FLOAT_EQ(a.normalizedTime(), 1.0f);

    a.play("clap");  // playing a state again restarts it
    EXPECT_TRUE(a.stateRunning());
    // Checked without running a frame, so the restart must take effect within the play call
    // itself.
    EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
}

TEST(Animator, BoolParametersSurviveDisableAndEnableWhileTheStateRestarts) {
    registerAll();
    Sim sim(animatorScene());
    auto& a = sim.get<engine::Animator>("Actor");
    a.setBool("jumping", true);
    a.play("clap");
    sim.fixedSteps(3);
    a.setEnabled(false);
    sim.fixedSteps(3);
    EXPECT_EQ(a.currentState(), "clap");  // frozen where it was
    // No frame runs between this and the checks: enabling enters the default state at once,
    // replacing "clap", while the parameter set earlier keeps its value.
    a.setEnabled(true);
    EXPECT_TRUE(a.getBool("jumping"));
    EXPECT_EQ(a.currentState(), "idle");
}

// Each row breaks a single rule and is otherwise a valid request, so the expected message
// identifies which check turned the call down.
struct IgnoredPlay {
    const char* name;
    std::string state;
    int layer;
    bool disable;
    const char* logged;
};

class AnimatorIgnores : public ::testing::TestWithParam<IgnoredPlay> {};

TEST_P(AnimatorIgnores, LogsAndKeepsItsState) {
    registerAll();
    const IgnoredPlay& c = GetParam();
    Sim sim(animatorScene());
    auto& a = sim.get<engine::Animator>("Actor");
    if (c.disable) a.setEnabled(false);
    // The log is emptied after the optional disabling, so the message has to come from the play
    // call. The state stays "idle", the one entered at load, even in the disabled row.
    sim.log().clear();
    a.play(c.state, c.layer);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_TRUE(sim.log().contains(c.logged)) << sim.log().lines().size();
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorIgnores,
    ::testing::Values(IgnoredPlay{"UnknownState", "nope", 0, false, "State could not be found"},
                      IgnoredPlay{"OtherLayer", "clap", 1, false, "layer 1 does not exist"},
                      IgnoredPlay{"Disabled", "clap", 0, true, "Animator is not playing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, UnknownParametersAreLoggedAndReadFalse) {
    registerAll();
    Sim sim(animatorScene());
    auto& a = sim.get<engine::Animator>("Actor");
    // Setting an unknown name must not create the parameter. If it did, the read that follows
    // would answer true.
    a.setBool("flying", true);
    EXPECT_FALSE(a.getBool("flying"));
    EXPECT_TRUE(sim.log().contains("Parameter 'flying' does not exist"));
}

TEST(Animator, CopiesKeepStatesAndParameters) {
    registerAll();
    Sim sim(animatorScene());
    auto& a = sim.get<engine::Animator>("Actor");
    // Changes the parameter from its scene value of false, so the copy can pass only by taking
    // over the current value, not the initial one.
    a.setBool("jumping", true);
    engine::GameObject* copy = engine::Instantiate(sim.obj("Actor"));
    auto* b = copy->getComponent<engine::Animator>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->hasState("clap"));
    EXPECT_TRUE(b->getBool("jumping"));
    // Read straight after Instantiate, so the copy must have entered a state without waiting for a
    // frame.
    EXPECT_EQ(b->currentState(), "idle");
}

// ---- Animator transitions

// Loading `scene` fails with an error that contains `message`.
void expectLoadFails(const Json& scene, const std::string& message) {
    // The failure is expected as an exception from the Sim constructor. If none is thrown,
    // ADD_FAILURE records the failure along with the scene text and the test carries on, so a
    // table of bad scenes is checked to its end.
    try {
        Sim sim(scene);
        ADD_FAILURE() << "loaded: " << scene.dump();
    } catch (const std::exception& e) {
        // Matches a fragment, so the wording around it can change without breaking the tests.
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

// States "idle" (loop, 1 s), "clap" (once, 0.5 s) and "happy" (loop, 1 s); bool parameters
// "happy" and "jump", both false; the given transitions.
Json transitionScene(Json transitions) {
    Json states = Json::array({clip("idle", 1, "loop", Json::array()), clip("clap", 0.5f, "once", Json::array()),
                               clip("happy", 1, "loop", Json::array())});
    return animated(Json{{"type", "Animator"},
                         {"states", states},
                         {"parameters", Json{{"happy", false}, {"jump", false}}},
                         {"transitions", transitions}});
}

// "happy" is the parameter the test sets. "jump" is never set, which is what keeps a transition
// that needs both from firing.
struct TransitionCase {
    const char* name;
    Json transitions;
    std::string playFirst;  // a state played before the parameter is set ("" = stay in the default)
    int stepsBeforeSet;     // fixed steps (0.02 s frames) before "happy" is set true
    // Expected state after each count of fixed steps following the set.
    std::vector<std::pair<int, std::string>> expected;
};

class AnimatorTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(AnimatorTransitions, EnterTheirTargetWhenTheConditionsHold) {
    registerAll();
    const TransitionCase& c = GetParam();
    Sim sim(transitionScene(c.transitions));
    auto& a = sim.get<engine::Animator>("Actor");
    if (!c.playFirst.empty()) a.play(c.playFirst);
    sim.fixedSteps(c.stepsBeforeSet);
    a.setBool("happy", true);
    int done = 0;
    for (const auto& [steps, state] : c.expected) {
        // Turns the total into the steps still to run: for 1, 44 and 46 it advances 1, 43 and 2
        // frames.
        sim.fixedSteps(steps - done);
        done = steps;
        EXPECT_EQ(a.currentState(), state) << "after " << steps << " steps";
    }
    // Holds for each row because all of them finish in "idle" or "happy", which both loop. A row
    // that finished in "clap" would fail here once the clip had ended.
    EXPECT_TRUE(a.stateRunning());
    EXPECT_FALSE(sim.log().contains("Exception in"));
}

// The transition lists are defined above the table that uses them, as namespace-scope objects in
// one file are initialised in the order they are written.
const Json kIdleToHappy = Json::array({Json{{"from", "idle"}, {"to", "happy"}, {"conditions", Json{{"happy", true}}}}});
const Json kIdleToHappyAtEnd = Json::array(
    {Json{{"from", "idle"}, {"to", "happy"}, {"conditions", Json{{"happy", true}}}, {"waitForEnd", true}}});
// Shared by three rows: with "clap" still playing, with "clap" already ended, and with "idle"
// playing, where it must not fire because its "from" state is not current.
const Json kClapToHappyAtEnd = Json::array(
    {Json{{"from", "clap"}, {"to", "happy"}, {"conditions", Json{{"happy", true}}}, {"waitForEnd", true}}});
const Json kAnyToHappy = Json::array({Json{{"anyState", true}, {"to", "happy"}, {"conditions", Json{{"happy", true}}}}});
const Json kNeedsBoth = Json::array(
    {Json{{"from", "idle"}, {"to", "happy"}, {"conditions", Json{{"happy", true}, {"jump", true}}}}});

// The rows that wait for an end check one frame before and one after the boundary, not the
// boundary itself, so a small error in the summed frame times cannot decide the result. For
// "clap", 5 frames before the set plus 20 after make 0.5 s, so the checks are at 19 and 21. The
// rows that expect no transition run 100 frames, two full loops of "idle", to cover loop ends as
// well.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorTransitions,
    ::testing::Values(
        TransitionCase{"FromAStateAtOnce", kIdleToHappy, "", 3, {{1, "happy"}, {60, "happy"}}},
        // Set 0.1 s into the 1 s loop: the loop ends after 45 more steps.
        TransitionCase{"FromALoopAtItsEnd", kIdleToHappyAtEnd, "", 5, {{1, "idle"}, {44, "idle"}, {46, "happy"}}},
        // Set 0.1 s into the 0.5 s clap: it plays to its end first.
        TransitionCase{"FromAClipAtItsEnd", kClapToHappyAtEnd, "clap", 5, {{1, "clap"}, {19, "clap"}, {21, "happy"}}},
        // Set after the clap has ended: the transition fires then.
        TransitionCase{"FromAnEndedClip", kClapToHappyAtEnd, "clap", 40, {{1, "happy"}}},
        TransitionCase{"FromAnyState", kAnyToHappy, "clap", 5, {{1, "happy"}, {60, "happy"}}},
        TransitionCase{"NotWhileAConditionFails", kNeedsBoth, "", 3, {{1, "idle"}, {100, "idle"}}},
        TransitionCase{"NotFromAnotherState", kClapToHappyAtEnd, "", 3, {{1, "idle"}, {100, "idle"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorTransitions, AnAnyStateTransitionDoesNotRestartItsTargetAndStartsItInTheSameFrame) {
    registerAll();
    Json clapEvent = Json::array({Json{{"time", 0}, {"function", "Hit"}}});
    // "clampForever" keeps "clap" playing after its end, and its event at time 0 serves as a
    // counter of entries: each new entry would log another "Hit".
    Json states = Json::array({clip("idle", 1, "loop", Json::array()), clip("clap", 0.5f, "clampForever", clapEvent)});
    Sim sim(animated(Json{{"type", "Animator"},
                          {"states", states},
                          {"parameters", Json{{"jump", false}}},
                          {"transitions", Json::array({Json{{"anyState", true},
                                                            {"to", "clap"},
                                                            {"conditions", Json{{"jump", true}}}}})}}));
    auto& a = sim.get<engine::Animator>("Actor");
    sim.fixedSteps(2);
    // The parameter stays true for the rest of the test, so the transition's condition holds in
    // each later frame too. That is the situation in which re-entry would show.
    a.setBool("jump", true);
    sim.fixedSteps(1);
    EXPECT_EQ(framesOf(sim.log(), "Hit"), std::vector<int>{3}) << "entered and sampled at its start in frame 3";
    EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
    sim.fixedSteps(10);
    EXPECT_EQ(a.currentState(), "clap");
    // Ten frames of 0.02 s after the entry give 0.2 s. Had the state been entered again each
    // frame, the time would still be 0 and "Hit" would have been logged repeatedly.
    EXPECT_NEAR(a.stateTime(), 0.2f, 1e-4f) << "kept playing, not re-entered";
    EXPECT_EQ(framesOf(sim.log(), "Hit").size(), 1u);
}

TEST(AnimatorTransitions, TransitionsNamingMissingStatesOrParametersFailTheLoad) {
    registerAll();
    struct Bad {
        Json transition;
        const char* message;
    };
    // Each row breaks one rule: unknown target, unknown source, unknown parameter, both kinds of
    // source, no source, no target, a number where a boolean is required, and an unknown key.
    // Giving both "from" and "anyState" is refused like giving neither, so a transition has
    // exactly one kind of source.
    std::vector<Bad> bad = {
        {Json{{"from", "idle"}, {"to", "sad"}}, "the state 'sad'"},
        {Json{{"from", "jog"}, {"to", "idle"}}, "the state 'jog'"},
        {Json{{"from", "idle"}, {"to", "clap"}, {"conditions", Json{{"sad", true}}}}, "the parameter 'sad'"},
        {Json{{"from", "idle"}, {"anyState", true}, {"to", "clap"}}, "either a \"from\" state or"},
        {Json{{"to", "clap"}}, "either a \"from\" state or"},
        {Json{{"from", "idle"}}, "needs a \"to\" state"},
        {Json{{"from", "idle"}, {"to", "clap"}, {"conditions", Json{{"happy", 1}}}}, "true or false"},
        {Json{{"from", "idle"}, {"to", "clap"}, {"exitTime", 1}}, "unknown key 'exitTime'"},
    };
    // Each transition is loaded alone into an otherwise valid scene, so the error can only come
    // from that row.
    for (const auto& b : bad) expectLoadFails(transitionScene(Json::array({b.transition})), b.message);
}

TEST(AnimationClips, TheFastestShortestLoopFiresABoundedNumberOfEventsInAFrame) {
    registerAll();
    // 0.001 is the shortest length a clip may have, as the load errors in the next test show. With
    // an event at 0, each pass has one to fire.
    Json c = clip("buzz", 0.001f, "loop", Json::array({Json{{"time", 0}, {"function", "Hit"}}}));
    c["speed"] = 1000;  // 20,000 passes in one 0.02 s frame
    Sim sim(animated(Json{{"type", "Animation"}, {"clips", Json::array({c})}, {"clip", "buzz"}}));
    sim.fixedSteps(1);
    // Kept only to be subtracted, since the log accumulates. The limits below are applied to the
    // second frame, an ordinary advance without the start-of-clip case.
    std::size_t first = framesOf(sim.log(), "Hit").size();
    sim.fixedSteps(1);
    std::size_t second = framesOf(sim.log(), "Hit").size() - first;
    EXPECT_GE(second, 1u);
    // A bound on the events sent, far below the 20,000 passes the time covers. Passes beyond it
    // are dropped for that frame, and the clip must still be playing afterwards.
    EXPECT_LE(second, 65u);
    EXPECT_TRUE(sim.get<engine::Animation>("Actor").isPlaying());
}

TEST(AnimationClips, MalformedClipsFailTheLoad) {
    registerAll();
    struct Bad {
        Json clip;
        const char* message;
    };
    // The misspelt "lenght" is deliberate: unknown keys must be reported, not ignored. The numeric
    // rows cover zero, negative, too small and too large values; 1e39 does not fit in a float at
    // all, while 3e38 does and has to be refused by the speed's own limit.
    std::vector<Bad> bad = {
        {Json{{"length", 1}}, "needs a \"name\""},
        {Json{{"name", "a"}, {"lenght", 1}}, "unknown key 'lenght'"},
        {Json{{"name", "a"}, {"tracks", Json::array({Json{{"path", ""}}})}}, "needs a \"property\""},
        {Json{{"name", "a"}, {"events", Json::array({Json{{"time", 1}}})}}, "an event"},
        {Json{{"name", "a"}, {"wrapMode", "bounce"}}, "one of once"},
        // Lengths and speeds that would loop without end in one frame or overflow a cast.
        {Json{{"name", "a"}, {"length", 0}}, "a length from 0.001"},
        {Json{{"name", "a"}, {"length", 1e-12}, {"wrapMode", "loop"}}, "a length from 0.001"},
        {Json{{"name", "a"}, {"length", 1e-30}}, "a length from 0.001"},
        {Json{{"name", "a"}, {"length", -1}}, "a length from 0.001"},
        {Json{{"name", "a"}, {"length", 1e39}}, "within the float range"},
        {Json{{"name", "a"}, {"speed", 3e38}}, "a speed above 0"},
        {Json{{"name", "a"}, {"speed", 0}}, "a speed above 0"},
        {Json{{"name", "a"}, {"speed", -2}}, "a speed above 0"},
    };
    // One clip per scene, so an error raised for one row cannot hide that another row would have
    // loaded.
    for (const auto& b : bad)
        expectLoadFails(animated(Json{{"type", "Animation"}, {"clips", Json::array({b.clip})}}), b.message);
}

}  // namespace
