// The command line, and headless runs of the real program on a fixture scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/options.h"

namespace {

struct AppRun {
    int status;
    std::string out;
};

AppRun runApp(const std::string& args) {
    std::string cmd = std::string(MINIGAMES_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

}  // namespace

TEST(Options, ParsesTheCommandLineAndRejectsMistakes) {
    auto o = app::parseOptions({"--scene", "DiaperLevel", "--headless", "--frames", "10", "--seed", "3"});
    EXPECT_EQ(o.scene, "DiaperLevel");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_EQ(*o.seed, 3u);
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "x"}, {"--seconds", "-1"}, {"--fly"}, {"--frames", "1", "--seconds", "1"}})
        EXPECT_THROW(app::parseOptions(bad), std::invalid_argument);
}

TEST(App, HeadlessRunOfAFixtureSceneLogsItsLoad) {
    std::string prefs = ::testing::TempDir() + "app_prefs.json";
    std::string dump = ::testing::TempDir() + "app_dump.json";
    AppRun r = runApp("--headless --scenes app/testdata --scene Fixture --seconds 2 --prefs " + prefs +
                   " --dump " + dump);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Scene loaded: Fixture"), std::string::npos) << r.out;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"scene\": \"Fixture\""), std::string::npos);
}

TEST(App, UnknownSceneAndBadOptionsFailWithAMessage) {
    AppRun r = runApp("--headless --scenes engine/core/testdata --scene Nowhere --frames 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("unknown scene 'Nowhere'"), std::string::npos) << r.out;
    EXPECT_EQ(runApp("--frames").status, 2);
}

#include "app/games.h"
#include "engine/core/world.h"
#include "engine/engine.h"

TEST(Scenes, EverySceneOfTheBuildListLoads) {
    engine::registerEngine();
    app::registerGames();
    engine::SceneCatalog catalog = engine::SceneCatalog::load("scenes");
    for (const std::string& name : catalog.scenes) {
        engine::World world;
        world.setScenes(catalog);
        EXPECT_NO_THROW(world.loadSceneNow(name)) << name;
        EXPECT_EQ(world.activeSceneName(), name);
        EXPECT_NO_THROW(world.frame(1.0f / 60)) << name;
    }
}
