// The test double of the ads SDK. It records every call made to it and to the ads it created, in
// order, as text ("setIOSAppPauseOnBackground(true)", "loadInterstitialAd(unit; keyword)",
// "interstitial#1.show()"), and completes nothing by itself: a test fires the pending callbacks by
// hand (completeInitialization, completeLastInterstitialLoad, ...), on the calling thread or on a
// fresh thread that is joined before the call returns, and raises the ads' events directly
// (ad->opened.raise()). runInMainThread posts to engine::MainThreadQueue, like the real SDK, so
// the handed-over work runs when the test drains the queue.
//
// Ownership: the test owns the FakeAds (usually through setCurrent) and may keep the fake ads it
// made; they share the call log, so they can be used after the FakeAds is gone.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/ads.h"

namespace engine::ads {

// The ordered record of calls, shared by a FakeAds and its ads. Thread-safe.
class CallLog {
public:
    void add(std::string call);
    std::vector<std::string> all() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

class FakeBannerView final : public BannerView {
public:
    FakeBannerView(std::string name, std::shared_ptr<CallLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void loadAd(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

    const std::string& name() const { return name_; }
    bool destroyed() const { return destroyed_; }
    // Makes every later show() throw std::runtime_error with this message.
    void failShowWith(std::string message);

private:
    std::string name_;
    std::shared_ptr<CallLog> log_;
    std::atomic<bool> destroyed_{false};
    std::mutex mutex_;
    std::optional<std::string> showFailure_;
};

// Interstitial and app-open fakes: canShowAd() answers what the test set (true by default), and
// false once destroyed; show() of a destroyed ad is recorded and otherwise ignored.
template <class Base>
class FakeShowableAd final : public Base {
public:
    FakeShowableAd(std::string name, std::shared_ptr<CallLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    bool canShowAd() const override {
        log_->add(name_ + ".canShowAd()");
        return canShow_ && !destroyed_;
    }
    void show() override {
        log_->add(name_ + ".show()");
        if (!destroyed_) ++showCount_;
    }
    void destroy() override {
        log_->add(name_ + ".destroy()");
        destroyed_ = true;
    }

    const std::string& name() const { return name_; }
    void setCanShowAd(bool canShow) { canShow_ = canShow; }
    bool destroyed() const { return destroyed_; }
    int showCount() const { return showCount_; }

private:
    std::string name_;
    std::shared_ptr<CallLog> log_;
    std::atomic<bool> canShow_{true};
    std::atomic<bool> destroyed_{false};
    std::atomic<int> showCount_{0};
};

// Rewarded and rewarded-interstitial fakes: show() keeps the reward callback for grantReward().
template <class Base>
class FakeRewardingAd final : public Base {
public:
    FakeRewardingAd(std::string name, std::shared_ptr<CallLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void show(RewardCallback onReward) override {
        log_->add(name_ + ".show()");
        if (destroyed_) return;
        std::lock_guard<std::mutex> lock(mutex_);
        onReward_ = std::move(onReward);
        ++showCount_;
    }
    void destroy() override {
        log_->add(name_ + ".destroy()");
        destroyed_ = true;
    }

    const std::string& name() const { return name_; }
    bool destroyed() const { return destroyed_; }
    int showCount() const { return showCount_; }
    // Calls the reward callback of the last show(); throws std::logic_error when nothing was shown.
    void grantReward(const Reward& reward) {
        RewardCallback callback;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            callback = onReward_;
        }
        if (!callback) throw std::logic_error(name_ + ": no reward callback to fire");
        callback(reward);
    }

private:
    std::string name_;
    std::shared_ptr<CallLog> log_;
    std::atomic<bool> destroyed_{false};
    std::atomic<int> showCount_{0};
    std::mutex mutex_;
    RewardCallback onReward_;
};

using FakeInterstitialAd = FakeShowableAd<InterstitialAd>;
using FakeAppOpenAd = FakeShowableAd<AppOpenAd>;
using FakeRewardedAd = FakeRewardingAd<RewardedAd>;
using FakeRewardedInterstitialAd = FakeRewardingAd<RewardedInterstitialAd>;

class FakeAds final : public AdsSdk {
public:
    FakeAds() = default;

    void setIOSAppPauseOnBackground(bool pause) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void runInMainThread(std::function<void()> action) override;
    void subscribeAppStateChanged(std::function<void(AppState)> handler) override;
    // Answers {AdSize::fullWidth, 50, anchored adaptive}.
    AdSize fullWidthAnchoredAdaptiveBannerSize() override;
    std::shared_ptr<BannerView> createBannerView(const std::string& unitId, const AdSize& size,
                                                 AdPosition position) override;
    void loadInterstitialAd(const std::string& unitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> onLoaded) override;
    void loadRewardedAd(const std::string& unitId, const AdRequest& request,
                        LoadCallback<RewardedAd> onLoaded) override;
    void loadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    LoadCallback<RewardedInterstitialAd> onLoaded) override;
    void loadAppOpenAd(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                       LoadCallback<AppOpenAd> onLoaded) override;
    void openAdInspector(std::function<void(std::optional<AdError>)> onDone) override;

    // Every call so far, in order.
    std::vector<std::string> calls() const { return log_->all(); }
    void clearCalls() { log_->clear(); }

    // Firing by hand. Each fires the oldest pending callback of its kind once and forgets it;
    // with nothing pending it throws std::logic_error. With onOtherThread the callback runs on a
    // new thread, joined before the call returns.
    void completeInitialization(bool onOtherThread = false);
    void completeAdInspector(std::optional<AdError> error, bool onOtherThread = false);
    // Calls every app-state subscriber with the state.
    void changeAppState(AppState state, bool onOtherThread = false);

    // New ads for a test to deliver, named "interstitial#1", "rewarded#1", ... in creation order.
    std::shared_ptr<FakeInterstitialAd> newInterstitialAd();
    std::shared_ptr<FakeRewardedAd> newRewardedAd();
    std::shared_ptr<FakeRewardedInterstitialAd> newRewardedInterstitialAd();
    std::shared_ptr<FakeAppOpenAd> newAppOpenAd();

    // Delivers (ad, error) to the most recent pending load of the kind, in any combination.
    void completeLastInterstitialLoad(std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error,
                                      bool onOtherThread = false);
    void completeLastRewardedLoad(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error,
                                  bool onOtherThread = false);
    void completeLastRewardedInterstitialLoad(std::shared_ptr<RewardedInterstitialAd> ad,
                                              std::optional<LoadAdError> error, bool onOtherThread = false);
    void completeLastAppOpenLoad(std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> error,
                                 bool onOtherThread = false);

    struct PendingLoads {
        std::size_t interstitial = 0, rewarded = 0, rewardedInterstitial = 0, appOpen = 0;
    };
    PendingLoads pendingLoads() const;

    // The banner views created so far, in order ("banner#1", ...).
    std::vector<std::shared_ptr<FakeBannerView>> banners() const;

    // Runs fn on a new thread and joins it: for raising an ad's events off the main thread.
    static void runOnOtherThread(const std::function<void()>& fn);

private:
    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
    mutable std::mutex mutex_;
    std::vector<std::function<void(const InitializationStatus&)>> pendingInits_;
    std::vector<std::function<void(std::optional<AdError>)>> pendingInspectors_;
    std::vector<std::function<void(AppState)>> appStateHandlers_;
    std::vector<LoadCallback<InterstitialAd>> interstitialLoads_;
    std::vector<LoadCallback<RewardedAd>> rewardedLoads_;
    std::vector<LoadCallback<RewardedInterstitialAd>> rewardedInterstitialLoads_;
    std::vector<LoadCallback<AppOpenAd>> appOpenLoads_;
    std::vector<std::shared_ptr<FakeBannerView>> banners_;
    int interstitialCount_ = 0, rewardedCount_ = 0, rewardedInterstitialCount_ = 0, appOpenCount_ = 0;
};

// Installs a FakeAds as the current SDK for a scope and removes it at the end: what a scene test
// needs whose scenes hold the ads controller (the fake completes nothing by itself).
struct FakeAdsInstalled {
    FakeAdsInstalled() { setCurrent(ads); }
    ~FakeAdsInstalled() { setCurrent(nullptr); }
    FakeAdsInstalled(const FakeAdsInstalled&) = delete;
    FakeAdsInstalled& operator=(const FakeAdsInstalled&) = delete;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
};

}  // namespace engine::ads
