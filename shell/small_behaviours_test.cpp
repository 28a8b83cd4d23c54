/*
 * Loads small JSON scenes into a simulated world and checks how each small behaviour turns,
 * scales, moves, hides or flickers its object. A test registers the types, builds a Sim from a
 * fixture, advances it in frames of fixed length and compares transforms, active flags and sprite
 * renderers with frame numbers or time windows worked out beforehand. Behaviours with random waits
 * are held against the shortest and longest interval they may give. Each case builds a fresh Sim,
 * so its frame count starts at the load of that scene. Disabling and enabling, a stopped time
 * scale and incomplete scenes have cases of their own.
 */
#include "shell/small_behaviours.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "engine/playback/input_player.h"
#include "engine/tween/tween.h"

namespace {

using engine::Json;
using engine::Vector3;
using engine::testing::Sim;
using engine::testing::SimInput;

// Has to run before a Sim is built, because the scenes name their component types as strings that
// are looked up in the registry. Every test calls it, so registering the same types repeatedly in
// one process must do no harm.
void setUp() {
    engine::registerEngine();
    shell::registerSmallBehaviours(engine::Registry::global());
}

void frames(Sim& sim, int n, float dt) {
    for (int i = 0; i < n; ++i) sim.frame(dt);
}

// ---- Rotate ---------------------------------------------------------------------------------

TEST(Rotate, TurnsAboutZByItsSpeedEveryPhysicsStepWhileEnabled) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Fast", "components": [{"type": "Rotate", "speed": 3}]},
        {"name": "Default", "components": [{"type": "Rotate"}]}]})"));
    sim.fixedSteps(10);
    EXPECT_NEAR(sim.obj("Fast").transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(sim.obj("Default").transform().eulerAngles().z, 10.0f, 1e-3f);

    // Only Fast is disabled. Default keeps turning through these 5 steps, from 10 to 15 degrees,
    // and the last check of the test builds on that.
    sim.get<shell::Rotate>("Fast").setEnabled(false);
    sim.fixedSteps(5);
    EXPECT_NEAR(sim.obj("Fast").transform().eulerAngles().z, 30.0f, 1e-3f) << "keeps its angle when disabled";
    // Frames shorter than a physics step: only whole steps turn it.
    frames(sim, 4, 0.005f);
    // Four frames of 0.005 s add up to 0.02 s, which is one physics step, so Default goes from 15
    // to 16 degrees. Turning once per frame would give 19.
    EXPECT_NEAR(sim.obj("Default").transform().eulerAngles().z, 16.0f, 1e-3f);
}

// ---- HeartBeatAnimationEffect ---------------------------------------------------------------

// Frames of 1/64 s keep the pulse's float arithmetic exact: the grow adds 11/128 per frame at
// animSpeed 1, the shrink 1/32.
constexpr float kBeatDt = 1.0f / 64.0f;

// The scale z of 3 differs from x and y, so a pulse that also wrote z would show up in recordBeat.
// The two parameters are written into the parsed JSON before the load, as the component must have
// them when it arms itself.
Json heartScene(float animSpeed, float delay) {
    Json scene = Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Heart", "scale": [2, 2, 3], "components": [{"type": "HeartBeatAnimationEffect"}]}]})");
    scene["objects"][0]["components"][0]["animSpeed"] = animSpeed;
    scene["objects"][0]["components"][0]["delay"] = delay;
    return scene;
}

// Local scale x after every frame; [0] is after the load. Checks y follows x and z is untouched.
std::vector<float> recordBeat(Sim& sim, int n) {
    auto& tr = sim.obj("Heart").transform();
    // The sample taken before the first frame makes the index equal to the frame number on the
    // first call after a load. On a later call, [0] repeats the state in which the previous
    // recording ended.
    std::vector<float> xs{tr.localScale().x};
    for (int f = 1; f <= n; ++f) {
        sim.frame(kBeatDt);
        Vector3 s = tr.localScale();
        EXPECT_EQ(s.x, s.y) << "frame " << f;
        EXPECT_EQ(s.z, 3.0f) << "frame " << f;
        xs.push_back(s.x);
    }
    return xs;
}

TEST(HeartBeatAnimationEffect, BeatsFrameByFrame) {
    setUp();
    // Each row follows from the step sizes. At animSpeed 2 the grow adds 22/128 a frame, so 6
    // frames reach the peak at frame 7 and 16 shrink frames of 1/16 end at 23. A delay of 0.25 s
    // takes 16 frames where a zero delay takes one, which moves the first grow frame from 2 to 17.
    // For the next beat in the first row, 13 + 33 + 7 + 1 + 1 = 55 frames pass and growth shows in
    // frame 56.
    struct Case {
        float animSpeed, delay;
        int firstGrow, peak, backAtRest, nextGrow;  // frame numbers
    };
    // animSpeed 1: 12 grow frames, 33 shrink frames (the 32nd lands on the rest scale), a rest of
    // 7 frames (0.1 s), one frame to start the next beat and one for its zero wait.
    const Case cases[] = {
        {1, 0, 2, 13, 45, 56},
        {2, 0, 2, 7, 23, 34},
        {1, 0.25f, 17, 28, 60, 86},
    };
    // The peak is the rest scale times the default intensity, multiplied in float, because the
    // checks below compare it with == and a double product would differ in the last bits.
    const float rest = 2.0f, peak = 2.0f * 1.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE("animSpeed " + std::to_string(c.animSpeed) + " delay " + std::to_string(c.delay));
        Sim sim(heartScene(c.animSpeed, c.delay));
        std::vector<float> xs = recordBeat(sim, c.nextGrow);
        // The growth is checked for direction and bounds only, since its smooth step gives uneven
        // increments. The end points are checked exactly.
        for (int f = 0; f < c.firstGrow; ++f) EXPECT_EQ(xs[f], rest) << "frame " << f;
        for (int f = c.firstGrow; f < c.peak; ++f) {
            EXPECT_GT(xs[f], xs[f - 1]) << "frame " << f;
            EXPECT_LT(xs[f], peak) << "frame " << f;
        }
        EXPECT_EQ(xs[c.peak], peak);
        for (int f = c.peak + 1; f < c.backAtRest; ++f) {
            EXPECT_LT(xs[f], xs[f - 1]) << "frame " << f;
            EXPECT_GT(xs[f], rest) << "frame " << f;
        }
        for (int f = c.backAtRest; f < c.nextGrow; ++f) EXPECT_EQ(xs[f], rest) << "frame " << f;
        EXPECT_GT(xs[c.nextGrow], rest);
        if (c.animSpeed == 1 && c.delay == 0) {
            // The sixth grow frame: t = 66/128, smooth step 3t^2 - 2t^3 = 0.52342987.
            EXPECT_NEAR(xs[7], 2.0f + 0.2f * 0.52342987f, 1e-5f);
        }
    }
}

TEST(HeartBeatAnimationEffect, DisablingLetsTheBeatFinishAndStartsNoOther) {
    setUp();
    Sim sim(heartScene(1, 0));
    auto& beat = sim.get<shell::HeartBeatAnimationEffect>("Heart");
    // Frame 5 lies inside the growth, which runs from frame 2 to 13, so the component is disabled
    // with its routine half way through a beat.
    std::vector<float> xs = recordBeat(sim, 5);
    beat.setEnabled(false);
    std::vector<float> after = recordBeat(sim, 200);
    // Frames counted from the load: `after[i]` is frame 5 + i.
    EXPECT_EQ(after[13 - 5], 2.0f * 1.1f) << "the beat under way reaches its peak";
    // From frame 45 on the heart must stay at rest. The recording runs to frame 205, far past
    // frame 56 where another beat would have begun to grow.
    for (std::size_t i = 45 - 5; i < after.size(); ++i) EXPECT_EQ(after[i], 2.0f) << "frame " << 5 + i;
}

TEST(HeartBeatAnimationEffect, EnablingAgainTakesTheCurrentScaleAsTheRestScale) {
    setUp();
    Sim sim(heartScene(1, 0));
    auto& beat = sim.get<shell::HeartBeatAnimationEffect>("Heart");
    recordBeat(sim, 13);  // at the peak, 2.2
    beat.setEnabled(false);
    // No frame passes between the two calls or before the fields are read, so the new scales must
    // be taken inside the enabling itself. The current 2.2 becomes the rest scale and 2.2 x 1.1 =
    // 2.42 the peak.
    beat.setEnabled(true);
    EXPECT_EQ(beat.startScaleX, 2.0f * 1.1f);
    EXPECT_EQ(beat.endScaleY, 2.0f * 1.1f * 1.1f);
    std::vector<float> xs = recordBeat(sim, 300);
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    EXPECT_GE(*lo, beat.startScaleX);
    EXPECT_LE(*hi, beat.endScaleX);
    // The old peak was 2.2, so a value above 2.4 can only come from a beat that uses the newly
    // taken scales.
    EXPECT_GT(*hi, 2.4f) << "it beats between the new rest and peak";
}

// Something else sets the scale right after the grow reached its peak: the shrink is skipped; a
// scale above the rest ends the beating, one at or below it rests and beats again.
TEST(HeartBeatAnimationEffect, AScaleChangedDuringTheBeatSkipsTheShrink) {
    setUp();
    struct Case {
        float setTo;
        bool beatsAgain;
    };
    // Both values lie below the peak of 2.2, one above the rest scale of 2 and one below it, so
    // the two rows take different ways after the skipped shrink.
    for (const Case c : {Case{2.1f, false}, Case{1.9f, true}}) {
        SCOPED_TRACE(c.setTo);
        Sim sim(heartScene(1, 0));
        recordBeat(sim, 13);
        sim.obj("Heart").transform().setLocalScale({c.setTo, c.setTo, 3});
        std::vector<float> xs = recordBeat(sim, 200);
        // xs[i] is frame 13 + i. The rest ends at frame 21, the next beat grows from frame 23.
        for (int i = 1; i < 10; ++i) EXPECT_EQ(xs[i], c.setTo) << "frame " << 13 + i;
        if (c.beatsAgain) {
            // xs[10] is frame 23. The new beat grows from the rest scale taken when armed, not
            // from the 1.9 set here, so the scale jumps above 2 in its first grow frame.
            EXPECT_GT(xs[10], 2.0f);
        } else {
            // Checked up to frame 213: neither a late shrink nor another beat may touch the scale
            // that was set.
            for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], c.setTo) << "frame " << 13 + i;
        }
    }
}

// ---- ShakePosition --------------------------------------------------------------------------

constexpr float kShakeDt = 1.0f / 64.0f;  // 64 frames a second

// Positions after each recorded frame. Unlike recordBeat, there is no sample from before the first
// frame, so frame f sits at index f - 1.
struct Track {
    std::vector<Vector3> shaker, turned;
};

Track recordShake(Sim& sim, int n) {
    Track t;
    for (int f = 0; f < n; ++f) {
        sim.frame(kShakeDt);
        t.shaker.push_back(sim.obj("Shaker").transform().position());
        t.turned.push_back(sim.obj("Turned").transform().position());
    }
    return t;
}

// Shaker stands away from the origin, so a punch that wrote absolute positions would be seen.
// Turned is rotated by 90 degrees to tell its own y axis from the world's.
Json shakeScene() {
    return Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Shaker", "position": [1, 2, 0], "components": [{"type": "ShakePosition"}]},
        {"name": "Turned", "position": [-3, 0, 0], "rotation": 90, "components": [{"type": "ShakePosition"}]}]})");
}

// Largest distance from `rest` over frames [from, to] (1-based frame numbers).
float swing(const std::vector<Vector3>& track, int from, int to, Vector3 rest) {
    // Both ends are included, and from must be at least 1 and to at most the track's length, as
    // nothing here checks the index. A range with from above to gives 0, which would pass a "less
    // than" check without testing anything.
    float m = 0;
    for (int f = from; f <= to; ++f)
        m = std::max(m, (track[static_cast<std::size_t>(f - 1)] - rest).magnitude());
    return m;
}

TEST(ShakePosition, PunchesForOneSecondEveryTwoSecondsAlongItsOwnY) {
    setUp();
    Sim sim(shakeScene());
    // Six seconds hold three whole cycles. The last window below ends at frame 256 + 128 = 384,
    // which is the last frame recorded.
    Track t = recordShake(sim, 6 * 64);
    const Vector3 rest{1, 2, 0}, turnedRest{-3, 0, 0};
    // A punch starts with the enable step (at the load) and at 2 s and 4 s; each lasts 64 frames.
    for (int start : {0, 128, 256}) {
        SCOPED_TRACE(start);
        // The motion is looked for up to 63 frames after the start only, because in the 64th the
        // punch is over and the object is already back at its rest position.
        EXPECT_GT(swing(t.shaker, start + 1, start + 63, rest), 0.1f);
        EXPECT_LT(swing(t.shaker, start + 64, start + 128, rest), 1e-5f) << "at rest between punches";
    }
    for (std::size_t i = 0; i < t.shaker.size(); ++i) {
        EXPECT_FLOAT_EQ(t.shaker[i].x, 1.0f);
        EXPECT_FLOAT_EQ(t.shaker[i].z, 0.0f);
        EXPECT_NEAR(t.turned[i].y, 0.0f, 1e-5f) << "the turned object punches along its own y: world x";
    }
    EXPECT_GT(swing(t.turned, 1, 63, turnedRest), 0.1f);
}

TEST(ShakePosition, DisablingFreezesThePunchAndEndsTheLoop) {
    setUp();
    {
        SCOPED_TRACE("disabled during the first punch, enabled again later");
        Sim sim(shakeScene());
        auto& shake = sim.get<shell::ShakePosition>("Shaker");
        recordShake(sim, 32);
        shake.setEnabled(false);
        const Vector3 frozen = sim.obj("Shaker").transform().position();
        // Makes sure the punch was caught away from its rest position; otherwise the check that it
        // stays frozen would prove nothing.
        EXPECT_GT((frozen - Vector3{1, 2, 0}).magnitude(), 0.01f);
        Track t = recordShake(sim, 300);
        EXPECT_LT(swing(t.shaker, 1, 300, frozen), 1e-6f);

        // Enabling resumes the frozen punch, which ends after its remaining half second; the
        // cycles go on from there.
        shake.setEnabled(true);
        // Frames count from the enabling here. The remaining 32 frames of the old punch bring it
        // to rest by frame 33, and the next one starts 2 s after the enabling, in frame 129. Had
        // the old schedule gone on, a punch would have begun at 6 s from the load, 52 frames after
        // the enabling, inside the span checked for rest.
        t = recordShake(sim, 256);
        EXPECT_LT(swing(t.shaker, 33, 128, {1, 2, 0}), 1e-5f);
        EXPECT_GT(swing(t.shaker, 129, 191, {1, 2, 0}), 0.1f);
    }
    {
        SCOPED_TRACE("disabled between punches, after the loop restarted itself");
        Sim sim(shakeScene());
        // At 3.5 s the punch that began at 2 s has ended and the next is due at 4 s, 32 frames
        // into the new track. The swing of Turned from frame 33 to 95 shows that this punch is
        // really due then.
        recordShake(sim, 224);  // 3.5 s
        sim.get<shell::ShakePosition>("Shaker").setEnabled(false);
        Track t = recordShake(sim, 300);
        EXPECT_LT(swing(t.shaker, 1, 300, {1, 2, 0}), 1e-6f) << "no punch begins at 4 s";
        EXPECT_GT(swing(t.turned, 33, 95, {-3, 0, 0}), 0.1f) << "the other object keeps shaking";
    }
}

// ---- EyeClose -------------------------------------------------------------------------------

struct Blink {
    double shown, hidden;  // times at which the closed eyes appear and go again
};

TEST(EyeClose, BlinksForAMomentAtRandomIntervals) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Face", "components": [{"type": "EyeClose", "closeEye": "/Face/Closed"}],
         "children": [{"name": "Closed", "components": [{"type": "SpriteRenderer"}]}]}]})"));
    // Closed is active in the scene as loaded, so the first change seen is the overlay going away.
    // That time is kept apart in firstHide, as it ends no recorded blink.
    engine::GameObject& closed = sim.obj("Closed");
    const float dt = 0.01f;
    // A wait can end only on a frame, so a measured time may exceed the drawn one by up to one
    // frame. The checks below allow this once for each wait in the span they measure.
    const double tol = dt + 1e-4;
    double firstHide = -1;
    std::vector<Blink> blinks;
    bool was = closed.activeSelf();
    for (int f = 0; f < 6000; ++f) {
        sim.frame(dt);
        bool now = closed.activeSelf();
        double t = sim.world().time().time;
        if (was && !now) {
            // A second hide can only follow a show, so blinks has an entry by the time back() is
            // used. The last blink may keep hidden at -1 when the run ends during it, and the loop
            // over the results leaves that entry out.
            if (firstHide < 0)
                firstHide = t;
            else
                blinks.back().hidden = t;
        } else if (!was && now) {
            blinks.push_back({t, -1});
        }
        was = now;
    }
    // The 6000 frames are 60 s. The first blink comes by about 2.62 s and each later one at most
    // 2.93 s after the last, so the 20th is due by 2.62 + 19 x 2.93 = 58.3 s even if every wait is
    // the longest.
    ASSERT_GE(blinks.size(), 20u);
    EXPECT_GE(firstHide, 1.8);
    EXPECT_LE(firstHide, 2.2 + tol);
    EXPECT_GE(blinks[0].shown - firstHide, 0.3 - 1e-4);
    EXPECT_LE(blinks[0].shown - firstHide, 0.4 + tol);
    double shortest = 10, longest = 0;
    for (std::size_t i = 0; i + 1 < blinks.size(); ++i) {
        SCOPED_TRACE(i);
        double closedFor = blinks[i].hidden - blinks[i].shown;
        EXPECT_GE(closedFor, 0.2 - 1e-4);
        EXPECT_LE(closedFor, 0.3 + tol);
        // Open again: the first wait of the next cycle, then the wait before the eyes close.
        double openFor = blinks[i + 1].shown - blinks[i].hidden;
        // A first wait of 1.8 to 2.2 s and a second of 0.3 to 0.4 s add up to 2.1 to 2.6 s. With
        // the 0.2 to 0.3 s of closed eyes, the whole period is 2.3 to 2.9 s.
        EXPECT_GE(openFor, 2.1 - 1e-4);
        EXPECT_LE(openFor, 2.6 + 2 * tol);
        double period = blinks[i + 1].shown - blinks[i].shown;
        EXPECT_GE(period, 2.3 - 1e-4);
        EXPECT_LE(period, 2.9 + 3 * tol);
        shortest = std::min(shortest, period);
        longest = std::max(longest, period);
    }
    // The period can vary by 0.6 s in all. Frame rounding alone moves it by no more than about
    // 0.03 s, so a spread of 0.2 s needs waits that really differ.
    EXPECT_GT(longest - shortest, 0.2) << "the intervals are drawn at random";
}

TEST(EyeClose, EnablingRestartsTheCycleFromItsBeginning) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Face", "components": [{"type": "EyeClose", "closeEye": "/Face/Closed"}],
         "children": [{"name": "Closed", "components": [{"type": "SpriteRenderer"}]}]}]})"));
    engine::GameObject& closed = sim.obj("Closed");
    auto& eye = sim.get<shell::EyeClose>("Face");
    // Run to the middle of the first blink.
    int guard = 0;
    while (closed.activeSelf() && ++guard < 1000) sim.frame(0.01f);
    while (!closed.activeSelf() && ++guard < 1000) sim.frame(0.01f);
    // The guard limits both loops together to 1000 frames, or 10 s. If the overlay never changes,
    // the test fails here instead of running forever.
    ASSERT_TRUE(closed.activeSelf());
    eye.setEnabled(false);
    eye.setEnabled(true);
    const double restarted = sim.world().time().time;
    while (closed.activeSelf() && ++guard < 2000) sim.frame(0.01f);
    const double open = sim.world().time().time - restarted;
    // The cycle that was interrupted would have hidden the overlay within 0.3 s, so 1.8 s or more
    // shows that it was dropped and a new one began.
    EXPECT_GE(open, 1.8 - 1e-4) << "the closed eyes stay until the first wait of a new cycle is over";
    EXPECT_LE(open, 2.2 + 0.0101);
}

// ---- EyeMovement ----------------------------------------------------------------------------

Json eyeScene() {
    // Face is offset so that world and local positions differ, and Pupil starts at z 0.5 so that
    // forcing z to 0 can be seen.
    return Json::parse(R"({"name": "Fixture", "camera": {"size": 5}, "objects": [
        {"name": "Face", "position": [2, 1, 0], "children": [
            {"name": "Pupil", "position": [0, 0, 0.5], "components": [{"type": "EyeMovement"}]}]}]})");
}

TEST(EyeMovement, FollowsTheHeldPointerAtOneUnitPerSecondInsideItsBox) {
    setUp();
    struct Case {
        engine::Vector2 pointer;
        Vector3 settled;  // local position
    };
    // The pointers are world points and the settled positions are local to Face at (2, 1). The
    // pointer (8, 1) is local (6, 0) and is clamped to x 0.2; (2.1, 1.05) is local (0.1, 0.05),
    // which lies inside the box and is reached as it is.
    const Case cases[] = {
        {{8, 1}, {0.2f, 0, 0}},
        {{-8, -4}, {-0.2f, -0.2f, 0}},
        {{2.1f, 1.05f}, {0.1f, 0.05f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::toString(Vector3(c.pointer)));
        Sim sim(eyeScene());
        auto& tr = sim.obj("Pupil").transform();
        SimInput::pressAt(sim.world(), SimInput::worldToScreen(sim.world(), c.pointer));
        sim.frame(1.0f / 64);
        EXPECT_FLOAT_EQ(tr.localPosition().z, 0.0f) << "z is forced to 0";
        frames(sim, 7, 1.0f / 64);
        // Only the first case moves along x alone, so only there does x grow by the full 1/64 a
        // frame. After 8 frames it is at 0.125, still short of the limit of 0.2.
        if (c.pointer.y == 1) {
            EXPECT_NEAR(tr.localPosition().x, 0.125f, 2e-4f) << "8 frames at 1 unit per second";
        }
        // Nearly two more seconds, far more than the 0.2 to 0.3 s any of these targets needs at
        // one unit per second.
        frames(sim, 120, 1.0f / 64);
        EXPECT_NEAR(tr.localPosition().x, c.settled.x, 1e-4f);
        EXPECT_NEAR(tr.localPosition().y, c.settled.y, 1e-4f);
        EXPECT_FLOAT_EQ(tr.localPosition().z, 0.0f);
    }
}

TEST(EyeMovement, DriftsBackLinearlyOverHalfASecondWhenReleased) {
    setUp();
    Sim sim(eyeScene());
    auto& tr = sim.obj("Pupil").transform();
    SimInput::pressAt(sim.world(), SimInput::worldToScreen(sim.world(), {8, 1}));
    frames(sim, 64, 1.0f / 64);
    ASSERT_NEAR(tr.localPosition().x, 0.2f, 1e-5f);
    SimInput::release(sim.world());
    sim.frame(1.0f / 64);  // the return starts in this frame
    // The return takes 0.5 s, or 32 frames. A linear one is at half of 0.2 after 16 of them, and
    // the second 16 must bring it fully back.
    frames(sim, 16, 1.0f / 64);
    EXPECT_NEAR(tr.localPosition().x, 0.1f, 1e-5f) << "halfway after 0.25 s";
    frames(sim, 16, 1.0f / 64);
    EXPECT_NEAR(tr.localPosition().x, 0.0f, 1e-6f);
    EXPECT_NEAR(tr.localPosition().y, 0.0f, 1e-6f);
}

// ---- LipsAnim -------------------------------------------------------------------------------

Json lipsScene() {
    // Lips is a root object beside Mouth, not its child, so switching Mouth off later leaves Lips
    // active.
    return Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Mouth", "components": [{"type": "LipsAnim", "Lips": "/Lips"}]},
        {"name": "Lips"}]})");
}

TEST(LipsAnim, ClosesFlatAndOpensAgainAtRandomIntervals) {
    setUp();
    Sim sim(lipsScene());
    auto& lips = sim.obj("Lips").transform();
    const float dt = 0.01f;
    const double tol = 2 * dt + 1e-4;
    std::vector<double> closes, reopens;
    float last = 1;
    double lastTime = 0;
    bool flat = false;
    for (int f = 0; f < 3000; ++f) {
        sim.frame(dt);
        // The changes are found by comparing with exactly 1 and exactly 0, so the tweens must end
        // on those very values. A mouth that stopped just short of either would never be counted.
        float y = lips.localScale().y;
        // A tween takes no step in the frame it is created: it began one frame before the change.
        if (last == 1 && y < 1) closes.push_back(lastTime);
        if (last == 0 && y > 0) reopens.push_back(lastTime);
        if (y == 0) flat = true;
        EXPECT_FLOAT_EQ(lips.localScale().x, 1.0f);
        last = y;
        lastTime = sim.realTime();
    }
    EXPECT_TRUE(flat);
    // The first close comes by about 2.02 s and the others at most 2.42 s apart, so ten of them
    // fit into 2.02 + 9 x 2.42 = 23.8 s of the 30 s run.
    ASSERT_GE(closes.size(), 10u);
    // The run may end while the mouth is still closed, so one reopening may be missing. The loop
    // below stops before the last close and therefore always finds its partner.
    ASSERT_GE(reopens.size(), closes.size() - 1);
    EXPECT_GE(closes[0], 1.5 - 1e-4);
    EXPECT_LE(closes[0], 2.0 + tol);
    for (std::size_t i = 0; i + 1 < closes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(reopens[i] - closes[i], 0.3 - 1e-4);
        EXPECT_LE(reopens[i] - closes[i], 0.4 + tol);
        // The first wait of 1.5 to 2.0 s and the closed time of 0.3 to 0.4 s give a period of 1.8
        // to 2.4 s.
        EXPECT_GE(closes[i + 1] - closes[i], 1.8 - 1e-4);
        EXPECT_LE(closes[i + 1] - closes[i], 2.4 + tol);
    }
}

TEST(LipsAnim, WithoutLipsOnlyWaitsAndADeactivationEndsItForGood) {
    setUp();
    {
        Sim sim(Json::parse(
            R"({"name": "Fixture", "objects": [{"name": "Mouth", "components": [{"type": "LipsAnim"}]}]})"));
        sim.seconds(10);
        // An unset Lips is allowed, unlike the unset closeEye in the last test: the scene loads,
        // and 10 s cover several cycles without an exception in the log.
        EXPECT_FALSE(sim.log().contains("Exception"));
    }
    {
        Sim sim(lipsScene());
        // One second is less than the shortest first wait of 1.5 s, so the routine is ended before
        // it has touched Lips.
        sim.seconds(1);
        sim.obj("Mouth").setActive(false);
        sim.frame();
        sim.obj("Mouth").setActive(true);
        sim.seconds(10);
        // The sequence begins in start(), which does not run again on reactivation, so after 10
        // more seconds the mouth is still open and no tween was made for it.
        EXPECT_FLOAT_EQ(sim.obj("Lips").transform().localScale().y, 1.0f);
        EXPECT_EQ(engine::Tween::count(sim.obj("Lips")), 0);
    }
}

// ---- chain ----------------------------------------------------------------------------------

Json chainScene() {
    return Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Chain", "components": [{"type": "SpriteRenderer"}, {"type": "chain"}],
         "children": [{"name": "Link", "components": [{"type": "SpriteRenderer"}]}]}]})");
}

TEST(Chain, FlickersEveryTenthOfASecondAndStopsOnTheChildsSprite) {
    setUp();
    Sim sim(chainScene());
    auto& own = sim.get<engine::SpriteRenderer>("Chain");
    auto& link = sim.get<engine::SpriteRenderer>("Link");
    // Frames of 0.02 s: five frames with the own sprite, five with the child's.
    for (int f = 1; f <= 12; ++f) {
        sim.frame(0.02f);
        // One phase of 0.1 s is five frames of 0.02 s. The integer division gives 0 for frames 1
        // to 4 (own sprite), 1 for 5 to 9 (the child's) and 2 for 10 to 14 (own again).
        const bool ownShown = (f / 5) % 2 == 0;
        EXPECT_EQ(own.enabled(), ownShown) << "frame " << f;
        EXPECT_EQ(link.enabled(), !ownShown) << "frame " << f;
    }
    // Disabled while the own sprite shows: the cycle under way finishes, then it stops.
    sim.get<shell::chain>("Chain").setEnabled(false);
    // The chain was disabled after frame 12, inside the own-sprite phase of frames 10 to 14. The
    // stop flag is read only when a cycle starts, so the child's sprite still comes on at frame 15
    // and then stays.
    for (int f = 13; f <= 80; ++f) {
        sim.frame(0.02f);
        const bool ownShown = f < 15;
        EXPECT_EQ(own.enabled(), ownShown) << "frame " << f;
        EXPECT_EQ(link.enabled(), !ownShown) << "frame " << f;
    }
    sim.get<shell::chain>("Chain").setEnabled(true);
    EXPECT_TRUE(own.enabled()) << "enabling starts a cycle at once";
    for (int f = 81; f <= 100; ++f) {
        sim.frame(0.02f);
        // The phases count from the enabling after frame 80, so frames 81 to 84 show the own
        // sprite again and 85 to 89 the child's.
        const bool ownShown = ((f - 80) / 5) % 2 == 0;
        EXPECT_EQ(own.enabled(), ownShown) << "frame " << f;
    }
}

// ---- time scale 0 ---------------------------------------------------------------------------

TEST(SmallBehaviours, AtTimeScaleZeroGameTimeStandsStillAndRealTimeGoesOn) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Heart", "scale": [2, 2, 1], "components": [{"type": "HeartBeatAnimationEffect"}]},
        {"name": "Shaker", "position": [1, 2, 0], "components": [{"type": "ShakePosition"}]},
        {"name": "Spinner", "components": [{"type": "Rotate"}]},
        {"name": "Face", "components": [{"type": "EyeClose", "closeEye": "/Face/Closed"}],
         "children": [{"name": "Closed", "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "Mouth", "components": [{"type": "LipsAnim", "Lips": "/Lips"}]},
        {"name": "Lips"},
        {"name": "Chain", "components": [{"type": "SpriteRenderer"}, {"type": "chain"}],
         "children": [{"name": "Link", "components": [{"type": "SpriteRenderer"}]}]}]})"));
    // Set before the first frame, so no game time passes and every object must still be in the
    // state it was loaded in.
    sim.world().time().timeScale = 0;
    auto& own = sim.get<engine::SpriteRenderer>("Chain");
    int flips = 0;
    bool was = own.enabled();
    for (int f = 0; f < 250; ++f) {
        sim.frame(0.02f);
        EXPECT_EQ(sim.obj("Heart").transform().localScale().x, 2.0f);
        EXPECT_EQ(sim.obj("Shaker").transform().position(), Vector3(1, 2, 0));
        EXPECT_NEAR(sim.obj("Spinner").transform().eulerAngles().z, 0.0f, 1e-4f);
        EXPECT_TRUE(sim.obj("Closed").activeSelf());
        EXPECT_EQ(sim.obj("Lips").transform().localScale().y, 1.0f);
        if (own.enabled() != was) ++flips;
        was = own.enabled();
    }
    // 250 frames of 0.02 s are 5 s of real time, which gives about 50 changes at one every 0.1 s.
    // The bound leaves room for a few that fall a frame late.
    EXPECT_GE(flips, 45) << "chain flickers in real time";
    EXPECT_GE(engine::Tween::count(sim.obj("Lips")), 1)
        << "LipsAnim keeps its timing; its tweens stand still";

    // The same scene goes on for 3 s of game time. That is enough for a heart beat, a punch and
    // the first hiding of the overlay, due after at most 2.2 s, and it turns the spinner by about
    // 150 degrees, below the 360 at which the angle would wrap.
    sim.world().time().timeScale = 1;
    float heartMax = 0, shakeMax = 0;
    bool blinked = false;
    for (int f = 0; f < 150; ++f) {
        sim.frame(0.02f);
        heartMax = std::max(heartMax, sim.obj("Heart").transform().localScale().x);
        shakeMax =
            std::max(shakeMax, (sim.obj("Shaker").transform().position() - Vector3(1, 2, 0)).magnitude());
        blinked = blinked || !sim.obj("Closed").activeSelf();
    }
    EXPECT_GT(heartMax, 2.1f);
    EXPECT_GT(shakeMax, 0.1f);
    EXPECT_TRUE(blinked);
    EXPECT_GT(sim.obj("Spinner").transform().eulerAngles().z, 100.0f);
}

// ---- scene checks ---------------------------------------------------------------------------

TEST(SmallBehaviours, ScenesMissingWhatTheyNeedFailToLoad) {
    setUp();
    // In order: EyeClose without closeEye, closeEye on an object without a SpriteRenderer, chain
    // without a child, chain without its own SpriteRenderer, and chain whose child has none.
    const char* scenes[] = {
        R"({"objects": [{"name": "Face", "components": [{"type": "EyeClose"}]}]})",
        R"({"objects": [{"name": "Face", "components": [{"type": "EyeClose", "closeEye": "/Eye"}]}, {"name": "Eye"}]})",
        R"({"objects": [{"name": "Chain", "components": [{"type": "SpriteRenderer"}, {"type": "chain"}]}]})",
        R"({"objects": [{"name": "Chain", "components": [{"type": "chain"}],
            "children": [{"name": "Link", "components": [{"type": "SpriteRenderer"}]}]}]})",
        R"({"objects": [{"name": "Chain", "components": [{"type": "SpriteRenderer"}, {"type": "chain"}],
            "children": [{"name": "Link"}]}]})",
    };
    for (const char* s : scenes) {
        SCOPED_TRACE(s);
        // The error must come from building the Sim itself, before any frame runs.
        EXPECT_THROW(Sim{Json::parse(s)}, engine::SceneLoadError);
    }
}

}  // namespace
