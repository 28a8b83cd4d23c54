// The slush glass on its real scene file (scenes/SlushGlass.scene.json), played by pointer
// through the harness: the decorations up to the panel, a colour and the held fill up to the
// feeding game, the fill across releases and colours, presses while the machine slides in and
// while an item glides back, and the pointer road scripts/roads/slushglass.script.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/road.h"
#include "engine/testing/sim.h"
#include "kitchen/register_kitchen.h"
#include "kitchen/slush_glass/deco_drage.h"
#include "kitchen/slush_glass/deco_manager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::DecoDrage;
using kitchen::DecoManager;

const std::string kGlass = "/Machine/Glass1";
const std::string kLayers = kGlass + "/Layers";
const std::string kFill = "/Canvas/FillButton";
const std::string kRibbon = "/Decos/RibbonGroup/Ribbons";
const std::string kStraw = "/Decos/StrawGroup/slushStrawBlue";
const std::string kCandy = "/Decos/CandyGroup/Candies";

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

struct Road {
    Sim sim;
    Road() : sim((kitchen::registerKitchen(), "SlushGlass"), 1) { sim.frame(); }

    DecoManager& m() { return sim.get<DecoManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Vector3 pos(const std::string& p) { return obj(p).transform().position(); }
    bool shown(const std::string& p) { return obj(p).activeInHierarchy(); }
    DecoDrage& drag(const std::string& p) { return sim.get<DecoDrage>(p); }
    int layerCount() { return obj(kLayers).transform().childCount(); }
    // The layers in drawing order: 0 is the newest.
    float layerFill(int i) {
        return obj(kLayers).transform().getChild(i).gameObject().require<engine::Image>().fillAmount();
    }
    const engine::Image& target(const std::string& name) {
        return sim.get<engine::Image>(kGlass + "/" + name);
    }
    bool playing(const std::string& sound) {
        return sim.get<engine::AudioSource>("/Sounds/" + sound).isPlaying();
    }
    bool logged(const std::string& text) { return sim.log().contains(text); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }

    template <class Done>
    bool until(Done done, float maxSeconds) {
        return engine::testing::until(sim, done, maxSeconds);
    }

    // Presses the object where it lies (for items that share their name).
    void pressWhereItLies(GameObject& item) {
        using engine::playback::InputPlayer;
        const Vector3 p = item.transform().position();
        InputPlayer::pressAt(sim.world(), InputPlayer::worldToScreen(sim.world(), {p.x, p.y}));
    }
    GameObject& blueRibbon() { return obj("/Decos/RibbonGroup").transform().getChild(1).gameObject(); }

    // A decoration onto its target, until the contact locks it.
    void decorate(const std::string& item, const std::string& targetName) {
        ASSERT_TRUE(engine::testing::dragOnto(sim, item, kGlass + "/" + targetName,
                                              [&] { return drag(item).isStop; }))
            << item << " onto " << targetName;
    }

    // Holds the fill button for `frames` frames (the first one takes the press) and lets go.
    void holdFill(int frames) {
        sim.press(kFill);
        sim.frames(frames);
        sim.release();
        sim.frame();
    }
    // Holds the fill button until the fill reaches `value`; answers the frames it took.
    int holdFillTo(float value) {
        sim.press(kFill);
        int frames = 0;
        while (m().fill() < value && frames < 600) {
            sim.frame();
            ++frames;
        }
        sim.release();
        sim.frame();
        return frames;
    }
};

TEST(SlushGlassRoad, DecoratedThenFilledTheGlassGoesToTheFeedingGame) {
    engine::Prefs::setCurrent(nullptr);
    Road r;
    r.sim.seconds(1.1f);
    EXPECT_TRUE(near(r.pos("/Machine"), {0, 0, 0}));
    EXPECT_FALSE(r.sim.exists("/Grid"));
    EXPECT_FALSE(r.shown("/TickButton"));

    // Decoration first: one of each kind, each from its own group.
    struct Deco {
        std::string tab, group, item, target, sprite;
    };
    const std::vector<Deco> decos = {
        {"RibbonTab", "/Decos/RibbonGroup", kRibbon, "RibbonCollider", "slushRibbonPink"},
        {"StrawTab", "/Decos/StrawGroup", kStraw, "StrawCollider", "slushStrawBlue"},
        {"CandyTab", "/Decos/CandyGroup", kCandy, "CandyCollider", "slushCandyCherry"},
    };
    for (const Deco& d : decos) {
        SCOPED_TRACE(d.item);
        r.sim.click("/Canvas/" + d.tab);
        r.sim.frame();
        for (const Deco& other : decos)
            EXPECT_EQ(r.shown(other.group), other.group == d.group) << other.group;
        const Vector3 home = r.pos(d.item);
        ASSERT_NO_FATAL_FAILURE(r.decorate(d.item, d.target));
        EXPECT_TRUE(near(r.pos(d.item), home)) << "back where it was picked up";
        EXPECT_EQ(r.target(d.target).sprite.name(), d.sprite);
        EXPECT_FLOAT_EQ(r.target(d.target).color.a, 1);
        EXPECT_TRUE(r.playing("SlushApply"));
        EXPECT_TRUE(r.shown("/Canvas/TickButton"));
        EXPECT_TRUE(near(r.pos("/Effects/StarEffect"), r.pos(kGlass + "/" + d.target)));
    }
    EXPECT_EQ(r.m().placedKinds(), 3);

    // The panel 2 s after the third placement.
    r.sim.seconds(1.8f);
    EXPECT_FALSE(r.shown("/Canvas/CompletePanel"));
    r.sim.seconds(0.3f);
    EXPECT_TRUE(r.shown("/Canvas/CompletePanel"));
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/Effects/FullScreenEffect").isPlaying());

    // A second ribbon changes the picture and counts nothing; the tick runs the completion again.
    r.sim.click("/Canvas/RibbonTab");
    r.sim.frame();
    GameObject& blue = r.blueRibbon();
    r.pressWhereItLies(blue);
    r.sim.frame();
    r.sim.moveTo(kGlass + "/RibbonCollider");
    ASSERT_TRUE(r.until([&] { return blue.getComponent<DecoDrage>()->isStop; }, 1));
    r.sim.release();
    r.sim.frame();
    EXPECT_EQ(r.target("RibbonCollider").sprite.name(), "slushRibbonBlue");
    EXPECT_EQ(r.m().placedKinds(), 3);
    const auto& burst = r.sim.get<engine::ParticleSystem>("/Effects/FullScreenEffect");
    ASSERT_TRUE(r.until([&] { return !burst.isPlaying(); }, 3)) << "the first burst is over";
    const auto bursts = burst.playCount();
    r.sim.click("/Canvas/TickButton");
    r.sim.seconds(1.9f);
    EXPECT_EQ(burst.playCount(), bursts);
    r.sim.seconds(0.2f);
    EXPECT_EQ(burst.playCount(), bursts + 1);

    // Then the fill: green puts the glass under the green nozzle, 402 frames of holding fill it.
    r.sim.click("/Canvas/GreenButton");
    r.sim.frame();
    ASSERT_EQ(r.layerCount(), 1);
    EXPECT_TRUE(near(r.pos(kGlass), r.pos("/Machine/GreenStream") + Vector3{0, -2, 0}));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/Machine/GreenStream").isPlaying());
    r.sim.press(kFill);
    r.sim.frames(401);
    EXPECT_TRUE(r.m().filling());
    EXPECT_TRUE(r.playing("SlushPour"));
    EXPECT_EQ(engine::Prefs::getInt("cone"), 0);
    r.sim.frame();
    r.sim.release();
    EXPECT_FALSE(r.m().filling());
    EXPECT_EQ(engine::Prefs::getInt("cone"), 1);
    EXPECT_FLOAT_EQ(r.layerFill(0), 1);
    // The feeding game is asked for; its manager belongs to another game folder, so this
    // program cannot build that scene (the app's tests play on into it).
    EXPECT_TRUE(r.logged("EatingLevel.scene.json")) << ::testing::PrintToString(r.sim.log().lines());

    // The panel's buttons: Home asks for the kitchen's picker (the request is read before the
    // frame that would load it), Replay, pressed in that frame, replaces the request and starts
    // the glass afresh.
    ASSERT_TRUE(r.sim.get<engine::Button>("/Canvas/CompletePanel/HomeButton").click());
    EXPECT_EQ(r.sim.world().pendingScene(), "Selection");
    r.sim.click("/Canvas/CompletePanel/ReplayButton");
    r.sim.frame();
    EXPECT_EQ(r.m().placedKinds(), 0);
    EXPECT_EQ(r.layerCount(), 0);
    EXPECT_FALSE(r.shown("/Canvas/CompletePanel"));
    EXPECT_TRUE(near(r.pos("/Machine"), {0, 6.5f, 0}, 0.2f)) << "sliding in again";
}

TEST(SlushGlassRoad, TheFillKeepsItsValueAcrossHoldsAndEachColourAddsALayerAtIt) {
    Road r;
    r.sim.seconds(1.1f);
    // The fill button does nothing before a colour.
    r.holdFill(30);
    EXPECT_FLOAT_EQ(r.m().fill(), 0);
    EXPECT_FALSE(r.playing("SlushPour"));

    r.sim.click("/Canvas/BlueButton");
    r.sim.frame();
    int frames = r.holdFillTo(0.3f);
    const float at03 = r.m().fill();
    EXPECT_FALSE(r.sim.get<engine::ParticleSystem>("/Machine/BlueStream").isPlaying())
        << "the release stops it";

    // A second colour at 0.3: its layer starts there; the blue one keeps its height.
    r.sim.click("/Canvas/YellowButton");
    r.sim.frame();
    ASSERT_EQ(r.layerCount(), 2);
    EXPECT_FLOAT_EQ(r.layerFill(0), at03);
    EXPECT_TRUE(near(r.pos(kGlass), r.pos("/Machine/YellowStream") + Vector3{0, -2, 0}));

    // Released at 0.5, it stays; held again, it goes on from there.
    frames += r.holdFillTo(0.5f);
    const float at05 = r.m().fill();
    r.sim.seconds(1);
    EXPECT_FLOAT_EQ(r.m().fill(), at05);
    EXPECT_FLOAT_EQ(r.layerFill(1), at03) << "the blue layer";
    r.sim.press(kFill);
    r.sim.frame();
    ++frames;
    EXPECT_GT(r.m().fill(), at05);
    while (r.m().filling() && frames < 600) {
        r.sim.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 402) << "the same 402 frames of holding in all";
    EXPECT_EQ(engine::Prefs::getInt("cone"), 1);
    EXPECT_FLOAT_EQ(r.layerFill(0), 1);
    EXPECT_FLOAT_EQ(r.layerFill(1), at03);
}

TEST(SlushGlassRoad, PressesWhileTheMachineSlidesInAndWhileAnItemGlidesBack) {
    Road r;
    // A choice glass pressed as the grid leaves: that look on the glass, the grid tick shown.
    r.sim.press("/Grid/Choice3");
    r.sim.frame();
    r.sim.release();
    r.sim.frame();
    EXPECT_TRUE(r.shown(kGlass + "/Choice3"));
    EXPECT_FALSE(r.shown(kGlass + "/Choice1"));
    EXPECT_TRUE(r.shown("/TickButton"));
    EXPECT_TRUE(r.playing("SlushYay1") || r.playing("SlushYay2"));

    // A colour and the fill while the machine is still coming down: the glass rides with it.
    r.sim.click("/Canvas/OrangeButton");
    r.sim.frame();
    EXPECT_GT(r.pos("/Machine").y, 1);
    r.holdFill(20);
    const float filled = r.m().fill();
    EXPECT_GT(filled, 0);
    r.sim.click("/TickButton");
    r.sim.frame();
    EXPECT_FALSE(r.shown("/TickButton"));
    r.sim.seconds(1.1f);
    EXPECT_FALSE(r.sim.exists("/Grid"));
    EXPECT_TRUE(near(r.pos("/Machine"), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos(kGlass), r.pos("/Machine/OrangeStream") + Vector3{0, -2, 0}));
    EXPECT_FLOAT_EQ(r.layerFill(0), filled);

    // A ribbon let go in the open glides back; caught on the way, it goes onto the glass.
    const Vector3 home = r.pos(kRibbon);
    r.sim.press(kRibbon);
    r.sim.frame();
    r.sim.moveTo(-3.5f, -3.8f);
    r.sim.frame();
    r.sim.release();
    r.sim.seconds(0.2f);
    ASSERT_TRUE(r.drag(kRibbon).isDone);
    const Vector3 caught = r.pos(kRibbon);
    EXPECT_FALSE(near(caught, home));
    ASSERT_NO_FATAL_FAILURE(r.decorate(kRibbon, "RibbonCollider"));
    EXPECT_TRUE(near(r.pos(kRibbon), caught)) << "back at the press that caught it";
    EXPECT_EQ(r.m().placedKinds(), 1);

    // Pushed into the machine's drip rail, the next ribbon goes back to where it was picked up.
    // (The three ribbons share their name: the blue one is pressed where it lies.)
    GameObject& blue = r.blueRibbon();
    const Vector3 blueHome = blue.transform().position();
    r.pressWhereItLies(blue);
    r.sim.frame();
    r.sim.moveTo("/Machine/Black Strip");
    ASSERT_TRUE(r.until([&] { return blue.getComponent<DecoDrage>()->isStop; }, 1));
    EXPECT_TRUE(near(blue.transform().position(), blueHome));
    r.sim.release();
    r.sim.frame();
    EXPECT_EQ(r.m().placedKinds(), 1);
    r.noExceptions();
}

// The sequences that no step starts, started by name as a scene binding would.
TEST(SlushGlassRoad, TheGlassBobAndTheTargetsSwitchOnWhenStartedByName) {
    Road r;
    r.sim.seconds(1.1f);
    GameObject& glass = r.obj(kGlass);
    const Vector3 at = glass.transform().position();
    r.m().startCoroutine("GlassAnim1", engine::Arg::of(&glass));
    r.sim.seconds(0.9f);
    EXPECT_TRUE(near(glass.transform().position(), at));
    r.sim.seconds(0.7f);
    EXPECT_TRUE(near(glass.transform().position(), {at.x, at.y - 0.2f, 0}));

    const std::vector<std::string> targets = {"RibbonCollider", "StrawCollider", "CandyCollider"};
    auto colliderOn = [&](const std::string& t) {
        return r.sim.get<engine::BoxCollider2D>(kGlass + "/" + t).enabled();
    };
    for (const auto& t : targets) {
        EXPECT_TRUE(colliderOn(t)) << t << " is authored switched on";
        r.sim.get<engine::BoxCollider2D>(kGlass + "/" + t).setEnabled(false);
    }
    r.m().startCoroutine("colliderOn");
    r.sim.seconds(1.9f);
    for (const auto& t : targets) EXPECT_FALSE(colliderOn(t)) << t;
    r.sim.seconds(0.2f);
    for (const auto& t : targets) EXPECT_TRUE(colliderOn(t)) << t;
    r.noExceptions();
}

TEST(SlushGlassScript, ThePointerRoadDecoratesAndFillsTheGlass) {
    engine::Prefs::setCurrent(nullptr);
    auto script = engine::testing::loadScript("scripts/roads/slushglass.script");
    Road r;

    const std::vector<engine::testing::Checkpoint> checks = {
        {2.2, [&] { EXPECT_EQ(r.target("RibbonCollider").color.a, 1); }},
        {3.6, [&] { EXPECT_EQ(r.m().placedKinds(), 2); }},
        {5.0, [&] { EXPECT_EQ(r.m().placedKinds(), 3); }},
        {7.2, [&] { EXPECT_TRUE(r.shown("/Canvas/CompletePanel")); }},
        {8.0,
         [&] {
             EXPECT_EQ(r.layerCount(), 1);
             EXPECT_TRUE(r.m().filling());
         }},
        {9.5,
         [&] {
             EXPECT_FALSE(r.m().filling());
             EXPECT_GT(r.m().fill(), 0.3f);
         }},
        {10.5, [&] { EXPECT_EQ(r.layerCount(), 2); }},
    };
    const std::size_t ran = engine::testing::playRoad(r.sim, script, checks, 17.0,
                                                      [] { return engine::Prefs::getInt("cone") == 1; });
    EXPECT_EQ(ran, checks.size());
    EXPECT_EQ(engine::Prefs::getInt("cone"), 1);
    EXPECT_FLOAT_EQ(r.layerFill(0), 1);
    r.noExceptions();
}

}  // namespace
