// The bath game's drag script on the real scene: growing tools, the glide back at 35 units per
// second, presses during the glide, the towel's look while held, the sounds every release stops,
// locked and "Finish" objects, a scene without its sound registry, and the overlay table.
#include "care/spa/drag2.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/spa/spa_test_road.h"
#include "shell/sound_registries.h"

namespace {

using namespace spa_test;

// The growth test expects each of these to carry the tag "Tool", since that tag alone selects the
// rows that grow and shrink an object.
const char* const kTools[] = {kBottle, kShampoo, kSoap, kShower, kDryer, kTowel};

TEST(Drag2, AToolGrowsByAFifthWhileHeldAndIsBackAtItsSizeAfterEveryRelease) {
    setUp();
    Road r;
    for (const char* tool : kTools) {
        SCOPED_TRACE(tool);
        const Vector3 size = r.obj(tool).transform().localScale();
        r.press(tool);
        // The growth is added to each axis, not multiplied: a scale of 0.5 becomes 0.7, not 0.6.
        // The comparison uses near because adding and then subtracting 0.2 in floats need not give
        // back the very same value.
        EXPECT_TRUE(near(r.obj(tool).transform().localScale(), size + Vector3{0.2f, 0.2f, 0.2f}));
        r.moveTo("/Ball");
        r.release();
        // Checked with no time passing in between, because the shrinking belongs to the release
        // itself and does not wait for the glide to end.
        EXPECT_TRUE(near(r.obj(tool).transform().localScale(), size));
        // Pressed again during its glide, and again: one growth per press, never more.
        r.sim.seconds(0.05f);
        r.press(tool);
        EXPECT_TRUE(near(r.obj(tool).transform().localScale(), size + Vector3{0.2f, 0.2f, 0.2f}));
        r.release();
        // At 35 units per second 0.6 seconds cover 21 units, so the tool is home before the next
        // one is pressed.
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.obj(tool).transform().localScale(), size));
    }
    EXPECT_TRUE(near(r.obj("/Ball").transform().localScale(), {1, 1, 1})) << "toys are not tools";
    r.noExceptions();
}

TEST(Drag2, AReleasedObjectGlidesBackAtThirtyFiveUnitsASecondAndLandsOnItsPressPoint) {
    setUp();
    Road r;
    const Vector3 home = r.pos(kSoap);
    r.press(kSoap);
    r.sim.moveTo(home.x + 7, home.y);
    r.sim.frame();
    r.release();  // the first glide step runs in this frame
    auto& d = r.drag(kSoap);
    // The release row sets isDone, and it stays set for as long as the glide runs.
    EXPECT_TRUE(d.isDone);
    // The way back is 7 units, which takes 0.2 seconds. After 0.17 seconds 5.95 units are covered,
    // plus the step made in the release frame, so the soap must still be short of home.
    r.sim.seconds(0.17f);
    EXPECT_GT(Vector3::Distance(r.pos(kSoap), home), 0.3f);
    r.sim.seconds(0.05f);
    // Compared exactly, not with near: the last step has to land on the recorded press point
    // instead of stopping close to it or passing it, and isDone is cleared once it is there.
    EXPECT_EQ(r.pos(kSoap), home);
    EXPECT_FALSE(d.isDone);
    r.noExceptions();
}

TEST(Drag2, APressDuringTheGlideStopsItThereAndTheNextReleaseGlidesBackToThatPoint) {
    setUp();
    Road r;
    const Vector3 home = r.pos(kTowel);
    r.press(kTowel);
    r.sim.moveTo(home.x - 7, home.y);
    r.sim.frame();
    r.release();
    r.sim.seconds(0.1f);
    r.press(kTowel);
    // The second press records this point as the new press point. In 0.1 seconds the towel has
    // covered 3.5 of its 7 units plus the release frame's step, so it is still well over 1 unit
    // from home.
    const Vector3 caught = r.pos(kTowel);
    EXPECT_GT(Vector3::Distance(caught, home), 1);
    EXPECT_FALSE(r.spriteOn(kTowel)) << "the towel shows its open look again";
    EXPECT_TRUE(r.obj(std::string(kTowel) + "/Open").activeSelf());
    r.sim.moveTo(home.x - 5, home.y + 2);
    r.sim.frame();
    r.release();
    // Half a second is enough for 17.5 units, far more than the way back to the caught point, so a
    // towel heading for its holder would have arrived there instead.
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.pos(kTowel), caught)) << "not to its holder";
    EXPECT_TRUE(r.spriteOn(kTowel));
    EXPECT_FALSE(r.obj(std::string(kTowel) + "/Open").activeSelf());
    r.noExceptions();
}

TEST(Drag2, EveryReleaseStopsTheDryerTowelAndShowerSounds) {
    setUp();
    Road r;
    r.fill();
    for (const char* what : {"/Ball", "/ship", kSoap, kBottle}) {
        SCOPED_TRACE(what);
        // The sounds are started by hand, so the test does not depend on which tool would normally
        // play them; a toy's release has to stop them too.
        for (const char* s : {"DryerSound", "TowelSound", "ShowerSound"})
            r.sim.get<engine::AudioSource>(std::string("/Sounds/") + s).play();
        r.press(what);
        r.sim.moveTo(6, 4);  // nowhere that matters
        r.sim.frame();
        // Still playing after the press and the drag, which shows that the release below is what
        // stops them.
        for (const char* s : {"DryerSound", "TowelSound", "ShowerSound"}) EXPECT_TRUE(r.playing(s)) << s;
        r.release();
        for (const char* s : {"DryerSound", "TowelSound", "ShowerSound"}) EXPECT_FALSE(r.playing(s)) << s;
        r.sim.seconds(0.5f);
    }
    r.noExceptions();
}

TEST(Drag2, ALockedObjectRunsItsPressRowsButNeverMovesAndAFinishObjectStaysPut) {
    setUp();
    struct Case {
        const char* name;
        bool lock;
        const char* tag;
    };
    // Each case builds its own scene, so the lock of the first does not reach the second. The
    // second also replaces the tag "Tool", so the growing row does not apply there, while the
    // towel rows go by name and run in both.
    for (const Case c : {Case{"locked", true, "Tool"}, Case{"tagged Finish", false, "Finish"}}) {
        SCOPED_TRACE(c.name);
        Road r;
        r.drag(kTowel).isStop = c.lock;
        r.obj(kTowel).tag = c.tag;
        const Vector3 home = r.pos(kTowel);
        const uint32_t drags = r.sim.get<engine::AudioSource>("/Sounds/dragSound").playCount();
        r.press(kTowel);
        // One more play than before shows that the press itself was handled, even though the towel
        // may not move.
        EXPECT_EQ(r.sim.get<engine::AudioSource>("/Sounds/dragSound").playCount(), drags + 1);
        EXPECT_FALSE(r.spriteOn(kTowel)) << "the towel's press row ran";
        r.moveTo(kBody);
        EXPECT_EQ(r.pos(kTowel), home);
        r.release();
        r.sim.seconds(0.3f);
        EXPECT_EQ(r.pos(kTowel), home);
        // The release row that restores the towel's look tests neither the lock nor the tag.
        EXPECT_TRUE(r.spriteOn(kTowel));
        r.noExceptions();
    }
}

TEST(Drag2, WithoutASoundRegistryTheToysAndToolsStillGlideBackAndTheTubStillFills) {
    setUp();
    Road r;
    engine::Destroy(r.obj("/Sounds"));
    // The frame lets the destruction take effect, so that the assertion below finds no Instance.
    r.sim.frame();
    ASSERT_FALSE(shell::SoundManager::Instance);
    r.fill();
    EXPECT_TRUE(r.colliderOn("/Ball")) << "the filling ran to its end";
    for (const char* what : {kTowel, kShampoo, kDryer, "/Glass"}) {
        SCOPED_TRACE(what);
        const Vector3 home = r.pos(what);
        r.press(what);
        r.sim.moveTo(6, 4);
        r.sim.frame();
        r.release();
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.pos(what), home)) << "the release's sound stops cannot keep it from gliding back";
    }
    // The log entry shows that the sound calls were really reached and passed over, not that the
    // rows failed to run.
    EXPECT_TRUE(r.sim.log().contains("call skipped"));
    r.noExceptions();
}

// What a tool does to an overlay of each tag: show it, hide it, or leave it as it was.
enum class Effect { Show, Hide, None };
struct OverlayCase {
    const char* tool;
    const char* tag;
    Effect effect;
    const char* sound;  // plays on the contact; nullptr when none
};
const OverlayCase kOverlayCases[] = {
    {kShampoo, "drop", Effect::Show, "DropSound"},
    {kShampoo, "straw", Effect::None, nullptr},
    {kShampoo, "waterDrop", Effect::Hide, nullptr},
    {kSoap, "drop", Effect::None, nullptr},
    {kSoap, "straw", Effect::Show, "RubSound"},
    {kSoap, "waterDrop", Effect::None, nullptr},
    {kShower, "drop", Effect::Hide, nullptr},
    {kShower, "straw", Effect::Hide, nullptr},
    {kShower, "waterDrop", Effect::Show, "ShowerSound"},
    {kTowel, "drop", Effect::Hide, nullptr},
    {kTowel, "straw", Effect::Hide, nullptr},
    {kTowel, "waterDrop", Effect::Hide, "TowelSound"},
};

TEST(Drag2, EachWashingToolShowsHidesOrLeavesEachOverlayAsItsTableSays) {
    setUp();
    for (const OverlayCase& c : kOverlayCases) {
        // Both starting states are needed: an overlay that was already hidden cannot show that a
        // tool hides it, and Effect::None has to keep either state. Twelve cases with two states
        // each make 24 fresh scenes.
        for (bool shownBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.tool) + " on " + c.tag + (shownBefore ? ", shown" : ", hidden"));
            Road r;
            r.sim.frame();
            const std::string overlay = r.character() + "/" + c.tag + "2";
            r.sim.get<engine::SpriteRenderer>(overlay).setEnabled(shownBefore);
            r.press(c.tool);
            r.moveTo(overlay);
            const bool expected = c.effect == Effect::Show   ? true
                                  : c.effect == Effect::Hide ? false
                                                             : shownBefore;
            EXPECT_EQ(r.spriteOn(overlay), expected);
            // Checked before the release, because releasing any object stops ShowerSound and
            // TowelSound.
            if (c.sound) {
                EXPECT_TRUE(r.playing(c.sound)) << c.sound;
            }
            r.release();
            r.noExceptions();
        }
    }
}

TEST(Drag2, ASweepAcrossTheOverlaysReachesEachOneItsColliderTouches) {
    setUp();
    Road r;
    r.sim.frame();
    r.sweep(kShower, "waterDrop");
    // Comparing whole vectors also checks that there are exactly four overlays with this tag.
    EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, true));
    // Gives the shower time to glide away from the overlays before the towel sweeps over them.
    r.sim.seconds(0.5f);
    r.sweep(kTowel, "waterDrop");
    EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, false));
    r.noExceptions();
}

}  // namespace
