// DecoManager and DecoDrage on a small slush glass scene: a colour layer and the held fill up to
// the feeding game, the fill button before any colour, the release and second hold, a second
// colour mid-fill, the three decoration kinds up to the panel, and the drag script's locks.
#include "kitchen/slush_glass/deco_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "common/drag_test_scene.h"
#include "engine/physics/physics.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/road.h"
#include "engine/testing/sim.h"
#include "kitchen/register_kitchen.h"
#include "kitchen/slush_glass/deco_drage.h"

namespace {

using engine::Json;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::DecoDrage;
using kitchen::DecoManager;

// An inactive object with an Image, the shape colourPressed needs in a template: it copies the
// object and sets the Image's fill amount.
Json layer(const std::string& name) {
    return Json{{"name", name}, {"active", false}, {"components", Json::array({Json{{"type", "Image"}}})}};
}

// The position is local to the parent. Under Glass1 at (0, -2) the ribbon target's (4, -2) becomes
// (4, -4) in the world, which is where the test drags the ribbon.
Json box(const std::string& name, float x, float y, Json extra = Json::array()) {
    Json comps = Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}});
    for (auto& c : extra) comps.push_back(c);
    return Json{{"name", name}, {"position", {x, y, 0}}, {"components", comps}};
}

// The picture is named after the item, so "Ribbons" carries "RibbonsPicture" and a test can tell
// which picture reached the target.
Json item(const std::string& name, float x, float y, const std::string& tag = "Untagged") {
    Json o = drag_test::draggable(name, x, y, tag, Json::object(), 0, "DecoDrage");
    o["components"].push_back({{"type", "SpriteRenderer"}, {"sprite", name + "Picture"}});
    return o;
}

// Just the four templates of the first row are wired, because the glass here is named Glass1.
// Glasses, Glasses2 and SpeakingSound stay empty, which the manager's loops and its empty check
// allow.
Json slushScene() {
    Json manager = {{"type", "DecoManager"},
                    {"MachineParent", "/Machine"},
                    {"Grid", "/Grid"},
                    {"CurrentGlass", "/Glass1"},
                    {"GridTickButton", "/GridTick"},
                    {"greenLayer", "/Templates/Green"},
                    {"OrangeLayer", "/Templates/Orange"},
                    {"blueLayer", "/Templates/Blue"},
                    {"yellowLayer", "/Templates/Yellow"},
                    {"slusheParticles", {"/Machine/S0", "/Machine/S1", "/Machine/S2", "/Machine/S3"}},
                    {"FullScreenEffect", "/Effects/Full"},
                    {"ApplySound", "/Effects/Apply"},
                    {"Straws", {"StrawA"}},
                    {"StarEffect", "/Effects/Star"},
                    {"TickButton", "/Tick"},
                    {"decos", {"/Ribbons", "/StrawGroup", "/CandyGroup"}},
                    {"CompletePanel", "/Panel"},
                    {"congSound", "/Effects/Cong"}};
    // The nozzles are children of Machine, which starts at y 5 and slides to 0, so their world y
    // goes from 8 to 3. A colour pressed during the slide would place the glass higher than the
    // tests expect.
    auto stream = [](const std::string& n, float x) {
        return Json{{"name", n}, {"position", {x, 3, 0}}, {"components", Json::array({Json{{"type", "ParticleSystem"}}})}};
    };
    // The target Images start at alpha 0, so finding them opaque after a drop shows that the
    // placement reached them.
    Json objects = Json::array({
        {{"name", "Manager"}, {"components", Json::array({manager})}},
        {{"name", "Machine"}, {"position", {0, 5, 0}}, {"children", Json::array({stream("S0", -3), stream("S1", -1),
                                                                               stream("S2", 1), stream("S3", 3)})}},
        {{"name", "Grid"}},
        {{"name", "GridTick"}},
        {{"name", "Tick"}, {"active", false}},
        {{"name", "Panel"}, {"active", false}},
        {{"name", "Templates"}, {"children", Json::array({layer("Green"), layer("Orange"), layer("Blue"), layer("Yellow")})}},
        {{"name", "Effects"},
         {"children", Json::array({Json{{"name", "Full"}, {"components", Json::array({Json{{"type", "ParticleSystem"}}})}},
                                   Json{{"name", "Star"}, {"components", Json::array({Json{{"type", "ParticleSystem"}}})}},
                                   Json{{"name", "Apply"}, {"components", Json::array({Json{{"type", "AudioSource"}}})}},
                                   Json{{"name", "Cong"}, {"components", Json::array({Json{{"type", "AudioSource"}}})}}})}},
        {{"name", "Glass1"},
         {"position", {0, -2, 0}},
         {"children", Json::array({Json{{"name", "Layers"}},
                                   box("RibbonCollider", 4, -2, Json::array({Json{{"type", "Image"}, {"color", {1, 1, 1, 0}}}})),
                                   box("StrawCollider", 4, 0, Json::array({Json{{"type", "Image"}, {"color", {1, 1, 1, 0}}}})),
                                   box("CandyCollider", 4, 2, Json::array({Json{{"type", "Image"}, {"color", {1, 1, 1, 0}}}}))})}},
        {{"name", "Ribbons"}, {"children", Json::array({item("Ribbons", -4, -2)})}},
        {{"name", "StrawGroup"}, {"children", Json::array({item("StrawA", -4, 0, "straw")})}},
        {{"name", "CandyGroup"}, {"children", Json::array({item("Candies", -4, 2)})}},
    });
    return drag_test::dragScene("SlushGlassTest", objects);
}

// The comma expression registers the kitchen types first, before the simulation builds the scene
// that names them.
struct Scene {
    Sim sim;
    Scene() : sim((kitchen::registerKitchen(), slushScene()), 1) { sim.frame(); }
    DecoManager& manager() { return sim.get<DecoManager>("/Manager"); }
    engine::GameObject& layers() { return sim.obj("/Glass1/Layers"); }
    // Index 0 is the newest layer, because colourPressed inserts its copy there.
    float layerFill(int i) { return layers().transform().getChild(i).gameObject().require<engine::Image>().fillAmount(); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }
};

TEST(DecoManager, AColourAndTheHeldFillEndInTheFeedingGame) {
    engine::Prefs::setCurrent(nullptr);
    Scene s;
    // 1.2 s outlasts both the machine's 1 s slide and the grid's destroy at 1 s.
    s.sim.seconds(1.2f);
    EXPECT_FALSE(s.sim.exists("/Grid"));  // the choice grid slid away and is gone

    // Before a colour there is no layer: the fill button does nothing.
    s.manager().StartFilling();
    s.sim.frames(500);
    EXPECT_FALSE(s.manager().filling());
    EXPECT_FLOAT_EQ(s.manager().fill(), 0);

    s.manager().GreenSlushePressed();
    ASSERT_EQ(s.layers().transform().childCount(), 1);
    EXPECT_TRUE(s.sim.get<engine::ParticleSystem>("/Machine/S0").isPlaying());
    // The green nozzle has come to rest at (-3, 3, 0), and Glass1 hangs 2 below it.
    EXPECT_TRUE(Vector3::Distance(s.sim.obj("/Glass1").transform().position(), {-3, 1, 0}) < 1e-4f);

    // Released at about 0.5, held again: the fill continues from there.
    s.manager().StartFilling();
    int frames = 0;
    // This takes 173 frames, as 0.996 to the power 173 is just under 0.5. The limit of 1000 ends
    // the loop if the fill does not rise.
    while (s.manager().fill() < 0.5f && frames < 1000) {
        s.sim.frame();
        ++frames;
    }
    s.manager().StopFilling();
    const float kept = s.manager().fill();
    s.sim.frames(10);
    EXPECT_FLOAT_EQ(s.manager().fill(), kept);
    EXPECT_FALSE(s.sim.get<engine::ParticleSystem>("/Machine/S0").isPlaying());

    // A second colour at this fill starts its layer there, in front in the drawing order's
    // first place; the first layer keeps its height.
    s.manager().OrangeSlushePressed();
    // From here index 0 is the orange layer and index 1 the green one.
    ASSERT_EQ(s.layers().transform().childCount(), 2);
    EXPECT_NEAR(s.layerFill(0), kept, 1e-6f);
    s.manager().StartFilling();
    // These 20 frames are not counted in `frames`, which is why the total below adds them: 173 +
    // 20 + 209 = 402.
    s.sim.frames(20);
    EXPECT_GT(s.layerFill(0), kept);
    EXPECT_NEAR(s.layerFill(1), kept, 1e-6f);
    while (s.manager().filling() && frames < 1000) {
        s.sim.frame();
        ++frames;
    }
    // 0.8 from an empty fill takes 402 frames of holding in all.
    EXPECT_EQ(frames + 20, 402);
    EXPECT_EQ(engine::Prefs::getInt("cone"), 1);
    // The layer is drawn full while the stored fill is already back at 0.
    EXPECT_FLOAT_EQ(s.layerFill(0), 1);
    EXPECT_FLOAT_EQ(s.manager().fill(), 0);
    // The feeding game's scene is asked for (this small scene's build knows no other scene).
    EXPECT_TRUE(s.sim.log().contains("Scene 'EatingLevel'")) << ::testing::PrintToString(s.sim.log().lines());
}

TEST(DecoManager, OneOfEachKindShowsThePanelTwoSecondsLater) {
    Scene s;
    s.sim.seconds(1.2f);
    drag_test::dragTo(s.sim, "/Ribbons/Ribbons", 4, -4);
    // The contact is awaited by polling, for at most 30 frames, so the test does not depend on the
    // exact frame it arrives.
    for (int f = 0; f < 30 && s.manager().placedKinds() == 0; ++f) s.sim.frame();
    const auto& ribbonTarget = s.sim.get<engine::Image>("/Glass1/RibbonCollider");
    EXPECT_EQ(ribbonTarget.sprite.name(), "RibbonsPicture");
    EXPECT_FLOAT_EQ(ribbonTarget.color.a, 1);
    EXPECT_TRUE(s.sim.obj("/Tick").activeSelf());
    // Back at its press position at once, locked for both dragging and gliding.
    EXPECT_TRUE(Vector3::Distance(s.sim.obj("/Ribbons/Ribbons").transform().position(), {-4, -2, 0}) < 1e-4f);
    EXPECT_TRUE(s.sim.get<DecoDrage>("/Ribbons/Ribbons").isStop);
    // This release comes while isDone2 is set, so it starts no glide; the item is already home.
    s.sim.release();
    s.sim.seconds(0.5f);
    EXPECT_FALSE(s.sim.get<DecoDrage>("/Ribbons/Ribbons").isStop);  // re-armed after 0.4 s
    // Dragged away again and released: the release lock keeps it there.
    drag_test::dragTo(s.sim, "/Ribbons/Ribbons", -2, -3);
    s.sim.release();
    // Without the release lock, a glide back to (-4, -2) would cover about 2.24 units at 7 per
    // second and end after 0.32 s, so 1 s is long enough to show it.
    s.sim.seconds(1);
    EXPECT_TRUE(Vector3::Distance(s.sim.obj("/Ribbons/Ribbons").transform().position(), {-2, -3, 0}) < 1e-4f);
    EXPECT_EQ(s.manager().placedKinds(), 1);

    // A world position again: the glass at (0, -2) plus the straw target's (4, 0).
    drag_test::dragTo(s.sim, "/StrawGroup/StrawA", 4, -2);
    for (int f = 0; f < 30 && s.manager().placedKinds() == 1; ++f) s.sim.frame();
    s.sim.release();
    drag_test::dragTo(s.sim, "/CandyGroup/Candies", 4, 0);
    for (int f = 0; f < 30 && s.manager().placedKinds() == 2; ++f) s.sim.frame();
    s.sim.release();
    EXPECT_EQ(s.manager().placedKinds(), 3);
    // This name comes from the manager's Straws list; the item's own picture is "StrawAPicture".
    EXPECT_EQ(s.sim.get<engine::Image>("/Glass1/StrawCollider").sprite.name(), "StrawA");
    // The checks at 1.8 s and 2.2 s bracket the 2 s wait in LevelCompleted.
    s.sim.seconds(1.8f);
    EXPECT_FALSE(s.sim.obj("/Panel").activeSelf());
    s.sim.seconds(0.4f);
    EXPECT_TRUE(s.sim.obj("/Panel").activeSelf());
    s.noExceptions();
}

// The item and the strip overlap from the start, so the contact comes without a press and the
// position recorded at the start is the one to return to.
TEST(DecoDrage, ABorderHitBeforeAnyPressReturnsToWhereTheItemStood) {
    Json objects = Json::array({item("Candies", -3, 1),
                                Json{{"name", "Black Strip"},
                                     {"position", {-3, 1, 0}},
                                     {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}})}}});
    Sim sim((kitchen::registerKitchen(), drag_test::dragScene("DecoBorder", objects)), 1);
    // The loop stops at the first frame that shows the lock, since the 0.4 s re-arm can clear a
    // lock again.
    for (int f = 0; f < 30 && !sim.get<DecoDrage>("/Candies").isStop; ++f) sim.frame();
    EXPECT_TRUE(sim.get<DecoDrage>("/Candies").isStop);
    EXPECT_TRUE(Vector3::Distance(sim.obj("/Candies").transform().position(), {-3, 1, 0}) < 1e-4f);
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

}  // namespace

namespace {

// This scene has no DecoManager, so manager() gives nullptr and the knife's case has to work
// without one.
TEST(DecoDrage, TheKnifeOnAFruitIsLockedForTenSecondsThenGlidesBack) {
    Json fruit = {{"name", "Apple"},
                  {"tag", "fruit"},
                  {"position", {2, 0, 0}},
                  {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}})}};
    Sim sim((kitchen::registerKitchen(), drag_test::dragScene("DecoKnife", Json::array({item("Knife", -2, 0), fruit}))), 1);
    sim.frame();
    drag_test::dragTo(sim, "/Knife", 2, 0);
    auto& knife = sim.get<DecoDrage>("/Knife");
    for (int f = 0; f < 30 && !knife.isStop; ++f) sim.frame();
    ASSERT_TRUE(knife.isStop);
    // The contact switches off both colliders, so the pair cannot trigger again while the knife
    // rests on the fruit.
    EXPECT_FALSE(sim.get<engine::BoxCollider2D>("/Knife").enabled());
    EXPECT_FALSE(sim.get<engine::BoxCollider2D>("/Apple").enabled());
    // Locked: the drag no longer moves it, and the release starts no glide.
    sim.moveTo(0, 3);
    sim.frame();
    EXPECT_TRUE(Vector3::Distance(sim.obj("/Knife").transform().position(), {2, 0, 0}) < 1e-4f);
    // The release falls inside the lock and starts nothing, so the return checked below has to be
    // started when the 10 s are over.
    sim.release();
    sim.seconds(9.5f);
    EXPECT_TRUE(Vector3::Distance(sim.obj("/Knife").transform().position(), {2, 0, 0}) < 1e-4f);
    // 4 / 7 is about 0.57 s, so the glide ends near 10.6 s, inside the 11 s waited in all.
    sim.seconds(1.5f);  // unlocked at 10 s; 4 units at 7 per second
    EXPECT_TRUE(Vector3::Distance(sim.obj("/Knife").transform().position(), {-2, 0, 0}) < 1e-4f);
    // Unlike a placed decoration, whose release lock stays set, the knife ends with both locks
    // clear.
    EXPECT_FALSE(knife.isStop);
    EXPECT_FALSE(knife.isDone2);
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

}  // namespace
