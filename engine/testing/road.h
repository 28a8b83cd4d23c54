// Steps of the play-through tests that walk a game on its real scene: frames until a condition
// holds, a drag of one object onto another, a pointer road (a --script file) played frame by
// frame with checks of the state at given times, and the check that no hook failed on the way.
//
//   ASSERT_TRUE(engine::testing::until(sim, [&] { return shown("/Panel"); }, 2));
//   ASSERT_TRUE(engine::testing::dragOnto(sim, "/Tools/Bottle", "/Baby", [&] { return fed(); }));
//   EXPECT_EQ(engine::testing::playRoad(sim, script, checks, 15.0), checks.size());
//   auto script = engine::testing::loadScript("scripts/roads/oven.script");
//   engine::testing::playScript(sim, script, 35);
//   engine::testing::expectNoExceptions(sim);
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/testing/sim.h"

namespace engine::testing {

// Expects that no hook has failed so far (the failure guard logs "Exception in" for each failure),
// printing the log when one has.
inline void expectNoExceptions(Sim& sim) {
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

// Runs frames of the default length until `done` holds, for at most `maxSeconds`; answers
// whether it holds.
template <class Done>
bool until(Sim& sim, Done done, float maxSeconds) {
    for (int f = 0; f < maxSeconds * 60 && !done(); ++f) sim.frame();
    return done();
}

// Presses `what`, drags it onto `onto` until `done` holds (at most 2 s) and lets go; answers
// whether `done` held.
template <class Done>
bool dragOnto(Sim& sim, const std::string& what, const std::string& onto, Done done) {
    sim.press(what);
    sim.frame();
    sim.moveTo(onto);
    const bool held = until(sim, done, 2);
    sim.release();
    sim.frame();
    return held;
}

// A check of the state once the road's clock reaches `at` seconds.
struct Checkpoint {
    double at;
    std::function<void()> check;
};

// Plays `script` into the sim frame by frame until `end` seconds of its clock or until `stop`
// holds, running each checkpoint (in time order) once when its time comes, its failures traced
// with its time; answers how many ran.
inline std::size_t playRoad(Sim& sim, playback::ScriptRunner& script, const std::vector<Checkpoint>& checks,
                            double end, const std::function<bool()>& stop = {}) {
    std::size_t next = 0;
    while (sim.realTime() < end && !(stop && stop())) {
        if (next < checks.size() && sim.realTime() >= checks[next].at) {
            SCOPED_TRACE(checks[next].at);
            checks[next].check();
            ++next;
        }
        script.runDue(sim.world(), sim.realTime());
        sim.frame();
    }
    return next;
}

// The pointer script at `path`, the input verbs its lines use registered first.
inline playback::ScriptRunner loadScript(const std::string& path) {
    playback::registerInputVerbs();
    return playback::ScriptRunner::parseFile(path);
}

// What a test watches while playScript plays: each is optional.
struct ScriptWatch {
    // Checked before every step; the play ends when it does not hold.
    std::function<bool()> more = {};
    // Before the script's due lines of every step.
    std::function<void()> beforeStep = {};
    // After the script's due lines, before the step's frame.
    std::function<void()> beforeFrame = {};
    // After the frame, with the script's clock advanced past it.
    std::function<void(double t)> afterFrame = {};
};

// Plays `script` the way `minigames --script` does, on a clock of its own that starts at 0 s
// whatever the sim has run before: every step runs the lines due by the clock, then one frame,
// and advances the clock by the default frame (1/60 s), while the clock is below `end`. Answers
// the clock reached.
inline double playScript(Sim& sim, playback::ScriptRunner& script, double end, const ScriptWatch& watch = {}) {
    double t = 0;
    while (t < end && !(watch.more && !watch.more())) {
        if (watch.beforeStep) watch.beforeStep();
        script.runDue(sim.world(), t);
        if (watch.beforeFrame) watch.beforeFrame();
        sim.frame();
        t += 1.0 / 60.0;
        if (watch.afterFrame) watch.afterFrame(t);
    }
    return t;
}

}  // namespace engine::testing
