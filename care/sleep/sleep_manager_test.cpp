// The bedtime game on its real scene file: the road from the main menu's level button through
// dressing, the bed, the toy and the light to the home button, and the edge cases of its steps.
#include "care/sleep/sleep_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/menu_test_steps.h"
#include "care/register_care.h"
#include "common/drag.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/input/input.h"
#include "engine/playback/script.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "shell/screens/register_screens.h"

namespace {

using care::SleepManager;
using common::Drag;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

// Each test calls this before it builds a Sim, because the scene files name component types that
// have to be registered by then. It runs many times in one process and so leans on registerCare
// being idempotent.
void setUp() {
    care::registerCare();
    shell::registerScreens();  // the road starts and ends on the main menu
}

// Compares by distance, since most of the positions checked come out of float tweens. The default
// allows a thousandth of a unit.
bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

constexpr const char* kToy = "/BedView/0";  // the toy's name follows the last toy button
// The spot ToyTouch uses, written out again so that a change there shows up as a failing test.
const Vector3 kToyTouched{0.26f, -2.48f, 0};

// One simulated game with short names for its parts. By default it starts right in the bedtime
// scene; when started in another scene, the caller sets toyObject once the bedtime scene has
// loaded, and must not call toy() before that.
struct Road {
    Sim sim;
    // A pointer and not a path, because changetoy renames the object and the path changes with it.
    GameObject* toyObject = nullptr;

    explicit Road(int character = 0, const std::string& scene = "sleepLevel") : sim(scene, 3) {
        if (scene == "sleepLevel") {
            engine::Prefs::setInt("CurrentCharacter", character);  // read by the first frame's start step
            sim.frame();
            toyObject = &sim.obj(kToy);
        }
    }

    SleepManager& manager() { return sim.get<SleepManager>("Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    // Reads the object's own flag and ignores its parents, so a child of a hidden view can still
    // count as active.
    bool active(const std::string& p) { return obj(p).activeSelf(); }
    GameObject& toy() { return *toyObject; }
    // Built from the index the manager settled on and not from the stored one: a stored 99 gives
    // "/Characters/0".
    std::string kid() { return "/Characters/" + std::to_string(manager().characterIndex()); }
    engine::Animator& animator() { return sim.get<engine::Animator>(kid() + "/Figure"); }
    bool playing(const std::string& source) { return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying(); }
    // Exceptions in the game's own code are looked for in the log, so a test whose other checks
    // pass can still fail on one.
    bool noException() { return !sim.log().contains("Exception in"); }
    Vector3 local(const std::string& p) { return obj(p).transform().localPosition(); }
    Vector3 gridPos() { return local("/Canvas/BedButtons/GridPos"); }

    // The frame after the click lets the handler run. `wait` then gives tweens and timers their
    // time; with 0 the state is read right after the press.
    void click(const std::string& p, float wait = 0) {
        sim.click(p);
        sim.frame();
        if (wait > 0) sim.seconds(wait);
    }
    void dress(int piece = 1) { click("/Canvas/DressGrid/" + std::to_string(piece)); }
    void toBed() {
        // A piece has to be chosen first, since Dressdone is hidden until then.
        dress();
        click("/Canvas/Dressdone", 0.1f);
    }
    void chooseToy(const std::string& name) {
        // The waits outlast the tweens: 0.35 s for the 0.3 s slide of the grids, 0.6 s for the 0.5
        // s scaling of the panel.
        click("/Canvas/BedButtons/ToyButton", 0.35f);
        click("/Canvas/BedButtons/ToysGrid/" + name, 0.6f);
    }
    // Presses the toy where it stands and lets go `hold` seconds later.
    void pressToy(float hold = 0.1f) {
        // The path is asked for at the moment of the press, as the toy's name may have changed
        // since the last one.
        sim.press(toy().path());
        sim.frame();
        sim.seconds(hold);
        sim.release();
        sim.frame();
    }
    // One axis is enough, because the manager scales the panel evenly between zero and one.
    float panelScale() { return obj("/Canvas/Minigame").transform().localScale().x; }
    int litBells() {
        // The Glow of each of the four bells is the child that ResetMiniGame hides, so 0 means a
        // panel that was reset.
        int n = 0;
        for (int k = 0; k < 4; ++k) n += active("/Canvas/Minigame/Items/Bell" + std::to_string(k) + "/Glow");
        return n;
    }
};

// ---- the whole road ---------------------------------------------------------------------------------

TEST(sleepLevel, PlaysFromTheLevelButtonThroughDressingBedToyAndLightToHome) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    // On the main menu the constructor stores no character and finds no toy, so the index checked
    // below has to come from the menu's own buttons.
    Road r(0, "MainPage");
    care::testing::enterFromLevelPopup(r.sim, 1, 0);
    ASSERT_EQ(r.sim.scene(), "sleepLevel");
    // The toy can be looked up only now that the bedtime scene has loaded.
    r.toyObject = &r.obj(kToy);
    // Belongs to the bedtime scene, so it is not used after the step home at the end.
    SleepManager& m = r.manager();
    EXPECT_EQ(SleepManager::Instance.get(), &m);
    EXPECT_EQ(m.characterIndex(), 0);
    EXPECT_FALSE(r.sim.log().has("Interstitial ad is not ready yet.")) << "the bedtime game asks for no ad";

    // 1. The dressing view.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.active("/Characters/" + std::to_string(i)), i == 0) << i;
    EXPECT_TRUE(r.active("/Canvas/DressGrid"));
    EXPECT_FALSE(r.active("/Canvas/Dressdone"));
    EXPECT_FALSE(r.active("/BedView"));
    EXPECT_FALSE(r.active("/Canvas/BedButtons"));
    EXPECT_FALSE(r.active("/Canvas/LightButton"));
    EXPECT_FALSE(r.obj("/Canvas/LightButton/Bulb").activeInHierarchy()) << "its glow goes with the switch";
    EXPECT_EQ(r.sim.get<engine::Image>("/Background").sprite.name(), "sleepDressingRoom");

    // 2. A clothes button: that piece on, the others off.
    r.dress(2);
    // All three pieces are checked, so one left on by mistake fails as well as a missing one.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(r.active("/Characters/0/Figure/Clothes/" + std::to_string(k)), k == 2) << k;
    EXPECT_TRUE(r.active("/Canvas/Dressdone"));
    EXPECT_EQ(r.animator().currentState(), "clap");
    EXPECT_TRUE(r.playing("chaneDress"));
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/ApplyEffect").isPlaying());
    // Compared in world space, the way changeDress places the burst.
    EXPECT_TRUE(near(r.obj("/ApplyEffect").transform().position(),
                     r.obj("/Characters/0/Figure/Clothes").transform().position()));
    r.dress(0);
    EXPECT_TRUE(r.active("/Characters/0/Figure/Clothes/0"));
    EXPECT_FALSE(r.active("/Characters/0/Figure/Clothes/2")) << "one piece at a time";

    // 3. Dressdone: the bed view, for good.
    r.click("/Canvas/Dressdone", 0.1f);
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_FALSE(r.active("/Canvas/Dressdone"));
    EXPECT_FALSE(r.active("/Canvas/DressGrid"));
    EXPECT_EQ(r.sim.get<engine::Image>("/Background").sprite.name(), "sleepBedroom");
    EXPECT_TRUE(r.active("/BedView"));
    // The clap was started by the dressing step, so this shows that going to bed really stops the
    // figure.
    EXPECT_FALSE(r.animator().enabled());
    EXPECT_TRUE(r.active("/Canvas/BedButtons"));
    EXPECT_TRUE(r.active("/Canvas/LightButton"));
    EXPECT_TRUE(r.active("/Canvas/LightButton/Bulb"));

    // 4. A blanket from the grid: both parts take its picture.
    r.click("/Canvas/BedButtons/BlanketGrid/2");
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/BedView/Blanket").sprite.name(), "sleepBlanket2");
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/BedView/BlanketFold").sprite.name(), "sleepBlanket2");
    EXPECT_TRUE(r.playing("chaneBlanket"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/FullScreenEffect").isPlaying());

    // 5. The toys grid slides in, the blankets out.
    r.click("/Canvas/BedButtons/ToyButton", 0.35f);
    EXPECT_TRUE(near(r.local("/Canvas/BedButtons/ToysGrid"), r.gridPos()));
    // The 300 repeats kGridAway, which is local to the manager's source file.
    EXPECT_TRUE(near(r.local("/Canvas/BedButtons/BlanketGrid"), r.gridPos() + Vector3{300, 0, 0}));

    // 6. Toy "2": the toy takes its picture and name, and the bell panel opens.
    r.click("/Canvas/BedButtons/ToysGrid/2", 0.6f);
    // From here on kToy no longer finds the toy, so the checks go through r.toy().
    EXPECT_EQ(r.toy().name, "2");
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>(r.toy().path()).sprite.name(), "sleepToy2");
    EXPECT_NEAR(r.panelScale(), 1, 1e-3f);
    // The lit bell serves as a probe for the next step: a press on toy "2" must leave it lit.
    r.click("/Canvas/Minigame/Items/Bell1");
    EXPECT_EQ(r.litBells(), 1) << "a bell lights its star";

    // 7. The toy pressed: put on the blanket, panel still open, nothing reset; back after release.
    const Vector3 rest = r.toy().transform().position();
    r.sim.press(r.toy().path());
    r.sim.frame();
    EXPECT_TRUE(near(r.toy().transform().position(), kToyTouched));
    // The sound shows that Drag handled the press itself, besides passing it on to ToyTouch.
    EXPECT_TRUE(r.playing("dragSound"));
    EXPECT_EQ(r.litBells(), 1);
    r.sim.release();
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.toy().transform().position(), rest)) << "it glides back to where it was pressed";
    EXPECT_NEAR(r.panelScale(), 1, 1e-3f);

    // 8. Light off: asleep.
    r.click("/Canvas/LightButton");
    EXPECT_TRUE(m.lightOff());
    EXPECT_TRUE(r.playing("buttonsound"));
    EXPECT_FALSE(r.active("/Canvas/LightButton/Bulb"));
    EXPECT_TRUE(r.active("/BlackLayer"));
    EXPECT_TRUE(r.active("/CatLayer"));
    EXPECT_TRUE(r.active("/Characters/SleepZ1"));
    EXPECT_TRUE(r.active("/Characters/SleepZ2"));
    // The manager's bg2 and bg1 under their names in the scene: night shown, day hidden.
    EXPECT_TRUE(r.active("/BedView/NightWindow"));
    EXPECT_FALSE(r.active("/BedView/DayWindow"));
    // The sleeping mouth is a child of the awake one, so the parent loses only its renderer and
    // stays active.
    EXPECT_TRUE(r.active("/Characters/0/Figure/Mouth/SleepLip"));
    EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>("/Characters/0/Figure/Mouth").enabled());

    // 9. 8 s later: the happy wake-up, the light back on.
    r.sim.seconds(7.8f);
    // About 7.8 s into the 8 s wait. The next step reaches 8.1 s, so the two groups of checks
    // bracket the moment of waking.
    EXPECT_TRUE(m.lightOff());
    EXPECT_TRUE(r.active("/BlackLayer"));
    r.sim.seconds(0.3f);
    EXPECT_FALSE(m.lightOff());
    EXPECT_FALSE(r.active("/BlackLayer"));
    EXPECT_FALSE(r.active("/CatLayer"));
    EXPECT_FALSE(r.active("/Characters/SleepZ1"));
    EXPECT_TRUE(r.active("/BedView/DayWindow"));
    EXPECT_FALSE(r.active("/BedView/NightWindow"));
    EXPECT_FALSE(r.active("/Characters/0/Figure/Mouth/SleepLip"));
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>("/Characters/0/Figure/Mouth").enabled());
    EXPECT_TRUE(r.animator().enabled());
    EXPECT_TRUE(r.playing("HappySound"));
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/FullScreenEffect").isPlaying());
    EXPECT_FALSE(r.active("/Characters/0/Figure/TearL")) << "a happy wake-up has no tears";
    EXPECT_FALSE(r.active("/Canvas/LightButton/Bulb")) << "the bulb never comes back";

    // 10. Home.
    EXPECT_EQ(engine::Prefs::getInt("home"), 0);
    r.click("/Canvas/HomeButton");
    // The click already ran one frame, in which the handler asked for the menu; this one lets the
    // scene change take effect before it is checked.
    r.sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(r.sim.scene(), "MainPage");
    // Instance is a Ref, which tests as empty once the manager it points to is gone.
    EXPECT_FALSE(SleepManager::Instance) << "the instance goes with its scene";
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

// The same road as a pointer script (scripts/roads/sleep.script), run the way `minigames --script`
// runs it: each step before the first frame whose time has reached it.
TEST(sleepLevel, ThePointerScriptPlaysFromDressingToTheHappyWakeUp) {
    setUp();
    auto script = engine::testing::loadScript("scripts/roads/sleep.script");
    Road r;
    // The sleep begins and ends while the script plays, so it can't be seen from the final state.
    // The flag gathers lightOff() over all frames and, once true, stays true.
    bool slept = false;
    engine::testing::playScript(r.sim, script, 14.5,
                                {.afterFrame = [&](double) { slept = slept || r.manager().lightOff(); }});
    // Shows that 14.5 s were enough for every step, so the checks below judge the whole road and
    // not a part of it.
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(r.active("/Characters/0/Figure/Clothes/1"));
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/BedView/Blanket").sprite.name(), "sleepBlanket2");
    EXPECT_EQ(r.toy().name, "2");
    EXPECT_TRUE(near(r.toy().transform().position(), {1.7f, -1.7f, -1})) << "back on its place";
    EXPECT_NEAR(r.panelScale(), 1, 1e-3f);
    EXPECT_TRUE(slept);
    EXPECT_FALSE(r.manager().lightOff()) << "awake again";
    EXPECT_FALSE(r.active("/BlackLayer"));
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

// ---- the light ------------------------------------------------------------------------------------

TEST(sleepLevel, LightOnWithinEightSecondsWakesItAngryAndCryingAndTheNextLightOffSleepsAfresh) {
    setUp();
    // Character 2, so that the lists by character are read at an index other than 0.
    Road r(2);
    r.toBed();
    SleepManager& m = r.manager();
    const std::string kid = r.kid();
    // Five seconds is past the start of the sleep but well short of its end at 8 s, so the second
    // press meets a SleepWait still running.
    r.click("/Canvas/LightButton", 5);
    r.click("/Canvas/LightButton");  // on again after 5 s
    EXPECT_FALSE(m.lightOff());
    EXPECT_EQ(r.animator().currentState(), "angry");
    EXPECT_TRUE(r.animator().enabled());
    EXPECT_TRUE(r.active(kid + "/Figure/TearL"));
    EXPECT_TRUE(r.active(kid + "/Figure/TearR"));
    EXPECT_TRUE(r.playing("BlastSound"));
    EXPECT_FALSE(r.active("/BlackLayer"));
    EXPECT_FALSE(r.active("/Characters/SleepZ1"));
    EXPECT_TRUE(r.active("/BedView/DayWindow"));
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(kid + "/Figure/Mouth").enabled());
    EXPECT_FALSE(r.active(kid + "/Figure/Mouth/SleepLip"));

    // The checks bracket the end of the crying: at about 3.9 s after the press the tears still
    // show, and at 4.1 s they and the sound are gone.
    r.sim.seconds(3.9f);
    EXPECT_TRUE(r.active(kid + "/Figure/TearL")) << "tears for 4 s";
    r.sim.seconds(0.2f);
    EXPECT_FALSE(r.active(kid + "/Figure/TearL"));
    EXPECT_FALSE(r.active(kid + "/Figure/TearR"));
    EXPECT_FALSE(r.playing("BlastSound"));
    // Past the 8 s of the first light-off: no happy wake-up was left running.
    r.sim.seconds(1);
    // 5 s asleep and about 5.1 s awake make 10.1 s since the first light-off. A SleepWait left
    // running would have set isLight back to true at 8 s and played the full-screen effect.
    EXPECT_FALSE(m.lightOff());
    EXPECT_FALSE(r.sim.get<engine::ParticleSystem>("/FullScreenEffect").isPlaying());

    // Off again: a fresh 8 s from this press.
    r.click("/Canvas/LightButton", 7.8f);
    // Still asleep after 7.8 s, so the wait began from zero and did not count the 5 s slept
    // before.
    EXPECT_TRUE(m.lightOff());
    EXPECT_FALSE(r.active(kid + "/Figure/TearL"));
    r.sim.seconds(0.3f);
    EXPECT_FALSE(m.lightOff());
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>("/FullScreenEffect").isPlaying());
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

// Guards the flip of isLight inside SleepWait. Were the flag left true, the next press would take
// the light-on branch and show the tears.
TEST(sleepLevel, AfterAHappyWakeUpTheLightSwitchPutsItToSleepAgain) {
    setUp();
    Road r;
    r.toBed();
    // 8.2 s lies past the 8 s wait, so the character is already awake when the switch is pressed
    // again.
    r.click("/Canvas/LightButton", 8.2f);
    ASSERT_FALSE(r.manager().lightOff());
    r.click("/Canvas/LightButton");
    EXPECT_TRUE(r.manager().lightOff());
    EXPECT_TRUE(r.active("/BlackLayer"));
    EXPECT_FALSE(r.active(r.kid() + "/Figure/TearL")) << "no angry wake-up for a sleep that ended";
    r.sim.seconds(8.1f);
    EXPECT_FALSE(r.manager().lightOff());
}

// ---- the toy and the bell panel -------------------------------------------------------------------

TEST(sleepLevel, TheToyGlidesBackToWhereItWasPressedEvenWhenPressedAgainMidGlide) {
    setUp();
    Road r;
    r.toBed();
    r.chooseToy("0");
    const Vector3 rest = r.toy().transform().position();
    r.sim.press(r.toy().path());
    r.sim.frame();
    EXPECT_TRUE(near(r.toy().transform().position(), kToyTouched));
    // Takes the toy well away from its place, so that the way back lasts long enough to be caught
    // in the middle.
    r.sim.moveTo(-3, 1);
    r.sim.frames(3);
    r.sim.release();
    r.sim.frame();
    r.sim.frames(3);  // gliding back
    // This point takes over from `rest` as the place to return to, because the second press
    // happens here.
    const Vector3 mid = r.toy().transform().position();
    EXPECT_FALSE(near(mid, rest));
    // isDone is true while the toy glides back and false once it has arrived, as the last check on
    // it shows.
    EXPECT_TRUE(r.sim.get<Drag>(r.toy().path()).isDone);
    // Pressed again mid-glide: moved to the blanket, but its way back is to the press point.
    r.sim.press(r.toy().path());
    r.sim.frame();
    EXPECT_TRUE(near(r.toy().transform().position(), kToyTouched));
    r.sim.release();
    r.sim.seconds(0.6f);
    // The tolerance is wider because the toy may glide on a little between the reading of `mid`
    // and the press that fixes its new way back.
    EXPECT_TRUE(near(r.toy().transform().position(), mid, 0.05f));
    EXPECT_FALSE(r.sim.get<Drag>(r.toy().path()).isDone);
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

TEST(sleepLevel, TheBellPanelOpensForToyTwoAndEveryOtherStepClosesAndResetsIt) {
    setUp();
    // One way to close the panel: a label for the failure message and the step itself. A plain
    // function pointer will do, since the lambdas capture nothing.
    struct Closer {
        const char* what;
        void (*act)(Road&);
    };
    // Each step lasts at least 0.6 s, longer than the 0.5 s scaling. The last three rename the toy
    // directly and press it, so that it is ToyTouch that closes the panel and not changetoy.
    const Closer closers[] = {
        {"a blanket", [](Road& r) { r.click("/Canvas/BedButtons/BlanketGrid/1", 0.6f); }},
        {"the blanket grid", [](Road& r) { r.click("/Canvas/BedButtons/BlanketButton", 0.6f); }},
        {"the toy grid", [](Road& r) { r.click("/Canvas/BedButtons/ToyButton", 0.6f); }},
        {"the music", [](Road& r) { r.click("/Canvas/BedButtons/MusicButton", 0.6f); }},
        {"another toy", [](Road& r) { r.click("/Canvas/BedButtons/ToysGrid/3", 0.6f); }},
        {"toy 0 pressed", [](Road& r) { r.toy().name = "0"; r.pressToy(); r.sim.seconds(0.6f); }},
        {"toy 1 pressed", [](Road& r) { r.toy().name = "1"; r.pressToy(); r.sim.seconds(0.6f); }},
        {"toy 3 pressed", [](Road& r) { r.toy().name = "3"; r.pressToy(); r.sim.seconds(0.6f); }},
    };
    for (const Closer& c : closers) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that the open panel and the lit bells come from its own
        // steps and not from the case before.
        Road r;
        r.toBed();
        r.chooseToy("2");
        ASSERT_NEAR(r.panelScale(), 1, 1e-3f);
        // The first and the last bell, so a reset that stopped early would leave one lit.
        r.click("/Canvas/Minigame/Items/Bell0");
        r.click("/Canvas/Minigame/Items/Bell3");
        r.sim.frames(2);
        ASSERT_EQ(r.litBells(), 2);
        c.act(r);
        EXPECT_NEAR(r.panelScale(), 0, 1e-3f);
        EXPECT_EQ(r.litBells(), 0);
        EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
    }

    // A toy of another name leaves the panel as it is; pressing toy "2" opens it again.
    Road r;
    r.toBed();
    r.chooseToy("2");
    r.click("/Canvas/Minigame/Items/Bell2");
    // No branch of ToyTouch matches "7", so the press moves the toy and changes nothing else.
    r.toy().name = "7";
    r.pressToy();
    EXPECT_NEAR(r.panelScale(), 1, 1e-3f);
    EXPECT_EQ(r.litBells(), 1);
    // Closes the panel through changetoy, which also names the toy "0". The rename below is
    // therefore needed before a press can open it again.
    r.click("/Canvas/BedButtons/ToysGrid/0", 0.6f);
    ASSERT_NEAR(r.panelScale(), 0, 1e-3f);
    r.toy().name = "2";
    // Held for 0.6 s so that the scaling is over when the panel is measured.
    r.pressToy(0.6f);
    EXPECT_NEAR(r.panelScale(), 1, 1e-3f);
}

TEST(sleepLevel, ToyOneSparklesAndDarkensTheWindowAndTheMusicOffLeavesBothWindowsOff) {
    setUp();
    Road r;
    r.toBed();
    r.chooseToy("1");
    r.pressToy();
    // The sparkles are children of the toy, so they are found through its present path, which now
    // ends in "1".
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>(r.toy().path() + "/Sparkle0").isPlaying());
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>(r.toy().path() + "/Sparkle1").isPlaying());
    EXPECT_FALSE(r.active("/BedView/DayWindow"));
    EXPECT_TRUE(r.active("/BedView/NightWindow"));

    r.click("/Canvas/BedButtons/MusicButton");
    EXPECT_TRUE(r.manager().musicOn());
    EXPECT_TRUE(r.active("/BedView/Music"));
    // MusicOnoff only activates this object and plays nothing itself, so a playing source shows
    // that activation starts the music.
    EXPECT_TRUE(r.sim.get<engine::AudioSource>("/BedView/Music").isPlaying());
    r.click("/Canvas/BedButtons/MusicButton");
    EXPECT_FALSE(r.manager().musicOn());
    EXPECT_FALSE(r.active("/BedView/Music"));
    // Switching off hides both windows and does not go back to the pair shown before the music.
    EXPECT_FALSE(r.active("/BedView/DayWindow"));
    EXPECT_FALSE(r.active("/BedView/NightWindow"));
}

TEST(sleepLevel, TheToyRowActsOnlyInTheBedtimeScene) {
    setUp();
    // A scene with no SleepManager, whose one object has the tag the row looks for. Only the row's
    // test of the scene name keeps ToyTouch from being called through an empty Instance.
    const engine::Json scene = {
        {"name", "Other"},
        {"camera", {{"size", 5}}},
        {"objects",
         {{{"name", "Toy"},
           {"tag", "sp"},
           {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}, {{"type", "Drag"}}}}}}}};
    Sim sim(scene);
    sim.frame();
    sim.press("Toy");
    sim.frame();
    sim.moveTo(2, 1);
    sim.frame();
    // ToyTouch would have moved it to (0.26, -2.48) on the press; here the position comes from the
    // pointer alone.
    EXPECT_TRUE(near(sim.obj("Toy").transform().position(), {2, 1, 0})) << "it follows the pointer like any drag";
    sim.release();
    sim.seconds(0.3f);
    EXPECT_TRUE(near(sim.obj("Toy").transform().position(), {0, 0, 0}));
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

// ---- the character and the clothes buttons ----------------------------------------------------------

TEST(sleepLevel, TheStoredCharacterIsShownAndOneThatIsNotOursShowsTheFirst) {
    setUp();
    struct Case {
        int stored;
        int shown;
    };
    // The scene has four characters, so 0, 1 and 3 are kept. 4 is the first index past the end, -1
    // the first below the start and 99 far outside, and all three show character 0.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{4, 0}, Case{-1, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.stored);
        Road r(c.stored);
        EXPECT_EQ(r.manager().characterIndex(), c.shown);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.active("/Characters/" + std::to_string(i)), i == c.shown) << i;
        // Goes on through dressing and sleeping to show that the clothes and the sleeping mouth
        // are taken at the same corrected index.
        r.dress(1);
        EXPECT_TRUE(r.active(r.kid() + "/Figure/Clothes/1"));
        r.click("/Canvas/Dressdone", 0.1f);
        r.click("/Canvas/LightButton");
        EXPECT_TRUE(r.active(r.kid() + "/Figure/Mouth/SleepLip"));
        EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
    }
}

TEST(sleepLevel, AClothesButtonNamedAfterNoPieceIsIgnoredAndLeavesTheCharacterDressed) {
    setUp();
    // The pieces are "0" to "2", so "3" and "-1" are numbers outside the range. "x", the empty
    // name and "1 " do not parse as whole numbers, and the last is too large for a 32-bit int.
    for (const char* bad : {"3", "-1", "x", "", "1 ", "99999999999"}) {
        SCOPED_TRACE(std::string("'") + bad + "'");
        Road r;
        // Piece 1 goes on first, so that there is something a wrong press could take off.
        r.dress(1);
        r.sim.click("/Canvas/DressGrid/2");  // aimed at the button, which is then renamed
        // The rename falls between the click and the frame that runs the handler: the click needs
        // the old path, and changeDress then reads the new name.
        r.obj("/Canvas/DressGrid/2").name = bad;
        r.sim.frame();
        EXPECT_TRUE(r.active("/Characters/0/Figure/Clothes/1")) << "still dressed";
        EXPECT_TRUE(r.sim.log().contains("names no clothes; ignored"));
        EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
    }
}

TEST(sleepLevel, PressesDuringTheGridSlidesEndWhereTheLastPressSends) {
    setUp();
    Road r;
    r.toBed();
    // The presses come about 0.1 s apart while a slide takes 0.3 s, so each one meets grids that
    // are still moving.
    r.click("/Canvas/BedButtons/ToyButton");
    r.sim.seconds(0.1f);
    r.click("/Canvas/BedButtons/BlanketButton");
    r.sim.seconds(0.1f);
    r.click("/Canvas/BedButtons/BlanketGrid/3");  // a blanket pressed while its grid is still coming
    r.sim.seconds(0.4f);
    // Both ends are checked against GridPos: the second press reversed the slide, and the blanket
    // press after it must not disturb the result.
    EXPECT_TRUE(near(r.local("/Canvas/BedButtons/BlanketGrid"), r.gridPos()));
    EXPECT_TRUE(near(r.local("/Canvas/BedButtons/ToysGrid"), r.gridPos() + Vector3{300, 0, 0}));
    // A button can be pressed while its grid is still on the way, and its picture is taken as
    // usual.
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/BedView/Blanket").sprite.name(), "sleepBlanket3");
    EXPECT_TRUE(r.noException()) << ::testing::PrintToString(r.sim.log().lines());
}

}  // namespace
