// The command line, and headless runs of the real program on a fixture scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/options.h"

namespace {

struct AppRun {
    int status;
    std::string out;
};

AppRun runApp(const std::string& args) {
    // Appended piece by piece: g++ 12 misreads the inlined concatenation of literals as out of
    // bounds (-Warray-bounds).
    std::string cmd = MINIGAMES_EXE;
    cmd.append(" ").append(args).append(" 2>&1");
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
             {"--frames"}, {"--frames", "x"}, {"--seconds", "-1"}, {"--fly"}, {"--frames", "1", "--seconds", "1"},
             {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "0x10"}, {"--seconds", "1e999"},
             {"--seconds", " 2"}, {"--seconds", "2s"}})
        EXPECT_THROW(app::parseOptions(bad), std::invalid_argument) << bad.back();
    EXPECT_DOUBLE_EQ(*app::parseOptions({"--seconds", "2.5"}).seconds, 2.5);
    EXPECT_DOUBLE_EQ(*app::parseOptions({"--seconds", ".5e1"}).seconds, 5.0);
}

// A folder given by a slip of the hand, as the script or as the preferences store, stops the
// start with a message, and the folder is left as it was.
TEST(App, AFolderGivenAsTheScriptOrTheStoreIsAnError) {
    std::string folder = ::testing::TempDir() + "app_prefs_folder";
    std::filesystem::create_directories(folder + "/keep");
    struct Case {
        std::string args;
        std::string message;
    };
    for (const Case& c : {Case{"--script app/testdata", "is a directory"},
                          Case{"--prefs " + folder, "the preferences path " + folder + " is a folder"}}) {
        AppRun r = runApp("--headless --scenes app/testdata --scene Fixture --frames 1 " + c.args);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Scene loaded"), std::string::npos) << "nothing runs";
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/keep"));
    std::size_t beside = 0;
    for (const auto& e : std::filesystem::directory_iterator(::testing::TempDir()))
        if (e.path().filename().string().rfind("app_prefs_folder", 0) == 0) ++beside;
    EXPECT_EQ(beside, 1u) << "not moved aside";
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

// The slush glass's pointer road played by the program: the full glass loads the feeding game,
// which takes the ice cream (it moves in to its place and the route flag is used up).
TEST(App, TheSlushGlassRoadHandsTheIceCreamToTheFeedingGame) {
    std::string prefs = ::testing::TempDir() + "slush_prefs.json";
    std::string dump = ::testing::TempDir() + "slush_dump.json";
    std::filesystem::remove(prefs);
    AppRun r = runApp("--headless --scene SlushGlass --script scripts/roads/slushglass.script --frames 1080 --prefs " +
                      prefs + " --dump " + dump);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Scene loaded: EatingLevel"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Exception in"), std::string::npos) << r.out;
    std::ifstream in(dump);
    nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "EatingLevel");
    EXPECT_EQ(state["preferences"]["cone"]["int"], 0);
    const nlohmann::json* iceCream = nullptr;
    for (const auto& o : state["objects"])
        if (o["name"] == "iceCream") iceCream = &o;
    ASSERT_NE(iceCream, nullptr);
    EXPECT_NEAR((*iceCream)["position"][0].get<double>(), 0, 1e-4);
    EXPECT_NEAR((*iceCream)["position"][1].get<double>(), -2.22, 1e-4);
}

TEST(App, UnknownSceneAndBadOptionsFailWithAMessage) {
    AppRun r = runApp("--headless --scenes engine/core/testdata --scene Nowhere --frames 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("unknown scene 'Nowhere'"), std::string::npos) << r.out;
    EXPECT_EQ(runApp("--frames").status, 2);
}

#include "app/games.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine.h"

namespace {

// A component whose start step fails, as a scene mistake or a faulty manager would.
struct ThrowsOnStart : engine::Behaviour {
    void start() override { throw std::runtime_error("broken start"); }
};

// Loads the scene of `dir`'s catalogue and runs one frame; answers the failures the guard logged
// ("Exception in ..." lines), which the guard would otherwise swallow.
std::vector<std::string> failuresOfLoadAndFirstFrame(const std::string& dir, const std::string& name) {
    engine::LogCapture log;
    engine::World world;
    world.setScenes(engine::SceneCatalog::load(dir));
    world.loadSceneNow(name);
    EXPECT_EQ(world.activeSceneName(), name);
    world.frame(1.0f / 60);
    std::vector<std::string> failures;
    for (const std::string& line : log.lines())
        if (line.find("Exception in") != std::string::npos) failures.push_back(line);
    return failures;
}

}  // namespace

TEST(Scenes, EverySceneOfTheBuildListLoadsAndStartsWithoutAFailure) {
    engine::registerEngine();
    app::registerGames();
    // The ads controller of the menu starts the SDK, which the app installs at launch.
    engine::ads::setCurrent(std::make_shared<engine::ads::FakeAds>());
    for (const std::string& name : engine::SceneCatalog::load("scenes").scenes) {
        SCOPED_TRACE(name);
        std::vector<std::string> failures;
        ASSERT_NO_THROW(failures = failuresOfLoadAndFirstFrame("scenes", name)) << "the scene does not load";
        EXPECT_EQ(failures, std::vector<std::string>{});
    }
    engine::ads::setCurrent(nullptr);
}

TEST(Scenes, AStartStepThatThrowsIsReportedAsAFailure) {
    engine::registerEngine();
    engine::Registry::global().add<ThrowsOnStart>("ThrowsOnStart");
    EXPECT_EQ(failuresOfLoadAndFirstFrame("app/testdata", "BrokenStart"),
              std::vector<std::string>{"Exception in ThrowsOnStart.Start: broken start"});
}

#include <cstdlib>
#include <set>
#include <filesystem>

#include "engine/services/image.h"

// The real program in its window under a virtual X server: a scripted press on a tile of the main
// menu, then a screenshot that must show the menu's drawings.
TEST(App, WindowRunUnderXvfbPressesATileAndSavesTheScene) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    std::string dir = ::testing::TempDir();
    std::string script = dir + "menu.script", png = dir + "menu.png";
    {
        std::ofstream s(script);
        s << "3.0 press /Tiles/0/6\n3.1 release\n";
    }
    std::filesystem::remove(png);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The GL driver behind SDL is unloaded at exit with allocations the leak checker cannot name;
    // the program's own memory is checked by the in-process tests.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24 -noreset' " + std::string(MINIGAMES_EXE) +
                      " --scene MainPage --seconds 3.5 --seed 1 --prefs " + dir + "xvfb_prefs.json --script " +
                      script + " --screenshot " + png + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    ASSERT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_EQ(out.find("running headless"), std::string::npos) << out;
    // The recipe tile asks for its scene, which this build does not have: logged, and the menu stays.
    EXPECT_NE(out.find("Scene 'level3' couldn't be loaded"), std::string::npos) << out;

    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = engine::decodeImage(bytes, {});
    ASSERT_TRUE(image) << "no readable screenshot\n" << out;
    EXPECT_EQ(image->width, 1280);
    // The menu is drawn from its drawings: none is a placeholder, and their outline colour shows.
    EXPECT_EQ(out.find("drawn as a placeholder"), std::string::npos) << out;
    std::set<uint32_t> colours;
    std::size_t outline = 0;
    for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
        uint8_t r = image->rgba[i], g = image->rgba[i + 1], b = image->rgba[i + 2];
        colours.insert(r << 16 | g << 8 | b);
        if (std::abs(r - 0x4a) < 4 && std::abs(g - 0x3b) < 4 && std::abs(b - 0x52) < 4) ++outline;
    }
    EXPECT_GT(colours.size(), 20u) << "the screenshot looks blank";
    EXPECT_GT(outline, 2000u) << "no drawing's outline (#4a3b52) in the picture";
}

// The first scene holds the ads controller: a headless second of it initialises the ads stand-in
// and makes the first banner and interstitial requests.
TEST(App, HeadlessMainPageInitialisesTheAdsAndRequestsTheFirstAds) {
    AppRun r = runApp("--headless --scene MainPage --seconds 1 --seed 1 --prefs " + ::testing::TempDir() +
                      "ads_prefs.json");
    EXPECT_EQ(r.status, 0) << r.out;
    std::size_t init = r.out.find("Initialization complete.");
    ASSERT_NE(init, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Requesting Banner ad.", init), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Requesting Interstitial ad.", init), std::string::npos) << r.out;
}
