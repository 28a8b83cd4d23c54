/*
 * Checks DesktopAds from the outside: what it calls back with, on which thread, in which order,
 * and how its overlay state reads at each step. Worker callbacks report to a Recorder, whose
 * waitFor() holds the test until enough of them have arrived, while the events of a shown ad go to
 * a plain list that fills when frame() drains the main-thread queue. Full-screen ads are loaded
 * through loadKind() and listened to through watch() before they are shown. Recorders, flags and
 * promises captured by reference are declared ahead of the SDK object, so they are still alive
 * while its destructor waits for the worker.
 */
#include "engine/ads/desktop_ads.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine::ads {
namespace {

using namespace std::chrono_literals;

// Bounds the waits for callbacks, so one that never comes fails its test instead of hanging it.
// With the 1 ms delay of fast() a wait normally ends long before this.
constexpr auto kTimeout = 2s;

// Events noted from any thread, with the thread each arrived on; a test waits for a count.
// Declared before the SDK whose callbacks use it, so it outlives the SDK's worker.
class Recorder {
public:
    // Notifies under the lock, so a waiter that has seen the event may destroy the recorder.
    void add(std::string event) {
        // Both vectors grow under one lock, so entry i of threads_ is the thread that added entry
        // i of events_.
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
        changed_.notify_all();
    }
    // Returns false if the total is still below count after kTimeout. The total runs from
    // construction, not from the previous wait, and a larger one also passes, so an exact check
    // needs events() as well.
    bool waitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kTimeout, [&] { return events_.size() >= count; });
    }
    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    // Also true when nothing has been recorded, so it proves something only after a successful
    // waitFor().
    bool allOffMainThread() const {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto id : threads_)
            if (id == mainThread_) return false;
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
    // Taken at construction, so a recorder must be created on the test's main thread for
    // allOffMainThread() to be meaningful.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// Loads one ad through `load` and waits for the callback's ad (empty on an error).
template <class Ad, class Load>
std::shared_ptr<Ad> loadAndWait(Load load) {
    // Shared with the callback: if the wait below gives up and throws, a callback that arrives
    // late still finds a live promise to set.
    auto result = std::make_shared<std::promise<std::shared_ptr<Ad>>>();
    auto future = result->get_future();
    // The error is dropped, so a load without fill yields a null ad. A promise can be set once, so
    // a second callback for the same load would throw here.
    load([result](std::shared_ptr<Ad> ad, std::optional<LoadAdError>) { result->set_value(ad); });
    if (future.wait_for(kTimeout) != std::future_status::ready) throw std::runtime_error("load timed out");
    return future.get();
}

// The 3 seconds must agree with the ticks in the overlay test, which add up as 1.5 + 1.4 + 0.1.
DesktopAdsOptions fast(double noFillRate = 0, std::uint32_t seed = 1) {
    return DesktopAdsOptions{.delay = 1ms, .noFillRate = noFillRate, .seed = seed, .autoCloseSeconds = 3};
}

class DesktopAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is a single instance shared by all tests, so each test marks its own thread as
        // the main one and drains leftovers, which keeps the count returned by frame() exact.
        MainThreadQueue::instance().markMainThread();
        MainThreadQueue::instance().drain();
    }
    void TearDown() override { MainThreadQueue::instance().drain(); }
    // Stands for the next frame.
    int frame() { return MainThreadQueue::instance().drain(); }
};

TEST_F(DesktopAdsTest, InitializationArrivesOffTheMainThreadAndWorkReachesItThroughTheExecutor) {
    Recorder init;
    std::atomic<bool> ranOnMain{false};
    DesktopAds ads(fast());
    ads.initialize([&](const InitializationStatus&) {
        // Posted before init.add(), so the action is already queued once waitFor(1) returns. The
        // other way round, frame() could drain too early and return 0.
        ads.runInMainThread([&] { ranOnMain = MainThreadQueue::instance().onMainThread(); });
        init.add("initialized");
    });
    ASSERT_TRUE(init.waitFor(1));
    EXPECT_TRUE(init.allOffMainThread());
    EXPECT_FALSE(ranOnMain);  // nothing runs before the frame drains the queue
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(ranOnMain);
}

TEST_F(DesktopAdsTest, LogsTheConfigurationAndEachLoadRequest) {
    LogCapture log;
    DesktopAds ads(fast());
    ads.setIOSAppPauseOnBackground(true);
    ads.setRequestConfiguration({ChildDirectedTreatment::Unspecified, {"SIMULATOR", "X"}});
    auto banner = ads.createBannerView("unit-b", ads.fullWidthAnchoredAdaptiveBannerSize(), AdPosition::Top);
    banner->loadAd(AdRequest().addKeyword("kids"));
    // Generic, so the one lambda fits the callback type of each ad kind. The test never waits for
    // these loads.
    auto ignore = [](auto, auto) {};
    ads.loadInterstitialAd("unit-i", AdRequest().addKeyword("kids").addKeyword("games"), ignore);
    ads.loadAppOpenAd("unit-o", ScreenOrientation::Portrait, AdRequest(), ignore);
    ads.loadRewardedAd("unit-r", AdRequest().addKeyword("k"), ignore);
    ads.loadRewardedInterstitialAd("unit-ri", AdRequest().addKeyword("k"), ignore);
    // Compared without waiting for a callback, so each line has to be logged during the call
    // itself and not when the load completes.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "Ads: iOS app pause on background: true",
                  "Ads: request configuration: child-directed treatment unspecified, test devices "
                  "SIMULATOR, X",
                  "Ads: load banner: unit unit-b, keywords kids",
                  "Ads: load interstitial ad: unit unit-i, keywords kids, games",
                  "Ads: load app open ad: unit unit-o, keywords (none)",
                  "Ads: load rewarded ad: unit unit-r, keywords k",
                  "Ads: load rewarded interstitial ad: unit unit-ri, keywords k",
              }));
}

// Every kind, filled and not filled: the callback arrives off the main thread, once, with either
// the ad or the "No fill." error.
TEST_F(DesktopAdsTest, LoadsCallBackOffTheMainThreadWithTheAdOrNoFill) {
    // At rate 0 each load fills and at rate 1 none does, so both outcomes are certain whatever the
    // seed draws.
    for (double rate : {0.0, 1.0}) {
        SCOPED_TRACE(rate);
        Recorder done;
        DesktopAds ads(fast(rate));
        // Builds a callback that writes both arguments into one string, such as "rewarded no ad
        // error No fill.", so receiving both an ad and an error, or neither, shows up as a
        // mismatch.
        auto note = [&done](const char* kind) {
            return [&done, kind](auto ad, std::optional<LoadAdError> error) {
                done.add(std::string(kind) + (ad ? " ad" : " no ad") +
                         (error ? " error " + error->message : ""));
            };
        };
        ads.loadInterstitialAd("u", AdRequest(), note("interstitial"));
        ads.loadRewardedAd("u", AdRequest(), note("rewarded"));
        ads.loadRewardedInterstitialAd("u", AdRequest(), note("rewarded interstitial"));
        ads.loadAppOpenAd("u", ScreenOrientation::Portrait, AdRequest(), note("app open"));
        auto banner = ads.createBannerView("u", ads.fullWidthAnchoredAdaptiveBannerSize(), AdPosition::Top);
        // Attached before loadAd(), since the worker may raise the event about a millisecond after
        // that call.
        banner->loaded += [&] { done.add("banner loaded"); };
        banner->loadFailed += [&](const LoadAdError& e) { done.add("banner failed " + e.message); };
        banner->loadAd(AdRequest());

        ASSERT_TRUE(done.waitFor(5));
        EXPECT_TRUE(done.allOffMainThread());
        if (rate == 0.0) {
            // The five loads share one delay, so they are expected back in the order they were
            // made.
            EXPECT_EQ(done.events(),
                      (std::vector<std::string>{"interstitial ad", "rewarded ad", "rewarded interstitial ad",
                                                "app open ad", "banner loaded"}));
            // Read straight after the loaded event, so the banner must already count as visible
            // when that event is raised.
            EXPECT_TRUE(ads.bannerVisible());
        } else {
            EXPECT_EQ(done.events(), (std::vector<std::string>{
                                         "interstitial no ad error No fill.", "rewarded no ad error No fill.",
                                         "rewarded interstitial no ad error No fill.",
                                         "app open no ad error No fill.", "banner failed No fill."}));
            EXPECT_FALSE(ads.bannerVisible());
        }
    }
}

TEST_F(DesktopAdsTest, NoFillOutcomesDependOnlyOnTheSeed) {
    auto outcomes = [](std::uint32_t seed) {
        Recorder done;
        DesktopAds ads(fast(0.5, seed));
        // With 24 draws at a rate of 0.5 there are 2^24 possible patterns, so it is very unlikely
        // that two seeds agree or that one pattern lacks an outcome.
        for (int i = 0; i < 24; ++i)
            ads.loadInterstitialAd("u", AdRequest(), [&done](std::shared_ptr<InterstitialAd> ad, auto) {
                done.add(ad ? "fill" : "none");
            });
        EXPECT_TRUE(done.waitFor(24));
        return done.events();
    };
    auto first = outcomes(7);
    EXPECT_EQ(outcomes(7), first);
    EXPECT_NE(outcomes(8), first);
    EXPECT_NE(std::count(first.begin(), first.end(), "fill"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "none"), 0);
}

// The four full-screen kinds behind one shape, so the overlay tests run as tables.
struct LoadedAd {
    std::shared_ptr<FullScreenAd> ad;
    // Takes a reward callback for all four kinds so the tables can call it uniformly; interstitial
    // and app open ads ignore it.
    std::function<void(RewardCallback)> show;
    std::function<bool()> canShowAd;  // empty for the rewarded kinds, which have no such test
};

enum class Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// Blocks until the load has called back, so the ad is ready for watch() and show. The SDK must be
// set to fill: after a load without fill, the returned functions would call through a null ad.
LoadedAd loadKind(DesktopAds& ads, Kind kind) {
    switch (kind) {
        case Kind::Interstitial: {
            auto ad =
                loadAndWait<InterstitialAd>([&](auto cb) { ads.loadInterstitialAd("u", AdRequest(), cb); });
            return {ad, [ad](RewardCallback) { ad->show(); }, [ad] { return ad->canShowAd(); }};
        }
        case Kind::AppOpen: {
            auto ad = loadAndWait<AppOpenAd>(
                [&](auto cb) { ads.loadAppOpenAd("u", ScreenOrientation::Portrait, AdRequest(), cb); });
            return {ad, [ad](RewardCallback) { ad->show(); }, [ad] { return ad->canShowAd(); }};
        }
        case Kind::Rewarded: {
            auto ad = loadAndWait<RewardedAd>([&](auto cb) { ads.loadRewardedAd("u", AdRequest(), cb); });
            // The missing canShowAd is also how the tests recognise a rewarded kind.
            return {ad, [ad](RewardCallback r) { ad->show(std::move(r)); }, nullptr};
        }
        case Kind::RewardedInterstitial: {
            auto ad = loadAndWait<RewardedInterstitialAd>(
                [&](auto cb) { ads.loadRewardedInterstitialAd("u", AdRequest(), cb); });
            return {ad, [ad](RewardCallback r) { ad->show(std::move(r)); }, nullptr};
        }
    }
    // Reached only for a value outside the enumerators, as each case above returns.
    throw std::logic_error("kind");
}

// Subscribes every event of the ad to a plain list; the events come on the main thread here.
std::shared_ptr<std::vector<std::string>> watch(FullScreenAd& ad) {
    // Held by the handlers and the test together, so it lasts as long as either. It needs no lock
    // because the handlers run on the test's own thread, inside frame().
    auto seen = std::make_shared<std::vector<std::string>>();
    ad.opened += [seen] { seen->push_back("opened"); };
    ad.impressionRecorded += [seen] { seen->push_back("impression"); };
    // Closing the overlay by a click is expected not to raise this: no expected list contains
    // "clicked".
    ad.clicked += [seen] { seen->push_back("clicked"); };
    ad.closed += [seen] { seen->push_back("closed"); };
    ad.failedToShow += [seen](const AdError& e) { seen->push_back("failed to show: " + e.message); };
    // No test expects this event, so raising it would break the exact list comparisons.
    ad.paid += [seen](const AdValue&) { seen->push_back("paid"); };
    return seen;
}

TEST_F(DesktopAdsTest, ShownAdIsALabelledOverlayThatClosesOnClickOrAfterTheTimeout) {
    struct Case {
        Kind kind;
        const char* label;
        bool byClick;
    };
    const Case cases[] = {
        {Kind::Interstitial, "Test ad: interstitial", true},
        {Kind::Interstitial, "Test ad: interstitial", false},
        {Kind::Rewarded, "Test ad: rewarded", true},
        {Kind::RewardedInterstitial, "Test ad: rewarded interstitial", false},
        {Kind::AppOpen, "Test ad: app open", true},
        {Kind::AppOpen, "Test ad: app open", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.byClick ? " by click" : " by timeout"));
        DesktopAds ads(fast());
        LoadedAd loaded = loadKind(ads, c.kind);
        auto seen = watch(*loaded.ad);
        if (loaded.canShowAd) {
            EXPECT_TRUE(loaded.canShowAd());
        }

        loaded.show([seen](const Reward& r) {
            seen->push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        });
        // show() puts the overlay up at once but only queues the ad's events, so the label is set
        // here while the list is still empty.
        EXPECT_EQ(ads.fullScreen(), c.label);
        if (loaded.canShowAd) {
            EXPECT_FALSE(loaded.canShowAd());  // an ad shows once
        }
        EXPECT_TRUE(seen->empty());  // events wait for the frame
        frame();
        EXPECT_EQ(*seen, (std::vector<std::string>{"opened", "impression"}));

        if (c.byClick) {
            ads.clickFullScreen();
        } else {
            // 1.5 + 1.4 = 2.9 seconds stays below the limit of 3, so the ad must still be up after
            // the frame; the further 0.1 reaches the limit and closes it.
            ads.tick(1.5);
            ads.tick(1.4);
            frame();
            EXPECT_EQ(ads.fullScreen(), c.label) << "closed before the timeout";
            ads.tick(0.1);
        }
        // Checked before the frame: closing clears the overlay immediately, and only the events
        // wait for the drain.
        EXPECT_EQ(ads.fullScreen(), std::nullopt);
        frame();
        std::vector<std::string> expected{"opened", "impression"};
        // A rewarded kind must deliver its reward before closed, and the 10 coins are those of
        // testReward().
        if (!loaded.canShowAd) expected.push_back("reward coins 10");
        expected.push_back("closed");
        EXPECT_EQ(*seen, expected);

        ads.clickFullScreen();  // nothing on screen: no further events
        frame();
        EXPECT_EQ(seen->size(), expected.size());
    }
}

TEST_F(DesktopAdsTest, DestroyedAdsCannotBeShown) {
    for (Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::RewardedInterstitial, Kind::AppOpen}) {
        SCOPED_TRACE(static_cast<int>(kind));
        DesktopAds ads(fast());
        LoadedAd loaded = loadKind(ads, kind);
        auto seen = watch(*loaded.ad);
        // After this, show() is a silent no-op. It does not even raise failedToShow, which is why
        // the list must still be empty after the frame.
        loaded.ad->destroy();
        if (loaded.canShowAd) {
            EXPECT_FALSE(loaded.canShowAd());
        }
        loaded.show([seen](const Reward&) { seen->push_back("reward"); });
        EXPECT_EQ(ads.fullScreen(), std::nullopt);
        ads.clickFullScreen();
        frame();
        EXPECT_TRUE(seen->empty());
    }
}

TEST_F(DesktopAdsTest, OnlyOneFullScreenAdIsOnScreenAndEachShowsOnce) {
    DesktopAds ads(fast());
    auto first = loadKind(ads, Kind::Interstitial);
    auto second = loadKind(ads, Kind::Rewarded);
    auto seenFirst = watch(*first.ad);
    auto seenSecond = watch(*second.ad);

    // A null reward callback is accepted for both ads: the interstitial ignores it, and the
    // rewarded ad never opens, so it has no reward to grant.
    first.show(nullptr);
    second.show(nullptr);
    EXPECT_EQ(ads.fullScreen(), "Test ad: interstitial");
    frame();
    EXPECT_EQ(*seenSecond, (std::vector<std::string>{"failed to show: Another full-screen ad is showing."}));

    // The click clears the screen first, so the next show fails because the ad is used up and not
    // because another ad is up. There is no frame between the two, so a single drain delivers
    // closed and then the failure.
    ads.clickFullScreen();
    first.show(nullptr);
    EXPECT_EQ(ads.fullScreen(), std::nullopt);
    frame();
    EXPECT_EQ(*seenFirst, (std::vector<std::string>{"opened", "impression", "closed",
                                                    "failed to show: The ad has already been shown."}));
}

TEST_F(DesktopAdsTest, BannerIsVisibleOnceLoadedUntilHiddenOrDestroyed) {
    Recorder loaded;
    DesktopAds ads(fast());
    EXPECT_EQ(DesktopAds::bannerLabel(), "Test ad: banner");
    AdSize size = ads.fullWidthAnchoredAdaptiveBannerSize();
    EXPECT_TRUE(size.anchoredAdaptive);
    EXPECT_EQ(size.width, AdSize::fullWidth);

    auto banner = ads.createBannerView("u", size, AdPosition::Top);
    banner->loaded += [&] { loaded.add("loaded"); };
    // Creating a banner is not enough to make it visible; a load has to complete first.
    EXPECT_FALSE(ads.bannerVisible());
    banner->loadAd(AdRequest());
    ASSERT_TRUE(loaded.waitFor(1));
    EXPECT_TRUE(loaded.allOffMainThread());
    EXPECT_TRUE(ads.bannerVisible());
    banner->hide();
    EXPECT_FALSE(ads.bannerVisible());
    // Hiding can be undone without a new load. Destroying cannot: the show() after destroy()
    // leaves the banner invisible.
    banner->show();
    EXPECT_TRUE(ads.bannerVisible());
    banner->destroy();
    EXPECT_FALSE(ads.bannerVisible());
    banner->show();
    EXPECT_FALSE(ads.bannerVisible());
}

TEST_F(DesktopAdsTest, AppStateChangesReachEverySubscriberOffTheMainThread) {
    Recorder states;
    DesktopAds ads(fast());
    ads.subscribeAppStateChanged([&](AppState s) { states.add("a " + std::string(appStateName(s))); });
    ads.subscribeAppStateChanged([&](AppState s) { states.add("b " + std::string(appStateName(s))); });
    // If this call notified anyone, "a Foreground" would come first in the recorded list.
    ads.setAppState(AppState::Foreground);  // already in the foreground: no change
    ads.setAppState(AppState::Background);
    ads.setAppState(AppState::Background);
    ads.setAppState(AppState::Foreground);
    // Two of the four calls change the state and there are two subscribers, which makes 2 x 2 = 4
    // events. Each change must reach both subscribers, in subscription order, before the next
    // change is delivered.
    ASSERT_TRUE(states.waitFor(4));
    EXPECT_EQ(states.events(),
              (std::vector<std::string>{"a Background", "b Background", "a Foreground", "b Foreground"}));
    EXPECT_TRUE(states.allOffMainThread());
}

TEST_F(DesktopAdsTest, AdInspectorAnswersWithAnError) {
    Recorder done;
    DesktopAds ads(fast());
    // Records "opened" if no error is passed, so an inspector that claimed success would fail the
    // comparison below.
    ads.openAdInspector([&](std::optional<AdError> error) { done.add(error ? error->message : "opened"); });
    ASSERT_TRUE(done.waitFor(1));
    EXPECT_TRUE(done.allOffMainThread());
    EXPECT_EQ(done.events(), (std::vector<std::string>{"The ad inspector is not available on the desktop."}));
}

TEST_F(DesktopAdsTest, DestructionDropsPendingCallbacksWithoutWaitingForTheirDelay) {
    std::atomic<int> called{0};
    auto start = std::chrono::steady_clock::now();
    {
        // The 10 s delay is far above the 2 s allowed below, so a destructor that sat out the
        // delay would fail the time check.
        DesktopAds ads(DesktopAdsOptions{.delay = 10s});
        ads.initialize([&](const InitializationStatus&) { ++called; });
        ads.loadInterstitialAd("u", AdRequest(), [&](auto, auto) { ++called; });
        ads.openAdInspector([&](auto) { ++called; });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(called, 0);
}

TEST_F(DesktopAdsTest, DestructionWaitsForACallbackThatIsRunning) {
    std::promise<void> entered;
    std::atomic<bool> finished{false};
    {
        DesktopAds ads(fast());
        ads.initialize([&](const InitializationStatus&) {
            // Signalled before the sleep, so the test normally leaves the scope while the callback
            // still has its 20 ms to run. The flag is set at the very end and shows whether the
            // destructor waited.
            entered.set_value();
            std::this_thread::sleep_for(20ms);
            finished = true;
        });
        ASSERT_EQ(entered.get_future().wait_for(kTimeout), std::future_status::ready);
    }
    EXPECT_TRUE(finished);
}

TEST_F(DesktopAdsTest, LastOwnerReleasedByACallbackOnTheWorker) {
    // The callback holds the only owner; when the worker drops it, the SDK is destroyed on its
    // own worker thread, which must neither deadlock nor touch freed memory.
    struct Owner {
        std::shared_ptr<DesktopAds> ads;
        std::promise<void>* released;
        ~Owner() {
            // Dropping the SDK before setting the promise means that, when this is the last
            // reference, the promise is set only after the SDK's destructor has returned. A
            // deadlock in it therefore appears as a timeout below.
            ads.reset();
            released->set_value();
        }
    };
    std::promise<void> released;
    auto ads = std::make_shared<DesktopAds>(fast());
    auto owner = std::make_shared<Owner>(ads, &released);
    ads->initialize([owner](const InitializationStatus&) {});
    // After these two resets, the callback held by the SDK is what keeps the owner alive, and the
    // owner is what keeps the SDK alive.
    ads.reset();
    owner.reset();
    EXPECT_EQ(released.get_future().wait_for(kTimeout), std::future_status::ready);
}

}  // namespace
}  // namespace engine::ads
