// The main menu in its real scene (scenes/MainPage.scene.json): the start step's resets, the idle
// loops' timings, both popups, the level and character buttons, the store links, the home button
// and the scene's own checks; then a play-through on a catalogue of stand-in game scenes from the
// menu through both popups, and through a tile, into a game.
#include "shell/screens/main_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "engine/ads/fake_ads.h"
#include "engine/core/main_thread.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/present/ui.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/testing/sim.h"
#include "shell/ads_controller.h"
#include "shell/screens/exit_panel.h"
#include "shell/screens/register_screens.h"
#include "shell/tween_helpers.h"

using namespace engine;
using engine::testing::Sim;
using engine::testing::SimOptions;
using shell::ExitPanel;
using shell::GoogleAdMobController;
using shell::MainPage;

namespace {

// The eight keys the start step must write zero to. The tests seed them with other values first,
// so a key the step skips shows up by name in the failure.
const char* const kStartKeys[] = {"eat23",     "eat234",      "eat235",     "eat",
                                  "BallLevel", "castleLevel", "Level3Cake", "isCereal"};
// Level buttons are reached as this path plus "/" and the level number, character buttons as the
// path below plus the character index. Renaming a button therefore changes its path too.
const char* const kLevelPanel = "/Canvas/SelectionPopUp/Panel";
const char* const kCharacterPanel = "/Canvas/CharacterPopUp/Panel";

// The menu scene, run from its first frame (the start step's); times are measured from there.
struct Menu {
    // Constructing a Menu loads the scene but leaves its first frame to begin(). A test can thus
    // put values in Prefs after the scene is loaded and before the start step sees them.
    Sim sim;
    double t0;
    explicit Menu(SimOptions options = {}) : sim("MainPage", 1, std::move(options)) { t0 = 0; }
    // Runs the frame that holds the start step and takes its time as zero. Before this call t0 is
    // 0, so now() would give plain world time.
    void begin() {
        sim.frame();
        t0 = sim.world().time().time;
    }
    double now() { return sim.world().time().time - t0; }
    // Frames until `s` seconds have passed since the first frame.
    void until(double s) {
        while (now() < s) sim.frame();
    }
    // Clicks and runs the frame that takes the click; returns its time.
    double click(const std::string& path) {
        // The click is taken by the frame that follows, so the returned time is when the handler
        // ran. Tests add popup and loop delays to that value.
        sim.click(path);
        sim.frame();
        return now();
    }
    GameObject& obj(const std::string& path) { return sim.obj(path); }
    bool active(const std::string& path) { return obj(path).activeSelf(); }
    MainPage& page() { return sim.get<MainPage>("/MainPage"); }
    float y(const std::string& path) { return obj(path).transform().localPosition().y; }
    // Opens the level popup and waits until its ten buttons have grown.
    void openLevels() {
        // The tenth button starts growing 0.5 + 0.3 * 9 = 3.2 s after the selection click. Waiting
        // until 3.9 s leaves it 0.7 s to reach full size, and so to take clicks.
        click("/Canvas/PlayButton");
        double at = click("/Canvas/SelectionButton");
        until(at + 0.5 + 0.3 * 10 + 0.4);
    }
};

class MainPageTest : public ::testing::Test {
protected:
    // MenuPlayThrough calls this again from its own suite setup, so both registrations must stand
    // being repeated in one process.
    static void SetUpTestSuite() {
        shell::registerScreens();
        registerInput();
    }
    // Callbacks queued by an earlier test are dropped here, before they can run against this
    // test's world. The fake ads go in before a Menu is built, because the scene brings an ad
    // controller with it.
    void SetUp() override {
        MainThreadQueue::instance().markMainThread();
        MainThreadQueue::instance().drain();
        ads::setCurrent(std::make_shared<ads::FakeAds>());
    }
    // The Instance members are static and outlive the Sim of a test. Clearing them, the ads and
    // the settings keeps the next test from starting with this one's controller, panel or store
    // host.
    void TearDown() override {
        ads::setCurrent(nullptr);
        MainThreadQueue::instance().drain();
        ExitPanel::Instance = nullptr;
        GoogleAdMobController::Instance = nullptr;
        MainPage::Instance = nullptr;
        Settings::setCurrent(Settings{});
    }
};

TEST_F(MainPageTest, EnteringTheMenuZeroesTheEightFlagsAndKeepsTheCharacter) {
    Menu m;
    // 4 differs from both the expected 0 and the -1 used as default below. Reading back 0
    // therefore proves a write, while a removed key would give -1.
    for (const char* key : kStartKeys) Prefs::setInt(key, 4);
    Prefs::setInt("CurrentCharacter", 3);
    Prefs::setInt("cone", 1);
    m.begin();
    for (const char* key : kStartKeys) EXPECT_EQ(Prefs::getInt(key, -1), 0) << key;
    EXPECT_EQ(Prefs::getInt("CurrentCharacter"), 3);
    EXPECT_EQ(Prefs::getInt("cone"), 1);
    EXPECT_EQ(MainPage::Instance.get(), &m.page());
}

TEST_F(MainPageTest, MenuButtonsAppearOneByOneFromOneSecond) {
    Menu m;
    m.begin();
    const auto& buttons = m.page().Buttons;
    ASSERT_GE(buttons.size(), 2u);
    // Counts the buttons shown from the front of the list, then requires the rest to be hidden. A
    // button that appears before its predecessor is reported even when the total is right.
    auto shown = [&] {
        std::size_t n = 0;
        while (n < buttons.size() && buttons[n]->activeSelf()) ++n;
        for (std::size_t i = n; i < buttons.size(); ++i)
            EXPECT_FALSE(buttons[i]->activeSelf()) << "out of order";
        return n;
    };
    EXPECT_EQ(shown(), 0u);
    // Each beat is bracketed by 0.04 s on both sides. Button 2, for example, is due at 1.6 s: two
    // buttons are shown at 1.56 s and three at 1.64 s.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        m.until(1 + 0.3 * static_cast<double>(i) - 0.04);
        EXPECT_EQ(shown(), i);
        m.until(1 + 0.3 * static_cast<double>(i) + 0.04);
        EXPECT_EQ(shown(), i + 1);
    }
}

TEST_F(MainPageTest, AHappySoundEveryTenSecondsFromFiveAndTheCatSoundBetween) {
    Menu m;
    m.begin();
    MainPage& page = m.page();
    auto plays = [](const MainPage::SourceRef& s) { return s->playCount(); };
    // Running totals of plays seen so far. Comparing against them catches an extra play in the
    // quiet stretches as well as a missing one on the beat.
    uint32_t happy = 0, happy2 = 0, cat = 0;
    int chose2 = 0;
    const int cycles = 10;
    // One pass covers 10 s: a happy sound at 5, 15, 25 s and so on, and the cat at 10, 20, 30 s.
    for (int k = 0; k < cycles; ++k) {
        m.until(5 + 10 * k - 0.04);
        EXPECT_EQ(plays(page.HappySound) + plays(page.HappySound2), happy + happy2);
        m.until(5 + 10 * k + 0.04);
        uint32_t h = plays(page.HappySound), h2 = plays(page.HappySound2);
        EXPECT_EQ((h - happy) + (h2 - happy2), 1u) << "one happy sound at " << 5 + 10 * k << " s";
        chose2 += static_cast<int>(h2 - happy2);
        happy = h, happy2 = h2;
        EXPECT_EQ(plays(page.CatSound), cat);
        m.until(10 + 10 * k + 0.04);
        EXPECT_EQ(plays(page.CatSound), cat + 1) << "the cat at " << 10 + 10 * k << " s";
        cat = plays(page.CatSound);
        EXPECT_EQ(plays(page.HappySound) + plays(page.HappySound2), happy + happy2);
    }
    // Which of the two happy sounds plays is a choice made by the loop, so no pass may expect a
    // particular one. Over ten passes both must have come up, which fails a loop stuck on one
    // source.
    EXPECT_GT(chose2, 0);
    EXPECT_LT(chose2, cycles);
}

// The cloud picture: exactly one group shown, with exactly one variant.
bool onePicture(Menu& m) {
    int groups = 0;
    for (const auto& g : m.page().Cloudes) {
        // A hidden group is skipped before its variants are counted, since their own active flags
        // may still be set from an earlier picture.
        if (!g->activeSelf()) continue;
        ++groups;
        int variants = 0;
        for (Transform* c : g->transform().children()) variants += c->gameObject().activeSelf() ? 1 : 0;
        if (variants != 1) return false;
    }
    return groups == 1;
}
// Switches off the groups and leaves the variants as they are. onePicture can then hold again only
// after something has switched a group back on.
void hideClouds(Menu& m) {
    for (const auto& g : m.page().Cloudes) g->setActive(false);
}
bool noClouds(Menu& m) {
    for (const auto& g : m.page().Cloudes)
        if (g->activeSelf()) return false;
    return true;
}

TEST_F(MainPageTest, OneCloudLoopChangesThePictureEveryEightSecondsAndEachPlayAddsOne) {
    Menu m;
    m.begin();
    MainPage& page = m.page();
    World& world = m.sim.world();
    // Hiding the clouds just before a change shows when the loop draws the next picture.
    for (double change : {3.0, 11.0, 19.0}) {
        // The first change comes 3 s after the start and the next ones 8 s apart. The clouds are
        // hidden 0.1 s ahead and must still be hidden 0.04 s before the beat, so a loop running
        // early fails too.
        m.until(change - 0.1);
        hideClouds(m);
        m.until(change - 0.04);
        EXPECT_TRUE(noClouds(m)) << change;
        m.until(change + 0.04);
        EXPECT_TRUE(onePicture(m)) << change;
    }
    // Button, sound, cloud and cat loops, the first of which has ended by now.
    EXPECT_EQ(world.runningRoutines(page), 3);

    m.until(20);
    double play = m.click("/Canvas/PlayButton");
    // Three loops were still running, and the press adds a cloud loop of its own beside the old
    // one.
    EXPECT_EQ(world.runningRoutines(page), 4);
    // The press lands just after 20 s, so the added loop draws first at about 23 s, 3 s after its
    // own start.
    m.until(play + 2.9);
    hideClouds(m);
    m.until(play + 3.04);
    EXPECT_TRUE(onePicture(m));  // the new loop's first change, off the old loop's beat (27 s)

    // Another call of the play handler adds a third loop; the pressed button stays selected.
    EXPECT_TRUE(callMethod(page, "PlayButton"));
    // Three loops from the start step plus one for each of the two calls. The first press hid the
    // play button, which is why the second call goes by method name instead of a click.
    EXPECT_EQ(world.runningRoutines(page), 5);
}

TEST_F(MainPageTest, TheCatMovesTurnsAndSwapsPosesEveryTwentyFiveSevenTenths) {
    Menu m;
    m.begin();
    GameObject& cat1 = m.obj("/Cat1");
    GameObject& cat2 = m.obj("/Cat2");
    // This is the part at child path 0/1/0 of Cat1, whose angle the loop sets at both pose swaps.
    Transform& part = m.obj("/Cat1/Body/Arm/Paw").transform();
    // Euler angles may come back in the range 0 to 360. This folds them to a signed angle, so
    // 335.56 compares as -24.44.
    auto norm = [](float a) { return a > 180 ? a - 360 : a; };
    auto z = [&](const Transform& t) { return norm(t.eulerAngles().z); };
    auto at = [](GameObject& g) { return Vector2(g.transform().localPosition()); };
    // One cycle is 15.7 s of the first cat followed by 10 s of the second. The second pass starts
    // at 25.7 s and shows that the loop repeats with the same positions and angles.
    for (double cycle : {0.0, 25.7}) {
        m.until(cycle + 0.04);
        EXPECT_TRUE(cat1.activeSelf());
        EXPECT_FALSE(cat2.activeSelf());
        EXPECT_NEAR(norm(part.localEulerAngles().z), -24.44f, 1e-3);
        part.setLocalEulerAngles({0, 0, 10});  // the pose swap resets it
        // The move to the first position takes at most half a second, so the cat must have arrived
        // by 0.55 s.
        m.until(cycle + 0.55);
        EXPECT_EQ(at(cat1), Vector2(3.55f, -1.93f));
        EXPECT_NEAR(z(cat1.transform()), 0, 1e-3);

        // At 15 s the first cat sets off for its second position, turning as it goes. It has to
        // stay visible until that is done, and the second cat must not appear yet.
        m.until(cycle + 15.04);
        EXPECT_TRUE(cat1.activeSelf());
        m.until(cycle + 15.55);
        EXPECT_EQ(at(cat1), Vector2(4.27f, -2.75f));
        EXPECT_NEAR(z(cat1.transform()), 75.362f, 1e-2);
        EXPECT_FALSE(cat2.activeSelf());

        m.until(cycle + 15.74);
        EXPECT_FALSE(cat1.activeSelf());
        EXPECT_TRUE(cat2.activeSelf());
        // The part was turned to 10 degrees earlier in this pass, so this angle proves a second
        // reset. It is set although Cat1 is hidden by now.
        EXPECT_NEAR(norm(part.localEulerAngles().z), -24.44f, 1e-3);
        m.until(cycle + 16.25);
        EXPECT_EQ(at(cat2), Vector2(4.49f, -1.41f));
        EXPECT_NEAR(z(cat2.transform()), 0, 1e-3);
        // Just before the swap back, due at 25.7 s. The first checks of the next pass, 0.08 s
        // later, see the swap done.
        m.until(cycle + 25.66);
        EXPECT_TRUE(cat2.activeSelf());
    }
}

TEST_F(MainPageTest, PlayRevealsHomeAndSelectionAndHidesTitleAndItself) {
    Menu m;
    m.begin();
    // Both buttons must start hidden, or the checks after the click would prove nothing.
    EXPECT_FALSE(m.active("/Canvas/HomeButton"));
    EXPECT_FALSE(m.active("/Canvas/SelectionButton"));
    m.click("/Canvas/PlayButton");
    EXPECT_TRUE(m.active("/Canvas/HomeButton"));
    EXPECT_TRUE(m.active("/Canvas/SelectionButton"));
    EXPECT_FALSE(m.active("/Canvas/PlayButton"));
    EXPECT_FALSE(m.active("/Canvas/Title"));
}

TEST_F(MainPageTest, TheLevelPopupSlidesInItsButtonsGrowInTurnAndClosingResetsThem) {
    Menu m;
    m.begin();
    m.click("/Canvas/PlayButton");
    auto& levels = m.page().SelectionButtons;
    ASSERT_EQ(levels.size(), 10u);
    // An enabled ScaleHelper2 marks a button whose growth has been started, so the count gives the
    // number of buttons started so far, whatever size they have reached.
    auto growing = [&] {
        std::size_t n = 0;
        for (const auto& b : levels) n += b->getComponent<shell::ScaleHelper2>()->enabled() ? 1 : 0;
        return n;
    };
    // The second opening starts with the same checks as the first. It fails if closing leaves a
    // button at full size or its ScaleHelper2 enabled.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "reopening");
        for (const auto& b : levels) EXPECT_EQ(b->transform().localScale(), Vector3(0, 0, 0));
        double at = m.click("/Canvas/SelectionButton");
        EXPECT_TRUE(m.active("/Canvas/SelectionPopUp"));
        m.until(at + 0.15);
        // The panel travels 681 units, from -761 to -80, in 0.3 s, so halfway it stands at -420.5.
        // The measured time is used instead of 0.15 because until() stops at the first frame at or
        // past its target.
        EXPECT_NEAR(m.y(kLevelPanel), -761 + 681 * (m.now() - at) / 0.3, 0.5);  // linear
        m.until(at + 0.32);
        EXPECT_FLOAT_EQ(m.y(kLevelPanel), -80);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            m.until(at + 0.5 + 0.3 * static_cast<double>(i) - 0.04);
            EXPECT_EQ(growing(), i);
            m.until(at + 0.5 + 0.3 * static_cast<double>(i) + 0.04);
            EXPECT_EQ(growing(), i + 1);
        }
        m.until(at + 0.5 + 0.3 * 10 + 0.3);
        for (const auto& b : levels) EXPECT_EQ(b->transform().localScale(), Vector3(1, 1, 1));

        // Hidden by hand, so that finding it active after the click shows that the close handler
        // switched it on.
        m.obj("/Canvas/SelectionButton").setActive(false);
        double close = m.click(std::string(kLevelPanel) + "/CloseButton");
        EXPECT_TRUE(m.active("/Canvas/SelectionButton"));
        // The panel is back at its start by 0.22 s, but the popup is still active at 0.26 s and
        // hidden only by 0.34 s. Hiding it sooner would cut off the slide.
        m.until(close + 0.22);
        EXPECT_FLOAT_EQ(m.y(kLevelPanel), -761);
        m.until(close + 0.26);
        EXPECT_TRUE(m.active("/Canvas/SelectionPopUp"));
        m.until(close + 0.34);
        EXPECT_FALSE(m.active("/Canvas/SelectionPopUp"));
        EXPECT_EQ(growing(), 0u);
    }
}

TEST_F(MainPageTest, ALevelButtonRemembersItsChoiceAndOpensTheCharacterPopupWithItsBlackLayers) {
    Menu m;
    m.begin();
    m.openLevels();
    struct Row {
        const char* level;
        int number;
        const char* scene;
        bool open;
    };
    // Level 0 comes first and again last. The last row shows that the black layers are shut again
    // after other levels have opened them, not merely shut from the start.
    for (const Row& r : {Row{"0", 0, "DiaperLevel", false}, Row{"3", 3, "Washroomlevel", true},
                         Row{"9", 9, "HideSeekLevel", true}, Row{"0", 0, "DiaperLevel", false}}) {
        SCOPED_TRACE(r.level);
        // The count is compared as a difference because the sound keeps counting across the four
        // rows.
        uint32_t touches = m.page().touchsound->playCount();
        double at = m.click(std::string(kLevelPanel) + "/" + r.level);
        EXPECT_EQ(m.page().touchsound->playCount(), touches + 1);
        EXPECT_EQ(m.page().levelNumber, r.number);
        EXPECT_EQ(m.page().SceneName, r.scene);
        EXPECT_TRUE(m.active("/Canvas/CharacterPopUp"));
        for (const char* layer : {"/2", "/3"}) {
            std::string path = std::string(kCharacterPanel) + layer;
            // The button's interactable flag and the picture on its child must change together.
            // Otherwise a character could look open and take no click, or the reverse.
            EXPECT_EQ(m.sim.get<Button>(path).interactable, r.open) << layer;
            EXPECT_EQ(m.sim.get<Image>(path + "/Picture").enabled(), r.open) << layer;
        }
        m.until(at + 0.32);
        EXPECT_FLOAT_EQ(m.y(kCharacterPanel), -80);

        // Closing slides the panel away and hides the popup; the selection button is left alone.
        m.obj("/Canvas/SelectionButton").setActive(false);
        double close = m.click(std::string(kCharacterPanel) + "/CloseButton");
        m.until(close + 0.22);
        EXPECT_FLOAT_EQ(m.y(kCharacterPanel), -761);
        EXPECT_TRUE(m.active("/Canvas/CharacterPopUp"));
        m.until(close + 0.34);
        EXPECT_FALSE(m.active("/Canvas/CharacterPopUp"));
        EXPECT_FALSE(m.active("/Canvas/SelectionButton"));
        EXPECT_TRUE(m.active("/Canvas/SelectionPopUp"));  // still open under it
    }
}

// Taps while the level buttons are still growing in: a button at scale 0 has no area and takes
// no tap, so a tap on the backdrop picks nothing and a grown button gets its own tap.
// Every variant of every cloud group shows at least a quarter of itself: not behind the title, nor
// under the banner strip along the top of the 720-pixel screen.
TEST_F(MainPageTest, EveryCloudGroupCanBeSeen) {
    Menu m;
    m.begin();
    const Rect title = m.sim.get<RectTransform>("/Canvas/Title").screenRect();
    // Screen y grows upwards here, so the 60-pixel strip along the top leaves 660 as the upper
    // limit for a visible point.
    const float bannerBottom = 720 - 60;
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (const MainPage::ObjectRef& group : m.page().Cloudes) {
        // Hidden groups and variants are measured as well: their transforms and sprites can be
        // read without being shown, so the test need not wait for the loop to pick each one.
        for (Transform* variant : group->transform().children()) {
            SCOPED_TRACE(variant->gameObject().path());
            auto* sr = variant->gameObject().getComponent<SpriteRenderer>();
            ASSERT_NE(sr, nullptr);
            Vector2 size = sr->sprite.size();
            Vector3 scale = variant->lossyScale();
            Vector3 c = variant->position();
            int seen = 0, all = 0;
            // Samples the centres of a 10 by 10 grid over the sprite. The offsets run from -0.45
            // to 0.45 of its scaled size, so no sample lies exactly on an edge.
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j, ++all) {
                    Vector3 w{c.x + size.x * scale.x * ((i + 0.5f) / 10 - 0.5f),
                              c.y + size.y * scale.y * ((j + 0.5f) / 10 - 0.5f), c.z};
                    Vector3 p = cam->worldToScreenPoint(w);
                    bool behindTitle = p.x >= title.xMin() && p.x <= title.xMax() && p.y >= title.yMin() &&
                                       p.y <= title.yMax();
                    bool onScreen = p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y < bannerBottom;
                    if (onScreen && !behindTitle) ++seen;
                }
            // Multiplying instead of dividing keeps the test in whole numbers: 25 of 100 points
            // pass and 24 fail.
            EXPECT_GE(seen * 4, all) << seen << " of " << all << " points can be seen";
        }
    }
}

TEST_F(MainPageTest, TapsDuringThePopInReachOnlyTheButtonsThatHaveGrown) {
    Menu m;
    m.begin();
    m.click("/Canvas/PlayButton");
    double at = m.click("/Canvas/SelectionButton");
    m.until(at + 0.35);  // panel in place, every button still at scale 0
    m.sim.click(kLevelPanel);
    m.sim.frame();
    EXPECT_FALSE(m.active("/Canvas/CharacterPopUp"));
    EXPECT_EQ(m.page().SceneName, "");

    // At 1.15 s the button "1", started at 0.8 s, has had 0.35 s to grow, while "9" does not start
    // before 3.2 s. The two assertions below confirm this before the tap relies on it.
    m.until(at + 0.5 + 0.3 + 0.35);  // "0" and "1" have grown, "9" is still at scale 0
    ASSERT_EQ(m.obj(std::string(kLevelPanel) + "/1").transform().localScale(), Vector3(1, 1, 1));
    ASSERT_EQ(m.obj(std::string(kLevelPanel) + "/9").transform().localScale(), Vector3(0, 0, 0));
    m.click(std::string(kLevelPanel) + "/1");
    EXPECT_EQ(m.page().levelNumber, 1);
    EXPECT_EQ(m.page().SceneName, "sleepLevel");
    EXPECT_TRUE(m.active("/Canvas/CharacterPopUp"));
}

TEST_F(MainPageTest, AButtonWhoseNameIsNoNumberEndsItsHandlerAtTheParse) {
    Menu m;
    m.begin();
    m.openLevels();
    // A level button: the touch sound has played, nothing is stored and no popup opens.
    m.obj(std::string(kLevelPanel) + "/4").name = "Four";
    // The sound plays before the name is parsed, so the count must rise although the handler then
    // ends early.
    uint32_t touches = m.page().touchsound->playCount();
    m.click(std::string(kLevelPanel) + "/Four");
    EXPECT_EQ(m.page().touchsound->playCount(), touches + 1);
    EXPECT_EQ(m.page().levelNumber, 0);
    EXPECT_EQ(m.page().SceneName, "");
    EXPECT_FALSE(m.active("/Canvas/CharacterPopUp"));
    EXPECT_TRUE(m.sim.log().contains("Exception in MainPage.LoadScene"));

    // A character button: nothing written, nothing loaded.
    m.click(std::string(kLevelPanel) + "/5");
    // Level 5 has a valid name, so the character popup opens. The wait covers its 0.3 s slide,
    // after which the buttons stand where they will be clicked.
    m.until(m.now() + 0.4);
    m.obj(std::string(kCharacterPanel) + "/1").name = "Kid";
    // 6 is the index of no button pressed here, so a write by the failing handler would be
    // noticed.
    Prefs::setInt("CurrentCharacter", 6);
    // Emptied so that the exception found below must come from the character button.
    m.sim.log().clear();
    m.click(std::string(kCharacterPanel) + "/Kid");
    m.sim.frame();
    EXPECT_EQ(Prefs::getInt("CurrentCharacter"), 6);
    EXPECT_EQ(m.sim.scene(), "MainPage");
    // Only the initial load has been counted. The scene name alone would not tell a menu that
    // stayed from one that was loaded again.
    EXPECT_EQ(m.sim.world().sceneLoadCount(), 1);
    EXPECT_TRUE(m.sim.log().contains("Exception in MainPage.LoadNext"));
}

TEST_F(MainPageTest, TheCharacterPopupWithoutALevelRequestsTheEmptySceneAndTheMenuStays) {
    Menu m;
    m.begin();
    // Called by name to skip the level popup, which leaves SceneName empty and levelNumber at 0.
    EXPECT_TRUE(callMethod(m.page(), "ShowCharacter"));
    m.until(0.5);
    // Level 0: the black-layer characters take no click.
    Prefs::setInt("CurrentCharacter", 6);
    m.click(std::string(kCharacterPanel) + "/2");
    EXPECT_EQ(Prefs::getInt("CurrentCharacter"), 6);

    m.click(std::string(kCharacterPanel) + "/1");
    // The character is saved before the load is tried, so the new value stays although the load
    // fails.
    EXPECT_EQ(Prefs::getInt("CurrentCharacter"), 1);
    EXPECT_TRUE(m.sim.log().contains("Scene '' couldn't be loaded"));
    EXPECT_EQ(m.sim.scene(), "MainPage");
    EXPECT_EQ(m.sim.world().sceneLoadCount(), 1);
}

TEST_F(MainPageTest, StoreLinksUseTheHostSettingAndAPercentEncodedPackage) {
    struct Row {
        const char* host;
        const char* package;
        const char* url;
    };
    // The host goes in unchanged, port included. In the package, letters, digits and - . _ ~ stay
    // as they are and other bytes are escaped. A space becomes %20, not a plus, and the accented
    // letter gives two escapes, one for each of its UTF-8 bytes.
    for (const Row& r : {
             Row{"play.google.com", "com.example.minigames",
                 "https://play.google.com/store/apps/details?id=com.example.minigames"},
             Row{"store.test:8080", "a-b_c.d~e", "https://store.test:8080/store/apps/details?id=a-b_c.d~e"},
             Row{"h", "id with space&x=1/#?+%",
                 "https://h/store/apps/details?id=id%20with%20space%26x%3D1%2F%23%3F%2B%25"},
             Row{"h", "caf\xC3\xA9", "https://h/store/apps/details?id=caf%C3%A9"},
             Row{"h", "", "https://h/store/apps/details?id="},
         })
        EXPECT_EQ(shell::storeDetailsUrl(r.host, r.package), r.url);

    // The buttons read the settings when pressed.
    Settings s;
    // The two packages need different escapes, a space and a plus, so swapped identifiers or a
    // missed encoding would both show in the opened links.
    s.storeHost = "store.example.test";
    s.packageId = "com.example.kids app";
    s.otherPackageId = "com.example.more+games";
    Settings::setCurrent(s);
    Menu m;
    m.begin();
    m.until(1.7);  // rate and more-games are the first menu buttons to appear
    m.click("/Canvas/RateButton");
    m.click("/Canvas/MoreGamesButton");
    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{
                  "https://store.example.test/store/apps/details?id=com.example.kids%20app",
                  "https://store.example.test/store/apps/details?id=com.example.more%2Bgames"}));
}

TEST_F(MainPageTest, HomeWritesZeroAndReloadsTheMenuKeepingTheFirstControllerAndPanel) {
    Menu m;
    m.begin();
    // Plain pointers are kept for comparing identity after the reload, since Instance itself could
    // by then refer to a new object.
    GoogleAdMobController* ads = GoogleAdMobController::Instance.get();
    ExitPanel* panel = ExitPanel::Instance.get();
    ASSERT_TRUE(ads && panel);
    // The reload destroys this page, so the pointer is only compared afterwards and must not be
    // followed.
    MainPage* first = &m.page();
    m.click("/Canvas/PlayButton");
    // Both keys are set to 1 after the start step has run. The zeros found later must therefore
    // come from the home button and from the second start step.
    Prefs::setInt("home", 1);
    Prefs::setInt("eat23", 1);
    m.click("/Canvas/HomeButton");
    EXPECT_EQ(m.sim.world().sceneLoadCount(), 2);
    EXPECT_EQ(m.sim.scene(), "MainPage");
    // The click's frame has already loaded the scene. One more frame is needed for the new page's
    // start step to run.
    m.sim.frame();
    EXPECT_EQ(Prefs::getInt("home", -1), 0);
    EXPECT_EQ(Prefs::getInt("eat23", -1), 0);  // the reloaded menu's start step
    EXPECT_NE(MainPage::Instance.get(), first);
    EXPECT_TRUE(m.active("/Canvas/PlayButton"));
    EXPECT_EQ(GoogleAdMobController::Instance.get(), ads);
    EXPECT_EQ(ExitPanel::Instance.get(), panel);
    // Looks through every object in the world, because Instance would still name the first
    // controller if the reload had left a second one beside it.
    int controllers = 0;
    for (GameObject* g : m.sim.world().objects())
        controllers += g->getComponent<GoogleAdMobController>() ? 1 : 0;
    EXPECT_EQ(controllers, 1);
}

TEST_F(MainPageTest, TheBackKeyShowsTheExitPanelOverTheMenuAndItsButtonsWork) {
    Menu m;
    m.begin();
    m.sim.key("back");
    m.sim.frame();
    EXPECT_TRUE(m.active("/ExitPanel/Panel"));
    EXPECT_EQ(m.obj("/ExitPanel/Panel").transform().localPosition(), Vector3(0, 0, 0));
    m.click("/ExitPanel/Panel/NoButton");
    // Closing parks the panel at x = 1700, outside the view, so its position and not its active
    // flag tells whether it is open.
    EXPECT_EQ(m.obj("/ExitPanel/Panel").transform().localPosition(), Vector3(1700, 0, 0));
    EXPECT_FALSE(Application::quitRequested());
    // The second press shows that the panel can be opened again after a "no", and brings the quit
    // button back within reach.
    m.sim.key("back");
    m.sim.frame();
    m.click("/ExitPanel/Panel/QuitButton");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
}

// ---- the scene's own checks

Json& objectAt(Json& scene, std::initializer_list<const char*> path) {
    // Follows the names down from the top-level objects and returns a reference into the given
    // scene, so edits change that scene directly. Among siblings of the same name the last one is
    // taken. An unknown name throws, so a mistyped path cannot leave the scene unmutated without
    // notice.
    Json* list = &scene["objects"];
    Json* found = nullptr;
    for (const char* name : path) {
        if (found) list = &found->at("children");
        found = nullptr;
        for (Json& o : *list)
            if (o.at("name") == name) found = &o;
        if (!found) throw std::runtime_error(std::string("no object ") + name);
    }
    return *found;
}

void dropComponent(Json& obj, const char* type) {
    Json& comps = obj["components"];
    // erase(i--) makes the loop look at the same index again, now holding the next component. At
    // index 0 the unsigned counter wraps round and the following ++i brings it back to 0.
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i]["type"] == type) comps.erase(i--);
}

TEST_F(MainPageTest, TheSceneMustHoldWhatTheMenuReaches) {
    Json real = Json::parse(std::ifstream("scenes/MainPage.scene.json"));
    // Pairs an edit that removes one required thing with a piece of the message the loader must
    // then give.
    struct Row {
        const char* error;
        std::function<void(Json&)> mutate;
    };
    const Row rows[] = {
        {"list 'Cloudes' needs at least 1",
         [](Json& s) { objectAt(s, {"MainPage"})["components"][0]["Cloudes"] = Json::array(); }},
        {"has no variant",
         [](Json& s) {
             objectAt(s, {"Clouds", "CloudGroup2"}).erase("children");
         }},
        {"Cat1/0/1 has no child 0",
         [](Json& s) {
             // Body is child 0 of Cat1 and Arm is child 1 of Body, which gives the path 0/1 in the
             // message. Without Arm's children the part at 0/1/0 is gone.
             objectAt(s, {"Cat1", "Body", "Arm"}).erase("children");
         }},
        {"has no ScaleHelper2",
         [](Json& s) {
             dropComponent(objectAt(s, {"Canvas", "SelectionPopUp", "Panel", "7"}), "ScaleHelper2");
         }},
        {"Blacklayer2 has no Button",
         [](Json& s) {
             dropComponent(objectAt(s, {"Canvas", "CharacterPopUp", "Panel", "3"}), "Button");
         }},
        {"Blacklayer1's child 0 has no Image",
         [](Json& s) {
             dropComponent(objectAt(s, {"Canvas", "CharacterPopUp", "Panel", "2", "Picture"}), "Image");
         }},
    };
    for (const Row& r : rows) {
        // Each row edits a fresh copy and loads it into a fresh world, so exactly one thing is
        // wrong at a time.
        Json scene = real;
        r.mutate(scene);
        World world;
        try {
            world.loadSceneFromJson(scene, "MainPage.scene.json");
            ADD_FAILURE() << "loaded without: " << r.error;
        } catch (const SceneLoadError& e) {
            // The error must be a SceneLoadError and must name what was removed. Another exception
            // type escapes this handler and fails the test.
            EXPECT_NE(std::string(e.what()).find(r.error), std::string::npos) << e.what();
        }
    }
    World world;
    // The unedited scene loads, which shows that the failures above come from the edits alone.
    EXPECT_NO_THROW(world.loadSceneFromJson(real, "MainPage.scene.json"));
}

// ---- play-through

// The real menu scene in a catalogue with a stand-in for every game it can open.
class MenuPlayThrough : public MainPageTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the base class's, and the test framework calls only this one, so the
        // type registrations have to be requested here.
        MainPageTest::SetUpTestSuite();
        // The process number keeps test runs going on at the same time from writing into each
        // other's folder.
        dir() = std::filesystem::path(::testing::TempDir()) / ("menu_scenes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir());
        std::filesystem::copy_file("scenes/MainPage.scene.json", dir() / "MainPage.scene.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> scenes{"MainPage"};
        for (const char* s :
             {"DiaperLevel", "sleepLevel", "SpaLevel", "Washroomlevel", "BrushLevel", "EatingLevel",
              "DressUp", "checkup", "Learning", "HideSeekLevel", "level3", "Level1"}) {
            // A single object is enough for a loadable scene. The temporary stream closes at the
            // end of the statement, so the file is complete before a test reads it.
            std::ofstream(dir() / (std::string(s) + ".scene.json"))
                << Json{{"name", s}, {"objects", {{{"name", "Game"}}}}}.dump();
            scenes.push_back(s);
        }
        // The catalogue must list each scene written above, with the menu as the first one.
        std::ofstream(dir() / "build.json") << Json{{"first", "MainPage"}, {"scenes", scenes}}.dump();
    }
    static std::filesystem::path& dir() {
        // Built on first use and filled in by the suite setup, so options() must not be called
        // before that setup has run.
        static std::filesystem::path d;
        return d;
    }
    static SimOptions options() {
        SimOptions o;
        o.scenesDir = dir();
        return o;
    }
};

TEST_F(MenuPlayThrough, PlayLevelAndCharacterLeadIntoTheGameWithTheCharacterSaved) {
    Menu m(options());
    m.begin();
    m.until(3);
    m.openLevels();
    // Level 5 opens the black layers. With level 0 the character button "2" pressed next would
    // take no click.
    m.click(std::string(kLevelPanel) + "/5");
    m.until(m.now() + 0.4);
    m.click(std::string(kCharacterPanel) + "/2");
    EXPECT_EQ(m.sim.scene(), "EatingLevel");
    EXPECT_EQ(Prefs::getInt("CurrentCharacter", -1), 2);
    // The controller and the exit panel came along; the menu went.
    EXPECT_TRUE(GoogleAdMobController::Instance);
    EXPECT_TRUE(ExitPanel::Instance);
    EXPECT_FALSE(MainPage::Instance);
}

TEST_F(MenuPlayThrough, ATileLeadsIntoItsActivityWithItsRowsCharacter) {
    struct Row {
        const char* tile;
        const char* scene;
        int character;
    };
    // A tile's path holds the row first and the activity second: /Tiles/3/6 saves character 3 and
    // opens level3, the scene of activity 6.
    for (const Row& r : {Row{"/Tiles/1/9", "Learning", 1}, Row{"/Tiles/3/6", "level3", 3},
                         Row{"/Tiles/0/0", "DiaperLevel", 0}}) {
        Menu m(options());
        m.begin();
        m.until(3);  // every tile row is shown by now
        m.click(r.tile);
        EXPECT_EQ(m.sim.scene(), r.scene) << r.tile;
        EXPECT_EQ(Prefs::getInt("CurrentCharacter", -1), r.character) << r.tile;
        // Each pass builds a new Menu, but TearDown runs once, after the last. Without this the
        // next pass would start with a controller and panel left from the world just destroyed.
        ExitPanel::Instance = nullptr;
        GoogleAdMobController::Instance = nullptr;
    }
}

}  // namespace
