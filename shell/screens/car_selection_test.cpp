// The car selection screen on its real scene: the pages with the move-replacement rule, the car
// table, car numbers outside it, overlapping presses, the home button, and a play-through.
#include "shell/screens/car_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/tween/tween.h"
#include "shell/screens/register_screens.h"
#include "shell/small_behaviours.h"

namespace {

using engine::GameObject;
using engine::testing::Sim;
using shell::selectionManager;

constexpr float kFrame = 1.0f / 60;

class CarSelectionTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first test, because each Sim loads a scene whose component types
    // must be registered by then.
    static void SetUpTestSuite() { shell::registerScreens(); }

    static selectionManager& manager(Sim& sim) { return sim.get<selectionManager>("Manager"); }
    // Four cars to a page: car 7 gives (7 - 1) / 4 + 1 = 2, so /CarCanvas/Page2/7.
    static std::string carPath(int n) {
        return "/CarCanvas/Page" + std::to_string((n - 1) / 4 + 1) + "/" + std::to_string(n);
    }
    // `page` counts from 0 like `counter`, while the scene's object names count from 1.
    static float pageX(Sim& sim, int page) {
        return sim.obj("/CarCanvas/Page" + std::to_string(page + 1)).transform().localPosition().x;
    }
    static bool markShown(Sim& sim, int page) {
        return sim.obj("/Canvas/PageMark" + std::to_string(page + 1)).activeSelf();
    }
    static bool beltRunning(Sim& sim, int belt) {
        return sim.get<engine::Animator>("/Belts/Belt" + std::to_string(belt + 1)).enabled();
    }
    // One entry for each roller, in child order, so a comparison checks their number as well as
    // their state.
    static std::vector<bool> rollersOn(Sim& sim, int belt) {
        std::vector<bool> on;
        for (engine::Transform* r :
             sim.obj("/Belts/Belt" + std::to_string(belt + 1) + "/Rollers").transform().children())
            on.push_back(r->gameObject().getComponent<shell::Rotate>()->enabled());
        return on;
    }
    // Summed over the whole list, since the pick is random and a test cannot know which sound
    // played.
    static uint32_t soundsPlayed(Sim& sim) {
        uint32_t n = 0;
        for (const auto& s : manager(sim).RandomSounds) n += s->playCount();
        return n;
    }
    // The racing scene cannot be loaded here, so each request leaves one such line in the log;
    // counting the lines counts the requests.
    static int racingRequests(Sim& sim) { return count(sim, "Scene 'RacingLevel' couldn't be loaded"); }
    static int count(Sim& sim, const std::string& prefix) {
        int n = 0;
        for (const std::string& line : sim.log().lines())
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    // A car button press as the interface makes it: the button is selected, then the handler runs.
    static void pressCar(Sim& sim, GameObject& button) {
        // Level1 takes the car number from the selected object, so the selection has to be set
        // first.
        engine::EventSystem::setSelectedGameObject(&button);
        manager(sim).Level1();
    }
};

// ---- pages

TEST_F(CarSelectionTest, NextAndBackLeaveEveryPageButTheCurrentOneAtMinusTwenty) {
    struct Case {
        const char* presses;  // N next, B back
        int counter;
    };
    // In NNNB the third N is ignored, so one B is enough to get back to page 1; a counter that ran
    // on to 3 would end at 2.
    const Case cases[] = {{"", 0},   {"N", 1},   {"NN", 2},   {"NNN", 2}, {"B", 0},
                          {"NB", 0}, {"NNB", 1}, {"NNBB", 0}, {"NNNB", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("presses '") + c.presses + "'");
        Sim sim("CarSelection");
        sim.frame();
        for (const char* p = c.presses; *p; ++p) {
            sim.click(*p == 'N' ? "/Canvas/NextButton" : "/Canvas/BackButton");
            // Longer than the 0.5 s move, so the pages are at rest before the next press.
            sim.seconds(0.6f);
        }
        EXPECT_EQ(manager(sim).counter, c.counter);
        // The current page received two moves in the press (away, then here): the later won.
        for (int page = 0; page < 3; ++page) {
            EXPECT_FLOAT_EQ(pageX(sim, page), page == c.counter ? 0.0f : -20.0f) << "page " << page;
            EXPECT_EQ(sim.obj("/CarCanvas/Page" + std::to_string(page + 1)).transform().localPosition().y,
                      0.0f);
            EXPECT_EQ(markShown(sim, page), page == c.counter) << "companion " << page;
        }
    }
}

TEST_F(CarSelectionTest, APageMoveIsAHalfSecondBounceAndNoPressAtTheEndsStartsOne) {
    Sim sim("CarSelection");
    sim.frame();
    // The calls follow one another with no frame between them, so the pages have not moved yet and
    // the surviving moves all start together.
    manager(sim).Back();  // on page 0: nothing
    manager(sim).Next();
    manager(sim).Next();
    manager(sim).Next();  // on page 2: nothing
    EXPECT_EQ(manager(sim).counter, 2);
    // Page 2 comes in from -20 and page 0 goes out from 0; page 1 was sent here and then away.
    for (int f = 1; f <= 30; ++f) {
        sim.frame(kFrame);
        // The expected share of the way: at frame 15, 15/60 s out of 0.5 s is 0.5, which the ease
        // then bends. The min keeps rounding at frame 30 from passing 1.
        const float k = engine::evaluateEase(engine::Ease::easeOutBounce, std::min(1.0f, f * kFrame / 0.5f));
        EXPECT_NEAR(pageX(sim, 2), -20 + 20 * k, 1e-3) << "frame " << f;
        EXPECT_NEAR(pageX(sim, 0), -20 * k, 1e-3) << "frame " << f;
        EXPECT_FLOAT_EQ(pageX(sim, 1), -20.0f);
    }
}

// ---- cars

TEST_F(CarSelectionTest, EachCarStartsItsBeltAndSlidesSidewaysAtItsOwnHeightOverFiveSeconds) {
    struct Car {
        int n, belt;
        float toX;
    };
    // Cars four apart share a belt. Belts 0 and 1 send theirs to +20, belts 2 and 3 to -20.
    const Car table[] = {{1, 0, 20},  {5, 0, 20},  {9, 0, 20},   {2, 1, 20},  {6, 1, 20},  {10, 1, 20},
                         {3, 2, -20}, {7, 2, -20}, {11, 2, -20}, {4, 3, -20}, {8, 3, -20}, {12, 3, -20}};
    for (const Car& c : table) {
        SCOPED_TRACE("car " + std::to_string(c.n));
        // A fresh scene for each car, because a belt started by an earlier press would still be
        // running.
        Sim sim("CarSelection");
        sim.frame();
        GameObject& car = sim.obj(carPath(c.n));
        ASSERT_EQ(manager(sim).Cars.at(c.n - 1).get(), &car);
        const engine::Vector3 from = car.transform().localPosition();
        std::vector<engine::Vector3> start;
        for (int n = 1; n <= 12; ++n) start.push_back(sim.obj(carPath(n)).transform().localPosition());
        pressCar(sim, car);
        // The fallback -99 is not a value that a car in the table stores, so a missing write shows
        // up; a fallback of 0 would hide it for car 1.
        EXPECT_EQ(engine::Prefs::getInt("CurrentCar", -99), c.n - 1);
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(beltRunning(sim, b), b == c.belt) << "belt " << b;
            EXPECT_EQ(rollersOn(sim, b), std::vector<bool>(6, b == c.belt)) << "belt " << b;
        }
        sim.seconds(2.5f);
        engine::Vector3 half = car.transform().localPosition();
        EXPECT_NEAR(half.x, from.x + (c.toX - from.x) * 0.5f, 0.05f);  // linear
        EXPECT_FLOAT_EQ(half.y, from.y);
        // Together 5.1 s, just past the end of the slide, so the target can be compared exactly.
        sim.seconds(2.6f);
        EXPECT_EQ(car.transform().localPosition(), (engine::Vector3{c.toX, from.y, 0}));
        // The other cars stayed; the belt still runs and nothing stops it.
        for (int n = 1; n <= 12; ++n)
            if (n != c.n) {
                EXPECT_EQ(sim.obj(carPath(n)).transform().localPosition(), start[n - 1]) << "car " << n;
            }
        EXPECT_TRUE(beltRunning(sim, c.belt));
        // The request came at 2 s and failed, which is why the screen and the slide lasted long
        // enough to be checked to the end.
        EXPECT_EQ(racingRequests(sim), 1);
        EXPECT_EQ(sim.scene(), "CarSelection");
    }
}

TEST_F(CarSelectionTest, NumbersOutsideTheTableWriteTheirValueMoveNothingAndStillLoad) {
    struct Case {
        const char* name;
        int written;
    };
    const Case cases[] = {{"0", -1}, {"13", 12}, {"-5", -6}, {"-2147483648", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim("CarSelection");
        sim.frame();
        std::vector<engine::Vector3> before;
        for (int n = 1; n <= 12; ++n) before.push_back(sim.obj(carPath(n)).transform().localPosition());
        // A bare object will do as the button: Level1 reads nothing from it but its name.
        pressCar(sim, *sim.world().createObject(c.name));
        EXPECT_EQ(engine::Prefs::getInt("CurrentCar", -99), c.written);
        EXPECT_EQ(soundsPlayed(sim), 1u);  // at once
        // The checks at 1.9 s and then 2.1 s after the press bracket the 2 s wait.
        sim.seconds(1.9f);
        EXPECT_EQ(racingRequests(sim), 0);
        sim.seconds(0.2f);
        EXPECT_EQ(racingRequests(sim), 1);
        for (int b = 0; b < 4; ++b) EXPECT_FALSE(beltRunning(sim, b));
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(sim.obj(carPath(n)).transform().localPosition(), before[n - 1]);
    }
}

TEST_F(CarSelectionTest, AButtonNameThatIsNoNumberEndsThePressAtOnce) {
    for (const char* name : {"car", "", "7 ", "99999999999"}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        Sim sim("CarSelection");
        sim.frame();
        GameObject* button = sim.world().createObject(name);
        engine::EventSystem::setSelectedGameObject(button);
        // Invoked by name through MethodCall, so that the exception ends up in the log; calling
        // Level1 directly would let it escape into the test.
        engine::MethodCall{.target = &sim.obj("Manager"), .method = "Level1"}.invoke();
        // Parsing comes first in Level1, so nothing has been saved, played or started when it
        // fails.
        EXPECT_FALSE(engine::Prefs::hasKey("CurrentCar"));
        EXPECT_EQ(soundsPlayed(sim), 0u);
        sim.seconds(3);
        EXPECT_EQ(racingRequests(sim), 0);
        for (int b = 0; b < 4; ++b) EXPECT_FALSE(beltRunning(sim, b));
        EXPECT_EQ(count(sim, "Exception in selectionManager.Level1"), 1);
    }
}

TEST_F(CarSelectionTest, TwoPressesWithinTwoSecondsLoadTwiceEachTwoSecondsAfterItsPress) {
    Sim sim("CarSelection");
    sim.frame();
    pressCar(sim, sim.obj(carPath(1)));
    sim.seconds(1.0f);
    pressCar(sim, sim.obj(carPath(2)));
    EXPECT_EQ(soundsPlayed(sim), 2u);
    EXPECT_EQ(engine::Prefs::getInt("CurrentCar"), 1);
    // The presses are at 0 s and 1 s. The checks fall at 1.95 s (no request), 2.05 s (one), 2.95 s
    // (still one) and 3.05 s (two).
    sim.seconds(0.95f);
    EXPECT_EQ(racingRequests(sim), 0);
    sim.seconds(0.1f);
    EXPECT_EQ(racingRequests(sim), 1);
    sim.seconds(0.9f);
    EXPECT_EQ(racingRequests(sim), 1);
    sim.seconds(0.1f);
    EXPECT_EQ(racingRequests(sim), 2);
    EXPECT_TRUE(beltRunning(sim, 0));
    EXPECT_TRUE(beltRunning(sim, 1));
}

TEST_F(CarSelectionTest, HomeAsksForMainAndTheScreenStays) {
    Sim sim("CarSelection");
    sim.frame();
    manager(sim).Home();
    // loadScene only notes the wish; the next frame tries the load and logs the failure.
    EXPECT_EQ(sim.world().pendingScene(), std::optional<std::string>("main"));
    sim.frame();
    EXPECT_EQ(count(sim, "Scene 'main' couldn't be loaded"), 1);
    EXPECT_EQ(sim.scene(), "CarSelection");
}

// ---- the main road, through the scene's own buttons

TEST_F(CarSelectionTest, PlayThroughLeafToTheSecondPageAndChooseCarSeven) {
    Sim sim("CarSelection");
    sim.frame();
    sim.click("/Canvas/NextButton");
    sim.seconds(0.6f);
    ASSERT_FLOAT_EQ(pageX(sim, 1), 0.0f);
    // Car 7 is on the page just brought in; its height is read before the tap to compare with the
    // end of the slide.
    const float y = sim.obj("7").transform().localPosition().y;
    sim.click("7");
    sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("CurrentCar"), 6);
    EXPECT_TRUE(beltRunning(sim, 2));
    EXPECT_EQ(soundsPlayed(sim), 1u);
    sim.seconds(2.05f);
    EXPECT_EQ(racingRequests(sim), 1);
    EXPECT_EQ(sim.scene(), "CarSelection");
    sim.seconds(3.0f);
    EXPECT_EQ(sim.obj("7").transform().localPosition(), (engine::Vector3{-20, y, 0}));
    // The rollers of the chosen belt turn.
    const float before = sim.obj("/Belts/Belt3/Rollers/Roller1").transform().localEulerAngles().z;
    sim.fixedSteps(5);
    EXPECT_NE(sim.obj("/Belts/Belt3/Rollers/Roller1").transform().localEulerAngles().z, before);
    // The failed racing load left this screen in place, so its home button still answers.
    sim.click("/Canvas/HomeButton");
    sim.frame();
    EXPECT_EQ(count(sim, "Scene 'main' couldn't be loaded"), 1);
    EXPECT_EQ(sim.scene(), "CarSelection");
}

}  // namespace
