// The mobile ads SDK as the game sees it: one abstract interface, AdsSdk, with the operations the
// ads controller makes (configuration, initialisation, the main-thread executor, the app-state
// notifier, banner and full-screen ad loads, the ad inspector), plus the value types they pass.
//
// Threading: as on the real platform, the SDK calls back (initialisation, load results, ad events,
// app-state changes) on whatever thread it likes. Callers never touch engine objects from those
// callbacks; they hand the work to runInMainThread, which posts it to engine::MainThreadQueue for
// the next frame.
//
// Ownership: ads are handles (std::shared_ptr). The caller keeps the ad it was given; destroy()
// releases it on the SDK side, after which canShowAd() answers false and show() does nothing.
// The process-wide SDK (current()) is installed by the app (DesktopAds) or by a test (FakeAds).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ads {

// A list of handlers. add() (or +=) subscribes one; raise() calls every handler subscribed before
// the call exactly once, in subscription order, on the raising thread. Safe to add and raise from
// different threads; handlers run outside the lock, so a handler may subscribe further handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    Event& operator+=(Handler handler) {
        add(std::move(handler));
        return *this;
    }
    void raise(Args... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            copy = handlers_;
        }
        for (const Handler& h : copy) h(args...);
    }
    std::size_t handlerCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

enum class ChildDirectedTreatment { Unspecified, True, False };
// "unspecified", "true", "false" (exactly these texts); anything else throws engine::FormatError.
ChildDirectedTreatment parseChildDirectedTreatment(std::string_view text);
std::string_view childDirectedTreatmentName(ChildDirectedTreatment treatment);

// The global request configuration; it applies to every request made after it is set.
struct RequestConfiguration {
    ChildDirectedTreatment childDirectedTreatment = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// Handed to the initialisation callback. The game does not read it.
struct InitializationStatus {
    bool complete = true;
};

enum class AppState { Foreground, Background };
// The SDK's name of the state: "Foreground" or "Background".
std::string_view appStateName(AppState state);

// One ad request. Built fresh for every load: AdRequest().addKeyword(keyword).
struct AdRequest {
    std::vector<std::string> keywords;
    AdRequest& addKeyword(std::string keyword) {
        keywords.push_back(std::move(keyword));
        return *this;
    }
};

struct AdSize {
    static constexpr int fullWidth = -1;
    int width = fullWidth;  // fullWidth: the whole width of the screen
    int height = 50;
    bool anchoredAdaptive = false;
};

enum class AdPosition { Top };
enum class ScreenOrientation { Portrait };

struct AdError {
    std::string message;
};
struct LoadAdError {
    std::string message;
};
// A paid event: the revenue in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};
struct Reward {
    std::string type;
    double amount = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    Event<> loaded;
    Event<const LoadAdError&> loadFailed;
    Event<> fullScreenContentOpened;
    Event<> fullScreenContentClosed;
    Event<const AdValue&> paid;
};

// The events every full-screen ad kind raises.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual void destroy() = 0;

    Event<> opened;
    Event<> closed;
    Event<> impressionRecorded;
    Event<> clicked;
    Event<const AdError&> failedToShow;
    Event<const AdValue&> paid;
};

using RewardCallback = std::function<void(const Reward&)>;

class InterstitialAd : public FullScreenAd {
public:
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    virtual void show(RewardCallback onReward) = 0;
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    virtual void show(RewardCallback onReward) = 0;
};

// A load result: an error, or no error and the ad, or (rarely) neither.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<LoadAdError> error)>;

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void setIOSAppPauseOnBackground(bool pause) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // The callback is called once, on any thread.
    virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Runs the action on the engine's main thread during a later frame.
    virtual void runInMainThread(std::function<void()> action) = 0;
    // The handler is called with the new state on every change, on any thread.
    virtual void subscribeAppStateChanged(std::function<void(AppState)> handler) = 0;

    // The anchored adaptive banner size for the full width in the current orientation.
    virtual AdSize fullWidthAnchoredAdaptiveBannerSize() = 0;
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& unitId, const AdSize& size,
                                                         AdPosition position) = 0;

    virtual void loadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void loadRewardedAd(const std::string& unitId, const AdRequest& request,
                                LoadCallback<RewardedAd> onLoaded) = 0;
    virtual void loadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                            LoadCallback<RewardedInterstitialAd> onLoaded) = 0;
    virtual void loadAppOpenAd(const std::string& unitId, ScreenOrientation orientation,
                               const AdRequest& request, LoadCallback<AppOpenAd> onLoaded) = 0;

    // The callback is called once: with no error when the inspector opened.
    virtual void openAdInspector(std::function<void(std::optional<AdError>)> onDone) = 0;
};

// The process-wide SDK; empty until one is installed. Safe to call from any thread.
std::shared_ptr<AdsSdk> current();
void setCurrent(std::shared_ptr<AdsSdk> sdk);

}  // namespace engine::ads
