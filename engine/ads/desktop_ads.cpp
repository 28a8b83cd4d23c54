/*
 * Imitates an ads SDK on the desktop: loads become delayed tasks on one worker thread, which
 * reports their results there, while the events of shown full-screen ads go through the
 * main-thread queue. DesktopAds owns the shared state; ads, banners and queued loads hold it
 * weakly, so they turn inert once the SDK is gone. At most one full-screen ad occupies `showing`:
 * showWith() puts it there, and close() removes it after a click or enough tick() time, so the app
 * must keep calling tick() for ads to close by themselves.
 */
#include "engine/ads/desktop_ads.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine::ads {

namespace {

// One thread running tasks at their due time; tasks due at the same time run in posting order.
// stop() drops what is pending and waits for a running task. When the last owner goes away from
// inside a task (on the worker itself) the thread cannot be joined; it is detached instead and
// finishes that task touching only the queue state it co-owns.
class DelayedWorker {
public:
    using Clock = std::chrono::steady_clock;

    // The thread gets its own shared_ptr to the queue state, which keeps the mutex and the map
    // valid after a detach.
    DelayedWorker() : shared_(std::make_shared<Shared>()) { thread_ = std::thread(run, shared_); }
    ~DelayedWorker() { stop(); }
    DelayedWorker(const DelayedWorker&) = delete;
    DelayedWorker& operator=(const DelayedWorker&) = delete;

    void post(Clock::duration delay, std::function<void()> task) {
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            if (shared_->stopped) return;
            // Keyed by due time; a multimap inserts equal keys behind the existing ones, which
            // gives the posting order.
            shared_->tasks.emplace(Clock::now() + delay, std::move(task));
        }
        shared_->wake.notify_one();
    }

    void stop() {
        std::multimap<Clock::time_point, std::function<void()>> dropped;
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            shared_->stopped = true;
            // Pending tasks are swapped out rather than cleared here, so their captures are
            // destroyed when stop() returns, outside the lock. A repeated stop() finds an empty
            // map and no joinable thread, and does nothing.
            dropped.swap(shared_->tasks);
        }
        shared_->wake.notify_one();
        if (thread_.joinable()) {
            if (thread_.get_id() == std::this_thread::get_id())
                thread_.detach();
            else
                thread_.join();
        }
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        std::multimap<Clock::time_point, std::function<void()>> tasks;
        bool stopped = false;
    };

    static void run(std::shared_ptr<Shared> s) {
        std::unique_lock<std::mutex> lock(s->mutex);
        while (!s->stopped) {
            if (s->tasks.empty()) {
                // A wake-up proves nothing by itself, so the loop goes back and checks `stopped`
                // and the queue again.
                s->wake.wait(lock);
                continue;
            }
            auto first = s->tasks.begin();
            if (Clock::now() < first->first) {
                // Ends early when post() or stop() notifies; the loop then looks up the first task
                // afresh, since a newly posted one may be due sooner.
                s->wake.wait_until(lock, first->first);
                continue;
            }
            // Taken out of the map before unlocking, because post() and stop() may change the map
            // while the task runs. Running unlocked also lets a task post further work.
            std::function<void()> task = std::move(first->second);
            s->tasks.erase(first);
            lock.unlock();
            guard("ads callback", task);
            task = nullptr;  // its captures may own the SDK; release them outside the lock
            lock.lock();
        }
    }

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

// For log lines: {"a", "b"} gives "a, b".
std::string joined(const std::vector<std::string>& items) {
    if (items.empty()) return "(none)";
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ", ";
        out += item;
    }
    return out;
}

void postToMain(std::function<void()> action) {
    MainThreadQueue::instance().post(std::move(action));
}

}  // namespace

namespace detail {

class DesktopBanner;

struct DesktopAdsState {
    explicit DesktopAdsState(DesktopAdsOptions o) : options(o), rng(o.seed) {}

    // The strong pointer keeps the ad alive while it is on screen, even if the caller drops its
    // handle. `onReward` is empty for kinds without a reward.
    struct Showing {
        std::shared_ptr<FullScreenAd> ad;
        std::string label;
        RewardCallback onReward;
        double elapsed = 0;
    };

    // Drawn on the calling thread when the load is requested, so the outcome depends only on the
    // seed and the order of the calls, not on thread timing.
    bool drawNoFill() {
        std::lock_guard<std::mutex> lock(mutex);
        // The generator yields 32 bits; dropping 8 leaves 24, so dividing by 2^24 gives at most 1
        // - 2^-24. A rate of 0 therefore never fails a load and a rate of 1 fails every one; a
        // draw of 0x80000000 gives 0.5, which is filled at rate 0.25.
        double u = static_cast<double>(rng() >> 8) / static_cast<double>(1u << 24);  // [0, 1)
        return u < options.noFillRate;
    }

    // Takes the full-screen ad off the screen and raises its closing events on the main thread.
    void close(std::unique_lock<std::mutex>& lock) {
        // The caller must hold `lock` on the state's mutex. It comes back still locked if nothing
        // was showing, and unlocked otherwise.
        if (!showing) return;
        Showing s = std::move(*showing);
        // Cleared before the events are posted, so a `closed` handler can show the next ad at
        // once.
        showing.reset();
        lock.unlock();
        postToMain([s] {
            // The reward comes before `closed`, so a handler of `closed` can already see what was
            // earned.
            if (s.onReward) s.onReward(DesktopAds::testReward());
            s.ad->closed.raise();
        });
    }

    // Constant after construction, so it is read without the mutex.
    const DesktopAdsOptions options;
    // Guards the generator, the app state, both lists and `showing`. Handlers are called after it
    // is released, since they may call back into the SDK.
    mutable std::mutex mutex;
    std::mt19937 rng;
    AppState appState = AppState::Foreground;
    std::vector<std::function<void(AppState)>> appStateHandlers;
    // Weak, because the caller owns its banners; this list only serves bannerVisible().
    std::vector<std::weak_ptr<DesktopBanner>> banners;
    std::optional<Showing> showing;
    DelayedWorker worker;  // last, so it stops before the rest goes
};

// Has to be created through make_shared, since loadAd() relies on weak_from_this().
class DesktopBanner final : public BannerView, public std::enable_shared_from_this<DesktopBanner> {
public:
    DesktopBanner(std::weak_ptr<DesktopAdsState> state, std::string unitId)
        : state_(std::move(state)), unitId_(std::move(unitId)) {}

    void loadAd(const AdRequest& request) override {
        auto state = state_.lock();
        if (!state || destroyed_) return;
        log("Ads: load banner: unit " + unitId_ + ", keywords " + joined(request.keywords));
        bool noFill = state->drawNoFill();
        // A queued load doesn't keep alive a banner the caller has dropped.
        std::weak_ptr<DesktopBanner> self = weak_from_this();
        state->worker.post(state->options.delay, [self, noFill] {
            auto banner = self.lock();
            // Checked again because destroy() may have been called during the delay.
            if (!banner || banner->destroyed_) return;
            if (noFill) {
                // `hasAd_` is left as it was, so a failed reload keeps an earlier ad visible.
                banner->loadFailed.raise(LoadAdError{"No fill."});
                return;
            }
            // Set before the event, so a `loaded` handler already finds the banner visible unless
            // it is hidden.
            banner->hasAd_ = true;
            banner->loaded.raise();
        });
    }
    // Only flips a flag: a banner hidden before its load finishes stays hidden afterwards, until
    // show() is called.
    void show() override { hidden_ = false; }
    void hide() override { hidden_ = true; }
    void destroy() override { destroyed_ = true; }

    bool visible() const { return hasAd_ && !hidden_ && !destroyed_; }

private:
    std::weak_ptr<DesktopAdsState> state_;
    std::string unitId_;
    // These flags are atomic because the worker sets or reads them while other threads call the
    // banner's methods.
    std::atomic<bool> hasAd_{false};
    std::atomic<bool> hidden_{false};
    std::atomic<bool> destroyed_{false};
};

}  // namespace detail

using detail::DesktopAdsState;
using detail::DesktopBanner;

namespace {

// What the four full-screen kinds share: the label, the destroyed and shown flags, and showing.
template <class Base>
class DesktopFullScreenAd : public Base, public std::enable_shared_from_this<DesktopFullScreenAd<Base>> {
public:
    DesktopFullScreenAd(std::weak_ptr<DesktopAdsState> state, std::string label)
        : state_(std::move(state)), label_(std::move(label)) {}

    void destroy() override { destroyed_ = true; }

protected:
    // An ad can be shown once; after that, after destroy() or once the SDK is gone, this stays
    // false.
    bool canShow() const { return !destroyed_ && !shown_ && !state_.expired(); }

    // On a destroyed ad or without an SDK this returns silently, with no failedToShow. Otherwise
    // the outcome is decided here under the mutex and reported later on the main thread.
    void showWith(RewardCallback onReward) {
        auto state = state_.lock();
        if (!state || destroyed_) return;
        // Held by `showing` and by the posted action, so the ad lives until its events have been
        // raised.
        std::shared_ptr<FullScreenAd> self = this->shared_from_this();
        std::optional<std::string> error;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Tested and set under one lock, so two threads can't both succeed. If another ad is
            // in the way, `shown_` stays false and this ad can be tried again later.
            if (shown_)
                error = "The ad has already been shown.";
            else if (state->showing)
                error = "Another full-screen ad is showing.";
            else {
                shown_ = true;
                state->showing = DesktopAdsState::Showing{self, label_, std::move(onReward), 0};
            }
        }
        // Failures are posted too, so no handler runs inside the caller's show().
        postToMain([self, error] {
            if (error) {
                self->failedToShow.raise(AdError{*error});
                return;
            }
            self->opened.raise();
            self->impressionRecorded.raise();
        });
    }

private:
    std::weak_ptr<DesktopAdsState> state_;
    std::string label_;
    std::atomic<bool> destroyed_{false};
    std::atomic<bool> shown_{false};  // written under the state's mutex
};

class DesktopInterstitialAd final : public DesktopFullScreenAd<InterstitialAd> {
public:
    using DesktopFullScreenAd::DesktopFullScreenAd;
    bool canShowAd() const override { return canShow(); }
    // nullptr becomes an empty callback, which close() skips.
    void show() override { showWith(nullptr); }
};

class DesktopAppOpenAd final : public DesktopFullScreenAd<AppOpenAd> {
public:
    using DesktopFullScreenAd::DesktopFullScreenAd;
    bool canShowAd() const override { return canShow(); }
    void show() override { showWith(nullptr); }
};

class DesktopRewardedAd final : public DesktopFullScreenAd<RewardedAd> {
public:
    using DesktopFullScreenAd::DesktopFullScreenAd;
    void show(RewardCallback onReward) override { showWith(std::move(onReward)); }
};

class DesktopRewardedInterstitialAd final : public DesktopFullScreenAd<RewardedInterstitialAd> {
public:
    using DesktopFullScreenAd::DesktopFullScreenAd;
    void show(RewardCallback onReward) override { showWith(std::move(onReward)); }
};

// `Impl` is the desktop class to create and `Ad` the interface the caller asked for. `onLoaded`
// runs on the worker thread, so callers must pass engine work on to runInMainThread.
template <class Impl, class Ad>
void load(const std::shared_ptr<DesktopAdsState>& state, const std::string& kind, const std::string& unitId,
          const AdRequest& request, LoadCallback<Ad> onLoaded) {
    log("Ads: load " + kind + " ad: unit " + unitId + ", keywords " + joined(request.keywords));
    bool noFill = state->drawNoFill();
    // The task sits in a queue the state itself owns; a strong pointer here would form a cycle and
    // keep the state alive while the task waits.
    std::weak_ptr<DesktopAdsState> weak = state;
    state->worker.post(state->options.delay,
                       [weak, noFill, label = "Test ad: " + kind, onLoaded = std::move(onLoaded)] {
                           // A filled load creates the ad only now, with a label such as "Test ad:
                           // interstitial".
                           if (noFill)
                               onLoaded(nullptr, LoadAdError{"No fill."});
                           else
                               onLoaded(std::make_shared<Impl>(weak, label), std::nullopt);
                       });
}

}  // namespace

DesktopAds::DesktopAds() : DesktopAds(DesktopAdsOptions{}) {}

DesktopAds::DesktopAds(DesktopAdsOptions options) : state_(std::make_shared<DesktopAdsState>(options)) {}

// Stops the worker while the state is still complete. Callbacks still waiting are dropped, so a
// load pending at this point never reports a result.
DesktopAds::~DesktopAds() {
    state_->worker.stop();
}

void DesktopAds::setIOSAppPauseOnBackground(bool pause) {
    log(std::string("Ads: iOS app pause on background: ") + (pause ? "true" : "false"));
}

void DesktopAds::setRequestConfiguration(const RequestConfiguration& configuration) {
    log("Ads: request configuration: child-directed treatment " +
        std::string(childDirectedTreatmentName(configuration.childDirectedTreatment)) + ", test devices " +
        joined(configuration.testDeviceIds));
}

void DesktopAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // Reports completion from the worker thread after the usual delay.
    state_->worker.post(state_->options.delay,
                        [onComplete = std::move(onComplete)] { onComplete(InitializationStatus{}); });
}

void DesktopAds::runInMainThread(std::function<void()> action) {
    postToMain(std::move(action));
}

// The handler isn't told the current state, only later changes, and stays subscribed for the life
// of the SDK.
void DesktopAds::subscribeAppStateChanged(std::function<void(AppState)> handler) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->appStateHandlers.push_back(std::move(handler));
}

AdSize DesktopAds::fullWidthAnchoredAdaptiveBannerSize() {
    return AdSize{.width = AdSize::fullWidth, .height = 50, .anchoredAdaptive = true};
}

std::shared_ptr<BannerView> DesktopAds::createBannerView(const std::string& unitId, const AdSize&,
                                                         AdPosition) {
    // One size and one position exist on the desktop: a full-width strip at the top.
    auto banner = std::make_shared<DesktopBanner>(state_, unitId);
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Expired entries go whenever a banner is created, so replacing banners repeatedly doesn't
    // make the list grow.
    std::erase_if(state_->banners, [](const std::weak_ptr<DesktopBanner>& b) { return b.expired(); });
    state_->banners.push_back(banner);
    return banner;
}

void DesktopAds::loadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    LoadCallback<InterstitialAd> onLoaded) {
    load<DesktopInterstitialAd>(state_, "interstitial", unitId, request, std::move(onLoaded));
}

void DesktopAds::loadRewardedAd(const std::string& unitId, const AdRequest& request,
                                LoadCallback<RewardedAd> onLoaded) {
    load<DesktopRewardedAd>(state_, "rewarded", unitId, request, std::move(onLoaded));
}

void DesktopAds::loadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                            LoadCallback<RewardedInterstitialAd> onLoaded) {
    load<DesktopRewardedInterstitialAd>(state_, "rewarded interstitial", unitId, request,
                                        std::move(onLoaded));
}

void DesktopAds::loadAppOpenAd(const std::string& unitId, ScreenOrientation, const AdRequest& request,
                               LoadCallback<AppOpenAd> onLoaded) {
    load<DesktopAppOpenAd>(state_, "app open", unitId, request, std::move(onLoaded));
}

void DesktopAds::openAdInspector(std::function<void(std::optional<AdError>)> onDone) {
    // The error is delivered through the worker, so the callback never runs inside this call.
    state_->worker.post(state_->options.delay, [onDone = std::move(onDone)] {
        onDone(AdError{"The ad inspector is not available on the desktop."});
    });
}

bool DesktopAds::bannerVisible() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    for (const auto& weak : state_->banners)
        if (auto banner = weak.lock(); banner && banner->visible()) return true;
    return false;
}

std::optional<std::string> DesktopAds::fullScreen() const {
    // Returns a copy of the label, which remains valid after the ad closes.
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (!state_->showing) return std::nullopt;
    return state_->showing->label;
}

// Closes the ad just as the timer does, so a rewarded ad pays out either way; without an ad on
// screen it does nothing.
void DesktopAds::clickFullScreen() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->close(lock);
}

void DesktopAds::tick(double seconds) {
    std::unique_lock<std::mutex> lock(state_->mutex);
    if (!state_->showing) return;
    // Time adds up per shown ad, from 0: with autoCloseSeconds at 5, ticks of 2 s close it on the
    // third, at 6.
    state_->showing->elapsed += seconds;
    if (state_->showing->elapsed >= state_->options.autoCloseSeconds) state_->close(lock);
}

void DesktopAds::setAppState(AppState state) {
    std::vector<std::function<void(AppState)>> handlers;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Only real changes are reported. The state begins as Foreground, so setting Foreground
        // first calls nobody.
        if (state == state_->appState) return;
        state_->appState = state;
        // Copied so the handlers can run without the mutex and may subscribe others; those added
        // later miss this change.
        handlers = state_->appStateHandlers;
    }
    // Without a delay, this can overtake loads that are still waiting. Changes made from one
    // thread arrive in order, since the single worker runs tasks by due time.
    state_->worker.post(std::chrono::milliseconds(0), [handlers = std::move(handlers), state] {
        for (const auto& handler : handlers) handler(state);
    });
}

}  // namespace engine::ads
