// GoogleAdMobController: the game's one link to the ads SDK (engine::ads::current()). A component
// of the first scene that makes itself a persistent singleton; its start step configures and
// initialises the SDK, and once initialisation is done it requests the top banner and the first
// interstitial. Games call ShowInterstitialAd through Instance; every call reloads the interstitial
// 3 s of game time later. The app-open, rewarded, rewarded-interstitial, banner, inspector and
// consent-scene operations are public so that scenes can bind them.
//
// Threading: the SDK calls back (initialisation, app state, loads, ad events, rewards, inspector)
// on any thread. Every callback only hands its work to the SDK's main-thread executor, holding a
// Ref to the controller; on the main thread the work runs when the controller still exists. So
// the fields below and the six events are only ever touched on the main thread.
//
// The SDK is the one installed with engine::ads::setCurrent (the desktop stand-in in the app, the
// test double in tests); without one, an operation that needs it throws and the failure guard logs
// it.
//
// Ownership: the controller holds the ad handles and lets the SDK release them (destroy()). The
// interstitial handle is kept after destroy() until the next ad arrives, and a destroyed
// interstitial is never asked anything again. Listeners of the events are scene data.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ads.h"
#include "engine/core/registry.h"

namespace shell {

// The status lines of one ad kind (defined with the controller).
struct AdLines;

class GoogleAdMobController : public engine::Behaviour {
public:
    using LocalClock = std::chrono::system_clock;
    // The local clock that the app-open expiry is measured on; tests replace it.
    static inline std::function<LocalClock::time_point()> localNow = [] { return LocalClock::now(); };

    static inline engine::Ref<GoogleAdMobController> Instance;

    // How long a loaded app-open ad may be shown.
    std::chrono::seconds APPOPEN_TIMEOUT = std::chrono::hours(4);
    LocalClock::time_point appOpenExpireTime{};
    std::shared_ptr<engine::ads::AppOpenAd> appOpenAd;
    std::shared_ptr<engine::ads::BannerView> bannerView;
    std::shared_ptr<engine::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::shared_ptr<engine::ads::RewardedInterstitialAd> rewardedInterstitialAd;

    // Scene-bound listeners.
    std::vector<engine::MethodCall> OnAdLoadedEvent;
    std::vector<engine::MethodCall> OnAdFailedToLoadEvent;
    std::vector<engine::MethodCall> OnAdOpeningEvent;
    std::vector<engine::MethodCall> OnAdFailedToShowEvent;
    std::vector<engine::MethodCall> OnUserEarnedRewardEvent;
    std::vector<engine::MethodCall> OnAdClosedEvent;

    void awake() override;
    void start() override;

    void RequestBannerAd();
    void ShowBannerAd();
    void RemoveBannerAd();
    void DestroyBannerAd();

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    bool IsAppOpenAdAvailable() const;
    // The SDK's app-state notifier, handed over to the main thread.
    void OnAppStateChanged(engine::ads::AppState state);
    void RequestAndLoadAppOpenAd();
    void DestroyAppOpenAd();
    void ShowAppOpenAd();

    void OpenAdInspector();
    void LoadUmpScene();
    void setAdOpenBoolOn();

    static void describe(engine::Describer<GoogleAdMobController>& d);

private:
    using AdLines = shell::AdLines;

    void HandleInitCompleteAction(const engine::ads::InitializationStatus& status);
    engine::ads::AdRequest CreateAdRequest() const;
    static void PrintStatus(const std::string& text);

    // Runs `action` on the main thread during a later frame, if the controller still exists.
    // Callable on any thread: it touches nothing of the controller.
    static void handOver(engine::Ref<GoogleAdMobController> self,
                         std::function<void(GoogleAdMobController&)> action);
    static void raise(const std::vector<engine::MethodCall>& event);
    template <class Ad>
    engine::ads::LoadCallback<Ad> loadCallback(const AdLines& lines);
    void subscribe(engine::ads::FullScreenAd& ad, const AdLines& lines);
    engine::ads::RewardCallback rewardCallback(const AdLines& lines);
    // Stores a freshly loaded ad of each kind.
    void adopt(std::shared_ptr<engine::ads::InterstitialAd> ad);
    void adopt(std::shared_ptr<engine::ads::RewardedAd> ad);
    void adopt(std::shared_ptr<engine::ads::RewardedInterstitialAd> ad);
    void adopt(std::shared_ptr<engine::ads::AppOpenAd> ad);

    // True from destroy() of the held interstitial until the next one is stored.
    bool interstitialDestroyed = false;
};

void registerAds(engine::Registry& registry);

}  // namespace shell
