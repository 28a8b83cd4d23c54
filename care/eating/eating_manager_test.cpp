// The feeding game on its real scene file: the road from the menu's tile through milk mode to a
// drinking character and on through cereal mode to the spoon, and the edge cases of its start
// step, mode buttons and machines.
#include "care/eating/eating_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/games.h"
#include "care/eating/drag4.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "shell/tween_helpers.h"

namespace {

using care::Drag4;
using care::EatingManager;
using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    engine::registerEngine();
    app::registerGames();
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

constexpr const char* kMilkTool = "/Feederworking/sugar";
constexpr const char* kSugarTool = "/Feederworking/sugartool";
constexpr const char* kWarmerBottle = "/Feederworking/feeder";
constexpr const char* kWarmer = "/Feederworking/FeederMachine";
constexpr const char* kWarmerTarget = "/Feederworking/FeederMachine/Body/bg";
constexpr const char* kCerealMilk = "/Feederworking2/sugar";
constexpr const char* kCerealSugar = "/Feederworking2/sugartool";
constexpr const char* kBowl = "/Feederworking2/feeder";
constexpr const char* kCerealMachine = "/Feederworking2/FeederMachine2";
constexpr const char* kSpoon = "/TableFoods/Food4/Plate/spoon";
constexpr const char* kMachineButton = "/Canvas/FeederMachineButton";
constexpr const char* kMachineHand = "/Canvas/FeederMachineButtonHand";
constexpr const char* kSlider = "/Canvas/StatusSlider";
constexpr Vector3 kToolSpot{3.13f, -1.66f, 0};

std::string character(int i) {
    return "/Characters/Character" + std::to_string(i);
}
std::string mouth(int i) {
    return character(i) + "/mouthCollider";
}

// The scene under test, with the steps of the road; each step checks what it needs to go on.
struct Game {
    Sim sim;
    explicit Game(const std::string& scene = "EatingLevel") : sim(scene, 3) {}

    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Vector3 at(const std::string& p) { return obj(p).transform().position(); }
    bool shown(const std::string& p) { return obj(p).activeInHierarchy(); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    bool locked(const std::string& p) { return sim.get<Drag4>(p).isStop; }
    bool armed(const std::string& p) {
        return colliderOn(p) && !locked(p) && sim.get<shell::ScaleHelper2>(p).enabled();
    }
    bool playing(const std::string& source) {
        return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying();
    }
    engine::Slider& slider() { return sim.get<engine::Slider>(kSlider); }
    std::string state(int c) { return sim.get<engine::Animator>(character(c)).currentState(); }
    bool noExceptions() { return !sim.log().contains("Exception in"); }
    std::string logText() { return ::testing::PrintToString(sim.log().lines()); }

    void click(const std::string& p) {
        sim.click(p);
        sim.frame();
    }
    // A mode button that reloads the scene: the press, then the frame in which the new scene
    // starts.
    void clickReload(const std::string& p) {
        const int loads = sim.world().sceneLoadCount();
        click(p);
        for (int f = 0; f < 3 && sim.world().sceneLoadCount() == loads; ++f) sim.frame();
        ASSERT_GT(sim.world().sceneLoadCount(), loads) << p;
        sim.frame();
    }

    // Presses on `what` and drags it onto `onto`, frame by frame until `done` holds (at most 2 s),
    // then lets go.
    template <class Done>
    void dragOnto(const std::string& what, const std::string& onto, Done done) {
        sim.press(what);
        sim.frame();
        sim.moveTo(onto);
        for (int f = 0; f < 120 && !done(); ++f) sim.frame();
        ASSERT_TRUE(done()) << what << " onto " << onto;
        sim.release();
        sim.frame();
    }

    // Milk, then sugar, into the warmer bottle (milk mode) or the bowl (cereal mode), up to the
    // moment the machine is offered.
    void pourMilkAndSugar(const char* milkTool, const char* sugarTool, const char* target) {
        ASSERT_NO_FATAL_FAILURE(dragOnto(milkTool, target, [&] { return locked(milkTool); }));
        sim.seconds(5.6f);
        ASSERT_TRUE(armed(sugarTool));
        ASSERT_NO_FATAL_FAILURE(dragOnto(sugarTool, target, [&] { return locked(sugarTool); }));
        sim.seconds(8.2f);
    }

    // Holds the machine's start button until the slider completes; answers the frames it ran.
    int holdMachine(int most = 600) {
        sim.press(kMachineButton);
        sim.frame();
        int frames = 1;
        while (obj(kMachineButton).activeSelf() && frames < most) {
            sim.frame();
            ++frames;
        }
        sim.release();
        sim.frame();
        return frames;
    }

    void milkMode() { ASSERT_NO_FATAL_FAILURE(clickReload("/Canvas/ButtonBar/Milk")); }
    void cerealMode() { ASSERT_NO_FATAL_FAILURE(clickReload("/Canvas/ButtonBar/Cereal")); }

    // Milk mode from its reload up to the warmer's start button.
    void toWarmer() {
        sim.seconds(0.6f);
        ASSERT_NO_FATAL_FAILURE(pourMilkAndSugar(kMilkTool, kSugarTool, kWarmerBottle));
        ASSERT_NO_FATAL_FAILURE(dragOnto(kWarmerBottle, kWarmerTarget, [&] { return locked(kWarmerBottle); }));
        sim.seconds(0.6f);
        ASSERT_TRUE(shown(kMachineButton));
    }
};

struct Sdk {
    Sdk() { engine::ads::setCurrent(std::make_shared<engine::ads::FakeAds>()); }
    ~Sdk() { engine::ads::setCurrent(nullptr); }
};

// ---- the road --------------------------------------------------------------------------------------

TEST(EatingLevel, PlaysFromTheTileThroughMilkModeAndCerealModeToTheSpoon) {
    setUp();
    Sdk sdk;
    Game g("MainPage");
    const std::string tile = "/Tiles/0/5";
    for (int f = 0; f < 600 && !g.obj(tile).activeInHierarchy(); ++f) g.sim.frame();
    ASSERT_TRUE(g.obj(tile).activeInHierarchy());
    g.click(tile);
    g.sim.frame();
    ASSERT_EQ(g.sim.scene(), "EatingLevel");
    EXPECT_EQ(EatingManager::Instance.get(), &g.sim.get<EatingManager>("/Manager"));
    EXPECT_EQ(g.sim.log().count("Interstitial ad is not ready yet."), 1);
    EXPECT_EQ(Prefs::getInt("eat23"), 1);
    EXPECT_TRUE(g.shown(character(0)));
    for (int c = 1; c < 4; ++c) EXPECT_FALSE(g.shown(character(c))) << c;

    // The mode buttons slide in one after the other, 0.3 s each.
    const std::string milk = "/Canvas/ButtonBar/Milk", fries = "/Canvas/ButtonBar/FriesButton";
    const float friesY = g.obj(fries).transform().localPosition().y;
    g.sim.seconds(0.3f);
    EXPECT_TRUE(near(g.obj(milk).transform().localPosition(), {0, 3.75f, 0}));
    EXPECT_LT(g.obj(fries).transform().localPosition().x, -1);
    g.sim.seconds(1.8f);
    EXPECT_TRUE(near(g.obj(fries).transform().localPosition(), {0, friesY, 0}));

    // Milk: the first press reloads the scene in milk mode; no second interstitial.
    ASSERT_NO_FATAL_FAILURE(g.milkMode());
    EXPECT_EQ(g.sim.scene(), "EatingLevel");
    EXPECT_EQ(Prefs::getInt("isfeeder"), 0) << "the request is used up";
    EXPECT_EQ(Prefs::getInt("isCereal"), 0);
    EXPECT_EQ(g.sim.log().count("Interstitial ad is not ready yet."), 1);
    EXPECT_TRUE(g.shown("/Canvas/BackButton"));
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Feederworking"), {0, 0, 0}));
    EXPECT_TRUE(near(g.at(kMilkTool), kToolSpot));
    EXPECT_TRUE(g.armed(kMilkTool));

    // The milk into the bottle; five seconds later the sugar comes to the same spot.
    g.sim.press(kMilkTool);
    g.sim.frame();
    EXPECT_TRUE(g.shown("/feederHand")) << "a tool for the bottle shows the bottle's hint while held";
    g.sim.moveTo(kWarmerBottle);
    for (int f = 0; f < 60 && !g.locked(kMilkTool); ++f) g.sim.frame();
    ASSERT_TRUE(g.locked(kMilkTool));
    EXPECT_FALSE(g.colliderOn(kMilkTool));
    EXPECT_TRUE(g.sim.get<engine::Animation>(kMilkTool).isPlaying());
    EXPECT_TRUE(g.playing("LiquadSound"));
    const Vector3 pouredAt = g.at(kMilkTool);
    g.sim.release();
    g.sim.frame();
    EXPECT_FALSE(g.shown("/feederHand"));
    g.sim.seconds(0.5f);
    EXPECT_TRUE(near(g.at(kMilkTool), pouredAt)) << "a locked tool stays where it poured";
    g.sim.seconds(4.4f);
    EXPECT_FALSE(g.armed(kSugarTool));
    g.sim.seconds(0.7f);
    EXPECT_FALSE(g.playing("LiquadSound"));
    EXPECT_TRUE(near(g.at(kSugarTool), kToolSpot));
    EXPECT_TRUE(g.armed(kSugarTool));

    // The sugar; 7.5 s later the drinking bottle and the warmer bottle are ready, the warmer in.
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(kSugarTool, kWarmerBottle, [&] { return g.locked(kSugarTool); }));
    EXPECT_TRUE(g.playing("SugarSound"));
    g.sim.seconds(7.0f);
    EXPECT_FALSE(g.armed(kWarmerBottle));
    g.sim.seconds(1.2f);
    EXPECT_FALSE(g.playing("SugarSound"));
    EXPECT_TRUE(near(g.at("/Dfeeder"), {0, -1.95f, 0}));
    EXPECT_TRUE(g.armed("/Dfeeder"));
    EXPECT_TRUE(g.armed(kWarmerBottle));
    EXPECT_TRUE(g.shown(std::string(kWarmerBottle) + "/Teat"));
    EXPECT_TRUE(near(g.at(kWarmer), {7.78f, 0, 0}));

    // The bottle onto the warmer; half a second later its start button.
    ASSERT_NO_FATAL_FAILURE(
        g.dragOnto(kWarmerBottle, kWarmerTarget, [&] { return g.locked(kWarmerBottle); }));
    EXPECT_FALSE(g.colliderOn(kWarmerBottle));
    EXPECT_EQ(g.sim.get<engine::SpriteRenderer>(kWarmerBottle).sortingOrder, 39);
    EXPECT_FALSE(g.shown(kMachineButton));
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at(kWarmerBottle), {3.38f, -1.19f, 0}));
    EXPECT_TRUE(g.shown(kMachineButton));
    EXPECT_TRUE(g.shown(kMachineHand));

    // The warmer held on: 0.002 a frame, complete at the 486th frame.
    g.sim.press(kMachineButton);
    g.sim.frame();
    EXPECT_TRUE(g.sim.get<EatingManager>("/Manager").isFeederMachine);
    EXPECT_TRUE(g.playing("MachineSound"));
    EXPECT_FALSE(g.shown(kMachineHand));
    EXPECT_TRUE(g.shown("/Feederworking/FeederMachine/Body/Steam"));
    EXPECT_TRUE(g.sim.get<shell::RotateHelper>("/Feederworking/FeederMachine/Body").enabled());
    EXPECT_TRUE(g.shown(kSlider));
    g.sim.frames(484);
    EXPECT_NEAR(g.slider().value(), 0.97f, 0.0025f);
    EXPECT_TRUE(g.shown(kMachineButton));
    g.sim.frame();
    EXPECT_FALSE(g.shown(kMachineButton)) << "the 486th frame completes";
    EXPECT_FALSE(g.shown(kSlider));
    EXPECT_EQ(g.slider().value(), 0);
    EXPECT_FALSE(g.playing("MachineSound"));
    EXPECT_TRUE(g.playing("CompletionSound"));
    EXPECT_TRUE(g.sim.get<engine::ParticleSystem>("/Effects/FullScreenEffect").isPlaying());
    g.sim.release();
    g.sim.frame();
    EXPECT_FALSE(g.shown(kMachineHand)) << "letting go after the completion brings no hint back";
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Feederworking"), {0, -12, 0}));
    g.sim.seconds(1.5f);
    EXPECT_FALSE(g.obj("/Feederworking").activeSelf());
    EXPECT_FALSE(g.shown("/Canvas/BackButton"));
    EXPECT_FALSE(g.shown(kMachineHand)) << "nor does the clean-up's stop";

    // The drinking bottle to the mouth: the character drinks, claps, and the mouth is milky.
    ASSERT_NO_FATAL_FAILURE(g.dragOnto("/Dfeeder", mouth(0), [&] { return g.locked("/Dfeeder"); }));
    EXPECT_TRUE(g.playing("DrinkingSound"));
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Dfeeder"), {0, -1, 0})) << "the mouth's local position, 2 lower";
    EXPECT_EQ(g.state(0), "BoyEating");
    EXPECT_NEAR(g.obj("/Dfeeder").transform().eulerAngles().z, 345, 0.5f);
    g.sim.seconds(4.0f);
    EXPECT_EQ(g.state(0), "Boyclap");
    EXPECT_FALSE(g.playing("DrinkingSound"));
    EXPECT_TRUE(g.shown(character(0) + "/DirtLayer"));
    EXPECT_EQ(g.sim.get<engine::SpriteRenderer>(character(0) + "/DirtLayer").color.a, 1);
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Dfeeder"), {0.03f, -6, 0}));
    ASSERT_TRUE(g.noExceptions()) << g.logText();

    // Cereal: a reload into cereal mode; the milk work area stays away.
    ASSERT_NO_FATAL_FAILURE(g.cerealMode());
    EXPECT_EQ(Prefs::getInt("isCereal"), 1);
    EXPECT_FALSE(g.obj("/Feederworking").activeSelf());
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Feederworking2"), {0, 0, 0}));
    EXPECT_TRUE(g.armed(kCerealMilk));
    ASSERT_NO_FATAL_FAILURE(g.pourMilkAndSugar(kCerealMilk, kCerealSugar, kBowl));
    EXPECT_TRUE(near(g.at(kBowl), {-0.15f, -1.41f, 0}));
    EXPECT_TRUE(near(g.at(kCerealMachine), {3.77f, 1, 0}));
    EXPECT_TRUE(g.shown(kMachineButton));
    EXPECT_TRUE(g.shown(kMachineHand));
    g.sim.seconds(2.1f);  // the second placing

    const int frames = g.holdMachine();
    EXPECT_EQ(frames, 486);
    EXPECT_FALSE(g.shown(kMachineHand));
    EXPECT_TRUE(g.shown("/TableFoods/Food4"));
    EXPECT_TRUE(g.armed(kSpoon));
    EXPECT_TRUE(near(g.obj(kSpoon).transform().localPosition(), {1.49f, 1.07f, 0}));
    EXPECT_TRUE(near(g.obj(std::string(kSpoon) + "/Bite").transform().localScale(), {0.67f, 0.67f, 1}));
    g.sim.seconds(2.1f);
    EXPECT_FALSE(g.obj("/Feederworking2").activeSelf());

    // The spoon, bite after bite.
    for (int bite = 0; bite < 2; ++bite) {
        SCOPED_TRACE(bite);
        g.sim.press(kSpoon);
        g.sim.frame();
        EXPECT_TRUE(g.shown(character(0) + "/MouthHand"));
        g.sim.moveTo(mouth(0));
        for (int f = 0; f < 60 && !g.locked(kSpoon); ++f) g.sim.frame();
        ASSERT_TRUE(g.locked(kSpoon));
        EXPECT_FALSE(g.shown(character(0) + "/MouthHand"));
        EXPECT_TRUE(g.playing("EatSound"));
        EXPECT_TRUE(g.sim.get<engine::Animation>(kSpoon).isPlaying());
        g.sim.release();
        g.sim.frame();
        g.sim.seconds(4.4f);
        EXPECT_TRUE(g.locked(kSpoon));
        g.sim.seconds(0.2f);
        EXPECT_FALSE(g.playing("EatSound"));
        EXPECT_TRUE(g.armed(kSpoon));
        EXPECT_TRUE(near(g.obj(kSpoon).transform().localPosition(), {1.49f, 1.07f, 0}));
        EXPECT_TRUE(near(g.obj(std::string(kSpoon) + "/Bite").transform().localScale(), {0.42f, 0.42f, 0.42f}));
    }
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

}  // namespace
