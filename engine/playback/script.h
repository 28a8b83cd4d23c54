// Timed input scripts, played by `minigames --script FILE` in the window or headless: one step per line,
// "<seconds> <verb> <arguments...>", '#' starts a comment. Steps run in time order, each before the
// first frame whose time has reached it:
//
//   0.5 press /Tools/TissueHolder/TissueTool
//   0.6 move 1.0 -0.5
//   2.0 release
//   2.5 click /Canvas/HomeButton
//   3.0 key back
//
// Verbs come from the engine modules (the input module registers the pointer and key verbs), so
// this runner only parses, orders and dispatches; an unknown verb is an error before the run.
#pragma once
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::playback {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptStep {
    double time = 0.0;
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

class ScriptRunner {
public:
    using Verb = std::function<void(World&, const std::vector<std::string>& args)>;
    static void addVerb(std::string name, Verb verb);
    static bool hasVerb(const std::string& name);

    // Throws ScriptError with the file and line for a malformed line or an unknown verb.
    static ScriptRunner parse(std::istream& in, const std::string& file);
    static ScriptRunner parseFile(const std::string& file);

    // Runs every step due at `now` (seconds since the run began); a failing step is logged.
    void runDue(World& world, double now);
    bool done() const { return next_ >= steps_.size(); }
    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::string file_;
};

}  // namespace engine::playback
