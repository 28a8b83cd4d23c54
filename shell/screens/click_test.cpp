// Activity tiles: the tile table with exact-name matching, the character index taken from the
// parent's name, the failing parses, and real taps that land on the activity's scene.
#include "shell/screens/click.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "shell/screens/register_screens.h"

using engine::testing::Sim;
using Effects = std::vector<std::string>;

namespace {

// Runs the tile step and notes its effects in order: "write N" and "request Scene".
Effects effectsOf(std::string_view own, std::optional<std::string_view> parent) {
    // The list is local, so it is lost when tileStep throws. Tests that need to see what happened
    // before an exception keep their own list instead.
    Effects out;
    shell::tileStep(own, parent,
                    {.writeCharacter = [&](int c) { out.push_back("write " + std::to_string(c)); },
                     .requestScene = [&](const std::string& s) { out.push_back("request " + s); }});
    return out;
}

// Pins the whole table at once. The names after "9" are near misses such as a leading zero, a
// space or a sign, which a numeric parse or a trimmed comparison might accept.
TEST(TileStep, EachKeyWritesTheCharacterThenRequestsItsSceneAndOtherNamesDoNothing) {
    struct Row {
        const char* name;
        Effects expected;
    };
    const Row rows[] = {
        {"0", {"write 2", "request DiaperLevel"}},
        {"1", {"write 2", "request DiaperLevel"}},
        {"2", {"write 2", "request SpaLevel"}},
        {"3", {"write 2", "request DressUp"}},
        {"4", {"write 2", "request HideSeekLevel"}},
        {"5", {"write 2", "request EatingLevel"}},
        {"6", {"write 2", "request level3"}},
        {"7", {"write 2", "request Washroomlevel"}},
        {"8", {"write 2", "request checkup"}},
        // Two requests in one tap, each after its own write.
        {"9", {"write 2", "request Level1", "write 2", "request Learning"}},
        {"10", {}},
        {"09", {}},
        {" 9", {}},
        {"9 ", {}},
        {"+9", {}},
        {"", {}},
        {"Tile", {}},
    };
    // The parent is "2" throughout, so a differing line in the result can only come from the
    // tile's own name.
    for (const Row& r : rows) EXPECT_EQ(effectsOf(r.name, "2"), r.expected) << "tile '" << r.name << "'";
}

TEST(TileStep, TheParentNameIsStoredUnboundedOrEndsTheStepWhenItIsNoWholeNumber) {
    // Zero, a negative number and the largest 32-bit int go through unchanged: the step applies no
    // range of valid characters. One more than that largest value, 2147483648, is in the failing
    // list below.
    EXPECT_EQ(effectsOf("5", "0"), (Effects{"write 0", "request EatingLevel"}));
    EXPECT_EQ(effectsOf("5", "-1"), (Effects{"write -1", "request EatingLevel"}));
    EXPECT_EQ(effectsOf("5", "2147483647"), (Effects{"write 2147483647", "request EatingLevel"}));

    // A bad number throws before anything is written or requested, also for tile "9"'s two rows.
    for (const char* parent : {"Row", " 1", "1 ", "1a", "", "2147483648"})
        for (const char* tile : {"5", "9"}) {
            // Declared outside the throwing call, so it survives the exception and can show that
            // neither callback ran.
            Effects seen;
            EXPECT_THROW(
                shell::tileStep(tile, parent,
                                {.writeCharacter = [&](int) { seen.push_back("write"); },
                                 .requestScene = [&](const std::string&) { seen.push_back("request"); }}),
                engine::FormatError)
                << "parent '" << parent << "'";
            EXPECT_TRUE(seen.empty());
        }
    // A missing parent has its own error type, apart from the FormatError of an unreadable name.
    EXPECT_THROW(effectsOf("9", std::nullopt), engine::MissingReference);

    // The parent is read only for a tile whose name is a key.
    EXPECT_EQ(effectsOf("10", "Row"), Effects{});
    EXPECT_EQ(effectsOf("Tile", std::nullopt), Effects{});
}

// Taps on real tiles in a small catalogue holding the activities' scenes.
class ClickTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Component types have to be registered before a scene naming them is loaded, here Click
        // and the input side's types.
        shell::registerScreens();
        engine::registerInput();
        // The process id in the folder name keeps test processes running side by side from
        // overwriting each other's scenes.
        dir() = std::filesystem::path(::testing::TempDir()) / ("click_scenes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir());
        auto write = [](const std::string& name, const engine::Json& j) {
            std::ofstream(dir() / (name + ".scene.json")) << j.dump(1);
        };
        engine::Json tiles = engine::Json::array();
        // Two parents with the same four tiles: "3" parses as a character, "Row" does not.
        for (const char* row : {"3", "Row"}) {
            engine::Json children = engine::Json::array();
            // The tiles stand at x = -6, -4, -2 and 0. With colliders one unit wide, neighbours
            // leave a gap of one unit, so a click hits a single tile.
            float x = -6;
            for (const char* tile : {"0", "1", "9", "10"}) {
                children.push_back(
                    {{"name", tile},
                     {"position", {x, 0, 0}},
                     {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}, {{"type", "Click"}}}}});
                x += 2;
            }
            // Row "3" lies at y = 2 and "Row" at y = -2, so tiles with the same x do not overlap
            // either.
            tiles.push_back(
                {{"name", row}, {"position", {0, row[0] == '3' ? 2 : -2, 0}}, {"children", children}});
        }
        write("Tiles", {{"name", "Tiles"}, {"camera", {{"size", 5}}}, {"objects", tiles}});
        std::vector<std::string> scenes{"Tiles"};
        // Level1 gets a scene as well, so tile "9" landing on Learning cannot be put down to its
        // first request naming an unknown scene.
        for (const char* s : {"DiaperLevel", "Level1", "Learning"}) {
            write(s, {{"name", s}, {"objects", {{{"name", "Game"}}}}});
            scenes.push_back(s);
        }
        // The build list names the first scene and the loadable ones; the list starts with "Tiles"
        // and gains each scene as it is written.
        std::ofstream(dir() / "build.json") << engine::Json{{"first", "Tiles"}, {"scenes", scenes}}.dump();
    }
    static std::filesystem::path& dir() {
        // Returned by reference, so SetUpTestSuite can assign the path that tiles() reads later.
        static std::filesystem::path d;
        return d;
    }
    static Sim tiles() {
        engine::testing::SimOptions o;
        o.scenesDir = dir();
        return Sim("Tiles", 1, o);
    }
    // The default of -99 marks an unset key; no test in this fixture stores that value.
    static int character() { return engine::Prefs::getInt("CurrentCharacter", -99); }
};

TEST_F(ClickTest, ATapSavesTheRowsCharacterAndLandsOnTheActivity) {
    for (const char* tile : {"/3/0", "/3/1"}) {
        Sim sim = tiles();
        sim.frame();
        sim.click(tile);
        sim.frame();
        EXPECT_EQ(sim.scene(), "DiaperLevel") << tile;
        EXPECT_EQ(character(), 3) << tile;
    }
}

TEST_F(ClickTest, TileNineLandsOnTheLaterOfItsTwoRequests) {
    Sim sim = tiles();
    sim.frame();
    sim.click("/3/9");
    sim.frame();
    EXPECT_EQ(sim.scene(), "Learning");
    EXPECT_EQ(sim.world().sceneLoadCount(), 2);  // the first scene and Learning, nothing in between
    EXPECT_EQ(character(), 3);
}

TEST_F(ClickTest, AKeylessTileOrABadRowNameChangesNothing) {
    Sim sim = tiles();
    sim.frame();
    // 7 is neither the row's 3 nor the unset default, so a stray write would show in the last
    // check.
    engine::Prefs::setInt("CurrentCharacter", 7);

    sim.click("/3/10");
    sim.frame();
    EXPECT_EQ(sim.scene(), "Tiles");
    // The scene name alone could miss a request that is still waiting.
    EXPECT_FALSE(sim.world().pendingScene());

    for (const char* tile : {"/Row/0", "/Row/9"}) {
        // Cleared for each tile, so the message left by "/Row/0" cannot satisfy the check for
        // "/Row/9".
        sim.log().clear();
        sim.click(tile);
        sim.frame();
        EXPECT_EQ(sim.scene(), "Tiles") << tile;
        EXPECT_TRUE(sim.log().contains("Exception in Click.OnMouseDown")) << tile;
    }
    // One check covers all three taps, since nothing resets the value between them.
    EXPECT_EQ(character(), 7);
}

}  // namespace
