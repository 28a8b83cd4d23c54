// The feeding game on its real scene file: the road from the menu's tile through milk mode to a
// drinking character and on through cereal mode to the spoon, and the edge cases of its start
// step, mode buttons and machines.
#include "care/eating/eating_manager.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene_loader.h"

#include "care/eating/drag4.h"
#include "care/register_care.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/services/preferences.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/testing/sim.h"
#include "shell/screens/register_screens.h"
#include "shell/tween_helpers.h"

namespace {

using care::Drag4;
using care::EatingManager;
using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    care::registerCare();
    shell::registerScreens();  // the road starts and ends on the main menu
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
constexpr const char* kKnife = "/shakeWoking/knife";
constexpr const char* kJug = "/shakeWoking/Mixer/jug";
constexpr const char* kMilkBottle = "/shakeWoking/milkBottle";
constexpr const char* kMilkLayer = "/shakeWoking/Mixer/jug/MilkLayer";
constexpr const char* kShakeLayer = "/shakeWoking/Mixer/jug/ShakeLayer";
constexpr const char* kBlade = "/shakeWoking/Mixer/jug/Blade";
constexpr const char* kShakeSugar = "/shakeWoking/sugartool3";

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

    // A fruit button, then the knife held on the fruit until it is cut; answers the physics steps
    // the cut took. The pieces' offsets from where they were are checked against their range.
    int cutFruit(const std::string& button, const std::string& fruit) {
        click("/Canvas/FruitButtons/" + button);
        sim.seconds(0.6f);
        EXPECT_TRUE(near(at(fruit), {0.76f, -2.7f, 0}));
        EXPECT_TRUE(armed(kKnife));
        std::vector<Vector3> before;
        for (int i = 0; i < 3; ++i) before.push_back(obj(piece(fruit, i)).transform().localPosition());
        sim.press(kKnife);
        sim.frame();
        sim.moveTo(fruit);
        int steps = 0;
        while (!locked(kKnife) && steps < 400) {
            sim.fixedSteps(1);
            ++steps;
        }
        EXPECT_TRUE(locked(kKnife));
        EXPECT_FALSE(playing("BlastSound"));
        EXPECT_FALSE(shown(kSlider));
        EXPECT_FALSE(colliderOn(fruit));
        sim.release();
        sim.frame();
        for (int i = 0; i < 3; ++i) {
            const Vector3 d = obj(piece(fruit, i)).transform().localPosition() - before[i];
            EXPECT_TRUE(d.x >= 0.1f && d.x <= 1 && d.y >= 0.1f && d.y <= 0.4f && d.z == 0) << i;
            EXPECT_TRUE(colliderOn(piece(fruit, i))) << i;
        }
        sim.seconds(0.6f);
        EXPECT_TRUE(near(at(kKnife), {0, -10, 0}));
        return steps;
    }
    static std::string piece(const std::string& fruit, int i) { return fruit + "/Piece" + std::to_string(i); }

    // The three pieces into the jug (a press takes whichever piece is on top), then the milk
    // bottle that the third brings.
    void piecesAndMilk(const std::string& fruit) {
        const Vector3 bottleFrom = at(kMilkBottle);
        for (int n = 0; n < 3; ++n) {
            auto inJug = [&] {
                int count = 0;
                for (int i = 0; i < 3; ++i) count += locked(piece(fruit, i));
                return count;
            };
            std::string next;
            for (int i = 0; i < 3 && next.empty(); ++i)
                if (!locked(piece(fruit, i))) next = piece(fruit, i);
            ASSERT_NO_FATAL_FAILURE(dragOnto(next, kJug, [&] { return inJug() == n + 1; }));
            sim.seconds(1.1f);
            for (int i = 0; i < 3; ++i) {
                if (!locked(piece(fruit, i))) continue;
                EXPECT_TRUE(near(at(piece(fruit, i)), at(kJug))) << i;
            }
            EXPECT_EQ(near(at(kMilkBottle), bottleFrom), n < 2) << "the third piece brings the bottle";
        }
        EXPECT_TRUE(armed(kMilkBottle));
        EXPECT_TRUE(near(at(kMilkBottle), {3.2f, -1.63f, 0}));
        ASSERT_NO_FATAL_FAILURE(dragOnto(kMilkBottle, kJug, [&] { return locked(kMilkBottle); }));
        EXPECT_TRUE(sim.get<shell::ScaleHelper2>(kMilkLayer).enabled());
        EXPECT_TRUE(playing("LiquadSound"));
    }

    // Milk poured: the sugar, the mixer held until the shake is done, the glass to the mouth.
    void sugarMixerAndGlass(const std::string& fruit) {
        sim.seconds(5.6f);
        EXPECT_FALSE(playing("LiquadSound"));
        ASSERT_TRUE(armed(kShakeSugar));
        EXPECT_TRUE(near(at(kShakeSugar), {3.18f, -2.17f, 0}));
        ASSERT_NO_FATAL_FAILURE(dragOnto(kShakeSugar, kJug, [&] { return locked(kShakeSugar); }));
        EXPECT_TRUE(playing("SugarSound"));
        sim.seconds(5.1f);
        EXPECT_FALSE(playing("SugarSound"));
        EXPECT_TRUE(shown("/Canvas/machineButton"));
        EXPECT_TRUE(shown("/Canvas/buttonHand"));
        EXPECT_TRUE(shown(kBlade));
        EXPECT_FALSE(shown(fruit));
        sim.seconds(0.5f);
        EXPECT_TRUE(near(at(kShakeSugar), {3.18f, -10, 0}));
        EXPECT_TRUE(locked(kShakeSugar));

        // The mixer, held: stopped halfway it keeps its progress and shows its hint again.
        sim.press("/Canvas/machineButton");
        sim.frame();
        EXPECT_TRUE(manager().isMachine);
        EXPECT_TRUE(playing("MachineSound"));
        EXPECT_FALSE(shown("/Canvas/buttonHand"));
        EXPECT_TRUE(sim.get<shell::RotateHelper>(kBlade).enabled());
        sim.frames(99);
        sim.release();
        sim.frame();
        EXPECT_FALSE(manager().isMachine);
        EXPECT_TRUE(shown("/Canvas/buttonHand"));
        EXPECT_NEAR(slider().value(), 0.2f, 0.0025f);
        EXPECT_NEAR(shakeAlpha(), 0.2f, 0.0025f) << "the colour fades in with the slider";
        sim.press("/Canvas/machineButton");
        sim.frame();
        int frames = 1;
        while (shown("/Canvas/machineButton") && frames < 600) {
            sim.frame();
            ++frames;
        }
        EXPECT_EQ(100 + frames, 486) << "the same frames as one hold from 0 to 0.97";
        EXPECT_EQ(shakeAlpha(), 1);
        EXPECT_FALSE(shown(kSlider));
        EXPECT_FALSE(playing("MachineSound"));
        sim.release();
        sim.frame();
        sim.seconds(0.6f);
        EXPECT_TRUE(near(at("/Dshake"), {0, -1.74f, 0}));
        EXPECT_TRUE(colliderOn("/Dshake"));
        EXPECT_FALSE(locked("/Dshake"));
        sim.seconds(1.5f);
        EXPECT_FALSE(obj("/shakeWoking").activeSelf());

        ASSERT_NO_FATAL_FAILURE(dragOnto("/Dshake", mouth(0), [&] { return locked("/Dshake"); }));
        EXPECT_TRUE(playing("DrinkingSound"));
        sim.seconds(0.6f);
        EXPECT_TRUE(near(at("/Dshake"), {0.5f, -1.15f, 0}));
        EXPECT_EQ(state(0), "BoyEating");
        sim.seconds(4.0f);
        EXPECT_EQ(state(0), "Boyclap");
        EXPECT_FALSE(playing("DrinkingSound"));
        EXPECT_EQ(dirt(0).color.a, 1);
        sim.seconds(0.6f);
        EXPECT_TRUE(near(at("/Dshake"), {0.03f, -6, 0}));
        EXPECT_TRUE(locked("/Dshake"));
    }

    // A food button of the table, then its food to the mouth, bitten to the end: the spoon comes
    // back armed, every other food stays locked.
    void eatTableFood(const std::string& button, const std::string& food) {
        click("/Canvas/pizzaGrid/" + button);
        ASSERT_TRUE(armed(food));
        ASSERT_NO_FATAL_FAILURE(dragOnto(food, mouth(characterIndex()), [&] { return locked(food); }));
        EXPECT_TRUE(playing("EatSound"));
        EXPECT_TRUE(sim.get<engine::Animation>(food).isPlaying());
        sim.seconds(4.6f);
        EXPECT_FALSE(playing("EatSound"));
        EXPECT_TRUE(shown(character(characterIndex()) + "/DirtLayer"));
        EXPECT_EQ(dirt(characterIndex()).color.a, 1);
        EXPECT_EQ(locked(food), food.find("spoon") == std::string::npos);
    }
    int characterIndex() { return manager().characterIndex(); }

    // The tissue held on the mouth until a wipe completes; answers the physics steps it rubbed.
    int wipe() {
        const std::string tissue = "/TissueBox/Tissue";
        sim.press(tissue);
        sim.frame();
        sim.moveTo(mouth(characterIndex()));
        int rubs = 0;
        float alpha = dirt(characterIndex()).color.a;
        for (int step = 0; step < 400 && !locked(tissue); ++step) {
            sim.fixedSteps(1);
            const float now = dirt(characterIndex()).color.a;
            if (now < alpha) ++rubs;
            alpha = now;
        }
        EXPECT_TRUE(locked(tissue));
        EXPECT_FALSE(colliderOn(tissue));
        EXPECT_FALSE(shown("/Canvas/Slider2"));
        EXPECT_EQ(sim.get<engine::Slider>("/Canvas/Slider2").value(), 0);
        EXPECT_TRUE(shown(character(characterIndex()) + "/DirtLayer")) << "faded, not hidden";
        sim.release();
        sim.frame();
        EXPECT_TRUE(near(obj(tissue).transform().localPosition(), Vector3::zero()));
        sim.seconds(0.9f);
        EXPECT_TRUE(locked(tissue));
        sim.seconds(0.2f);
        EXPECT_FALSE(locked(tissue));
        EXPECT_TRUE(colliderOn(tissue));
        EXPECT_TRUE(near(obj(tissue).transform().localPosition(), Vector3::zero()));
        return rubs;
    }

    EatingManager& manager() { return sim.get<EatingManager>("/Manager"); }
    float shakeAlpha() { return sim.get<engine::SpriteRenderer>(kShakeLayer).color.a; }
    engine::SpriteRenderer& dirt(int c) { return sim.get<engine::SpriteRenderer>(character(c) + "/DirtLayer"); }

    // Milk mode from its reload up to the warmer's start button.
    void toWarmer() {
        sim.seconds(0.6f);
        ASSERT_NO_FATAL_FAILURE(pourMilkAndSugar(kMilkTool, kSugarTool, kWarmerBottle));
        ASSERT_NO_FATAL_FAILURE(dragOnto(kWarmerBottle, kWarmerTarget, [&] { return locked(kWarmerBottle); }));
        sim.seconds(0.6f);
        ASSERT_TRUE(shown(kMachineButton));
    }
};

// ---- the road --------------------------------------------------------------------------------------

TEST(EatingLevel, PlaysFromTheTileThroughMilkModeAndCerealModeToTheSpoon) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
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

// ---- the start step and the route flags ---------------------------------------------------------

// What a start opens for the route flags it finds, and what the next load of the scene opens.
struct RouteCase {
    const char* name;
    int isfeeder, isCereal, cone;
    bool milk, cereal, iceCream;  // what this start opens
    int isCerealAfter;
    bool milkNext, cerealNext;  // what a plain reload opens next
};
const RouteCase kRoutes[] = {
    {"nothing", 0, 0, 0, false, false, false, 0, false, false},
    {"milk request", 1, 0, 0, true, false, false, 0, false, false},
    {"milk request wins over cereal", 1, 1, 0, true, false, false, 0, false, false},
    {"cereal keeps opening", 0, 1, 0, false, true, false, 1, false, true},
    {"ice cream once", 0, 0, 1, false, false, true, 0, false, false},
    {"ice cream stays in beside cereal", 0, 1, 1, false, true, true, 1, false, true},
    {"ice cream stays in beside milk", 1, 0, 1, true, false, true, 0, false, false},
};

void expectOpened(Game& g, bool milk, bool cereal, bool iceCream) {
    g.sim.seconds(0.6f);
    EXPECT_EQ(g.obj("/Feederworking").activeSelf() && near(g.at("/Feederworking"), {0, 0, 0}), milk);
    EXPECT_EQ(g.armed(kMilkTool) && near(g.at(kMilkTool), kToolSpot), milk);
    EXPECT_EQ(near(g.at("/Feederworking2"), {0, 0, 0}), cereal);
    EXPECT_EQ(g.armed(kCerealMilk), cereal);
    if (cereal) {
        EXPECT_FALSE(g.obj("/Feederworking").activeSelf());
    }
    EXPECT_EQ(g.shown("/Canvas/BackButton"), milk || cereal);
    EXPECT_EQ(near(g.at("/iceCream"), {0, -2.22f, 0}), iceCream);
    EXPECT_EQ(g.armed("/iceCream"), iceCream);
}

TEST(EatingLevel, RouteFlagsDecideWhatEachStartOpens) {
    setUp();
    for (const RouteCase& c : kRoutes) {
        SCOPED_TRACE(c.name);
        Game g;
        Prefs::setInt("isfeeder", c.isfeeder);
        Prefs::setInt("isCereal", c.isCereal);
        Prefs::setInt("cone", c.cone);
        Prefs::setInt("eat23", 1);
        g.sim.frame();
        EXPECT_EQ(Prefs::getInt("isfeeder"), 0);
        EXPECT_EQ(Prefs::getInt("isCereal"), c.isCerealAfter);
        EXPECT_EQ(Prefs::getInt("cone"), 0);
        expectOpened(g, c.milk, c.cereal, c.iceCream);
        g.sim.seconds(1.0f);
        EXPECT_EQ(near(g.at("/iceCream"), {0, -2.22f, 0}), c.iceCream) << "nothing parks it later";

        g.sim.world().loadScene("EatingLevel");
        g.sim.frame();
        g.sim.frame();
        expectOpened(g, c.milkNext, c.cerealNext, false);
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, TheInterstitialIsAskedForOncePerMenuVisit) {
    setUp();
    Game g;
    g.sim.frame();
    EXPECT_EQ(Prefs::getInt("eat23"), 1) << "written without an ads controller too";
    ASSERT_NO_FATAL_FAILURE(g.milkMode());
    ASSERT_NO_FATAL_FAILURE(g.clickReload("/Canvas/BackButton"));
    EXPECT_EQ(Prefs::getInt("eat23"), 1);
    EXPECT_FALSE(g.sim.log().contains("Interstitial ad is"));
}

TEST(EatingLevel, TheCharacterIndexIsCheckedOnceAndKept) {
    setUp();
    struct Case {
        int stored;
        int plays;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 0}, Case{-1, 0}, Case{1000000, 0}}) {
        SCOPED_TRACE(c.stored);
        Game g;
        Prefs::setInt("CurrentCharacter", c.stored);
        g.sim.frame();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g.shown(character(i)), i == c.plays) << i;
        EXPECT_EQ(g.sim.get<EatingManager>("/Manager").currentCharacter.get(), &g.obj(character(c.plays)));
        // A later change of the key does not move the hints to another character.
        Prefs::setInt("CurrentCharacter", 2);
        g.sim.press("/TableFoods/Food4/Plate/spoon");  // inactive: nothing to press
        g.sim.frame();
        g.sim.release();
        g.sim.frame();
        g.obj("/TableFoods/Food7").setActive(true);
        g.sim.press("/TableFoods/Food7/Burger");
        g.sim.frame();
        EXPECT_TRUE(g.shown(character(c.plays) + "/MouthHand"));
        g.sim.release();
        g.sim.frame();
        EXPECT_FALSE(g.shown(character(c.plays) + "/MouthHand"));
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, AFailedMilkStepLeavesNoMilkRequestBehind) {
    setUp();
    Game g;
    Prefs::setInt("isfeeder", 1);
    g.sim.get<EatingManager>("/Manager").MilkTool = {};  // the milk step cannot finish
    g.sim.frame();
    EXPECT_TRUE(g.sim.log().contains("Exception in EatingManager.Start")) << g.logText();
    EXPECT_EQ(Prefs::getInt("isfeeder"), 0);
    g.sim.world().loadScene("EatingLevel");
    g.sim.frame();
    g.sim.frame();
    EXPECT_EQ(g.sim.world().sceneLoadCount(), 2);
    expectOpened(g, false, false, false);
}

// ---- mode buttons --------------------------------------------------------------------------------

TEST(EatingLevel, ModeButtonsWorkWhileTheyAreStillSlidingIn) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(0.35f);  // the cereal button has just begun to move
    const float x = g.obj("/Canvas/ButtonBar/Cereal").transform().localPosition().x;
    EXPECT_LT(x, -1);
    ASSERT_NO_FATAL_FAILURE(g.cerealMode());
    expectOpened(g, false, true, false);
}

TEST(EatingLevel, TheFirstPressOfMilkAndCerealAndEveryBackReloadAndZeroTheOtherGamesKeys) {
    setUp();
    struct Case {
        const char* button;
        int isCerealBefore;
        bool reloads;
        int isfeederAfter, isCerealAfter;
    };
    const Case cases[] = {
        {"/Canvas/ButtonBar/Milk", 1, true, 0, 0},   // and milk mode opens at once
        {"/Canvas/ButtonBar/Cereal", 0, true, 0, 1},
        {"/Canvas/ButtonBar/Cereal", 1, false, 0, 1},  // cereal mode: the steps again, no reload
        {"/Canvas/BackButton", 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " isCereal " + std::to_string(c.isCerealBefore));
        Game g;
        Prefs::setInt("isCereal", c.isCerealBefore);
        g.sim.frame();
        g.sim.seconds(2.2f);
        for (const char* key : {"eat", "BallLevel", "castleLevel", "Level3Cake"}) Prefs::setInt(key, 1);
        g.obj("/Canvas/BackButton").setActive(true);
        const int loads = g.sim.world().sceneLoadCount();
        g.click(c.button);
        g.sim.frame();
        g.sim.frame();
        EXPECT_EQ(g.sim.world().sceneLoadCount(), loads + (c.reloads ? 1 : 0));
        for (const char* key : {"eat", "BallLevel", "castleLevel", "Level3Cake"})
            EXPECT_EQ(Prefs::getInt(key), c.reloads ? 0 : 1) << key;
        EXPECT_EQ(Prefs::getInt("isfeeder"), c.isfeederAfter);
        EXPECT_EQ(Prefs::getInt("isCereal"), c.isCerealAfter);
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

// Where the panels are after each mode button, from a scene in milk mode.
TEST(EatingLevel, EachModeButtonBringsItsPanelAndParksTheOthers) {
    setUp();
    struct Case {
        const char* button;
        const char* atPos;               // the grid shown at `pos`, if any
        std::vector<const char*> aside;  // grids at `pos` + (20, 0, 0)
        bool workAreasParked;
        bool backButton;
    };
    const Case cases[] = {
        {"FoodButton", "/Canvas/pizzaGrid", {}, true, false},
        {"ShakeButton", "/ShakeGrid", {"/Canvas/pizzaGrid", "/FriedGrid"}, true, false},
        {"FriesButton", "/FriedGrid", {"/Canvas/pizzaGrid", "/ShakeGrid"}, true, false},
        {"BibButton", nullptr, {"/Canvas/pizzaGrid"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Game g;
        Prefs::setInt("isfeeder", 1);
        Prefs::setInt("CurrentCharacter", 1);
        g.sim.frame();
        g.obj("/TableFoods/Food3").setActive(true);
        g.sim.seconds(2.2f);
        const std::string button = std::string("/Canvas/ButtonBar/") + c.button;
        g.click(button);
        EXPECT_TRUE(near(g.at("/Effects/applyEffect"), g.at(button)));
        EXPECT_TRUE(g.sim.get<engine::ParticleSystem>("/Effects/applyEffect").isPlaying());
        EXPECT_TRUE(g.playing("CompletionSound") && g.playing("HappySound"));
        g.sim.seconds(0.6f);
        const Vector3 pos = g.at("/Canvas/pos");
        if (c.atPos) {
            EXPECT_TRUE(near(g.at(c.atPos), pos));
        }
        for (const char* a : c.aside) EXPECT_TRUE(near(g.at(a), pos + Vector3{20, 0, 0})) << a;
        EXPECT_EQ(near(g.at("/Feederworking"), {0, -10, 0}), c.workAreasParked);
        EXPECT_TRUE(near(g.at("/Feederworking2"), {0, -10, 0}));
        EXPECT_TRUE(near(g.at("/Dfeeder"), {0, -6.62f, 0})) << "the bib button's two moves end here";
        EXPECT_FALSE(g.shown("/TableFoods/Food3")) << "foods off";
        EXPECT_EQ(g.shown("/Canvas/BackButton"), c.backButton);
        EXPECT_TRUE(near(g.obj(button).transform().localScale(), {1, 1, 1})) << "the punch ends where it began";
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, FoodAndFruitButtonsNamingNoEntryAreIgnored) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    g.click("/Canvas/ButtonBar/FoodButton");
    g.click("/Canvas/pizzaGrid/3");
    ASSERT_TRUE(g.shown("/TableFoods/Food3"));
    ASSERT_TRUE(g.armed("/TableFoods/Food3/Bbq"));
    g.sim.log().clear();
    GameObject& foodButton = g.obj("/Canvas/pizzaGrid/5");
    for (const char* bad : {"14", "-1", "x", " 3", "3a", "99999999999"}) {
        SCOPED_TRACE(bad);
        foodButton.name = bad;
        g.click("/Canvas/pizzaGrid/" + std::string(bad));
        EXPECT_TRUE(g.shown("/TableFoods/Food3")) << "nothing is hidden";
        for (int i = 0; i < 14; ++i)
            if (i != 3) {
                EXPECT_FALSE(g.shown("/TableFoods/Food" + std::to_string(i))) << i;
            }
    }
    // A name with a leading zero names the entry it reads as.
    foodButton.name = "07";
    g.click("/Canvas/pizzaGrid/07");
    EXPECT_FALSE(g.shown("/TableFoods/Food3"));
    EXPECT_TRUE(g.shown("/TableFoods/Food7"));
    EXPECT_TRUE(g.armed("/TableFoods/Food7/Burger"));
    EXPECT_TRUE(near(g.obj("/TableFoods/Food7/Burger").transform().localPosition(), {0, 0.6f, 0}));

    g.click("/Canvas/FruitButtons/2");
    ASSERT_TRUE(g.shown("/shakeWoking/Strawberry"));
    EXPECT_EQ(g.sim.get<EatingManager>("/Manager").FruitNumber, 2);
    g.sim.seconds(0.6f);
    const Vector3 knife = g.at("/shakeWoking/knife");
    EXPECT_TRUE(near(knife, {4.65f, -2.15f, 0}));
    GameObject& fruitButton = g.obj("/Canvas/FruitButtons/1");
    for (const char* bad : {"3", "-1", "apple", "1.5"}) {
        SCOPED_TRACE(bad);
        fruitButton.name = bad;
        g.click("/Canvas/FruitButtons/" + std::string(bad));
        EXPECT_TRUE(g.shown("/shakeWoking/Strawberry"));
        EXPECT_FALSE(g.shown("/shakeWoking/Banana"));
        EXPECT_EQ(g.sim.get<EatingManager>("/Manager").FruitNumber, 2);
    }
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

TEST(EatingLevel, HomeLeavesForTheMenuAndTheIceCreamButtonAsksForLevel3) {
    setUp();
    {
        Game g;
        g.sim.frame();
        g.sim.seconds(2.2f);
        g.click("/Canvas/ButtonBar/IceCreamButton");
        g.sim.frame();
        EXPECT_TRUE(g.sim.log().contains("Scene 'Level3' couldn't be loaded")) << g.logText();
        EXPECT_EQ(g.sim.scene(), "EatingLevel");
        g.click("/Canvas/HomeButton");
        g.sim.frame();
        EXPECT_EQ(Prefs::getInt("home"), 1);
        EXPECT_EQ(g.sim.scene(), "MainPage");
        EXPECT_FALSE(EatingManager::Instance) << "the instance goes with its scene";
    }
}

// ---- the machines --------------------------------------------------------------------------------

TEST(EatingLevel, AStoppedMachineKeepsItsProgressAndGoesOnFromThere) {
    setUp();
    struct Case {
        const char* name;
        int isCereal;
        const char* body;
    };
    for (const Case c : {Case{"warmer", 0, "/Feederworking/FeederMachine/Body"},
                         Case{"cereal machine", 1, "/Feederworking2/FeederMachine2/Body"}}) {
        SCOPED_TRACE(c.name);
        Game g;
        Prefs::setInt(c.isCereal ? "isCereal" : "isfeeder", 1);
        g.sim.frame();
        if (c.isCereal) {
            g.sim.seconds(0.6f);
            ASSERT_NO_FATAL_FAILURE(g.pourMilkAndSugar(kCerealMilk, kCerealSugar, kBowl));
        } else {
            ASSERT_NO_FATAL_FAILURE(g.toWarmer());
        }
        g.sim.press(kMachineButton);
        g.sim.frames(200);
        g.sim.release();
        g.sim.frame();
        const float kept = g.slider().value();
        EXPECT_NEAR(kept, 0.4f, 0.003f);
        EXPECT_TRUE(g.shown(kMachineHand)) << "stopping shows the hint again";
        EXPECT_FALSE(g.shown(std::string(c.body) + "/" + (c.isCereal ? "Stream" : "Steam")));
        EXPECT_FALSE(g.sim.get<shell::RotateHelper>(c.body).enabled());
        EXPECT_NEAR(g.obj(c.body).transform().localEulerAngles().z, 0, 1e-3f);
        EXPECT_FALSE(g.playing("MachineSound"));
        g.sim.seconds(1.0f);
        EXPECT_EQ(g.slider().value(), kept);
        EXPECT_TRUE(g.shown(kSlider)) << "shown at its value";
        EXPECT_EQ(g.holdMachine(), 486 - 200);
        EXPECT_FALSE(g.shown(kMachineHand));
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, TheWarmerAndCerealMachineLeaveTheMixersButtonAlone) {
    setUp();
    for (int isCereal : {0, 1}) {
        SCOPED_TRACE(isCereal);
        Game g;
        Prefs::setInt(isCereal ? "isCereal" : "isfeeder", 1);
        g.sim.frame();
        if (isCereal) {
            g.sim.seconds(0.6f);
            ASSERT_NO_FATAL_FAILURE(g.pourMilkAndSugar(kCerealMilk, kCerealSugar, kBowl));
        } else {
            ASSERT_NO_FATAL_FAILURE(g.toWarmer());
        }
        g.obj("/Canvas/machineButton").setActive(true);  // a shake waiting for its mixer
        g.obj("/Canvas/buttonHand").setActive(true);
        EXPECT_EQ(g.holdMachine(), 486);
        g.sim.seconds(2.2f);
        EXPECT_FALSE(g.obj(isCereal ? "/Feederworking2" : "/Feederworking").activeSelf());
        EXPECT_TRUE(g.shown("/Canvas/machineButton"));
        EXPECT_TRUE(g.shown("/Canvas/buttonHand"));
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, CerealBowlAndMachineComeBackIfAModeButtonMovedThemAway) {
    setUp();
    Game g;
    Prefs::setInt("isCereal", 1);
    g.sim.frame();
    g.sim.seconds(0.6f);
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(kCerealMilk, kBowl, [&] { return g.locked(kCerealMilk); }));
    g.sim.seconds(5.6f);
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(kCerealSugar, kBowl, [&] { return g.locked(kCerealSugar); }));
    g.sim.seconds(7.7f);  // the first placing has begun
    g.click("/Canvas/ButtonBar/FoodButton");
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Feederworking2"), {0, -10, 0}));
    EXPECT_LT(g.at(kBowl).y, -5) << "the bowl went with its work area";
    g.sim.seconds(2.0f);  // the second placing
    EXPECT_TRUE(near(g.at(kBowl), {-0.15f, -1.41f, 0}));
    EXPECT_TRUE(near(g.at(kCerealMachine), {3.77f, 1, 0}));
    EXPECT_EQ(g.holdMachine(), 486);
    EXPECT_TRUE(g.armed(kSpoon));
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// ---- drinking ------------------------------------------------------------------------------------

TEST(EatingLevel, CharactersOneAndTwoDrinkAtTheFixedSpotTheOthersAtTheirMouth) {
    setUp();
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        Game g;
        Prefs::setInt("CurrentCharacter", c);
        g.sim.frame();
        // Wherever this character's mouth is.
        g.obj(mouth(c)).transform().setLocalPosition({0.8f, 1.3f, 0});
        GameObject& bottle = g.obj("/Dfeeder");
        bottle.transform().setPosition({0, -1.95f, 0});
        g.sim.get<engine::BoxCollider2D>("/Dfeeder").setEnabled(true);
        g.sim.get<Drag4>("/Dfeeder").isStop = false;
        ASSERT_NO_FATAL_FAILURE(g.dragOnto("/Dfeeder", mouth(c), [&] { return g.locked("/Dfeeder"); }));
        g.sim.seconds(0.6f);
        const Vector3 expected = (c == 1 || c == 2) ? Vector3{-0.421f, -1, 0} : Vector3{0.8f, -0.7f, 0};
        EXPECT_TRUE(near(g.at("/Dfeeder"), expected)) << g.at("/Dfeeder").x << ", " << g.at("/Dfeeder").y;
        EXPECT_EQ(g.state(c), "BoyEating");
        g.sim.seconds(4.0f);
        EXPECT_EQ(g.state(c), "Boyclap");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.obj(character(i) + "/DirtLayer").activeSelf(), i == c) << "dirty mouth " << i;
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, AToolPressedWhileItGlidesInFollowsOnceItArrives) {
    setUp();
    Game g;
    Prefs::setInt("isfeeder", 1);
    g.sim.frame();
    g.sim.seconds(0.2f);  // the milk tool is still on its way to its spot
    g.sim.press(kMilkTool);
    g.sim.frame();
    g.sim.moveTo(kWarmerBottle);
    for (int f = 0; f < 60 && !g.locked(kMilkTool); ++f) g.sim.frame();
    EXPECT_TRUE(g.locked(kMilkTool)) << "it pours once it follows the finger";
    g.sim.release();
    g.sim.seconds(5.6f);
    EXPECT_TRUE(g.armed(kSugarTool));

    // A released tool glides back to where it was pressed, and a press during that glide stops it.
    g.sim.press(kSugarTool);
    g.sim.frame();
    g.sim.moveTo(6, 3);
    g.sim.frames(3);
    g.sim.release();
    g.sim.frames(3);
    const Vector3 mid = g.at(kSugarTool);
    EXPECT_FALSE(near(mid, kToolSpot));
    g.sim.press(kSugarTool);
    g.sim.frame();
    g.sim.release();
    g.sim.seconds(0.5f);
    EXPECT_TRUE(near(g.at(kSugarTool), mid, 0.05f)) << "the new press point";
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// ---- the pointer road ----------------------------------------------------------------------------

// A pointer script played on the game at 60 frames a second, as the window plays it.
struct Road {
    Game& g;
    engine::playback::ScriptRunner script;
    int frames = 0;
    Road(Game& game, const std::string& file)
        : g(game), script((engine::playback::registerInputVerbs(), engine::playback::ScriptRunner::parseFile(file))) {}
    void runUntil(double t) {
        while (frames / 60.0 < t) {
            script.runDue(g.sim.world(), frames / 60.0);
            g.sim.frame();
            ++frames;
        }
    }
};

// The milk road as the window would play it (`minigames --scene EatingLevel --script
// scripts/roads/eating_milk.script`): taps, drags and the held warmer button at fixed times.
TEST(EatingLevel, TheScriptedPointerRoadEndsWithTheCharacterDrinking) {
    setUp();
    Game g;
    Road road(g, "scripts/roads/eating_milk.script");
    auto runUntil = [&](double t) { road.runUntil(t); };
    auto& script = road.script;
    runUntil(19.5);
    EXPECT_EQ(g.sim.world().sceneLoadCount(), 2) << "the milk button's reload";
    EXPECT_TRUE(g.locked(kWarmerBottle));
    EXPECT_TRUE(g.sim.get<EatingManager>("/Manager").isFeederMachine);
    runUntil(31.5);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(near(g.at("/Feederworking"), {0, -12, 0}) || !g.obj("/Feederworking").activeSelf());
    EXPECT_EQ(g.state(0), "BoyEating");
    runUntil(36.0);
    EXPECT_EQ(g.state(0), "Boyclap");
    EXPECT_TRUE(g.shown(character(0) + "/DirtLayer"));
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// The fruit shake as the window would play it (`minigames --scene EatingLevel --script
// scripts/roads/eating_shake.script`): the knife held on the apple, the pieces, milk and sugar
// into the jug, the mixer held and the glass to the mouth.
TEST(EatingLevel, TheScriptedShakeRoadEndsWithTheCharacterDrinking) {
    setUp();
    Game g;
    Road road(g, "scripts/roads/eating_shake.script");
    auto runUntil = [&](double t) { road.runUntil(t); };
    auto& script = road.script;
    runUntil(10.9);
    EXPECT_TRUE(g.locked(kKnife));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.locked(Game::piece("/shakeWoking/Apple", i))) << i;
    runUntil(23.9);
    EXPECT_TRUE(g.locked(kMilkBottle));
    EXPECT_TRUE(g.shown("/Canvas/machineButton"));
    runUntil(34.5);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(g.locked("/Dshake"));
    EXPECT_EQ(g.state(0), "BoyEating");
    runUntil(39.0);
    EXPECT_EQ(g.state(0), "Boyclap");
    EXPECT_TRUE(g.shown(character(0) + "/DirtLayer"));
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// ---- the drag script -----------------------------------------------------------------------------

// While held, objects show the hint hand of their tag or name; the release hides it again. A locked
// object's press still plays the drag sound and shows its hint, but it neither follows nor glides.
TEST(EatingLevel, HeldObjectsShowTheirHintHandAndLockedOnesStayPut) {
    setUp();
    struct Case {
        const char* object;
        const char* hand;
        bool lockIt;
    };
    const Case cases[] = {
        {"/BibRack/Cell1/BibImage1", "/BibHand", false},
        {kMilkTool, "/feederHand", false},
        {"/TableFoods/Food7/Burger", "/Characters/Character3/MouthHand", false},
        {"/shakeWoking/Apple/Piece1", "/shakeWoking/machineHand", false},
        {"/CatFood", "/Cat/CatFoodHand", false},
        {"/CatFood", "/Cat/CatFoodHand", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + (c.lockIt ? " locked" : ""));
        Game g;
        // Milk mode brings the milk tool; its spot covers the cat food's, so only for that case.
        Prefs::setInt("isfeeder", c.object == std::string(kMilkTool) ? 1 : 0);
        Prefs::setInt("CurrentCharacter", 3);
        g.sim.frame();
        g.sim.seconds(0.6f);
        g.obj("/TableFoods/Food7").setActive(true);
        g.sim.get<Drag4>("/TableFoods/Food7/Burger").isStop = false;
        g.obj("/shakeWoking").setActive(true);
        g.obj("/shakeWoking").transform().setPosition({0, 0, 0});
        g.obj("/shakeWoking/Apple").setActive(true);
        g.sim.get<engine::BoxCollider2D>("/shakeWoking/Apple/Piece1").setEnabled(true);
        g.sim.get<Drag4>(c.object).isStop = c.lockIt;
        const Vector3 from = g.at(c.object);

        g.sim.press(c.object);
        g.sim.frame();
        EXPECT_TRUE(g.playing("dragSound"));
        EXPECT_TRUE(g.shown(c.hand));
        g.sim.moveTo(-2, 3.5);
        g.sim.frames(3);
        EXPECT_EQ(near(g.at(c.object), {-2, 3.5f, 0}, 0.05f), !c.lockIt);
        g.sim.release();
        g.sim.frame();
        EXPECT_FALSE(g.shown(c.hand));
        g.sim.seconds(0.5f);
        EXPECT_TRUE(near(g.at(c.object), from, 0.01f)) << "back where it was pressed, or never moved";
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

TEST(EatingLevel, ABibImageFollowsAfterItsPressRetagsIt) {
    setUp();
    Game g;
    g.sim.frame();
    const std::string bib = "/BibRack/Cell0/BibImage0";
    EXPECT_EQ(g.obj(bib).tag, "Finish");
    g.sim.press(bib);
    g.sim.frame();
    EXPECT_EQ(g.obj(bib).tag, "Player");
    g.sim.moveTo(mouth(0));
    g.sim.frames(2);
    EXPECT_TRUE(near(g.at(bib), g.at(mouth(0)), 0.05f));
    g.obj(bib).tag = "Finish";  // as when the bib takes it
    g.sim.moveTo(2, -1);
    g.sim.frames(2);
    EXPECT_TRUE(near(g.at(bib), g.at(mouth(0)), 0.05f)) << "a \"Finish\" object stops following";
}

TEST(EatingLevel, TheTissueIsDrawnWhileHeldAndForAFifthOfASecondAfter) {
    setUp();
    Game g;
    g.sim.frame();
    auto& sprite = g.sim.get<engine::SpriteRenderer>("/TissueBox/Tissue");
    EXPECT_FALSE(sprite.enabled());
    g.sim.press("/TissueBox/Tissue");
    g.sim.frame();
    EXPECT_TRUE(sprite.enabled());
    g.sim.moveTo(0, 0);
    g.sim.frames(10);
    g.sim.release();
    g.sim.frame();
    g.sim.seconds(0.15f);
    EXPECT_TRUE(sprite.enabled());
    g.sim.seconds(0.07f);
    EXPECT_FALSE(sprite.enabled());
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// Every food a food button puts on the table is eaten at the mouth; only the spoon comes back.
TEST(EatingLevel, EachTableFoodIsEatenAtTheMouthAndStaysLocked) {
    setUp();
    struct Case {
        const char* button;
        const char* food;
    };
    const Case cases[] = {{"0", "/TableFoods/Food0/pizza"},    {"1", "/TableFoods/Food1/Burger"},
                          {"2", "/TableFoods/Food2/LegPiece"}, {"3", "/TableFoods/Food3/Bbq"},
                          {"10", "/TableFoods/Food10/pizza"},  {"13", "/TableFoods/Food13/Bbq"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        Game g;
        g.sim.frame();
        g.sim.seconds(2.2f);
        g.click("/Canvas/ButtonBar/FoodButton");
        g.click(std::string("/Canvas/pizzaGrid/") + c.button);
        ASSERT_TRUE(g.armed(c.food));
        ASSERT_NO_FATAL_FAILURE(g.dragOnto(c.food, mouth(0), [&] { return g.locked(c.food); }));
        EXPECT_TRUE(g.playing("EatSound"));
        EXPECT_TRUE(g.sim.get<engine::Animation>(c.food).isPlaying());
        EXPECT_FALSE(g.shown(character(0) + "/DirtLayer")) << "only at the end of the bite";
        g.sim.seconds(4.6f);
        EXPECT_FALSE(g.playing("EatSound"));
        EXPECT_TRUE(g.shown(character(0) + "/DirtLayer"));
        EXPECT_TRUE(g.locked(c.food));
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

// The sugar that follows the milk is picked by the cereal flag at the moment the milk is done.
TEST(EatingLevel, TheSugarAfterTheMilkFollowsTheCerealFlagWhenThePourEnds) {
    setUp();
    for (int flagThen : {0, 1}) {
        SCOPED_TRACE(flagThen);
        Game g;
        Prefs::setInt("isfeeder", 1);
        g.sim.frame();
        g.sim.seconds(0.6f);
        ASSERT_NO_FATAL_FAILURE(g.dragOnto(kMilkTool, kWarmerBottle, [&] { return g.locked(kMilkTool); }));
        g.sim.seconds(4.0f);
        Prefs::setInt("isCereal", flagThen);
        g.sim.seconds(1.6f);
        EXPECT_EQ(g.armed(kSugarTool), flagThen == 0);
        EXPECT_EQ(g.armed(kCerealSugar), flagThen == 1);
        EXPECT_TRUE(near(g.at(flagThen ? kCerealSugar : kSugarTool), kToolSpot));
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

// ---- the fruit shake -------------------------------------------------------------------------------

// A fruit cut, its pieces in the jug, milk, sugar, the mixer and the glass; then a second shake
// in the same scene: its three pieces bring the bottle armed again, so its milk can be poured.
TEST(EatingLevel, AFruitShakeIsMadeAndDrunkAndASecondOneCanFollow) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    const int steps = g.cutFruit("0", "/shakeWoking/Apple");
    EXPECT_NEAR(steps, 162, 1) << "0.006 a physics step up to 0.97";
    ASSERT_NO_FATAL_FAILURE(g.piecesAndMilk("/shakeWoking/Apple"));
    ASSERT_NO_FATAL_FAILURE(g.sugarMixerAndGlass("/shakeWoking/Apple"));
    ASSERT_TRUE(g.noExceptions()) << g.logText();

    g.cutFruit("1", "/shakeWoking/Banana");
    EXPECT_TRUE(g.obj("/shakeWoking").activeSelf());
    EXPECT_FALSE(g.shown("/shakeWoking/Apple"));
    ASSERT_NO_FATAL_FAILURE(g.piecesAndMilk("/shakeWoking/Banana"));
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// A child grabs the knife while it still slides in: it follows the pointer at once, and held on
// the fruit it cuts it.
TEST(EatingLevel, TheKnifeGrabbedWhileItSlidesInCutsTheFruit) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    g.click("/Canvas/FruitButtons/1");
    g.sim.seconds(0.3f);
    ASSERT_GT(g.at(kKnife).x, 5) << "still on its way";
    g.sim.press(kKnife);
    g.sim.frame();
    g.sim.seconds(0.3f);  // the fruit too is on its way with the work area
    g.sim.moveTo("/shakeWoking/Banana");
    for (int f = 0; f < 400 && !g.locked(kKnife); ++f) g.sim.frame();
    EXPECT_TRUE(g.locked(kKnife));
    g.sim.release();
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at(kKnife), {0, -10, 0}));
    EXPECT_TRUE(g.colliderOn(Game::piece("/shakeWoking/Banana", 0)));
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// A fruit with fewer than three pieces could never bring the milk bottle: such a scene is refused
// when it loads, naming the fruit.
TEST(EatingLevel, AFruitWithFewerThanThreePiecesIsRefusedAtLoad) {
    setUp();
    std::ifstream in("scenes/EatingLevel.scene.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Json scene = engine::parseSceneText(text, "EatingLevel.scene.json");
    bool cut = false;
    for (engine::Json& top : scene["objects"]) {
        if (top["name"] != "shakeWoking") continue;
        for (engine::Json& fruit : top["children"])
            if (fruit["name"] == "Banana") {
                fruit["children"].erase(fruit["children"].size() - 1);
                cut = true;
            }
    }
    ASSERT_TRUE(cut);
    try {
        Sim sim(scene);
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("fruit 'Banana' needs at least three pieces"), std::string::npos)
            << e.what();
    }
}

// ---- shakes and fries ------------------------------------------------------------------------------

// A shake or fries goes to the mouth (dirty at once) and shrinks; 5 s later it is back in its cell
// at full size, and stays so: the reset stops the 10 s shrink that is still running.
struct DrinkCase {
    const char* button;
    const char* item;
    const char* shrinking;  // the object that shrinks
    Vector3 target;         // where it goes at the mouth of character 0
    Vector3 resetAt;        // local, after 5 s
    Vector3 resetScale;     // of the shrinking object
};

void drinkFromGrid(Game& g, const DrinkCase& c) {
    g.click(c.button);
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at(std::string(c.item).substr(0, std::string(c.item).find('/', 1))),
                     g.at("/Canvas/pos") + Vector3{0, 0, 0}, 0.01f))
        << "the grid rests at pos";
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(c.item, mouth(0), [&] { return g.locked(c.item); }));
    EXPECT_TRUE(g.shown(character(0) + "/DirtLayer")) << "dirty at the start of the drink";
    EXPECT_EQ(g.dirt(0).color.a, 1);
    EXPECT_TRUE(g.playing("HappySound"));
    EXPECT_FALSE(g.shown(character(0) + "/MouthHand"));
    g.sim.seconds(1.1f);
    EXPECT_TRUE(near(g.at(c.item), c.target, 0.02f)) << "the character bobs a little while idle";
    g.sim.seconds(3.5f);
    const float midway = g.obj(c.shrinking).transform().localScale().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, c.resetScale.x);
    g.sim.seconds(0.5f);
    EXPECT_TRUE(near(g.obj(c.item).transform().localPosition(), c.resetAt));
    EXPECT_TRUE(near(g.obj(c.shrinking).transform().localScale(), c.resetScale));
    g.sim.seconds(6.0f);
    EXPECT_TRUE(near(g.obj(c.shrinking).transform().localScale(), c.resetScale)) << "no shrink after the reset";
    EXPECT_TRUE(g.locked(c.item));
}

const DrinkCase kShake{"/Canvas/ButtonBar/ShakeButton", "/ShakeGrid/Cell0/shake", "/ShakeGrid/Cell0/shake/Cream",
                       {0.2f, -0.9f, 0}, {0.2f, 0.52f, 0}, {1, 1, 1}};
const DrinkCase kFries{"/Canvas/ButtonBar/FriesButton", "/FriedGrid/Cell1/Fried", "/FriedGrid/Cell1/Fried",
                       {0, 1, 0}, {0.14f, 0.2f, 0}, {1.6f, 1.6f, 1}};

TEST(EatingLevel, AShakeAndFriesAreHadOnceAndComeBackWhole) {
    setUp();
    for (const DrinkCase& c : {kShake, kFries}) {
        SCOPED_TRACE(c.item);
        Game g;
        g.sim.frame();
        g.sim.seconds(2.2f);
        ASSERT_NO_FATAL_FAILURE(drinkFromGrid(g, c));
        EXPECT_TRUE(g.noExceptions()) << g.logText();
    }
}

// ---- bib, tissue, ice cream, cat food -----------------------------------------------------------

void putOnBib(Game& g, const std::string& image) {
    g.click("/Canvas/ButtonBar/BibButton");
    const std::string bib = character(g.characterIndex()) + "/Bib";
    const Vector3 cell = g.at(image);
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(image, bib, [&] { return g.obj(image).tag == "Finish"; }));
    EXPECT_EQ(g.sim.get<engine::SpriteRenderer>(bib).sprite.name(), g.sim.get<engine::Image>(image).sprite.name());
    EXPECT_EQ(g.state(g.characterIndex()), "Boyclap");
    EXPECT_FALSE(g.shown("/BibHand"));
    EXPECT_TRUE(g.shown(image));
    EXPECT_TRUE(near(g.at(image), cell)) << "back in its cell";
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at(image), cell)) << "and it stays there";
}

TEST(EatingLevel, EachBibImageChangesTheBibAgainAndAgain) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    for (const char* image : {"/BibRack/Cell1/BibImage1", "/BibRack/Cell2/BibImage2", "/BibRack/Cell1/BibImage1"}) {
        SCOPED_TRACE(image);
        ASSERT_NO_FATAL_FAILURE(putOnBib(g, image));
    }
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// A fully dirty mouth takes 151 physics steps of rubbing; a mouth already clean enough completes
// at the first step, every time the tissue comes back.
TEST(EatingLevel, TheTissueWipesADirtyMouthAndCompletesAtOnceOnACleanOne) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    engine::GameObject& layer = g.obj(character(0) + "/DirtLayer");
    layer.setActive(true);
    g.dirt(0).color = engine::Color{1, 1, 1, 1};
    EXPECT_EQ(g.wipe(), 151);
    EXPECT_LE(g.dirt(0).color.a, 0.1f);
    EXPECT_GT(g.dirt(0).color.a, 0.09f);
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        EXPECT_EQ(g.wipe(), 1);
    }
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

TEST(EatingLevel, TheRubBarShowsItsProgressUntilTheWipeCompletes) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    g.obj(character(0) + "/DirtLayer").setActive(true);
    g.dirt(0).color = engine::Color{1, 1, 1, 1};
    g.sim.press("/TissueBox/Tissue");
    g.sim.frame();
    g.sim.moveTo(mouth(0));
    for (int step = 0; step < 400 && g.dirt(0).color.a > 0.5f; ++step) g.sim.fixedSteps(1);
    EXPECT_TRUE(g.shown("/Canvas/Slider2"));
    EXPECT_NEAR(g.sim.get<engine::Slider>("/Canvas/Slider2").value(), 1 - g.dirt(0).color.a, 1e-4f);
    EXPECT_TRUE(g.playing("RubSound"));
    EXPECT_FALSE(g.locked("/TissueBox/Tissue"));
    g.sim.release();
    g.sim.frame();
    g.sim.seconds(0.5f);
    EXPECT_TRUE(g.shown("/Canvas/Slider2")) << "an interrupted wipe leaves the bar shown";
}

void eatIceCream(Game& g) {
    const std::string cone = "/iceCream";
    EXPECT_EQ(Prefs::getInt("cone"), 0) << "used up";
    g.sim.seconds(0.4f);
    EXPECT_TRUE(near(g.at(cone), {0, -2.22f, 0}));
    ASSERT_TRUE(g.armed(cone));
    const int c = g.characterIndex();
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(cone, mouth(c), [&] { return g.locked(cone); }));
    EXPECT_FALSE(g.colliderOn(cone));
    EXPECT_FALSE(g.sim.get<shell::ScaleHelper2>(cone).enabled());
    EXPECT_TRUE(g.sim.get<engine::Animation>(cone).isPlaying());
    EXPECT_TRUE(g.playing("EatSound"));
    g.sim.seconds(4.8f);
    EXPECT_TRUE(g.playing("EatSound"));
    g.sim.seconds(0.3f);
    EXPECT_FALSE(g.playing("EatSound"));
    EXPECT_TRUE(g.shown(character(c) + "/DirtLayer"));
    EXPECT_EQ(g.dirt(c).color.a, 1);
    g.sim.seconds(2);
    EXPECT_TRUE(g.locked(cone));
    EXPECT_FALSE(g.sim.get<shell::ScaleHelper2>(cone).enabled()) << "nothing arms it again";
}

TEST(EatingLevel, TheIceCreamFromTheSlushGlassIsEatenOnce) {
    setUp();
    Game g;
    Prefs::setInt("cone", 1);
    g.sim.frame();
    ASSERT_NO_FATAL_FAILURE(eatIceCream(g));
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// A pour locks the cat food for 9 s; then it is back at its place, armed, and can pour again.
void feedCat(Game& g) {
    const std::string food = "/CatFood", bowlFood = "/Cat/CatBowl/Food";
    ASSERT_NO_FATAL_FAILURE(g.dragOnto(food, "/Cat/CatBowl", [&] { return g.locked(food); }));
    EXPECT_TRUE(g.playing("powderSound"));
    EXPECT_FALSE(g.shown("/Cat/CatFoodHand"));
    EXPECT_TRUE(g.sim.get<engine::Animation>(food).isPlaying());
    g.sim.seconds(3.9f);
    EXPECT_GT(g.obj(bowlFood).transform().localScale().x, 0.4f) << "the bowl fills";
    g.sim.seconds(0.4f);
    EXPECT_FALSE(g.playing("powderSound"));
    EXPECT_TRUE(g.playing("CatSound"));
    EXPECT_TRUE(near(g.at(food), {3, -2, 0}));
    g.sim.seconds(2);
    EXPECT_TRUE(g.playing("EatSound"));
    g.sim.seconds(2.4f);
    EXPECT_TRUE(g.locked(food)) << "locked for 9 s";
    g.sim.seconds(0.4f);
    EXPECT_FALSE(g.locked(food));
    EXPECT_TRUE(g.colliderOn(food));
    EXPECT_TRUE(near(g.at(food), {3, -2, 0}));
    g.sim.seconds(3);
    EXPECT_FALSE(g.playing("EatSound"));
    EXPECT_TRUE(g.playing("CatSound"));
    EXPECT_LT(g.obj(bowlFood).transform().localScale().x, 0.05f) << "the cat ate it";
}

TEST(EatingLevel, TheCatIsFedAgainOnceItsFoodComesBack) {
    setUp();
    Game g;
    g.sim.frame();
    g.sim.seconds(2.2f);
    for (int pour = 0; pour < 2; ++pour) {
        SCOPED_TRACE(pour);
        ASSERT_NO_FATAL_FAILURE(feedCat(g));
    }
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

// ---- the whole road ---------------------------------------------------------------------------------

// From the menu's tile: the milk road, every table food, a fruit shake, a shake and fries, the
// bib, the tissue, the ice cream the slush glass sends, the cat, and home.
TEST(EatingLevel, PlaysTheWholeFeedingRoadFromTheTileToHome) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Game g("MainPage");
    const std::string tile = "/Tiles/0/5";
    for (int f = 0; f < 600 && !g.obj(tile).activeInHierarchy(); ++f) g.sim.frame();
    g.click(tile);
    g.sim.frame();
    ASSERT_EQ(g.sim.scene(), "EatingLevel");
    g.sim.seconds(2.2f);

    // Milk.
    ASSERT_NO_FATAL_FAILURE(g.milkMode());
    ASSERT_NO_FATAL_FAILURE(g.toWarmer());
    EXPECT_EQ(g.holdMachine(), 486);
    g.sim.seconds(2.2f);
    ASSERT_NO_FATAL_FAILURE(g.dragOnto("/Dfeeder", mouth(0), [&] { return g.locked("/Dfeeder"); }));
    g.sim.seconds(5.2f);
    EXPECT_EQ(g.state(0), "Boyclap");
    ASSERT_TRUE(g.noExceptions()) << g.logText();

    // The food table: each of the fourteen foods, bite by bite.
    g.click("/Canvas/ButtonBar/FoodButton");
    g.sim.seconds(0.6f);
    EXPECT_TRUE(near(g.at("/Canvas/pizzaGrid"), g.at("/Canvas/pos")));
    const char* foods[] = {"pizza", "Burger", "LegPiece", "Bbq", "Plate/spoon", "Plate/spoon", "pizza",
                           "Burger", "LegPiece", "Bbq", "pizza", "Burger", "LegPiece", "Bbq"};
    for (int i = 0; i < 14; ++i) {
        const std::string food = "/TableFoods/Food" + std::to_string(i) + "/" + foods[i];
        SCOPED_TRACE(food);
        ASSERT_NO_FATAL_FAILURE(g.eatTableFood(std::to_string(i), food));
        for (int other = 0; other < 14; ++other)
            EXPECT_EQ(g.shown("/TableFoods/Food" + std::to_string(other)), other == i) << other;
    }
    ASSERT_TRUE(g.noExceptions()) << g.logText();

    // The fruit shake.
    g.cutFruit("2", "/shakeWoking/Strawberry");
    ASSERT_NO_FATAL_FAILURE(g.piecesAndMilk("/shakeWoking/Strawberry"));
    ASSERT_NO_FATAL_FAILURE(g.sugarMixerAndGlass("/shakeWoking/Strawberry"));
    ASSERT_TRUE(g.noExceptions()) << g.logText();

    // A shake and fries.
    ASSERT_NO_FATAL_FAILURE(drinkFromGrid(g, kShake));
    ASSERT_NO_FATAL_FAILURE(drinkFromGrid(g, kFries));

    // The bib, then the tissue on the mouth the fries left dirty.
    ASSERT_NO_FATAL_FAILURE(putOnBib(g, "/BibRack/Cell2/BibImage2"));
    EXPECT_EQ(g.wipe(), 151);
    ASSERT_TRUE(g.noExceptions()) << g.logText();

    // The slush glass scene sends an ice cream.
    Prefs::setInt("cone", 1);
    g.sim.world().loadScene("EatingLevel");
    g.sim.frame();
    g.sim.frame();
    ASSERT_NO_FATAL_FAILURE(eatIceCream(g));

    // The cat, then home.
    ASSERT_NO_FATAL_FAILURE(feedCat(g));
    g.click("/Canvas/HomeButton");
    g.sim.frame();
    EXPECT_EQ(g.sim.scene(), "MainPage");
    EXPECT_EQ(Prefs::getInt("home"), 1);
    EXPECT_TRUE(g.noExceptions()) << g.logText();
}

}  // namespace
