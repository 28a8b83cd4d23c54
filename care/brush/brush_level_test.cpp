// The tooth-brushing game on its real scene file: paste, brushing, rinse, gargle and drying to the
// level-up panel and its buttons, the edge cases of its steps, and SpaDrag's local glide and rows
// on small fixture scenes.
#include "care/brush/brush_level.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "care/register_care.h"
#include "care/brush/brush_road.h"
#include "care/brush/spa_drag.h"
#include "common/drag_test_scene.h"
#include "engine/present/animation.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "shell/screens/register_screens.h"
#include "shell/tween_helpers.h"

namespace {

using care::BrushLevel;
using care::SpaDrag;
using care::testing::BrushRoad;
using engine::GameObject;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

// Called first in each test, because scenes name their components and those types must be
// registered before a scene is built.
void setUp() {
    care::registerCare();
    shell::registerScreens();  // the roads start or end on the main menu
}

// Depth counts in the distance: a brush at z -1 is not near the same point at z 0, which is why
// some checks below accept either depth explicitly.
bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// The slides aim at local positions, so their ends are compared in local space.
Vector3 local(BrushRoad& r, const std::string& p) {
    return r.obj(p).transform().localPosition();
}

// The scene after its first frame (in which it starts), and the road through it.
struct Brushing {
    // Must stay declared before the road, which is constructed from it; members are initialised in
    // declaration order.
    Sim sim{"BrushLevel", 4};
    BrushRoad r{sim};
    Brushing() { sim.frame(); }
};

// Printed with a failed log check, so the offending line can be read in the test output.
std::string logOf(Sim& sim) {
    return ::testing::PrintToString(sim.log().lines());
}

// ---- the whole road -----------------------------------------------------------------------------

TEST(BrushLevel, PlaysFromThePasteToTheLevelUpPanelAndItsNextButton) {
    // Walks the scene once from start to next scene. Timed steps are checked just before and just
    // after they are due, which pins the delay from both sides.
    setUp();
    Brushing b;
    // Binds by reference to the two members, so the names act on the fixture itself.
    auto& [sim, r] = b;
    EXPECT_EQ(BrushLevel::instance.get(), &r.manager());
    EXPECT_FALSE(sim.log().contains("Interstitial")) << "the scene asks for no interstitial";
    EXPECT_TRUE(r.active("/Characters/PlayBoy0"));
    // The other three characters must be hidden; no index has been stored by this test, so
    // character 0 plays.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(r.active("/Characters/PlayBoy" + std::to_string(i)));

    // The start: brush and paste slide in; the brush waits locked.
    sim.seconds(0.6f);
    // The slides last 0.5 s, so after 0.6 s both objects have arrived.
    EXPECT_TRUE(near(local(r, "/brush"), {-3.18f, -1.52f, -1}) || near(local(r, "/brush"), {-3.18f, -1.52f, 0}));
    EXPECT_TRUE(near(local(r, "/toothPast"), {-5.89f, -1.19f, 0}));
    EXPECT_TRUE(r.locked("/brush"));

    // 1. The paste onto the brush.
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/toothPast", "/brush", [&] { return !r.colliderOn("/toothPast"); }));
    EXPECT_TRUE(r.locked("/toothPast"));
    EXPECT_TRUE(sim.get<engine::Animator>("/toothPast").enabled()) << "it squeezes";
    EXPECT_TRUE(r.active("/brush/Paste"));
    r.letGo();
    // 3.4 s is short of the 3.5 s wait and the next 0.2 s passes it, so the brush must still be
    // locked here and free after that.
    sim.seconds(3.4f);
    EXPECT_TRUE(r.locked("/brush"));
    EXPECT_FALSE(r.active("/Characters/PlayBoy0/OpenMouth"));
    sim.seconds(0.2f);
    EXPECT_FALSE(r.locked("/brush"));
    EXPECT_TRUE(sim.get<shell::ScaleHelper2>("/brush").enabled());
    EXPECT_FALSE(r.active("/toothPast"));
    EXPECT_TRUE(r.active("/Characters/PlayBoy0/OpenMouth"));
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(sim.get<engine::ParticleSystem>("/HitEffect").isPlaying());
    EXPECT_TRUE(near(sim.obj("/HitEffect").transform().position(), sim.obj("/brush").transform().position()));

    // 2. Brushing: done on the 140th contact step.
    EXPECT_LE(r.startRubbing("/brush", "/MouthCollider"), 3);
    EXPECT_TRUE(r.active("/Canvas/StatusSlider"));
    EXPECT_TRUE(r.playing("Teeth"));
    EXPECT_TRUE(sim.get<engine::ParticleSystem>("/Characters/PlayBoy0/Bubbles").isPlaying());
    // startRubbing has already made one contact call, so 138 more give 139 and a slider of 0.973;
    // one further step reaches 0.98.
    sim.fixedSteps(138);  // 139 calls
    EXPECT_LT(r.slider().value(), 0.98f);
    EXPECT_TRUE(r.colliderOn("/brush"));
    sim.fixedSteps(1);
    EXPECT_FALSE(r.colliderOn("/brush"));
    EXPECT_TRUE(r.locked("/brush"));
    EXPECT_FALSE(r.active("/Canvas/StatusSlider"));
    // Reset here because the towel fills the same slider later.
    EXPECT_EQ(r.slider().value(), 0);
    EXPECT_FALSE(r.playing("Teeth"));
    EXPECT_FALSE(r.active("/Characters/PlayBoy0/OpenMouth"));
    r.letGo();
    // Long enough for the brush to slide out and the glass to slide in, 0.5 s each and at the same
    // time.
    sim.seconds(0.6f);
    EXPECT_TRUE(near(local(r, "/brush"), {-3.68f, -5.93f, 0}));
    EXPECT_TRUE(near(local(r, "/Glass"), {3.65f, -1.72f, 0}));

    // 3. The glass to the mouth, then the towel and the gargle, 0.2 s a frame.
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Glass", "/MouthCollider", [&] { return !r.colliderOn("/Glass"); }));
    EXPECT_TRUE(r.locked("/Glass"));
    EXPECT_TRUE(sim.get<engine::Animator>("/Glass").enabled());
    EXPECT_TRUE(sim.get<shell::ScaleHelper2>("/Glass/Water").enabled());
    r.letGo();
    // Brackets the 3.5 s wait of the rinse: the glass is still there now and gone 0.1 s later.
    sim.seconds(3.45f);
    EXPECT_TRUE(r.active("/Glass"));
    sim.seconds(0.1f);
    EXPECT_FALSE(r.active("/Glass"));
    // The gargle starts 0.2 s after the glass goes, about 3.7 s in. This brings the clock to
    // roughly 3.75 s, a little inside the first frame, so the samples 0.2 s apart below each fall
    // within a frame and not on a change.
    sim.seconds(0.2f);
    EXPECT_TRUE(r.playing("guggle"));
    const std::string gargle = "/Characters/PlayBoy0/Guggle";
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        int shown = 0;
        // Counting the shown frames catches both a gap and an overlap between neighbours.
        for (int f = 1; f <= 4; ++f) shown += r.active(gargle + "/Frame" + std::to_string(f)) ? 1 : 0;
        EXPECT_EQ(shown, 1) << "one frame at a time";
        EXPECT_FALSE(r.active("/waterSplash"));
        sim.seconds(0.2f);
    }
    // The last frame ends at about 4.5 s; this moves clear of that moment before the splashes are
    // expected.
    sim.seconds(0.1f);
    EXPECT_FALSE(r.active(gargle));
    EXPECT_TRUE(r.active("/waterSplash"));
    EXPECT_TRUE(near(local(r, "/Towel"), {3.65f, -1.72f, 0}));

    // 4. Six splashes, each gone on its 115th contact step.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_LE(r.startRubbing("/Towel", BrushRoad::splash(n)), 3);
        EXPECT_TRUE(r.playing("RubSound"));
        // With the call made by startRubbing this is 114, leaving alpha 1 - 0.798 = 0.202, just
        // above the 0.2 limit; the next step takes it to 0.195 and the splash goes.
        sim.fixedSteps(113);  // 114 calls
        EXPECT_TRUE(r.active(BrushRoad::splash(n)));
        EXPECT_NEAR(r.alpha(BrushRoad::splash(n)), 1 - 114 * 0.007f, 1e-4f);
        EXPECT_NEAR(r.slider().value(), 114 * 0.007f, 1e-4f) << "the slider shows the same progress";
        sim.fixedSteps(1);
        EXPECT_FALSE(r.active(BrushRoad::splash(n)));
        EXPECT_EQ(r.manager().TowelCounter, n);
        EXPECT_EQ(r.slider().value(), 0);
        // The effect is moved to each splash in turn, so its position tells which one triggered
        // it.
        EXPECT_TRUE(near(sim.obj("/HitEffect").transform().position(), sim.obj(BrushRoad::splash(n)).transform().position()));
        // The towel keeps its collider for the first five splashes and loses it at the sixth.
        EXPECT_EQ(r.colliderOn("/Towel"), n < 6);
        EXPECT_EQ(r.playing("RubSound"), n == 6) << "stopped as each goes, once more at the sixth";
        r.letGo();
    }
    EXPECT_FALSE(r.active("/Canvas/StatusSlider"));
    // Brackets the 1 s wait before the panel: absent after 0.9 s, shown after 1.1 s.
    sim.seconds(0.9f);
    EXPECT_FALSE(r.active("/Canvas/LevelUp"));
    sim.seconds(0.2f);
    EXPECT_TRUE(r.active("/Canvas/LevelUp"));
    EXPECT_FALSE(r.active("/Towel"));
    EXPECT_FALSE(r.playing("RubSound")) << "the rub does not run on under the panel";

    // 5. The buttons: back names a scene no game serves, next goes to the washroom.
    sim.click("/Canvas/LevelUp/Back");
    sim.frame();
    sim.frame();
    // The flag is written before the load is requested, so it is stored even though that load
    // fails.
    EXPECT_EQ(engine::Prefs::getInt("ad"), 1);
    EXPECT_EQ(sim.scene(), "BrushLevel");
    EXPECT_TRUE(sim.log().contains("Scene 'WashroomSpa'"));
    EXPECT_TRUE(r.active("/Canvas/LevelUp")) << "the panel stays";
    sim.click("/Canvas/LevelUp/Next");
    sim.frame();
    EXPECT_EQ(sim.scene(), "Washroomlevel");
    // The reference empties once the manager's scene has been replaced.
    EXPECT_FALSE(BrushLevel::instance);
    // An exception in a component is logged and does not stop the simulation, so the log has to be
    // searched to notice one from any earlier step.
    EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
}

// ---- edge cases -----------------------------------------------------------------------------------

TEST(BrushLevel, EachCharacterBrushesWithItsOwnMouthFoamAndGargle) {
    setUp();
    // 0 to 3 are valid indexes; 4 is one past the end and -2 is negative, and both must fall back
    // to character 0.
    for (int stored : {0, 1, 2, 3, 4, -2}) {
        SCOPED_TRACE(stored);
        Sim sim("BrushLevel", 4);
        // The index is read once, in the start step, so it is stored first and the scene is then
        // loaded anew before frames run.
        engine::Prefs::setInt("CurrentCharacter", stored);
        sim.world().loadScene("BrushLevel");
        sim.frames(2);
        BrushRoad r{sim};
        const int shown = stored >= 0 && stored < 4 ? stored : 0;
        const std::string kid = "/Characters/PlayBoy" + std::to_string(shown);
        EXPECT_EQ(r.manager().character(), shown);
        EXPECT_EQ(r.manager().currentCharacter.get(), &r.obj(kid));
        r.paste();
        EXPECT_TRUE(r.active(kid + "/OpenMouth"));
        r.startRubbing("/brush", "/MouthCollider");
        EXPECT_TRUE(sim.get<engine::ParticleSystem>(kid + "/Bubbles").isPlaying());
        // One call from startRubbing and these 139 make the 140 that finish the brushing.
        sim.fixedSteps(139);
        r.letGo();
        sim.seconds(0.6f);
        r.rinse();
        EXPECT_FALSE(r.active(kid + "/Guggle"));
        // Only the played character's gargle is switched off; those of the hidden characters keep
        // their own active flag.
        for (int other = 0; other < 4; ++other)
            if (other != shown) {
                EXPECT_TRUE(r.active("/Characters/PlayBoy" + std::to_string(other) + "/Guggle"));
            }
        EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
    }
}

// Progress lives in the slider alone, so a pause must neither lose nor add any, and the two spells
// of rubbing must together need the same 140 calls as one.
TEST(BrushLevel, InterruptedBrushingResumesWhereItStopped) {
    setUp();
    Brushing b;
    auto& [sim, r] = b;
    r.paste();
    r.startRubbing("/brush", "/MouthCollider");
    // One call from startRubbing plus 69 is 70, and 70 * 0.007 = 0.49.
    sim.fixedSteps(69);  // 70 calls
    const float half = r.slider().value();
    EXPECT_NEAR(half, 0.49f, 1e-3f);
    sim.moveTo(-7, 3);  // off the mouth
    sim.fixedSteps(20);
    // Exact equality is meant: without contact nothing writes to the slider.
    EXPECT_EQ(r.slider().value(), half);
    EXPECT_TRUE(r.active("/Canvas/StatusSlider")) << "the slider stays shown at its value";
    r.letGo();
    sim.frames(2);
    EXPECT_TRUE(near(local(r, "/brush"), {-3.18f, -1.52f, 0}) || near(local(r, "/brush"), {-3.18f, -1.52f, -1}))
        << "it glides back to where it was pressed";
    r.startRubbing("/brush", "/MouthCollider");
    // Taking the brush up again makes one call itself, so 68 more bring this spell to 69 and the
    // total to 139, one short of the end.
    sim.fixedSteps(68);  // 70 + 69 = 139 calls
    EXPECT_TRUE(r.colliderOn("/brush"));
    sim.fixedSteps(1);
    EXPECT_FALSE(r.colliderOn("/brush"));
    EXPECT_EQ(r.slider().value(), 0);
}

// Tries the brush at two moments when it is locked, and checks that neither attempt adds progress
// or upsets the sequence.
TEST(BrushLevel, PressesBeforeTheirStepDoNothing) {
    setUp();
    Brushing b;
    auto& [sim, r] = b;
    // The brush during its slide-in and before the paste: locked, it stays and brushes nothing.
    sim.seconds(0.2f);
    sim.press("/brush");
    sim.frame();
    sim.moveTo("/MouthCollider");
    // Ten handled contact steps would show as 0.07 on the slider.
    sim.fixedSteps(10);
    EXPECT_EQ(r.slider().value(), 0);
    r.letGo();
    // The slide takes 0.5 s from the scene's start, so it is over by now; the press must not have
    // stopped it short.
    sim.seconds(0.5f);
    EXPECT_TRUE(near(local(r, "/brush"), {-3.18f, -1.52f, -1}) || near(local(r, "/brush"), {-3.18f, -1.52f, 0}));
    // The paste taken during its slide lands on the brush all the same.
    r.dragOnto("/toothPast", "/brush", [&] { return !r.colliderOn("/toothPast"); });
    r.letGo();
    // Waiting for the paste to set: the brush is still locked.
    sim.seconds(1.0f);
    sim.press("/brush");
    sim.frame();
    sim.moveTo("/MouthCollider");
    sim.fixedSteps(10);
    EXPECT_EQ(r.slider().value(), 0);
    r.letGo();
    // Together with the 1 s above this passes the 3.5 s wait, so the early press did not cancel
    // the unlocking.
    sim.seconds(2.6f);
    EXPECT_FALSE(r.locked("/brush"));
    EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
}

// A grab during the 0.5 s slide competes with the tween for the object's position; the drag must
// still make the contact and the game must go on.
TEST(BrushLevel, ThePasteAndTheGlassTakenWhileTheySlideInStillReachTheirTargets) {
    setUp();
    Brushing b;
    auto& [sim, r] = b;
    sim.seconds(0.15f);  // the paste is still sliding in
    // Guards the test's premise: the slide ends at y -1.19, so a value below -2 proves the paste
    // is still on its way.
    ASSERT_LT(local(r, "/toothPast").y, -2.0f);
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/toothPast", "/brush", [&] { return !r.colliderOn("/toothPast"); }));
    r.letGo();
    sim.seconds(3.6f);
    EXPECT_FALSE(r.locked("/brush"));
    r.startRubbing("/brush", "/MouthCollider");
    sim.fixedSteps(139);
    r.letGo();
    sim.seconds(0.2f);  // the glass is still sliding in
    // The same guard for the glass, whose slide ends at y -1.72.
    ASSERT_LT(local(r, "/Glass").y, -2.5f);
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Glass", "/MouthCollider", [&] { return !r.colliderOn("/Glass"); }));
    r.letGo();
    // Passes the 3.5 s wait, after which the coroutine hides the glass.
    sim.seconds(3.6f);
    EXPECT_FALSE(r.active("/Glass")) << "the rinse went on";
    EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
}

// The handler runs once per splash and step, so two splashes fade independently while both push
// the one slider.
TEST(BrushLevel, TwoSplashesUnderTheTowelFadeTogether) {
    setUp();
    Brushing b;
    auto& [sim, r] = b;
    r.toSplashes();
    // Splash 2 beside splash 1, both under the towel.
    const Vector3 one = sim.obj(BrushRoad::splash(1)).transform().position();
    sim.obj(BrushRoad::splash(2)).transform().setPosition(one + Vector3{0.4f, 0, 0});
    sim.obj("/MouthCollider").transform().setPosition({0, 4, 0});
    r.startRubbing("/Towel", BrushRoad::splash(1));
    EXPECT_NEAR(r.slider().value(), 0.014f, 1e-5f) << "0.007 for each splash per step";
    // Now 114 steps: each alpha stands at 0.202, while the slider has been pushed by 114 * 0.014 =
    // 1.596 and stops at its maximum of 1. The full slider must not finish a splash early.
    sim.fixedSteps(113);
    EXPECT_NEAR(r.alpha(BrushRoad::splash(1)), r.alpha(BrushRoad::splash(2)), 1e-6f);
    EXPECT_NEAR(r.slider().value(), std::min(1.0f, 114 * 0.014f), 1e-3f) << "full, at its maximum";
    // The 115th step takes both splashes under the limit, and each is counted although they go in
    // the same step.
    sim.fixedSteps(1);
    EXPECT_FALSE(r.active(BrushRoad::splash(1)));
    EXPECT_FALSE(r.active(BrushRoad::splash(2)));
    EXPECT_EQ(r.manager().TowelCounter, 2);
    r.letGo();
    EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
}

// The panel is started when the counter equals six. With four dried beforehand, one physics step
// takes it to five, which returns early, and then to six, which starts the end sequence.
TEST(BrushLevel, TheLastTwoSplashesDriedTogetherBringTheLevelUpOnce) {
    setUp();
    Brushing b;
    auto& [sim, r] = b;
    r.toSplashes();
    for (int n = 1; n <= 4; ++n) r.dry(n);
    ASSERT_EQ(r.manager().TowelCounter, 4);
    const Vector3 five = sim.obj(BrushRoad::splash(5)).transform().position();
    sim.obj(BrushRoad::splash(6)).transform().setPosition(five + Vector3{0.4f, 0, 0});
    // Dries splash 6 as well, since it now lies beside splash 5 under the towel.
    r.dry(5);
    EXPECT_EQ(r.manager().TowelCounter, 6);
    EXPECT_FALSE(r.colliderOn("/Towel"));
    // Passes the 1 s wait, after which the panel is shown, the towel hidden and the rub sound
    // stopped.
    sim.seconds(1.1f);
    EXPECT_TRUE(r.active("/Canvas/LevelUp"));
    EXPECT_FALSE(r.active("/Towel"));
    EXPECT_FALSE(r.playing("RubSound"));
    EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
}

// The menu scene can be loaded here because setUp registers the shell's screens too.
TEST(BrushLevel, HomeWritesTheFlagAndLoadsTheMenu) {
    setUp();
    Sim sim("BrushLevel", 4);
    sim.frame();
    sim.click("/Canvas/HomeButton");
    sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(sim.scene(), "MainPage");
}

// Takes the real scene and removes one splash, so the count of tagged children is the one thing
// changed.
TEST(BrushLevel, ASceneWithFewerThanSixSplashesFailsToLoad) {
    setUp();
    // The path is relative, so the test has to run from the directory that holds scenes.
    std::ifstream in("scenes/BrushLevel.scene.json");
    ASSERT_TRUE(in);
    Json scene = Json::parse(in);
    for (Json& o : scene["objects"])
        if (o["name"] == "waterSplash") o["children"].erase(o["children"].begin());
    // Caught by hand instead of with a throw macro so that the message can be read: a load that
    // fails for another reason must not pass.
    try {
        Sim sim(scene, 1);
        ADD_FAILURE() << "the scene loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("waterSplash needs at least 6 splashes tagged \"sp\", has 5"),
                  std::string::npos)
            << e.what();
    }
}

// ---- SpaDrag on fixtures ----------------------------------------------------------------------------

Json fixture(Json objects) {
    // Wraps the objects in a small scene, which keeps the drag tests free of the brushing game's
    // manager.
    return drag_test::dragScene("Fixture", std::move(objects));
}

// A SpaDrag box at the origin with its trigger collider, and `extra` components.
Json spaDraggable(const std::string& name, const std::string& tag, Json extra = Json::array()) {
    // The collider has to be the first component of the helper's object, because the next line
    // marks component 0 as a trigger. The extra components are appended after it, so they do not
    // shift that index.
    Json o = drag_test::draggable(name, 0, 0, tag, Json::object(), 0, "SpaDrag");
    o["components"][0]["isTrigger"] = true;
    for (auto& c : extra) o["components"].push_back(c);
    return o;
}

// The glide covers 700 local units per second, so the world speed is 700 times the parent's scale:
// 7 at 0.01 and 1.4 at 0.002.
TEST(SpaDrag, GlidesBackInLocalUnitsSoAScaledParentSlowsItInTheWorld) {
    setUp();
    struct Case {
        float parentScale;
        float worldPerSecond;
    };
    for (const Case& c : {Case{1, 700}, Case{0.01f, 7}, Case{0.002f, 1.4f}}) {
        SCOPED_TRACE(c.parentScale);
        Json parent = {{"name", "Parent"}, {"position", {-2, 0, 0}}, {"scale", {c.parentScale, c.parentScale, 1}},
                       {"children", Json::array({spaDraggable("Item", "Untagged")})}};
        // The item sits at its parent's origin, so it starts at world x -2 and the drag to x 2 is
        // 4 units.
        parent["children"][0]["position"] = {0, 0, 0};
        Sim sim(fixture(Json::array({parent})), 1);
        sim.frame();
        sim.press("Item");
        sim.frame();
        sim.moveTo(2, 0);  // 4 world units away
        sim.frame();
        ASSERT_TRUE(near(sim.obj("Item").transform().position(), {2, 0, 0}));
        sim.release();
        sim.frame();  // the release; the glide starts in the same frame
        sim.frame(0.1f);
        const float moved = 2 - sim.obj("Item").transform().position().x;
        // The glide has run for the release frame and the 0.1 s frame, about 0.117 s. At 7 units
        // per second that is 0.82, at 1.4 it is 0.16, and at 700 it would overshoot, so the
        // distance is capped at 4.
        EXPECT_NEAR(moved, std::min(4.0f, (1.0f / 60 + 0.1f) * c.worldPerSecond), 1e-3f);
        // Time for the whole way back plus a margin: about 0.67 s at 7 units per second, nearly 3
        // s at 1.4.
        sim.seconds(4 / c.worldPerSecond + 0.1f);
        EXPECT_TRUE(near(sim.obj("Item").transform().localPosition(), Vector3::zero()));
        EXPECT_FALSE(sim.get<SpaDrag>("Item").isDone) << "arrived";
    }
}

// Gives the item two looping tween helpers and an animator, which must all be off once it is held,
// and then locks it in mid-drag.
TEST(SpaDrag, FollowsWhateverItsTagAndStopsWhatMovesItByItself) {
    setUp();
    Json extra = Json::array({Json{{"type", "ScaleHelper2"}, {"FinalScale", {1.2, 1.2, 1}}, {"loopType", "pingPong"}},
                              Json{{"type", "RotateHelper"}, {"FinalScale", {0, 0, 30}}, {"loopType", "pingPong"}},
                              Json{{"type", "Animator"}, {"states", Json::array({Json{{"name", "a"}}})}}});
    Sim sim(fixture(Json::array({spaDraggable("Item", "Finish", extra)})), 1);
    sim.frame();
    sim.press("Item");
    sim.frame();
    sim.moveTo(3, 2);
    sim.frame();
    EXPECT_TRUE(near(sim.obj("Item").transform().position(), {3, 2, 0})) << "\"Finish\" does not hold it";
    EXPECT_FALSE(sim.get<shell::ScaleHelper2>("Item").enabled());
    EXPECT_FALSE(sim.get<shell::RotateHelper>("Item").enabled());
    EXPECT_FALSE(sim.get<engine::Animator>("Item").enabled());
    sim.get<SpaDrag>("Item").isStop = true;  // locked while held
    sim.moveTo(-3, -2);
    sim.frame();
    sim.release();
    // At 700 units per second half a second would be ample for a glide home, so an item that has
    // not moved is truly held by the lock.
    sim.seconds(0.5f);
    EXPECT_TRUE(near(sim.obj("Item").transform().position(), {3, 2, 0})) << "a locked object neither follows nor glides";
}

// Covers the SpaDrag behaviour that depends on an object's name or a target's tag and needs no
// brushing manager.
TEST(SpaDrag, TheGridRowsOfOtherScenesShowTheTowelAndRemoveMasks) {
    setUp();
    Json towel = spaDraggable("gridTowel", "Untagged", Json::array({Json{{"type", "Image"}}}));
    towel["position"] = {-3, 0, 0};
    towel["children"] = Json::array({Json{{"name", "Wet"}, {"active", false}}});
    Json shower = spaDraggable("gridShower", "Untagged");
    shower["position"] = {3, 3, 0};
    // Builds a trigger box at height -3; the three targets differ in name, tag and x, so the
    // shower visits them one after another.
    auto target = [](const std::string& name, const std::string& tag, float x) {
        return Json{{"name", name},
                    {"tag", tag},
                    {"position", {x, -3, 0}},
                    {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}})}};
    };
    Sim sim(fixture(Json::array({towel, shower, target("Mask", "mask", 0), target("Mask3", "mask3", 2),
                                 target("Other", "sp", 4)})),
            1);
    sim.frame();
    sim.press("gridTowel");
    sim.frame();
    // Pressing swaps the towel's own image for its Wet child; the release below must swap them
    // back.
    EXPECT_TRUE(sim.obj("/gridTowel/Wet").activeSelf());
    EXPECT_FALSE(sim.get<engine::Image>("gridTowel").enabled());
    sim.release();
    sim.frame();
    EXPECT_FALSE(sim.obj("/gridTowel/Wet").activeSelf());
    EXPECT_TRUE(sim.get<engine::Image>("gridTowel").enabled());

    sim.press("gridShower");
    sim.frame();
    for (const char* t : {"Mask", "Mask3", "Other"}) {
        sim.moveTo(t);
        // A few frames on each target let physics report the contact before the pointer moves on.
        sim.frames(4);
    }
    EXPECT_FALSE(sim.obj("Mask").activeSelf());
    EXPECT_FALSE(sim.obj("Mask3").activeSelf());
    // The tag decides: a splash is touched like the masks but must stay.
    EXPECT_TRUE(sim.obj("Other").activeSelf());
    sim.release();
    sim.frame();
    EXPECT_FALSE(sim.log().contains("Exception in")) << logOf(sim);
}

// The fixture has no BrushLevel, so the paste meets the brush with no instance to call.
TEST(SpaDrag, ContactRowsWithoutTheManagerAreLoggedAndChangeNothing) {
    setUp();
    Json paste = spaDraggable("toothPast", "Untagged");
    paste["position"] = {-3, 0, 0};
    Json brush = spaDraggable("brush", "Untagged");
    brush["position"] = {3, 0, 0};
    Sim sim(fixture(Json::array({paste, brush})), 1);
    sim.frame();
    sim.press("toothPast");
    sim.frame();
    sim.moveTo("brush");
    sim.frames(4);
    EXPECT_TRUE(sim.log().contains("Exception in SpaDrag")) << "the missing manager is logged: " << logOf(sim);
    // The failure comes before the paste is parked, so it stays unlocked and can be dragged again.
    EXPECT_FALSE(sim.get<SpaDrag>("toothPast").isStop);
}

}  // namespace
