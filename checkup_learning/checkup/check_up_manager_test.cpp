// The doctor check-up on its real scene file: the road from the main menu's tile "8" through
// groups 2 to 6 to the level-up panel, the first tool group and the medicine chain (presented
// by the test, as a scene that shows them would), and the edge cases of their steps.
#include "checkup_learning/checkup/check_up_manager.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "checkup_learning/checkup/drag7.h"
#include "checkup_learning/register_checkup_learning.h"
#include "common/helpers.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/tween/tween.h"
#include "engine/testing/road.h"
#include "shell/screens/register_screens.h"
#include "shell/small_behaviours.h"
#include "shell/tween_helpers.h"

namespace {

using checkup_learning::checkUpManager;
using checkup_learning::Drag7;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    checkup_learning::registerCheckupLearning();
    shell::registerScreens();  // the roads from the main menu
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// How many single-precision additions of `step` from 0 reach `threshold`: the frames or physics
// steps a fill takes.
int callsToReach(float step, float threshold) {
    float v = 0;
    int n = 0;
    while (v < threshold) {
        v += step;
        ++n;
    }
    return n;
}

const std::string kMouth = "/Characters/Character0/MouthCollider";
const std::string kBody = "/Characters/Character0/AnimalCollider";

engine::Json sceneJson();
engine::Json& managerJson(engine::Json& scene);

// The scene with `count` characters: the four it draws, and then the same figures again, with
// every per-character list lengthened alike.
engine::Json sceneWithCharacters(int count) {
    engine::Json scene = sceneJson();
    engine::Json& m = managerJson(scene);
    for (auto it = m.begin(); it != m.end(); ++it) {
        engine::Json& list = it.value();
        if (!list.is_array() || list.size() != 4) continue;
        for (int i = 4; i < count; ++i) {
            engine::Json entry = list[static_cast<std::size_t>(i - 4)];
            list.push_back(entry);
        }
    }
    return scene;
}

// The road through the scene, step by step; each step checks what it needs to go on.
struct Road {
    Sim sim;
    std::string mouth = kMouth;
    explicit Road(const std::string& scene = "checkup") : sim(scene, 3) {}
    explicit Road(const char* scene) : sim(std::string(scene), 3) {}
    explicit Road(const engine::Json& scene) : sim(scene, 3) {}

    checkUpManager& manager() { return sim.get<checkUpManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Vector3 pos(const std::string& p) { return obj(p).transform().position(); }
    engine::Slider& slider() { return sim.get<engine::Slider>("/Canvas/StatusSlider"); }
    bool sliderShown() { return obj("/Canvas/StatusSlider").activeSelf(); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    bool locked(const std::string& p) { return sim.get<Drag7>(p).isStop; }
    bool pulsing(const std::string& p) { return sim.get<shell::ScaleHelper2>(p).enabled(); }
    bool playing(const std::string& source) {
        return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying();
    }
    bool active(const std::string& p) { return obj(p).activeSelf(); }
    bool anyConfetti() {
        for (int k = 0; k < 4; ++k)
            if (sim.get<engine::ParticleSystem>("/Effects/Confetti" + std::to_string(k)).isPlaying())
                return true;
        return false;
    }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }

    // Presses on `what` and drags it onto `onto`, frame by frame until `done` holds (at most 2 s).
    template <class Done>
    void dragOnto(const std::string& what, const std::string& onto, Done done) {
        sim.press(what);
        sim.frame();
        sim.moveTo(onto);
        for (int f = 0; f < 120 && !done(); ++f) sim.frame();
        ASSERT_TRUE(done()) << what << " onto " << onto;
    }
    void drop(const std::string& what, const std::string& onto, float wait) {
        dragOnto(what, onto, [&] { return !colliderOn(what); });
        sim.release();
        sim.frame();
        sim.seconds(wait);
    }

    // Presses `what` and keeps the press for `frames` frames (the press frame included).
    void holdFrames(const std::string& what, int frames) {
        sim.press(what);
        for (int f = 0; f < frames; ++f) sim.frame();
    }
    void letGo() {
        sim.release();
        sim.frame();
    }

    void click(const std::string& p, float wait) {
        sim.click(p);
        sim.frame();
        sim.seconds(wait);
    }

    void group2() {
        sim.seconds(1.0f);
        drop("/Group2/meter", mouth, 3.6f);
        drop("/Group2/ice", mouth, 5.6f);
        drop("/Group2/syrum", "/Group2/spoon", 5.2f);
        drop("/Group2/spoon", mouth, 7.0f);
    }
    void stethoscopeByButton() {
        click("/Group3/steth", 1.1f);
        holdFrames("/Group3/stetho34", callsToReach(0.002f, 0.98f));
        letGo();
    }
    void bloodPressure() {
        click("/Group3/bp", 1.1f);
        holdFrames("/Group3/bgCheck", callsToReach(0.002f, 0.98f));
        letGo();
    }
    void xray() {
        sim.press("/Group3/Xray");
        sim.frame();
        sim.moveTo(kBody);
        for (int s = 0; s < 600 && colliderOn("/Group3/Xray"); ++s) sim.fixedSteps(1);
        letGo();
        sim.seconds(0.6f);
    }
    void bone(const std::string& name, float wait = 0.7f) {
        const std::string b = "/Group3/BoneZoom/Bones/" + name;
        dragOnto(b, "/Group3/BoneZoom/Slots/" + name, [&] { return !colliderOn(b); });
        letGo();
        sim.seconds(wait);
    }
    void bandage(const std::string& cut) {
        const std::string spot = "/Group3/BoneZoom/Cuts/" + cut;
        dragOnto("/Group3/BoneZoom/patti/TissuBox3", spot, [&] { return !colliderOn(spot); });
        letGo();
        sim.seconds(0.5f);
    }
    // Holds the press on `what` over `onto` (a path, or a world point) for physics steps until
    // `done` holds (at most `limit` steps); answers the steps taken.
    template <class Done>
    int rub(const std::string& what, Vector3 onto, Done done, int limit = 1200) {
        sim.press(what);
        sim.frame();
        sim.moveTo(onto.x, onto.y);
        int steps = 0;
        while (!done() && steps < limit) {
            sim.fixedSteps(1);
            ++steps;
        }
        return steps;
    }
    Vector3 darkCircle(int k) {
        return common::childOf(*engine::at(manager().DarkColliderParent, manager().CurrentCharacter), k)
            .transform()
            .position();
    }

    // Group 4: the four teeth items into the bin, the paste onto the brush, the brush on the
    // teeth, four braces.
    void teethItems() {
        sim.press("/Group4/plucker");
        sim.frame();
        for (int k = 0; k < 4; ++k) {
            sim.moveTo("/TeethZoom/TeethItems/Food" + std::to_string(k));
            sim.frames(3);
            sim.moveTo("/dustbin");
            sim.frames(3);
        }
        letGo();
    }
    void brushing() {
        drop("/Group4/Toothpast", "/Group4/Brush", 3.1f);
        rub("/Group4/Brush", pos("/TeethZoom/Teeth"), [&] { return !colliderOn("/Group4/Brush"); });
        letGo();
        sim.seconds(0.6f);
    }
    void brace(int k) {
        const std::string spot = "/Group4/Braces/Brace" + std::to_string(k);
        dragOnto("/Group4/BracePanel/TissuBox4", spot, [&] { return !colliderOn(spot); });
        letGo();
        sim.seconds(0.4f);
    }
    void group4() {
        teethItems();
        sim.seconds(1.6f);
        brushing();
        for (int k = 0; k < 4; ++k) brace(k);
        sim.seconds(1.1f);
    }
    // Group 5: the ear tool on the first wax spot, then the spray's contact on it.
    void group5() {
        rub("/Group5/earTool", pos("/Group5/EarZoom/Wax0") + Vector3{-0.3f, 0.1f, 0},
            [&] { return !colliderOn("/Group5/earTool"); });
        letGo();
        sim.seconds(0.6f);
        rub("/Group5/spray2", pos("/Group5/EarZoom/Wax0") - Vector3{0, 0.45f, 0},
            [&] { return !colliderOn("/Group5/spray2"); });
        letGo();
        sim.seconds(1.1f);
    }
    // Group 6: the drops on the first dark circle, then the tool on both circles.
    void group6() {
        dragOnto("/Group6/drops", "/Characters/Character0/DarkCircles/DarkCircle",
                 [&] { return !colliderOn("/Group6/drops"); });
        letGo();
        sim.seconds(5.7f);
        for (int k = 0; k < 2; ++k) {
            GameObject& circle =
                common::childOf(*engine::at(manager().DarkColliderParent, manager().CurrentCharacter), k);
            rub("/Group6/darcircleTool", darkCircle(k),
                [&] { return !circle.require<engine::BoxCollider2D>().enabled(); });
            letGo();
            sim.seconds(0.3f);
        }
    }

    // What a scene that plays the first tool group would show: its panel at the origin, the
    // chosen character's straws, stuck items, pimples and plaster spots, and group 2 still waiting
    // off screen (the chain's last plaster brings it in).
    void presentFirstGroup(int character = 0) {
        const std::string c = "/Characters/Character" + std::to_string(character);
        for (const char* g : {"/Group1", "/Group2"}) engine::Tween::stop(obj(g));
        obj("/Group2").setActive(false);
        obj("/Group2").transform().setPosition({15, 0, 0});
        obj("/Group1").setActive(true);
        for (const char* part : {"/Ribbons", "/StuckItems", "/Pimples", "/Plasters"}) obj(c + part).setActive(true);
    }
    // Drags `what` onto each point in turn (the press held throughout), a few frames on each.
    void touchEach(const std::string& what, const std::vector<Vector3>& points, Vector3 offset = {}) {
        sim.press(what);
        sim.frame();
        for (const Vector3& p : points) {
            sim.moveTo(p.x + offset.x, p.y + offset.y);
            sim.frames(3);
        }
        letGo();
    }
    std::vector<Vector3> childPositions(const std::string& parent, int from = 0, int count = 100) {
        std::vector<Vector3> out;
        const auto& children = obj(parent).transform().children();
        for (int k = from; k < static_cast<int>(children.size()) && k < from + count; ++k)
            out.push_back(children[static_cast<std::size_t>(k)]->position());
        return out;
    }

    void toGroup3() {
        group2();
        sim.seconds(1.0f);
    }
    void toBones() {
        toGroup3();
        stethoscopeByButton();
        sim.seconds(0.6f);
        bloodPressure();
        sim.seconds(1.1f);
        xray();
    }
};

// ---- the whole road -----------------------------------------------------------------------------

TEST(CheckUp, PlaysFromTileEightThroughEveryGroupToTheLevelUpPanelAndHome) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r("MainPage");
    const std::string tile = "/Tiles/0/8";
    for (int f = 0; f < 600 && !r.obj(tile).activeInHierarchy(); ++f) r.sim.frame();
    ASSERT_TRUE(r.obj(tile).activeInHierarchy());
    r.sim.click(tile);
    r.sim.frame();
    r.sim.frame();
    ASSERT_EQ(r.sim.scene(), "checkup");
    EXPECT_EQ(engine::Prefs::getInt("CurrentCharacter"), 0);
    EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet."));
    EXPECT_EQ(checkUpManager::Instance.get(), &r.manager());

    // The frame: character 0 only, group 1 hidden, group 2 sliding in, the mouth armed.
    EXPECT_TRUE(r.active("/Characters/Character0"));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(r.active("/Characters/Character" + std::to_string(i))) << i;
    EXPECT_FALSE(r.active("/Group1"));
    EXPECT_TRUE(r.active("/Group2"));
    EXPECT_TRUE(r.colliderOn(kMouth));
    EXPECT_FALSE(r.active(kMouth + "/Germs0"));
    EXPECT_FALSE(r.active(kMouth + "/Germs1"));
    EXPECT_TRUE(r.active(kMouth + "/MouthHand"));
    EXPECT_EQ(&*r.manager().MouthHand, &r.obj(kMouth + "/MouthHand"));
    EXPECT_TRUE(r.playing("CompletionSound"));
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.pos("/Group2"), {0, 0, 0}));
    EXPECT_FALSE(r.active("/Group1"));

    // Group 2, thermometer: into the mouth, 3 s, back on the desk; the ice pack is armed.
    EXPECT_FALSE(r.colliderOn("/Group2/ice"));
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto("/Group2/meter", kMouth, [&] { return !r.colliderOn("/Group2/meter"); }));
    EXPECT_TRUE(r.locked("/Group2/meter"));
    EXPECT_TRUE(r.playing("BlastSound"));
    EXPECT_FALSE(r.active(kMouth + "/MouthHand"));
    EXPECT_TRUE(r.active("/Group2/meter/Reading"));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group2/meter"), {-1.56f, -0.09f, 0}));
    r.sim.seconds(2.3f);
    EXPECT_FALSE(r.colliderOn("/Group2/ice")) << "3 s in the mouth";
    r.sim.seconds(0.7f);
    EXPECT_TRUE(near(r.pos("/Group2/meter"), {-4.68f, -2.6f, 0}));
    EXPECT_TRUE(near(r.obj("/Group2/meter").transform().localScale(), {0.68f, 0.68f, 1}));
    EXPECT_TRUE(r.colliderOn("/Group2/ice"));
    EXPECT_TRUE(r.pulsing("/Group2/ice"));

    // Ice pack: onto the forehead for 5 s.
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Group2/ice", kMouth, [&] { return !r.colliderOn("/Group2/ice"); }));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group2/ice"), {0, 1.18f, 0}));
    EXPECT_TRUE(near(r.obj("/Group2/ice").transform().localScale(), {0.16f, 0.16f, 0.16f}));
    EXPECT_FALSE(r.colliderOn("/Group2/syrum"));
    r.sim.seconds(5.0f);
    EXPECT_TRUE(near(r.pos("/Group2/ice"), {-1.88f, -2.5f, 0}));
    EXPECT_TRUE(near(r.obj("/Group2/ice").transform().localScale(), {0.34f, 0.34f, 0.4f}));
    EXPECT_TRUE(r.colliderOn("/Group2/syrum"));

    // Syrup onto the spoon: the spoon's hint while held, the dose grows, 5 s.
    r.sim.press("/Group2/syrum");
    r.sim.frame();
    EXPECT_TRUE(r.active("/Group2/spoon/Hint"));
    r.sim.moveTo("/Group2/spoon");
    for (int f = 0; f < 60 && r.colliderOn("/Group2/syrum"); ++f) r.sim.frame();
    EXPECT_FALSE(r.colliderOn("/Group2/syrum"));
    EXPECT_TRUE(r.locked("/Group2/syrum"));
    EXPECT_FALSE(r.active("/Group2/spoon/Hint"));
    EXPECT_TRUE(r.sim.get<engine::Animation>("/Group2/syrum").isPlaying());
    EXPECT_TRUE(r.playing("BubbleGen"));
    r.letGo();
    EXPECT_TRUE(r.locked("/Group2/spoon")) << "the spoon waits for its dose";
    r.sim.seconds(5.1f);
    EXPECT_FALSE(r.playing("BubbleGen"));
    EXPECT_FALSE(r.locked("/Group2/spoon"));
    EXPECT_TRUE(r.pulsing("/Group2/spoon"));
    EXPECT_TRUE(r.active(kMouth + "/MouthHand"));
    EXPECT_GT(r.obj("/Group2/spoon/Dose").transform().localScale().x, 0.3f);

    // Spoon into the mouth: 5 s, then back, then group 3 after 1 s more.
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto("/Group2/spoon", kMouth, [&] { return !r.colliderOn("/Group2/spoon"); }));
    EXPECT_FALSE(r.active(kMouth + "/MouthHand"));
    EXPECT_TRUE(r.playing("TowelSound"));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group2/spoon"), {1.27f, -0.28f, 0}));
    r.sim.seconds(5.0f);
    EXPECT_TRUE(near(r.pos("/Group2/spoon"), {3.95f, -2.5f, 0}));
    EXPECT_TRUE(near(r.obj("/Group2/spoon/Dose").transform().localScale(), {0, 0, 0.9f}));
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_FALSE(r.active("/Group3"));
    r.sim.seconds(1.0f);
    EXPECT_TRUE(r.active("/Group3"));
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.pos("/Group2"), {-30, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group3"), {0, 0, 0}));

    // Group 3, stethoscope through its button, held until the heartbeat fill is full.
    r.click("/Group3/steth", 1.1f);
    EXPECT_FALSE(r.colliderOn("/Group3/steth"));
    EXPECT_FALSE(r.sim.get<shell::HeartBeatAnimationEffect>("/Group3/steth").enabled());
    EXPECT_FALSE(r.active("/Group3/steth/Hint"));
    EXPECT_EQ(r.obj("/Group3/stetho34").tag, "Player");
    EXPECT_TRUE(r.active("/Group3/stetho34/Placed"));
    EXPECT_TRUE(near(r.pos("/Group3/stetho34"), {1.21f, -0.85f, 0}));
    const int fill = callsToReach(0.002f, 0.98f);
    r.holdFrames("/Group3/stetho34", fill - 1);
    EXPECT_TRUE(r.active("/Group3/stetho34/Listening"));
    EXPECT_TRUE(r.playing("Teeth"));
    EXPECT_TRUE(r.sliderShown());
    EXPECT_NEAR(r.slider().value(), 0.002f * (fill - 1), 1e-4f);
    EXPECT_FALSE(r.colliderOn("/Group3/bp"));
    r.sim.frame();  // the last frame of the fill
    EXPECT_FALSE(r.colliderOn("/Group3/stetho34"));
    EXPECT_FALSE(r.manager().isStetho);
    EXPECT_FALSE(r.playing("Teeth"));
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_TRUE(r.sliderShown()) << "the slider stays after the heartbeat";
    EXPECT_TRUE(r.colliderOn("/Group3/bp"));
    EXPECT_TRUE(r.sim.get<shell::HeartBeatAnimationEffect>("/Group3/bp").enabled());
    EXPECT_TRUE(r.active("/Group3/bp/Hint"));
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(r.anyConfetti());
    r.sim.seconds(0.6f);  // still held: the parked stethoscope does not come back under the finger
    EXPECT_TRUE(near(r.pos("/Group3/stetho34"), {20, -10, 0}));
    r.letGo();
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.pos("/Group3/stetho34"), {20, -10, 0})) << "nor glides back after the release";

    // Blood pressure: the button brings the cuff, held until full.
    r.click("/Group3/bp", 1.1f);
    EXPECT_FALSE(r.sim.get<shell::HeartBeatAnimationEffect>("/Group3/bp").enabled());
    EXPECT_FALSE(r.active("/Group3/bp/Hint"));
    EXPECT_TRUE(r.colliderOn("/Group3/bp"));
    EXPECT_TRUE(near(r.pos("/Group3/bgCheck"), {1, -0.46f, 0}));
    r.holdFrames("/Group3/bgCheck", fill - 1);
    EXPECT_TRUE(r.active("/Group3/bgCheck/Squeezing"));
    EXPECT_TRUE(r.playing("Teeth"));
    EXPECT_FALSE(r.colliderOn("/Group3/Xray"));
    r.sim.frame();
    EXPECT_FALSE(r.colliderOn("/Group3/bgCheck"));
    EXPECT_FALSE(r.manager().isBP);
    EXPECT_FALSE(r.playing("Teeth"));
    EXPECT_FALSE(r.sliderShown());
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_TRUE(r.colliderOn("/Group3/Xray"));
    EXPECT_TRUE(r.pulsing("/Group3/Xray"));
    r.letGo();
    EXPECT_FALSE(r.active("/Group3/bgCheck/Squeezing"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group3/bgCheck"), {30, -10, 0}));
    r.sim.seconds(0.5f);
    EXPECT_FALSE(r.active("/Group3/bgCheck")) << "put away 1 s after the fill";

    // X-ray over the body, once per physics step.
    r.sim.press("/Group3/Xray");
    r.sim.frame();
    r.sim.moveTo(kBody);
    int steps = 0;
    while (r.slider().value() == 0 && steps < 10) {
        r.sim.fixedSteps(1);
        ++steps;
    }
    EXPECT_LE(steps, 3);
    EXPECT_TRUE(r.playing("DryerSound"));
    const int xraySteps = callsToReach(0.002f, 0.97f);
    r.sim.fixedSteps(xraySteps - 2);
    EXPECT_TRUE(r.colliderOn("/Group3/Xray"));
    r.sim.fixedSteps(1);
    EXPECT_FALSE(r.colliderOn("/Group3/Xray"));
    EXPECT_TRUE(r.locked("/Group3/Xray"));
    EXPECT_FALSE(r.playing("DryerSound"));
    EXPECT_FALSE(r.sliderShown());
    EXPECT_EQ(r.slider().value(), 0);
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group3/Xray"), {1.14f, -2.38f, 0}));
    EXPECT_TRUE(near(r.pos("/Group3/BoneZoom"), {0, 0, 0}));

    // Three bones into their slots: each slot shows while its bone is held, turns white when
    // filled; the third brings the bandage panel.
    for (const char* name : {"0", "1", "2"}) {
        SCOPED_TRACE(name);
        const std::string slot = std::string("/Group3/BoneZoom/Slots/") + name;
        const std::string bone = std::string("/Group3/BoneZoom/Bones/") + name;
        EXPECT_FALSE(r.active(slot));
        r.sim.press(bone);
        r.sim.frame();
        EXPECT_TRUE(r.active(slot));
        r.sim.moveTo(slot);
        for (int f = 0; f < 60 && r.colliderOn(bone); ++f) r.sim.frame();
        EXPECT_EQ(r.obj(slot).tag, "Tool");
        EXPECT_FALSE(r.colliderOn(slot));
        EXPECT_TRUE(r.locked(bone));
        r.letGo();
        EXPECT_TRUE(r.active(slot)) << "a filled slot stays";
        r.sim.seconds(0.6f);
        EXPECT_FALSE(r.active(bone));
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>(slot).color, (engine::Color{1, 1, 1, 1}));
    }
    EXPECT_TRUE(r.active("/Group3/BoneZoom/patti"));
    EXPECT_EQ(r.manager().counter, 0);
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.obj("/Group3/BoneZoom/patti").transform().localPosition(), {-6.97f, -1.48f, 0}));

    // Two bandages, then the teeth group.
    r.bandage("Cut0");
    EXPECT_FALSE(r.active("/Group3/BoneZoom/Cuts/Cut0/Mark"));
    EXPECT_TRUE(r.active("/Group3/BoneZoom/Cuts/Cut0/Bandage"));
    EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>("/Group3/BoneZoom/Cuts/Cut0").enabled());
    EXPECT_EQ(r.manager().counter, 1);
    EXPECT_TRUE(r.colliderOn("/Group3/BoneZoom/patti/TissuBox3")) << "armed again 0.3 s after the first";
    EXPECT_FALSE(r.locked("/Group3/BoneZoom/patti/TissuBox3"));
    EXPECT_FALSE(r.active("/Group4"));
    r.bandage("Cut1");
    EXPECT_FALSE(r.active("/Group3/BoneZoom/patti/TissuBox3"));
    EXPECT_TRUE(r.active("/Group4"));
    EXPECT_TRUE(r.manager().isFourth);
    EXPECT_EQ(&*r.manager().PluckerTool, &r.obj("/Group4/plucker"));
    EXPECT_TRUE(r.colliderOn("/dustbin"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group4"), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group3"), {-30, 0, 0}));
    EXPECT_TRUE(near(r.pos("/TeethZoom"), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos("/dustbin"), {-3.64f, -1, 0}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(r.active("/Characters/Character" + std::to_string(i) + "/StuckItems")) << i;
    r.noExceptions();

    // Group 4, the teeth items: the plucker carries one at a time into the bin.
    const std::string plucker = "/Group4/plucker";
    EXPECT_EQ(r.obj(plucker).tag, "dummy");
    r.sim.press(plucker);
    r.sim.frame();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string item = "/TeethZoom/TeethItems/Food" + std::to_string(k);
        r.sim.moveTo(item);
        r.sim.frames(3);
        EXPECT_FALSE(r.active(item));
        EXPECT_EQ(r.obj(plucker).tag, "done") << "carrying";
        EXPECT_TRUE(r.active(plucker + "/Carried"));
        EXPECT_TRUE(r.active("/DustBinHand"));
        if (k < 3) {
            // Carrying, it picks nothing more.
            const std::string next = "/TeethZoom/TeethItems/Food" + std::to_string(k + 1);
            r.sim.moveTo(next);
            r.sim.frames(3);
            EXPECT_TRUE(r.active(next));
            EXPECT_TRUE(r.colliderOn(next));
        }
        r.sim.moveTo("/dustbin");
        r.sim.frames(3);
        EXPECT_FALSE(r.active("/DustBinHand"));
        EXPECT_FALSE(r.active(plucker + "/Carried"));
        EXPECT_EQ(r.obj(plucker).tag, k < 3 ? "dummy" : "done");
        EXPECT_EQ(r.manager().counter, k < 3 ? k + 1 : 0);
        if (k < 3) {
            // Empty, it drops nothing.
            r.sim.moveTo(0, 3);
            r.sim.frames(2);
            r.sim.moveTo("/dustbin");
            r.sim.frames(3);
            EXPECT_EQ(r.manager().counter, k + 1);
        }
    }
    EXPECT_FALSE(r.colliderOn(plucker));
    EXPECT_TRUE(r.locked(plucker));
    EXPECT_FALSE(r.colliderOn("/dustbin"));
    EXPECT_TRUE(r.colliderOn("/Group4/Toothpast"));
    EXPECT_TRUE(r.pulsing("/Group4/Toothpast"));
    EXPECT_TRUE(r.sim.get<shell::RotateHelper>("/Group4/Toothpast").enabled());
    r.letGo();
    r.sim.seconds(1.6f);
    EXPECT_TRUE(near(r.obj(plucker).transform().localPosition(), {-4.49f, -2.56f, 0}));
    EXPECT_TRUE(near(r.obj("/dustbin").transform().localPosition(), {-15, -1, 0}));

    // Toothpaste onto the brush: the brush's hint while held, the paste grows, 3 s.
    r.sim.press("/Group4/Toothpast");
    r.sim.frame();
    EXPECT_TRUE(r.active("/Group4/Brush/Hint"));
    r.sim.moveTo("/Group4/Brush");
    for (int f = 0; f < 60 && r.colliderOn("/Group4/Toothpast"); ++f) r.sim.frame();
    EXPECT_TRUE(r.locked("/Group4/Toothpast"));
    EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>("/Group4/Brush/Paste").enabled());
    EXPECT_TRUE(r.sim.get<engine::Animation>("/Group4/Toothpast").isPlaying());
    r.letGo();
    EXPECT_FALSE(r.active("/Group4/Brush/Hint"));
    r.sim.seconds(2.8f);
    EXPECT_TRUE(r.locked("/Group4/Brush")) << "locked for 3 s";
    r.sim.seconds(0.3f);
    EXPECT_FALSE(r.locked("/Group4/Brush"));
    EXPECT_TRUE(r.pulsing("/Group4/Brush"));

    // The brush on the teeth, once per physics step, to 0.97.
    const int brushSteps = r.rub("/Group4/Brush", r.pos("/TeethZoom/Teeth"),
                                 [&] { return !r.colliderOn("/Group4/Brush"); });
    EXPECT_NEAR(brushSteps, callsToReach(0.002f, 0.97f), 3);
    EXPECT_FALSE(r.sliderShown());
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_TRUE(r.active("/Group4/Braces"));
    EXPECT_TRUE(r.colliderOn("/Group4/BracePanel/TissuBox4"));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group4/Brush"), {-0.37f, -2.56f, 0}));

    // Four braces; the tool is back in its tray 0.3 s after each, the fourth ends the group.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        r.brace(k);
        const std::string spot = "/Group4/Braces/Brace" + std::to_string(k);
        EXPECT_TRUE(r.active(spot + "/Brace"));
        EXPECT_FALSE(r.active(spot + "/Hint"));
        if (k < 3) {
            EXPECT_TRUE(near(r.obj("/Group4/BracePanel/TissuBox4").transform().localPosition(), {0, 0.32f, 0}));
            EXPECT_TRUE(r.colliderOn("/Group4/BracePanel/TissuBox4"));
            EXPECT_FALSE(r.active("/Group5"));
        }
    }
    EXPECT_FALSE(r.active("/Group4/BracePanel/TissuBox4"));
    EXPECT_TRUE(r.active("/Group5"));
    r.sim.seconds(1.1f);
    EXPECT_TRUE(near(r.pos("/Group5"), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group4"), {-30, 0, 0}));
    EXPECT_TRUE(near(r.pos("/TeethZoom"), {20, 0, 0}));

    // Group 5: the ear tool rubs one wax spot away to 0.98; the spray follows.
    EXPECT_FALSE(r.colliderOn("/Group5/spray2"));
    r.sim.press("/Group5/earTool");
    r.sim.frame();
    EXPECT_TRUE(r.active("/Group5/EarHand"));
    r.letGo();
    r.sim.seconds(0.5f);
    const int earSteps = r.rub("/Group5/earTool", r.pos("/Group5/EarZoom/Wax0") + Vector3{-0.4f, 0.1f, 0},
                               [&] { return !r.colliderOn("/Group5/earTool"); });
    EXPECT_NEAR(earSteps, callsToReach(0.002f, 0.98f), 3);
    EXPECT_LT(r.sim.get<engine::SpriteRenderer>("/Group5/EarZoom/Wax0").color.a, 0.05f);
    EXPECT_LT(r.sim.get<engine::SpriteRenderer>("/Group5/EarZoom/Wax0/Crumb").color.a, 0.05f);
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Group5/EarZoom/Wax1").color.a, 1) << "not under the tool";
    EXPECT_FALSE(r.sliderShown());
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_TRUE(r.colliderOn("/Group5/spray2"));
    EXPECT_TRUE(r.pulsing("/Group5/spray2"));
    r.letGo();
    EXPECT_FALSE(r.active("/Group5/EarHand"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group5/earTool"), {1, -2.43f, 0}));

    // The spray, held by its bottle, reaches the wax with its contact, 0.005 per step.
    r.sim.press("/Group5/spray2");
    r.sim.frame();
    EXPECT_TRUE(r.active("/Group5/spray2/Mist")) << "the press reaches the spray, not its contact";
    r.letGo();
    r.sim.seconds(0.5f);
    const int spraySteps = r.rub("/Group5/spray2", r.pos("/Group5/EarZoom/Wax0") - Vector3{0, 0.45f, 0},
                                 [&] { return !r.colliderOn("/Group5/spray2"); });
    EXPECT_NEAR(spraySteps, callsToReach(0.005f, 0.97f), 3);
    EXPECT_TRUE(r.active("/Group6"));
    EXPECT_TRUE(r.active("/Characters/Character0/BodyDrops"));
    r.letGo();
    EXPECT_FALSE(r.active("/Group5/spray2/Mist"));
    r.sim.seconds(1.1f);
    // Their world moves end before the panel's own slide does, which carries them on: both are
    // off screen with the panel.
    EXPECT_TRUE(near(r.pos("/Group5"), {-30, 0, 0}));
    EXPECT_LT(r.pos("/Group5/spray2").x, -9);
    EXPECT_GT(r.pos("/Group5/EarZoom").x, 9);
    EXPECT_TRUE(near(r.pos("/Group6"), {0, 0, 0}));

    // Group 6: the drops onto the first dark circle, 5 s tilted above it.
    r.sim.press("/Group6/drops");
    r.sim.frame();
    EXPECT_TRUE(r.active("/Group6/EyeDropHand"));
    r.sim.moveTo("/Characters/Character0/DarkCircles/DarkCircle");
    for (int f = 0; f < 60 && r.colliderOn("/Group6/drops"); ++f) r.sim.frame();
    EXPECT_TRUE(r.locked("/Group6/drops"));
    EXPECT_TRUE(r.playing("Drop"));
    EXPECT_TRUE(r.active("/Group6/drops/Drip"));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group6/drops"), r.darkCircle(0) + Vector3{-1, 0.4f, 0}));
    EXPECT_NEAR(r.obj("/Group6/drops").transform().eulerAngles().z, 315, 0.5f);
    EXPECT_FALSE(r.colliderOn("/Group6/darcircleTool"));
    r.sim.seconds(5.0f);
    EXPECT_TRUE(near(r.pos("/Group6/drops"), {-4.8f, -2, 0}));
    EXPECT_FALSE(r.active("/Group6/drops/Drip"));
    EXPECT_FALSE(r.playing("Drop"));
    EXPECT_TRUE(r.colliderOn("/Group6/darcircleTool"));
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(common::childOf(common::childOf(r.obj("/Characters/Character0/DarkCircles"), k), 0).activeSelf());

    // The tool on each dark circle until its alpha is 0.1 or less (the slider past 0.9).
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        GameObject& circle = common::childOf(r.obj("/Characters/Character0/DarkCircles"), k);
        const int steps = r.rub("/Group6/darcircleTool", r.darkCircle(k),
                                [&] { return !circle.require<engine::BoxCollider2D>().enabled(); });
        EXPECT_NEAR(steps, callsToReach(0.002f, 0.9f), 3);
        EXPECT_LE(circle.require<engine::SpriteRenderer>().color.a, 0.1f);
        EXPECT_FALSE(common::childOf(circle, 0).activeSelf());
        EXPECT_EQ(r.slider().value(), 0);
        EXPECT_EQ(r.active("/Canvas/levelup"), k == 1);
        r.letGo();
        r.sim.seconds(0.3f);
    }
    EXPECT_TRUE(r.locked("/Group6/darcircleTool"));
    EXPECT_TRUE(r.sliderShown()) << "the slider stays, at 0";
    EXPECT_FALSE(r.playing("RubSound"));
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.pos("/Group6/darcircleTool"), {-1.98f, -2.48f, 0}));
    r.noExceptions();

    // Home goes to the menu without writing a key; the instance goes with the scene.
    r.sim.click("/Canvas/HomeButton");
    r.sim.frame();
    EXPECT_EQ(r.sim.scene(), "MainPage");
    EXPECT_EQ(engine::Prefs::getInt("home"), 0);
    EXPECT_FALSE(checkUpManager::Instance) << "the instance is cleared with its scene";
}

// The menu's level button 7 opens the character popup; the character picked there is the one the
// check-up shows, with its own spots.
TEST(CheckUp, IsOpenedByLevelButtonSevenWithTheCharacterPickedInThePopup) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r("MainPage");
    r.sim.frame();
    r.click("/Canvas/PlayButton", 0);
    r.click("/Canvas/SelectionButton", 4.0f);
    r.click("/Canvas/SelectionPopUp/Panel/7", 1.0f);
    ASSERT_TRUE(r.active("/Canvas/CharacterPopUp"));
    r.sim.click("/Canvas/CharacterPopUp/Panel/3");
    r.sim.frame();
    r.sim.frame();
    ASSERT_EQ(r.sim.scene(), "checkup");
    EXPECT_EQ(r.manager().CurrentCharacter, 3);
    EXPECT_TRUE(r.active("/Characters/Character3"));
    EXPECT_FALSE(r.active("/Characters/Character0"));
    r.sim.seconds(1.0f);
    const std::string mouth = "/Characters/Character3/MouthCollider";
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto("/Group2/meter", mouth, [&] { return !r.colliderOn("/Group2/meter"); }));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Group2/meter"), {-1.63f, 0.6f, 0}));
    r.noExceptions();
}

// The main road as a pointer script (scripts/roads/checkup.script), run the way
// `minigames --script` runs it: each step before the first frame whose time has reached it.
TEST(CheckUp, ThePointerScriptPlaysFromGroupTwoToTheLevelUpPanel) {
    setUp();
    auto script = engine::testing::loadScript("scripts/roads/checkup.script");
    Road r;
    bool sawTeethGroup = false;
    engine::testing::playScript(r.sim, script, 128.5, {.afterFrame = [&](double t) {
                                    if (t > 61.5 && t < 62 && near(r.pos("/Group4"), {0, 0, 0})) sawTeethGroup = true;
                                }});
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(sawTeethGroup);
    for (const char* slot : {"0", "1", "2"})
        EXPECT_EQ(r.obj(std::string("/Group3/BoneZoom/Slots/") + slot).tag, "Tool");
    for (const char* g : {"/Group2", "/Group3", "/Group4", "/Group5"}) EXPECT_TRUE(near(r.pos(g), {-30, 0, 0})) << g;
    EXPECT_TRUE(near(r.pos("/Group6"), {0, 0, 0}));
    EXPECT_TRUE(r.active("/Canvas/levelup"));
    r.noExceptions();
}

// ---- the first tool group ----------------------------------------------------------------------

// The first group's chain on the real scene, presented as a scene that shows it would: magnifier,
// five bees, the straws, four stuck items, the foot button, five germs, ten soap spots, eleven
// water spots showered and towelled, four pimples creamed and rubbed, the tissue on the mouth and
// four plasters, after which group 2 comes in.
TEST(CheckUp, TheFirstToolGroupRunsFromTheMagnifierToTheSecondGroup) {
    setUp();
    Road r;
    r.sim.frame();
    r.presentFirstGroup();
    auto& m = r.manager();
    const std::string kid = "/Characters/Character0";

    // The magnifier on the body brings the bees.
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto("/Group1/magnifier ", kBody, [&] { return !r.colliderOn("/Group1/magnifier "); }));
    EXPECT_TRUE(r.locked("/Group1/magnifier "));
    EXPECT_FALSE(r.sim.get<shell::ShakePosition>("/Group1/magnifier ").enabled());
    EXPECT_TRUE(r.active("/Group1/BeesPopUp"));
    r.letGo();
    r.sim.seconds(0.2f);
    ASSERT_GT(r.pos("/Group1/BeesPopUp").y, 1) << "the bees still come down";

    // Five bees tapped away, the first while they come down; a bee tapped again while it
    // shrinks is not counted twice.
    for (int k = 0; k < 5; ++k) {
        if (k == 1) {
            r.sim.seconds(0.3f);
            EXPECT_TRUE(near(r.pos("/Group1/magnifier "), {-4.9f, -2.56f, 0}));
            EXPECT_TRUE(near(r.pos("/Group1/BeesPopUp"), {0, 0, 0}));
        }
        SCOPED_TRACE(k);
        const std::string bee = "/Group1/BeesPopUp/Bees/Bee" + std::to_string(k);
        r.sim.click(bee);
        r.sim.frame();
        EXPECT_FALSE(r.colliderOn(bee));
        EXPECT_TRUE(r.playing("TouchSound"));
        if (k == 0) {
            r.sim.frames(5);
            r.sim.click(bee);
            r.sim.frame();
            EXPECT_EQ(m.counter, 1) << "the second tap during the shrink";
        }
        EXPECT_EQ(m.counter, k < 4 ? k + 1 : 0);
        EXPECT_EQ(r.colliderOn(kid + "/Ribbons/Straw0"), k == 4);
        r.sim.seconds(0.3f);
    }
    EXPECT_TRUE(r.pulsing("/Group1/RibbonTool"));
    EXPECT_TRUE(r.colliderOn("/Group1/RibbonTool"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.obj("/Group1/BeesPopUp/Bees/Bee0").transform().localScale(), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group1/BeesPopUp"), {20, 0, 0}));

    // The straws: their hints while the tool is held; each one spins off and goes 1 s later;
    // the last (the parent's child count) brings the plucker and the bin.
    r.sim.press("/Group1/RibbonTool");
    r.sim.frame();
    EXPECT_TRUE(r.active(kid + "/Ribbons/Straw1/Hint"));
    r.letGo();
    EXPECT_FALSE(r.active(kid + "/Ribbons/Straw1/Hint"));
    r.sim.seconds(0.3f);
    r.touchEach("/Group1/RibbonTool", r.childPositions(kid + "/Ribbons"));
    EXPECT_TRUE(r.sim.get<shell::Rotate>(kid + "/Ribbons/Straw2").enabled());
    EXPECT_FLOAT_EQ(r.sim.get<engine::Rigidbody2D>(kid + "/Ribbons/Straw2").gravityScale, 0.1f);
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(r.locked("/Group1/RibbonTool"));
    EXPECT_TRUE(r.colliderOn("/Group1/plucker"));
    EXPECT_TRUE(r.colliderOn(kid + "/StuckItems/Stuck0"));
    EXPECT_TRUE(r.active(kid + "/Ribbons/Straw2")) << "the last straw is still falling";
    r.sim.seconds(1.1f);
    EXPECT_FALSE(r.active(kid + "/Ribbons/Straw2"));
    EXPECT_TRUE(near(r.pos("/Group1/RibbonTool"), {-2.98f, -2.56f, 0}));
    EXPECT_TRUE(near(r.pos("/dustbin"), {-3.64f, -1, 0}));

    // Four stuck items into the bin with the first group's plucker; it parks and the foot
    // button appears at the character's foot.
    r.sim.press("/Group1/plucker");
    r.sim.frame();
    EXPECT_TRUE(r.active(kid + "/StuckItems/Stuck2/Hint")) << "the items' hints while the plucker is held";
    for (int k = 0; k < 4; ++k) {
        r.sim.moveTo(kid + "/StuckItems/Stuck" + std::to_string(k));
        r.sim.frames(3);
        EXPECT_FALSE(r.active(kid + "/StuckItems/Stuck0/Hint")) << "hidden once one is picked";
        r.sim.moveTo("/dustbin");
        r.sim.frames(3);
    }
    r.letGo();
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(r.active(kid + "/StuckItems/Stuck" + std::to_string(k))) << k;
    EXPECT_TRUE(r.locked("/Group1/plucker"));
    EXPECT_FALSE(m.isFourth);
    EXPECT_TRUE(r.active("/Group1/footButton"));
    EXPECT_TRUE(near(r.pos("/Group1/footButton"), r.pos(kid + "/FootPos")));
    r.sim.seconds(1.6f);
    EXPECT_TRUE(near(r.obj("/Group1/plucker").transform().localPosition(), {-1.28f, -2.56f, 0}));

    // The foot button brings the foot pop-up 1 s later.
    r.click("/Group1/footButton/FootCanvas", 0.5f);
    EXPECT_FALSE(r.active("/Group1/footButton"));
    EXPECT_TRUE(r.active("/Group1/footpop"));
    EXPECT_FALSE(near(r.pos("/Group1/footpop"), {0, 0, 0}));
    r.sim.seconds(1.1f);
    EXPECT_TRUE(near(r.pos("/Group1/footpop"), {0, 0, 0}));

    // Five germs sprayed by the spray's contact; the fifth parks the spray and brings the soap.
    const std::string pop = "/Group1/footpop";
    r.sim.press(pop + "/spray");
    r.sim.frame();
    EXPECT_TRUE(r.active(pop + "/spray/Mist")) << "the press reaches the spray, not its contact";
    r.letGo();
    r.sim.seconds(0.3f);
    const std::vector<Vector3> germs = r.childPositions(pop + "/Germs");
    r.touchEach(pop + "/spray", {germs.begin(), germs.end() - 1}, {0, -0.45f, 0});
    EXPECT_EQ(m.counter, 4);
    r.touchEach(pop + "/spray", {germs.back()}, {0, -0.45f, 0});
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(r.locked(pop + "/spray"));
    EXPECT_TRUE(r.pulsing(pop + "/shampo"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.obj(pop + "/Germs/Germ4").transform().localScale(), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos(pop + "/spray"), {20, 0, 0}));
    EXPECT_TRUE(near(r.pos(pop + "/shampo"), {3.95f, -0.5f, 0}));

    // Ten soap spots: the ninth leaves the soap in play, the tenth brings the shower.
    const std::vector<Vector3> foams = r.childPositions(pop + "/Soaps");
    r.touchEach(pop + "/shampo", {foams.begin(), foams.begin() + 9});
    EXPECT_EQ(m.counter, 9);
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(pop + "/Soaps/Foam8").enabled()) << "foam shows";
    EXPECT_TRUE(r.active(pop + "/Dust"));
    r.touchEach(pop + "/shampo", {foams[9]});
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(r.active(pop + "/Dust"));
    EXPECT_TRUE(r.colliderOn(pop + "/Soaps/Foam0")) << "touchable again, for the shower to rinse";
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos(pop + "/shower"), {3.95f, -0.5f, 0}));

    // Eleven water spots: the tenth is not the end, the eleventh is; the shower rinses the foam.
    const std::vector<Vector3> waters = r.childPositions(pop + "/Waters");
    ASSERT_EQ(waters.size(), 11u);
    r.touchEach(pop + "/shower", {waters.begin(), waters.begin() + 10});
    EXPECT_EQ(m.counter, 10);
    EXPECT_TRUE(r.playing("ShowerSound"));
    EXPECT_GT(r.sim.get<engine::ParticleSystem>(pop + "/shower/Spray").playCount(), 0u);
    EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>(pop + "/Soaps/Foam3").enabled()) << "rinsed";
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(pop + "/Waters/Water3").enabled()) << "wet";
    EXPECT_FALSE(r.pulsing(pop + "/towel"));
    r.touchEach(pop + "/shower", {waters[10]});
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(r.playing("ShowerSound"));
    EXPECT_TRUE(r.locked(pop + "/shower"));
    EXPECT_TRUE(r.colliderOn(pop + "/Waters/Water0"));
    r.sim.seconds(0.6f);

    // The towel dries the same eleven spots; the eleventh sends the pop-up away and arms the cream.
    r.touchEach(pop + "/towel", {waters.begin(), waters.begin() + 10});
    EXPECT_EQ(m.counter, 10);
    EXPECT_FALSE(r.active(pop + "/Waters/Water0"));
    EXPECT_FALSE(r.colliderOn("/Group1/CreamTool"));
    r.touchEach(pop + "/towel", {waters[10]});
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(r.colliderOn("/Group1/CreamTool"));
    EXPECT_FALSE(r.locked("/Group1/CreamTool"));
    EXPECT_TRUE(r.sim.get<shell::ShakePosition>("/Group1/CreamTool").enabled());
    EXPECT_TRUE(r.active(kid + "/Pimples/Pimple0/Hint"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos(pop), {20, 0, 0}));

    // The cream on the four pimples, then the gel hand.
    r.sim.seconds(2.0f);  // the cream tool's shake is over
    r.touchEach("/Group1/CreamTool", r.childPositions(kid + "/Pimples"));
    EXPECT_EQ(m.counter, 0);
    for (int k = 0; k < 4; ++k) {
        const std::string p = kid + "/Pimples/Pimple" + std::to_string(k);
        EXPECT_TRUE(r.active(p + "/Cream")) << k;
        EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>(p).enabled()) << k;
        EXPECT_TRUE(r.colliderOn(p)) << "touchable again for the hand";
    }
    EXPECT_TRUE(r.locked("/Group1/CreamTool"));
    EXPECT_TRUE(r.colliderOn("/GelHand"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/GelHand"), {4.54f, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group1/CreamTool"), {0.41f, -2.44f, 0}));

    // The gel hand rubs each pimple's cream away; a pimple is done when the slider passes 0.9.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string p = kid + "/Pimples/Pimple" + std::to_string(k);
        const Vector3 away{0, k < 2 ? -0.15f : 0.15f, 0};  // clear of the pimple above or below
        const int steps = r.rub("/GelHand", r.pos(p) + away, [&] { return !r.colliderOn(p); });
        EXPECT_NEAR(steps, callsToReach(0.002f, 0.9f), 3);
        EXPECT_LE(r.sim.get<engine::SpriteRenderer>(p + "/Cream").color.a, 0.1f);
        r.letGo();
        r.sim.seconds(0.2f);
    }
    EXPECT_TRUE(r.locked("/GelHand"));
    EXPECT_TRUE(r.sliderShown());
    EXPECT_TRUE(r.colliderOn("/Group1/TissueBox/TissuBox"));
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>("/Group1/TissueBox/TissuBox").enabled());
    EXPECT_TRUE(r.active(kMouth + "/MouthHand"));

    // The tissue held on the mouth: 0.004 per step to 0.98, the germs' alpha down 0.002 a step.
    const float germAlpha = r.sim.get<engine::ParticleSystem>(kMouth + "/Germs0").startColor.a;
    const int tissueSteps = r.rub("/Group1/TissueBox/TissuBox", r.pos(kMouth), [&] { return !r.active(kMouth); });
    EXPECT_NEAR(tissueSteps, callsToReach(0.004f, 0.98f), 3);
    EXPECT_NEAR(r.sim.get<engine::ParticleSystem>(kMouth + "/Germs0").startColor.a, germAlpha - 0.49f, 0.0025f);
    EXPECT_FALSE(r.sliderShown());
    EXPECT_TRUE(r.colliderOn("/Group1/PlasterTray/TissuBox2"));
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>("/Group1/TissueBox/TissuBox").enabled()) << "back in its box";

    // Four plasters: the tool is back in its tray and usable 0.3 s after each; the fourth hides
    // it and brings group 2.
    const std::vector<Vector3> spots = r.childPositions(kid + "/Plasters");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string spot = kid + "/Plasters/Spot" + std::to_string(k);
        ASSERT_NO_FATAL_FAILURE(
            r.dragOnto("/Group1/PlasterTray/TissuBox2", spot, [&] { return !r.colliderOn(spot); }));
        EXPECT_TRUE(r.active(spot + "/Plaster"));
        r.letGo();
        r.sim.seconds(0.35f);
        if (k < 3) {
            EXPECT_TRUE(near(r.obj("/Group1/PlasterTray/TissuBox2").transform().localPosition(), {0, 0.32f, 0}));
            EXPECT_TRUE(r.colliderOn("/Group1/PlasterTray/TissuBox2"));
            EXPECT_FALSE(r.active("/Group2"));
        }
    }
    EXPECT_FALSE(r.active("/Group1/PlasterTray/TissuBox2"));
    EXPECT_TRUE(r.active("/Group2"));
    EXPECT_TRUE(r.active(kMouth)) << "the mouth target is back for group 2";
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.pos("/Group1"), {-15, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group2"), {0, 0, 0}));
    r.noExceptions();
}

// ---- the medicine chain ------------------------------------------------------------------------

// The medicine chain on the real scene, presented as a scene that plays it would (its panel
// shown, its tools armed, group 2 away): gel on the body, the ultrasound held until the baby
// picture is in, two medicines and the glass of water to the mouth, the curtain and the last
// picture.
TEST(CheckUp, TheMedicineChainRunsFromTheGelToTheLastPicture) {
    setUp();
    Road r;
    r.sim.frame();
    engine::Tween::stop(r.obj("/Group2"));
    r.obj("/Group2").setActive(false);
    r.obj("/Medicine").setActive(true);
    for (const char* tool : {"Gel", "BabyMachine", "medicine", "medicine2", "water"})
        r.sim.get<engine::BoxCollider2D>(std::string("/Medicine/") + tool).setEnabled(true);
    auto alpha = [&](const std::string& p) { return r.sim.get<engine::SpriteRenderer>(p).color.a; };

    // The gel: locked, squeezed, the belly pulses; 5 s later the gel hand comes in.
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto("/Medicine/Gel", "/Medicine/BodyCollider", [&] { return !r.colliderOn("/Medicine/Gel"); }));
    EXPECT_TRUE(r.locked("/Medicine/Gel"));
    EXPECT_TRUE(r.sim.get<engine::Animation>("/Medicine/Gel").isPlaying());
    EXPECT_TRUE(r.pulsing("/Medicine/BodyCollider/Belly"));
    EXPECT_TRUE(r.playing("Drop"));
    r.letGo();
    r.sim.seconds(4.8f);
    EXPECT_FALSE(near(r.pos("/GelHand"), {4.45f, -1.92f, 0}));
    r.sim.seconds(0.8f);
    EXPECT_FALSE(r.playing("Drop"));
    EXPECT_TRUE(near(r.pos("/GelHand"), {4.45f, -1.92f, 0}));
    EXPECT_FALSE(r.colliderOn("/GelHand")) << "the hand's collider is left as it was";

    // The ultrasound: the picture's alpha follows the slider from the first step; lifted off,
    // the fill stops (the machine's sound goes on) and the next hold goes on from there.
    r.rub("/Medicine/BabyMachine", r.pos("/Medicine/BodyCollider"), [] { return false; }, 200);
    const float half = r.slider().value();
    EXPECT_NEAR(half, 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(alpha("/Medicine/Babypic"), half);
    EXPECT_FLOAT_EQ(alpha("/Medicine/Babypic/Heart"), half);
    r.sim.moveTo(6, 3);
    r.sim.fixedSteps(20);
    EXPECT_FLOAT_EQ(r.slider().value(), half);
    EXPECT_TRUE(r.playing("DryerSound"));
    r.letGo();
    r.sim.seconds(0.5f);
    const int steps = r.rub("/Medicine/BabyMachine", r.pos("/Medicine/BodyCollider"),
                            [&] { return !r.colliderOn("/Medicine/BabyMachine"); });
    EXPECT_NEAR(steps, 490 - 200, 3);
    EXPECT_FALSE(r.playing("DryerSound"));
    EXPECT_TRUE(r.locked("/Medicine/BabyMachine"));
    EXPECT_EQ(alpha("/Medicine/Babypic"), 1) << "opaque";
    EXPECT_GE(alpha("/Medicine/Babypic/Heart"), 0.98f);
    EXPECT_LT(alpha("/Medicine/Babypic/Heart"), 1);
    EXPECT_TRUE(r.sliderShown()) << "neither hidden nor reset";
    EXPECT_GE(r.slider().value(), 0.98f);
    r.letGo();
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Medicine/BabyMachine"), {0, -50, 0}));
    EXPECT_TRUE(near(r.pos("/Medicine/BabyScreen"), {0, -10, 0}));
    EXPECT_TRUE(near(r.pos("/Medicine/medicine"), {3.85f, -3.53f, 0}));

    // Each medicine to the mouth brings the next tool 4 s later; the first hides the slider.
    struct Step {
        const char* tool;
        const char* next;
        Vector3 nextAt;
    };
    for (const Step& st : {Step{"medicine", "medicine2", {3.54f, -2.16f, 0}}, Step{"medicine2", "water", {3.38f, -2, 0}}}) {
        SCOPED_TRACE(st.tool);
        const std::string tool = std::string("/Medicine/") + st.tool;
        ASSERT_NO_FATAL_FAILURE(r.dragOnto(tool, kMouth, [&] { return !r.colliderOn(tool); }));
        EXPECT_TRUE(r.locked(tool));
        EXPECT_TRUE(r.sim.get<engine::Animation>(tool).isPlaying());
        EXPECT_FALSE(r.sliderShown());
        r.letGo();
        r.sim.seconds(3.8f);
        EXPECT_GT(r.pos(std::string("/Medicine/") + st.next).x, 10) << "still waiting";
        r.sim.seconds(0.8f);
        EXPECT_TRUE(near(r.pos(std::string("/Medicine/") + st.next), st.nextAt));
    }
    EXPECT_GE(r.slider().value(), 0.98f) << "hidden at the value the machine left";

    // The water: 4 s later the curtain closes, 7 s after that the last picture shows and the
    // curtain opens.
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Medicine/water", kMouth, [&] { return !r.colliderOn("/Medicine/water"); }));
    EXPECT_TRUE(r.playing("WaterSound"));
    EXPECT_TRUE(r.locked("/Medicine/water"));
    r.letGo();
    r.sim.seconds(3.8f);
    EXPECT_FALSE(r.active("/Medicine/Curtain"));
    r.sim.seconds(0.8f);
    EXPECT_TRUE(r.active("/Medicine/Curtain"));
    EXPECT_TRUE(near(r.pos("/Medicine/Curtain"), {0.78f, -0.13f, 0}));
    r.sim.seconds(6.3f);
    EXPECT_FALSE(r.active("/Medicine/Bbaby"));
    r.sim.seconds(0.8f);
    EXPECT_TRUE(r.active("/Medicine/Bbaby"));
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.pos("/Medicine/Curtain"), {20, -0.13f, 0}));
    EXPECT_FALSE(r.active("/Group2")) << "no group switch in the chain";
    r.noExceptions();
}

// ---- edge cases -----------------------------------------------------------------------------------

// The real scene file as JSON, for variants of it.
engine::Json sceneJson() {
    std::ifstream in("scenes/checkup.scene.json");
    return engine::Json::parse(in);
}

// The object at an absolute path of a scene JSON ("/Characters/Character0/MouthCollider").
engine::Json& jsonObject(engine::Json& scene, const std::string& path) {
    engine::Json* list = &scene["objects"];
    engine::Json* found = nullptr;
    std::size_t at = 1;
    while (at <= path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(at, end - at);
        found = nullptr;
        for (engine::Json& o : *list)
            if (o["name"] == name) found = &o;
        if (!found) throw std::runtime_error("no object " + path);
        if (found->contains("children")) list = &(*found)["children"];
        at = end + 1;
    }
    return *found;
}

engine::Json& managerJson(engine::Json& scene) {
    return jsonObject(scene, "/Manager")["components"][0];
}

// Which character shows and where the thermometer goes for a stored CurrentCharacter. A value
// that is no index of `characters` shows character 0 and uses every list at 0; an index past the
// spot table (only a scene with more than six characters has one) shows its character and moves
// no tool.
TEST(CheckUp, TheStoredCharacterPicksTheFigureListsAndSpots) {
    setUp();
    struct Case {
        const char* what;
        std::optional<int> stored;
        int characters;  // entries of every per-character list (the scene's 4, or 7 by repeating)
        int index;       // CurrentCharacter after waking
        int figure;      // the Character object shown
        std::optional<Vector3> meterSpot;
    };
    const Case cases[] = {
        {"absent", std::nullopt, 4, 0, 0, Vector3{-1.56f, -0.09f, 0}},
        {"past the end", 9, 4, 0, 0, Vector3{-1.56f, -0.09f, 0}},
        {"negative", -1, 4, 0, 0, Vector3{-1.56f, -0.09f, 0}},
        {"2", 2, 4, 2, 2, Vector3{-1.914f, -0.1f, 0}},
        {"3", 3, 4, 3, 3, Vector3{-1.63f, 0.6f, 0}},
        {"6 of 7, past the spot table", 6, 7, 6, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Json scene = sceneWithCharacters(c.characters);
        Sim sim(scene, 3);
        if (c.stored) engine::Prefs::setInt("CurrentCharacter", *c.stored);
        sim.world().loadSceneFromJson(scene, "<checkup>");
        sim.frame();
        auto& m = sim.get<checkUpManager>("/Manager");
        EXPECT_EQ(m.CurrentCharacter, c.index);
        const std::string figure = "/Characters/Character" + std::to_string(c.figure);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sim.obj("/Characters/Character" + std::to_string(i)).activeSelf(), i == c.figure) << i;
        EXPECT_EQ(&*m.MouthHand, &sim.obj(figure + "/MouthCollider/MouthHand"));
        EXPECT_TRUE(sim.get<engine::BoxCollider2D>(figure + "/MouthCollider").enabled());
        sim.seconds(1.0f);
        const Vector3 before = sim.obj("/Group2/meter").transform().position();
        sim.press("/Group2/meter");
        sim.frame();
        sim.moveTo(figure + "/MouthCollider");
        for (int f = 0; f < 60 && sim.get<engine::BoxCollider2D>("/Group2/meter").enabled(); ++f) sim.frame();
        ASSERT_FALSE(sim.get<engine::BoxCollider2D>("/Group2/meter").enabled());
        const Vector3 dropped = sim.obj("/Group2/meter").transform().position();
        sim.release();
        sim.seconds(0.6f);
        const Vector3 at = sim.obj("/Group2/meter").transform().position();
        if (c.meterSpot)
            EXPECT_TRUE(near(at, *c.meterSpot)) << at.x << ", " << at.y;
        else
            EXPECT_TRUE(near(at, dropped)) << "no spot: it stays where it was dropped";
        EXPECT_FALSE(near(at, before));
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }
}

// A child does not wait: the thermometer pressed while its panel still slides in, or while it
// glides back from a drop that missed, is dropped into the mouth and its step goes on as usual.
// (Dropped during the slide-in, its move to the mouth is a world move that the still sliding
// panel carries on past the mouth; it is back on its desk spot when the step ends.)
TEST(CheckUp, TheThermometerPressedDuringASlideOrAGlideStillWorks) {
    setUp();
    for (bool duringGlide : {false, true}) {
        SCOPED_TRACE(duringGlide ? "during its glide back" : "during the panel's slide-in");
        Road r;
        r.sim.seconds(duringGlide ? 1.0f : 0.3f);
        if (duringGlide) {
            r.sim.press("/Group2/meter");
            r.sim.frame();
            r.sim.moveTo(5, 2);  // nowhere near the mouth
            r.sim.frames(3);
            r.letGo();
            r.sim.frames(4);
            ASSERT_TRUE(r.sim.get<Drag7>("/Group2/meter").isDone) << "gliding back";
        } else {
            ASSERT_GT(r.pos("/Group2").x, 1) << "the panel is still on its way";
        }
        ASSERT_NO_FATAL_FAILURE(
            r.dragOnto("/Group2/meter", kMouth, [&] { return !r.colliderOn("/Group2/meter"); }));
        EXPECT_TRUE(r.locked("/Group2/meter"));
        r.letGo();
        r.sim.seconds(0.6f);
        if (duringGlide) {
            EXPECT_TRUE(near(r.pos("/Group2/meter"), {-1.56f, -0.09f, 0}));
        }
        EXPECT_FALSE(r.colliderOn("/Group2/ice"));
        r.sim.seconds(3.6f);
        EXPECT_TRUE(near(r.pos("/Group2/meter"), {-4.68f, -2.6f, 0}));
        EXPECT_TRUE(r.colliderOn("/Group2/ice"));
        r.noExceptions();
    }
}

// Every character index 0 to 5 has spots for the thermometer, the ice pack (and its scale), the
// spoon, the stethoscope and the cuff; characters 4 and 5 exist only in a scene with more
// figures. Some characters share spots, others differ in one tool only.
TEST(CheckUp, EachCharacterHasToolSpotsOfItsOwn) {
    setUp();
    struct Spots {
        Vector3 thermometer, ice, iceScale, spoon, stethoscope, cuff;
    };
    std::vector<Spots> seen;
    const engine::Json scene = sceneWithCharacters(6);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        Road r(scene);
        engine::Prefs::setInt("CurrentCharacter", c);
        r.sim.world().loadSceneFromJson(scene, "<checkup>");
        r.sim.frame();
        ASSERT_EQ(r.manager().CurrentCharacter, c);
        r.mouth = "/Characters/Character" + std::to_string(c % 4) + "/MouthCollider";
        Spots s;
        r.sim.seconds(1.0f);
        r.drop("/Group2/meter", r.mouth, 0.6f);
        s.thermometer = r.pos("/Group2/meter");
        r.sim.seconds(3.0f);
        r.drop("/Group2/ice", r.mouth, 0.6f);
        s.ice = r.pos("/Group2/ice");
        s.iceScale = r.obj("/Group2/ice").transform().localScale();
        r.sim.seconds(5.0f);
        r.drop("/Group2/syrum", "/Group2/spoon", 5.2f);
        r.drop("/Group2/spoon", r.mouth, 0.6f);
        s.spoon = r.pos("/Group2/spoon");
        r.sim.seconds(7.0f);
        r.click("/Group3/steth", 1.1f);
        s.stethoscope = r.pos("/Group3/stetho34");
        r.holdFrames("/Group3/stetho34", callsToReach(0.002f, 0.98f));
        r.letGo();
        r.click("/Group3/bp", 1.1f);
        s.cuff = r.pos("/Group3/bgCheck");
        seen.push_back(s);
        r.noExceptions();
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(near(seen[0].thermometer, {-1.56f, -0.09f, 0}));
    EXPECT_TRUE(near(seen[5].thermometer, {-1.238f, -0.42f, 0}));
    EXPECT_TRUE(near(seen[5].cuff, {1, -0.36f, 0}));
    EXPECT_TRUE(near(seen[1].ice, {-0.25f, 1.11f, 0}));
    EXPECT_TRUE(near(seen[1].iceScale, {0.23f, 0.23f, 0.23f}));
    // Character 4 takes character 3's thermometer and spoon spots but an ice pack spot and a cuff
    // spot of its own.
    EXPECT_TRUE(near(seen[4].thermometer, seen[3].thermometer));
    EXPECT_TRUE(near(seen[4].spoon, seen[3].spoon));
    EXPECT_TRUE(near(seen[4].ice, {-0.317f, 1.86f, 0}));
    EXPECT_FALSE(near(seen[4].ice, seen[3].ice));
    EXPECT_FALSE(near(seen[4].cuff, seen[3].cuff));
    // Characters 2, 3 and 4 share one stethoscope spot; 1 and 2 share a cuff spot.
    for (int c : {2, 3, 4}) EXPECT_TRUE(near(seen[c].stethoscope, {0.7f, -0.7f, 0})) << c;
    EXPECT_TRUE(near(seen[1].cuff, seen[2].cuff));
    // The ice pack of characters 2, 4 and 5 is flatter in z than in x and y.
    for (int c : {2, 4, 5}) EXPECT_TRUE(near(seen[c].iceScale, {0.13f, 0.13f, 0.23f})) << c;
    EXPECT_TRUE(near(seen[3].iceScale, {0.13f, 0.13f, 0.13f}));
}

// A per-character list that does not match `characters`, or an entry without the children its
// step reaches, fails the load with the list named: such a step could never complete.
TEST(CheckUp, TheSceneFailsToLoadWhenAPerCharacterListDoesNotFit) {
    setUp();
    struct Case {
        const char* list;
        void (*spoil)(engine::Json& scene);
    };
    const Case cases[] = {
        {"PimpleParent", [](engine::Json& s) { managerJson(s)["PimpleParent"].erase(3); }},
        {"BodyDrops",
         [](engine::Json& s) { managerJson(s)["BodyDrops"].push_back("/Characters/Character0/BodyDrops"); }},
        {"MouthCollider",
         [](engine::Json& s) { jsonObject(s, "/Characters/Character2/MouthCollider")["children"].erase(2); }},
        {"stuckedParent",
         [](engine::Json& s) {
             jsonObject(s, "/Characters/Character1/StuckItems/Stuck3").erase("children");
         }},
        {"RibbonParent",
         [](engine::Json& s) { jsonObject(s, "/Characters/Character3/Ribbons").erase("children"); }},
        {"sunnyParent",
         [](engine::Json& s) { jsonObject(s, "/Characters/Character0/Plasters")["children"].erase(3); }},
        {"DarkColliderParent",
         [](engine::Json& s) { jsonObject(s, "/Characters/Character1/DarkCircles")["children"].erase(1); }},
        {"footPoses", [](engine::Json& s) { managerJson(s)["footPoses"].erase(0); }},
        {"Brush", [](engine::Json& s) { jsonObject(s, "/Group4/Brush")["children"].erase(2); }},
        {"Babypic", [](engine::Json& s) { jsonObject(s, "/Medicine/Babypic").erase("children"); }},
        {"Binnn", [](engine::Json& s) { jsonObject(s, "/dustbin")["children"].erase(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        engine::Json scene = sceneJson();
        c.spoil(scene);
        try {
            Sim sim(scene, 3);
            ADD_FAILURE() << "the scene loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.list), std::string::npos) << e.what();
        }
    }
    Sim whole(sceneJson(), 3);
    EXPECT_EQ(whole.scene(), "checkup") << "the scene as written loads";
}

// The stethoscope reaches the character by its button (unlocked: it follows the finger and
// glides back) or by a drop on the mouth (locked in place). Either way a half-way release keeps
// the fill for the next press, and once full it is parked off-screen and stays there.
TEST(CheckUp, TheStethoscopeFillsByEitherPathAndEndsOffScreen) {
    setUp();
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "drop on the mouth");
        Road r;
        r.toGroup3();
        const std::string s34 = "/Group3/stetho34";
        if (byButton) {
            r.sim.click("/Group3/steth");
            r.sim.frame();
            r.sim.seconds(0.3f);  // part of the way there
        } else {
            ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Group3/stetho", kMouth, [&] { return r.sim.exists(s34); }));
            EXPECT_TRUE(r.playing("binSound"));
            EXPECT_TRUE(r.locked(s34));
            EXPECT_TRUE(r.colliderOn(s34));
            r.letGo();
            r.sim.frames(3);
        }
        ASSERT_TRUE(r.sim.exists(s34));
        EXPECT_EQ(r.obj(s34).tag, "Player");
        EXPECT_TRUE(r.active(s34 + "/Placed"));

        // Pressed while it still slides to its place, held for 200 frames.
        r.holdFrames(s34, 200);
        EXPECT_NEAR(r.slider().value(), 0.4f, 1e-3f);
        EXPECT_TRUE(r.playing("Teeth"));
        const Vector3 held = r.pos(s34);
        r.letGo();
        EXPECT_FALSE(r.manager().isStetho);
        EXPECT_FALSE(r.playing("Teeth"));
        EXPECT_FALSE(r.active(s34 + "/Listening"));
        r.sim.seconds(1.0f);
        EXPECT_NEAR(r.slider().value(), 0.4f, 1e-3f) << "released half-way, the fill stays";
        if (byButton)
            EXPECT_TRUE(near(r.pos(s34), held)) << "glided back to where it was pressed";
        else
            EXPECT_TRUE(near(r.pos(s34), {-0.59f, -2, 0}));

        const float from = r.slider().value();
        int frames = 0;
        r.sim.press(s34);
        while (r.colliderOn(s34) && frames < 600) {
            r.sim.frame();
            ++frames;
        }
        float v = from;
        int expected = 0;
        while (v < 0.98f) {
            v += 0.002f;
            ++expected;
        }
        EXPECT_NEAR(frames, expected, 1) << "the next press goes on from the value reached";
        EXPECT_TRUE(r.colliderOn("/Group3/bp"));
        r.sim.moveTo(-2, 1);  // the finger wanders while still down
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.pos(s34), {20, -10, 0}));
        EXPECT_TRUE(r.locked(s34));
        r.letGo();
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.pos(s34), {20, -10, 0}));
        r.noExceptions();
    }
}

// The blood-pressure button stays live: every press clears the slider and sends the cuff to its
// spot again, during the cuff's own fill, after the cuff is done and while the X-ray works (the
// put-away cuff is inactive, so its move stands still and it stays out of sight).
TEST(CheckUp, EveryPressOnTheBloodPressureButtonClearsTheSlider) {
    setUp();
    Road r;
    r.toGroup3();
    r.stethoscopeByButton();
    r.sim.seconds(0.6f);
    r.click("/Group3/bp", 1.1f);
    r.holdFrames("/Group3/bgCheck", 300);
    r.letGo();
    EXPECT_NEAR(r.slider().value(), 0.6f, 1e-3f);
    r.click("/Group3/bp", 0.2f);
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_TRUE(near(r.pos("/Group3/bgCheck"), {1, -0.46f, 0}));
    r.holdFrames("/Group3/bgCheck", callsToReach(0.002f, 0.98f));
    r.letGo();
    EXPECT_FALSE(r.colliderOn("/Group3/bgCheck")) << "a full fill from 0 after the clear";
    r.sim.seconds(1.1f);
    EXPECT_FALSE(r.active("/Group3/bgCheck"));

    r.sim.press("/Group3/Xray");
    r.sim.frame();
    r.sim.moveTo(kBody);
    r.sim.fixedSteps(100);
    EXPECT_GT(r.slider().value(), 0.15f);
    r.letGo();
    r.sim.seconds(0.5f);  // the X-ray glides back to the desk
    const float reached = r.slider().value();
    EXPECT_GT(reached, 0.15f);
    r.click("/Group3/bp", 0.1f);
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_FALSE(r.active("/Group3/bgCheck"));
    r.sim.press("/Group3/Xray");
    r.sim.frame();
    r.sim.moveTo(kBody);
    int steps = 0;
    while (r.colliderOn("/Group3/Xray") && steps < 600) {
        r.sim.fixedSteps(1);
        ++steps;
    }
    EXPECT_NEAR(steps, callsToReach(0.002f, 0.97f), 3) << "the X-ray starts over from 0";
    r.noExceptions();
}

// The bone named "3" ends the bone close-up 1.5 s after its contact and brings the ear group,
// also while group 4 never came in; a bandage finished after that does not bring the teeth group
// back over it.
TEST(CheckUp, TheBoneThreeShortcutBringsTheEarGroupAndALateBandageChangesNothing) {
    setUp();
    Road r;
    r.toBones();
    r.bone("0");
    EXPECT_EQ(r.manager().counter, 1);
    EXPECT_TRUE(r.active("/Group3/BoneZoom/Slots/3")) << "its slot is shown from the start";
    r.bone("3", 0.5f);
    EXPECT_TRUE(r.active("/Group3/BoneZoom/Bones/3"));
    r.sim.seconds(0.6f);
    EXPECT_FALSE(r.active("/Group3/BoneZoom/Bones/3"));
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Group3/BoneZoom/Slots/3").color,
              (engine::Color{1, 1, 1, 1}));
    EXPECT_NE(r.obj("/Group3/BoneZoom/Slots/3").tag, "Tool") << "the shortcut's slot is not retagged";
    EXPECT_FALSE(r.active("/Group5"));
    r.sim.seconds(0.5f);
    EXPECT_TRUE(r.active("/Group5"));
    EXPECT_EQ(r.manager().counter, 0);
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_TRUE(r.active("/TeethZoom"));
    r.sim.seconds(1.1f);
    EXPECT_TRUE(near(r.pos("/Group5"), {0, 0, 0}));
    for (const char* g : {"/Group2", "/Group3"}) EXPECT_TRUE(near(r.pos(g), {-30, 0, 0})) << g;
    EXPECT_FALSE(r.active("/Group4")) << "never shown: its move stands still while it is inactive";
    EXPECT_TRUE(near(r.pos("/TeethZoom"), {20, 0, 0}));
    EXPECT_TRUE(near(r.pos("/dustbin"), {-20, -1, 0}));
    EXPECT_TRUE(near(r.pos("/Group3/BoneZoom"), {0, -20, 0}));

    // Two bandages land after the switch (their panel is gone; the handler is called as its
    // contact would).
    auto& m = r.manager();
    GameObject& tool = r.obj("/Group3/BoneZoom/patti/TissuBox3");
    r.obj("/Group3/BoneZoom/patti").setActive(true);
    m.ApplyBandage(tool, r.obj("/Group3/BoneZoom/Cuts/Cut0"));
    m.ApplyBandage(tool, r.obj("/Group3/BoneZoom/Cuts/Cut1"));
    r.sim.seconds(1.2f);
    EXPECT_TRUE(r.sim.log().contains("ShowGroup4")) << "logged and skipped";
    EXPECT_FALSE(m.isFourth);
    EXPECT_EQ(&*m.PluckerTool, &r.obj("/Group1/plucker"));
    EXPECT_FALSE(r.active("/Group4"));
    EXPECT_FALSE(near(r.pos("/Group4"), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos("/TeethZoom"), {20, 0, 0}));
    EXPECT_TRUE(near(r.pos("/Group5"), {0, 0, 0}));
    EXPECT_TRUE(near(r.pos("/dustbin"), {-20, -1, 0})) << "the bin is not brought back";
    r.noExceptions();
}

// Tagged "bee" as well, the bone named "3" matches both bone rows on one contact: its slot is
// filled as a numbered bone's (retagged, counted) and the ear group still follows 1.5 s later.
TEST(CheckUp, ABoneThreeTaggedBeeIsFittedByBothRows) {
    setUp();
    engine::Json scene = sceneJson();
    jsonObject(scene, "/Group3/BoneZoom/Bones/3")["tag"] = "bee";
    Road r(scene);
    r.toBones();
    r.bone("3", 0.55f);
    EXPECT_EQ(r.obj("/Group3/BoneZoom/Slots/3").tag, "Tool");
    EXPECT_EQ(r.manager().counter, 1) << "counted as a bone";
    r.sim.seconds(1.0f);
    EXPECT_TRUE(r.active("/Group5"));
    EXPECT_EQ(r.manager().counter, 0);
    r.noExceptions();
}

// Values the scene or the store supply that name nothing are checked and the step is skipped,
// with a log line: an empty effect list, a bone whose name is no slot index, an eye-drop hand
// index from CurrentAnimal that the list does not have.
TEST(CheckUp, IndexesThatNameNothingAreSkippedWithALogLine) {
    setUp();
    {
        Road r;
        r.manager().FullScreenEffects.clear();
        r.manager().PlayFull();
        EXPECT_TRUE(r.sim.log().contains("PlayFull"));
        r.noExceptions();
    }
    {
        Road r;
        r.toBones();
        for (const char* name : {"x", "7", "-1", "1x"}) {
            SCOPED_TRACE(name);
            GameObject& bone = r.obj("/Group3/BoneZoom/Bones/1");
            bone.name = name;
            r.sim.log().clear();
            r.sim.press(std::string("/Group3/BoneZoom/Bones/") + name);
            r.sim.frame();
            EXPECT_TRUE(r.sim.log().contains("ShadowOn")) << ::testing::PrintToString(r.sim.log().lines());
            r.letGo();
            EXPECT_TRUE(r.sim.log().contains("ShadowOff"));
            for (const char* slot : {"0", "1", "2"})
                EXPECT_FALSE(r.active(std::string("/Group3/BoneZoom/Slots/") + slot));
            r.noExceptions();
            bone.name = "1";
            r.sim.seconds(0.5f);
        }
    }
    {
        Road r;
        r.obj("/Group6").setActive(true);
        r.obj("/Group6").transform().setPosition({0, 0, 0});
        // Unset (read as 0), 0, and indexes the one-entry list does not have.
        for (auto [animal, shown] :
             {std::pair{-100, true}, std::pair{0, true}, std::pair{1, false}, std::pair{-3, false}}) {
            SCOPED_TRACE(animal);
            if (animal == -100)
                engine::Prefs::deleteKey("CurrentAnimal");
            else
                engine::Prefs::setInt("CurrentAnimal", animal);
            r.sim.log().clear();
            r.sim.press("/Group6/drops");
            r.sim.frame();
            EXPECT_EQ(r.active("/Group6/EyeDropHand"), shown);
            EXPECT_EQ(r.sim.log().contains("CurrentAnimal"), !shown);
            r.letGo();
            EXPECT_FALSE(r.active("/Group6/EyeDropHand"));
            r.sim.seconds(0.5f);
            r.noExceptions();
        }
    }
}

// The ear tool over one wax spot, or over both at once: every spot under it adds its own 0.002
// per physics step, so two spots fill the slider in half the steps; each spot fades only while
// it is under the tool.
TEST(CheckUp, TwoWaxSpotsUnderTheEarToolFillTheSliderTwiceAsFast) {
    setUp();
    struct Case {
        const char* what;
        Vector3 at;  // where the tool is held
        int steps;
        bool secondFades;
    };
    const Case cases[] = {
        {"one spot", {-0.3f, 0.3f, 0}, callsToReach(0.002f, 0.98f), false},
        {"both spots", {0.5f, 0.05f, 0}, (callsToReach(0.002f, 0.98f) + 1) / 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Road r;
        r.sim.frame();
        r.manager().showGroup5();
        r.sim.seconds(1.1f);
        const int steps = r.rub("/Group5/earTool", c.at, [&] { return !r.colliderOn("/Group5/earTool"); });
        EXPECT_NEAR(steps, c.steps, 3);
        EXPECT_FALSE(r.sliderShown());
        EXPECT_EQ(r.slider().value(), 0);
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Group5/EarZoom/Wax1").color.a < 0.9f, c.secondFades);
        EXPECT_TRUE(r.colliderOn("/Group5/spray2"));
        r.letGo();
        r.noExceptions();
    }
}

// A dark circle is done when its alpha is 0.1 or less; the slider is cleared then, so a circle
// rubbed half-way before is back at nearly full alpha on its next contact. The second circle
// done shows the level-up panel.
TEST(CheckUp, TheSecondDarkCircleShowsTheLevelUpPanel) {
    setUp();
    Road r;
    r.sim.frame();
    r.manager().ShowGroup6();
    r.sim.seconds(1.1f);
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Group6/drops", "/Characters/Character0/DarkCircles/DarkCircle",
                                       [&] { return !r.colliderOn("/Group6/drops"); }));
    r.letGo();
    r.sim.seconds(5.7f);
    GameObject& parent = r.obj("/Characters/Character0/DarkCircles");
    auto circleAlpha = [&](int k) {
        return common::childOf(parent, k).require<engine::SpriteRenderer>().color.a;
    };
    r.rub("/Group6/darcircleTool", r.darkCircle(0), [] { return false; }, 200);
    r.letGo();
    EXPECT_NEAR(circleAlpha(0), 0.6f, 0.01f);
    r.sim.seconds(0.3f);
    r.rub("/Group6/darcircleTool", r.darkCircle(1),
          [&] { return !common::childOf(parent, 1).require<engine::BoxCollider2D>().enabled(); });
    r.letGo();
    EXPECT_FALSE(r.active("/Canvas/levelup")) << "one circle done";
    EXPECT_EQ(r.slider().value(), 0);
    r.sim.seconds(0.3f);
    r.rub("/Group6/darcircleTool", r.darkCircle(0), [&] { return circleAlpha(0) > 0.9f; }, 5);
    EXPECT_NEAR(circleAlpha(0), 0.998f, 1e-3f) << "back to nearly full at the next contact";
    r.rub("/Group6/darcircleTool", r.darkCircle(0),
          [&] { return !common::childOf(parent, 0).require<engine::BoxCollider2D>().enabled(); });
    EXPECT_TRUE(r.active("/Canvas/levelup"));
    EXPECT_TRUE(r.locked("/Group6/darcircleTool"));
    r.letGo();
    r.noExceptions();
}

// The teeth plucker pressed while group 4 still slides in picks an item from the close-up (which
// slides too) and drops it into the bin; a brace pressed while the brace tool is back in its
// tray for its 0.3 s does not move it.
TEST(CheckUp, TheTeethToolsWorkWhenPressedDuringTheirSlides) {
    setUp();
    Road r;
    r.sim.frame();
    r.manager().ShowGroup4();
    r.sim.seconds(0.2f);
    ASSERT_GT(r.pos("/Group4").x, 1) << "still sliding in";
    r.sim.press("/Group4/plucker");
    r.sim.frame();
    r.sim.moveTo("/TeethZoom/TeethItems/Food0");
    for (int f = 0; f < 30 && r.active("/TeethZoom/TeethItems/Food0"); ++f) {
        r.sim.moveTo("/TeethZoom/TeethItems/Food0");
        r.sim.frame();
    }
    EXPECT_FALSE(r.active("/TeethZoom/TeethItems/Food0"));
    EXPECT_EQ(r.obj("/Group4/plucker").tag, "done");
    r.sim.moveTo("/dustbin");
    for (int f = 0; f < 30 && r.manager().counter == 0; ++f) {
        r.sim.moveTo("/dustbin");
        r.sim.frame();
    }
    EXPECT_EQ(r.manager().counter, 1);
    r.letGo();
    for (int k = 1; k < 4; ++k) {
        r.sim.press("/Group4/plucker");
        r.sim.frame();
        r.sim.moveTo("/TeethZoom/TeethItems/Food" + std::to_string(k));
        r.sim.frames(3);
        r.sim.moveTo("/dustbin");
        r.sim.frames(3);
        r.letGo();
        r.sim.seconds(0.3f);  // the press of the next item comes during the glide back
    }
    EXPECT_TRUE(r.colliderOn("/Group4/Toothpast"));
    r.sim.seconds(1.6f);
    r.brushing();
    const std::string brace = "/Group4/BracePanel/TissuBox4";
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto(brace, "/Group4/Braces/Brace0", [&] { return !r.colliderOn("/Group4/Braces/Brace0"); }));
    r.letGo();
    r.sim.frames(3);
    EXPECT_TRUE(r.locked(brace));
    r.sim.press(brace);  // while it is back in its tray, locked
    r.sim.frame();
    r.sim.moveTo("/Group4/Braces/Brace1");
    r.sim.frames(5);
    EXPECT_TRUE(r.colliderOn("/Group4/Braces/Brace1")) << "a locked tool does not follow";
    r.letGo();
    r.sim.seconds(0.4f);
    EXPECT_TRUE(near(r.obj(brace).transform().localPosition(), {0, 0.32f, 0}));
    r.brace(1);
    EXPECT_EQ(r.manager().counter, 2);
    r.noExceptions();
}

}  // namespace
