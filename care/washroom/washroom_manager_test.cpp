// The washroom game on its real scene file: the road from the main menu's tile "7" through the
// door, the toilet, the flush and both washing passes to "BrushLevel", and the edge cases of its
// steps.
#include "care/washroom/washroom_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/register_care.h"
#include "care/brush/brush_road.h"
#include "care/washroom/drag6.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "shell/screens/register_screens.h"
#include "shell/tween_helpers.h"

namespace {

using care::Drag6;
using care::WashRoomManager;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

// Each test calls this before it builds its Sim, so the component types of both modules are
// registered by the time a scene loads.
void setUp() {
    care::registerCare();
    shell::registerScreens();  // the roads start or end on the main menu
}

// A distance of exactly eps still counts as near. The default of 0.001 allows for float rounding
// at the end of a tween, not for a tween that is still running.
bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// On the screen's plane: the dragged objects keep their own z.
bool nearXY(Vector3 a, Vector3 b, float eps = 1e-3f) {
    // Both z values are replaced by 0, so {1, 2, 5} and {1, 2, 0} are near each other here while
    // near() calls them apart.
    return near({a.x, a.y, 0}, {b.x, b.y, 0}, eps);
}

// The constants below are object paths in the scene file, so renaming or moving an object there
// breaks the tests that use its path. Door 0 serves characters 0 and 3, door 1 serves characters 1
// and 2.
constexpr const char* kLeftDoor = "/DoorView/DoorCanvas/0";
constexpr const char* kRightDoor = "/DoorView/DoorCanvas/1";
constexpr const char* kSwitch = "/DarkCanvas/blackLayer/Switch";
constexpr const char* kToilet = "/ToiletWorking/Toilet";
constexpr const char* kFlush = "/ToiletWorking/flush";
constexpr const char* kShower = "/WashTools/Shower";
constexpr const char* kSoap = "/WashTools/soap";
constexpr const char* kTowel = "/WashTools/towel";
constexpr const char* kSpots = "/Hands/SoapMaskParent";
constexpr const char* kDrops = "/Hands/waterParent";

// Builds a numbered path: child(kSpots, "/Spot", 3) gives "/Hands/SoapMaskParent/Spot3". The
// caller supplies the slash in `name`, and the tests number spots and drops from 1 to 6.
std::string child(const char* parent, const char* name, int n) {
    std::string path = parent;
    path += name;
    path += std::to_string(n);
    return path;
}
std::string spot(int n) {
    return child(kSpots, "/Spot", n);
}
std::string drop(int n) {
    return child(kDrops, "/Drop", n);
}

// The road through the scene, step by step; each step checks what it needs to go on.
struct Road {
    Sim sim;
    // Runs the scene's first frame, in which it starts.
    explicit Road(const std::string& scene = "Washroomlevel") : sim(scene, 3) { sim.frame(); }

    // Looked up by path at each call, so the answer stays right after a scene is loaded again. It
    // can be used only while the washroom is the active scene.
    WashRoomManager& manager() { return sim.get<WashRoomManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    // Reads the object's own flag. An object whose parent is hidden still answers true here, which
    // is why the tests on the menu tile and on the undried drops ask activeInHierarchy instead.
    bool active(const std::string& p) { return obj(p).activeSelf(); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    // isStop is the step lock of the drag: a tool can have its collider on and still be locked, so
    // the tests check the two separately.
    bool locked(const std::string& p) { return sim.get<Drag6>(p).isStop; }
    bool playing(const std::string& source) { return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying(); }
    // Goes through the character the manager has chosen, so it is valid only once the manager has
    // set CurrentCharacter. That is one reason the constructor runs a first frame.
    engine::Animator& animator() { return *manager().CurrentCharacter->getComponent<engine::Animator>(); }
    Vector3 at(const std::string& p) { return obj(p).transform().position(); }
    // An exception thrown inside the running scene is looked for in the log, so a test that wants
    // to notice one has to ask for this at its end.
    bool noExceptions() { return !sim.log().contains("Exception in"); }
    std::string logText() { return ::testing::PrintToString(sim.log().lines()); }

    // Opens the main menu, taps tile "7" of the character's row and waits for the washroom.
    void fromTile(int character) {
        const std::string tile = "/Tiles/" + std::to_string(character) + "/7";
        // The wait is bounded at 600 frames, so a tile that does not appear fails the next
        // assertion instead of hanging the test.
        for (int f = 0; f < 600 && !obj(tile).activeInHierarchy(); ++f) sim.frame();
        // A failed ASSERT in a helper leaves only the helper. Callers therefore wrap fromTile in
        // ASSERT_NO_FATAL_FAILURE, or the test would go on in the wrong scene.
        ASSERT_TRUE(obj(tile).activeInHierarchy());
        sim.click(tile);
        sim.frame();
        sim.frame();
        ASSERT_EQ(sim.scene(), "Washroomlevel");
    }

    // The frame after the click lets its effects show before the caller looks. `wait` is in
    // simulated seconds and comes on top of that frame.
    void click(const std::string& p, float wait = 0) {
        sim.click(p);
        sim.frame();
        if (wait > 0) sim.seconds(wait);
    }

    // Holds `what` and moves it onto each target in turn, frame by frame until `done(target)`
    // holds for it (at most 1 s each); the press lasts until the caller releases.
    template <class Done>
    void wipe(const std::string& what, const std::vector<std::string>& targets, Done done) {
        sim.press(what);
        sim.frame();
        for (const std::string& t : targets) {
            // Checked before moveTo because the target's path belongs to the washroom and cannot
            // be found once another scene is active.
            if (sim.scene() != "Washroomlevel") return;  // the last drop loaded the next scene
            sim.moveTo(t);
            // done() is asked before each frame, so a target that is already finished costs no
            // frame and the loop stops at the first frame that finishes it.
            for (int f = 0; f < 60 && !done(t); ++f) sim.frame();
            ASSERT_TRUE(done(t)) << what << " onto " << t;
        }
    }

    // The toilet view opens 2.5 s after the press; 2.6 s lands just past it.
    void door(const std::string& path) { click(path, 2.6f); }
    // The switch has to come first, since the dark layer keeps presses from reaching the toilet.
    // The 12.1 s then pass the 12 s mark at which the flush is armed.
    void toilet() {
        click(kSwitch);
        click(kToilet, 12.1f);
    }
    void flush() { click(kFlush, 4.1f); }
    void soapAll() {
        // A spot's collider goes off when it foams, so that is the sign to move on. The release
        // comes after the last spot, because letting go earlier would send the soap gliding back.
        std::vector<std::string> spots;
        for (int n = 1; n <= 6; ++n) spots.push_back(spot(n));
        wipe(kSoap, spots, [&](const std::string& s) { return !colliderOn(s); });
        sim.release();
        sim.frame();
    }
    // 5 s of water, then about 0.6 s for the towel to slide into its place, so that towelAll can
    // take it at rest.
    void shower() { click(kShower, 5.7f); }
    void towelAll() {
        std::vector<std::string> drops;
        for (int n = 1; n <= 6; ++n) drops.push_back(drop(n));
        // The scene is tested first: after the last drop of the second pass the drops no longer
        // exist, and the short circuit keeps active() from looking one up.
        wipe(kTowel, drops, [&](const std::string& d) { return sim.scene() != "Washroomlevel" || !active(d); });
        sim.release();
        sim.frame();
    }
    // One full washing pass. The closing 0.6 s let the soap slide in again when another pass
    // follows; after the second pass they simply run in the brushing scene.
    void pass() {
        soapAll();
        shower();
        towelAll();
        sim.seconds(0.6f);
    }
    // The path has to name the door of the character in play; a click on the other door does
    // nothing and the following steps would find their objects hidden.
    void toWashing(const std::string& doorPath = kLeftDoor) {
        door(doorPath);
        toilet();
        flush();
    }
};

// ---- the whole road -----------------------------------------------------------------------------

TEST(Washroomlevel, PlaysFromTileSevenThroughBothPassesToTheBrushingScene) {
    setUp();
    // Declared before the Road, so it is destroyed after it and the fake ads outlast the scenes
    // that ask for them.
    engine::ads::FakeAdsInstalled sdk;
    Road r("MainPage");
    ASSERT_NO_FATAL_FAILURE(r.fromTile(0));
    // The log line is the proof that the scene asked for an ad; with none ready, play has to go on
    // as usual.
    EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet.")) << "it asks for an interstitial";
    EXPECT_EQ(WashRoomManager::Instance.get(), &r.manager());

    // The start: character 0 in front of the left door.
    EXPECT_EQ(r.manager().CurrentCharacter.get(), &r.obj("/Characters/PlayBoy0"));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(r.active("/Characters/PlayBoy" + std::to_string(i)));
    EXPECT_TRUE(near(r.at("/Characters/PlayBoy0"), {0, -0.4f, 0}));
    EXPECT_TRUE(r.active("/DoorView"));
    for (const char* hidden : {"/ToiletView", "/ToiletWorking", "/DarkCanvas/blackLayer", "/WashView"})
        EXPECT_FALSE(r.active(hidden)) << hidden;
    // Just one door may take presses: the character's own has its raycast target and hint on, the
    // other has both off.
    EXPECT_TRUE(r.sim.get<engine::Image>(kLeftDoor).raycastTarget);
    EXPECT_TRUE(r.active(std::string(kLeftDoor) + "/Hint"));
    EXPECT_FALSE(r.active(std::string(kLeftDoor) + "/Open"));
    EXPECT_FALSE(r.sim.get<engine::Image>(kRightDoor).raycastTarget);
    EXPECT_FALSE(r.active(std::string(kRightDoor) + "/Hint"));

    // 1. The door: it opens and the character walks for 2.5 s.
    r.click(kLeftDoor);
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_FALSE(r.sim.get<engine::Image>(kLeftDoor).enabled());
    EXPECT_FALSE(r.active(std::string(kLeftDoor) + "/Hint"));
    EXPECT_TRUE(r.active(std::string(kLeftDoor) + "/Open"));
    EXPECT_FALSE(r.active(std::string(kLeftDoor) + "/Sign"));
    EXPECT_TRUE(r.animator().getBool("walk"));
    // Checks on both sides of the 2.5 s mark: after 2.4 s the walk still runs, and 0.2 s later it
    // is over and the view has changed.
    r.sim.seconds(2.4f);
    EXPECT_TRUE(r.animator().getBool("walk"));
    EXPECT_TRUE(r.active("/DoorView"));
    r.sim.seconds(0.2f);
    EXPECT_FALSE(r.animator().getBool("walk"));
    EXPECT_FALSE(r.active("/DoorView"));
    EXPECT_TRUE(r.active("/ToiletView"));
    EXPECT_TRUE(r.active("/ToiletWorking"));
    EXPECT_TRUE(r.active("/DarkCanvas/blackLayer"));
    EXPECT_EQ(r.animator().currentState(), "hideBoy");
    // The parent of the characters moves here, not the character, so each character keeps its own
    // local place.
    EXPECT_TRUE(near(r.at("/Characters"), {2.15f, 0, 0}));
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/FullScreenEffect").isPlaying());

    // 2. The switch takes the dark away and points at the toilet.
    r.click(kSwitch);
    EXPECT_FALSE(r.active("/DarkCanvas/blackLayer"));
    EXPECT_TRUE(r.active("/ToiletWorking/ToiletHand"));

    // 3. The toilet: 12 s, the character moves onto it; the flush is armed at the end.
    const Vector3 toiletAt = r.at(kToilet);
    // A press, a drag and a release in place of a plain click: the toilet has to react to the
    // press while staying where it stands.
    r.sim.press(kToilet);
    r.sim.frame();
    r.sim.moveTo(3, 3);
    r.sim.frames(5);
    r.sim.release();
    r.sim.frame();
    EXPECT_TRUE(near(r.at(kToilet), toiletAt)) << "the toilet does not follow the finger";
    EXPECT_FALSE(r.colliderOn(kToilet));
    EXPECT_FALSE(r.active("/ToiletWorking/ToiletHand"));
    r.sim.seconds(2.1f);
    EXPECT_TRUE(near(r.obj("/Characters").transform().localPosition(), {0, 1.1f, 0}));
    EXPECT_FALSE(r.colliderOn(kFlush));
    // Counted from the press: 7 frames are about 0.12 s, plus 2.1 s and 9.65 s makes about 11.87
    // s. The next 0.2 s step crosses 12 s.
    r.sim.seconds(9.65f);  // 11.9 s after the press
    EXPECT_FALSE(r.colliderOn(kFlush)) << "armed only at 12 s";
    r.sim.seconds(0.2f);
    EXPECT_TRUE(r.colliderOn(kFlush));
    EXPECT_TRUE(r.active("/ToiletWorking/FlushHand"));

    // 4. The flush turns and 4 s later the hands come; it stays where it is fixed.
    const Vector3 flushAt = r.at(kFlush);
    // The same drag test as on the toilet. Its 7 frames, the 0.6 s and the 3.5 s below add up to
    // about 4.2 s, just past the 4 s after which the hands come.
    r.sim.press(kFlush);
    r.sim.frame();
    r.sim.moveTo(3, -3);
    r.sim.frames(5);
    r.sim.release();
    r.sim.frame();
    EXPECT_TRUE(near(r.at(kFlush), flushAt));
    EXPECT_TRUE(r.playing("BlastSound"));
    EXPECT_FALSE(r.colliderOn(kFlush));
    EXPECT_FALSE(r.active("/ToiletWorking/FlushHand"));
    r.sim.seconds(0.6f);
    EXPECT_NEAR(r.obj(kFlush).transform().eulerAngles().z, 75, 1e-2f);
    r.sim.seconds(3.5f);
    EXPECT_FALSE(r.playing("BlastSound"));
    EXPECT_TRUE(r.active("/WashView"));
    EXPECT_TRUE(r.active("/Hands"));
    EXPECT_TRUE(r.active("/WashTools"));
    EXPECT_FALSE(r.active("/ToiletView"));
    EXPECT_FALSE(r.active("/ToiletWorking"));
    EXPECT_FALSE(r.active("/Characters/PlayBoy0"));
    // The washing starts with an empty count, and spotsThisPass holds how many spots the soap has
    // to reach before the shower is armed.
    EXPECT_EQ(r.manager().counter, 0);
    EXPECT_EQ(r.manager().spotsThisPass(), 6);

    // 5. Two passes of soap, shower and towel.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        EXPECT_EQ(r.manager().isSecond, pass == 2);
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Hands").sprite.name(),
                  pass == 1 ? "washHandsPalms" : "washHandsBacks");
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Hands/Cuffs").sprite.name(),
                  pass == 1 ? "washCuffsPalms" : "washCuffsBacks");
        r.sim.seconds(0.6f);  // the soap slides in for the second pass
        EXPECT_TRUE(nearXY(r.at(kSoap), {-4.65f, -2.7f, 0}));
        EXPECT_TRUE(r.colliderOn(kSoap));
        EXPECT_FALSE(r.locked(kSoap));
        for (int n = 1; n <= 6; ++n) {
            EXPECT_TRUE(r.colliderOn(spot(n))) << n;
            // An unfoamed spot is invisible but can be touched: the collider is on and the
            // renderer off. Foaming swaps the two.
            EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>(spot(n)).enabled()) << n;
        }

        // Soap on every spot: each foams at the first touch.
        r.sim.press(kSoap);
        r.sim.frame();
        for (int n = 1; n <= 6; ++n) {
            r.sim.moveTo(spot(n));
            for (int f = 0; f < 60 && r.colliderOn(spot(n)); ++f) r.sim.frame();
            EXPECT_FALSE(r.colliderOn(spot(n))) << n;
            EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(spot(n)).enabled()) << n;
            int foamed = 0;
            // The foamed spots are counted from their colliders, independently of the manager, so
            // a spot counted twice or missed shows up as a difference from its counter.
            for (int m = 1; m <= 6; ++m) foamed += r.colliderOn(spot(m)) ? 0 : 1;
            // At the sixth spot the manager has already reset its counter and armed the shower, so
            // the comparison holds for 1 to 5 only. After spot 2, both numbers are 2.
            if (foamed < 6) {
                EXPECT_EQ(r.manager().counter, foamed) << "each foamed spot counted once";
                EXPECT_TRUE(r.playing("BubbleGen"));
                EXPECT_FALSE(r.colliderOn(kShower));
            }
        }
        EXPECT_EQ(r.manager().counter, 0);
        EXPECT_FALSE(r.playing("BubbleGen"));
        EXPECT_FALSE(r.colliderOn(kSoap));
        EXPECT_TRUE(r.locked(kSoap));
        EXPECT_TRUE(r.colliderOn(kShower));
        EXPECT_TRUE(r.active(std::string(kShower) + "/Hint"));
        // The soap was locked while still held. The release must not start the usual glide back to
        // where it was pressed, so 0.6 s later it has to be at its exit below the screen.
        r.sim.release();
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.at(kSoap), {0, -10, 0})) << "the soap leaves and does not glide back";

        // The shower runs 5 s and washes the foam away.
        const Vector3 showerAt = r.at(kShower);
        r.click(kShower);
        EXPECT_TRUE(near(r.at(kShower), showerAt));
        EXPECT_FALSE(r.colliderOn(kShower));
        EXPECT_FALSE(r.active(std::string(kShower) + "/Hint"));
        EXPECT_TRUE(r.active(std::string(kShower) + "/Water"));
        EXPECT_TRUE(r.playing("ShowerSound"));
        EXPECT_TRUE(r.sim.get<engine::Animation>(kSpots).isPlaying());
        // With the click's own frame this is about 4.92 s, still inside the 5 s of water; the next
        // 0.2 s go past the end.
        r.sim.seconds(4.9f);
        EXPECT_FALSE(r.obj(drop(1)).activeInHierarchy()) << "the drops come when the shower stops";
        r.sim.seconds(0.2f);
        EXPECT_FALSE(r.playing("ShowerSound"));
        EXPECT_FALSE(r.active(std::string(kShower) + "/Water"));
        EXPECT_TRUE(r.active(kDrops));
        for (int n = 1; n <= 6; ++n) EXPECT_TRUE(r.active(drop(n)) && r.colliderOn(drop(n))) << n;
        // The foam animation fades the color and leaves the spot object in place, so the check
        // reads alpha instead of the active flag.
        EXPECT_NEAR(r.sim.get<engine::SpriteRenderer>(spot(1)).color.a, 0, 1e-3f) << "the foam is gone";
        EXPECT_TRUE(r.colliderOn(kTowel));
        EXPECT_FALSE(r.locked(kTowel));
        EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>(kTowel).enabled());
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.at(kTowel), {-4.65f, -2.71f, 0}));

        // The towel on every drop.
        r.sim.press(kTowel);
        r.sim.frame();
        for (int n = 1; n <= 6; ++n) {
            r.sim.moveTo(drop(n));
            // The final drop cannot be checked like the others, since its objects go with the
            // scene in the same frame.
            if (pass == 2 && n == 6) {
                // The last drop loads the brushing scene in the frame it is dried: while the
                // washroom runs, the drop is still there.
                for (int f = 0; f < 60 && r.sim.scene() == "Washroomlevel"; ++f) {
                    // Asserted before each frame: if the drop vanished while the washroom was
                    // still running, the load would have come late.
                    ASSERT_TRUE(r.active(drop(n)));
                    r.sim.frame();
                }
                break;
            }
            for (int f = 0; f < 60 && r.active(drop(n)); ++f) r.sim.frame();
            ASSERT_FALSE(r.active(drop(n))) << n;
            EXPECT_FALSE(r.colliderOn(drop(n))) << n;
            EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>(drop(n)).enabled()) << n;
            // The sixth drop ends the towel step and stops the rubbing sound, so the sound is
            // expected for drops 1 to 5 only.
            if (n < 6) {
                EXPECT_TRUE(r.playing("RubSound"));
            }
        }
        if (pass == 2) break;
        EXPECT_FALSE(r.playing("RubSound"));
        EXPECT_FALSE(r.colliderOn(kTowel));
        EXPECT_TRUE(r.locked(kTowel));
        {
            r.sim.release();
            r.sim.frame();
            EXPECT_EQ(r.sim.scene(), "Washroomlevel") << "nothing loads after the first pass";
            // The two loads are the main menu and the washroom. A third would mean the first pass
            // had already moved on.
            EXPECT_EQ(r.sim.world().sceneLoadCount(), 2);
            r.sim.seconds(0.6f);
            EXPECT_TRUE(near(r.at(kTowel), {0, -10, 0}));
        }
    }

    // 6. The last drop of the second pass loaded the brushing scene.
    ASSERT_EQ(r.sim.scene(), "BrushLevel");
    EXPECT_FALSE(WashRoomManager::Instance) << "the instance goes with its scene";
    // The finger has been down since the towel was taken, and the brushing steps need to start
    // from a released pointer.
    r.sim.release();
    r.sim.frame();

    // 7. Brushing: paste, brush, glass, gargle, six splashes, the level-up panel, next.
    care::testing::BrushRoad b{r.sim};
    ASSERT_NO_FATAL_FAILURE(b.toSplashes());
    ASSERT_TRUE(b.active("/waterSplash"));
    for (int n = 1; n <= 6; ++n) ASSERT_NO_FATAL_FAILURE(b.dry(n));
    EXPECT_EQ(b.manager().TowelCounter, 6);
    r.sim.seconds(1.1f);
    ASSERT_TRUE(b.active("/Canvas/LevelUp"));
    r.click("/Canvas/LevelUp/Next");
    EXPECT_EQ(r.sim.scene(), "Washroomlevel");
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

// The same road as a pointer script (scripts/roads/washroom.script), run the way
// `minigames --script` runs it: each step before the first frame whose time has reached it.
TEST(Washroomlevel, ThePointerScriptPlaysBothPassesAndTheBrushingToTheNextButton) {
    setUp();
    auto script = engine::testing::loadScript("scripts/roads/washroom.script");
    Sim sim("Washroomlevel", 3);
    std::vector<std::string> scenes;
    // The callback adds a scene only when it differs from the last one noted, so thousands of
    // frames shrink to the order of scenes, and a return to the washroom shows as a third entry.
    engine::testing::playScript(sim, script, 72, {.afterFrame = [&](double) {
                                    if (scenes.empty() || scenes.back() != sim.scene()) scenes.push_back(sim.scene());
                                }});
    EXPECT_TRUE(script.done());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Washroomlevel", "BrushLevel", "Washroomlevel"}));
    // Three loads for three entries: a reload of the same scene would leave the list above
    // unchanged but raise this count.
    EXPECT_EQ(sim.world().sceneLoadCount(), 3);
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

// ---- edge cases -----------------------------------------------------------------------------------

TEST(Washroomlevel, EachCharacterUsesItsDoorAndItsWalk) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    // walkSeconds is how long the walk flag stays on. It is 0.5 s for characters 1 and 2, though
    // the toilet view opens after 2.5 s for all four.
    struct Case {
        int character;
        const char* door;
        const char* otherDoor;
        const char* walk;
        float walkSeconds;
    };
    for (const Case& c : {Case{0, kLeftDoor, kRightDoor, "walk", 2.5f}, Case{1, kRightDoor, kLeftDoor, "girlWalk", 0.5f},
                          Case{2, kRightDoor, kLeftDoor, "girlWalk", 0.5f}, Case{3, kLeftDoor, kRightDoor, "walk", 2.5f}}) {
        SCOPED_TRACE(c.character);
        Road r("MainPage");
        ASSERT_NO_FATAL_FAILURE(r.fromTile(c.character));
        const std::string name = "/Characters/PlayBoy" + std::to_string(c.character);
        EXPECT_EQ(r.manager().CurrentCharacter.get(), &r.obj(name));
        EXPECT_TRUE(r.sim.get<engine::Image>(c.door).raycastTarget);
        EXPECT_TRUE(r.active(std::string(c.door) + "/Hint"));
        EXPECT_FALSE(r.sim.get<engine::Image>(c.otherDoor).raycastTarget);
        EXPECT_FALSE(r.active(std::string(c.otherDoor) + "/Hint"));
        EXPECT_FALSE(r.active(std::string(c.otherDoor) + "/Open"));

        r.click(c.otherDoor);  // not a target: nothing happens
        // The sign goes away when a door opens, so a sign still shown proves that the press was
        // not taken.
        EXPECT_TRUE(r.active("/DoorView/DoorCanvas/" + r.obj(c.otherDoor).name + "/Sign"));
        EXPECT_FALSE(r.playing("HappySound"));

        r.click(c.door);
        EXPECT_TRUE(r.animator().getBool(c.walk));
        // The checks fall on both sides of the walk's end. For 0.5 s they come at 0.4 s and 0.6 s,
        // then 1.8 s more lead to 2.4 s with the door view still up, and the last 0.2 s to 2.6 s.
        r.sim.seconds(c.walkSeconds - 0.1f);
        EXPECT_TRUE(r.animator().getBool(c.walk));
        r.sim.seconds(0.2f);
        EXPECT_FALSE(r.animator().getBool(c.walk));
        if (c.walkSeconds < 2.5f) {
            r.sim.seconds(2.5f - c.walkSeconds - 0.2f);
            EXPECT_TRUE(r.active("/DoorView")) << "the toilet view opens 2.5 s after the press whatever the walk";
            r.sim.seconds(0.2f);
        }
        EXPECT_TRUE(r.active("/ToiletView"));
        EXPECT_TRUE(r.noExceptions()) << r.logText();
    }
}

TEST(Washroomlevel, ADoorButtonOfAnotherNameOpensNothingButTheToiletViewStillComes) {
    setUp();
    Road r;
    // The press handler tells the doors apart by object name, so a renamed door matches neither.
    // The path changes with the name, hence the new path in the click.
    r.obj(kLeftDoor).name = "5";
    r.click("/DoorView/DoorCanvas/5");
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_TRUE(r.sim.get<engine::Image>("/DoorView/DoorCanvas/5").enabled()) << "the door stays shut";
    EXPECT_TRUE(r.active("/DoorView/DoorCanvas/5/Hint"));
    EXPECT_FALSE(r.animator().getBool("walk"));
    EXPECT_FALSE(r.animator().getBool("girlWalk"));
    // The timer to the toilet view does not depend on which door was recognised, so it still ends
    // the step.
    r.sim.seconds(2.6f);
    EXPECT_TRUE(r.active("/ToiletView"));
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

TEST(Washroomlevel, AStoredIndexOutsideTheCharactersShowsTheFirstBehindTheLeftDoor) {
    setUp();
    // The characters are 0 to 3: 4 is the first index past the end, 7 lies further out and -1 lies
    // below the range.
    for (int stored : {4, 7, -1}) {
        SCOPED_TRACE(stored);
        Road r;
        // Written after the Road has loaded the scene once. The index is read while a scene
        // starts, so the washroom has to be loaded again for the stored value to count.
        engine::Prefs::setInt("CurrentCharacter", stored);
        r.sim.world().loadScene("Washroomlevel");
        r.sim.frames(2);
        EXPECT_EQ(r.manager().CurrentCharacter.get(), &r.obj("/Characters/PlayBoy0"));
        EXPECT_TRUE(r.sim.get<engine::Image>(kLeftDoor).raycastTarget);
        EXPECT_FALSE(r.sim.get<engine::Image>(kRightDoor).raycastTarget);
        EXPECT_TRUE(r.noExceptions()) << r.logText();
    }
}

TEST(Washroomlevel, OnlyTheSecondAndThirdCharactersStrainWithTheirLips) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    for (int character = 0; character < 4; ++character) {
        SCOPED_TRACE(character);
        Road r("MainPage");
        ASSERT_NO_FATAL_FAILURE(r.fromTile(character));
        // By index these are characters 2 and 3, counting from 0.
        const bool straining = character >= 2;
        const std::string lips = "/Characters/PlayBoy" + std::to_string(character) + "/Lips";
        r.door(character == 1 || character == 2 ? kRightDoor : kLeftDoor);
        r.click(kSwitch);
        r.click(kToilet);
        // For a straining character the lips turn transparent and their Strain child is shown in
        // their place; the others keep their lips and the child stays off.
        EXPECT_NEAR(r.sim.get<engine::SpriteRenderer>(lips).color.a, straining ? 0 : 1, 1e-6f);
        EXPECT_EQ(r.active(lips + "/Strain"), straining);
        // The times run from the toilet press: the force flag is on at 2.1 s and off at 2.6 s, the
        // clean flag on at 7.6 s and off at 8.1 s.
        r.sim.seconds(2.1f);
        EXPECT_TRUE(r.animator().getBool("force"));
        EXPECT_EQ(r.active(lips + "/Strain"), straining) << "until 2.5 s";
        r.sim.seconds(0.5f);
        EXPECT_FALSE(r.animator().getBool("force"));
        EXPECT_FALSE(r.active(lips + "/Strain"));
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>(lips).color, (engine::Color{1, 1, 1, 1}));
        r.sim.seconds(5.0f);  // 7.6 s
        EXPECT_TRUE(r.animator().getBool("clean"));
        EXPECT_TRUE(r.playing("DropSound"));
        r.sim.seconds(0.5f);
        EXPECT_FALSE(r.animator().getBool("clean"));
        EXPECT_TRUE(r.noExceptions()) << r.logText();
    }
}

TEST(Washroomlevel, PressesDuringTheWalkAndTheDarkChangeNothing) {
    setUp();
    Road r;
    r.click(kLeftDoor);
    r.sim.seconds(0.5f);
    r.click(kLeftDoor);  // its image is off: the press finds no button
    r.sim.seconds(2.1f);
    ASSERT_TRUE(r.active("/ToiletView"));
    // In the dark the toilet cannot be reached.
    r.click(kToilet);
    // A collider that is still on shows that the press did not reach the toilet, since a press
    // that does switches it off.
    EXPECT_TRUE(r.colliderOn(kToilet));
    EXPECT_TRUE(near(r.at("/Characters"), {2.15f, 0, 0}));
    // The flush is not armed before the toilet sequence ends.
    r.click(kSwitch);
    r.click(kFlush);
    EXPECT_FALSE(r.playing("BlastSound"));
    EXPECT_TRUE(near(r.obj(kFlush).transform().eulerAngles(), Vector3::zero()));
    // A second walk begun by the press at 0.5 s would have ended at about 3 s. This looks at about
    // 3.6 s, when it would have left its mark.
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.at("/Characters"), {2.15f, 0, 0})) << "no second walk moves the character";
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

TEST(Washroomlevel, ASpotCountsOnceAndTheShowerWaitsForEverySpot) {
    setUp();
    Road r;
    r.toWashing();
    r.sim.press(kSoap);
    r.sim.frame();
    for (int pass = 0; pass < 3; ++pass) {  // on and off the same spot
        r.sim.moveTo(spot(1));
        r.sim.frames(6);
        // A point clear of the hands, so the soap leaves the spot and enters it anew each time
        // round.
        r.sim.moveTo(-7, 4);
        r.sim.frames(6);
    }
    EXPECT_EQ(r.manager().counter, 1);
    // One spot is left out on purpose: five of six must not arm the shower.
    for (int n = 2; n <= 5; ++n) {
        r.sim.moveTo(spot(n));
        r.sim.frames(6);
    }
    EXPECT_EQ(r.manager().counter, 5);
    EXPECT_FALSE(r.colliderOn(kShower));
    r.sim.moveTo(-7, 4);  // let go away from the hands, so the way back crosses no spot
    r.sim.frame();
    r.sim.release();
    r.sim.seconds(0.5f);
    r.click(kShower);  // not armed yet
    EXPECT_FALSE(r.playing("ShowerSound"));
    EXPECT_TRUE(nearXY(r.at(kSoap), {-4.65f, -2.7f, 0})) << "an unfinished soap glides back";
    r.sim.press(kSoap);
    r.sim.frame();
    r.sim.moveTo(spot(6));
    r.sim.frames(6);
    // The sixth spot completes the count, which is then reset; 0 here means finished, as the armed
    // shower on the next line confirms.
    EXPECT_EQ(r.manager().counter, 0);
    EXPECT_TRUE(r.colliderOn(kShower));
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

TEST(Washroomlevel, ThePassesCountTheSpotsActiveWhenTheyStartAndTheSecondBringsEverySpotBack) {
    setUp();
    Road r;
    // A spot hidden before the first pass starts is not waited for.
    r.obj(spot(6)).setActive(false);
    r.toWashing();
    EXPECT_EQ(r.manager().spotsThisPass(), 5);
    std::vector<std::string> five;
    for (int n = 1; n <= 5; ++n) five.push_back(spot(n));
    r.wipe(kSoap, five, [&](const std::string& s) { return !r.colliderOn(s); });
    r.sim.release();
    r.sim.frame();
    EXPECT_TRUE(r.colliderOn(kShower)) << "five spots end the soap step";
    r.shower();

    // The towel switches off a spot it enters ("part"); here one that is foam-free again.
    r.obj(spot(2)).transform().setPosition({0, 2, 0});  // clear of the drops
    // Foaming had switched this collider off. It has to be on again for the towel to meet the spot
    // at all.
    r.sim.get<engine::BoxCollider2D>(spot(2)).setEnabled(true);
    r.wipe(kTowel, {spot(2)}, [&](const std::string& s) { return !r.active(s); });
    EXPECT_FALSE(r.active(spot(2)));
    EXPECT_EQ(r.manager().counter, 0) << "a spot is not a drop";
    std::vector<std::string> drops;
    for (int n = 1; n <= 6; ++n) drops.push_back(drop(n));
    // wipe() leaves the towel pressed, so the loop goes on moving it without a new press.
    for (const std::string& d : drops) {
        r.sim.moveTo(d);
        for (int f = 0; f < 60 && r.active(d); ++f) r.sim.frame();
    }
    r.sim.release();
    r.sim.frame();
    ASSERT_TRUE(r.manager().isSecond);

    // The second pass brings every spot back, unfoamed, and waits for all six.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(r.active(spot(n))) << n;
        EXPECT_TRUE(r.colliderOn(spot(n))) << n;
        EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>(spot(n)).enabled()) << n;
        // The shower had faded the foam to alpha 0. Without the color being restored, the spots of
        // the second pass would foam unseen.
        EXPECT_EQ(r.sim.get<engine::SpriteRenderer>(spot(n)).color, (engine::Color{1, 1, 1, 1})) << n;
    }
    EXPECT_EQ(r.manager().spotsThisPass(), 6);
    r.sim.seconds(0.6f);
    r.pass();
    EXPECT_EQ(r.sim.scene(), "BrushLevel");
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

TEST(Washroomlevel, TheTowelSlidingInCanBeTakenAndGlidesBackWhereItWasPressed) {
    setUp();
    Road r;
    r.toWashing();
    r.soapAll();
    r.click(kShower, 5.05f);
    ASSERT_TRUE(r.colliderOn(kTowel));
    r.sim.seconds(0.2f);  // halfway in
    // Taken in mid-slide, so it differs from the towel's resting place. The glide back has to end
    // here and not where the slide would have gone.
    const Vector3 pressedAt = r.at(kTowel);
    r.sim.press(kTowel);
    r.sim.frame();
    r.sim.moveTo(drop(1));
    for (int f = 0; f < 60 && r.active(drop(1)); ++f) r.sim.frame();
    EXPECT_FALSE(r.active(drop(1))) << "the towel works while its slide would still run";
    r.sim.release();
    r.sim.seconds(1.0f);
    EXPECT_TRUE(nearXY(r.at(kTowel), pressedAt));
    int dried = 0;
    // How many drops the towel crosses on its way back is not fixed, so the test asks for at least
    // one and for the counter to match the drops that are gone.
    for (int n = 1; n <= 6; ++n) dried += r.active(drop(n)) ? 0 : 1;
    EXPECT_GE(dried, 1);
    EXPECT_EQ(r.manager().counter, dried) << "what it wiped on the way back counts too, once each";
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

TEST(Washroomlevel, TheSoapTakenWhileItSlidesInForTheSecondPassFoamsAllTheSame) {
    setUp();
    Road r;
    r.toWashing();
    r.soapAll();
    r.shower();
    // pass() is not used here because its closing wait would let the soap finish the slide this
    // test needs to interrupt.
    r.towelAll();
    ASSERT_TRUE(r.manager().isSecond);
    // The pass has just begun: the soap is on its way back from below the screen.
    EXPECT_GT(Vector3::Distance(r.at(kSoap), {-4.65f, -2.7f, 0}), 1.0f);
    r.sim.press(kSoap);
    r.sim.frame();
    r.sim.moveTo(spot(1));
    for (int f = 0; f < 60 && r.colliderOn(spot(1)); ++f) r.sim.frame();
    EXPECT_FALSE(r.colliderOn(spot(1)));
    EXPECT_EQ(r.manager().counter, 1);
    r.sim.release();
    r.sim.frame();
    EXPECT_TRUE(r.noExceptions()) << r.logText();
}

TEST(Washroomlevel, LastWorkingShowsTheDoorViewWithTheCharacterIdle) {
    setUp();
    Road r;
    r.toWashing();
    // Called directly from the washing view, so it has to undo what that view changed: the hidden
    // character, the tools and the animation state.
    r.manager().LastWorking();
    r.sim.frame();
    EXPECT_TRUE(r.active("/DoorView"));
    EXPECT_FALSE(r.active("/WashView"));
    EXPECT_FALSE(r.active("/WashTools"));
    EXPECT_TRUE(r.active("/Characters/PlayBoy0"));
    EXPECT_TRUE(near(r.at("/Characters/PlayBoy0"), {0, -0.4f, 0}));
    EXPECT_EQ(r.animator().currentState(), "idle");
}

TEST(Washroomlevel, HomeWritesTheFlagAndLoadsTheMenu) {
    setUp();
    Road r;
    r.click("/Canvas/HomeButton");
    r.sim.frame();
    // The flag is read from the preferences because they outlive the scene that wrote it.
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(r.sim.scene(), "MainPage");
}

}  // namespace
