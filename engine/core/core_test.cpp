// Core engine behaviour: lifecycle, handles, sequences, delayed calls, the frame's fixed steps,
// scenes and their load errors, the failure guard, and checked parsing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/core/scene_loader.h"
#include "engine/testing/sim.h"

using namespace engine;
using engine::testing::Sim;
using ::testing::ElementsAre;

namespace {

// One list for all recorders of the process. The fixture clears it before a test, and tests clear
// it again to look at the next stretch alone.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

// Records every lifecycle call as "<object>.<hook>".
struct Recorder : Behaviour {
    Ref<GameObject> other;
    int number = 0;
    // Two recorders on one object write the same text, so a repeated "A.update" in an expected
    // list means two components, not two calls of one.
    void note(const char* what) { events().push_back(gameObject().name + "." + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void Ping() { note("ping"); }
    void Add(int n) { number += n; }
    // The names given here are the keys scene data may set and the methods callable by name.
    // "number" takes an integer, "Add" needs an argument and "Ping" takes none; several load-error
    // tests depend on this.
    static void describe(Describer<Recorder>& d) {
        d.field("other", &Recorder::other);
        d.field("number", &Recorder::number);
        d.method("Ping", &Recorder::Ping);
        d.method("Add", &Recorder::Add);
    }
};

// Timed sequences and a fixed-step accumulator.
struct Sequencer : Behaviour {
    std::vector<std::string> log;
    float progress = 0.0f;
    // The step at which progress first reached 0.97, or -1 until then.
    int reachedAt = -1;
    int steps = 0;
    bool throwInUpdate = false;

    // The first entry is written while startCoroutine is still running, because a sequence runs up
    // to its first wait at once. std::to_string writes six decimals, so 0.5 gives "after
    // 0.500000".
    Routine waitThenNote(float s) {
        log.push_back("begin");
        co_await waitSeconds(s);
        log.push_back("after " + std::to_string(s));
    }
    Routine realWait() {
        co_await waitRealtime(1.0f);
        log.push_back("real");
    }
    Routine frames() {
        co_await nextFrame();
        log.push_back("next");
        co_await endOfFrame();
        log.push_back("eof");
    }
    Routine child() {
        co_await waitSeconds(0.1f);
        log.push_back("child done");
    }
    Routine parent() {
        // Resumes only when the child has run to its end, so "child done" comes before "parent
        // done".
        co_await child();
        log.push_back("parent done");
    }
    Routine fails() {
        co_await nextFrame();
        throw std::runtime_error("broken step");
    }
    // Has no end of its own, so whatever stops it must come from outside. A running copy adds one
    // entry per half second of game time, which lets tests count the copies alive.
    Routine Blink() {
        for (;;) {
            co_await waitSeconds(0.5f);
            log.push_back("blink");
        }
    }
    void fixedUpdate() override {
        ++steps;
        // Sums in single precision and rounds at each step, so 0.97 is reached at step 486 and not
        // at 485, the exact result of 0.97 / 0.002. Summing in double or multiplying by the step
        // count could change that number.
        progress += 0.002f;
        if (reachedAt < 0 && progress >= 0.97f) reachedAt = steps;
    }
    void update() override {
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    static void describe(Describer<Sequencer>& d) {
        d.routine("Blink", &Sequencer::Blink);
        d.routine("waitThenNote", &Sequencer::waitThenNote);
    }
};

// One bound call, made when asked (as a button's click would).
struct Caller : Behaviour {
    MethodCall call;
    static void describe(Describer<Caller>& d) { d.field("call", &Caller::call); }
};

class CoreTest : public ::testing::Test {
protected:
    // The registry is global and keeps its entries between tests, so once per suite is enough.
    // Types used by a single test are registered in that test.
    static void SetUpTestSuite() {
        Registry::global().add<Recorder>("Recorder");
        Registry::global().add<Sequencer>("Sequencer");
        Registry::global().add<Caller>("Caller");
    }
    void SetUp() override { events().clear(); }
    // Json reads a brace list of pairs that start with a text as an object. Callers therefore wrap
    // the outer list in Json::array, so that it stays a list even with one element.
    static Json scene(Json objects) { return Json{{"name", "Fixture"}, {"objects", objects}}; }
    // For tests that load scenes such as "First" and "Second" by name; tests that pass their own
    // JSON do without it.
    engine::testing::SimOptions opts() {
        engine::testing::SimOptions o;
        o.scenesDir = "engine/core/testdata";
        return o;
    }
};

TEST_F(CoreTest, EveryAwakeAndEnableOfALoadingSceneRunsBeforeAnyStart) {
    // Loading alone wakes and enables, object by object and parents before children. start waits
    // for the first frame, so it can rely on the awake of other objects in the scene.
    Sim sim("First", 1, opts());
    EXPECT_THAT(events(), ElementsAre("Keeper.awake", "Keeper.enable", "Local.awake", "Local.enable", "Child.awake",
                                      "Child.enable"));
    events().clear();
    sim.frame();
    EXPECT_THAT(events(), ElementsAre("Keeper.start", "Local.start", "Child.start", "Keeper.update", "Local.update",
                                      "Child.update"));
}

// Destroys B's recorder and deactivates C (unless told not to) from its update, once armed.
struct Stopper : Behaviour {
    bool armed = false;
    bool deactivateC = true;
    void update() override {
        if (!armed) return;
        // Disarmed before acting, so the next frame does not look for a recorder that is already
        // destroyed.
        armed = false;
        Destroy(Find("B")->getComponent<Recorder>());
        if (deactivateC) Find("C")->setActive(false);
    }
};

// Updates run in object creation order, then component order, however late a component started
// or its object was reparented; a component destroyed or deactivated mid-frame gets no more calls.
TEST_F(CoreTest, UpdatesRunInObjectThenComponentOrderWhenComponentsStartLate) {
    Sim sim(scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Recorder"}}}}},
                               {{"name", "B"}, {"components", {{{"type", "Recorder"}}}}},
                               {{"name", "C"}, {"components", {{{"type", "Recorder"}}}}}})));
    sim.frame();
    // D is created after A, B and C, so its update comes last, even though A becomes its child
    // below. The second recorders of C and A are added later still, yet run beside the first ones
    // of their objects.
    GameObject* d = sim.world().createObject("D");
    d->addComponent<Recorder>();
    sim.obj("C").addComponent<Recorder>();
    sim.obj("A").addComponent<Recorder>();
    auto* stopper = sim.obj("A").addComponent<Stopper>();  // not registered: counts as having every hook
    sim.obj("A").transform().setParent(&d->transform());
    // Lets the late components start; the list is cleared afterwards so that the next frame shows
    // updates only.
    sim.frame();
    events().clear();
    sim.frame();
    EXPECT_THAT(events(), ElementsAre("A.update", "A.update", "B.update", "C.update", "C.update", "D.update"));
    events().clear();
    // The stopper is A's third component, so both updates of A come first. It then destroys B's
    // recorder and deactivates C with its two recorders, which leaves only D to update after it.
    stopper->armed = true;
    sim.frame();
    EXPECT_THAT(events(), ElementsAre("A.update", "A.update", "B.disable", "B.destroy", "C.disable", "C.disable",
                                      "D.update"));
    events().clear();
    sim.frame();
    EXPECT_THAT(events(), ElementsAre("A.update", "A.update", "D.update"));
}

// A component destroyed by an earlier update of the frame, with nothing else changing, gets no
// update in that frame; the others carry on.
TEST_F(CoreTest, AComponentDestroyedByAnEarlierUpdateGetsNoUpdateThatFrame) {
    Sim sim(scene(Json::array({{{"name", "A"}},
                               {{"name", "B"}, {"components", {{{"type", "Recorder"}}}}},
                               {{"name", "C"}, {"components", {{{"type", "Recorder"}}}}}})));
    auto* stopper = sim.obj("A").addComponent<Stopper>();
    // With C left active, no object changes state in that frame, only one component goes. A world
    // that watched object changes alone would still call B's update.
    stopper->deactivateC = false;
    sim.frame();
    events().clear();
    stopper->armed = true;
    sim.frame();
    EXPECT_THAT(events(), ElementsAre("B.disable", "B.destroy", "C.update"));
}

// The registry records which per-frame hooks a type overrides, itself or through a base.
struct OnlyLate : Behaviour {
    void lateUpdate() override {}
};
// Overrides one hook and inherits the other, so a look at its own members alone would miss
// lateUpdate.
struct LateAndFixed : OnlyLate {
    void fixedUpdate() override {}
};
// start is a lifecycle hook but not a per-frame one, so it must set no flag.
struct NoHooks : Behaviour {
    void start() override {}
};
TEST(FrameHooks, TheRegistryRecordsTheHooksATypeOverrides) {
    EXPECT_EQ(frameHooksOf<NoHooks>(), 0);
    EXPECT_EQ(frameHooksOf<OnlyLate>(), kLateUpdateHook);
    // The type of &T::lateUpdate names the class that declares it: OnlyLate here, Component when
    // nobody overrides it. Any class but Component sets the flag, so this gives 4 | 1 = 5, and
    // Sequencer below 2 | 1 = 3.
    EXPECT_EQ(frameHooksOf<LateAndFixed>(), kLateUpdateHook | kFixedUpdateHook);
    EXPECT_EQ(frameHooksOf<Sequencer>(), kUpdateHook | kFixedUpdateHook);
    Registry::global().add<OnlyLate>("OnlyLate");
    EXPECT_EQ(Registry::global().find("OnlyLate")->frameHooks, kLateUpdateHook);
}

// And whether it overrides any contact hook, itself or through a base.
struct HearsExits : Behaviour {
    void onTriggerExit2D(Collider2D&) override {}
};
// Declares nothing itself; the pointer to its onTriggerExit2D still names HearsExits and not
// Component, which is what counts.
struct HearsExitsToo : HearsExits {};
struct HearsBumps : Behaviour {
    void onCollisionStay2D(Collision2D&) override {}
};
// One override among the six hooks is enough, of a trigger or of a collision. LateAndFixed shows
// that per-frame hooks do not count here.
TEST(ContactHooks, TheRegistryRecordsWhetherATypeOverridesAny) {
    EXPECT_FALSE(contactHooksOf<NoHooks>());
    EXPECT_FALSE(contactHooksOf<LateAndFixed>());
    EXPECT_TRUE(contactHooksOf<HearsExits>());
    EXPECT_TRUE(contactHooksOf<HearsExitsToo>());
    EXPECT_TRUE(contactHooksOf<HearsBumps>());
    Registry::global().add<HearsExitsToo>("HearsExitsToo");
    EXPECT_TRUE(Registry::global().find("HearsExitsToo")->contactHooks);
    Registry::global().add<NoHooks>("NoHooks");
    EXPECT_FALSE(Registry::global().find("NoHooks")->contactHooks);
}

TEST_F(CoreTest, EnableAndDisableFollowRealTransitionsThroughAncestors) {
    Sim sim("First", 1, opts());
    sim.frame();
    events().clear();
    GameObject& local = sim.obj("Local");
    GameObject& child = sim.obj("Child");
    local.setActive(false);
    EXPECT_THAT(events(), ElementsAre("Local.disable", "Child.disable"));
    events().clear();
    child.setActive(false);  // already inactive in the hierarchy: no transition
    // The child's own flag is off by now, so the parent's return does not bring it along. Its
    // enable comes only when both flags are on.
    local.setActive(true);
    EXPECT_THAT(events(), ElementsAre("Local.enable"));
    events().clear();
    child.setActive(true);
    EXPECT_THAT(events(), ElementsAre("Child.enable"));
    events().clear();
    child.getComponent<Recorder>()->setEnabled(false);
    // The value is the same as before, so setEnabled returns at once and the list holds a single
    // disable.
    child.getComponent<Recorder>()->setEnabled(false);
    EXPECT_THAT(events(), ElementsAre("Child.disable"));
}

TEST_F(CoreTest, DisabledBehaviourWakesButNeitherEnablesNorStarts) {
    Sim sim(scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Recorder"}, {"enabled", false}}}}}})));
    // Waking depends on the object being active, the rest on the behaviour being enabled too. Two
    // frames give a wrong start or update the chance to show.
    sim.frames(2);
    EXPECT_THAT(events(), ElementsAre("A.awake"));
    events().clear();
    sim.obj("A").getComponent<Recorder>()->setEnabled(true);
    sim.frame();
    EXPECT_THAT(events(), ElementsAre("A.enable", "A.start", "A.update"));
}

TEST_F(CoreTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    Sim sim(scene(Json::array({{{"name", "A"}, {"active", false}, {"components", {{{"type", "Recorder"}}}}}})));
    sim.frame();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(Find("A"), nullptr);  // Find sees active objects only
    // Waking and enabling happen inside setActive, with no frame in between. sim.obj reaches the
    // inactive object, which Find does not.
    sim.obj("A").setActive(true);
    EXPECT_THAT(events(), ElementsAre("A.awake", "A.enable"));
}

TEST_F(CoreTest, RefReadsAbsentAfterDestroyAndThrowsOnUse) {
    Sim sim("First", 1, opts());
    GameObject* local = &sim.obj("Local");
    Ref<GameObject> ref = local;
    Ref<Recorder> child = sim.obj("Child").getComponent<Recorder>();
    ASSERT_TRUE(ref && child);
    events().clear();
    // Takes effect at once for handles and Find, without waiting for a frame. The whole subtree is
    // disabled first and only then destroyed, so an onDestroy finds its relatives disabled
    // already.
    Destroy(local);
    Destroy(local);  // idempotent
    EXPECT_THAT(events(), ElementsAre("Local.disable", "Child.disable", "Local.destroy", "Child.destroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child.alive());
    EXPECT_THROW(ref->setActive(true), MissingReference);
    EXPECT_EQ(Find("Local"), nullptr);
    sim.frame();
    EXPECT_FALSE(sim.exists("Local"));
    EXPECT_FALSE(ref);
    // A handle that was never set throws on use just like one whose object is gone.
    Ref<GameObject> never;
    EXPECT_THROW(*never, MissingReference);
}

TEST_F(CoreTest, DestroyingAnObjectFromItsOwnDestructionRunsOnDestroyOnce) {
    // The parent's onDisable destroys its child, which the destruction already holds.
    struct Breaker : Recorder {
        void onDisable() override {
            // Notes first, so the disable is on record before the nested Destroy adds calls of its
            // own.
            Recorder::onDisable();
            if (other) Destroy(&*other);
        }
        // Takes over Recorder's described fields, which the "other" key in the scene below needs.
        static void describe(Describer<Breaker>& d) { d.inherit<Recorder>(); }
    };
    Registry::global().add<Breaker>("Breaker");
    Sim sim(scene(Json::array({{{"name", "P"},
                                {"components", {{{"type", "Breaker"}, {"other", "./C"}}}},
                                {"children", {{{"name", "C"}, {"components", {{{"type", "Recorder"}}}}}}}}})));
    events().clear();
    Destroy(&sim.obj("P"));
    // Counts instead of comparing the full order: what matters is that the nested Destroy does not
    // repeat the child's calls, not where they fall.
    EXPECT_EQ(std::count(events().begin(), events().end(), "C.destroy"), 1);
    EXPECT_EQ(std::count(events().begin(), events().end(), "C.disable"), 1);
    sim.frame();
    EXPECT_FALSE(sim.exists("C"));
}

TEST_F(CoreTest, DelayedDestroyWaitsGameTime) {
    Sim sim("First", 1, opts());
    Ref<GameObject> keeper = &sim.obj("Keeper");
    Destroy(&*keeper, 0.5f);
    // 0.45 s is short of the 0.5 s delay and the next 0.1 s goes past it, to 0.55 s. The margins
    // keep the result from hanging on the exact frame.
    sim.seconds(0.45f);
    EXPECT_TRUE(keeper);
    sim.seconds(0.1f);
    EXPECT_FALSE(keeper);
}

TEST_F(CoreTest, FixedStepsFollowScaledGameTimeAtAnyFrameRate) {
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144, 0.02f, 0.05f, 0.3f}) {
        Sim sim(scene(Json::array({{{"name", "S"}, {"components", {{{"type", "Sequencer"}}}}}})));
        // Rounded, because a float dt makes the quotient inexact: 3.0 / (1.0f / 30) is slightly
        // below 90, and a plain cast would cut it to 89 frames.
        int frames = static_cast<int>(std::lround(3.0 / dt));
        for (int i = 0; i < frames; ++i) sim.frame(dt);
        // Three seconds at 0.02 s a step are 150 steps. A 0.05 s frame holds two and a half, so
        // the rest must carry over, and a 0.3 s frame holds 15, none of which may be dropped.
        EXPECT_EQ(sim.world().time().fixedStepCount, 150) << "dt " << dt;
        // The same frames at half speed add 1.5 s of game time, which is 75 steps: 150 + 75 = 225.
        Time::setTimeScale(0.5f);
        for (int i = 0; i < frames; ++i) sim.frame(dt);
        EXPECT_EQ(sim.world().time().fixedStepCount, 225) << "dt " << dt;
    }
}

TEST_F(CoreTest, SingleFloatAccumulationReaches097AtStep486) {
    Sim sim(scene(Json::array({{{"name", "S"}, {"components", {{{"type", "Sequencer"}}}}}})));
    // Runs past step 486, so a slightly later arrival would show as another number instead of -1.
    sim.fixedSteps(500);
    EXPECT_EQ(sim.get<Sequencer>("S").reachedAt, 486);
}

TEST_F(CoreTest, SequencesWaitInGameTimeAndFreezeAtTimeScaleZero) {
    Sim sim(scene(Json::array({{{"name", "S"}, {"components", {{{"type", "Sequencer"}}}}}})));
    auto& s = sim.get<Sequencer>("S");
    s.startCoroutine(s.waitThenNote(0.5f));
    s.startCoroutine(s.realWait());
    EXPECT_THAT(s.log, ElementsAre("begin"));  // runs to its first wait at once
    sim.seconds(0.4f);
    // 0.4 s of the 0.5 s wait have passed. Two frozen seconds add nothing to it but are enough to
    // end the wait of one real second.
    Time::setTimeScale(0.0f);
    sim.seconds(2.0f);
    EXPECT_THAT(s.log, ElementsAre("begin", "real"));  // real time runs on
    Time::setTimeScale(1.0f);
    // 0.4 + 0.15 = 0.55 s of game time, so the wait ends here and went on from where it was
    // frozen.
    sim.seconds(0.15f);
    EXPECT_THAT(s.log, ElementsAre("begin", "real", "after 0.500000"));
}

TEST_F(CoreTest, NextFrameEndOfFrameAndNestedSequences) {
    Sim sim(scene(Json::array({{{"name", "S"}, {"components", {{{"type", "Sequencer"}}}}}})));
    auto& s = sim.get<Sequencer>("S");
    s.startCoroutine(s.frames());
    s.startCoroutine(s.parent());
    // Both sequences begin with a wait, the second one inside its child, so starting them logs
    // nothing.
    EXPECT_TRUE(s.log.empty());
    sim.frame();
    // A single frame takes the first sequence through both waits: nextFrame resumes it during the
    // frame and endOfFrame at the close of the same one. The child's 0.1 s are not over yet.
    EXPECT_THAT(s.log, ElementsAre("next", "eof"));
    sim.seconds(0.2f);
    EXPECT_THAT(s.log, ElementsAre("next", "eof", "child done", "parent done"));
}

TEST_F(CoreTest, SequenceLifetimes) {
    Sim sim(scene(Json::array({{{"name", "S"}, {"components", {{{"type", "Sequencer"}}}}}})));
    auto& s = sim.get<Sequencer>("S");
    auto blinks = [&] { return std::count(s.log.begin(), s.log.end(), "blink"); };
    s.startCoroutine("Blink");
    // The same name twice gives two independent copies, so each half second adds two entries.
    s.startCoroutine("Blink");
    sim.seconds(0.55f);
    EXPECT_EQ(blinks(), 2);
    s.setEnabled(false);  // disabling does not end them
    // 0.55 + 0.5 = 1.05 s, so each copy has blinked a second time: 4 in all.
    sim.seconds(0.5f);
    EXPECT_EQ(blinks(), 4);
    s.stopCoroutine("Blink");  // every copy started under the name
    sim.seconds(1.0f);
    EXPECT_EQ(blinks(), 4);
    s.setEnabled(true);
    s.startCoroutine("Blink");
    sim.obj("S").setActive(false);  // deactivation ends it
    // Activating the object again does not revive the sequence; otherwise the second that follows
    // would add blinks to the 4.
    sim.obj("S").setActive(true);
    sim.seconds(1.0f);
    EXPECT_EQ(blinks(), 4);
    EXPECT_EQ(s.startCoroutine("NoSuchSequence"), 0u);
    EXPECT_TRUE(sim.log().contains("NoSuchSequence"));
    // The name is known this time, so the refusal comes from the world and not from the lookup; it
    // has its own message, and the answer is 0 again.
    sim.obj("S").setActive(false);
    EXPECT_EQ(s.startCoroutine("Blink"), 0u);
    EXPECT_TRUE(sim.log().contains("is inactive"));
}

TEST_F(CoreTest, SceneUnloadEndsSequencesOfItsObjects) {
    Registry::global().add<Sequencer>("Sequencer");
    Sim sim("First", 1, opts());
    // Made in code, not read from the scene file, yet it belongs to the current scene and goes
    // when the next one loads.
    GameObject* seqObj = sim.world().createObject("Seq");
    auto* s = seqObj->addComponent<Sequencer>();
    s->startCoroutine("Blink");
    EXPECT_EQ(sim.world().runningRoutines(*s), 1);
    // Only a request: the scene changes during the frame that follows.
    sim.world().loadScene("Second");
    sim.frame();
    EXPECT_EQ(sim.scene(), "Second");
    EXPECT_FALSE(sim.exists("Seq"));
}

TEST_F(CoreTest, FailingHandlersAreLoggedAndTheFrameGoesOn) {
    Sim sim(scene(Json::array({{{"name", "S"}, {"components", {{{"type", "Sequencer"}}}}},
                               {{"name", "R"}, {"components", {{{"type", "Recorder"}}}}}})));
    auto& s = sim.get<Sequencer>("S");
    s.throwInUpdate = true;
    s.startCoroutine(s.fails(), "fails");
    // update throws in both frames, so its message is there twice: a failing component is not
    // switched off. The sequence ends with its first exception and is logged under the name it was
    // started with.
    sim.frames(2);
    EXPECT_EQ(sim.log().count("Exception in Sequencer.Update: boom"), 2);
    EXPECT_TRUE(sim.log().has("Exception in Sequencer.fails: broken step"));
    // R updates after S, so these two calls show that the exception stops at the handler that
    // threw.
    EXPECT_EQ(std::count(events().begin(), events().end(), "R.update"), 2);
}

TEST_F(CoreTest, InvokeCallsByNameAfterGameTimeAndRepeats) {
    Sim sim(scene(Json::array({{{"name", "R"}, {"components", {{{"type", "Recorder"}}}}}})));
    auto& r = sim.get<Recorder>("R");
    r.invoke("Ping", 3.0f);
    // A second delayed call of the same method does not replace the first: both are kept and both
    // fire, which gives two pings.
    r.invoke("Ping", 3.0f);
    r.invokeRepeating("Add", 0.0f, 1.0f);  // takes an int: not callable without one
    r.invoke("Missing", 0.0f);
    events().clear();
    sim.seconds(2.9f);
    EXPECT_EQ(std::count(events().begin(), events().end(), "R.ping"), 0);
    // 2.9 + 0.2 = 3.1 s, just past the delay of 3 s.
    sim.seconds(0.2f);
    EXPECT_EQ(std::count(events().begin(), events().end(), "R.ping"), 2);
    EXPECT_TRUE(sim.log().has("Trying to Invoke method: Recorder.Missing couldn't be called."));
    // The call could not be made for want of an argument, yet it stays listed until it is
    // cancelled.
    EXPECT_TRUE(r.isInvoking("Add"));
    r.cancelInvoke("Add");
    // Without a name this asks for any delayed call: the pings have fired, "Missing" has been
    // tried and "Add" is cancelled.
    EXPECT_FALSE(r.isInvoking());
}

TEST_F(CoreTest, TwoLoadsInOneFrameTheLastWinsAndUnknownNamesChangeNothing) {
    Sim sim("First", 1, opts());
    sim.world().loadScene("Second");
    // Replaces the request above, so the frame makes one load and the count goes from 1 to 2.
    sim.world().loadScene("First");
    sim.frame();
    EXPECT_EQ(sim.world().sceneLoadCount(), 2);  // the start-up load and one more
    EXPECT_EQ(sim.scene(), "First");
    sim.world().loadScene("Nowhere");
    sim.frame();
    EXPECT_EQ(sim.scene(), "First");
    EXPECT_TRUE(sim.log().contains("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(sim.log().contains("Known scenes: First, Second, Broken"));
    // Here the name is known but the content is at fault. The failure must come before the running
    // scene is taken down, or "Keeper" would be gone.
    sim.world().loadScene("Broken");
    sim.frame();
    EXPECT_EQ(sim.scene(), "First");
    EXPECT_TRUE(sim.exists("Keeper"));
    EXPECT_TRUE(sim.log().contains("unknown component type 'NoSuchType'"));
}

TEST_F(CoreTest, PersistentObjectsSurviveLoadsAndTheNewNameIsSetWhenObjectsWake) {
    Sim sim("First", 1, opts());
    DontDestroyOnLoad(sim.obj("Keeper"));
    // A refused object gets no protection, so it would go together with its parent when the scene
    // changes.
    DontDestroyOnLoad(sim.obj("Child"));  // not a root: refused
    EXPECT_TRUE(sim.log().contains("only works for root GameObjects"));
    events().clear();
    sim.world().loadScene("Second");
    sim.frame();
    EXPECT_TRUE(sim.exists("Keeper"));
    EXPECT_FALSE(sim.exists("Local"));
    // Compared without regard to order or further entries; the test asks only that the old object
    // went and a new one woke.
    EXPECT_THAT(events(), ::testing::IsSupersetOf({"Local.destroy", "Other.awake"}));
    EXPECT_TRUE(sim.log().has("Scene loaded: Second"));
}

TEST_F(CoreTest, InstantiateCopiesFieldsAndMovesInnerReferencesToTheCopy) {
    // The template refers to its own child, and "Outside" refers to the template. Copying must
    // redirect the first kind of reference to the new child.
    Sim sim(scene(Json::array(
        {{{"name", "Template"}, {"active", false}, {"position", {1, 2, 0}},
          {"components", {{{"type", "Recorder"}, {"other", "./Part"}, {"number", 7}}}},
          {"children", {{{"name", "Part"}}}}},
         {{"name", "Outside"}, {"components", {{{"type", "Recorder"}, {"other", "/Template"}}}}}})));
    GameObject& tpl = sim.obj("Template");
    GameObject* copy = Instantiate(tpl, Vector3{5, 0, 0}, Quaternion::identity());
    EXPECT_EQ(copy->name, "Template(Clone)");
    // The copy takes over the template's inactive state, so nothing on it runs until it is
    // activated.
    EXPECT_FALSE(copy->activeSelf());
    copy->setActive(true);
    auto* r = copy->getComponent<Recorder>();
    EXPECT_EQ(r->number, 7);
    // Compares addresses: both children are called "Part", so a name could not tell the copy's
    // child from the template's.
    EXPECT_EQ(r->other.get(), &copy->transform().getChild(0).gameObject());
    EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
    events().clear();
    sim.frame();
    EXPECT_THAT(events(), ::testing::Contains("Template(Clone).start"));
}

// `expected` is only a part of the message, so an entry may leave out the leading file and object.
struct LoadCase {
    const char* label;
    Json scene;
    const char* expected;
};

TEST_F(CoreTest, SceneLoadErrorsNameFileObjectAndField) {
    // "<f>" is the source name passed to the loader below, and a path such as /A/B gives the
    // object's place in the tree. An entry holds one mistake, so the message can't be about
    // another.
    std::vector<LoadCase> cases = {
        {"unknown type", scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Nope"}}}}}})),
         "<f>: object /A: unknown component type 'Nope'"},
        {"unknown field", scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Recorder"}, {"colour", 1}}}}}})),
         "<f>: object /A, component Recorder, field 'colour': unknown field"},
        {"wrong kind",
         scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Recorder"}, {"number", "seven"}}}}}})),
         "<f>: object /A, component Recorder, field 'number': expected an integer, got a text \"seven\""},
        {"unresolved path",
         scene(Json::array(
             {{{"name", "A"}, {"children", {{{"name", "B"}, {"components", {{{"type", "Recorder"}, {"other", "/Gone"}}}}}}}}})),
         "<f>: object /A/B, component Recorder, field 'other': no object at path '/Gone'"},
        {"unknown object key", scene(Json::array({{{"name", "A"}, {"postion", {1, 2}}}})),
         "<f>: object /A: unknown key 'postion'"},
        {"bad vector", scene(Json::array({{{"name", "A"}, {"position", {1}}}})),
         "<f>: object /A: key 'position': expected [x, y] or [x, y, z]"},
        {"nameless", scene(Json::array({{{"tag", "x"}}})), "every object needs a \"name\" text"},
        {"enabled on transformless", scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Recorder"}, {"enabled", 3}}}}}})),
         "field 'enabled': expected true or false"},
        {"scene manager call misspelt",
         scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Caller"},
            {"call", {{"component", "SceneManager"}, {"method", "LoadScen"}, {"arg", "Second"}}}}}}}})),
         "<f>: object /A, component Caller, field 'call': the scene manager has no call LoadScen taking a string; "
         "its calls: LoadScene (a string)"},
        {"scene manager call without its name",
         scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Caller"},
            {"call", {{"component", "SceneManager"}, {"method", "LoadScene"}}}}}}}})),
         "the scene manager has no call LoadScene taking no argument"},
        {"scene manager call with a number",
         scene(Json::array({{{"name", "A"}, {"components", {{{"type", "Caller"},
            {"call", {{"component", "SceneManager"}, {"method", "LoadScene"}, {"arg", 2}}}}}}}})),
         "the scene manager has no call LoadScene taking an int"},
    };
    for (const auto& c : cases) {
        // A new world per case, so objects found after the failure can only come from this load.
        World w;
        try {
            w.loadSceneFromJson(c.scene, "<f>");
            ADD_FAILURE() << c.label << ": loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expected)) << c.label;
        }
        // Loading is all or nothing: after a mistake anywhere in the scene, no object may be left
        // behind.
        EXPECT_TRUE(w.objects().empty()) << c.label;
    }
}

// A scene text loads, or fails, exactly as its parsed document does: the loader reads the roots of
// a plain scene text one at a time, and falls back to the whole document for any other shape.
TEST_F(CoreTest, ASceneTextLoadsAsItsParsedDocumentDoes) {
    struct TextCase {
        const char* label;
        // Whether the text should load at all. Comparing the two ways alone would not show a case
        // in which both wrongly fail or both wrongly load.
        bool loads;
        const char* text;
    };
    const TextCase cases[] = {
        {"roots with children and a reference into a later root", true,
         R"({"name": "T",
             "objects": [ {"name": "A", "position": [1, 2, 0],
                           "components": [{"type": "Recorder", "other": "/C/D", "number": 3}],
                           "children": [{"name": "B", "active": false}]} ,
                          {"name": "C", "children": [{"name": "D", "tag": "t[{\"x"}]} ]})"},
        {"the list first, texts with brackets", true, R"({ "objects":[{"name":"]}{["}],"name":"T" })"},
        {"an empty list", true, R"({"name": "T", "objects": [ ]})"},
        {"no list", true, R"({"name": "T"})"},
        {"the list twice", true, R"({"name": "T", "objects": [{"name": "A"}], "objects": [{"name": "B"}]})"},
        {"an escaped key", true, R"({"name": "T", "obj\u0065cts": [{"name": "A"}]})"},
        {"a list that is no list", false, R"({"name": "T", "objects": {"name": "A"}})"},
        {"an element that is no object", false, R"({"name": "T", "objects": [{"name": "A"}, 5]})"},
        {"a nameless element", false, R"({"name": "T", "objects": [{"name": "A"}, {}]})"},
        {"a trailing comma", false, R"({"name": "T", "objects": [{"name": "A"},]})"},
        {"a missing comma", false, R"({"name": "T", "objects": [{"name": "A"} {"name": "B"}]})"},
        {"a leading comma", false, R"({"name": "T", "objects": [,{"name": "A"}]})"},
        {"the wrong bracket", false, R"({"name": "T", "objects": [{"name": "A"]]})"},
        {"a syntax error after a structure error", false,
         R"({"name": "T", "objects": [{"name": "A", "components": [{"type": "Nope"}]}, {"name": "B", }]})"},
        {"a syntax error after the list", false, R"({"name": "T", "objects": [{"name": "A"}], })"},
        {"text after the scene", false, R"({"name": "T", "objects": [{"name": "A"}]} x)"},
        {"a structure error after a field error", false,
         R"({"name": "T", "objects": [{"name": "A", "components": [{"type": "Recorder", "number": "x"}]},
                                      {"name": "B", "components": [{"type": "Nope"}]}]})"},
        {"a field error after a reference error", false,
         R"({"name": "T", "objects": [{"name": "A", "components": [{"type": "Recorder", "other": "/Gone"}]},
                                      {"name": "B", "components": [{"type": "Recorder", "number": 1.5}]}]})"},
        {"an unknown key at the top", false, R"({"name": "T", "objects": [{"name": "A"}], "extra": 1})"},
        {"a list at the top", false, R"([{"name": "T"}])"},
        {"an unclosed text", false, R"({"name": "T", "objects": [{"name": "A)"},
    };
    for (const TextCase& c : cases) {
        // Gives the dump of the built scene or the error text, so one comparison of strings covers
        // success and failure alike.
        auto load = [&](bool fromText) {
            World w;
            try {
                // The other way parses the whole text before it builds anything, so a syntax error
                // near the end wins over a wrong component near the start. Reading root by root
                // must come to the same answer.
                if (fromText)
                    w.loadSceneFromText(c.text, "<f>");
                else
                    w.loadSceneFromJson(parseSceneText(c.text, "<f>"), "<f>");
            } catch (const SceneLoadError& e) {
                EXPECT_TRUE(w.objects().empty()) << c.label;
                return std::string("error: ") + e.what();
            }
            return dumpScene(w).dump();
        };
        std::string fromText = load(true);
        EXPECT_EQ(fromText, load(false)) << c.label;
        // rfind from position 0 can match only at the very start, so it answers npos exactly when
        // the scene loaded.
        EXPECT_EQ(fromText.rfind("error: ", 0) == std::string::npos, c.loads) << c.label << ": " << fromText;
    }
}

TEST_F(CoreTest, RequirementsOfAComponentAreCheckedAtLoad) {
    struct Needy : Behaviour {
        // At least two entries are required. The rule is attached in describe(), so the loader
        // enforces it and not the component.
        std::vector<Ref<GameObject>> items;
        static void describe(Describer<Needy>& d) { d.field("items", &Needy::items).minSize("items", &Needy::items, 2); }
    };
    Registry::global().add<Needy>("Needy");
    World w;
    EXPECT_THROW(w.loadSceneFromJson(scene(Json::array({{{"name", "N"}, {"components", {{{"type", "Needy"}, {"items", {"/N"}}}}}}})), "f"),
                 SceneLoadError);
    // Entries are counted, not distinct objects, so the same path twice is enough. Using the same
    // world again also shows that the failed load left it usable.
    w.loadSceneFromJson(scene(Json::array({{{"name", "N"}, {"components", {{{"type", "Needy"}, {"items", {"/N", "/N"}}}}}}})), "f");
    EXPECT_EQ(w.objects().size(), 1u);
}

TEST_F(CoreTest, MethodCallsByNameWithArguments) {
    Sim sim(scene(Json::array({{{"name", "R"}, {"components", {{{"type", "Recorder"}}}}}})));
    auto& r = sim.get<Recorder>("R");
    EXPECT_TRUE(callMethod(r, "Add", Arg::of(5)));
    EXPECT_TRUE(callMethod(r, "Add", Arg::of(2.0f)));  // a float converts to the only overload
    EXPECT_FALSE(callMethod(r, "Add", Arg::of("x")));
    EXPECT_FALSE(callMethod(r, "Nope"));
    // 5 + 2 = 7; the two refused calls changed nothing.
    EXPECT_EQ(r.number, 7);
    // The second member is left empty, and Ping is still found on the bound object.
    MethodCall call{&sim.obj("R"), "", "Ping", {}};
    EXPECT_TRUE(call.invoke());
    EXPECT_TRUE(sim.log().has("Method Recorder.Add taking a string not found."));
}

// A binding of the scene manager's LoadScene needs no component of its own: it requests the scene
// of its argument in the bound object's world, which loads at the end of the frame; an unknown
// name is logged as any load of it is and the scene stays.
TEST_F(CoreTest, TheSceneManagersLoadSceneIsBindable) {
    Sim sim("First", 1, opts());
    // Loads a scene with one button into the running world and returns a copy of its call, which
    // stays usable as a value when that scene is replaced.
    auto callerScene = [&](const char* scene) {
        sim.world().loadSceneFromJson(
            Json{{"name", "First"},
                 {"objects", {{{"name", "Button"}, {"components", {{{"type", "Caller"},
                     {"call", {{"component", "SceneManager"}, {"method", "LoadScene"}, {"arg", scene}}}}}}}}}},
            "<f>");
        return sim.get<Caller>("Button").call;
    };
    MethodCall toSecond = callerScene("Second");
    // The scene data names no target object, so the binding takes the object that holds it.
    EXPECT_EQ(toSecond.target.get(), &sim.obj("Button"));
    // Read after callerScene has done its own load, so the difference below is the load made by
    // the frame alone.
    int loads = sim.world().sceneLoadCount();
    // True means that the request was made, not that the scene has changed: "First" stays until
    // the frame ends.
    EXPECT_TRUE(toSecond.invoke());
    EXPECT_EQ(sim.world().pendingScene(), "Second");
    EXPECT_EQ(sim.scene(), "First");
    sim.frame();
    EXPECT_EQ(sim.scene(), "Second");
    EXPECT_EQ(sim.world().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(sim.exists("Other"));

    MethodCall nowhere = callerScene("level3");
    loads = sim.world().sceneLoadCount();
    // Also true for an unknown scene, because the name is only checked when the frame tries to
    // load it. The load count then stays as it was.
    EXPECT_TRUE(nowhere.invoke());
    sim.frame();
    EXPECT_EQ(sim.world().sceneLoadCount(), loads);
    EXPECT_TRUE(sim.exists("Button"));
    EXPECT_TRUE(sim.log().has("Scene 'level3' couldn't be loaded because it has not been added to the build "
                              "settings. Known scenes: First, Second, Broken"));

    // Built in code with a call the scene manager lacks: logged, nothing requested.
    MethodCall wrong = nowhere;
    // In scene data the loader would reject this argument. Set in code it gets past that check, so
    // invoke() has to refuse it itself.
    wrong.arg = Arg::of(1);
    EXPECT_FALSE(wrong.invoke());
    EXPECT_FALSE(sim.world().pendingScene());
    EXPECT_TRUE(sim.log().contains("Call of SceneManager.LoadScene taking an int: the scene manager has no such call."));
    // The refusal is an ordinary false answer, not an exception that the failure guard caught.
    EXPECT_FALSE(sim.log().contains("Exception in"));
}

// Not registered anywhere, so the message has to fall back to the C++ name.
struct Unlisted : Behaviour {};

TEST_F(CoreTest, RequireAnswersTheComponentOrNamesTheObjectAndTheType) {
    // The object is nested so that the message can be seen to give its full path and not just "R".
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Parent", "children": [{"name": "R", "components": [{"type": "Recorder"}]}]}]})"));
    GameObject& r = sim.obj("/Parent/R");
    EXPECT_EQ(&r.require<Recorder>(), r.getComponent<Recorder>());
    // Turns the outcome into text, so that a missing exception shows up as a failed comparison.
    auto message = [&](auto probe) {
        try {
            probe();
        } catch (const MissingReference& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { r.require<Sequencer>(); }), "'/Parent/R' has no Sequencer");
    EXPECT_EQ(message([&] { r.require<Unlisted>(); }), "'/Parent/R' has no (anonymous namespace)::Unlisted");
}

TEST_F(CoreTest, ANameRegisteredAgainForTheSameClassIsKeptAndForAnotherClassIsRefused) {
    const TypeInfo* first = Registry::global().find("Recorder");
    // Compares addresses: components keep a pointer to their TypeInfo after the first lookup, so a
    // repeated registration must not move the entry.
    EXPECT_EQ(&Registry::global().add<Recorder>("Recorder"), first);
    try {
        // The refusal must leave both classes as they were, which the last two expectations check.
        Registry::global().add<Sequencer>("Recorder");
        ADD_FAILURE() << "a second class took the name";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "component type name 'Recorder' is already registered for another class");
    }
    EXPECT_EQ(Registry::global().find("Recorder"), first);
    EXPECT_EQ(Registry::global().find(std::type_index(typeid(Sequencer)))->name, "Sequencer");
}

// A component of a size no engine type has, each marked with its own byte.
struct Bulky : Behaviour {
    unsigned char pad[900];
};

TEST(ObjectStorage, ScenesMadeAgainReuseTheirBlocksAndAKindLiesSideBySide) {
#ifdef __SANITIZE_ADDRESS__
    // Ends the test here: with separate allocations, neither reuse nor neighbouring addresses can
    // be expected.
    GTEST_SKIP() << "under the address sanitizer every object has an allocation of its own";
#endif
    constexpr int kCount = 40;
    // Addresses to compare, not to follow, as the parts die with the world of their round. Without
    // reuse there could be up to 400 of them; the limit below is 40 + 16 = 56.
    std::set<const void*> seen;
    std::vector<const void*> firstRound;
    for (int round = 0; round < 10; ++round) {
        // Destroyed at the end of the round, which gives its blocks back for the next one.
        World w;
        std::vector<GameObject*> objects;
        std::vector<Bulky*> parts;
        for (int i = 0; i < kCount; ++i) {
            objects.push_back(w.createObject("B" + std::to_string(i)));
            parts.push_back(objects.back()->addComponent<Bulky>());
            // The marks 0 to 39 differ from part to part, so a write from a neighbour changes the
            // count of matching bytes.
            std::memset(parts.back()->pad, i, sizeof parts.back()->pad);
            seen.insert(parts.back());
            if (round == 0) firstRound.push_back(parts.back());
        }
        // Every second one goes first: a freed block must not touch its neighbours.
        for (int i = 0; i < kCount; i += 2) w.destroy(objects[static_cast<std::size_t>(i)]);
        w.frame(0.02f);
        // Looks at the odd parts only; the even ones were destroyed above and must not be read.
        for (int i = 1; i < kCount; i += 2) {
            const Bulky& b = *parts[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::count(std::begin(b.pad), std::end(b.pad), static_cast<unsigned char>(i)),
                      static_cast<long>(sizeof b.pad))
                << "round " << round << ", part " << i;
        }
    }
    // Ten scenes of forty, one after another, in the blocks of one (a few more when a free block
    // list was not empty at the start).
    EXPECT_LE(seen.size(), static_cast<std::size_t>(kCount + 16));
    // Made one after another, they lie one block apart, but where a chunk ends.
    int adjacent = 0;
    for (std::size_t i = 1; i < firstRound.size(); ++i) {
        auto gap = static_cast<const char*>(firstRound[i]) - static_cast<const char*>(firstRound[i - 1]);
        // A positive gap below two part sizes means that the next part lies directly behind, with
        // some room for padding.
        if (gap > 0 && static_cast<std::size_t>(gap) < 2 * sizeof(Bulky)) ++adjacent;
    }
    // 40 parts make 39 neighbouring pairs. At least 35 must be adjacent, so four may fall on the
    // end of a chunk or into older free blocks.
    EXPECT_GE(adjacent, kCount - 5);
}

// A big scene's objects go on past the first memory region of their blocks: every one keeps what
// was written into it.
TEST(ObjectStorage, ObjectsBeyondTheFirstRegionKeepTheirBytes) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "under the address sanitizer every object has an allocation of its own";
#endif
    constexpr int kCount = 20000;  // about 25 MB of objects, transforms and parts
    World w;
    std::vector<Bulky*> parts;
    for (int i = 0; i < kCount; ++i) {
        parts.push_back(w.createObject("B")->addComponent<Bulky>());
        // The mark fits into a byte. Because the cycle is 251 and not 256, parts that lie 256
        // apart carry different marks, so a mix-up at such a distance is noticed as well.
        std::memset(parts.back()->pad, i % 251, sizeof parts.back()->pad);
    }
    // Counted and checked once at the end, so broken storage gives one number instead of thousands
    // of messages.
    int damaged = 0;
    // A separate pass after all the writing, since a later part could damage an earlier one.
    for (int i = 0; i < kCount; ++i) {
        const Bulky& b = *parts[static_cast<std::size_t>(i)];
        if (std::count(std::begin(b.pad), std::end(b.pad), static_cast<unsigned char>(i % 251)) !=
            static_cast<long>(sizeof b.pad))
            ++damaged;
    }
    EXPECT_EQ(damaged, 0);
}

TEST(Transforms, ReparentingKeepsTheWorldPose) {
    World w;
    GameObject* parent = w.createObject("P");
    parent->transform().setPosition({2, 3, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = w.createObject("C");
    child->transform().setPosition({4, 3, 1});
    // The offset from the parent is (2, 0, 1). Undoing the turn by 90 degrees gives (0, -2, 1),
    // and dividing by the scale (2, 2, 1) gives the local position (0, -1, 1) expected below.
    child->transform().setParent(&parent->transform());
    EXPECT_EQ(child->transform().position(), Vector3(4, 3, 1));
    EXPECT_EQ(child->transform().localPosition(), Vector3(0, -1, 1));
    child->transform().setParent(nullptr);
    EXPECT_EQ(child->transform().position(), Vector3(4, 3, 1));
    parent->transform().setLocalScale({0, 0, 0});  // a scale of 0 must not produce NaN
    child->transform().setParent(&parent->transform());
    EXPECT_FALSE(std::isnan(child->transform().localPosition().x));
}

TEST(Transforms, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{0, 0, 90}, Vector3{0, 0, 270}, Vector3{30, 45, 60}, Vector3{0, 180, 0},
                      Vector3{10, 0, 350}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Compares rotations and not angles, because different angles can mean the same rotation:
        // (0, 180, 0) and (180, 0, 180), for example.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << toString(e) << " -> " << toString(back);
    }
    // A negative angle comes back as the same turn counted upwards: 360 - 90 = 270.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f, 1e-3);
}

TEST(Checked, ParseIntTakesTheWholeTextOnly) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Covers both ends of a 32-bit int and the first value beyond. The lowest is written as
    // -2147483647 - 1 because 2147483648 without its sign does not fit an int.
    for (const Case& c : {Case{"0", true, 0}, Case{"9", true, 9}, Case{"09", true, 9}, Case{"-12", true, -12},
                          Case{"+7", true, 7}, Case{"2147483647", true, 2147483647},
                          Case{"-2147483648", true, -2147483647 - 1}, Case{"2147483648", false, 0}, Case{"", false, 0},
                          Case{" 9", false, 0}, Case{"9 ", false, 0}, Case{"1a", false, 0}, Case{"-", false, 0},
                          Case{"99999999999999999999", false, 0}, Case{"Tile", false, 0}}) {
        int v = -1;
        EXPECT_EQ(tryParseInt(c.text, v), c.ok) << c.text;
        // The value is compared only on success. For a refused text, parseInt must throw where
        // tryParseInt answers false, so the two stay in step.
        if (c.ok) EXPECT_EQ(v, c.value) << c.text;
        else EXPECT_THROW(parseInt(c.text), FormatError) << c.text;
    }
    std::vector<int> list{1, 2};
    EXPECT_EQ(at(list, 1), 2);
    EXPECT_THROW(at(list, 2), IndexOutOfRange);
    // A negative index has to throw as well, and not wrap round to a huge unsigned one.
    EXPECT_THROW(at(list, -1), IndexOutOfRange);
}

TEST(Maths, FloatHelpersFollowThePlatform) {
    // Lerp limits 1.5 to 1 and ends at 10; the unclamped form goes on to 10 * 1.5 = 15.
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // The curve t * t * (3 - 2 * t) gives 0.25 * 2 = 0.5 at the middle.
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    // Equality of vectors has a tolerance: a difference of about 0.000001 still counts as equal,
    // one of 0.0001 does not.
    EXPECT_TRUE(Vector3(1, 1, 1) == Vector3(1, 1, 1.000001f));
    EXPECT_FALSE(Vector3(1, 1, 1) == Vector3(1, 1, 1.0001f));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {6, 0, 0}, 0.5f), Vector3(0.5f, 0, 0));
    // Only 0.2 is left and the step is 0.5, so the result is the target itself and does not
    // overshoot to 6.3.
    EXPECT_EQ(Vector3::MoveTowards({5.8f, 0, 0}, {6, 0, 0}, 0.5f).x, 6.0f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

}  // namespace
