// The exit panel in the first scene's fixture: the back key shows it, No parks it, the quit
// button ends the app, and a later scene's copy gives way to the first panel.
#include "shell/screens/exit_panel.h"

#include <gtest/gtest.h>

#include "engine/ads/fake_ads.h"
#include "engine/core/main_thread.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/testing/sim.h"
#include "shell/ads_controller.h"

using namespace engine;
using engine::testing::Sim;
using shell::ExitPanel;
using shell::GoogleAdMobController;

namespace {

class ExitPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerEngine();
        registerInput();
        shell::registerAds(Registry::global());
        shell::registerExitPanel(Registry::global());
    }
    void SetUp() override {
        MainThreadQueue::instance().markMainThread();
        MainThreadQueue::instance().drain();
        ads::setCurrent(std::make_shared<ads::FakeAds>());  // for the fixture's ads controller
    }
    void TearDown() override {
        ads::setCurrent(nullptr);
        MainThreadQueue::instance().drain();
        ExitPanel::Instance = nullptr;
        GoogleAdMobController::Instance = nullptr;
    }
    static engine::testing::SimOptions fixture() {
        engine::testing::SimOptions o;
        o.scenesDir = "shell/screens/testdata";
        return o;
    }
    static InputSystem& input(Sim& sim) { return *sim.world().system<InputSystem>(); }
    // A press of the back key: down and up, both taken by the next frame.
    static void tapBack(Sim& sim) {
        input(sim).keyDown(KeyCode::Escape);
        input(sim).keyUp(KeyCode::Escape);
    }
    static Vector3 panelAt(Sim& sim) { return sim.obj("Panel").transform().localPosition(); }
};

TEST_F(ExitPanelTest, TheBackKeyShowsThePanelAndNoParksItOffScreenStillActive) {
    Sim sim("AdsFixture", 1, fixture());
    sim.frame();
    GameObject& panel = sim.obj("Panel");
    ExitPanel& exitPanel = sim.get<ExitPanel>("ExitPanel");
    EXPECT_EQ(ExitPanel::Instance.get(), &exitPanel);
    EXPECT_EQ(exitPanel.transform().parent(), nullptr);  // detached from "Services"
    EXPECT_TRUE(exitPanel.gameObject().persistent());
    EXPECT_FALSE(panel.activeSelf());

    tapBack(sim);
    sim.frame();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(panelAt(sim), Vector3(0, 0, 0));

    // The No button's binding, by name.
    EXPECT_TRUE(callMethod(exitPanel, "No"));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(panelAt(sim), Vector3(1700, 0, 0));
    sim.frames(3);
    EXPECT_EQ(panelAt(sim), Vector3(1700, 0, 0));

    // No also activates a panel that was switched off, and the next press brings it back.
    panel.setActive(false);
    exitPanel.No();
    EXPECT_TRUE(panel.activeSelf());
    tapBack(sim);
    sim.frame();
    EXPECT_EQ(panelAt(sim), Vector3(0, 0, 0));
}

TEST_F(ExitPanelTest, HoldingTheBackKeyActsOnceAndOnlyANewPressActsAgain) {
    Sim sim("AdsFixture", 1, fixture());
    sim.frame();
    ExitPanel& exitPanel = sim.get<ExitPanel>("ExitPanel");
    input(sim).keyDown(KeyCode::Escape);
    sim.frame();
    EXPECT_EQ(panelAt(sim), Vector3(0, 0, 0));
    exitPanel.No();
    sim.frames(5);  // still held
    EXPECT_EQ(panelAt(sim), Vector3(1700, 0, 0));
    input(sim).keyUp(KeyCode::Escape);
    sim.frame();
    EXPECT_EQ(panelAt(sim), Vector3(1700, 0, 0));
    input(sim).keyDown(KeyCode::Escape);
    sim.frame();
    EXPECT_EQ(panelAt(sim), Vector3(0, 0, 0));
}

TEST_F(ExitPanelTest, TheQuitButtonEndsTheAppWithExitCodeZero) {
    Sim sim("AdsFixture", 1, fixture());
    sim.frame();
    Application::quit(3);  // a later request replaces an earlier one
    EXPECT_TRUE(callMethod(sim.get<ExitPanel>("ExitPanel"), "ExitApplication"));
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
}

TEST_F(ExitPanelTest, ACopyInALaterSceneDestroysItselfAndTheFirstPanelServesThatScene) {
    Sim sim("AdsFixture", 1, fixture());
    sim.frame();
    ExitPanel& first = sim.get<ExitPanel>("ExitPanel");
    sim.world().loadScene("Later");
    sim.frame();
    ASSERT_EQ(sim.scene(), "Later");
    sim.seconds(2);
    EXPECT_EQ(ExitPanel::Instance.get(), &first);
    EXPECT_FALSE(sim.exists("LaterExitPanel"));
    EXPECT_FALSE(sim.exists("LaterPanel"));
    EXPECT_TRUE(sim.exists("Game"));
    EXPECT_FALSE(sim.exists("Menu"));  // the first scene itself is gone

    tapBack(sim);
    sim.frame();
    EXPECT_TRUE(sim.obj("Panel").activeSelf());
    EXPECT_EQ(panelAt(sim), Vector3(0, 0, 0));
}

TEST_F(ExitPanelTest, ASceneWithoutThePanelChildFailsToLoad) {
    Json scene = {
        {"name", "Broken"},
        {"objects",
         Json::array({{{"name", "Exit"}, {"components", Json::array({{{"type", "ExitPanel"}}})}}})}};
    try {
        Sim sim(scene);
        FAIL() << "the scene loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("child 0"), std::string::npos) << e.what();
    }
}

}  // namespace
