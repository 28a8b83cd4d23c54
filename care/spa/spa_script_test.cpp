// The bath game's pointer road (scripts/roads/spa.script), the input file that
// `minigames --scene SpaLevel --script` plays, run through the same script runner headless, with
// the state checked between its steps.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/spa/spa_test_road.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/services/preferences.h"
#include "engine/testing/road.h"

namespace {

using namespace spa_test;

// Each overlay set is checked once shown and once hidden again: "drop" is on at 9.2 and off at
// 10.4, when "waterDrop" is on. A tool that adds its own overlays but fails to clear the earlier
// ones therefore fails here.
TEST(SpaLevelScript, ThePointerRoadPlaysTheBathToTheHomeButton) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    auto script = engine::testing::loadScript("scripts/roads/spa.script");
    Road r;

    using engine::testing::Checkpoint;
    const std::string c = "/Characters/0/";
    // The lambdas hold `r` by reference, so the Road has to outlive the run that calls them.
    const std::vector<Checkpoint> checks = {
        {5.5, [&] { EXPECT_TRUE(r.colliderOn("/Ball")) << "the tub is full"; }},
        {6.5,
         [&] {
             // After the fill, the ball must be gone and the ship locked before bubbles are
             // counted.
             EXPECT_FALSE(r.obj("/Ball").activeSelf());
             EXPECT_TRUE(r.drag("/ship").isStop);
         }},
        {8.4, [&] { EXPECT_GE(r.copies("Bubble"), 5); }},
        {9.2, [&] { EXPECT_EQ(r.overlayStates("drop"), std::vector<bool>(3, true)); }},
        {10.4,
         [&] {
             EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, true));
             EXPECT_EQ(r.overlayStates("drop"), std::vector<bool>(3, false));
         }},
        {11.2, [&] { EXPECT_EQ(r.overlayStates("straw"), std::vector<bool>(3, true)); }},
        {12.4,
         [&] {
             EXPECT_EQ(r.overlayStates("straw"), std::vector<bool>(3, false));
             EXPECT_EQ(r.overlayStates("waterDrop"), std::vector<bool>(4, false));
         }},
        {13.4, [&] { EXPECT_TRUE(r.hairBlown()); }},
        {14.4, [&] { EXPECT_TRUE(r.hairCombed()); }},
    };
    // Comparing the returned count with the table size makes the test fail when a checkpoint is
    // not counted.
    EXPECT_EQ(engine::testing::playRoad(r.sim, script, checks, 15.0), checks.size());
    EXPECT_TRUE(script.done());
    // The bath scene has been left by now, so these last checks read the Sim and the preferences,
    // not scene paths.
    EXPECT_EQ(r.sim.scene(), "MainPage");
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_FALSE(r.sim.log().contains("Exception in")) << ::testing::PrintToString(r.sim.log().lines());
}

}  // namespace
