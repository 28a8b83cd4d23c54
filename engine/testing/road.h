// Steps of the play-through tests that walk a game on its real scene: frames until a condition
// holds, a drag of one object onto another, and a pointer road (a --script file) played frame by
// frame with checks of the state at given times.
//
//   ASSERT_TRUE(engine::testing::until(sim, [&] { return shown("/Panel"); }, 2));
//   ASSERT_TRUE(engine::testing::dragOnto(sim, "/Tools/Bottle", "/Baby", [&] { return fed(); }));
//   EXPECT_EQ(engine::testing::playRoad(sim, script, checks, 15.0), checks.size());
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/playback/script.h"
#include "engine/testing/sim.h"

namespace engine::testing {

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
// holds, running each checkpoint (in time order) once when its time comes; answers how many ran.
inline std::size_t playRoad(Sim& sim, playback::ScriptRunner& script, const std::vector<Checkpoint>& checks,
                            double end, const std::function<bool()>& stop = {}) {
    std::size_t next = 0;
    while (sim.realTime() < end && !(stop && stop())) {
        if (next < checks.size() && sim.realTime() >= checks[next].at) checks[next++].check();
        script.runDue(sim.world(), sim.realTime());
        sim.frame();
    }
    return next;
}

}  // namespace engine::testing
