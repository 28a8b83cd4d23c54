// The bath game on its real scene file: the road from the menu tile through the tap, the toys, the
// bubbles, the washing tools and the dryer to the home button, and the edge cases of its steps.
#include "care/spa/spa_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/games.h"
#include "care/spa/drag2.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace {

using care::Drag2;
using care::SpaManager;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    engine::registerEngine();
    app::registerGames();
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

constexpr const char* kBody = "/DummyCollider";
constexpr const char* kHead = "/headCollider";
constexpr const char* kTub = "/ToolCollider";
constexpr const char* kBottle = "/BottleHolder/BubbleBottle";
constexpr const char* kShampoo = "/ShampooHolder/shampo";
constexpr const char* kSoap = "/SoapHolder/soap";
constexpr const char* kShower = "/ShowerHolder/shower";
constexpr const char* kDryer = "/DryerHolder/Dryer";
constexpr const char* kTowel = "/TowelHolder/towel";

// The road through the scene, step by step; each step checks what it needs to go on.
struct Road {
    Sim sim;
    explicit Road(const std::string& scene = "SpaLevel", uint32_t seed = 7) : sim(scene, seed) {}

    SpaManager& manager() { return sim.get<SpaManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Drag2& drag(const std::string& p) { return sim.get<Drag2>(p); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    bool playing(const std::string& source) {
        return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying();
    }
    bool spriteOn(const std::string& p) { return sim.get<engine::SpriteRenderer>(p).enabled(); }
    // The shown character's path.
    std::string character() { return manager().CurrentCharacter->path(); }
    std::string hair() { return character() + "/Head/Hair"; }
    engine::Animator& animator() { return sim.get<engine::Animator>(character()); }
    Vector3 pos(const std::string& p) { return obj(p).transform().position(); }

    // Copies of a template: roots named like it.
    int copies(const std::string& name) {
        int n = 0;
        for (GameObject* g : sim.world().objects())
            if (g->name == name + "(Clone)" && !g->transform().parent() && !g->destroyed()) ++n;
        return n;
    }

    void press(const std::string& p) {
        sim.press(p);
        sim.frame();
    }
    void moveTo(const std::string& p, float settle = 0.1f) {
        sim.moveTo(p);
        sim.seconds(settle);
    }
    void release() {
        sim.release();
        sim.frame();
    }

    void openTap() {
        press("/Null");
        release();
    }
    void fill() {
        openTap();
        sim.seconds(5.05f);
    }
    // Presses the toy, drags it onto the body and lets go there.
    void dropOnBody(const std::string& toy) {
        press(toy);
        moveTo(kBody);
        release();
    }
    // Drags the tool across every overlay of `tag` on the shown character, then lets go.
    void sweep(const std::string& tool, const std::string& tag) {
        press(tool);
        for (int k = 1; k <= overlays(tag); ++k) moveTo(character() + "/" + tag + std::to_string(k));
        release();
    }
    int overlays(const std::string& tag) { return tag == "waterDrop" ? 4 : 3; }
    std::vector<bool> overlayStates(const std::string& tag) {
        std::vector<bool> out;
        for (int k = 1; k <= overlays(tag); ++k) out.push_back(spriteOn(character() + "/" + tag + std::to_string(k)));
        return out;
    }
    // How many of the hair's children besides the blown hair (child 0) are shown, and how many
    // there are.
    std::pair<int, int> combedChildren() {
        engine::Transform& hair = obj(this->hair()).transform();
        int shown = 0;
        for (int i = 1; i < hair.childCount(); ++i) shown += hair.getChild(i).gameObject().activeSelf() ? 1 : 0;
        return {shown, hair.childCount() - 1};
    }
    bool hairBlown() {
        return !spriteOn(hair()) && obj(hair() + "/Blown").activeSelf() && combedChildren().first == 0;
    }
    bool hairCombed() {
        auto [shown, all] = combedChildren();
        return spriteOn(hair()) && !obj(hair() + "/Blown").activeSelf() && shown == all && all > 0;
    }
    bool airPlaying() { return sim.get<engine::ParticleSystem>(std::string(kDryer) + "/Air").isPlaying(); }

    void noExceptions() {
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }
};

// ---- the whole road -----------------------------------------------------------------------------

TEST(SpaLevel, PlaysFromTheMenuTileThroughEveryToyAndToolToTheHomeButton) {
    setUp();
    struct Sdk {
        Sdk() { engine::ads::setCurrent(std::make_shared<engine::ads::FakeAds>()); }
        ~Sdk() { engine::ads::setCurrent(nullptr); }
    } sdk;
    Road r("MainPage");
    const std::string tile = "/Tiles/2/2";  // the third character's bath tile
    for (int f = 0; f < 600 && !r.obj(tile).activeInHierarchy(); ++f) r.sim.frame();
    ASSERT_TRUE(r.obj(tile).activeInHierarchy());
    r.sim.click(tile);
    r.sim.frame();
    r.sim.frame();
    ASSERT_EQ(r.sim.scene(), "SpaLevel");
    EXPECT_EQ(engine::Prefs::getInt("CurrentCharacter"), 2);
    EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet."));
    EXPECT_EQ(SpaManager::Instance.get(), &r.manager());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.obj("/Characters/" + std::to_string(i)).activeSelf(), i == 2) << i;
    ASSERT_EQ(r.manager().CurrentCharacter.get(), &r.obj("/Characters/2"));
    for (const char* toy : {"/Ball", "/Glass", "/BubbleMaker", "/FishCatcher", "/ship"})
        EXPECT_FALSE(r.colliderOn(toy)) << toy << ": the toys wait for the water";

    // 1. The tap: it does not follow the finger, and the water runs for 5 s.
    const Vector3 tapAt = r.pos("/Null");
    r.press("/Null");
    r.moveTo(kBody);
    EXPECT_TRUE(near(r.pos("/Null"), tapAt)) << "the tap stays on the tub";
    EXPECT_FALSE(r.colliderOn("/Null"));
    EXPECT_TRUE(r.sim.get<shell::Rotate>("/Null/Handle").enabled());
    EXPECT_TRUE(r.obj("/Null/Water").activeSelf());
    EXPECT_FALSE(r.obj("/Null/Hint").activeSelf());
    EXPECT_TRUE(r.playing("WaterSound"));
    r.release();
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.pos("/Null"), tapAt)) << "and does not glide anywhere";
    r.sim.seconds(2.0f);
    auto& water = r.obj("/Tub/WaterBody").transform();
    EXPECT_NEAR(water.localPosition().y, -1.2f + (1.2f - 0.19f) * 0.5f, 0.03f) << "a linear rise over 5 s";
    EXPECT_FALSE(r.obj(kTub).activeSelf());
    r.sim.seconds(2.6f);  // 5.1 s after the press
    EXPECT_TRUE(near(water.localPosition(), {0, -0.19f, 0}));
    EXPECT_TRUE(r.obj(kTub).activeSelf());
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/FullScreenEffect").isPlaying());
    EXPECT_FALSE(r.sim.get<shell::Rotate>("/Null/Handle").enabled());
    EXPECT_FALSE(r.obj("/Null/Water").activeSelf());
    for (const char* toy : {"/Ball", "/Glass", "/BubbleMaker", "/FishCatcher", "/ship"})
        EXPECT_TRUE(r.colliderOn(toy)) << toy;
    for (const char* wave : {"/Tub/WaterBody/WaveBack", "/Tub/WaterBody/WaveFront"})
        EXPECT_TRUE(r.sim.get<shell::MoveHelperGen>(wave).enabled()) << wave;

    // 2. The ball on the body.
    r.press("/Ball");
    r.moveTo(kBody);
    EXPECT_FALSE(r.obj("/Ball").activeSelf());
    EXPECT_TRUE(near(r.pos("/Ball"), {5.11f, -2.72f, 0}));
    EXPECT_TRUE(r.playing("ToySound"));
    EXPECT_EQ(r.animator().currentState(), "PlaywithBall");
    EXPECT_TRUE(r.obj(r.character() + "/BallProp").activeInHierarchy());
    EXPECT_FALSE(r.obj("/FishParent").activeSelf());
    r.release();

    // 3. The ship: it stays where it was dropped and sails.
    r.press("/ship");
    r.moveTo(kBody);
    const Vector3 dropped = r.pos("/ship");
    EXPECT_FALSE(r.colliderOn("/ship"));
    EXPECT_TRUE(r.drag("/ship").isStop);
    EXPECT_TRUE(r.sim.get<engine::Animation>("/ship").isPlaying());
    r.release();
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.pos("/ship"), dropped));
    EXPECT_FALSE(near(r.obj("/ship/Hull").transform().localPosition(), {0, 0, 0})) << "the hull sails about";

    // 4. The bubble maker: twenty bubbles, the ball back at its place.
    r.dropOnBody("/BubbleMaker");
    EXPECT_EQ(r.animator().currentState(), "BubbleMaker");
    EXPECT_TRUE(r.obj("/Ball").activeSelf()) << "another hand toy brings the ball back";
    EXPECT_FALSE(r.obj("/BubbleMaker").activeSelf());
    r.sim.seconds(6.2f);
    EXPECT_GE(r.copies("MakerBubble"), 10) << "copies float up and go after their lifetime";
    EXPECT_EQ(r.manager().temp->name, "MakerBubble(Clone)");

    // 5. The bubble bottle over the filled tub.
    r.press(kBottle);
    r.moveTo(kTub, 1.0f);
    EXPECT_TRUE(r.playing("BubbleGen"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>(std::string(kBottle) + "/Bubbles").isPlaying());
    EXPECT_GE(r.copies("Bubble"), 7);
    EXPECT_LE(r.copies("Bubble"), 11);
    r.release();

    // 6. Shampoo on the hair, the shower over everything, soap on the body, the towel.
    r.sweep(kShampoo, "drop");
    EXPECT_EQ(r.overlayStates("drop"), std::vector<bool>(3, true));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>(std::string(kShampoo) + "/Foam").isPlaying());
    EXPECT_TRUE(r.playing("DropSound"));

    r.press(kShower);
    for (int k = 1; k <= 4; ++k) r.moveTo(r.character() + "/waterDrop" + std::to_string(k));
    EXPECT_TRUE(r.playing("ShowerSound"));
    r.release();
    EXPECT_FALSE(r.playing("ShowerSound")) << "every release stops the shower";
    EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, true));
    r.sim.seconds(0.4f);  // back in its holder
    r.sweep(kShower, "drop");
    EXPECT_EQ(r.overlayStates("drop"), std::vector<bool>(3, false)) << "the shower rinses the foam";

    r.sweep(kSoap, "straw");
    EXPECT_EQ(r.overlayStates("straw"), std::vector<bool>(3, true));
    EXPECT_TRUE(r.playing("RubSound"));

    r.press(kTowel);
    EXPECT_FALSE(r.spriteOn(kTowel));
    EXPECT_TRUE(r.obj(std::string(kTowel) + "/Open").activeSelf());
    for (const char* tag : {"straw", "waterDrop"})
        for (int k = 1; k <= r.overlays(tag); ++k) r.moveTo(r.character() + "/" + tag + std::to_string(k));
    EXPECT_TRUE(r.playing("TowelSound"));
    EXPECT_EQ(r.overlayStates("straw"), std::vector<bool>(3, false));
    EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, false));
    r.release();
    EXPECT_TRUE(r.spriteOn(kTowel));
    EXPECT_FALSE(r.obj(std::string(kTowel) + "/Open").activeSelf());
    EXPECT_FALSE(r.playing("TowelSound"));

    // 7. The dryer on the head blows the hair; the release combs it again.
    ASSERT_TRUE(r.hairCombed());
    r.press(kDryer);
    r.moveTo(kHead);
    EXPECT_TRUE(r.hairBlown());
    EXPECT_TRUE(r.airPlaying());
    EXPECT_TRUE(r.playing("DryerSound"));
    r.release();
    EXPECT_TRUE(r.hairCombed());
    EXPECT_FALSE(r.airPlaying());
    EXPECT_FALSE(r.playing("DryerSound"));
    r.sim.seconds(0.7f);
    EXPECT_TRUE(r.hairCombed());

    // Every tool is back in its holder at its scene size.
    r.sim.seconds(0.5f);
    for (const char* tool : {kBottle, kShampoo, kSoap, kShower, kDryer, kTowel}) {
        EXPECT_TRUE(near(r.obj(tool).transform().localPosition(), {0, 0, 0})) << tool;
        EXPECT_TRUE(near(r.obj(tool).transform().localScale(), {1, 1, 1})) << tool;
    }

    // 8. Home.
    r.sim.click("/Canvas/HomeButton");
    r.sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(r.sim.scene(), "MainPage");
    EXPECT_FALSE(SpaManager::Instance) << "the instance goes with its scene";
    r.noExceptions();
}

}  // namespace
