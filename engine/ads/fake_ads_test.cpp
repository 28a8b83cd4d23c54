/*
 * Feeds SDK calls into a FakeAds, completes the stored callbacks by hand, and reads back the
 * recorded call text, the delivered values and the thread a callback ran on. Each test has a
 * FakeAds of its own, but the queue for main-thread work is shared through
 * MainThreadQueue::instance(), so the fixture binds it to the running thread and empties it around
 * a test. A load, initialization or inspector request has to come before its completion, since
 * completing with nothing pending throws std::logic_error.
 */
#include "engine/ads/fake_ads.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/main_thread.h"

namespace engine::ads {
namespace {

using Calls = std::vector<std::string>;

// The fake is a plain member, so a test starts with an empty log, nothing pending and ad numbering
// at 1; expectations such as "interstitial#1" rely on that.
class FakeAdsTest : public ::testing::Test {
protected:
    // Work still queued from before is run here, so it can't be counted by a later drain(), such
    // as the one expected to answer exactly 1.
    void SetUp() override {
        MainThreadQueue::instance().markMainThread();
        MainThreadQueue::instance().drain();
    }
    // Runs while `fake` is still alive, as members go after TearDown. Locals of the test body are
    // gone by now, so work left in the queue must not refer to them.
    void TearDown() override { MainThreadQueue::instance().drain(); }

    FakeAds fake;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(FakeAdsTest, RecordsEveryCallToItAndItsAdsInOrder) {
    fake.setIOSAppPauseOnBackground(true);
    fake.setRequestConfiguration({ChildDirectedTreatment::Unspecified, {"SIMULATOR", "X"}});
    fake.initialize([](const InitializationStatus&) {});
    fake.subscribeAppStateChanged([](AppState) {});
    // The size query is an argument, so it is logged before createBannerView. Its answer, full
    // width by 50, appears in that call's text as "adaptive full-width x 50".
    auto banner =
        fake.createBannerView("unit-b", fake.fullWidthAnchoredAdaptiveBannerSize(), AdPosition::Top);
    banner->loadAd(AdRequest().addKeyword("kids"));
    banner->hide();
    banner->show();
    banner->destroy();
    fake.loadInterstitialAd("unit-i", AdRequest().addKeyword("kids").addKeyword("games"), [](auto, auto) {});
    // Making an ad and completing a load leave no entry, as neither is a call of the SDK
    // interface: the log goes from loadInterstitialAd straight to interstitial#1.canShowAd().
    auto ad = fake.newInterstitialAd();
    fake.completeLastInterstitialLoad(ad, std::nullopt);
    ad->canShowAd();
    ad->show();
    ad->destroy();
    // This load and the next two stay pending, which doesn't matter for the log. A request without
    // keywords leaves nothing after the separator: "loadRewardedAd(unit-r; )".
    fake.loadRewardedAd("unit-r", AdRequest(), [](auto, auto) {});
    fake.loadRewardedInterstitialAd("unit-ri", AdRequest(), [](auto, auto) {});
    fake.loadAppOpenAd("unit-o", ScreenOrientation::Portrait, AdRequest().addKeyword("kids"),
                       [](auto, auto) {});
    fake.openAdInspector([](auto) {});
    fake.runInMainThread([] {});

    EXPECT_EQ(fake.calls(), (Calls{
                                "setIOSAppPauseOnBackground(true)",
                                "setRequestConfiguration(unspecified; SIMULATOR,X)",
                                "initialize",
                                "subscribeAppStateChanged",
                                "fullWidthAnchoredAdaptiveBannerSize",
                                "createBannerView(unit-b; adaptive full-width x 50; top)",
                                "banner#1.loadAd(kids)",
                                "banner#1.hide()",
                                "banner#1.show()",
                                "banner#1.destroy()",
                                "loadInterstitialAd(unit-i; kids,games)",
                                "interstitial#1.canShowAd()",
                                "interstitial#1.show()",
                                "interstitial#1.destroy()",
                                "loadRewardedAd(unit-r; )",
                                "loadRewardedInterstitialAd(unit-ri; )",
                                "loadAppOpenAd(unit-o; portrait; kids)",
                                "openAdInspector",
                                "runInMainThread",
                            }));
    EXPECT_EQ(fake.banners().size(), 1u);
    // Destroying a banner marks it but does not take it off the list, so the size is still 1.
    EXPECT_TRUE(fake.banners()[0]->destroyed());
    fake.clearCalls();
    EXPECT_TRUE(fake.calls().empty());
}

TEST_F(FakeAdsTest, InitializationFiredOnAnotherThreadHandsWorkToTheMainThread) {
    std::thread::id calledOn;
    bool ranOnMain = false;
    fake.initialize([&](const InitializationStatus&) {
        calledOn = std::this_thread::get_id();
        fake.runInMainThread([&] { ranOnMain = std::this_thread::get_id() == mainThread; });
    });
    // The new thread is joined before this returns, so the two locals the callback writes can be
    // read below without a lock.
    fake.completeInitialization(/*onOtherThread*/ true);
    EXPECT_NE(calledOn, mainThread);
    // Posting does not run the action: it waits in the queue until the main thread drains it.
    EXPECT_FALSE(ranOnMain);
    EXPECT_EQ(MainThreadQueue::instance().drain(), 1);
    EXPECT_TRUE(ranOnMain);
    EXPECT_THROW(fake.completeInitialization(), std::logic_error);  // fired once, then forgotten
}

TEST_F(FakeAdsTest, LoadCallbacksReceiveWhatTheTestDelivers) {
    struct Case {
        bool withAd;
        std::optional<LoadAdError> error;
        const char* expected;
    };
    // The four rows are the combinations of ad and error. Both at once and neither must also
    // arrive as given, since the fake passes the pair on without judging it.
    const Case cases[] = {
        {true, std::nullopt, "ad"},
        {false, LoadAdError{"No fill."}, "error No fill."},
        {true, LoadAdError{"odd"}, "ad error odd"},
        {false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string got;
        fake.loadInterstitialAd(
            "u", AdRequest(), [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> e) {
                // The space is added only when both are present, so an ad with the error "odd"
                // reads "ad error odd" and neither reads as the empty text.
                got = std::string(ad ? "ad" : "") + (ad && e ? " " : "") + (e ? "error " + e->message : "");
            });
        // Completed within the same round, while `got`, which the callback holds by reference,
        // still exists.
        fake.completeLastInterstitialLoad(c.withAd ? fake.newInterstitialAd() : nullptr, c.error);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(FakeAdsTest, CompletingTheLastLoadLeavesEarlierOnesPending) {
    std::vector<std::string> got;
    auto noteRewarded = [&](const char* which) {
        // `which` is captured by value because it is a parameter of the outer lambda and gone when
        // the load completes; `got` outlives the callbacks.
        return [&got, which](std::shared_ptr<RewardedAd> ad, auto) {
            got.push_back(which + (": " + (ad ? "ad" : std::string("none"))));
        };
    };
    fake.loadRewardedAd("u", AdRequest(), noteRewarded("first"));
    fake.loadRewardedAd("u", AdRequest(), noteRewarded("second"));
    fake.loadAppOpenAd("u", ScreenOrientation::Portrait, AdRequest(), [](auto, auto) {});
    auto pending = fake.pendingLoads();
    EXPECT_EQ(pending.rewarded, 2u);
    EXPECT_EQ(pending.appOpen, 1u);
    EXPECT_EQ(pending.interstitial, 0u);

    // The newest load goes first, so "second" gets the ad; with it removed, the next completion
    // reaches "first".
    fake.completeLastRewardedLoad(fake.newRewardedAd(), std::nullopt, /*onOtherThread*/ true);
    fake.completeLastRewardedLoad(nullptr, LoadAdError{"x"});
    EXPECT_EQ(got, (std::vector<std::string>{"second: ad", "first: none"}));
    // Both rewarded loads are used up, so a third completion throws, and so does one for a kind
    // that was not loaded. The app-open load keeps its own list and is still pending.
    EXPECT_THROW(fake.completeLastRewardedLoad(nullptr, std::nullopt), std::logic_error);
    EXPECT_THROW(fake.completeLastRewardedInterstitialLoad(nullptr, std::nullopt), std::logic_error);
    fake.completeLastAppOpenLoad(fake.newAppOpenAd(), std::nullopt);
    EXPECT_EQ(fake.pendingLoads().appOpen, 0u);
}

TEST_F(FakeAdsTest, CanShowAdFollowsTheTestUntilTheAdIsDestroyed) {
    auto interstitial = fake.newInterstitialAd();
    auto appOpen = fake.newAppOpenAd();
    // Numbers run per kind: this is #1 although an interstitial was made before it.
    EXPECT_EQ(appOpen->name(), "appOpen#1");
    EXPECT_TRUE(interstitial->canShowAd());
    interstitial->setCanShowAd(false);
    EXPECT_FALSE(interstitial->canShowAd());
    interstitial->setCanShowAd(true);
    interstitial->show();
    EXPECT_EQ(interstitial->showCount(), 1);

    interstitial->destroy();
    appOpen->destroy();
    // The setting is true again by now, so the false answer comes from the destruction alone.
    EXPECT_FALSE(interstitial->canShowAd());
    EXPECT_FALSE(appOpen->canShowAd());
    interstitial->show();
    appOpen->show();
    // Shows after destroy() are not counted: the interstitial stays at 1 from its earlier show,
    // and the app-open ad, not shown before, at 0.
    EXPECT_EQ(interstitial->showCount(), 1);
    EXPECT_EQ(appOpen->showCount(), 0);
}

TEST_F(FakeAdsTest, RewardIsGrantedThroughTheCallbackOfTheShow) {
    auto rewarded = fake.newRewardedAd();
    auto rewardedInterstitial = fake.newRewardedInterstitialAd();
    EXPECT_THROW(rewarded->grantReward({"coins", 1}), std::logic_error);  // not shown yet

    std::vector<double> amounts;
    rewarded->show([&](const Reward& r) { amounts.push_back(r.amount); });
    rewarded->grantReward({"coins", 2.5});
    EXPECT_EQ(amounts, (std::vector<double>{2.5}));

    // show() on a destroyed ad returns before it stores the callback or counts, so the grant below
    // finds nothing to call, as if the ad had not been shown.
    rewardedInterstitial->destroy();
    rewardedInterstitial->show([&](const Reward& r) { amounts.push_back(r.amount); });
    EXPECT_EQ(rewardedInterstitial->showCount(), 0);
    EXPECT_THROW(rewardedInterstitial->grantReward({"coins", 1}), std::logic_error);
}

TEST_F(FakeAdsTest, AppStateAndInspectorCallbacksFireOnTheChosenThread) {
    std::vector<std::pair<std::string, bool>> got;  // what, and whether on the main thread
    auto onMain = [&] { return std::this_thread::get_id() == mainThread; };
    fake.subscribeAppStateChanged(
        [&](AppState s) { got.emplace_back("a " + std::string(appStateName(s)), onMain()); });
    fake.subscribeAppStateChanged(
        [&](AppState s) { got.emplace_back("b " + std::string(appStateName(s)), onMain()); });
    // App-state subscribers stay after a change, unlike the one-shot callbacks: both hear both
    // changes, in the order they subscribed.
    fake.changeAppState(AppState::Background, /*onOtherThread*/ true);
    fake.changeAppState(AppState::Foreground);
    fake.openAdInspector(
        [&](std::optional<AdError> e) { got.emplace_back(e ? e->message : "opened", onMain()); });
    fake.openAdInspector(
        [&](std::optional<AdError> e) { got.emplace_back(e ? e->message : "opened", onMain()); });
    // Each completion uses up one request, so two were made: one gets an error off the main
    // thread, the other no error, noted as "opened", on it.
    fake.completeAdInspector(AdError{"no inspector"}, /*onOtherThread*/ true);
    fake.completeAdInspector(std::nullopt);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"a Background", false},
                                                              {"b Background", false},
                                                              {"a Foreground", true},
                                                              {"b Foreground", true},
                                                              {"no inspector", false},
                                                              {"opened", true}}));
}

TEST_F(FakeAdsTest, AdEventsRaisedByTheTestReachHandlersOncePerOccurrence) {
    auto banner = fake.createBannerView("u", fake.fullWidthAnchoredAdaptiveBannerSize(), AdPosition::Top);
    auto ad = fake.newInterstitialAd();
    std::vector<std::string> got;
    banner->loadFailed += [&](const LoadAdError& e) { got.push_back("banner failed " + e.message); };
    ad->paid +=
        [&](const AdValue& v) { got.push_back(v.currencyCode + " " + std::to_string(v.valueMicros)); };
    ad->failedToShow += [&](const AdError& e) { got.push_back("failed to show " + e.message); };
    // The join makes the order certain: both events raised on the other thread are noted before
    // the one raised below, and `got` is not written by two threads at once.
    FakeAds::runOnOtherThread([&] {
        banner->loadFailed.raise(LoadAdError{"No fill."});
        ad->paid.raise(AdValue{1500, "EUR"});
    });
    ad->failedToShow.raise(AdError{"busy"});
    EXPECT_EQ(got, (std::vector<std::string>{"banner failed No fill.", "EUR 1500", "failed to show busy"}));
}

TEST_F(FakeAdsTest, BannerShowCanBeMadeToThrow) {
    // createBannerView answers the interface type, and failShowWith exists only on the fake. The
    // cast is unchecked and relies on the banner really being a FakeBannerView.
    auto banner = std::static_pointer_cast<FakeBannerView>(
        fake.createBannerView("u", fake.fullWidthAnchoredAdaptiveBannerSize(), AdPosition::Top));
    EXPECT_NO_THROW(banner->show());
    banner->failShowWith("banner view is gone");
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too.
    try {
        banner->show();
        ADD_FAILURE() << "show did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "banner view is gone");
    }
}

// An exception that leaves a std::thread's function ends the process, so the fake has to carry it
// over to the thread that waits for the join. This holds for a bare function and for a completed
// callback.
TEST_F(FakeAdsTest, FailuresOnTheOtherThreadComeBackToTheCaller) {
    EXPECT_THROW(FakeAds::runOnOtherThread([] { throw std::runtime_error("boom"); }), std::runtime_error);
    fake.initialize([](const InitializationStatus&) { throw std::runtime_error("in callback"); });
    EXPECT_THROW(fake.completeInitialization(/*onOtherThread*/ true), std::runtime_error);
}

}  // namespace
}  // namespace engine::ads
