// The ads controller driven through the ads test double: the start step, initialisation on
// another thread, every ad kind's load results and events, showing with its delayed reload, the
// app-open expiry, the rewarded paths, the smaller operations, and a headless run with the desktop
// stand-in.
#include "shell/ads_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/ads/desktop_ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/core/main_thread.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/testing/sim.h"

using namespace engine;
using namespace engine::ads;
using engine::testing::Sim;
using shell::GoogleAdMobController;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

// Notes what the scene's listeners of the controller's events were called with.
struct AdEventProbe : Behaviour {
    // The list is static, so it outlives each probe and is shared by every scene in the process.
    // SetUp clears it, and a test that runs several cases in one body must clear it again if it
    // compares notes per case.
    static std::vector<std::string>& notes() {
        static std::vector<std::string> n;
        return n;
    }
    void Note(std::string what) { notes().push_back(std::move(what)); }
    // Registering Note under this string is what lets the listener entries in the scene JSON reach
    // it. Renaming one without the other breaks the binding.
    static void describe(Describer<AdEventProbe>& d) { d.method("Note", &AdEventProbe::Note); }
};

// Builds a listener list with a single entry. The target path has to match the name of the
// top-level Probe object in launchScene, and the note text is what ends up in notes().
Json listener(const char* note) {
    return Json::array({{{"target", "/Probe"}, {"method", "Note"}, {"arg", note}}});
}

// The controller under a parent (it must detach) with a listener on each of its six events.
Json launchScene() {
    // All six events are wired, including the failed-to-show and reward ones that the tests expect
    // to stay silent. Without a listener there, a check that notes() is empty would pass no matter
    // what the controller raised.
    Json controller = {{"type", "GoogleAdMobController"},
                       {"OnAdLoadedEvent", listener("loaded")},
                       {"OnAdFailedToLoadEvent", listener("failed to load")},
                       {"OnAdOpeningEvent", listener("opening")},
                       {"OnAdFailedToShowEvent", listener("failed to show")},
                       {"OnUserEarnedRewardEvent", listener("reward")},
                       {"OnAdClosedEvent", listener("closed")}};
    // Ads sits below Root so that a null parent after the first frame proves that the controller
    // detached itself. As a top-level object it would have no parent to begin with.
    return {{"name", "Launch"},
            {"objects",
             Json::array(
                 {{{"name", "Root"},
                   {"children", Json::array({{{"name", "Ads"}, {"components", Json::array({controller})}}})}},
                  {{"name", "Probe"}, {"components", Json::array({{{"type", "AdEventProbe"}}})}}})}};
}

// Each ad kind gets its own unit id, so a request sent with the wrong unit shows up in the
// recorded call text. The child-directed setting keeps its default here, which the first test sees
// configured as unspecified.
Settings testSettings() {
    Settings s;
    s.bannerAdUnitId = "banner-unit";
    s.interstitialAdUnitId = "interstitial-unit";
    s.rewardedAdUnitId = "rewarded-unit";
    s.rewardedInterstitialAdUnitId = "rewarded-interstitial-unit";
    s.appOpenAdUnitId = "app-open-unit";
    s.testDeviceId = "DEVICE-1";
    s.adKeyword = "kids";
    return s;
}

// A fixed moment, 480000 hours after the clock's epoch, so the four-hour expiry can be checked
// exactly and without reading the real time.
const GoogleAdMobController::LocalClock::time_point kLaunchTime{std::chrono::hours(480000)};

class AdsControllerTest : public ::testing::Test {
protected:
    // Types must be in the registry before a Sim builds a scene, because the scene JSON names its
    // components by type string.
    static void SetUpTestSuite() {
        registerEngine();
        registerInput();
        shell::registerAds(Registry::global());
        Registry::global().add<AdEventProbe>("AdEventProbe");
    }
    // The test thread is marked as the main one and the queue emptied before the fake is
    // installed, so work queued by an earlier test cannot run in this one. The settings and the
    // SDK must both be in place before a Sim runs its first frame, which is when the controller
    // reads them.
    void SetUp() override {
        MainThreadQueue::instance().markMainThread();
        MainThreadQueue::instance().drain();
        setCurrent(fake);
        Settings::setCurrent(testSettings());
        // The lambda captures the fixture, so it must not outlive it; TearDown puts a clock
        // without a capture back.
        GoogleAdMobController::localNow = [this] { return clock; };
        AdEventProbe::notes().clear();
    }
    // Sims are locals of the test bodies and are already gone here. Clearing Instance leaves the
    // singleton place free for the next test, since a controller that finds a living one destroys
    // itself.
    void TearDown() override {
        setCurrent(nullptr);
        MainThreadQueue::instance().drain();  // hand-overs left behind find no controller
        Settings::setCurrent(Settings{});
        GoogleAdMobController::localNow = [] { return GoogleAdMobController::LocalClock::now(); };
        GoogleAdMobController::Instance = nullptr;
    }

    // Runs the start step and, unless asked not to, completes initialisation; then forgets what
    // was called and logged so far.
    void launch(Sim& sim, bool initialise = true) {
        // The first frame runs the start step. Completing initialisation only queues a hand-over,
        // so a second frame is needed before the banner and interstitial requests are made.
        sim.frame();
        if (initialise) {
            fake->completeInitialization();
            sim.frame();
        }
        // Only the record of calls is emptied. After a full launch banner number 1 still exists
        // and one interstitial load is still waiting for its result, and many tests build on both.
        fake->clearCalls();
        sim.log().clear();
    }
    // A new SDK for the next launch within one test, so that no earlier controller's
    // subscriptions or ad numbers carry over.
    void freshSdk() {
        // Must be called before the Sim is created, as the controller subscribes to whichever SDK
        // is current during its start step. Numbering restarts too, so each case can expect names
        // such as appOpen#1.
        fake = std::make_shared<FakeAds>();
        setCurrent(fake);
    }
    static GoogleAdMobController& ads(Sim& sim) { return sim.get<GoogleAdMobController>("Ads"); }
    static const Lines& notes() { return AdEventProbe::notes(); }

    std::shared_ptr<FakeAds> fake = std::make_shared<FakeAds>();
    // localNow reads this member at each call, so assigning to it moves the controller's time at
    // once, with no frames run.
    GoogleAdMobController::LocalClock::time_point clock = kLaunchTime;
};

// ---- start-up

TEST_F(AdsControllerTest, StartConfiguresInitialisesAndSubscribesInOrderAsTheSingleton) {
    Sim sim(launchScene());
    EXPECT_TRUE(fake->calls().empty());  // nothing before the start step
    sim.frame();
    // The exact order matters: the request configuration, with its test devices, has to be set
    // before the SDK is initialised. The device id from the settings is appended after SIMULATOR.
    EXPECT_EQ(fake->calls(), (Lines{"setIOSAppPauseOnBackground(true)",
                                    "setRequestConfiguration(unspecified; SIMULATOR,DEVICE-1)", "initialize",
                                    "subscribeAppStateChanged"}));
    GoogleAdMobController& c = ads(sim);
    // The controller started as a child of Root. Together these checks show that it became the
    // singleton, left its parent and was marked to survive a scene change.
    EXPECT_EQ(GoogleAdMobController::Instance.get(), &c);
    EXPECT_EQ(c.transform().parent(), nullptr);
    EXPECT_TRUE(c.gameObject().persistent());
    // Initialisation has not been completed, so ten further frames must not produce a banner or
    // interstitial request.
    sim.frames(10);
    EXPECT_EQ(fake->calls().size(), 4u);  // nothing further until the SDK reports back
}

TEST_F(AdsControllerTest, ChildDirectedTreatmentIsASetting) {
    struct Case {
        const char* setting;
        const char* configured;
    };
    // Every case replaces the settings and the SDK before its own Sim exists, because the value is
    // sent during the first frame. The configuration is the second recorded call, hence index 1.
    for (const Case& c : {Case{"unspecified", "unspecified"}, Case{"true", "true"}, Case{"false", "false"}}) {
        Settings s = testSettings();
        s.childDirectedTreatment = c.setting;
        Settings::setCurrent(s);
        freshSdk();
        Sim sim(launchScene());
        sim.frame();
        EXPECT_EQ(fake->calls().at(1),
                  std::string("setRequestConfiguration(") + c.configured + "; SIMULATOR,DEVICE-1)");
    }

    // A value the SDK does not know falls back to unspecified with one line naming it, and the
    // start step goes on to initialise the SDK, so ads still load.
    Settings s = testSettings();
    s.childDirectedTreatment = "yes";
    Settings::setCurrent(s);
    freshSdk();
    Sim sim(launchScene());
    sim.frame();
    EXPECT_EQ(fake->calls(), (Lines{"setIOSAppPauseOnBackground(true)",
                                    "setRequestConfiguration(unspecified; SIMULATOR,DEVICE-1)", "initialize",
                                    "subscribeAppStateChanged"}));
    // The unknown value must be handled inside the start step. An exception escaping from it would
    // end the step before the initialize call expected above.
    EXPECT_FALSE(sim.log().contains("Exception in"));
    int named = 0;
    // Each comparison adds 0 or 1, so this counts lines, not occurrences. The quotes are part of
    // the search, which limits it to lines that quote the value.
    for (const std::string& line : sim.log().lines()) named += line.find("\"yes\"") != std::string::npos;
    EXPECT_EQ(named, 1);
    fake->completeInitialization();
    sim.frame();
    // Four calls belong to the start step, so more than four means that completing initialisation
    // led to further requests.
    EXPECT_TRUE(fake->calls().size() > 4u);  // the banner and interstitial requests follow
}

TEST_F(AdsControllerTest, InitialisationOnAnotherThreadRequestsBannerAndInterstitialOnTheMainThread) {
    Sim sim(launchScene());
    launch(sim, /*initialise*/ false);

    // The completion arrives on a foreign thread, where the controller may do no more than queue
    // its work. The single recorded runInMainThread is that hand-over.
    fake->completeInitialization(/*onOtherThread*/ true);
    EXPECT_EQ(fake->calls(), (Lines{"runInMainThread"}));
    EXPECT_TRUE(sim.log().lines().empty());  // nothing acts before the main thread takes over

    sim.frame();
    EXPECT_EQ(sim.log().lines(),
              (Lines{"Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad."}));
    // The banner's size is asked for before the view is created, and the banner request comes
    // wholly before the interstitial one. The keyword from the settings appears in both load
    // calls.
    EXPECT_EQ(fake->calls(), (Lines{"runInMainThread", "fullWidthAnchoredAdaptiveBannerSize",
                                    "createBannerView(banner-unit; adaptive full-width x 50; top)",
                                    "banner#1.loadAd(kids)", "loadInterstitialAd(interstitial-unit; kids)"}));
    EXPECT_EQ(ads(sim).bannerView, fake->banners().at(0));

    // A new banner request destroys the current banner first.
    fake->clearCalls();
    // The old view has to be destroyed before its handle is overwritten, otherwise nothing would
    // be left to destroy it through. The new view is number 2, which tells the two apart in the
    // calls.
    ads(sim).RequestBannerAd();
    EXPECT_EQ(fake->calls(), (Lines{"banner#1.destroy()", "fullWidthAnchoredAdaptiveBannerSize",
                                    "createBannerView(banner-unit; adaptive full-width x 50; top)",
                                    "banner#2.loadAd(kids)"}));
}

// ---- banner

TEST_F(AdsControllerTest, BannerEventsLogAndRaiseTheirEventsOnTheMainThread) {
    struct Case {
        std::function<void(FakeBannerView&)> fire;
        std::string line;
        Lines notes;
    };
    // Each row raises one signal and gives the log line and the listener notes it should cause.
    // The paid event has no listener of its own, so its notes are empty, and its value is logged
    // as the plain number, 1500000.
    const Case cases[] = {
        {[](FakeBannerView& b) { b.loaded.raise(); }, "Banner ad loaded.", {"loaded"}},
        {[](FakeBannerView& b) { b.loadFailed.raise(LoadAdError{"No fill."}); },
         "Banner ad failed to load with error: No fill.",
         {"failed to load"}},
        {[](FakeBannerView& b) { b.fullScreenContentOpened.raise(); }, "Banner ad opening.", {"opening"}},
        {[](FakeBannerView& b) { b.fullScreenContentClosed.raise(); }, "Banner ad closed.", {"closed"}},
        {[](FakeBannerView& b) {
             b.paid.raise(AdValue{1500000, "USD"});
         },
         "Banner ad received a paid event. (currency: USD, value: 1500000",
         {}},
    };
    Sim sim(launchScene());
    launch(sim);
    // This is the banner requested by launch. All five cases share it, so the log and notes are
    // cleared before each one.
    std::shared_ptr<FakeBannerView> banner = fake->banners().at(0);
    for (const Case& c : cases) {
        sim.log().clear();
        AdEventProbe::notes().clear();
        // Raised away from the main thread: until the next frame neither a log line nor a listener
        // call may appear, since scene listeners are to run on the main thread only.
        FakeAds::runOnOtherThread([&] { c.fire(*banner); });
        EXPECT_TRUE(sim.log().lines().empty()) << c.line;
        EXPECT_TRUE(notes().empty()) << c.line;
        sim.frame();
        EXPECT_EQ(sim.log().lines(), Lines{c.line});
        EXPECT_EQ(notes(), c.notes) << c.line;
    }
}

TEST_F(AdsControllerTest, BannerShowHideAndDestroy) {
    Sim sim(launchScene());
    launch(sim, /*initialise*/ false);
    GoogleAdMobController& c = ads(sim);
    // Hiding and destroying without a banner are silent, while showing logs a line. The single
    // line expected below therefore covers all three calls.
    c.RemoveBannerAd();
    c.DestroyBannerAd();
    c.ShowBannerAd();  // no banner yet: the failure is logged, nothing else happens
    EXPECT_EQ(sim.log().lines(), (Lines{"There is no banner view to show."}));
    EXPECT_TRUE(fake->calls().empty());

    // Initialisation was held back, so this direct request creates the first banner and it is
    // number 1.
    c.RequestBannerAd();
    std::shared_ptr<FakeBannerView> banner = fake->banners().at(0);
    fake->clearCalls();
    sim.log().clear();
    c.ShowBannerAd();
    // From here the fake's show fails with this message. The call is still recorded, so two shows
    // are expected but only one log line, which comes from the second.
    banner->failShowWith("Banner view is not ready.");
    c.ShowBannerAd();
    c.RemoveBannerAd();
    c.DestroyBannerAd();
    EXPECT_EQ(fake->calls(),
              (Lines{"banner#1.show()", "banner#1.show()", "banner#1.hide()", "banner#1.destroy()"}));
    EXPECT_EQ(sim.log().lines(), (Lines{"Banner view is not ready."}));
    EXPECT_EQ(c.bannerView, banner);  // destroying keeps the handle
}

// ---- full-screen kinds: loads and events

struct Kind {
    // One row of a table that lets the same test bodies run over all four full-screen kinds. The
    // name only labels failures in the trace output.
    const char* name;
    std::function<void(GoogleAdMobController&)> request;
    // The full text of the recorded call, including the unit id and keyword from testSettings, so
    // changing those settings means changing this too.
    const char* loadCall;
    // Delivers a load result; answers the ad delivered (or nullptr).
    std::function<std::shared_ptr<FullScreenAd>(FakeAds&, bool withAd, std::optional<LoadAdError>)> deliver;
    // Reads the controller's member for this kind as the common base type, so one pointer
    // comparison works for every kind.
    std::function<std::shared_ptr<FullScreenAd>(GoogleAdMobController&)> held;
    // Tests index into this list: 0 requesting, 1 loaded, 2 load error, 3 no ad. Entry 2 is only a
    // prefix, to which the error's message is added.
    Lines loadLines;   // requesting, loaded, load error + message, no ad
    // The order is the one in which the event test raises the signals. Entries 4 and 5 are
    // prefixes that the test completes with the error message and the paid amount.
    Lines eventLines;  // opened, closed, impression, click, failed to show + message, paid
};

// Only Ad is named by the callers; the two member function pointers are deduced. Make creates the
// ad in the fake, which numbers it, and Complete answers the latest pending load of that kind.
template <class Ad, class Make, class Complete>
std::shared_ptr<FullScreenAd> deliverWith(FakeAds& fake, bool withAd, std::optional<LoadAdError> error,
                                          Make make, Complete complete) {
    // Without an ad the result carries a null pointer, which lets a row describe an error alone,
    // an ad alone, both, or neither.
    std::shared_ptr<Ad> ad = withAd ? (fake.*make)() : nullptr;
    (fake.*complete)(ad, std::move(error), /*onOtherThread*/ true);
    // The result was handed over from another thread, so the caller must run a frame before the
    // controller holds the returned ad.
    return ad;
}

std::vector<Kind> kinds() {
    using C = GoogleAdMobController;
    // Positions matter: other tests take entry 0 as the interstitial and entries 1 and 2 as the
    // two rewarded kinds. The texts are compared letter for letter with the controller's log, so
    // they must follow its exact spelling.
    return {
        {"interstitial",
         [](C& c) { c.RequestAndLoadInterstitialAd(); },
         "loadInterstitialAd(interstitial-unit; kids)",
         [](FakeAds& f, bool withAd, std::optional<LoadAdError> e) {
             return deliverWith<InterstitialAd>(f, withAd, e, &FakeAds::newInterstitialAd,
                                                &FakeAds::completeLastInterstitialLoad);
         },
         [](C& c) -> std::shared_ptr<FullScreenAd> { return c.interstitialAd; },
         {"Requesting Interstitial ad.", "Interstitial ad loaded.",
          "Interstitial ad failed to load with error: ", "Interstitial ad failed to load."},
         {"Interstitial ad opening.", "Interstitial ad closed.", "Interstitial ad recorded an impression.",
          "Interstitial ad recorded a click.",
          "Interstitial ad failed to show with error: ", "Interstitial ad received a paid event."}},
        {"rewarded",
         [](C& c) { c.RequestAndLoadRewardedAd(); },
         "loadRewardedAd(rewarded-unit; kids)",
         [](FakeAds& f, bool withAd, std::optional<LoadAdError> e) {
             return deliverWith<RewardedAd>(f, withAd, e, &FakeAds::newRewardedAd,
                                            &FakeAds::completeLastRewardedLoad);
         },
         [](C& c) -> std::shared_ptr<FullScreenAd> { return c.rewardedAd; },
         {"Requesting Rewarded ad.", "Rewarded ad loaded.",
          "Rewarded ad failed to load with error: ", "Rewarded ad failed to load."},
         {"Rewarded ad opening.", "Rewarded ad closed.", "Rewarded ad recorded an impression.",
          "Rewarded ad recorded a click.",
          "Rewarded ad failed to show with error: ", "Rewarded ad received a paid event."}},
        {"rewarded interstitial",
         [](C& c) { c.RequestAndLoadRewardedInterstitialAd(); },
         "loadRewardedInterstitialAd(rewarded-interstitial-unit; kids)",
         [](FakeAds& f, bool withAd, std::optional<LoadAdError> e) {
             return deliverWith<RewardedInterstitialAd>(f, withAd, e, &FakeAds::newRewardedInterstitialAd,
                                                        &FakeAds::completeLastRewardedInterstitialLoad);
         },
         [](C& c) -> std::shared_ptr<FullScreenAd> { return c.rewardedInterstitialAd; },
         {"Requesting Rewarded Interstitial ad.", "Rewarded interstitial ad loaded.",
          "Rewarded intersitial ad failed to load with error: ", "Rewarded intersitial ad failed to load."},
         {"Rewarded intersitial ad opening.", "Rewarded intersitial ad closed.",
          "Rewarded intersitial ad recorded an impression.", "Rewarded intersitial ad recorded a click.",
          "Rewarded intersitial ad failed to show with error: ",
          "Rewarded intersitial ad received a paid event."}},
        {"app open",
         [](C& c) { c.RequestAndLoadAppOpenAd(); },
         "loadAppOpenAd(app-open-unit; portrait; kids)",
         [](FakeAds& f, bool withAd, std::optional<LoadAdError> e) {
             return deliverWith<AppOpenAd>(f, withAd, e, &FakeAds::newAppOpenAd,
                                           &FakeAds::completeLastAppOpenLoad);
         },
         [](C& c) -> std::shared_ptr<FullScreenAd> { return c.appOpenAd; },
         {"Requesting App Open ad.", "App Open ad loaded. Please background the app and return.",
          "App open ad failed to load with error: ", "App open ad failed to load."},
         {"App open ad opened.", "App open ad closed.", "App open ad recorded an impression.",
          "App open ad recorded a click.",
          "App open ad failed to show with error: ", "App open ad received a paid event."}},
    };
}

TEST_F(AdsControllerTest, EachKindsLoadResultIsLoggedAndOnlyAnAdWithoutErrorIsKept) {
    struct Outcome {
        bool withAd;
        std::optional<LoadAdError> error;
        int line;  // index into the kind's load lines
        bool kept;
    };
    // The four combinations of ad and error. Only an ad that comes without an error is kept, and a
    // result with neither gets its own line, index 3.
    const Outcome outcomes[] = {
        {true, std::nullopt, 1, true},
        {false, LoadAdError{"No fill."}, 2, false},
        {true, LoadAdError{"Timeout."}, 2, false},  // an error wins even when an ad came with it
        {false, std::nullopt, 3, false},
    };
    for (const Kind& kind : kinds()) {
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(std::string(kind.name) + " / " + std::to_string(o.line) +
                         (o.withAd ? " with ad" : ""));
            Sim sim(launchScene());
            launch(sim);
            GoogleAdMobController& c = ads(sim);
            kind.request(c);
            // For the interstitial, launch has already made one request, so this is its second.
            // Looking at the last call, and completing the last load below, keeps the check the
            // same for every kind.
            EXPECT_EQ(fake->calls().back(), kind.loadCall);
            sim.log().clear();
            std::shared_ptr<FullScreenAd> ad = kind.deliver(*fake, o.withAd, o.error);
            EXPECT_TRUE(sim.log().lines().empty());
            EXPECT_EQ(kind.held(c), nullptr);  // stored on the main thread only
            sim.frame();
            // For the interstitial with "No fill." this gives "Interstitial ad failed to load with
            // error: No fill.". Without an error the table line is already complete.
            std::string expected = kind.loadLines.at(o.line) + (o.error ? o.error->message : "");
            EXPECT_EQ(sim.log().lines(), Lines{expected});
            EXPECT_EQ(kind.held(c), o.kept ? ad : nullptr);
            // A failed load raises nothing and is not retried.
            fake->clearCalls();
            // Five seconds is well past the three-second reload that showing an interstitial
            // schedules, so a retry with a similar delay would be noticed. The notes stay empty
            // for successful loads as well: these kinds only log them.
            sim.seconds(5);
            EXPECT_TRUE(notes().empty());
            EXPECT_TRUE(fake->calls().empty());
        }
    }
}

TEST_F(AdsControllerTest, EachKindsAdEventsLogOnTheMainThreadAndRaiseOpeningAndClosed) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The loop reuses one fixture, so each kind gets a new SDK and cleared notes to keep an
        // earlier controller's subscriptions out of the results.
        freshSdk();
        AdEventProbe::notes().clear();
        Sim sim(launchScene());
        launch(sim);
        kind.request(ads(sim));
        // launch emptied the log, so the first line now comes from the request itself.
        EXPECT_EQ(sim.log().lines().at(0), kind.loadLines.at(0));
        std::shared_ptr<FullScreenAd> ad = kind.deliver(*fake, true, std::nullopt);
        sim.frame();
        sim.log().clear();

        // All six signals are raised before any frame runs. The log must then show them in the
        // same order, so the hand-overs have to run first in, first out.
        FakeAds::runOnOtherThread([&] {
            ad->opened.raise();
            ad->closed.raise();
            ad->impressionRecorded.raise();
            ad->clicked.raise();
            ad->failedToShow.raise(AdError{"Ad was shown already."});
            ad->paid.raise(AdValue{250, "EUR"});
        });
        EXPECT_TRUE(sim.log().lines().empty());
        EXPECT_TRUE(notes().empty());
        sim.frame();
        Lines expected = kind.eventLines;
        // The prefixes are completed here; for the interstitial, entry 5 becomes "Interstitial ad
        // received a paid event. (currency: EUR, value: 250".
        expected[4] += "Ad was shown already.";
        expected[5] += " (currency: EUR, value: 250";
        EXPECT_EQ(sim.log().lines(), expected);
        // Six events happened but only two reach listeners. A failure to show is logged and not
        // raised for these kinds, unlike the opening and closing.
        EXPECT_EQ(notes(), (Lines{"opening", "closed"}));
    }
}

TEST_F(AdsControllerTest, CallbacksThatArriveAfterTheControllerIsGoneDoNothing) {
    Sim sim(launchScene());
    launch(sim);
    // Answers the interstitial load that launch started. This result and the banner event below
    // are both still queued when the controller is destroyed.
    std::shared_ptr<FullScreenAd> ad = kinds().at(0).deliver(*fake, true, std::nullopt);
    FakeAds::runOnOtherThread([&] { fake->banners().at(0)->loaded.raise(); });
    Destroy(ads(sim).gameObject());
    // The frames run the queued hand-overs, which must notice that their controller is gone and
    // neither log nor touch it.
    sim.frames(2);
    EXPECT_TRUE(sim.log().lines().empty());
    EXPECT_TRUE(notes().empty());
    // The singleton handle reads as empty once its controller has been destroyed, with no one
    // having reset it.
    EXPECT_FALSE(GoogleAdMobController::Instance);
}

// ---- showing the interstitial

TEST_F(AdsControllerTest, ShowInterstitialAdShowsWhenReadyAndReloadsThreeSecondsAfterEveryCall) {
    Sim sim(launchScene());
    launch(sim);
    GoogleAdMobController& c = ads(sim);

    // Before any interstitial has loaded: not ready, and one is still loaded 3 s later.
    c.ShowInterstitialAd();
    // launch requested an interstitial but no result was delivered, so nothing is held yet.
    EXPECT_EQ(sim.log().lines(), (Lines{"Interstitial ad is not ready yet."}));
    // The two waits, 2.9 s and then 0.2 s, bracket the three-second mark without depending on the
    // exact frame in which it falls.
    sim.seconds(2.9f);
    EXPECT_TRUE(fake->calls().empty());
    sim.seconds(0.2f);
    EXPECT_EQ(fake->calls(), (Lines{"loadInterstitialAd(interstitial-unit; kids)"}));

    // Loaded: shown, then destroyed and replaced 3 s later.
    auto first = fake->newInterstitialAd();
    // Two loads are pending by now, the one from launch and the reload. This answers the later
    // one.
    fake->completeLastInterstitialLoad(first, std::nullopt, /*onOtherThread*/ true);
    sim.frame();
    fake->clearCalls();
    sim.log().clear();
    c.ShowInterstitialAd();
    // The ad is asked whether it can be shown before it is shown. The old ad is destroyed only
    // when the reload begins, not at this point.
    EXPECT_EQ(fake->calls(), (Lines{"interstitial#1.canShowAd()", "interstitial#1.show()"}));
    EXPECT_EQ(sim.log().lines(), (Lines{"Interstitial ad is shown"}));
    fake->clearCalls();
    sim.seconds(3.1f);
    EXPECT_EQ(fake->calls(),
              (Lines{"interstitial#1.destroy()", "loadInterstitialAd(interstitial-unit; kids)"}));
    EXPECT_EQ(c.interstitialAd, first);  // kept until the next one arrives

    // The destroyed ad is not asked again: not ready until the new one has loaded.
    fake->clearCalls();
    sim.log().clear();
    c.ShowInterstitialAd();
    EXPECT_EQ(sim.log().lines(), (Lines{"Interstitial ad is not ready yet."}));
    // No canShowAd call is recorded although the handle is still set, so the controller must
    // remember by itself that it destroyed this ad.
    EXPECT_TRUE(fake->calls().empty());

    // An ad that cannot be shown now is not ready either.
    auto second = fake->newInterstitialAd();
    // Here an ad is held and not destroyed, but it refuses to be shown; the message is the same
    // and show is not called.
    second->setCanShowAd(false);
    fake->completeLastInterstitialLoad(second, std::nullopt);
    sim.frame();
    sim.log().clear();
    c.ShowInterstitialAd();
    EXPECT_EQ(sim.log().lines(), (Lines{"Interstitial ad is not ready yet."}));
    EXPECT_EQ(second->showCount(), 0);
}

TEST_F(AdsControllerTest, TwoShowsWithinThreeSecondsScheduleTwoReloads) {
    Sim sim(launchScene());
    launch(sim);
    GoogleAdMobController& c = ads(sim);
    fake->completeLastInterstitialLoad(fake->newInterstitialAd(), std::nullopt);
    sim.frame();
    fake->clearCalls();

    // With this show at 0 s and the next at 1 s, the reloads fall due at 3 s and 4 s. The waits
    // stop at 3.1 s and 4.1 s, so each reload is seen on its own.
    c.ShowInterstitialAd();
    sim.seconds(1.0f);
    c.ShowInterstitialAd();
    sim.seconds(2.1f);  // the first reload
    // The fake allows the same ad to be shown twice. The first reload destroys it, and the handle
    // stays set because no new ad has arrived.
    EXPECT_EQ(fake->calls(),
              (Lines{"interstitial#1.canShowAd()", "interstitial#1.show()", "interstitial#1.canShowAd()",
                     "interstitial#1.show()", "interstitial#1.destroy()",
                     "loadInterstitialAd(interstitial-unit; kids)"}));
    fake->clearCalls();
    sim.seconds(1.0f);  // the second: the held ad is already destroyed
    EXPECT_EQ(fake->calls(), (Lines{"loadInterstitialAd(interstitial-unit; kids)"}));
    // Neither reload was answered, so both remain pending: a second reload does not wait for, or
    // cancel, the first.
    EXPECT_EQ(fake->pendingLoads().interstitial, 2u);
    EXPECT_EQ(sim.log().count("Requesting Interstitial ad."), 2);
}

TEST_F(AdsControllerTest, TheReloadWaitsForGameTime) {
    Sim sim(launchScene());
    launch(sim);
    ads(sim).ShowInterstitialAd();
    // Scaled time stands still from before the first frame after the show, so the five seconds
    // below do not count towards the delay.
    sim.world().time().timeScale = 0.0f;
    sim.seconds(5.0f);
    EXPECT_TRUE(fake->calls().empty());
    sim.world().time().timeScale = 1.0f;
    // The full three seconds are measured from here: nothing at 2.9 s, the request by 3.1 s.
    sim.seconds(2.9f);
    EXPECT_TRUE(fake->calls().empty());
    sim.seconds(0.2f);
    EXPECT_EQ(fake->calls(), (Lines{"loadInterstitialAd(interstitial-unit; kids)"}));
}

// ---- app state and app-open ad

TEST_F(AdsControllerTest, AReturnToTheForegroundAfterLaunchLogsTheStateAndShowsNothing) {
    Sim sim(launchScene());
    launch(sim);
    fake->changeAppState(AppState::Background, /*onOtherThread*/ true);
    fake->changeAppState(AppState::Foreground, /*onOtherThread*/ true);
    EXPECT_TRUE(sim.log().lines().empty());
    sim.frame();
    EXPECT_EQ(sim.log().lines(), (Lines{"App State is Background", "App State is Foreground"}));
    // Only the two hand-overs are recorded. With no app-open ad held there is nothing to ask or
    // show, and the return does not request one either.
    EXPECT_EQ(fake->calls(), (Lines{"runInMainThread", "runInMainThread"}));
}

TEST_F(AdsControllerTest, ALoadedAppOpenAdShowsOnReturnWhileYoungerThanFourHoursThenTheNextIsRequested) {
    struct Case {
        const char* what;
        std::chrono::seconds age;
        bool canShow;
        AppState state;
        bool shown;
    };
    // The limit is strict: at 14399 seconds the ad is still shown, at exactly 14400 it is not. The
    // last two rows change one other condition each, with a fresh ad.
    const Case cases[] = {
        {"fresh", 0s, true, AppState::Foreground, true},
        {"just under 4 h", 4h - 1s, true, AppState::Foreground, true},
        {"4 h old", 4h, true, AppState::Foreground, false},
        {"cannot show now", 0s, false, AppState::Foreground, false},
        {"going to the background", 0s, true, AppState::Background, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        freshSdk();
        // The previous case may have moved the clock, and the expiry is worked out from the time
        // at which the load result is handled.
        clock = kLaunchTime;
        Sim sim(launchScene());
        launch(sim);
        GoogleAdMobController& c = ads(sim);
        c.RequestAndLoadAppOpenAd();
        auto ad = fake->newAppOpenAd();
        ad->setCanShowAd(k.canShow);
        fake->completeLastAppOpenLoad(ad, std::nullopt, /*onOtherThread*/ true);
        sim.frame();
        EXPECT_TRUE(c.appOpenExpireTime == kLaunchTime + 4h);
        fake->clearCalls();
        sim.log().clear();

        // The age comes from moving the clock alone. No game time passes, so nothing else can fall
        // due between the load and the return.
        clock = kLaunchTime + k.age;
        fake->changeAppState(k.state, /*onOtherThread*/ true);
        sim.frame();
        EXPECT_EQ(ad->showCount(), k.shown ? 1 : 0);
        // After showing, the ad is destroyed, its handle emptied and the next one requested, all
        // within the frame that handles the state change. The new request stays unanswered, so the
        // handle is null.
        if (k.shown) {
            EXPECT_EQ(fake->calls(),
                      (Lines{"runInMainThread", "appOpen#1.canShowAd()", "appOpen#1.show()",
                             "appOpen#1.destroy()", "loadAppOpenAd(app-open-unit; portrait; kids)"}));
            EXPECT_EQ(sim.log().lines(), (Lines{"App State is Foreground", "Requesting App Open ad."}));
            EXPECT_EQ(c.appOpenAd, nullptr);
        } else {
            // Only the state line is logged, and the ad stays held, even the expired one; it is
            // neither destroyed nor replaced here.
            EXPECT_EQ(sim.log().lines().size(), 1u);
            EXPECT_EQ(c.appOpenAd, ad);
        }
    }
}

TEST_F(AdsControllerTest, RequestingAnAppOpenAdDestroysAndEmptiesTheHeldOne) {
    Sim sim(launchScene());
    launch(sim);
    GoogleAdMobController& c = ads(sim);
    c.RequestAndLoadAppOpenAd();
    fake->completeLastAppOpenLoad(fake->newAppOpenAd(), std::nullopt);
    sim.frame();
    fake->clearCalls();
    c.RequestAndLoadAppOpenAd();
    // The held ad is destroyed before the new load starts and the handle is emptied at once, so no
    // ad counts as available until a result arrives. The interstitial differs: its old handle is
    // kept.
    EXPECT_EQ(fake->calls(), (Lines{"appOpen#1.destroy()", "loadAppOpenAd(app-open-unit; portrait; kids)"}));
    EXPECT_EQ(c.appOpenAd, nullptr);
    EXPECT_FALSE(c.IsAppOpenAdAvailable());
}

// ---- rewarded kinds

TEST_F(AdsControllerTest, RewardedKindsShowWithARewardLineAndNeverReload) {
    using C = GoogleAdMobController;
    struct RewardKind {
        // Refers to an element of the vector below, which therefore has to outlive the table and
        // must not be resized.
        const Kind& kind;
        std::function<void(C&)> show;
        const char* notReady;
        const char* reward;
        const char* showCall;
    };
    std::vector<Kind> all = kinds();
    // The show calls name number 2 because each run loads two ads and the second is the one held.
    // That relies on freshSdk restarting the numbers for each kind.
    const RewardKind rewardKinds[] = {
        {all.at(1), [](C& c) { c.ShowRewardedAd(); }, "Rewarded ad is not ready yet.",
         "Rewarded ad granted a reward: ", "rewarded#2.show()"},
        {all.at(2), [](C& c) { c.ShowRewardedInterstitialAd(); },
         "Rewarded Interstitial ad is not ready yet.",
         "Rewarded interstitial granded a reward: ", "rewardedInterstitial#2.show()"},
    };
    for (const RewardKind& r : rewardKinds) {
        SCOPED_TRACE(r.kind.name);
        freshSdk();
        Sim sim(launchScene());
        launch(sim);
        C& c = ads(sim);
        r.show(c);
        EXPECT_EQ(sim.log().lines(), Lines{r.notReady});
        EXPECT_TRUE(fake->calls().empty());

        // A second load replaces the first without destroying it.
        r.kind.request(c);
        // Neither result is handled until the frame after both deliveries. They are taken in
        // order, so the second ad ends up held.
        auto first = r.kind.deliver(*fake, true, std::nullopt);
        r.kind.request(c);
        auto second = r.kind.deliver(*fake, true, std::nullopt);
        sim.frame();
        EXPECT_EQ(r.kind.held(c), second);
        fake->clearCalls();
        sim.log().clear();

        r.show(c);
        // Show is the only call: unlike the interstitial, these kinds do not ask canShowAd first.
        // It also confirms that the first ad is not shown.
        EXPECT_EQ(fake->calls(), Lines{r.showCall});
        // The held ad is known only by its base type, so both casts are tried and just the one
        // that matches grants the reward. It is granted on another thread, like the other ad
        // callbacks.
        auto grant = [&](double amount) {
            FakeAds::runOnOtherThread([&] {
                if (auto* ad = dynamic_cast<FakeRewardedAd*>(second.get()))
                    ad->grantReward({"coins", amount});
                if (auto* ad = dynamic_cast<FakeRewardedInterstitialAd*>(second.get()))
                    ad->grantReward({"coins", amount});
            });
        };
        grant(10);
        grant(2.5);
        EXPECT_TRUE(sim.log().lines().empty());
        sim.frame();
        // Amounts are printed without padding zeros, so 10 gives "10" and 2.5 gives "2.5".
        EXPECT_EQ(sim.log().lines(), (Lines{std::string(r.reward) + "10", std::string(r.reward) + "2.5"}));
        EXPECT_TRUE(notes().empty());  // the reward event is never raised

        fake->clearCalls();
        sim.seconds(5);
        EXPECT_TRUE(fake->calls().empty());
    }
}

// ---- inspector, consent scene, preferences, bindings

TEST_F(AdsControllerTest, AdInspectorReportsHowItOpened) {
    Sim sim(launchScene());
    launch(sim);
    GoogleAdMobController& c = ads(sim);
    c.OpenAdInspector();
    // Opened twice so that a failed and a successful report can both be delivered below. The
    // opening line is logged at the call, before either outcome is known.
    c.OpenAdInspector();
    EXPECT_EQ(sim.log().lines(), (Lines{"Opening Ad inspector.", "Opening Ad inspector."}));
    EXPECT_EQ(fake->calls(), (Lines{"openAdInspector", "openAdInspector"}));
    sim.log().clear();
    fake->completeAdInspector(AdError{"Inspector is not available."}, /*onOtherThread*/ true);
    fake->completeAdInspector(std::nullopt, /*onOtherThread*/ true);
    EXPECT_TRUE(sim.log().lines().empty());
    sim.frame();
    EXPECT_EQ(sim.log().lines(), (Lines{"Ad inspector failed to open with error: Inspector is not available.",
                                        "Ad inspector opened successfully."}));
}

TEST_F(AdsControllerTest, ConsentSceneAndAppOpenPreferenceAreBindableByName) {
    Sim sim(launchScene());
    launch(sim);
    GoogleAdMobController& c = ads(sim);
    // Scenes refer to these methods by string, so a missing or renamed one would only show up when
    // its binding is used. The lookup asks for the form without an argument.
    for (const char* name :
         {"ShowInterstitialAd", "RequestAndLoadInterstitialAd", "RequestBannerAd", "ShowBannerAd",
          "RemoveBannerAd", "DestroyBannerAd", "DestroyInterstitialAd", "RequestAndLoadRewardedAd",
          "ShowRewardedAd", "RequestAndLoadRewardedInterstitialAd", "ShowRewardedInterstitialAd",
          "RequestAndLoadAppOpenAd", "DestroyAppOpenAd", "ShowAppOpenAd", "OpenAdInspector", "LoadUmpScene",
          "setAdOpenBoolOn"})
        EXPECT_NE(c.typeInfo()->method(name, ArgKind::None), nullptr) << name;

    // Starting from 7 makes the write visible, and the fallback of -1 when reading tells a stored
    // 0 from a missing key.
    Prefs::setInt("appOpenAd", 7);
    EXPECT_TRUE(callMethod(c, "setAdOpenBoolOn"));
    EXPECT_TRUE(Prefs::hasKey("appOpenAd"));
    EXPECT_EQ(Prefs::getInt("appOpenAd", -1), 0);

    EXPECT_TRUE(callMethod(c, "LoadUmpScene"));
    // The call only leaves the scene name pending. No frame follows, so the scene itself does not
    // have to exist for this test.
    EXPECT_EQ(sim.world().pendingScene(), std::optional<std::string>("GoogleUmpScene"));
}

// ---- a later scene

TEST_F(AdsControllerTest, ASecondControllerInALaterSceneDestroysItselfAndTheFirstLivesOn) {
    Sim sim(launchScene());
    launch(sim);
    // The reference stays valid across the scene load because the controller was marked persistent
    // in its start step.
    GoogleAdMobController& first = ads(sim);
    sim.world().loadSceneFromJson(
        {{"name", "Later"},
         {"objects", Json::array({{{"name", "Ads2"},
                                   {"components", Json::array({{{"type", "GoogleAdMobController"}}})}}})}},
        "<Later>");
    // The frames let the new scene replace the old one and the second controller remove its own
    // object, leaving the singleton unchanged.
    sim.frames(2);
    EXPECT_EQ(GoogleAdMobController::Instance.get(), &first);
    EXPECT_TRUE(first.gameObject().alive());
    EXPECT_FALSE(sim.exists("Ads2"));
    EXPECT_TRUE(fake->calls().empty());  // the copy never reached its start step
    first.ShowInterstitialAd();          // and the first keeps working in the new scene
    EXPECT_TRUE(sim.log().has("Interstitial ad is not ready yet."));
}

// ---- headless run with the desktop stand-in

TEST(AdsControllerHeadless, TheFirstSceneInitialisesAndRequestsTheFirstBannerAndInterstitial) {
    // This test does not use the fixture, so it registers the types, marks the main thread and
    // installs the SDK itself.
    registerEngine();
    registerInput();
    shell::registerAds(Registry::global());
    MainThreadQueue::instance().markMainThread();
    MainThreadQueue::instance().drain();
    setCurrent(std::make_shared<DesktopAds>(DesktopAdsOptions{.delay = 5ms}));
    {
        // The block ends the Sim's life before the SDK is removed and the queue drained below, so
        // work still queued then finds no controller.
        engine::testing::SimOptions options;
        options.scenesDir = "shell/testdata";
        Sim sim("AdsFixture", 1, options);
        const Lines wanted{"Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad.",
                           "Banner ad loaded.", "Interstitial ad loaded."};
        auto seen = [&] {
            for (const std::string& line : wanted)
                if (!sim.log().has(line)) return false;
            return true;
        };
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!seen() && std::chrono::steady_clock::now() < deadline) {
            sim.frame();
            // Gives real time a chance to pass between frames, which on their own could run
            // through faster than the delay.
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(seen());
        const Lines& lines = sim.log().lines();
        // Gives the index of a line's first occurrence. A missing line would give the size of the
        // list, but all wanted lines are known to be present by now.
        auto at = [&](const char* line) {
            return std::find(lines.begin(), lines.end(), line) - lines.begin();
        };
        // Only the order of the requests is checked. The two loaded lines come from independent
        // delayed answers, so no order between them is assumed.
        EXPECT_LT(at("Initialization complete."), at("Requesting Banner ad."));
        EXPECT_LT(at("Requesting Banner ad."), at("Requesting Interstitial ad."));
        EXPECT_EQ(sim.log().count("Requesting Banner ad."), 1);

        // The interstitial's loaded line has been seen, so it is already held and can be shown at
        // once.
        GoogleAdMobController::Instance->ShowInterstitialAd();
        EXPECT_TRUE(sim.log().has("Interstitial ad is shown"));
    }
    setCurrent(nullptr);
    MainThreadQueue::instance().drain();
    GoogleAdMobController::Instance = nullptr;
}

}  // namespace
