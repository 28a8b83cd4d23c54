/*
 * Reads timed steps from text, sorts them and hands each one to a verb looked up by name in a
 * process-wide table. Verbs must be registered before parse, which rejects names it does not find.
 * runDue then moves a cursor through the sorted steps, so repeated calls with a growing time run
 * each step once.
 */
#include "engine/playback/script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine::playback {
namespace {
// A function-local static is built on first use, so registration works even during static
// initialisation elsewhere.
std::map<std::string, ScriptRunner::Verb>& verbs() {
    static std::map<std::string, ScriptRunner::Verb> v;
    return v;
}
}  // namespace

void ScriptRunner::addVerb(std::string name, Verb verb) { verbs()[std::move(name)] = std::move(verb); }
bool ScriptRunner::hasVerb(const std::string& name) { return verbs().count(name) > 0; }

ScriptRunner ScriptRunner::parse(std::istream& in, const std::string& file) {
    ScriptRunner r;
    r.file_ = file;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        // The cut happens before splitting into words, so an argument cannot contain '#'.
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::istringstream words(text);
        std::string timeWord;
        if (!(words >> timeWord)) continue;
        ScriptStep step;
        step.line = lineNo;
        if (!tryParseDecimal(timeWord, step.time) || step.time < 0)
            throw ScriptError(file + ":" + std::to_string(lineNo) +
                              ": expected a time in seconds (a decimal number, 0 or more), got '" + timeWord + "'");
        if (!(words >> step.verb))
            throw ScriptError(file + ":" + std::to_string(lineNo) + ": a verb must follow the time");
        if (!hasVerb(step.verb)) {
            std::string known;
            for (auto& [n, _] : verbs()) known += (known.empty() ? "" : ", ") + n;
            throw ScriptError(file + ":" + std::to_string(lineNo) + ": unknown verb '" + step.verb + "' (known: " + known +
                              ")");
        }
        for (std::string a; words >> a;) step.args.push_back(a);
        r.steps_.push_back(std::move(step));
    }
    // Stability keeps steps of equal time in file order.
    std::stable_sort(r.steps_.begin(), r.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    return r;
}

ScriptRunner ScriptRunner::parseFile(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw ScriptError("script " + file + " is a directory, not a file");
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read script " + file);
    ScriptRunner r = parse(in, file);
    // getline ends the loop on a read error as well as at the end of the file; only bad() tells
    // them apart.
    if (in.bad()) throw ScriptError("cannot read script " + file);
    return r;
}

void ScriptRunner::runDue(World& world, double now) {
    while (next_ < steps_.size() && steps_[next_].time <= now + 1e-6) {
        // The cursor moves before the dispatch, so a failing step is not tried again.
        const ScriptStep& s = steps_[next_++];
        guard(file_ + ":" + std::to_string(s.line) + " " + s.verb, [&] { verbs().at(s.verb)(world, s.args); });
    }
}

}  // namespace engine::playback
