// The dress-up game on its real scene file: the road from the main menu's tile "3" through the
// category buttons, a shirt, gloves and shoes and the photo to the home button, and its edge cases.
#include "care/dressup/dress_up.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "care/menu_test_steps.h"
#include "care/register_care.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/playback/script.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "shell/screens/register_screens.h"

namespace {

using care::DressUp;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

void setUp() {
    care::registerCare();
    shell::registerScreens();
}

// Compares by distance, not per axis; the glove checks pass a wider `eps` because the clap
// animation scales the figure.
bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// Category names in the order of Buttons and Grids.
const char* const kGrids[] = {"Shirt", "Glasses", "Cap", "Shoes", "Necklace", "ShoePair", "Gloves", "Watch"};

// One scenario's running scene with short names for its paths. A fresh Road per case keeps cases
// apart, since each builds its own Sim.
struct Road {
    Sim sim;
    explicit Road(int character = 0, const std::string& scene = "DressUp") : sim(scene, 4) {
        if (scene == "DressUp") {
            // The number is stored before the first frame because start() reads it only then.
            // Anything below -1000 leaves the key unwritten, while -1 is really stored and tests
            // an index out of range.
            if (character >= -1000) engine::Prefs::setInt("CurrentCharacter", character);
            sim.frame();
        }
    }
    DressUp& manager() { return sim.get<DressUp>("Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    bool active(const std::string& p) { return obj(p).activeSelf(); }
    // Follows CharacterNumber, so the same piece name works for whichever character the scene
    // settled on.
    std::string kid() { return "/Characters/" + std::to_string(manager().CharacterNumber); }
    std::string sprite(const std::string& p) { return sim.get<engine::SpriteRenderer>(p).sprite.name(); }
    Vector3 local(const std::string& p) { return obj(p).transform().localPosition(); }
    std::string grid(int k) {
        std::string path = "/Canvas/Grids/";
        path += kGrids[k];
        return path;
    }
    Vector3 gridPos() { return local("/Canvas/Grids/GridPos"); }
    bool noException() { return !sim.log().contains("Exception in"); }
    // The frame after the click is when the handler runs; tests that need something to change
    // between press and handler call sim.click() and sim.frame() themselves.
    void click(const std::string& p, float wait = 0) {
        sim.click(p);
        sim.frame();
        if (wait > 0) sim.seconds(wait);
    }
    // 0.6 s outlasts the 0.5 s grid slide, so the grid stands still before an item in it is
    // clicked.
    void openGrid(int k) { click("/Canvas/Categories/" + std::to_string(k), 0.6f); }
    // Opening the grid costs a little over 0.6 s before the item is pressed, which the timing
    // tests below have to count in.
    void choose(int category, int item, float wait = 0.1f) {
        openGrid(category);
        click(grid(category) + "/" + std::to_string(item), wait);
    }
};

// ---- the whole road -----------------------------------------------------------------------------

TEST(DressUp, PlaysFromTileThreeThroughAShirtGlovesShoesAndThePhotoToHome) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r(0, "MainPage");
    const std::string tile = "/Tiles/0/3";
    // Waits for the tile to show, but gives up after 600 frames so that a menu that never shows it
    // fails at the assertion instead of hanging.
    for (int f = 0; f < 600 && !r.obj(tile).activeInHierarchy(); ++f) r.sim.frame();
    ASSERT_TRUE(r.obj(tile).activeInHierarchy());
    r.sim.click(tile);
    r.sim.frame();
    r.sim.frame();
    ASSERT_EQ(r.sim.scene(), "DressUp");
    EXPECT_EQ(engine::Prefs::getInt("CurrentCharacter"), 0);
    EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet.")) << "asks for an interstitial";
    DressUp& m = r.manager();
    EXPECT_EQ(DressUp::Instance.get(), &m);
    EXPECT_EQ(m.CharacterNumber, 0);
    EXPECT_EQ(m.currentCharacter.get(), &r.obj("/Characters/0"));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(r.active("/Characters/" + std::to_string(i)));

    // The category buttons slide in one after the other, 0.3 s apart, 0.3 s each.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const std::string b = "/Canvas/Categories/" + std::to_string(k);
        // Character 0 is on stage, so start() has hidden buttons 2 and 3.
        const bool shown = k != 2 && k != 3;
        EXPECT_EQ(r.active(b), shown);
        EXPECT_GT(std::abs(r.local(b).x), 1) << "not there before its turn";
        // Waits for hidden buttons as well, because ButtonIn() gives them a turn too. That keeps
        // pass k in step with button k: button 4 starts at 1.2 s and has arrived at 1.5 s.
        r.sim.seconds(0.3f);
        if (shown) {
            EXPECT_NEAR(r.local(b).x, 0, 1e-3f) << "arrived 0.3 s after its start";
        }
    }

    // A shirt.
    r.openGrid(0);
    EXPECT_TRUE(near(r.local(r.grid(0)), r.gridPos()));
    // 400 is the distance showGrids() sends the other grids to, to the right of GridPos.
    for (int k = 1; k < 8; ++k) EXPECT_TRUE(near(r.local(r.grid(k)), r.gridPos() + Vector3{400, 0, 0})) << k;
    EXPECT_EQ(r.obj("Ray").transform().parent(), &r.obj("/Canvas/Categories/0").transform());
    r.click(r.grid(0) + "/2", 0.1f);
    EXPECT_EQ(r.sprite("/Characters/0/Shirt"), "dressShirt2");
    EXPECT_EQ(r.obj("Ray").transform().parent(), &r.obj(r.grid(0) + "/2").transform());
    EXPECT_TRUE(r.sim.get<engine::AudioSource>("/Sounds/CompletionSound").isPlaying());

    // Gloves: both hands, a clap, no ray.
    const Vector3 gloveAt = r.obj("/Characters/0/GloveL").transform().position();
    r.choose(6, 1);
    EXPECT_EQ(r.sprite("/Characters/0/GloveL"), "dressGloveL1");
    EXPECT_EQ(r.sprite("/Characters/0/GloveR"), "dressGloveR1");
    EXPECT_EQ(r.sim.get<engine::Animator>("/Characters/0").currentState(), "clap");
    // The ray is still on category button 6, where opening the grid put it, as changePair() does
    // not move it to the item.
    EXPECT_EQ(r.obj("Ray").transform().parent(), &r.obj("/Canvas/Categories/6").transform());
    EXPECT_TRUE(near(r.obj("/ApplyEffect").transform().position(), gloveAt, 0.15f)) << "the burst on the left glove";
    // The bounce lasts 0.5 s, so the glove should be back by now.
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.obj("/Characters/0/GloveL").transform().position(), gloveAt, 0.15f)) << "after its bounce (the clap scales the figure a little)";

    // Shoes: the pair of character 0's column.
    r.choose(5, 3);
    EXPECT_EQ(r.sprite("/Characters/0/ShoeL"), "dressShoeL3");
    EXPECT_EQ(r.sprite("/Characters/0/ShoeR"), "dressShoeR3");

    // The photo: the camera sound and the flash for a moment.
    r.sim.click("/Canvas/PhotoButton");
    r.sim.frame();
    EXPECT_TRUE(r.sim.get<engine::AudioSource>("/CaptureSound").isPlaying());
    EXPECT_TRUE(r.active("/Canvas/Flash"));
    // This moment falls after the 0.04 s wait but before both waits together, 0.1 s, so it would
    // catch a flash that ended after the first one.
    r.sim.seconds(0.08f);
    EXPECT_TRUE(r.active("/Canvas/Flash")) << "0.04 s of game time, then 0.06 s of real time";
    r.sim.seconds(0.2f);
    EXPECT_FALSE(r.active("/Canvas/Flash"));

    // Home.
    EXPECT_EQ(engine::Prefs::getInt("home"), 0);
    r.click("/Canvas/HomeButton");
    r.sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(r.sim.scene(), "MainPage");
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

// The level popup's button "6" opens the game too, with the character picked in the next popup.
TEST(DressUp, IsOpenedByLevelButtonSixWithTheCharacterPickedInThePopup) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r(0, "MainPage");
    care::testing::enterFromLevelPopup(r.sim, 6, 1);
    ASSERT_EQ(r.sim.scene(), "DressUp");
    EXPECT_EQ(r.manager().CharacterNumber, 1);
    EXPECT_TRUE(r.active("/Characters/1"));
    // Character 1 is the one without buttons 4 and 5, which leaves button 2 for the cap chosen
    // below.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(r.active("/Canvas/Categories/" + std::to_string(k)), k != 4 && k != 5) << k;
    // Lets the whole row arrive: eight turns of 0.3 s take 2.4 s.
    r.sim.seconds(2.5f);
    r.choose(2, 3);
    EXPECT_EQ(r.sprite("/Characters/1/Cap"), "dressCap3");
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

// The same road as a pointer script (scripts/roads/dressup.script), run the way `minigames --script`
// runs it: each step before the first frame whose time has reached it.
TEST(DressUp, ThePointerScriptDressesTheChildAndTakesThePhoto) {
    setUp();
    auto script = engine::testing::loadScript("scripts/roads/dressup.script");
    Road r;
    // The flash is over long before the script ends, so its final state proves nothing; the
    // callback looks after each frame and remembers a sighting.
    bool flashed = false;
    engine::testing::playScript(r.sim, script, 7,
                                {.afterFrame = [&](double) { flashed = flashed || r.active("/Canvas/Flash"); }});
    EXPECT_TRUE(script.done());
    EXPECT_EQ(r.sprite("/Characters/0/Shirt"), "dressShirt2");
    EXPECT_EQ(r.sprite("/Characters/0/GloveL"), "dressGloveL1");
    EXPECT_EQ(r.sprite("/Characters/0/ShoeR"), "dressShoeR3");
    EXPECT_TRUE(flashed);
    EXPECT_FALSE(r.active("/Canvas/Flash"));
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

// ---- the character -----------------------------------------------------------------------------

TEST(DressUp, TheStoredCharacterDecidesWhichCategoryButtonsShow) {
    setUp();
    struct Case {
        int stored;  // below -1000: absent
        int shown;
        int hiddenA, hiddenB;
    };
    // The values cover an absent key, the four valid characters and a number beyond each end, 7
    // and -1, which both fall back to character 0. Only character 1 hides the other two buttons.
    for (const Case c : {Case{-2000, 0, 2, 3}, Case{0, 0, 2, 3}, Case{1, 1, 4, 5}, Case{2, 2, 2, 3},
                         Case{3, 3, 2, 3}, Case{7, 0, 2, 3}, Case{-1, 0, 2, 3}}) {
        SCOPED_TRACE(c.stored);
        Road r(c.stored);
        EXPECT_EQ(r.manager().CharacterNumber, c.shown);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.active("/Characters/" + std::to_string(i)), i == c.shown);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(r.active("/Canvas/Categories/" + std::to_string(k)), k != c.hiddenA && k != c.hiddenB) << k;
        r.sim.seconds(2.5f);
        // Dressing the character shows that the number also picks the right entry of the
        // per-character lists, not just the visible figure.
        r.choose(0, 1);
        EXPECT_EQ(r.sprite(r.kid() + "/Shirt"), "dressShirt1");
        EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
    }
}

// ---- items -------------------------------------------------------------------------------------

TEST(DressUp, EverySingleItemDressesItsPieceAndShowsAHiddenOne) {
    setUp();
    // The expected sprite name is the prefix followed by the item number, so item 3 of the caps is
    // "dressCap3". Categories 5 and 6 are missing because they are pairs and take the other path.
    struct Case {
        int category;
        const char* piece;
        const char* prefix;
    };
    for (const Case c : {Case{0, "Shirt", "dressShirt"}, Case{1, "Glasses", "dressGlasses"}, Case{2, "Cap", "dressCap"},
                         Case{3, "Shoes", "dressShoes"}, Case{4, "Necklace", "dressNecklace"},
                         Case{7, "Watch", "dressWatch"}}) {
        SCOPED_TRACE(c.piece);
        // Caps and single shoes are categories 2 and 3, whose buttons only character 1 has; the
        // other four can be pressed with character 0.
        Road r(c.category == 2 || c.category == 3 ? 1 : 0);
        r.sim.seconds(2.5f);
        const std::string piece = r.kid() + "/" + c.piece;
        // Read before the choice, so that the later check shows the press itself made a hidden
        // piece visible.
        const bool shownBefore = r.active(piece);
        EXPECT_EQ(shownBefore, std::string(c.piece) == "Shirt") << "only the shirt is worn from the start";
        r.choose(c.category, 3);
        EXPECT_TRUE(r.active(piece));
        EXPECT_EQ(r.sprite(piece), std::string(c.prefix) + "3");
        // Unlike a pair choice, a single item takes the ray from the category button to itself.
        EXPECT_EQ(r.obj("Ray").transform().parent(), &r.obj(r.grid(c.category) + "/3").transform());
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.obj(piece).transform().localScale(), {1, 1, 1})) << "the punch ends where it began";
        EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
    }
}

TEST(DressUp, TheGlovesResetFourSecondsAfterTheLastPairChoice) {
    setUp();
    Road r;
    r.sim.seconds(2.5f);
    auto& gl = r.obj("/Characters/0/GloveL").transform();
    auto& gr = r.obj("/Characters/0/GloveR").transform();
    // Turns the gloves by hand so that wait() has something to undo: 30 degrees gives a quaternion
    // z of about 0.26, far above the 0.0001 that reset() allows.
    auto tilt = [&] {
        gl.setLocalEulerAngles({0, 0, 30});
        gr.setLocalEulerAngles({0, 0, -30});
    };
    auto reset = [&] { return std::abs(gl.localRotation().z) < 1e-4f && std::abs(gr.localRotation().z) < 1e-4f; };
    r.choose(6, 0, 0);  // gloves at t0
    tilt();
    r.sim.seconds(2);
    // The 2 s wait plus 0.6 s for opening the grid again puts this choice about 2.6 s after the
    // first.
    r.choose(6, 2, 0);  // again 2.6 s later
    tilt();
    r.sim.seconds(2);
    // About 4.6 s have gone by since the first choice, so a countdown that had not been stopped
    // would have straightened the gloves by now.
    EXPECT_FALSE(reset()) << "not 4 s after the first choice";
    r.choose(5, 1, 0);  // a shoe pair also moves the moment
    tilt();
    // Now over 6 s after the second glove choice but only 3.8 s after the shoes, which shows that
    // the shoe pair restarted the countdown. The 0.3 s that follow carry it past the 4 s mark.
    r.sim.seconds(3.8f);
    EXPECT_FALSE(reset());
    r.sim.seconds(0.3f);
    EXPECT_TRUE(reset()) << "4 s after the last pair choice";
    EXPECT_TRUE(r.active("/Characters/0/GloveL")) << "the pair pieces stay as they are";
}

TEST(DressUp, AButtonNamedAfterNoEntryIsIgnoredBeforeAnythingMoves) {
    setUp();
    struct Case {
        std::string category, item;  // the names given to a category button and to an item button
    };
    // "8" and "4" are one past the last category and the last shirt, "-1" lies below the range,
    // and "2 " would be a valid index were it not for the trailing space.
    for (const Case& c : {Case{"8", "4"}, Case{"-1", "-1"}, Case{"x", "x"}, Case{"", ""}, Case{"2 ", "2 "}}) {
        SCOPED_TRACE("'" + c.category + "'");
        Road r;
        r.sim.seconds(2.5f);
        // Puts the scene in a known state, the shirt grid open and shirt 1 worn, so that any
        // effect of an ignored press would show.
        r.choose(0, 1, 0.6f);
        // A category button.
        r.sim.click("/Canvas/Categories/1");
        // Renamed between the click and the frame: the click still finds the button by its old
        // path, while the handler reads the new name.
        r.obj("/Canvas/Categories/1").name = c.category;
        r.sim.frame();
        r.sim.seconds(0.6f);
        EXPECT_TRUE(near(r.local(r.grid(0)), r.gridPos())) << "the open grid stays";
        EXPECT_TRUE(r.sim.log().contains("names no entry; ignored"));
        // An item button of the shirt grid.
        GameObject& item = r.obj("/Canvas/Grids/Shirt/2");
        r.sim.click("/Canvas/Grids/Shirt/2");
        item.name = c.item;
        r.sim.frame();
        // Shirt 1 is from the valid choice above; the renamed button for shirt 2 has not replaced
        // it.
        EXPECT_EQ(r.sprite("/Characters/0/Shirt"), "dressShirt1") << "still dressed";
        EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
    }
}

TEST(DressUp, PressesDuringTheSlidesEndWhereTheLastPressSends) {
    setUp();
    Road r;
    // Button 0 needs 0.3 s to arrive, so at 0.2 s it is pressed while still moving.
    r.sim.seconds(0.2f);
    r.click("/Canvas/Categories/0");  // still sliding in
    r.sim.seconds(0.1f);
    // Grid 0 has done only a small part of its 0.5 s slide when this press sends it away again.
    r.click("/Canvas/Categories/1");
    r.sim.seconds(0.1f);
    // Pressing the category that is already opening sends its grid away and back to GridPos within
    // one handler call, so it must still end up open.
    r.click("/Canvas/Categories/1");  // the open one again
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.local(r.grid(1)), r.gridPos()));
    EXPECT_TRUE(near(r.local(r.grid(0)), r.gridPos() + Vector3{400, 0, 0}));
    r.sim.seconds(2.5f);
    // The early presses must not keep the buttons from reaching their places; 2 and 3 are left out
    // because character 0 hides them.
    for (int k : {0, 1, 4, 5, 6, 7}) EXPECT_NEAR(r.local("/Canvas/Categories/" + std::to_string(k)).x, 0, 1e-3f) << k;
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

}  // namespace
