// Scene files that once crashed, hung or misread the loader and the systems (kept in
// engine/testdata/hostile): each either fails its load with a short, clear error or loads and
// plays without an exception.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;
using engine::testing::Sim;

struct ArgNote : engine::Behaviour {
    void Note(int v) { engine::log("Note " + std::to_string(v)); }
    static void describe(engine::Describer<ArgNote>& d) { d.method("Note", &ArgNote::Note); }
};

std::string readFixture(const std::string& name) {
    std::ifstream in("engine/testdata/hostile/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Hostile {
    const char* file;
    const char* error;  // a part of the load error; nullptr: the scene loads and plays
};

class HostileScenes : public ::testing::TestWithParam<Hostile> {
protected:
    static void SetUpTestSuite() {
        engine::registerEngine();
        engine::Registry::global().add<ArgNote>("ArgNote");
    }
};

TEST_P(HostileScenes, FailTheLoadClearlyOrPlay) {
    const Hostile& c = GetParam();
    std::string text = readFixture(c.file);
    ASSERT_FALSE(text.empty()) << c.file;
    if (c.error) {
        try {
            Sim sim(engine::parseSceneText(text, c.file));
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.error), std::string::npos) << what;
            EXPECT_LT(what.size(), 400u) << "a short message";
        }
        return;
    }
    Sim sim(engine::parseSceneText(text, c.file));
    sim.seconds(1.0f);
    EXPECT_FALSE(sim.log().contains("Exception in"));
    EXPECT_TRUE(std::isfinite(sim.obj("A").transform().position().x));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, HostileScenes,
    ::testing::Values(Hostile{"deep_field.scene.json", "nest deeper than 100 levels"},
                      Hostile{"deep_children.scene.json", "nest deeper than 100 levels"},
                      Hostile{"tiny_loop.scene.json", "a length from 0.001"},
                      Hostile{"tinier_loop.scene.json", "a length from 0.001"},
                      Hostile{"fast_clip.scene.json", "a speed above 0"},
                      Hostile{"float_arg_int_method.scene.json", "ArgNote.Note takes an integer"},
                      Hostile{"long_int_arg.scene.json", "an integer in range"},
                      Hostile{"huge_float.scene.json", "within the float range"},
                      Hostile{"tiny_box.scene.json", nullptr}, Hostile{"zero_scale_body.scene.json", nullptr},
                      Hostile{"far_circle.scene.json", nullptr}),
    [](const auto& info) {
        std::string n = info.param.file;
        n = n.substr(0, n.find('.'));
        std::string out;
        for (char ch : n)
            if (ch != '_') out += ch;
        return out;
    });

// Loading is linear in the depth of the tree: a chain of objects as deep as the loader allows
// builds, with every path right.
TEST(SceneDepth, TheDeepestAllowedChainOfObjectsLoadsWithItsPaths) {
    engine::registerEngine();
    Json leaf = Json{{"name", "leaf"}};
    Json node = leaf;
    for (int i = 1; i < engine::kMaxSceneDepth / 2; ++i) node = Json{{"name", "n"}, {"children", Json::array({node})}};
    Sim sim(Json{{"name", "Chain"}, {"objects", Json::array({node})}});
    std::string path;
    for (int i = 1; i < engine::kMaxSceneDepth / 2; ++i) path += "/n";
    EXPECT_EQ(sim.obj(path + "/leaf").path(), path + "/leaf");

    // An in-memory tree deeper than the limit fails as a file would.
    for (int i = 0; i < engine::kMaxSceneDepth; ++i) node = Json{{"name", "n"}, {"children", Json::array({node})}};
    try {
        Sim deep(Json{{"name", "Chain"}, {"objects", Json::array({node})}});
        ADD_FAILURE() << "loaded";
    } catch (const engine::SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("objects nest deeper than 100 levels"), std::string::npos) << e.what();
        EXPECT_LT(std::string(e.what()).size(), 400u);
    }
}

// A scene that is no object fails its load like any other malformed scene.
TEST(SceneErrors, ASceneThatIsNoObjectFailsItsLoad) {
    engine::registerEngine();
    for (const Json& j : {Json::array(), Json(3), Json("DiaperLevel"), Json{{"name", 5}}})
        EXPECT_THROW(Sim sim(j), engine::SceneLoadError) << j.dump();
}

// A value quoted in an error is cut short: a wide wrong value gives a short message.
TEST(SceneErrors, QuoteValuesToABoundedLength) {
    engine::registerEngine();
    Json wide = Json::array();
    for (int i = 0; i < 10000; ++i) wide.push_back("xxxxxxxx");
    try {
        Sim sim(Json{{"name", "Wide"}, {"objects", Json::array({Json{{"name", "A"}, {"tag", wide}}})}});
        ADD_FAILURE() << "loaded";
    } catch (const engine::SceneLoadError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("expected a text, got a list [\"xxxxxxxx\""), std::string::npos) << what.substr(0, 300);
        EXPECT_NE(what.find("..."), std::string::npos);
        EXPECT_LT(what.size(), 300u);
    }
}

}  // namespace
