/*
 * Stands in for the ads SDK in tests by writing each SDK call to a shared log and completing
 * nothing by itself. Callbacks passed to initialisation, loads and the inspector are stored in
 * pending lists until a test calls the matching complete method, which removes one and runs it
 * either on the calling thread or on a helper thread. The log is shared with the banners and ads
 * created here, so one list shows the order of calls across all of them. One mutex guards the
 * pending lists, handlers, banners and counters, and it is released before a callback runs.
 */
#include "engine/ads/fake_ads.h"

#include <exception>
#include <thread>

#include "engine/core/main_thread.h"

namespace engine::ads {

namespace {

// Joins with a bare comma, so kids and games give "kids,games"; a request without keywords gives
// an empty string.
std::string keywords(const AdRequest& request) {
    std::string out;
    for (const std::string& k : request.keywords) {
        if (!out.empty()) out += ",";
        out += k;
    }
    return out;
}

// The full-width adaptive size with height 50 reads "adaptive full-width x 50"; a plain size of
// 320 by 50 reads "320 x 50".
std::string describe(const AdSize& size) {
    std::string width = size.width == AdSize::fullWidth ? "full-width" : std::to_string(size.width);
    return std::string(size.anchoredAdaptive ? "adaptive " : "") + width + " x " +
           std::to_string(size.height);
}

// Returns only after fn has finished in both cases, so callers may pass lambdas that capture their
// locals by reference.
void fire(const std::function<void()>& fn, bool onOtherThread) {
    if (onOtherThread)
        FakeAds::runOnOtherThread(fn);
    else
        fn();
}

template <class T>
T takeFirst(std::mutex& mutex, std::vector<T>& pending, const char* what) {
    // Takes the oldest entry, so several pending calls are answered in the order they were made.
    // An empty list throws, which exposes a test that completes something never requested.
    std::lock_guard<std::mutex> lock(mutex);
    if (pending.empty()) throw std::logic_error(std::string("FakeAds: no pending ") + what);
    T first = std::move(pending.front());
    pending.erase(pending.begin());
    return first;
}

template <class Ad>
void completeLast(std::mutex& mutex, std::vector<LoadCallback<Ad>>& pending, const char* what,
                  std::shared_ptr<Ad> ad, std::optional<LoadAdError> error, bool onOtherThread) {
    // Moved out under the lock but called after its release: a callback that starts another load
    // locks the same mutex and would otherwise deadlock.
    LoadCallback<Ad> callback;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (pending.empty()) throw std::logic_error(std::string("FakeAds: no pending ") + what);
        // Takes the newest entry, unlike takeFirst(). Of two pending loads the second is completed
        // first, and the earlier one stays pending.
        callback = std::move(pending.back());
        pending.pop_back();
    }
    fire([&] { callback(ad, error); }, onOtherThread);
}

}  // namespace

void CallLog::add(std::string call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> CallLog::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the caller can go through it while other threads keep adding calls.
    return calls_;
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// Only logs the request; no loaded or failed event follows from this call.
void FakeBannerView::loadAd(const AdRequest& request) {
    log_->add(name_ + ".loadAd(" + keywords(request) + ")");
}

void FakeBannerView::show() {
    // Logged before the possible throw, so a failing show still appears in the log.
    log_->add(name_ + ".show()");
    std::lock_guard<std::mutex> lock(mutex_);
    if (showFailure_) throw std::runtime_error(*showFailure_);
}

void FakeBannerView::hide() {
    log_->add(name_ + ".hide()");
}

void FakeBannerView::destroy() {
    log_->add(name_ + ".destroy()");
    destroyed_ = true;
}

// Stays in force: once set, each later show() throws with this message.
void FakeBannerView::failShowWith(std::string message) {
    std::lock_guard<std::mutex> lock(mutex_);
    showFailure_ = std::move(message);
}

void FakeAds::setIOSAppPauseOnBackground(bool pause) {
    log_->add(std::string("setIOSAppPauseOnBackground(") + (pause ? "true" : "false") + ")");
}

void FakeAds::setRequestConfiguration(const RequestConfiguration& configuration) {
    std::string devices;
    for (const std::string& id : configuration.testDeviceIds) {
        if (!devices.empty()) devices += ",";
        devices += id;
    }
    // With two test devices the entry ends in "; A,B)", and with none in "; )".
    log_->add("setRequestConfiguration(" +
              std::string(childDirectedTreatmentName(configuration.childDirectedTreatment)) + "; " + devices +
              ")");
}

void FakeAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    log_->add("initialize");
    std::lock_guard<std::mutex> lock(mutex_);
    // Held until completeInitialization() is called. Repeated calls queue up and are answered one
    // at a time, oldest first.
    pendingInits_.push_back(std::move(onComplete));
}

void FakeAds::runInMainThread(std::function<void()> action) {
    log_->add("runInMainThread");
    // Goes to the real main-thread queue, so the action runs when a test drains that queue and not
    // during this call.
    MainThreadQueue::instance().post(std::move(action));
}

void FakeAds::subscribeAppStateChanged(std::function<void(AppState)> handler) {
    log_->add("subscribeAppStateChanged");
    std::lock_guard<std::mutex> lock(mutex_);
    appStateHandlers_.push_back(std::move(handler));
}

AdSize FakeAds::fullWidthAnchoredAdaptiveBannerSize() {
    log_->add("fullWidthAnchoredAdaptiveBannerSize");
    return AdSize{.width = AdSize::fullWidth, .height = 50, .anchoredAdaptive = true};
}

std::shared_ptr<BannerView> FakeAds::createBannerView(const std::string& unitId, const AdSize& size,
                                                      AdPosition position) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The number comes from the list size under the lock, so the first banner is "banner#1" and
    // names do not repeat. The list keeps its own reference, so a test can still inspect a banner
    // its user has dropped.
    auto banner = std::make_shared<FakeBannerView>("banner#" + std::to_string(banners_.size() + 1), log_);
    // Logs while mutex_ is held. The log takes only its own mutex and calls nothing back, so the
    // two locks are taken in one order.
    log_->add("createBannerView(" + unitId + "; " + describe(size) + "; " +
              (position == AdPosition::Top ? "top" : "?") + ")");
    banners_.push_back(banner);
    return banner;
}

void FakeAds::loadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                 LoadCallback<InterstitialAd> onLoaded) {
    log_->add("loadInterstitialAd(" + unitId + "; " + keywords(request) + ")");
    std::lock_guard<std::mutex> lock(mutex_);
    interstitialLoads_.push_back(std::move(onLoaded));
}

void FakeAds::loadRewardedAd(const std::string& unitId, const AdRequest& request,
                             LoadCallback<RewardedAd> onLoaded) {
    log_->add("loadRewardedAd(" + unitId + "; " + keywords(request) + ")");
    std::lock_guard<std::mutex> lock(mutex_);
    rewardedLoads_.push_back(std::move(onLoaded));
}

void FakeAds::loadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                         LoadCallback<RewardedInterstitialAd> onLoaded) {
    log_->add("loadRewardedInterstitialAd(" + unitId + "; " + keywords(request) + ")");
    std::lock_guard<std::mutex> lock(mutex_);
    rewardedInterstitialLoads_.push_back(std::move(onLoaded));
}

void FakeAds::loadAppOpenAd(const std::string& unitId, ScreenOrientation orientation,
                            const AdRequest& request, LoadCallback<AppOpenAd> onLoaded) {
    // An orientation other than portrait is logged as "?", so it stands out in a comparison.
    log_->add("loadAppOpenAd(" + unitId + "; " +
              (orientation == ScreenOrientation::Portrait ? "portrait" : "?") + "; " + keywords(request) +
              ")");
    std::lock_guard<std::mutex> lock(mutex_);
    appOpenLoads_.push_back(std::move(onLoaded));
}

void FakeAds::openAdInspector(std::function<void(std::optional<AdError>)> onDone) {
    log_->add("openAdInspector");
    std::lock_guard<std::mutex> lock(mutex_);
    pendingInspectors_.push_back(std::move(onDone));
}

void FakeAds::completeInitialization(bool onOtherThread) {
    auto callback = takeFirst(mutex_, pendingInits_, "initialization");
    fire([&] { callback(InitializationStatus{}); }, onOtherThread);
}

void FakeAds::completeAdInspector(std::optional<AdError> error, bool onOtherThread) {
    auto callback = takeFirst(mutex_, pendingInspectors_, "ad inspector");
    fire([&] { callback(error); }, onOtherThread);
}

void FakeAds::changeAppState(AppState state, bool onOtherThread) {
    std::vector<std::function<void(AppState)>> handlers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied so the handlers run without the lock and may subscribe further handlers, which
        // then hear only later changes.
        handlers = appStateHandlers_;
    }
    fire(
        [&] {
            // The handlers run one after another on the same thread, in subscription order.
            // Repeating the current state notifies them again, and an exception from one skips the
            // rest.
            for (const auto& handler : handlers) handler(state);
        },
        onOtherThread);
}

std::shared_ptr<FakeInterstitialAd> FakeAds::newInterstitialAd() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Each kind has its own counter, starting here with "interstitial#1". The new ad is not tied
    // to a load until a test passes it to the matching complete method.
    return std::make_shared<FakeInterstitialAd>("interstitial#" + std::to_string(++interstitialCount_), log_);
}

std::shared_ptr<FakeRewardedAd> FakeAds::newRewardedAd() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::make_shared<FakeRewardedAd>("rewarded#" + std::to_string(++rewardedCount_), log_);
}

std::shared_ptr<FakeRewardedInterstitialAd> FakeAds::newRewardedInterstitialAd() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::make_shared<FakeRewardedInterstitialAd>(
        "rewardedInterstitial#" + std::to_string(++rewardedInterstitialCount_), log_);
}

std::shared_ptr<FakeAppOpenAd> FakeAds::newAppOpenAd() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::make_shared<FakeAppOpenAd>("appOpen#" + std::to_string(++appOpenCount_), log_);
}

void FakeAds::completeLastInterstitialLoad(std::shared_ptr<InterstitialAd> ad,
                                           std::optional<LoadAdError> error, bool onOtherThread) {
    // The ad and error are passed on as given, without checking that exactly one of them is set.
    completeLast(mutex_, interstitialLoads_, "interstitial load", std::move(ad), std::move(error),
                 onOtherThread);
}

void FakeAds::completeLastRewardedLoad(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error,
                                       bool onOtherThread) {
    completeLast(mutex_, rewardedLoads_, "rewarded load", std::move(ad), std::move(error), onOtherThread);
}

void FakeAds::completeLastRewardedInterstitialLoad(std::shared_ptr<RewardedInterstitialAd> ad,
                                                   std::optional<LoadAdError> error, bool onOtherThread) {
    completeLast(mutex_, rewardedInterstitialLoads_, "rewarded interstitial load", std::move(ad),
                 std::move(error), onOtherThread);
}

void FakeAds::completeLastAppOpenLoad(std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> error,
                                      bool onOtherThread) {
    completeLast(mutex_, appOpenLoads_, "app open load", std::move(ad), std::move(error), onOtherThread);
}

FakeAds::PendingLoads FakeAds::pendingLoads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The four sizes are read under one lock and so belong to the same moment. They are matched by
    // position, so their order must follow the fields of PendingLoads.
    return PendingLoads{interstitialLoads_.size(), rewardedLoads_.size(), rewardedInterstitialLoads_.size(),
                        appOpenLoads_.size()};
}

std::vector<std::shared_ptr<FakeBannerView>> FakeAds::banners() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy of the list in creation order, so "banner#1" is at index 0; the banners themselves
    // are shared.
    return banners_;
}

void FakeAds::runOnOtherThread(const std::function<void()>& fn) {
    // An exception on the helper thread is carried back and rethrown here, so a failing
    // expectation inside a callback fails the test instead of ending the process.
    std::exception_ptr failure;
    std::thread thread([&] {
        try {
            fn();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // The caller is blocked until fn ends, so fn must not wait for the calling thread. The join
    // also makes the helper's write to failure visible to the check below.
    thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine::ads
