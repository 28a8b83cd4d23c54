// Tween behaviour: every kind's path and exact end, the replacement rule, pause and resume per
// object, loops, punches and shakes returning to their start, callbacks by name and by function,
// time scale, object lifecycle, fades, and option tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/world.h"
#include "engine/present/present.h"
#include "engine/tween/tween.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Records the calls tween callbacks make by name.
struct Receiver : Behaviour {
    // Done, DoneWith and Said share this one list, so its order is the order in which the
    // callbacks ran, across several tweens. OnValue writes to a list of its own, so a value
    // tween's updates don't get mixed into that order.
    std::vector<std::string> calls;
    std::vector<float> values;
    void Done() { calls.push_back("Done"); }
    void DoneWith(int n) { calls.push_back("DoneWith " + std::to_string(n)); }
    void Said(std::string s) { calls.push_back("Said " + s); }
    void OnValue(float v) { values.push_back(v); }
    // Throws on purpose, to show that an exception inside a callback called by name is caught and
    // logged while the tween still ends.
    void Boom() { throw std::runtime_error("boom"); }
    // Callbacks given by name can reach just what is listed here: the string in a tween's options
    // has to match the first argument, not the C++ identifier. Log messages put the registered
    // type name in front of it, as in "TweenReceiver.Boom".
    static void describe(Describer<Receiver>& d) {
        d.method("Done", &Receiver::Done);
        d.method("DoneWith", &Receiver::DoneWith);
        d.method("Said", &Receiver::Said);
        d.method("OnValue", &Receiver::OnValue);
        d.method("Boom", &Receiver::Boom);
    }
};

// Starts a tween from inside its update, once.
struct Starter : Behaviour {
    std::function<void()> action;
    void update() override {
        // The exchange empties the member before the function runs, so the action happens in one
        // update and later updates find nothing to do. The function itself lives on in the
        // returned temporary until the call is over.
        if (action) std::exchange(action, nullptr)();
    }
};

constexpr float kDt = 0.125f;  // exact in binary, so times add up without rounding

// A fresh world for each test keeps tweens and objects from leaking between tests, while type
// registration is done once for the whole suite because it goes into a global registry.
class TweenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerPresent();
        registerTween();
        registerTween();  // a second call does nothing
        Registry::global().add<Receiver>("TweenReceiver");
    }
    void SetUp() override { world = std::make_unique<World>(); }
    void TearDown() override { world.reset(); }

    // The reference stays usable until the object is destroyed and the world has run a frame.
    // Names need not be unique over a test's run: the table tests make an "Obj" for every case.
    GameObject& make(const std::string& name, Vector3 position = {}) {
        GameObject* g = world->createObject(name);
        g->transform().setPosition(position);
        return *g;
    }
    // Advances by whole frames, rounding to the nearest count, so the time that passes is a
    // multiple of dt. With the default step 0.25 s is 2 frames, 0.1 s is 0.8 and rounds to 1 frame
    // (0.125 s), and 0 s runs no frame at all, which the rule scripts use to put two actions
    // before the same frame.
    void run(float seconds, float dt = kDt) {
        int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) world->frame(dt);
    }
    float x(GameObject& g) { return g.transform().position().x; }

    // Declared before the world because members are destroyed in reverse order: the capture is
    // still there for whatever the world logs while it is torn down.
    LogCapture log;
    std::unique_ptr<World> world;
};

void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Euler z of a rotation in (-180, 180].
float zAngle(const Transform& t) {
    // Folds angles past half a turn to the negative side, so 340 reads as -20 and 240 as -120.
    // Expected values in the tables have to be written in this folded form.
    return Mathf::DeltaAngle(0.0f, t.eulerAngles().z);
}

// ---- kinds ---------------------------------------------------------------------------------

// Each kind over 1 s, linear where it takes an ease: the value at a quarter, at half, and the end.
struct KindCase {
    const char* name;
    std::function<void(GameObject&)> start;
    // Reads the one property the kind changes, in the space the case is about, so that a single
    // loop can check moves, rotations and scales alike.
    std::function<float(GameObject&)> read;
    float atQuarter, atHalf, atEnd;
};

// The object hangs under a parent at x = 2, so world and local paths differ: a world move to 4
// runs 2, 2.5, 3, 4 while a local one runs 0, 1, 2, 4. No case sets a time, so the whole table
// also depends on the default of 1 s.
TEST_F(TweenTest, EveryKindFollowsItsPathAndEndsExactly) {
    const KindCase cases[] = {
        {"moveTo world",
         [](GameObject& g) {
             Tween::moveTo(g, {.position = {4, 0, 0}, .ease = Ease::linear});
         },
         [](GameObject& g) { return g.transform().position().x; }, 2.5f, 3.0f, 4.0f},
        {"moveTo local",
         [](GameObject& g) {
             Tween::moveTo(g, {.position = {4, 0, 0}, .ease = Ease::linear, .isLocal = true});
         },
         [](GameObject& g) { return g.transform().localPosition().x; }, 1.0f, 2.0f, 4.0f},
        {"moveFrom",
         [](GameObject& g) {
             // The given position is where the move begins and the object's present place is where
             // it ends: from 6 back to 2, a quarter of the way is 5.
             Tween::moveFrom(g, {.position = {6, 0, 0}, .ease = Ease::linear});
         },
         [](GameObject& g) { return g.transform().position().x; }, 5.0f, 4.0f, 2.0f},
        {"moveBy world",
         [](GameObject& g) {
             Tween::moveBy(g, {.amount = {0, 2, 0}, .ease = Ease::linear});
         },
         [](GameObject& g) { return g.transform().position().y; }, 0.5f, 1.0f, 2.0f},
        {"rotateTo the short way",
         [](GameObject& g) {
             // From 0 to 340 the short way is 20 degrees backwards, so a quarter of the path is -5
             // and not 85.
             Tween::rotateTo(g, {.rotation = {0, 0, 340}, .ease = Ease::linear});
         },
         [](GameObject& g) { return zAngle(g.transform()); }, -5.0f, -10.0f, -20.0f},
        {"rotateTo above 360",
         [](GameObject& g) {
             // A target of 400 is the same orientation as 40, and the path goes straight there
             // without the extra turn: a quarter is 10, not 100.
             Tween::rotateTo(g, {.rotation = {0, 0, 400}, .ease = Ease::linear});
         },
         [](GameObject& g) { return zAngle(g.transform()); }, 10.0f, 20.0f, 40.0f},
        {"rotateBy more than a turn",
         [](GameObject& g) {
             // Unlike rotateTo, an amount is turned in full. 480 degrees passes 120 at a quarter
             // and 240 at half, which reads as -120, and ends at 480, which reads as 120 again.
             // Cutting the amount to the short way would give 30 at a quarter.
             Tween::rotateBy(g, {.amount = {0, 0, 480}, .ease = Ease::linear});
         },
         [](GameObject& g) { return zAngle(g.transform()); }, 120.0f, -120.0f, 120.0f},
        {"scaleTo",
         [](GameObject& g) {
             Tween::scaleTo(g, {.scale = {3, 3, 3}, .ease = Ease::linear});
         },
         [](GameObject& g) { return g.transform().localScale().y; }, 1.5f, 2.0f, 3.0f},
        {"default ease is easeOutExpo",
         [](GameObject& g) {
             // No ease is given, so the default curve shows. At half time easeOutExpo is 1 - 2^-5
             // = 0.96875, which takes the scale from 1 to 1.96875 on its way to 2.
             Tween::scaleTo(g, {.scale = {2, 2, 2}});
         },
         [](GameObject& g) { return g.transform().localScale().x; },
         1.0f + evaluateEase(Ease::easeOutExpo, 0.25f), 1.96875f, 2.0f},
    };
    // The reads come after 0.25, 0.5 and 1 s in total. By the last one the tween has to be gone
    // from the object's count as well, and the frame after Destroy clears the objects away before
    // the next case makes its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = make("Parent", {2, 0, 0});
        GameObject& g = make("Obj");
        g.transform().setParent(&parent.transform(), false);  // world (2, 0, 0), local (0, 0, 0)
        c.start(g);
        run(0.25f);
        EXPECT_NEAR(c.read(g), c.atQuarter, 1e-4f);
        run(0.25f);
        EXPECT_NEAR(c.read(g), c.atHalf, 1e-4f);
        run(0.5f);
        EXPECT_NEAR(c.read(g), c.atEnd, 1e-4f);
        EXPECT_EQ(Tween::count(g), 0);
        Destroy(parent);
        world->frame(kDt);
    }
}

// Turned 90 degrees about z, the object's own x axis points along world y. The same amount
// therefore ends at (0, 1, 0) in local mode and at (1, 0, 0) in world mode.
TEST_F(TweenTest, MoveByAndRotateByFollowTheObjectsOwnAxesWhenLocal) {
    GameObject& a = make("A");
    GameObject& b = make("B");
    for (GameObject* g : {&a, &b}) g->transform().setEulerAngles({0, 0, 90});
    Tween::moveBy(a, {.amount = {1, 0, 0}, .time = 0.5f, .isLocal = true});
    Tween::moveBy(b, {.amount = {1, 0, 0}, .time = 0.5f});
    run(0.5f);
    expectNear(a.transform().position(), {0, 1, 0});
    expectNear(b.transform().position(), {1, 0, 0});

    GameObject& c = make("C");
    // A turn about y makes the object's z differ from the world's, so the order of the two
    // rotations matters. A local turn is multiplied on the right of the present rotation; on the
    // left it would be a turn about the world's z.
    c.transform().setEulerAngles({0, 90, 0});
    Tween::rotateBy(c, {.amount = {0, 0, 90}, .time = 0.5f, .isLocal = true});
    run(0.5f);
    // About its own z (which points along world -x after the turn about y), not the world's.
    EXPECT_TRUE(c.transform().rotation() == (Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90)));
}

// Steps of 1/60 s are not exact in binary, and start + (end - start) * 1 may differ from end in
// the last bit. The exact comparisons hold if the final step writes the target itself. Back and
// spring are used because they overshoot on the way, which must leave no trace at the end.
TEST_F(TweenTest, CompletionWritesTheExactEndValue) {
    GameObject& g = make("Obj", {0.1f, 0.2f, 0.3f});
    Tween::moveTo(g, {.position = {1.7f, -2.3f, 0.9f}, .time = 0.7f, .ease = Ease::easeInOutBack});
    Tween::scaleTo(g, {.scale = {0.3f, 1.1f, 0.7f}, .time = 0.3f, .ease = Ease::spring});
    Tween::rotateTo(g, {.rotation = {0, 0, 45}, .time = 0.45f});
    run(1.0f, 1.0f / 60.0f);
    Vector3 p = g.transform().position(), s = g.transform().localScale();
    EXPECT_EQ(p.x, 1.7f);
    EXPECT_EQ(p.y, -2.3f);
    EXPECT_EQ(p.z, 0.9f);
    EXPECT_EQ(s.x, 0.3f);
    EXPECT_EQ(s.y, 1.1f);
    EXPECT_EQ(s.z, 0.7f);
    EXPECT_TRUE(g.transform().rotation() == Quaternion::Euler(0, 0, 45));
}

// Four frames of 0.125 s split the 0.5 s into quarters, each worth 0.5 of the range from 2 to 4.
// The start value 2 is not handed out, since the first frame already takes its full step. The
// second run shows that nothing is called after the end.
TEST_F(TweenTest, ValueTweenHandsEveryValueToItsCallbackAndEndsOnTheTarget) {
    GameObject& g = make("Manager");
    std::vector<float> seen;
    Tween::valueTo(g,
                   {.from = 2, .to = 4, .time = 0.5f, .ease = Ease::linear, .onUpdateFn = [&seen](float v) {
                        seen.push_back(v);
                    }});
    run(0.5f);
    EXPECT_THAT(seen, ElementsAre(2.5f, 3.0f, 3.5f, 4.0f));
    run(0.5f);
    EXPECT_EQ(seen.size(), 4u);
}

// A tween started during a frame takes no time from that frame: it reads its start value in the
// tween pass and moves from the next frame on.
TEST_F(TweenTest, TweenStartedInUpdateMovesFromTheNextFrame) {
    GameObject& g = make("Obj");
    auto* s = g.addComponent<Starter>();
    s->action = [&g] { Tween::moveTo(g, {.position = {1, 0, 0}, .time = 0.5f, .ease = Ease::linear}); };
    // The action runs in this frame's update, ahead of the tween pass, so the tween already counts
    // as one of the object's but has not moved it.
    world->frame(kDt);
    EXPECT_EQ(x(g), 0.0f);
    EXPECT_EQ(Tween::count(g), 1);
    world->frame(kDt);
    EXPECT_FLOAT_EQ(x(g), 0.25f);
    // Three more frames make four that took time, 4 * 0.125 = 0.5 s. Had the starting frame
    // counted too, the object would have arrived one frame earlier.
    run(0.375f);
    EXPECT_EQ(x(g), 1.0f);
    EXPECT_EQ(Tween::count(g), 0);
}

// ---- the replacement rule ------------------------------------------------------------------

// A case is a script of (wait, action) steps on one object that starts at the origin; after the
// last step it runs on until every tween has had time to end, then checks where the object is.
struct Step {
    // Seconds to run before the action. With 0 no frame passes, so the action falls together with
    // the one of the step before.
    float wait;
    // May be null for a step that just lets time pass. The scripts end with such a step because
    // replacement is settled when a tween starts in a frame, not when it is asked for.
    std::function<void(GameObject&)> action;
};
struct RuleCase {
    const char* name;
    std::vector<Step> steps;
    int countAfterSteps;  // tweens of the object right after the last step has been applied
    // Left empty where the end depends on the order in which two tweens write; the position check
    // is then skipped.
    std::optional<Vector3> endPosition;
    float endScale = 1.0f;
};

// Linear, so that positions can be worked out in the head: 8 units in 1 s is 1 unit per default
// frame. Two calls with equal arguments also give equal options, which the rule for identical
// tweens needs.
MoveOptions linearMove(Vector3 p, float time = 1.0f) {
    return {.position = p, .time = time, .ease = Ease::linear};
}

TEST_F(TweenTest, ReplacementRule) {
    // Wraps the call in a function so that the move starts when its step is reached, not while the
    // table is being built. The captures are copies, as the arguments are gone by then.
    auto move = [](Vector3 p, float time = 1.0f) {
        return [p, time](GameObject& g) { Tween::moveTo(g, linearMove(p, time)); };
    };
    const RuleCase cases[] = {
        {"same kind and variant: the later replaces the earlier",
         {{0, move({8, 0, 0})}, {0.5f, move({0, 4, 0})}, {kDt, nullptr}},
         1,
         Vector3(0, 4, 0)},
        {"identical to the running one: the new one is dropped, the first keeps its timing",
         {{0, move({8, 0, 0})}, {0.5f, move({8, 0, 0})}, {kDt, nullptr}},
         1,
         Vector3(8, 0, 0)},
        {"a different time is not identical: it replaces",
         {{0, move({8, 0, 0})}, {0.5f, move({8, 0, 0}, 2.0f)}, {kDt, nullptr}},
         1,
         Vector3(8, 0, 0)},
        {"two moves started in one frame: the later wins",
         {{0, move({8, 0, 0})}, {0, move({0, 4, 0})}, {kDt, nullptr}},
         1,
         Vector3(0, 4, 0)},
        {"world and local moves are different variants: both run",
         {{0, move({8, 0, 0})},
          {0,
           [](GameObject& g) {
               // World and local space agree here because the object has no parent. Both tweens
               // can therefore run side by side and still give one definite end.
               Tween::moveTo(g, {.position = {8, 0, 0}, .ease = Ease::linear, .isLocal = true});
           }},
          {kDt, nullptr}},
         2,
         Vector3(8, 0, 0)},
        {"moveTo and moveBy are different kinds: both run",
         {{0, move({8, 0, 0})},
          {0,
           [](GameObject& g) {
               Tween::moveBy(g, {.amount = {0, 1, 0}, .ease = Ease::linear});
           }},
          {kDt, nullptr}},
         2,
         std::nullopt},  // both write the position: where it ends depends on their order
        {"other kinds on the object are left alone",
         {{0, move({8, 0, 0})},
          {0.5f,
           [](GameObject& g) {
               // Started half way through the move, with the 0.5 s that remain, so both end
               // together. The move must still arrive at 8, which shows that the scale didn't
               // replace it.
               Tween::scaleTo(g, {.scale = {2, 2, 2}, .time = 0.5f});
           }},
          {kDt, nullptr}},
         2,
         Vector3(8, 0, 0),
         2.0f},
        {"a delayed tween replaces when it starts",
         {{0,
           [](GameObject& g) {
               // Asked for first, yet it wins over the move asked for after it: what counts is the
               // moment a tween starts, and the delay puts that at 0.5 s, when the other is half
               // way to 8.
               Tween::moveTo(g, {.position = {0, 4, 0}, .delay = 0.5f, .ease = Ease::linear});
           }},
          {0, move({8, 0, 0})},
          {0.5f, nullptr}},  // the delay is over: it has started and replaced the running move
         1,
         Vector3(0, 4, 0)},
        {"a tween started on a paused object replaces the paused one and runs",
         {{0, move({8, 0, 0})},
          {0.5f, [](GameObject& g) { Tween::pause(g); }},
          {0, move({0, 4, 0})},
          {kDt, nullptr}},
         1,
         Vector3(0, 4, 0)},
        {"an identical tween started on a paused object is dropped; the paused one stays paused",
         {{0, move({8, 0, 0})},
          {0.5f, [](GameObject& g) { Tween::pause(g); }},
          {0, move({8, 0, 0})},
          {kDt, nullptr}},
         1,
         Vector3(4, 0, 0)},
        {"a punch replaces the running punch of its kind",
         {{0,
           [](GameObject& g) {
               // Replaced in mid swing by a punch along another axis. Ending at the origin
               // requires that none of the first punch's offset is left behind.
               Tween::punchPosition(g, {.amount = {0, 3, 0}});
           }},
          {0.5f,
           [](GameObject& g) {
               Tween::punchPosition(g, {.amount = {1, 0, 0}});
           }},
          {kDt, nullptr}},
         1,
         Vector3(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& g = make("Obj");
        for (const auto& s : c.steps) {
            // The wait comes before the action, so the last step's action, if it has one, would be
            // counted without a frame in between.
            run(s.wait);
            if (s.action) s.action(g);
        }
        EXPECT_EQ(Tween::count(g), c.countAfterSteps);
        // Longer than the longest tween in the table, which takes 2 s, so whatever isn't paused
        // has ended before the position is read.
        run(3.0f);
        // For the identical move on a paused object the expected x is 4: it was paused after 0.5 s
        // of an 8 unit move, and three more seconds must not carry it on.
        if (c.endPosition) expectNear(g.transform().position(), *c.endPosition);
        EXPECT_NEAR(g.transform().localScale().x, c.endScale, 1e-4f);
        Destroy(g);
        world->frame(kDt);
    }
}

// The rule table sees the same end position whether the new tween is dropped or replaces the
// first, so the timing is checked here. A replacement would start again from 4 with a full second
// to go and stand at 6 after the second half; dropped, the first arrives at 8 on time.
TEST_F(TweenTest, IdenticalTweenIsDroppedSoTheFirstEndsOnItsOwnTime) {
    GameObject& g = make("Obj");
    Tween::moveTo(g, linearMove({8, 0, 0}));
    run(0.5f);
    Tween::moveTo(g, linearMove({8, 0, 0}));
    run(0.5f);
    EXPECT_EQ(x(g), 8.0f);
    EXPECT_EQ(Tween::count(g), 0);
}

// The two tweens have the same range, time and ease, which for a move would be grounds to replace
// or drop one. Both have to deliver their full 8 values, one per frame of the second.
TEST_F(TweenTest, ValueTweensTakeNoPartInReplacement) {
    GameObject& g = make("Manager");
    std::vector<float> a, b;
    Tween::valueTo(
        g, {.from = 0, .to = 1, .ease = Ease::linear, .onUpdateFn = [&a](float v) { a.push_back(v); }});
    Tween::valueTo(
        g, {.from = 0, .to = 1, .ease = Ease::linear, .onUpdateFn = [&b](float v) { b.push_back(v); }});
    run(0.5f);
    EXPECT_EQ(Tween::count(g), 2);
    run(0.5f);
    EXPECT_EQ(a.size(), 8u);
    EXPECT_EQ(b, a);
    EXPECT_EQ(a.back(), 1.0f);
}

// ---- pause, resume, stop -------------------------------------------------------------------

TEST_F(TweenTest, PauseAndResumeActOnEveryTweenOfOneObject) {
    // After 0.25 s the move stands at 2, the scale at 1.5 and the rotation at 22.5 degrees. These
    // are the values that must still be there after a pause far longer than the time the tweens
    // have left.
    GameObject& g = make("Obj");
    GameObject& other = make("Other");
    std::vector<float> values, sameFrame, delayed;
    Tween::moveTo(g, linearMove({8, 0, 0}));
    Tween::scaleTo(g, {.scale = {3, 3, 3}, .ease = Ease::linear});
    Tween::rotateTo(g, {.rotation = {0, 0, 90}, .ease = Ease::linear});
    Tween::valueTo(
        g, {.from = 0, .to = 1, .ease = Ease::linear, .onUpdateFn = [&](float v) { values.push_back(v); }});
    Tween::moveTo(other, linearMove({8, 0, 0}));
    run(0.25f);
    // One started just before the pause and one still waiting for its delay: paused too.
    Tween::valueTo(g, {.from = 10, .to = 11, .time = 0.25f, .ease = Ease::linear, .onUpdateFn = [&](float v) {
                           sameFrame.push_back(v);
                       }});
    Tween::valueTo(g, {.from = 20,
                       .to = 21,
                       .time = 0.25f,
                       .delay = 0.25f,
                       .ease = Ease::linear,
                       .onUpdateFn = [&](float v) { delayed.push_back(v); }});
    // Takes hold at once, even on tweens that haven't had a frame yet: the one started just above
    // hands out nothing until the object is resumed.
    Tween::pause(g);
    run(2.0f);
    EXPECT_FLOAT_EQ(x(g), 2.0f);
    EXPECT_FLOAT_EQ(g.transform().localScale().x, 1.5f);
    EXPECT_NEAR(zAngle(g.transform()), 22.5f, 1e-3f);
    EXPECT_THAT(values, ElementsAre(0.125f, 0.25f));
    EXPECT_TRUE(sameFrame.empty());
    EXPECT_TRUE(delayed.empty());
    EXPECT_EQ(x(other), 8.0f);  // another object's tweens go on
    // The move, the scale, the rotation and three value tweens. Paused tweens count, and so do
    // those that have not started or still wait for their delay.
    EXPECT_EQ(Tween::count(g), 6);

    Tween::resume(g);
    run(0.5f);
    EXPECT_FLOAT_EQ(x(g), 6.0f);  // carries on from where it stood
    EXPECT_THAT(sameFrame, ElementsAre(10.5f, 11.0f));
    // It waited its 0.25 s; its delay ended on a frame boundary, so its first step had no time
    // left over and handed out the start value.
    EXPECT_THAT(delayed, ElementsAre(20.0f, 20.5f, 21.0f));
    // Together with the 0.25 s before the pause and the 0.5 s after it, this completes the 1 s the
    // first tweens were given, so the paused time was not charged to them.
    run(0.25f);
    EXPECT_EQ(x(g), 8.0f);
    EXPECT_EQ(g.transform().localScale().x, 3.0f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(Tween::count(g), 0);
}

// A callback acts on tweens before and after its own in the order of creation: each tween's
// readiness for the frame is settled before any callback of the frame runs, so a tween resumed
// or reactivated by a callback waits for the next frame, and one paused or deactivated by it
// stands still from then on.
TEST_F(TweenTest, ACallbackChangesOtherTweensFromTheirReadinessOfTheFrame) {
    // The order of the tweens below matters: the one on this object is created ahead of the
    // caller's and the other four after it, so the callback falls between them in the pass.
    GameObject& before = make("Before");
    GameObject& caller = make("Caller");
    GameObject& resumed = make("Resumed");
    GameObject& paused = make("Paused");
    GameObject& deactivated = make("Deactivated");
    GameObject& activated = make("Activated");
    std::function<void()> action;
    Tween::moveTo(before, linearMove({8, 0, 0}));
    // Lasts 10 s so that it is still running, and still calling back, in the frame that matters.
    // The action is empty until set further down, and the exchange makes it run in just one
    // update.
    Tween::valueTo(caller, {.from = 0, .to = 1, .time = 10, .onUpdateFn = [&](float) {
                                if (action) std::exchange(action, nullptr)();
                            }});
    for (GameObject* g : {&resumed, &paused, &deactivated, &activated}) Tween::moveTo(*g, linearMove({8, 0, 0}));
    run(0.25f);  // every tween has begun
    // This object and the inactive one miss the next 0.25 s, so positions differ from here on.
    // That is why the checks below compare distances moved and not places.
    Tween::pause(resumed);
    activated.setActive(false);
    run(0.25f);
    action = [&] {
        Tween::resume(resumed);
        Tween::pause(paused);
        deactivated.setActive(false);
        activated.setActive(true);
    };
    struct Expect {
        GameObject* g;
        float firstFrame, secondFrame;  // how far it moves in the frame of the callback, and after
    };
    // Each move covers 8 units in 1 s, so a frame is worth 1. The resumed and activated ones were
    // not ready when the callback's frame began and gain their unit one frame later; the paused
    // and deactivated ones lose theirs although they were ready.
    const Expect expected[] = {
        {&before, 1, 1}, {&resumed, 0, 1}, {&paused, 0, 0}, {&deactivated, 0, 0}, {&activated, 0, 1}};
    std::vector<float> start;
    for (const Expect& e : expected) start.push_back(x(*e.g));
    run(kDt);
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_FLOAT_EQ(x(*expected[i].g) - start[i], expected[i].firstFrame) << expected[i].g->name;
    run(kDt);
    // The start positions are not taken again after the first frame, so the expected distance is
    // the sum of both frames.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_FLOAT_EQ(x(*expected[i].g) - start[i], expected[i].firstFrame + expected[i].secondFrame)
            << expected[i].g->name;
}

TEST_F(TweenTest, StopEndsEveryTweenOfTheObjectWhereItIsWithoutCallbacks) {
    GameObject& g = make("Obj");
    int completed = 0;
    Tween::moveTo(g, {.position = {8, 0, 0}, .ease = Ease::linear, .onCompleteFn = [&] { ++completed; }});
    // The delay runs out exactly at the 0.5 s of the stop, with no time left over for a first
    // step, so the scale is still 1.
    Tween::scaleTo(g, {.scale = {2, 2, 2}, .delay = 0.5f});
    run(0.5f);
    Tween::stop(g);
    EXPECT_EQ(Tween::count(g), 0);
    // Long enough for both tweens to have finished, had the stop left them alive. The move keeps
    // the 4 units it had covered instead of jumping to its end or back.
    run(1.0f);
    EXPECT_EQ(x(g), 4.0f);
    EXPECT_EQ(g.transform().localScale().x, 1.0f);
    EXPECT_EQ(completed, 0);
}

// ---- loops ---------------------------------------------------------------------------------

// Tweens are listed per object by its handle: an object made where a destroyed one's handle was
// freed starts with none of the old tweens, and its own start, replace and stop as usual.
TEST_F(TweenTest, ANewObjectInAFreedHandleHasOnlyItsOwnTweens) {
    // Several rounds, so that handles are freed and taken again more than once, and by objects
    // whose own tweens were left in different states.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> old;
        for (int i = 0; i < 20; ++i) {
            old.push_back(&make("Old" + std::to_string(i)));
            // A ping-pong doesn't end by itself and the delay of 5 s is never reached here, so
            // both tweens are still listed when their object is destroyed. Nothing but the
            // destruction can remove them.
            Tween::moveTo(*old.back(), {.position = {9, 0, 0}, .loop = LoopType::pingPong});
            Tween::scaleTo(*old.back(), {.scale = {2, 2, 2}, .delay = 5});
        }
        run(0.1f);
        for (GameObject* g : old) Destroy(g);
        run(0.1f);  // freed at the end of the frame: their handles are free again
        std::vector<GameObject*> fresh;
        for (int i = 0; i < 20; ++i) {
            fresh.push_back(&make("New" + std::to_string(i)));
            EXPECT_EQ(Tween::count(*fresh.back()), 0) << round << " " << i;
            Tween::moveTo(*fresh.back(), linearMove({4, 0, 0}));
            Tween::moveTo(*fresh.back(), linearMove({8, 0, 0}));  // replaces the first when they start
        }
        // Covers half of the second, so 4 means half way to 8. If the first move had survived
        // instead, the object would stand at 2, and the count checks that just one is left.
        run(0.5f);
        for (GameObject* g : fresh) {
            EXPECT_EQ(Tween::count(*g), 1);
            EXPECT_FLOAT_EQ(x(*g), 4.0f);
        }
        // Stopping one object must not reach its neighbours: the first stays at 4 while the second
        // goes on to 8.
        Tween::stop(*fresh[0]);
        run(0.5f);
        EXPECT_FLOAT_EQ(x(*fresh[0]), 4.0f);
        EXPECT_EQ(x(*fresh[1]), 8.0f);
        for (GameObject* g : fresh) Destroy(g);
        run(0.1f);
    }
}

// A loop that lands exactly on the end of a leg already stands at the start of the next: at 1 s it
// reads 0, whereas the ping-pong reads 1, since its next leg begins there. At 3.75 s the ping-pong
// is three quarters through its fourth leg, which runs back, and so reads 0.25.
TEST_F(TweenTest, LoopRestartsAndPingPongGoesBackAndForth) {
    struct Sample {
        float at;  // seconds since the start
        float loop, pingPong;
    };
    const Sample samples[] = {
        {0.25f, 0.25f, 0.25f}, {0.75f, 0.75f, 0.75f}, {1.0f, 0.0f, 1.0f}, {1.25f, 0.25f, 0.75f},
        {2.0f, 0.0f, 0.0f},    {2.25f, 0.25f, 0.25f}, {3.5f, 0.5f, 0.5f}, {3.75f, 0.75f, 0.25f},
    };
    GameObject& a = make("Loop");
    GameObject& b = make("PingPong");
    int completed = 0;
    Tween::moveTo(a,
                  {.position = {1, 0, 0}, .ease = Ease::linear, .loop = LoopType::loop, .onCompleteFn = [&] {
                       ++completed;
                   }});
    Tween::moveTo(
        b, {.position = {1, 0, 0}, .ease = Ease::linear, .loop = LoopType::pingPong, .onCompleteFn = [&] {
                ++completed;
            }});
    float now = 0.0f;
    for (const auto& s : samples) {
        // Sample times count from the start, so just the difference to the previous sample is run.
        run(s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(x(a), s.loop) << "loop at " << s.at;
        EXPECT_FLOAT_EQ(x(b), s.pingPong) << "pingPong at " << s.at;
    }
    // Reaching the end of a leg is not a completion: after 3.75 s neither callback has run and
    // both tweens are still listed.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::count(a), 1);
    EXPECT_EQ(Tween::count(b), 1);
}

TEST_F(TweenTest, OneFrameMaySpanSeveralLegsOfALoop) {
    GameObject& a = make("Loop");
    GameObject& b = make("PingPong");
    Tween::moveTo(a, {.position = {1, 0, 0}, .time = 0.0625f, .ease = Ease::linear, .loop = LoopType::loop});
    Tween::moveTo(b,
                  {.position = {1, 0, 0}, .time = 0.0625f, .ease = Ease::linear, .loop = LoopType::pingPong});
    // 0.1875 s holds three legs of 0.0625 s. The step has to consume them one after another and
    // keep the direction: after an odd number of legs the ping-pong is at the far end, while the
    // loop has wrapped to its start.
    world->frame(0.1875f);  // three legs
    EXPECT_EQ(x(a), 0.0f);
    EXPECT_EQ(x(b), 1.0f);
    world->frame(0.03125f);  // half a leg more: the fourth leg runs back
    EXPECT_FLOAT_EQ(x(a), 0.5f);
    EXPECT_FLOAT_EQ(x(b), 0.5f);
    // One full leg more, 4.5 in total. Both read 0.5 as before, but the ping-pong has turned round
    // at 0 in between.
    world->frame(0.0625f);
    EXPECT_FLOAT_EQ(x(a), 0.5f);
    EXPECT_FLOAT_EQ(x(b), 0.5f);  // the fifth leg, forward again
}

// ---- punches and shakes ---------------------------------------------------------------------

struct PunchCase {
    const char* name;
    std::function<void(GameObject&)> start;
};

TEST_F(TweenTest, PunchesAndShakesSwingAndReturnExactlyToTheStart) {
    const PunchCase cases[] = {
        {"punchPosition",
         [](GameObject& g) {
             Tween::punchPosition(g, {.amount = {0, 1, 0}, .time = 0.5f});
         }},
        {"punchPosition world",
         [](GameObject& g) {
             // In world space instead of the default local one, and without a time, so it takes 1
             // s: the longest in the table along with punchRotation.
             Tween::punchPosition(g, {.amount = {1, 1, 0}, .isLocal = false});
         }},
        {"punchScale",
         [](GameObject& g) {
             Tween::punchScale(g, {.amount = {1, 1, 1}, .time = 0.5f});
         }},
        {"punchRotation",
         [](GameObject& g) {
             Tween::punchRotation(g, {.amount = {0, 0, 10}});
         }},
        {"shakeRotation",
         [](GameObject& g) {
             Tween::shakeRotation(g, {.amount = {0, 0, 10}, .time = 0.5f});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& g = make("Obj", {1.3f, -0.7f, 0.2f});
        // Uneven scale, a rotation and a position without round numbers make rounding show: adding
        // offsets and taking them off again would hardly give the same bits, so the start has to
        // be restored as it was.
        g.transform().setLocalScale({1.2f, 0.8f, 1.0f});
        g.transform().setEulerAngles({0, 0, 30});
        Vector3 p0 = g.transform().localPosition(), s0 = g.transform().localScale();
        Quaternion r0 = g.transform().localRotation();
        c.start(g);
        bool moved = false;
        // Stops at the first frame in which something has changed, after at most 8 frames or about
        // 0.13 s, still inside the shortest time in the table. Without this check a punch that did
        // nothing would pass the return test below.
        for (int i = 0; i < 8 && !moved; ++i) {
            world->frame(1.0f / 60.0f);
            moved = !(g.transform().localPosition() == p0) || !(g.transform().localScale() == s0) ||
                    !(g.transform().localRotation() == r0);
        }
        EXPECT_TRUE(moved);
        run(1.0f);
        EXPECT_EQ(Tween::count(g), 0);
        Vector3 p = g.transform().localPosition(), s = g.transform().localScale();
        // Compared component by component with exact equality; a tolerance would hide a small
        // drift that adds up over repeated punches.
        EXPECT_EQ(p.x, p0.x);
        EXPECT_EQ(p.y, p0.y);
        EXPECT_EQ(p.z, p0.z);
        EXPECT_EQ(s.x, s0.x);
        EXPECT_EQ(s.y, s0.y);
        EXPECT_TRUE(g.transform().localRotation() == r0);
        Destroy(g);
    }
}

TEST_F(TweenTest, PunchPositionGoesAlongTheObjectsOwnAxesByDefault) {
    GameObject& g = make("Obj");
    // With this turn the object's own x axis is world y, so an amount along x has to show up in y
    // and leave x at about 0.
    g.transform().setEulerAngles({0, 0, 90});
    Tween::punchPosition(g, {.amount = {1, 0, 0}});
    world->frame(0.05f);  // near the first crest of the punch curve
    Vector3 p = g.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_GT(p.y, 0.5f);
}

TEST_F(TweenTest, PunchFollowsOtherMotionAndLeavesTheObjectWhereThatPutIt) {
    GameObject& g = make("Obj");
    Tween::punchPosition(g, {.amount = {0, 1, 0}});
    run(0.25f);
    // Comes while the punch is under way. The punch may therefore not write positions worked out
    // from its start alone, or it would pull the object back to the origin at the end; its swing
    // has to ride on the position it finds.
    g.transform().translate({5, 0, 0});  // a drag moves it meanwhile
    run(1.0f);
    expectNear(g.transform().position(), {5, 0, 0}, 1e-5f);
}

// ---- callbacks -----------------------------------------------------------------------------

TEST_F(TweenTest, CallbacksByNameWithAndWithoutArgument) {
    GameObject& g = make("Obj");
    auto* self = g.addComponent<Receiver>();
    GameObject& m = make("Manager");
    auto* manager = m.addComponent<Receiver>();

    // Without a target the call goes to the tween's own object, here to its receiver; the tweens
    // below name the manager explicitly or run on it.
    Tween::moveTo(g, {.position = {1, 0, 0}, .time = 0.25f, .onComplete = {.method = "Done"}});
    Tween::scaleTo(g, {.scale = {2, 2, 2},
                       .time = 0.25f,
                       .onComplete = {.target = &m, .method = "DoneWith", .arg = Arg::of(7)}});
    Tween::rotateTo(g, {.rotation = {0, 0, 5},
                        .time = 0.25f,
                        .onComplete = {.target = &m, .method = "Said", .arg = Arg::of("hi")}});
    Tween::valueTo(m, {.from = 1,
                       .to = 2,
                       .time = 0.25f,
                       .ease = Ease::linear,
                       .onComplete = {.method = "Done"},
                       .onUpdate = {.method = "OnValue"}});
    // An update callback of a punch gets no value, in contrast to the value tween's OnValue, so a
    // method without parameters fits.
    Tween::punchScale(g, {.amount = {1, 1, 1}, .time = 0.25f, .onUpdate = {.target = &m, .method = "Done"}});
    // The tweens end in the second of these four frames. The other two show that no callback is
    // repeated afterwards.
    run(0.5f);
    EXPECT_THAT(self->calls, ElementsAre("Done"));
    // Frame 1: the punch's update. Frame 2, in creation order: the scale's, the rotation's and the
    // value's completions, then the punch's last update.
    EXPECT_THAT(manager->calls, ElementsAre("Done", "DoneWith 7", "Said hi", "Done", "Done"));
    EXPECT_THAT(manager->values, ElementsAre(1.5f, 2.0f));
}

// Four ways to fail on one object in one frame: a method that throws, a name that isn't
// registered, a target that is gone, and a function that throws. Each must leave its own log line
// and not keep the others from ending.
TEST_F(TweenTest, CallbackFailuresAreLoggedAndTheTweenStillEnds) {
    GameObject& g = make("Obj");
    g.addComponent<Receiver>();
    GameObject& gone = make("Gone");
    Tween::moveTo(g, {.position = {1, 0, 0}, .time = 0.25f, .onComplete = {.method = "Boom"}});
    Tween::scaleTo(g, {.scale = {2, 2, 2}, .time = 0.25f, .onComplete = {.method = "NoSuchMethod"}});
    Tween::rotateTo(
        g, {.rotation = {0, 0, 5}, .time = 0.25f, .onComplete = {.target = &gone, .method = "Done"}});
    Tween::punchScale(
        g, {.amount = {1, 1, 1}, .time = 0.25f, .onCompleteFn = [] { throw std::runtime_error("bad"); }});
    // Destroyed after the tween was given its target but before the callback is due, so the target
    // has to be looked up at the time of the call and found missing.
    Destroy(gone);
    run(0.5f);
    EXPECT_TRUE(log.has("Exception in TweenReceiver.Boom: boom"));
    EXPECT_TRUE(log.contains("NoSuchMethod"));
    EXPECT_TRUE(log.contains("Call of Done has no target"));
    EXPECT_TRUE(log.has("Exception in Tween.onComplete: bad"));
    EXPECT_EQ(x(g), 1.0f);
    EXPECT_EQ(Tween::count(g), 0);
}

TEST_F(TweenTest, CompletionCallbackMayStartTheNextTweenOfTheSameKind) {
    GameObject& g = make("Obj");
    Tween::moveTo(g, {.position = {1, 0, 0}, .time = 0.25f, .ease = Ease::linear, .onCompleteFn = [&g] {
                          Tween::moveTo(g, {.position = {1, 1, 0}, .time = 0.25f, .ease = Ease::linear});
                      }});
    run(0.25f);
    // The finished move and the new one are of the same kind. The one that remains is the new one,
    // so ending the old tween must not take the tween started by its callback along with it.
    EXPECT_EQ(Tween::count(g), 1);
    // One frame more than the 0.25 s needs, which leaves room for the frame in which the new tween
    // gets going.
    run(0.375f);
    expectNear(g.transform().position(), {1, 1, 0});
}

// ---- time ----------------------------------------------------------------------------------

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    GameObject& game = make("Game");
    GameObject& real = make("Real");
    GameObject& delayed = make("Delayed");
    Tween::moveTo(game, linearMove({1, 0, 0}));
    Tween::moveTo(real, {.position = {1, 0, 0}, .ease = Ease::linear, .ignoreTimeScale = true});
    Tween::moveTo(delayed, {.position = {1, 0, 0}, .delay = 0.25f, .ease = Ease::linear});
    // The delay ends exactly here with nothing left over, so the delayed move has started but
    // stands at 0 when time is frozen.
    run(0.25f);
    Time::setTimeScale(0.0f);
    // Frames still run and real time still passes, so the tween that ignores the scale moves from
    // 0.25 to 0.75 while the other two stand still.
    run(0.5f);
    EXPECT_FLOAT_EQ(x(game), 0.25f);
    EXPECT_FLOAT_EQ(x(real), 0.75f);
    EXPECT_EQ(x(delayed), 0.0f);
    Time::setTimeScale(1.0f);
    run(0.25f);
    EXPECT_FLOAT_EQ(x(game), 0.5f);
    EXPECT_EQ(x(real), 1.0f);
    EXPECT_FLOAT_EQ(x(delayed), 0.25f);

    Time::setTimeScale(0.5f);
    // At half speed 0.5 s of frames is 0.25 s of game time, which takes the move from 0.5 to 0.75.
    run(0.5f);
    EXPECT_FLOAT_EQ(x(game), 0.75f);
}

// ---- object lifecycle -----------------------------------------------------------------------

TEST_F(TweenTest, TweensOfAnInactiveObjectStandStillAndCarryOnWhenItIsActiveAgain) {
    GameObject& parent = make("Parent");
    GameObject& g = make("Obj");
    g.transform().setParent(&parent.transform());
    Tween::moveTo(g, linearMove({1, 0, 0}));
    Tween::scaleTo(g, {.scale = {2, 2, 2}, .delay = 0.25f, .ease = Ease::linear});
    run(0.25f);
    // It is the parent that is switched off: a child counts as inactive through it, though its own
    // setting isn't touched.
    parent.setActive(false);
    run(1.0f);
    EXPECT_FLOAT_EQ(x(g), 0.25f);
    EXPECT_EQ(g.transform().localScale().x, 1.0f);
    EXPECT_EQ(Tween::count(g), 2);
    parent.setActive(true);
    run(0.25f);
    // The second spent inactive is not made up for. The move continues from 0.25, and the scale,
    // whose delay ended just before, makes its first quarter from 1 to 1.25.
    EXPECT_FLOAT_EQ(x(g), 0.5f);
    EXPECT_FLOAT_EQ(g.transform().localScale().x, 1.25f);
}

TEST_F(TweenTest, ATweenStartedOnAnInactiveObjectWaitsForItToBeActive) {
    GameObject& g = make("Obj");
    g.setActive(false);
    Tween::moveTo(g, linearMove({1, 0, 0}));
    run(0.5f);
    // Placed elsewhere while the tween waits. Half way from -1 to 1 is 0; a start value read at
    // the call would have given 0.5, and time counted while inactive would have put it at 1.
    g.transform().setPosition({-1, 0, 0});
    g.setActive(true);
    run(0.5f);
    EXPECT_FLOAT_EQ(x(g), 0.0f);  // started from where the object was when it became active
}

TEST_F(TweenTest, ATweenOfADestroyedObjectEndsWithoutCallbacks) {
    GameObject& g = make("Obj");
    GameObject& m = make("Manager");
    auto* manager = m.addComponent<Receiver>();
    Tween::moveTo(g, {.position = {1, 0, 0}, .onComplete = {.target = &m, .method = "Done"}});
    Tween::valueTo(g, {.from = 0, .to = 1, .onUpdate = {.target = &m, .method = "OnValue"}});
    run(0.25f);
    // Taken before Destroy, so the check below also covers the first frame after it: not one more
    // value may be handed out. The run of 1.5 s goes past the time at which the move would have
    // called Done.
    size_t values = manager->values.size();
    Destroy(g);
    run(1.5f);
    EXPECT_TRUE(manager->calls.empty());
    EXPECT_EQ(manager->values.size(), values);
}

TEST_F(TweenTest, ACallbackThatDestroysTheObjectEndsItsTweensSafely) {
    GameObject& g = make("Obj");
    // The function holds a plain reference to the object, so it must not be called again once that
    // object has been freed. The scale tween shares the object and comes later in the same pass,
    // when the object is already marked for destruction.
    Tween::moveTo(g, {.position = {1, 0, 0}, .time = 0.25f, .onUpdateFn = [&g] { Destroy(g); }});
    Tween::scaleTo(g, {.scale = {2, 2, 2}, .time = 0.25f});
    run(0.5f);
    EXPECT_EQ(world->locate("Obj"), nullptr);
}

// ---- fades ---------------------------------------------------------------------------------

TEST_F(TweenTest, FadeMovesOnlyTheAlphaOfTheSpriteRendererElseTheImage) {
    GameObject& sprite = make("Sprite");
    auto* r = sprite.addComponent<SpriteRenderer>();
    r->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    // Has both components, so it shows which one a fade picks: the renderer goes to 0.5 while the
    // image keeps its alpha of 1.
    GameObject& both = make("Both");
    auto* br = both.addComponent<SpriteRenderer>();
    auto* bi = both.addComponent<Image>();
    GameObject& image = make("Image");
    auto* i = image.addComponent<Image>();
    i->color = Color(1, 0, 0, 0);

    Tween::fadeTo(sprite, {.alpha = 0, .time = 0.5f, .ease = Ease::linear});
    Tween::fadeTo(both, {.alpha = 0.5f, .time = 0.5f, .ease = Ease::linear});
    // Goes through an option table, with an integer for the alpha and a name for the ease, and
    // must act as the typed options do.
    Tween::fadeTo(image, TweenTable{{"alpha", 1}, {"time", 0.5f}, {"easetype", "linear"}});
    run(0.25f);
    EXPECT_FLOAT_EQ(r->color.a, 0.5f);
    EXPECT_FLOAT_EQ(i->color.a, 0.5f);
    run(0.25f);
    // Compares the whole colour, so red, green and blue have to come through the fade unchanged.
    EXPECT_TRUE(r->color == Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_TRUE(i->color == Color(1, 0, 0, 1));
    EXPECT_EQ(br->color.a, 0.5f);
    EXPECT_EQ(bi->color.a, 1.0f);
}

TEST_F(TweenTest, AFadeReplacesTheRunningFadeAndNeedsSomethingToFade) {
    GameObject& g = make("Layer");
    auto* r = g.addComponent<SpriteRenderer>();
    Tween::fadeTo(g, {.alpha = 1, .time = 1.0f});
    run(0.5f);
    Tween::stop(g);
    Tween::fadeTo(g, {.alpha = 0, .time = 0.5f, .ease = Ease::linear});
    // Started in the same frame as the fade to 0, which it replaces, so the alpha ends at 0.25 and
    // not at 0.
    Tween::fadeTo(g, {.alpha = 0.25f, .time = 0.5f, .ease = Ease::linear});
    run(0.5f);
    EXPECT_EQ(r->color.a, 0.25f);

    GameObject& bare = make("Bare");
    // Having nothing to fade is not an exception, unlike a bad option table: the tween is dropped
    // by the end of the frame, and the log names the object by its path.
    Tween::fadeTo(bare, {.alpha = 0});
    world->frame(kDt);
    EXPECT_EQ(Tween::count(bare), 0);
    EXPECT_TRUE(log.contains("fadeTo on /Bare: it has no sprite renderer or image."));
}

// ---- option tables -------------------------------------------------------------------------

TEST_F(TweenTest, OptionTableKeysMatchWithoutRegardToCase) {
    GameObject& parent = make("Parent", {2, 0, 0});
    GameObject& g = make("Obj");
    g.transform().setParent(&parent.transform(), false);
    // Under a parent at x = 2 the local flag matters: were the "isLocal" key missed, the local x
    // would not go from 0 to 1.
    Tween::moveTo(g, TweenTable{{"position", Vector3(1, 0, 0)},
                                {"EASETYPE", "linear"},
                                {"looptype", "none"},
                                {"Time", 0.5},
                                {"isLocal", true}});
    // Ease and loop type are given here as enum values where the table above uses names, and the
    // time is an integer; a table takes either form.
    Tween::scaleTo(g, TweenTable{{"scale", Vector3(2, 2, 2)},
                                 {"easeType", Ease::linear},
                                 {"loopType", LoopType::pingPong},
                                 {"time", 1}});
    run(0.25f);
    EXPECT_FLOAT_EQ(g.transform().localPosition().x, 0.5f);
    // 1.25 s in total. The ping-pong has reached 2 after 1 s and come back by a quarter of its
    // leg, to 1.75.
    run(1.0f);
    EXPECT_EQ(g.transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(g.transform().localScale().x, 1.75f);  // on its way back
}

TEST_F(TweenTest, OptionTableConvertsToTheTypedOptions) {
    GameObject& m = make("Manager");
    // A two-component vector is accepted for the position and gets z = 0. The two spellings of the
    // local flag are the same key once case is ignored.
    MoveOptions o = moveOptions(TweenTable{{"position", Vector2(1, 2)},
                                           {"islocal", true},
                                           {"isLocal", false},
                                           {"delay", 0.5f},
                                           {"ignoretimescale", true},
                                           {"easetype", "easeoutbounce"},
                                           {"oncomplete", "Done"},
                                           {"oncompletetarget", &m},
                                           {"oncompleteparams", 3},
                                           {"onupdate", "Tick"},
                                           {"onupdateparams", "x"}});
    expectNear(o.position, {1, 2, 0});
    EXPECT_FALSE(o.isLocal);  // the later of the two spellings wins
    EXPECT_EQ(o.delay, 0.5f);
    // Not in the table, so the typed default stays.
    EXPECT_EQ(o.time, 1.0f);
    EXPECT_TRUE(o.ignoreTimeScale);
    EXPECT_EQ(o.ease, Ease::easeOutBounce);
    EXPECT_EQ(o.loop, LoopType::none);
    EXPECT_EQ(o.onComplete.method, "Done");
    EXPECT_EQ(o.onComplete.target.get(), &m);
    // The argument keeps the kind it was given in the table: 3 remains an integer, which a method
    // such as DoneWith(int) takes.
    EXPECT_EQ(o.onComplete.arg.kind, ArgKind::Int);
    EXPECT_EQ(o.onComplete.arg.i, 3);
    EXPECT_EQ(o.onUpdate.method, "Tick");
    EXPECT_EQ(o.onUpdate.arg.s, "x");

    PunchOptions p = punchOptions(TweenTable{{"amount", Vector3(0, 1, 0)}, {"time", 0.5f}});
    // Punches work in local space unless told otherwise, whereas moves default to world space.
    EXPECT_TRUE(p.isLocal);
    ValueOptions v = valueOptions(TweenTable{{"from", 2}, {"to", 4.5}, {"onupdate", "OnValue"}});
    EXPECT_EQ(v.from, 2.0f);
    EXPECT_EQ(v.to, 4.5f);
    FadeOptions f = fadeOptions(TweenTable{{"alpha", 0}, {"time", 2}});
    EXPECT_EQ(f.alpha, 0.0f);
    EXPECT_EQ(f.time, 2.0f);
}

TEST_F(TweenTest, OptionTableRejectsUnknownKeysAndWrongKinds) {
    GameObject& g = make("Obj");
    // In order: a key no move has, a string for a number, a number for a vector, an unknown ease
    // name, an unknown loop name, a number for a flag, and a key that belongs to another kind. The
    // number 1 is not taken as true.
    const TweenTable bad[] = {
        {{"position", Vector3(1, 0, 0)}, {"speed", 2}},
        {{"position", Vector3(1, 0, 0)}, {"time", "fast"}},
        {{"position", 3}},
        {{"position", Vector3(1, 0, 0)}, {"easetype", "wobbly"}},
        {{"position", Vector3(1, 0, 0)}, {"looptype", "bounce"}},
        {{"position", Vector3(1, 0, 0)}, {"islocal", 1}},
        {{"scale", Vector3(1, 0, 0)}},
    };
    for (const auto& t : bad) EXPECT_THROW(Tween::moveTo(g, t), std::invalid_argument);
    // Which keys are allowed depends on the kind: a flag that a move accepts is an error for a
    // scale, as an ease is for a punch below.
    EXPECT_THROW(Tween::scaleTo(g, TweenTable{{"scale", Vector3(2, 2, 2)}, {"islocal", true}}),
                 std::invalid_argument);
    EXPECT_THROW(Tween::valueTo(g, TweenTable{{"from", 0}, {"onupdateparams", 1}}), std::invalid_argument);
    EXPECT_THROW(Tween::punchScale(g, TweenTable{{"amount", Vector3(1, 1, 1)}, {"easetype", "linear"}}),
                 std::invalid_argument);
    EXPECT_THROW(Tween::start(g, "wiggle", TweenTable{}), std::invalid_argument);
    // The exception comes from the call itself, before anything is listed for the object, so a
    // refused table leaves no half-made tween behind.
    EXPECT_EQ(Tween::count(g), 0);
}

TEST_F(TweenTest, SceneDataTablesStartTweensByKindName) {
    GameObject& g = make("Obj");
    GameObject& m = make("Manager");
    auto* manager = m.addComponent<Receiver>();
    // As data has no vectors or object pointers, a two-number array stands for the position with z
    // = 0 and a path for the callback target, which is looked up in the given world. The keys are
    // again free in their case, as are the kind names below.
    Json table = Json::parse(R"({"position": [2, 1], "time": 0.5, "easeType": "linear",
                                 "onComplete": "DoneWith", "onCompleteTarget": "/Manager", "onCompleteParams": 5})");
    Tween::start(g, "MoveTo", TweenTable::fromJson(table, *world));
    Tween::start(g, "punchscale",
                 TweenTable::fromJson(Json::parse(R"({"amount": [1, 1, 1], "time": 0.25})"), *world));
    // Half of the move's 0.5 s, so x is half way to 2.
    run(0.25f);
    EXPECT_FLOAT_EQ(x(g), 1.0f);
    run(0.25f);
    expectNear(g.transform().position(), {2, 1, 0});
    EXPECT_THAT(manager->calls, ElementsAre("DoneWith 5"));

    // A target path that leads nowhere is refused while the table is read, not later when the
    // callback is due. The same goes for an array with something other than numbers in it and for
    // data that is not an object at the top.
    EXPECT_THROW(TweenTable::fromJson(Json::parse(R"({"oncompletetarget": "/Nowhere"})"), *world),
                 std::invalid_argument);
    EXPECT_THROW(TweenTable::fromJson(Json::parse(R"({"position": [1, "a"]})"), *world),
                 std::invalid_argument);
    EXPECT_THROW(TweenTable::fromJson(Json::parse(R"([1, 2])"), *world), std::invalid_argument);
}

}  // namespace
