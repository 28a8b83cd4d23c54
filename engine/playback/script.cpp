#include "engine/playback/script.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace engine::playback {
namespace {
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
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::istringstream words(text);
        std::string timeWord;
        if (!(words >> timeWord)) continue;
        ScriptStep step;
        step.line = lineNo;
        try {
            std::size_t used = 0;
            step.time = std::stod(timeWord, &used);
            if (used != timeWord.size() || step.time < 0) throw std::invalid_argument("time");
        } catch (const std::exception&) {
            throw ScriptError(file + ":" + std::to_string(lineNo) + ": expected a time in seconds, got '" + timeWord +
                              "'");
        }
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
    std::stable_sort(r.steps_.begin(), r.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    return r;
}

ScriptRunner ScriptRunner::parseFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read script " + file);
    return parse(in, file);
}

void ScriptRunner::runDue(World& world, double now) {
    while (next_ < steps_.size() && steps_[next_].time <= now + 1e-6) {
        const ScriptStep& s = steps_[next_++];
        guard(file_ + ":" + std::to_string(s.line) + " " + s.verb, [&] { verbs().at(s.verb)(world, s.args); });
    }
}

}  // namespace engine::playback
