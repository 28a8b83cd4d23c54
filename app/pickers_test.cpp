// The pickers "Selection", "CakeSelection" and "mathSelection" in their real scenes, the menu's two
// buttons that open them, the road into the shake game and back by its Home, a pointer road
// through them (scripts/roads/pickers.script), and the walk over every scene load that presses
// make, from "MainPage", which must reach every scene of scenes/build.json.
//
// The games the pickers open are built one by one; until a game's scene is in scenes/build.json,
// the tests that need it name it in a skip. The recipe studio "level3" is not built: its card's
// load is logged as missing and the picker stays, as for the menu's tiles of unbuilt games.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/games.h"
#include "engine/ads/fake_ads.h"
#include "engine/core/main_thread.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/playback/script.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "shell/ads_controller.h"
#include "shell/screens/click.h"
#include "shell/screens/exit_panel.h"
#include "shell/screens/main_page.h"
#include "shell/sound_registries.h"

using namespace engine;
using engine::testing::Sim;

namespace {

const SceneCatalog& built() {
    static const SceneCatalog catalog = SceneCatalog::load("scenes");
    return catalog;
}
bool isBuilt(const std::string& scene) { return built().has(scene); }

// The recipe studio: no scene of this build, so its card's load is logged and the picker stays.
const char* const kNotInThisBuild = "level3";

// Each picker and the scenes of its cards; a card is named after the scene it opens.
struct Picker {
    const char* scene;
    std::vector<std::string> cards;
};
const Picker kPickers[] = {
    {"Selection",
     {"DoughMaking", "CupCakeDoughMaking", "DonutsDoughMaking", "Shake", "SlushGlass", "SlushMaking",
      "CakeSelection", "CarSelection", "PhotoGame"}},
    {"CakeSelection",
     {"CupCakeDoughMaking", "DonutsDoughMaking", "DoughMaking", "level3", "CakeMaking55", "CakeMaking56"}},
    {"mathSelection", {"Learning", "Level4b", "ShapePuzzle"}},
};

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

class Pickers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerEngine();
        app::registerGames();
    }
    void SetUp() override {
        MainThreadQueue::instance().markMainThread();
        MainThreadQueue::instance().drain();
    }
    void TearDown() override {
        MainThreadQueue::instance().drain();
        shell::ExitPanel::Instance = nullptr;
        shell::GoogleAdMobController::Instance = nullptr;
    }
    static bool noFailures(Sim& sim) {
        for (const std::string& line : sim.log().lines())
            if (line.find("Exception in") != std::string::npos) {
                ADD_FAILURE() << line;
                return false;
            }
        return true;
    }
    // Clicks and runs the frame that takes the click (and loads what it asked for).
    static void click(Sim& sim, const std::string& path) {
        sim.click(path);
        sim.frame();
    }
    // The cards of the picker's canvas, by name, in scene order.
    static std::vector<std::string> cardsOf(Sim& sim) {
        std::vector<std::string> out;
        Transform& canvas = sim.obj("/Canvas").transform();
        for (int i = 0; i < canvas.childCount(); ++i) {
            GameObject& child = canvas.getChild(i).gameObject();
            if (child.name != "HomeButton" && child.getComponent<Button>()) out.push_back(child.name);
        }
        return out;
    }
    engine::ads::FakeAdsInstalled sdk_;  // the menu's ads controller needs an SDK
};

// Every card loads its scene, also pressed while the cards are still growing in; Home loads the
// menu. The picker greets with a happy sound, and its sound registry plays the cat's sound every
// 10 s of game time.
TEST_F(Pickers, EveryCardLoadsItsSceneAndHomeLoadsTheMenu) {
    std::set<std::string> waiting;
    for (const Picker& p : kPickers) {
        SCOPED_TRACE(p.scene);
        {
            Sim sim(p.scene);
            sim.frame();
            EXPECT_EQ(cardsOf(sim), p.cards);
            EXPECT_EQ(sim.get<AudioSource>("/Sounds/HappySound").playCount(), 1u);
            auto& cat = sim.get<AudioSource>("/Sounds/CatSound");
            sim.seconds(9.9f);
            EXPECT_EQ(cat.playCount(), 0u);
            sim.seconds(0.2f);
            EXPECT_EQ(cat.playCount(), 1u);
            sim.seconds(10);
            EXPECT_EQ(cat.playCount(), 2u);
            EXPECT_TRUE(noFailures(sim));
        }
        for (const std::string& card : p.cards) {
            SCOPED_TRACE(card);
            Sim sim(p.scene);
            sim.frame();
            GameObject& button = sim.obj("/Canvas/" + card);
            EXPECT_LT(button.transform().localScale().x, 0.9f) << "pressed while it grows in";
            click(sim, "/Canvas/" + card);
            if (card == kNotInThisBuild) {
                EXPECT_TRUE(sim.log().contains("Scene 'level3' couldn't be loaded"));
                EXPECT_EQ(sim.scene(), p.scene);
            } else if (!isBuilt(card)) {
                EXPECT_TRUE(sim.log().contains("Scene '" + card + "' couldn't be loaded"));
                waiting.insert(card);
            } else {
                EXPECT_EQ(sim.scene(), card);
            }
            EXPECT_TRUE(noFailures(sim));
        }
        Sim sim(p.scene);
        sim.seconds(0.5f);
        click(sim, "/Canvas/HomeButton");
        EXPECT_EQ(sim.scene(), "MainPage");
        EXPECT_TRUE(noFailures(sim));
    }
    if (!waiting.empty()) GTEST_SKIP() << "scenes not in scenes/build.json yet: " << joined(waiting);
}

// The menu's kitchen and learning buttons appear after the other menu buttons and open
// "Selection" and "mathSelection"; the cake card of "Selection" opens "CakeSelection". The ads
// controller and the exit panel come along: the pickers ask for no interstitial, and the back
// key shows the exit panel over them.
TEST_F(Pickers, TheMenusTwoButtonsReachEveryPicker) {
    Sim sim("MainPage");
    sim.frame();
    auto* controller = shell::GoogleAdMobController::Instance.get();
    auto* panel = shell::ExitPanel::Instance.get();
    ASSERT_TRUE(controller && panel);
    auto& menu = sim.get<shell::MainPage>("/MainPage");
    ASSERT_GE(menu.Buttons.size(), 2u);
    EXPECT_EQ(menu.Buttons[menu.Buttons.size() - 2].get(), &sim.obj("/Canvas/KitchenButton"));
    EXPECT_EQ(menu.Buttons.back().get(), &sim.obj("/Canvas/LearningButton"));

    struct Step {
        const char* press;
        const char* opens;
    };
    const Step road[] = {{"/Canvas/KitchenButton", "Selection"},   {"/Canvas/CakeSelection", "CakeSelection"},
                         {"/Canvas/HomeButton", "MainPage"},       {"/Canvas/LearningButton", "mathSelection"},
                         {"/Canvas/HomeButton", "MainPage"}};
    for (const Step& s : road) {
        SCOPED_TRACE(s.press);
        // A menu button is pressed once it is shown, a card at once.
        for (int f = 0; f < 400 && !sim.obj(s.press).activeInHierarchy(); ++f) sim.frame();
        std::size_t before = sim.log().lines().size();
        click(sim, s.press);
        ASSERT_EQ(sim.scene(), s.opens);
        if (std::string(s.opens) == "MainPage") continue;
        sim.seconds(3.5f);  // past the ads controller's reload of a shown interstitial
        for (std::size_t i = before; i < sim.log().lines().size(); ++i)
            EXPECT_EQ(sim.log().lines()[i].find("Interstitial ad is"), std::string::npos) << sim.log().lines()[i];
        sim.key("back");
        sim.frame();
        EXPECT_TRUE(sim.obj("/ExitPanel/Panel").activeSelf());
        EXPECT_EQ(sim.obj("/ExitPanel/Panel").transform().localPosition(), Vector3(0, 0, 0));
        click(sim, "/ExitPanel/Panel/NoButton");
        EXPECT_EQ(sim.obj("/ExitPanel/Panel").transform().localPosition(), Vector3(1700, 0, 0));
        EXPECT_EQ(sim.scene(), s.opens) << "the panel closes nothing";
        EXPECT_EQ(shell::GoogleAdMobController::Instance.get(), controller);
        EXPECT_EQ(shell::ExitPanel::Instance.get(), panel);
        int controllers = 0;
        for (GameObject* g : sim.world().objects()) controllers += g->getComponent<shell::GoogleAdMobController>() ? 1 : 0;
        EXPECT_EQ(controllers, 1);
    }
    EXPECT_TRUE(noFailures(sim));
}

// From the menu into the shake game through "Selection", and back to "Selection" by the shake
// game's Home (the kitchen manager's Home, which loads the picker).
TEST_F(Pickers, TheShakeGamesHomeLeadsBackToTheKitchenPicker) {
    if (!isBuilt("Shake")) GTEST_SKIP() << "Shake is not in scenes/build.json yet";
    Sim sim("MainPage");
    sim.frame();
    while (!sim.obj("/Canvas/KitchenButton").activeInHierarchy()) sim.frame();
    click(sim, "/Canvas/KitchenButton");
    ASSERT_EQ(sim.scene(), "Selection");
    sim.seconds(0.5f);
    click(sim, "/Canvas/Shake");
    ASSERT_EQ(sim.scene(), "Shake");
    sim.seconds(1);
    // The shake game's home button: the one bound to its manager's Home.
    std::string home;
    for (GameObject* g : sim.world().objects())
        if (auto* b = g->getComponent<Button>(); b && g->activeInHierarchy())
            for (const MethodCall& m : b->onClick)
                if (m.method == "Home" && m.target && m.target->getComponent<kitchen::CakeMakingManager>()) home = g->path();
    ASSERT_FALSE(home.empty()) << "no shown button of the shake game is bound to its Home";
    click(sim, home);
    EXPECT_EQ(sim.scene(), "Selection");
    EXPECT_TRUE(noFailures(sim));
}

// The same roads by pointer, as `minigames --script scripts/roads/pickers.script` plays them:
// each step before the first frame whose time has reached it.
TEST_F(Pickers, ThePointerScriptGoesThroughThePickers) {
    auto script = engine::testing::loadScript("scripts/roads/pickers.script");
    Sim sim("MainPage");
    const double end = script.steps().back().time + 1;
    engine::testing::playScript(sim, script, end);
    EXPECT_TRUE(script.done());
    std::vector<std::string> loads;
    for (const std::string& line : sim.log().lines())
        if (line.rfind("Scene loaded: ", 0) == 0) loads.push_back(line.substr(14));
    EXPECT_EQ(loads, (std::vector<std::string>{"MainPage", "Selection", "CakeSelection", "CakeMaking55",
                                               "CakeSelection", "MainPage", "mathSelection", "ShapePuzzle",
                                               "MainPage"}));
    EXPECT_TRUE(noFailures(sim));
}

// ---- the graph of scene loads

// Loads a game makes on its own once it is played through (after a bake, a finished wash, a
// filled glass) or a while after a press (the car's 2 s): presses lead there, but only by
// playing, which the walk below does not do.
const std::multimap<std::string, std::string> kLoadsOfPlay = {
    {"CakeMaking", "level3"},      {"CakeMaking55", "level3"},      {"CakeMaking4", "level1"},
    {"Washroomlevel", "BrushLevel"}, {"SlushGlass", "EatingLevel"}, {"CarSelection", "RacingLevel"},
};

std::vector<Button*> buttonsOf(World& world) {
    std::vector<Button*> out;
    for (GameObject* g : world.objects())
        if (auto* b = g->getComponent<Button>()) out.push_back(b);
    return out;
}

void clickBinding(World& world, Button& button, const MethodCall& call) {
    world.system<InputSystem>()->setSelected(&button.gameObject());
    call.invoke();
}

// The scene that binding `binding` of the scene's `index`th button requests when pressed in a
// fresh copy of the scene after its first frame. A level button of the menu (MainPage's
// LoadScene) only remembers its scene: the character popup it opens loads it, so a character
// button (LoadNext) is pressed after it.
std::optional<std::string> requestOf(const std::string& scene, std::size_t index, std::size_t binding) {
    Sim sim(scene);
    sim.frame();
    std::vector<Button*> buttons = buttonsOf(sim.world());
    Button& button = *buttons.at(index);
    const MethodCall& call = button.onClick.at(binding);
    clickBinding(sim.world(), button, call);
    if (call.method == "LoadScene" && call.target && call.target->getComponent<shell::MainPage>())
        for (Button* b : buttons)
            for (const MethodCall& next : b->onClick)
                if (next.method == "LoadNext") {
                    clickBinding(sim.world(), *b, next);
                    return sim.world().pendingScene();
                }
    return sim.world().pendingScene();
}

// The scenes the presses of one scene request: every binding of every button (shown or not yet
// shown: a game's Next or Home shown later requests the same), each activity tile, and the loads
// of play above. Bindings alike (same target, method and argument) are pressed once. Each press
// is made in a copy of its own, one copy at a time (a second copy of the menu would lose its exit
// panel to the first one's).
std::set<std::string> loadsFrom(const std::string& scene) {
    std::vector<std::pair<std::size_t, std::size_t>> presses;
    std::map<std::string, std::string> tiles;  // name -> path of one tile of that name
    {
        Sim probe(scene);
        probe.frame();
        std::vector<Button*> buttons = buttonsOf(probe.world());
        std::set<std::string> alike;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t k = 0; k < buttons[i]->onClick.size(); ++k) {
                const MethodCall& m = buttons[i]->onClick[k];
                if (alike.insert((m.target ? m.target->path() : "") + "|" + m.component + "|" + m.method + "|" +
                                 m.arg.describe())
                        .second)
                    presses.emplace_back(i, k);
            }
        for (GameObject* g : probe.world().objects())
            if (g->getComponent<shell::Click>()) tiles.emplace(g->name, g->path());
    }
    std::set<std::string> out;
    for (auto [button, binding] : presses)
        if (auto s = requestOf(scene, button, binding)) out.insert(*s);
    for (const auto& [name, path] : tiles) {
        // The tile's own press; the last request of a tap is the one loaded.
        Sim sim(scene);
        sim.frame();
        sim.obj(path).require<shell::Click>().onMouseDown();
        if (auto s = sim.world().pendingScene()) out.insert(*s);
    }
    auto [from, to] = kLoadsOfPlay.equal_range(scene);
    for (auto it = from; it != to; ++it) out.insert(it->second);
    return out;
}

// Every scene of the build is reachable from the menu by presses alone.
TEST_F(Pickers, EveryBuiltSceneIsReachedFromTheMenu) {
    std::map<std::string, std::set<std::string>> graph;
    std::set<std::string> reached{"MainPage"}, missing;
    std::vector<std::string> todo{"MainPage"};
    while (!todo.empty()) {
        std::string scene = todo.back();
        todo.pop_back();
        graph[scene] = loadsFrom(scene);
        for (const std::string& next : graph[scene]) {
            if (!isBuilt(next)) missing.insert(next);
            else if (reached.insert(next).second) todo.push_back(next);
        }
    }
    std::ostringstream loads;
    for (const auto& [scene, next] : graph) loads << "\n  " << scene << " -> " << joined(next);
    std::set<std::string> unreachable;
    for (const std::string& s : built().scenes)
        if (!reached.count(s)) unreachable.insert(s);
    EXPECT_TRUE(unreachable.empty()) << "built scenes no press reaches: " << joined(unreachable) << "\nloads:"
                                     << loads.str();
    // The walk follows what it should: the pickers' cards, the menu's tiles and level buttons, a
    // game's Home.
    EXPECT_TRUE(graph["MainPage"].count("Selection") && graph["MainPage"].count("mathSelection"));
    EXPECT_TRUE(graph["MainPage"].count("Learning") && graph["MainPage"].count("checkup"));
    EXPECT_TRUE(graph["CakeMaking55"].count("CakeSelection"));
    EXPECT_TRUE(graph["DoughMaking"].count("CakeMaking")) << "the dough kitchen's Next leads to the oven";
    EXPECT_TRUE(missing.count(kNotInThisBuild)) << loads.str();
}

}  // namespace
