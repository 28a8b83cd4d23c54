// The --script runner: parsing, ordering, and dispatch before the frame whose time reached a step.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/playback/script.h"

using namespace engine;
using engine::playback::ScriptError;
using engine::playback::ScriptRunner;

namespace {
// Lives at file scope because the registered verb stays in the global table after the test body
// ends.
std::vector<std::string> calls;
}

TEST(Script, StepsRunInTimeOrderWhenDue) {
    ScriptRunner::addVerb("note", [](World&, const std::vector<std::string>& a) { calls.push_back(a.at(0)); });
    // The steps are out of order on purpose, with a full-line comment, a trailing comment and an
    // empty line between them.
    std::istringstream in("# a comment\n0.5 note b\n0.1 note a   # trailing\n\n2 note c\n");
    ScriptRunner r = ScriptRunner::parse(in, "t.script");
    World w;
    calls.clear();
    r.runDue(w, 0.0);
    EXPECT_TRUE(calls.empty());
    // Both 0.1 and 0.5 are due now, and the earlier time must come first although the file lists b
    // before a.
    r.runDue(w, 0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(r.done());
    r.runDue(w, 3.0);
    EXPECT_TRUE(r.done());
}

TEST(Script, MalformedLinesNameFileAndLine) {
    // Parsing needs "note" to be known, so the test registers it itself and does not depend on the
    // other test having run.
    ScriptRunner::addVerb("note", [](World&, const std::vector<std::string>&) {});
    for (auto [text, expected] : std::vector<std::pair<const char*, const char*>>{
             {"soon note x", "t.script:1: expected a time"},
             {"0.5", "t.script:1: a verb must follow"},
             {"\n1 fly away", "t.script:2: unknown verb 'fly'"},
             {"-1 note x", "expected a time"},
             // Times are finite decimals: a NaN would block every later step.
             {"nan note x", "t.script:1: expected a time"},
             {"0.5 note a\nNaN note x", "t.script:2: expected a time"},
             {"inf note x", "expected a time"},
             {"0x10 note x", "expected a time"},
             {"1e999 note x", "expected a time"},
             {"1e note x", "expected a time"}}) {
        std::istringstream in(text);
        try {
            ScriptRunner::parse(in, "t.script");
            // Reached only when parse accepts the text, which is a failure for every case here.
            ADD_FAILURE() << text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}
