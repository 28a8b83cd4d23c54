// The bath game on its real scene file: the road from the menu tile through the tap, the toys, the
// bubbles, the washing tools and the dryer to the home button, and the edge cases of its steps.
#include "care/spa/spa_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/spa/spa_test_road.h"
#include "engine/services/preferences.h"
#include "shell/small_behaviours.h"
#include "shell/tween_helpers.h"

namespace {

using namespace spa_test;

// ---- the whole road -----------------------------------------------------------------------------

TEST(SpaLevel, PlaysFromTheMenuTileThroughEveryToyAndToolToTheHomeButton) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r("MainPage");
    const std::string tile = "/Tiles/2/2";  // the third character's bath tile
    // The tile may not be active when the menu opens, so the loop polls for at most 600 frames.
    // The assert after it turns a tile that never appears into a failure before anything is
    // clicked.
    for (int f = 0; f < 600 && !r.obj(tile).activeInHierarchy(); ++f) r.sim.frame();
    ASSERT_TRUE(r.obj(tile).activeInHierarchy());
    r.sim.click(tile);
    r.sim.frame();
    r.sim.frame();
    ASSERT_EQ(r.sim.scene(), "SpaLevel");
    EXPECT_EQ(engine::Prefs::getInt("CurrentCharacter"), 2);
    // The interstitial asked for on the way in is not ready, and the scene has changed all the
    // same: a missing ad must not hold up the game.
    EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet."));
    EXPECT_EQ(SpaManager::Instance.get(), &r.manager());
    // The stored index counts from 0, so index 2 is the third character and the other three must
    // be hidden.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.obj("/Characters/" + std::to_string(i)).activeSelf(), i == 2) << i;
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
    // Half a second leaves time for a glide after the release to show up as a changed position.
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.pos("/Null"), tapAt)) << "and does not glide anywhere";
    r.sim.seconds(2.0f);
    auto& water = r.obj("/Tub/WaterBody").transform();
    // About 2.5 s of the 5 s have passed since the press, so the water should be halfway between
    // -1.2 and -0.19, near -0.695. It rises about 0.2 per second, so the 0.03 tolerance forgives
    // roughly 0.15 s of timing drift.
    EXPECT_NEAR(water.localPosition().y, -1.2f + (1.2f - 0.19f) * 0.5f, 0.03f) << "a linear rise over 5 s";
    // This object is what the bottle must touch to make bubbles, so while it is inactive the
    // bottle has no tub to work on.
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
    // The finger is still down here: touching the body is what sets the toy off, and the later
    // release adds nothing to it.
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
    // The place is read before the release, so the comparison a second later would catch a glide
    // back to where the ship was picked up.
    const Vector3 dropped = r.pos("/ship");
    EXPECT_FALSE(r.colliderOn("/ship"));
    EXPECT_TRUE(r.drag("/ship").isStop);
    EXPECT_TRUE(r.sim.get<engine::Animation>("/ship").isPlaying());
    r.release();
    r.sim.seconds(1.0f);
    EXPECT_TRUE(near(r.pos("/ship"), dropped));
    // The animation moves the Hull child while the ship's own position stays put. The two checks
    // together need that split: animating the root would break the one above.
    EXPECT_FALSE(near(r.obj("/ship/Hull").transform().localPosition(), {0, 0, 0})) << "the hull sails about";

    // 4. The bubble maker: twenty bubbles, the ball back at its place.
    r.dropOnBody("/BubbleMaker");
    EXPECT_EQ(r.animator().currentState(), "BubbleMaker");
    EXPECT_TRUE(r.obj("/Ball").activeSelf()) << "another hand toy brings the ball back";
    EXPECT_FALSE(r.obj("/BubbleMaker").activeSelf());
    // The last of the twenty bubbles comes 6.1 s after the drop, so 6.2 s covers the whole stream.
    // Bubbles come every 0.3 s and live about 4 s, which leaves some 13 alive at this point, not
    // 20.
    r.sim.seconds(6.2f);
    EXPECT_GE(r.copies("MakerBubble"), 10) << "copies float up and go after their lifetime";
    EXPECT_EQ(r.manager().temp->name, "MakerBubble(Clone)");

    // 5. The bubble bottle over the filled tub.
    r.press(kBottle);
    r.moveTo(kTub, 1.0f);
    EXPECT_TRUE(r.playing("BubbleGen"));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>(std::string(kBottle) + "/Bubbles").isPlaying());
    // A second is 50 physics steps of 0.02 s. With 5 to 7 steps between bubbles that gives about 7
    // at the slow end, and 10 plus the first one, 11, at the fast end.
    EXPECT_GE(r.copies("Bubble"), 7);
    EXPECT_LE(r.copies("Bubble"), 11);
    r.release();

    // 6. Shampoo on the hair, the shower over everything, soap on the body, the towel.
    r.sweep(kShampoo, "drop");
    EXPECT_EQ(r.overlayStates("drop"), std::vector<bool>(3, true));
    EXPECT_TRUE(r.sim.get<engine::ParticleSystem>(std::string(kShampoo) + "/Foam").isPlaying());
    EXPECT_TRUE(r.playing("DropSound"));

    r.press(kShower);
    // The shower is moved by hand here, not swept, so that its sound can be checked while it is
    // still held and again after the release.
    for (int k = 1; k <= 4; ++k) r.moveTo(r.character() + "/waterDrop" + std::to_string(k));
    EXPECT_TRUE(r.playing("ShowerSound"));
    r.release();
    EXPECT_FALSE(r.playing("ShowerSound")) << "every release stops the shower";
    EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, true));
    r.sim.seconds(0.4f);  // back in its holder
    // The same tool has two effects depending on the overlay it touches: it shows the waterDrop
    // overlays and hides the drop ones.
    r.sweep(kShower, "drop");
    EXPECT_EQ(r.overlayStates("drop"), std::vector<bool>(3, false)) << "the shower rinses the foam";

    r.sweep(kSoap, "straw");
    EXPECT_EQ(r.overlayStates("straw"), std::vector<bool>(3, true));
    EXPECT_TRUE(r.playing("RubSound"));

    r.press(kTowel);
    // While held, the towel swaps its own sprite for the Open child. The release must undo both,
    // or the folded and the open towel would show together or not at all.
    EXPECT_FALSE(r.spriteOn(kTowel));
    EXPECT_TRUE(r.obj(std::string(kTowel) + "/Open").activeSelf());
    // The towel has to pass over both kinds of overlay, the three straw ones left by the soap and
    // the four waterDrop ones left by the shower.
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
    // The release starts further restores that end 0.6 s later. Waiting 0.7 s shows that the last
    // of them leaves the hair combed too.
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
    // The static reference is not cleared by hand in this test. It reads as absent once the
    // manager's scene is gone, so code that outlives the scene must check it before use.
    EXPECT_FALSE(SpaManager::Instance) << "the instance goes with its scene";
    r.noExceptions();
}

// ---- edge cases -----------------------------------------------------------------------------------

uint32_t plays(Road& r, const std::string& source) {
    // Counting plays catches a sound that is started a second time while it is still running,
    // which a check of whether it is playing would miss.
    return r.sim.get<engine::AudioSource>("/Sounds/" + source).playCount();
}

TEST(SpaLevel, TheTapFillsTheTubOnceAndIgnoresLaterPresses) {
    setUp();
    Road r;
    r.openTap();
    auto& water = r.obj("/Tub/WaterBody").transform();
    r.sim.seconds(2.0f);
    // Two of the five seconds have passed, so the water should be near -1.2 + 1.01 * 0.4, about
    // -0.8.
    const float midway = water.localPosition().y;
    // Pressed again while the water rises and after the tub is full: its collider is off.
    for (float wait : {0.0f, 4.0f}) {
        SCOPED_TRACE(wait);
        // The waits add up: the first press comes 2 s after the tap was opened, during the
        // filling, and the second about 6 s after it, when the tub is full.
        r.sim.seconds(wait);
        const uint32_t before = plays(r, "WaterSound");
        r.press("/Null");
        r.release();
        EXPECT_EQ(plays(r, "WaterSound"), before);
    }
    EXPECT_GT(midway, -1.2f);
    EXPECT_TRUE(near(water.localPosition(), {0, -0.19f, 0})) << "the first fill ran to its end";
    EXPECT_FALSE(r.obj("/Null/Water").activeSelf());
    EXPECT_FALSE(r.sim.get<shell::Rotate>("/Null/Handle").enabled());
    EXPECT_EQ(plays(r, "CompletionSound"), 1u) << "one filling, one completion";
    // A filling wrongly started by the second press at about 6 s would complete at about 11 s.
    // Eight more seconds reach 14 s, so its completion sound would be counted.
    r.sim.seconds(8.0f);
    EXPECT_EQ(plays(r, "CompletionSound"), 1u);
    EXPECT_TRUE(near(water.localScale(), {0.687f, 0.678f, 0.678f}));
    EXPECT_TRUE(near(r.obj("/Tub/WaterBody/WaveFront").transform().localScale(), {1.1f, 0.81f, 1.1f}));
    r.noExceptions();
}

TEST(SpaLevel, TheToysCannotBeTakenWhileTheWaterRisesAndCanOnceTheTubIsFull) {
    setUp();
    Road r;
    r.openTap();
    r.sim.seconds(2.0f);
    const Vector3 at = r.pos("/Ball");
    r.press("/Ball");
    r.moveTo(kBody);
    EXPECT_TRUE(near(r.pos("/Ball"), at)) << "its collider is still off";
    EXPECT_TRUE(r.obj("/Ball").activeSelf());
    r.release();
    EXPECT_EQ(plays(r, "ToySound"), 0u);
    // With the 2 s above this makes 5.1 s, just past the end of the filling, when the toy
    // colliders come on.
    r.sim.seconds(3.1f);
    r.dropOnBody("/Ball");
    EXPECT_FALSE(r.obj("/Ball").activeSelf());
    EXPECT_EQ(plays(r, "ToySound"), 1u);
    r.noExceptions();
}

TEST(SpaLevel, OnceTheTubIsFullAToyAndAToolHolderPulseInTurnEveryThreeSeconds) {
    setUp();
    Road r;
    r.press("/Null");  // the filling ends 5 s after this frame
    // The time is taken right after the press, before the release, so that the cycle times below
    // are measured from the true start of the water.
    const double filled = r.sim.realTime() + 5;
    r.release();
    const std::vector<std::string> toys = {"/Ball", "/Glass", "/BubbleMaker", "/FishCatcher", "/ship"};
    const std::vector<std::string> holders = {"/BottleHolder", "/ShampooHolder", "/SoapHolder",
                                              "/ShowerHolder", "/DryerHolder",   "/TowelHolder"};
    auto moving = [&](const std::vector<std::string>& objects) {
        for (const std::string& o : objects)
            if (!near(r.obj(o).transform().localScale(), {1, 1, 1})) return true;
        return false;
    };
    // Seconds into each 6 s cycle after the filling: a toy pulses for 0.6 s from 3 s, a holder
    // from 6 s (0 of the next cycle).
    std::vector<int> toyRounds(3), holderRounds(3);
    // Three cycles of 6 s end at 18 s, and the third holder pulse starts right there. The extra
    // half second is needed to see it.
    while (r.sim.realTime() < filled + 18.5) {
        r.sim.frame();
        const double t = r.sim.realTime() - filled;
        const int cycle = static_cast<int>(std::floor(t / 6));
        const double in = t - 6 * cycle;
        if (moving(toys)) {
            // A toy pulse runs from 3.0 to 3.6 s of its cycle, and 0.05 s of slack on each side
            // allows for frame timing.
            EXPECT_TRUE(t > 0 && in > 2.95 && in < 3.65) << t;
            if (cycle < 3) ++toyRounds[cycle];
        }
        if (moving(holders)) {
            // The holder pulse straddles the cycle border, so both ends of the cycle are accepted.
            // The bound on t keeps out the start of the first cycle, where no holder pulse is due.
            EXPECT_TRUE(t > 5 && (in < 0.65 || in > 5.95)) << t;
            // Rounding to the nearest multiple of 6 puts both sides of the border in one round: t
            // = 5.97 and t = 6.3 both give 1, so round 0, and t = 18.2 gives round 2.
            const int round = static_cast<int>(std::lround(t / 6)) - 1;
            if (round >= 0 && round < 3) ++holderRounds[round];
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(toyRounds[i], 10) << "a toy pulses in cycle " << i;
        EXPECT_GT(holderRounds[i], 10) << "a holder pulses at the end of cycle " << i;
    }
    r.noExceptions();
}

TEST(SpaLevel, TheBottleMakesAtMostOneBubbleEveryTenthOfASecondAndOnlyOverTheFilledTub) {
    setUp();
    Road r;
    // Before the tub is full the tub's collider is not there: the bottle does nothing.
    r.press(kBottle);
    r.moveTo(kTub, 1.0f);
    EXPECT_EQ(r.copies("Bubble"), 0);
    EXPECT_FALSE(r.playing("BubbleGen"));
    r.release();
    r.fill();

    r.press(kBottle);
    r.sim.moveTo(kTub);
    std::vector<int> madeAt;  // physics steps
    GameObject* last = nullptr;
    // Stepping physics one step at a time ties each bubble to a step number. 150 steps are 3 s,
    // enough for more than twenty bubbles.
    for (int step = 0; step < 150; ++step) {
        r.sim.fixedSteps(1);
        GameObject* t = r.manager().temp.get();
        // The manager's temp holds the last copy made, so a changed pointer means a new bubble.
        // Checking after each step misses none, because bubbles are several steps apart.
        if (t && t != last) {
            madeAt.push_back(step);
            last = t;
            const engine::Color c = r.sim.get<engine::SpriteRenderer>(t->path()).color;
            // The largest channel is the brightness of the colour, and a smallest channel of zero
            // means full saturation. The bubbles may differ in hue and in brightness from 0.5 to
            // 1, but are never greyish.
            const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            EXPECT_GE(hi, 0.5f - 1e-4f);
            EXPECT_LE(hi, 1 + 1e-4f);
            EXPECT_NEAR(lo, 0, 1e-4f) << "full saturation";
            EXPECT_EQ(c.a, 1);
            EXPECT_TRUE(near(t->transform().position(), r.pos(kBottle), 0.1f)) << "made at the bottle";
        }
    }
    // With fewer than two bubbles the loop below would compare nothing and pass, so the test stops
    // here.
    ASSERT_GE(madeAt.size(), 2u);
    for (std::size_t i = 1; i < madeAt.size(); ++i) {
        // The wait of 0.1 s is five steps of 0.02 s. Up to two more may pass before the next
        // contact step finds the bottle ready again.
        EXPECT_GE(madeAt[i] - madeAt[i - 1], 5) << "at most one per 0.1 s";
        EXPECT_LE(madeAt[i] - madeAt[i - 1], 7) << "and one soon after the wait";
    }
    r.release();
    r.noExceptions();
}

TEST(SpaLevel, TheShipIsLockedForTwentySecondsAfterEachDrop) {
    setUp();
    Road r;
    r.fill();
    r.dropOnBody("/ship");
    const Vector3 dropped = r.pos("/ship");
    EXPECT_EQ(plays(r, "ToySound"), 1u);
    r.sim.seconds(19.8f);
    EXPECT_FALSE(r.colliderOn("/ship"));
    EXPECT_TRUE(r.drag("/ship").isStop);
    // A press where it floats finds no ship to take.
    r.press("/ship");
    r.moveTo("/Ball");
    r.release();
    EXPECT_TRUE(near(r.pos("/ship"), dropped));
    // Together with the 19.8 s this passes the 20 s mark, so the two blocks of checks bracket the
    // moment of unlocking.
    r.sim.seconds(0.3f);
    EXPECT_TRUE(r.colliderOn("/ship"));
    EXPECT_FALSE(r.drag("/ship").isStop);
    EXPECT_TRUE(r.playing("HappySound"));
    r.sim.seconds(1.0f);
    // The ship is still over the body when its collider comes back on. If that contact counted as
    // a drop, isStop would be true again and the toy sound would play a second time.
    EXPECT_FALSE(r.drag("/ship").isStop) << "switched on where it floats, it is not dropped anew";
    EXPECT_EQ(plays(r, "ToySound"), 1u);
    // Free again: it follows the finger and glides back to where it was pressed.
    r.press("/ship");
    r.moveTo("/Ball");
    EXPECT_FALSE(near(r.pos("/ship"), dropped));
    r.release();
    r.sim.seconds(0.5f);
    // The ship returns to where this drag began, the spot of its first drop, and not to its place
    // at the start of the scene.
    EXPECT_TRUE(near(r.pos("/ship"), dropped));
    r.noExceptions();
}

// A hand toy on the body and what it does.
struct HandToyCase {
    const char* toy;
    // Where the toy is put while hidden, and so where it reappears when the next hand toy is
    // dropped.
    Vector3 putAt;
    const char* state;
    // The character's child object that is shown while the state plays and hidden when it ends.
    const char* prop;
    bool fishShown;
};
const HandToyCase kHandToys[] = {
    {"/Ball", {5.11f, -2.72f, 0}, "PlaywithBall", "BallProp", false},
    {"/Glass", {3.46f, -3, 0}, "GlassAnim", "GlassProp", false},
    {"/BubbleMaker", {-4.76f, -3.33f, 0}, "BubbleMaker", "WandProp", false},
    {"/FishCatcher", {-4.48f, 1.12f, 0}, "FishCatcher", "NetProp", true},
};

TEST(SpaLevel, EachHandToyPlaysItsStateOnceWithOneToySoundAndComesBackWithTheNextToy) {
    setUp();
    for (const HandToyCase& t : kHandToys) {
        SCOPED_TRACE(t.toy);
        Road r;
        r.fill();
        // The fish start in the opposite of the expected state, so the check after the drop passes
        // only if the drop itself changed them.
        r.obj("/FishParent").setActive(!t.fishShown);
        // The end of the filling has already played the happy sound, so the drops are counted from
        // this base and not from zero.
        const uint32_t happy = plays(r, "HappySound");
        r.dropOnBody(t.toy);
        EXPECT_EQ(plays(r, "ToySound"), 1u) << "one toy sound per drop, whoever plays it";
        EXPECT_EQ(plays(r, "HappySound"), happy + 1);
        EXPECT_FALSE(r.obj(t.toy).activeSelf());
        EXPECT_TRUE(near(r.pos(t.toy), t.putAt));
        EXPECT_EQ(r.animator().currentState(), t.state);
        EXPECT_TRUE(r.obj(r.character() + "/" + t.prop).activeSelf());
        EXPECT_EQ(r.obj("/FishParent").activeSelf(), t.fishShown);
        r.sim.seconds(6.6f);  // the longest state, the bubble maker's, lasts 6.5 s
        EXPECT_EQ(plays(r, "HappySound"), happy + 2) << "and once more after 6 s";
        EXPECT_FALSE(r.obj(r.character() + "/" + t.prop).activeSelf()) << "the state puts the toy down";
        EXPECT_EQ(r.animator().currentState(), "Idle") << "and the character sways idly again";
        // The next hand toy brings this one back at its place, where it can be taken again.
        const char* next = (&t == &kHandToys[0]) ? "/Glass" : "/Ball";
        r.dropOnBody(next);
        EXPECT_TRUE(r.obj(t.toy).activeSelf());
        EXPECT_TRUE(near(r.pos(t.toy), t.putAt));
        // This gap keeps the two happy waits apart, so that the counts below can tell which one
        // has ended.
        r.sim.seconds(0.3f);
        r.dropOnBody(t.toy);
        EXPECT_EQ(r.animator().currentState(), t.state) << "dropped again, it plays again";
        EXPECT_EQ(plays(r, "ToySound"), 3u);
        // Each drop has its own happy wait: the next toy's ends first, then this one's.
        const uint32_t again = plays(r, "HappySound");
        // Both waits last 6 s. After 5.8 s the next toy's, begun at least 0.3 s earlier, is past
        // 6.1 s and has played, while this toy's still has 0.2 s to go.
        r.sim.seconds(5.8f);
        EXPECT_EQ(plays(r, "HappySound"), again + 1);
        r.sim.seconds(0.3f);
        EXPECT_EQ(plays(r, "HappySound"), again + 2);
        r.noExceptions();
    }
}

TEST(SpaLevel, ABubbleMakerDropMakesTwentyBubblesFromPointFourToSixPointOneSeconds) {
    setUp();
    Road r;
    r.fill();
    r.obj("/FishParent").setActive(true);
    r.press("/BubbleMaker");
    r.sim.moveTo(kBody);
    std::vector<float> madeAt;
    float t = 0;
    GameObject* last = nullptr;
    bool dropped = false;
    for (int step = 0; step < 400; ++step) {
        r.sim.fixedSteps(1);
        // The clock starts at the step in which the toy vanishes, which marks the contact, because
        // the time the drag takes to reach the body is not part of the sequence.
        if (!dropped && !r.obj("/BubbleMaker").activeSelf()) {
            dropped = true;
            t = 0;
            EXPECT_FALSE(r.obj("/FishParent").activeSelf());
        }
        if (dropped) t += 0.02f;
        GameObject* made = r.manager().temp.get();
        if (made && made != last) {
            madeAt.push_back(t);
            last = made;
            EXPECT_TRUE(near(made->transform().position(),
                             r.obj("/BubbleTool").transform().localPosition() + Vector3{0, 1, 0}, 0.05f));
        }
    }
    r.release();
    // Twenty bubbles have nineteen gaps of 0.3 s between them, 5.7 s in all, which leads from the
    // first at 0.4 s to the last at 6.1 s.
    ASSERT_EQ(madeAt.size(), 20u);
    EXPECT_NEAR(madeAt.front(), 0.4f, 0.03f);
    EXPECT_NEAR(madeAt.back(), 6.1f, 0.05f);
    r.noExceptions();
}

TEST(SpaLevel, TwoBubbleMakerDropsMakeTwoStreamsSideBySide) {
    setUp();
    Road r;
    r.fill();
    r.dropOnBody("/BubbleMaker");
    r.sim.seconds(1.0f);
    // The bubble maker is hidden after its drop and cannot be dragged again until another hand toy
    // shows it.
    r.dropOnBody("/Glass");  // brings the bubble maker back
    r.dropOnBody("/BubbleMaker");
    int made = 0;
    GameObject* last = r.manager().temp.get();
    for (int step = 0; step < 400; ++step) {
        r.sim.fixedSteps(1);
        GameObject* m = r.manager().temp.get();
        if (m && m != last) ++made, last = m;
    }
    // The first stream has made about three bubbles before the count begins, and two made in the
    // same step change temp once, so five of the forty may be missing. A single stream could not
    // get near 35.
    EXPECT_GE(made, 20 + 20 - 5) << "the second stream does not end the first";
    r.noExceptions();
}

TEST(SpaLevel, BubblesFloatUpAndGoSoALongBathStaysBounded) {
    setUp();
    Road r;
    r.fill();
    r.press(kBottle);
    r.sim.moveTo(kTub);
    int most = 0, mostMaker = 0;
    for (int second = 0; second < 60; ++second) {
        // The handler is called directly because the finger is busy holding the bottle. A stream
        // ends after 6.1 s, so calls 10 s apart do not overlap and the limit for one stream
        // applies.
        if (second % 10 == 0) r.manager().bubbleCollider();
        r.sim.seconds(1.0f);
        most = std::max(most, r.copies("Bubble"));
        mostMaker = std::max(mostMaker, r.copies("MakerBubble"));
    }
    EXPECT_GE(most, 20);
    // Ten a second for 3.5 s are 35 bubbles, plus one at the edge. Without the lifetime the count
    // would grow through the whole minute.
    EXPECT_LE(most, 36) << "3.5 s of bubbles at most ten a second";
    EXPECT_GE(mostMaker, 10);
    EXPECT_LE(mostMaker, 14) << "4 s of bubbles one every 0.3 s";
    r.release();
    // This outlasts the 4 s life of the maker bubbles, the longer of the two, so no copy may be
    // left.
    r.sim.seconds(4.1f);
    EXPECT_EQ(r.copies("Bubble"), 0);
    EXPECT_EQ(r.copies("MakerBubble"), 0);
    EXPECT_TRUE(r.sim.exists("/Templates/Bubble")) << "the templates stay";
    EXPECT_TRUE(r.sim.exists("/Templates/MakerBubble"));
    r.noExceptions();
}

// Where the dryer goes while it is held and whether the hair is blown before the release.
struct DryerCase {
    const char* name;
    // The stops of the held dryer in order; it is released at the last one.
    std::vector<std::string> path;
    bool blownBeforeRelease;
    // Released on the head, the dryer blows again on its way back until it is off the head; the
    // restores 0.2, 0.4 and 0.6 s after the release comb the hair then.
    bool onHeadAtRelease;
};

TEST(SpaLevel, ReleasingTheDryerAnywhereCombsTheHairAndStopsItsAirAndSound) {
    setUp();
    const DryerCase cases[] = {
        {"released on the head", {kHead}, true, true},
        {"moved off the head, released on the tub", {kHead, kTub}, true, false},
        {"never on the head", {kTub, "/Ball"}, false, false},
    };
    for (const DryerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Road r;
        r.press(kDryer);
        for (const std::string& p : c.path) r.moveTo(p);
        // In the second case the dryer has left the head, yet the hair is still blown: moving away
        // does not comb it, the release does.
        EXPECT_EQ(r.hairBlown(), c.blownBeforeRelease);
        EXPECT_EQ(r.airPlaying(), c.blownBeforeRelease);
        r.release();
        // The entries are times since the release. Each pass after the first waits another 0.2 s,
        // so the checks follow the three restores.
        for (float at : {0.0f, 0.2f, 0.4f, 0.6f}) {
            SCOPED_TRACE(at);
            if (at > 0) r.sim.seconds(0.2f);
            if (at == 0 && c.onHeadAtRelease) continue;
            EXPECT_TRUE(r.hairCombed());
            EXPECT_FALSE(r.airPlaying());
            EXPECT_FALSE(r.playing("DryerSound"));
        }
        r.noExceptions();
    }
}

TEST(SpaLevel, TheDryerBackOnTheHeadWithinTheRestoresAlternatesWithThemThenBlows) {
    setUp();
    Road r;
    r.press(kDryer);
    r.moveTo(kHead);
    r.release();
    // The dryer is taken again 0.1 s after the release, before the first restore at 0.2 s, so the
    // restores are still to come while it is back on the head.
    r.sim.seconds(0.1f);
    r.press(kDryer);
    r.sim.moveTo(kHead);
    int combedWhileHeld = 0;
    for (int step = 0; step < 40; ++step) {
        r.sim.fixedSteps(1);
        // The dryer blows the hair again at a later physics step, so a combed look lasts very
        // briefly and has to be looked for after each single step.
        if (r.hairCombed()) ++combedWhileHeld;
    }
    EXPECT_GE(combedWhileHeld, 1) << "a restore of the release lands between the blowing";
    // The 40 steps are 0.8 s, which already passes the last restore at 0.6 s. From here on nothing
    // combs the hair until the next release.
    r.sim.seconds(0.2f);
    EXPECT_TRUE(r.hairBlown()) << "after the last restore the dryer wins";
    EXPECT_TRUE(r.playing("DryerSound"));
    r.release();
    r.noExceptions();
}

TEST(SpaLevel, AStoredIndexThatNamesNoCharacterShowsTheFirstAndTheDryerBlowsItsHair) {
    setUp();
    struct Case {
        int stored;
        int shown;
    };
    // The valid indices are 0 to 3. The cases take the values just outside on both sides, -1 and
    // 4, and one far out, 99, and all three must fall back to 0.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{4, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.stored);
        Road r;
        engine::Prefs::setInt("CurrentCharacter", c.stored);
        // The manager reads the stored index when its scene starts, so a new value takes effect
        // only after the scene is loaded again.
        r.sim.world().loadScene("SpaLevel");  // in again with the stored index
        r.sim.frame();
        r.sim.frame();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.obj("/Characters/" + std::to_string(i)).activeSelf(), i == c.shown) << i;
        EXPECT_EQ(r.character(), "/Characters/" + std::to_string(c.shown));
        r.press(kDryer);
        r.moveTo(kHead);
        // The dryer picks the hair by the same checked index as the character. With the raw value,
        // 99 would point past the end of the list of hairs.
        EXPECT_TRUE(r.hairBlown());
        r.release();
        r.sim.seconds(0.7f);
        EXPECT_TRUE(r.hairCombed());
        r.noExceptions();
    }
}

TEST(SpaLevel, ResetIsBindableAndClearsTheToyFlagsTwoSecondsLater) {
    setUp();
    Road r;
    r.sim.frame();
    r.obj("/FishParent").setActive(true);
    r.animator().setBool("ball", true);
    r.animator().setBool("glass", true);
    // The routine is started by its name, so this fails if the name is no longer bound. No frame
    // passes before the next check, so hiding the fish must happen at once, ahead of the wait.
    r.manager().startCoroutine("Reset");
    EXPECT_FALSE(r.obj("/FishParent").activeSelf());
    r.sim.seconds(1.9f);
    EXPECT_TRUE(r.animator().getBool("ball"));
    // The flags are still set at 1.9 s and cleared at 2.1 s, which brackets the two-second wait.
    r.sim.seconds(0.2f);
    EXPECT_FALSE(r.animator().getBool("ball"));
    EXPECT_FALSE(r.animator().getBool("glass"));
    r.noExceptions();
}

}  // namespace
