// The pouring and stirring chain on a small kitchen scene: the bowl and the flour arrive, the
// tools pour into the bowl in turn, the spoon stirs to completion and the panel shows; the
// donuts branch sends the bowl aside for the hand mixer; a lingering spoon completes once; the
// drag script's border and its manager lookup.
#include "kitchen/dough_shake/cake_making_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "common/drag_test_scene.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/road.h"
#include "kitchen/dough_shake/making_drag.h"
#include "kitchen/oven/cake_making_drag4.h"
#include "kitchen/register_kitchen.h"
#include "shell/tween_helpers.h"

namespace {

using engine::Json;
using engine::Vector3;
using engine::testing::Sim;
using kitchen::CakeMakingManager;
using kitchen::MakingDrag;

// The arrival slot: where the next tool, or the spoon, comes to rest once the previous one has
// poured.
const Vector3 kSlot{-2.3f, -3.35f, 0};

Json pulse() {
    return {{"type", "ScaleHelper2"}, {"FinalScale", {1.2, 1.2, 1}}, {"loopType", "pingPong"}, {"time", 0.5}};
}

// Alpha starts at 0, so any opacity a test reads later was added by the pouring or stirring code.
Json layer(const std::string& name, bool active = false, bool pulsing = true) {
    Json comps = Json::array({Json{{"type", "SpriteRenderer"}, {"color", {1, 1, 1, 0}}}});
    if (pulsing) comps.push_back(pulse());
    return {{"name", name}, {"active", active}, {"components", comps}};
}

// A tool off screen below, with `children` layers (child 0 its stream).
Json tool(const std::string& name, float x, float y, int children, const std::string& tag = "Untagged",
          const std::string& script = "MakingDrag") {
    // The children are named after the tool plus their index, so the flour's stream is
    // "/flour/flour0"; they start inactive because `layer` defaults to that.
    Json o = drag_test::draggable(name, x, y, tag, Json::object(), 0, script);
    o["components"].push_back(pulse());
    o["components"].push_back({{"type", "SpriteRenderer"}});
    o["children"] = Json::array();
    for (int c = 0; c < children; ++c) o["children"].push_back(layer(name + std::to_string(c)));
    return o;
}

Json sound(const std::string& name) {
    return {{"name", name}, {"components", Json::array({Json{{"type", "AudioSource"}, {"clip", "dragSound"}}})}};
}

// Neither playing on wake nor looping, so a system found playing was started by the manager and
// does not run on by itself.
Json particles(const std::string& name) {
    return {{"name", name},
            {"components", Json::array({Json{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"looping", false}}})}};
}

// Builds the scene with the bowl and tools parked outside the play area; the manager's own moves
// have to bring them in. `flourScript` swaps the drag script on the flour alone, leaving the other
// tools on MakingDrag.
Json kitchenScene(const std::string& sceneName, const std::string& flourScript = "MakingDrag") {
    Json bowl = {{"name", "bowl"},
                 {"position", {6, -8, 0}},
                 {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}}})},
                 {"children", Json::array()}};
    // Layers 0 to 4 in the order the manager addresses them. Layer 2, the egg, starts hidden so
    // that a test can see it appear; the stirred layer follows as child 5 and has no pulse.
    for (int c = 0; c <= 4; ++c) bowl["children"].push_back(layer("l" + std::to_string(c), c != 2));
    bowl["children"].push_back(layer("stirred", true, false));
    Json objects = Json::array({
        bowl,
        tool("flour", -8, -8, 1, "Untagged", flourScript),
        tool("waterjug", -8, -12, 2),
        tool("Egg", -8, -16, 4),
        tool("MilkJug", -8, -20, 2),
        tool("Sugar", -8, -24, 1),
        tool("spoon", -8, -28, 1, "mixingitem"),
        [] {
            // The mixer is built in place because it needs an Animator with a "running" flag
            // besides the usual tool parts.
            Json mixer = tool("HandGrander", 9, -8, 0);
            mixer["components"].push_back(
                {{"type", "Animator"}, {"parameters", Json{{"running", false}}}});
            return mixer;
        }(),
        {{"name", "Hand"}, {"active", false}},
        {{"name", "Panel"}, {"active", false}},
        {{"name", "Bar"}, {"active", false}, {"components", Json::array({Json{{"type", "Slider"}}})}},
        sound("Touch"), sound("Leave"), sound("Dry"), sound("Wet"), sound("Mix"), sound("EggCrack"),
        sound("Place"), sound("Motor"), sound("Speak"),
        particles("Full"), particles("Mixing"),
        {{"name", "Black Strip"},
         {"position", {0, 4, 0}},
         {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {20, 0.5}}, {"isTrigger", true}}})}},
    });
    // The manager is appended last, and tests depend on that: one erases the final object to
    // remove it, others find it third from the end after adding two objects of their own. Anything
    // added after it here would break those lookups.
    objects.push_back({{"name", "Manager"},
                       {"components",
                        Json::array({Json{{"type", "CakeMakingManager"},
                                          {"MakingBowl", "/bowl"},
                                          {"Flour", "/flour"},
                                          {"WaterJug", "/waterjug"},
                                          {"Eggs", "/Egg"},
                                          {"MilkJug", "/MilkJug"},
                                          {"Sugar", "/Sugar"},
                                          {"spoon", "/spoon"},
                                          {"HandGrander", "/HandGrander"},
                                          {"hand", "/Hand"},
                                          {"LevelComplete", "/Panel"},
                                          {"statusSlider", "/Bar"},
                                          {"TouchSound", "/Touch"},
                                          {"LeaveSound", "/Leave"},
                                          {"flourSound", "/Dry"},
                                          {"waterSound", "/Wet"},
                                          {"MixingSound", "/Mix"},
                                          {"eggsound", "/EggCrack"},
                                          {"ItemPlaceSound", "/Place"},
                                          {"JocerMachineSound", "/Motor"},
                                          {"SpeakingSound", "/Speak"},
                                          {"SpeakingSoundClips", {"dragSound"}},
                                          {"FullParti", "/Full"},
                                          {"ps", "/Mixing"}}})}});
    return drag_test::dragScene(sceneName, objects);
}

// A running kitchen with short helpers for positions, drag scripts and the pouring chain, so that
// the tests read as a sequence of player actions.
struct Kitchen {
    Sim sim;
    // The comma expression registers the kitchen's types before the scene is handed to the
    // simulation, which needs them to build the components named in it. The one frame after that
    // lets the manager start before a test looks at anything.
    explicit Kitchen(const std::string& name, const std::string& flourScript = "MakingDrag")
        : sim((kitchen::registerKitchen(), kitchenScene(name, flourScript)), 1) {
        sim.frame();
    }
    Vector3 pos(const std::string& p) { return sim.obj(p).transform().position(); }
    MakingDrag& drag(const std::string& p) { return sim.get<MakingDrag>(p); }
    // The default tolerance of 0.01 units absorbs the end of a glide; a test that needs an exact
    // return passes a tighter one.
    bool at(const std::string& p, Vector3 where, float eps = 1e-2f) {
        return Vector3::Distance(pos(p), where) <= eps;
    }
    // Drags the tool onto the bowl and lets it go.
    void pourIntoBowl(const std::string& p) {
        // The bowl's position is read at the time of the drop, since it moves during the scene.
        // Two frames while still held let the contact register, and the frame after the release
        // lets the drop be handled.
        const Vector3 b = pos("/bowl");
        drag_test::dragTo(sim, p, b.x, b.y);
        sim.frames(2);
        sim.release();
        sim.frame();
    }
    void noExceptions() {
        // A failure inside a script or sequence is logged by the engine's guard instead of
        // reaching the test, so tests have to ask for it explicitly at their end.
        engine::testing::expectNoExceptions(sim);
    }
    // Pours flour, water, egg, milk and sugar in turn, checking that each next tool arrives.
    void pourAll() {
        // The bowl takes 1 s and the flour waits 1 s before its own 1 s move, so both have landed
        // at 2 s; the extra 0.1 s is margin. A failed ASSERT in this helper leaves the helper, not
        // the test that called it.
        sim.seconds(2.1f);
        ASSERT_TRUE(at("/bowl", {1.15f, -3.64f, 0}));
        ASSERT_TRUE(at("/flour", {-2.38f, -4, 0}));
        const char* order[] = {"/flour", "/waterjug", "/Egg", "/MilkJug", "/Sugar"};
        // Sugar has no entry because what follows it depends on the scene: the spoon for the cup
        // cakes, the hand mixer for the donuts. The calling tests check that part.
        const char* next[] = {"/waterjug", "/Egg", "/MilkJug", "/Sugar", nullptr};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(order[i]);
            pourIntoBowl(order[i]);
            // The drop locks the tool and turns its collider off, so it can be neither dragged
            // again nor reported as a second contact while it pours.
            EXPECT_TRUE(drag(order[i]).isStop);
            EXPECT_FALSE(sim.get<engine::BoxCollider2D>(order[i]).enabled());
            sim.seconds(i == 2 ? 5.5f : 7.0f);  // the egg's sequence is shorter
            // By now the whole sequence is over: the used tool is hidden and its successor stands
            // in the slot, ready for the next round of the loop.
            EXPECT_FALSE(sim.obj(order[i]).activeSelf());
            if (next[i]) {
                ASSERT_TRUE(at(next[i], kSlot)) << pos(next[i]).x << "," << pos(next[i]).y;
            }
        }
    }
};

// Follows the cup cake scene from the first pour to the panel, with the spoon kept pressed beyond
// the end of the stirring to show that lingering contact changes nothing.
TEST(DoughKitchen, CupCakeRoadPoursStirsAndCompletesOnce) {
    Kitchen k("CupCakeDoughMaking");
    k.pourAll();
    EXPECT_TRUE(k.sim.obj("/bowl/l2").activeSelf());  // the egg is in
    EXPECT_TRUE(k.sim.get<shell::ScaleHelper2>("/bowl/l4").enabled());
    ASSERT_TRUE(k.at("/spoon", kSlot));

    // The spoon stays in the bowl: the stirred layer fills, then the spoon leaves and the
    // completion runs once even though the spoon keeps touching while it departs.
    const Vector3 b = k.pos("/bowl");
    k.sim.press("/spoon");
    k.sim.frame();
    k.sim.moveTo(b.x, b.y);
    // The frame limit turns a spoon that never finishes into a failure on the next line instead of
    // an endless loop.
    for (int f = 0; f < 2000 && !k.drag("/spoon").isStop; ++f) k.sim.frame();
    ASSERT_TRUE(k.drag("/spoon").isStop);
    // The layer began at alpha 0 and the stirring ends at 0.8; the tolerance leaves room for the
    // last step's overshoot.
    EXPECT_NEAR(k.sim.get<engine::SpriteRenderer>("/bowl/stirred").color.a, 0.8f, 0.0015f);
    EXPECT_TRUE(k.sim.get<engine::AudioSource>("/Mix").isPlaying());
    // The completion begins 1 s after the stirring and shows the panel 3 s into its run, about 4 s
    // in all. So the panel is still hidden at 2.5 s and visible at 4.5 s.
    k.sim.seconds(2.5f);
    EXPECT_FALSE(k.sim.obj("/Panel").activeSelf());
    k.sim.seconds(2.0f);
    EXPECT_TRUE(k.sim.obj("/Panel").activeSelf());
    // Hidden by the completion itself, although this scene never brought the mixer in.
    EXPECT_FALSE(k.sim.obj("/HandGrander").activeSelf());
    k.sim.release();
    // Long enough for a second completion to have run, had the release or the lingering contact
    // started one.
    k.sim.seconds(6);
    // The stirring did not go on past its end.
    EXPECT_NEAR(k.sim.get<engine::SpriteRenderer>("/bowl/stirred").color.a, 0.8f, 0.0015f);
    k.noExceptions();
}

// The donuts branch after the sugar: the bowl makes room, the mixer and its bar come in, and the
// spoon stays away.
TEST(DoughKitchen, DonutsSugarSendsTheBowlAsideForTheMixer) {
    Kitchen k("DonutsDoughMaking");
    k.pourAll();
    EXPECT_TRUE(k.at("/bowl", {-2.2f, -3.35f, 0}));
    EXPECT_TRUE(k.at("/HandGrander", {2.4f, -3.35f, 0}));
    EXPECT_TRUE(k.sim.obj("/Bar").activeSelf());
    EXPECT_FALSE(k.at("/spoon", kSlot));  // the spoon is not brought

    // Held, the mixer runs its animation; let go, it stops with its motor sound.
    k.sim.get<engine::AudioSource>("/Motor").play();
    // Pressed where it stands, away from the bowl, so the animation seen here comes from holding
    // the mixer and not from mixing.
    k.sim.press("/HandGrander");
    k.sim.frame();
    EXPECT_TRUE(k.sim.get<engine::Animator>("/HandGrander").getBool("running"));
    k.sim.release();
    k.sim.frame();
    EXPECT_FALSE(k.sim.get<engine::Animator>("/HandGrander").getBool("running"));
    // The motor was set playing by the test beforehand, so its silence shows that the release
    // stops it.
    EXPECT_FALSE(k.sim.get<engine::AudioSource>("/Motor").isPlaying());
    k.noExceptions();
}

// Drives the bar to its end with one long press, then checks from three sides that the end happens
// once: the bar's value, the sounds and the panel.
TEST(DoughKitchen, DonutsMixerOnTheBowlFillsTheBarAndCompletesOnce) {
    Kitchen k("DonutsDoughMaking");
    k.pourAll();
    const Vector3 b = k.pos("/bowl");
    k.sim.press("/HandGrander");
    k.sim.frame();
    k.sim.moveTo(b.x, b.y);
    auto& bar = k.sim.get<engine::Slider>("/Bar");
    // The bar being hidden marks the end of the mixing. At 0.0007 a call, 0.9 takes about 1286
    // calls from zero, so the limit of 2000 frames leaves room and still stops a run that never
    // ends.
    for (int f = 0; f < 2000 && k.sim.obj("/Bar").activeSelf(); ++f) k.sim.frame();
    ASSERT_FALSE(k.sim.obj("/Bar").activeSelf());
    // The tolerance admits an overshoot of one step of 0.0007 but not of two, which would be
    // 0.0014.
    EXPECT_NEAR(bar.value(), 0.9f, 0.001f);
    EXPECT_FALSE(k.sim.get<engine::ParticleSystem>("/Mixing").isPlaying());
    // Held on the bowl past the end: nothing more rises or plays.
    k.sim.seconds(1.5f);
    EXPECT_NEAR(bar.value(), 0.9f, 0.001f);
    EXPECT_FALSE(k.sim.get<engine::AudioSource>("/Motor").isPlaying());
    k.sim.release();
    // With the 1.5 s already passed this makes 3.5 s, just beyond the 3 s the completion needs to
    // show its panel.
    k.sim.seconds(2);
    EXPECT_TRUE(k.sim.obj("/Panel").activeSelf());
    // Hiding the panel by hand makes a second completion visible: it would show the panel again
    // within the 5 s that follow.
    k.sim.obj("/Panel").setActive(false);
    k.sim.seconds(5);
    EXPECT_FALSE(k.sim.obj("/Panel").activeSelf());  // the completion ran once
    k.noExceptions();
}

// The flour carries the oven's drag script here, and the manager has to treat its drop the same
// way. The steps are spelled out instead of calling `pourAll`, which looks for a MakingDrag on
// each tool it pours.
TEST(DoughKitchen, TheOvenScriptForwardsTheSameToolContacts) {
    Kitchen k("CupCakeDoughMaking", "CakeMakingDrag4");
    k.sim.seconds(2.1f);
    k.pourIntoBowl("/flour");
    EXPECT_TRUE(k.sim.get<kitchen::CakeMakingDrag4>("/flour").isStop);
    k.sim.seconds(7);
    EXPECT_FALSE(k.sim.obj("/flour").activeSelf());
    EXPECT_TRUE(k.at("/waterjug", kSlot));
    k.noExceptions();
}

TEST(DoughKitchen, MakeDraggableAddsOneScriptOnly) {
    Kitchen k("CupCakeDoughMaking");
    engine::GameObject& bowl = k.sim.obj("/bowl");
    // The bowl comes from the scene without a drag script, so this call adds one and the next must
    // return that same object. The flour already has its script, which must be returned instead of
    // a second one.
    MakingDrag& added = kitchen::makeDraggable(bowl);
    EXPECT_EQ(&kitchen::makeDraggable(bowl), &added);
    EXPECT_EQ(&kitchen::makeDraggable(k.sim.obj("/flour")), &k.drag("/flour"));
    k.noExceptions();
}

// Covers a tool dragged into the strip along the top: it goes home while still pressed, and the
// release afterwards leaves it usable.
TEST(DoughKitchen, TheBorderSendsAToolBackUntilTheNextRelease) {
    Kitchen k("CupCakeDoughMaking");
    k.sim.seconds(2.1f);
    k.sim.press("/flour");
    k.sim.frame();
    // Straight up from the flour's resting place to the height of "Black Strip", which is centred
    // at y = 4 and 20 units wide.
    k.sim.moveTo(-2.38f, 4);
    for (int f = 0; f < 30 && !k.drag("/flour").done2; ++f) k.sim.frame();
    ASSERT_TRUE(k.drag("/flour").done2);
    // Checked before the release and with a tighter tolerance: the tool is back at its resting
    // place although the press is still held up at the strip.
    EXPECT_TRUE(k.at("/flour", {-2.38f, -4, 0}, 1e-3f));
    k.sim.release();
    k.sim.frame();
    // The release must not count as a pour: the tool stays unlocked and pulses again, ready for
    // another try.
    EXPECT_FALSE(k.drag("/flour").isStop);
    EXPECT_TRUE(k.sim.get<shell::ScaleHelper2>("/flour").enabled());
    k.noExceptions();
}

TEST(DoughKitchen, ComplteStartedTwiceShowsThePanelOnce) {
    Kitchen k("CupCakeDoughMaking");
    auto& m = k.sim.get<CakeMakingManager>("/Manager");
    // Started by name, which bypasses `completeOnce`, so this exercises the guard inside the
    // sequence itself.
    m.startCoroutine("Complte");
    k.sim.seconds(1);
    m.startCoroutine("Complte");
    // The first run shows the panel at 3 s and this check falls at 3.2 s. A second run begun at 1
    // s would show it at 4 s, well inside the wait after the panel is hidden.
    k.sim.seconds(2.2f);
    EXPECT_TRUE(k.sim.obj("/Panel").activeSelf());
    k.sim.obj("/Panel").setActive(false);
    k.sim.seconds(4);
    EXPECT_FALSE(k.sim.obj("/Panel").activeSelf());  // the second start did nothing
    k.noExceptions();
}

// "BigLoadedImage" is outside input: only strict Base64 of a picture within the decoder's limits
// becomes the image's sprite, and only when "First2" is 1; anything else leaves the image as it
// was and says why. "BigAds" shows whatever the picture does.
TEST(DoughKitchen, TheStoredPictureIsShownOnlyWhenItDecodesAndFirst2IsOne) {
    kitchen::registerKitchen();
    struct Case {
        const char* what;
        const char* stored;
        bool shown;
    };
    // The refused cases stop at different stages: some at the Base64 step, others at the image
    // decoder, which turns down both bytes that are no picture and a picture declared too large.
    // The last case passes every stage.
    const Case cases[] = {
        {"empty", "", false},
        {"not Base64", "this is <not> base64!", false},
        {"Base64 of a non-picture", "R0lGODlhIG5vdCBhIHBpY3R1cmUgYXQgYWxs", false},
        {"a header claiming a huge picture",
         "iVBORw0KGgoAAAANSUhEUgABhqAAAYagCAYAAACoUgvIAAAADklEQVR4nGP4z8AAQv8BD/kD/YURmXYAAAAASUVORK5CYII=", false},
        {"a valid 2 x 1 PNG",
         "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8AAQv8BD/kD/YURmXYAAAAASUVORK5CYII=", true},
    };
    // Each case runs with both values, ten runs in all, so a valid picture is also seen to be
    // ignored when "First2" is 0.
    for (int first2 : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", First2 " + std::to_string(first2));
            Json scene = kitchenScene("DoughMaking");
            scene["objects"].push_back({{"name", "Ads"}, {"active", false}});
            scene["objects"].push_back(
                {{"name", "Photo"},
                 {"components", Json::array({Json{{"type", "Image"}, {"sprite", "doughPanel"}, {"color", {0.5, 0.5, 0.5, 1}}}})}});
            // Two objects were added after the manager, which puts it third from the end; the
            // assertion below catches a change in that order before the wrong object is edited.
            Json& manager = scene["objects"][scene["objects"].size() - 3]["components"][0];
            ASSERT_EQ(manager["type"], "CakeMakingManager");
            manager["BigAds"] = "/Ads";
            manager["tempImage"] = "/Photo";
            Sim sim(scene, 1);
            // The preferences have to be in place before the first frame, because the manager
            // reads them once, in its start.
            engine::Prefs::setInt("First2", first2);
            engine::Prefs::setString("BigLoadedImage", c.stored);
            sim.frame();
            const auto& photo = sim.get<engine::Image>("/Photo");
            const bool shown = c.shown && first2 == 1;
            EXPECT_TRUE(sim.obj("/Ads").activeSelf());
            EXPECT_EQ(photo.sprite.name(), shown ? "BigLoadedImage" : "doughPanel");
            // The scene tints the image half grey, so 1 shows that the loader reset the colour and
            // 0.5 that it left the image alone.
            EXPECT_FLOAT_EQ(photo.color.r, shown ? 1.0f : 0.5f);
            if (shown) {
                const engine::SpriteInfo& info = photo.sprite.info();
                ASSERT_TRUE(info.pixels);
                EXPECT_EQ(info.pixels->width, 2);
                EXPECT_EQ(info.pixels->height, 1);
                // Four bytes a pixel: index 0 is the first pixel's red, and index 6 is 4 + 2, the
                // second pixel's blue.
                EXPECT_EQ(info.pixels->rgba[0], 255);  // red, then blue
                EXPECT_EQ(info.pixels->rgba[6], 255);
                // Two pixels give 0.02 units, which is 100 pixels to the unit.
                EXPECT_FLOAT_EQ(info.size.x, 0.02f);
            } else if (first2 == 1) {
                // A reason is expected only with "First2" at 1; with 0 the loader is not entered
                // and has nothing to report.
                EXPECT_TRUE(sim.log().contains("Stored picture")) << ::testing::PrintToString(sim.log().lines());
            }
            EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
        }
    }
}

// The pieces' nudges: one piece every 1.5 s, pieces in the juicer left alone, a fruit the scene
// lacks skipped; without fruit the cycle ends at once instead of spinning without a wait.
TEST(DoughKitchen, StartBlinkingNudgesPiecesInTurnAndEndsWithoutFruit) {
    {
        Kitchen k("CupCakeDoughMaking");
        auto& m = k.sim.get<CakeMakingManager>("/Manager");
        // This scene sets no "Fruit", so the list is empty. The count is compared without running
        // a frame in between: the sequence must already have ended inside the call that started
        // it.
        const int before = k.sim.world().runningRoutines(m);
        m.startCoroutine("StartBlinking");
        EXPECT_EQ(k.sim.world().runningRoutines(m), before);
        k.sim.frame();
        k.noExceptions();
    }
    kitchen::registerKitchen();
    Json scene = kitchenScene("DoughMaking");
    // Three pieces without positions of their own, so they rest at the fruit's height, y = 2. The
    // middle one is tagged "Player", the mark of a piece already in the juicer.
    Json fruit = {{"name", "Apple"}, {"position", {0, 2, 0}}, {"children", Json::array()}};
    for (int p = 0; p < 3; ++p)
        fruit["children"].push_back({{"name", "Piece" + std::to_string(p)}, {"tag", p == 1 ? "Player" : "Untagged"}});
    scene["objects"].push_back(fruit);
    scene["objects"].push_back({{"name", "Pear"}, {"position", {4, 2, 0}}});  // no pieces
    // The manager is third from the end again, after the apple and the pear.
    scene["objects"][scene["objects"].size() - 3]["components"][0]["Fruit"] = {"/Apple", "/Pear"};
    Sim sim(scene, 1);
    sim.frame();
    auto& m = sim.get<CakeMakingManager>("/Manager");
    m.startCoroutine("StartBlinking");
    // The highest each piece gets within a span of seconds.
    auto peak = [&](float seconds) {
        // Starts from the resting height, so a result of exactly 2 means that the piece never rose
        // during the span.
        float top[3] = {2, 2, 2};
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            sim.frame();
            for (int p = 0; p < 3; ++p)
                top[p] = std::max(top[p], sim.obj("/Apple/Piece" + std::to_string(p)).transform().position().y);
        }
        return std::array<float, 3>{top[0], top[1], top[2]};
    };
    // Nudges fall at 1.5, 3 and 4.5 s for the apple's three pieces. The spans measured are 0 to
    // 1.4 s, then up to 5.9, 10.3 and 11.5 s, so their edges lie just before a nudge is due.
    auto first = peak(1.4f);
    EXPECT_FLOAT_EQ(first[0], 2);  // nothing before the first 1.5 s
    auto round = peak(4.5f);       // the apple's three pieces
    EXPECT_GT(round[0], 2.1f);
    EXPECT_FLOAT_EQ(round[1], 2);  // in the juicer: left alone
    EXPECT_GT(round[2], 2.1f);
    // The pear's turns fall at 6, 7.5 and 9 s and move nothing. If it were skipped without taking
    // its time, the apple's first piece would rise at 6 s, inside this span.
    auto pear = peak(4.4f);  // the pear has no pieces: skipped, in time
    EXPECT_LT(pear[0], 2.01f);
    // The apple's turn returns at 10.5 s, which this last span contains.
    auto again = peak(1.2f);  // back to the apple
    EXPECT_GT(again[0], 2.1f);
    // With fruit in the list the sequence keeps cycling, unlike the empty case at the top of the
    // test.
    EXPECT_GT(sim.world().runningRoutines(m), 0);
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

TEST(DoughKitchen, RowsDoNothingWhenTheManagerHasGoneWithItsScene) {
    { Kitchen k("CupCakeDoughMaking"); }  // its manager published itself, then the scene went
    // The static handle outlives the scene but is weak, so it reads as null instead of pointing at
    // the destroyed manager.
    EXPECT_EQ(CakeMakingManager::Instance(), nullptr);
    Json scene = kitchenScene("CupCakeDoughMaking");
    auto& objs = scene["objects"];
    // The manager is the last object `kitchenScene` adds, so this removes it and nothing else.
    objs.erase(objs.end() - 1);  // no manager in this scene
    Sim other(scene, 1);
    other.frame();
    // With no manager to bring the bowl in, it is still at its scene position (6, -8), and the
    // flour is dragged there for a real contact.
    drag_test::dragTo(other, "/flour", 6, -8);
    other.frames(3);
    other.release();
    other.frame();
    // The contact finds no manager and is dropped, so the flour is not locked as poured and the
    // release sends it home like any missed drop.
    EXPECT_FALSE(other.get<MakingDrag>("/flour").isStop);  // not poured
    EXPECT_TRUE(other.get<MakingDrag>("/flour").isDone);   // gliding back
    EXPECT_FALSE(other.log().contains("Exception in")) << ::testing::PrintToString(other.log().lines());
}

}  // namespace
