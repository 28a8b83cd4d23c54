// The desktop stand-in for the mobile ads SDK. It behaves like the real SDK where the game can
// tell: initialisation, every load and every app-state notification complete on a worker thread
// (loads after a short delay), so callers must hand their work to the main thread themselves;
// ad events of a shown full-screen ad are raised on the main thread through runInMainThread.
//
// What it shows is plain labelled test ads. The window reads the overlay state each frame
// (bannerVisible(), bannerLabel(), fullScreen()), forwards clicks on the full-screen overlay to
// clickFullScreen(), advances the auto close with tick() and reports focus changes through
// setAppState(). Only one full-screen ad is on screen at a time; an ad can be shown once, so a
// second show, or a show while another ad is up, raises failedToShow. Closing a rewarded kind
// grants its reward just before closed. Destroying an ad that is on screen leaves the overlay up
// until it closes as usual.
//
// Ownership: the DesktopAds object owns the worker thread; its destructor drops pending work and
// waits for a running callback, so no callback arrives once it is gone. The ads it hands out stay
// valid after it is gone; they then do nothing.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/ads.h"

namespace engine::ads {

namespace detail {
struct DesktopAdsState;
}

struct DesktopAdsOptions {
    // Time from a call of initialize or of a load to its callback.
    std::chrono::milliseconds delay{50};
    // Share of loads (banner included) that call back with the error "No fill.", from 0 to 1.
    double noFillRate = 0;
    // Seeds the no-fill draws, which are made in call order.
    std::uint32_t seed = 1;
    // A shown full-screen ad closes by itself after this many seconds of tick().
    double autoCloseSeconds = 3;
};

class DesktopAds final : public AdsSdk {
public:
    DesktopAds();
    explicit DesktopAds(DesktopAdsOptions options);
    ~DesktopAds() override;
    DesktopAds(const DesktopAds&) = delete;
    DesktopAds& operator=(const DesktopAds&) = delete;

    void setIOSAppPauseOnBackground(bool pause) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void runInMainThread(std::function<void()> action) override;
    void subscribeAppStateChanged(std::function<void(AppState)> handler) override;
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
    // There is no inspector on the desktop: the callback receives an error.
    void openAdInspector(std::function<void(std::optional<AdError>)> onDone) override;

    // Overlay state, read by the window on the main thread.
    // True while a banner has loaded and is neither hidden nor destroyed.
    bool bannerVisible() const;
    static std::string_view bannerLabel() { return "Test ad: banner"; }
    // The label of the full-screen ad on screen ("Test ad: interstitial", "Test ad: rewarded",
    // "Test ad: rewarded interstitial", "Test ad: app open"), or nothing.
    std::optional<std::string> fullScreen() const;
    // Closes the full-screen ad on screen, if any.
    void clickFullScreen();
    // Advances the on-screen time of the full-screen ad; it closes once autoCloseSeconds have passed.
    void tick(double seconds);
    // Notifies the app-state subscribers when the state differs from the last one (initially
    // Foreground).
    void setAppState(AppState state);

    // What a closed rewarded ad grants.
    static Reward testReward() { return Reward{"coins", 10}; }

private:
    std::shared_ptr<detail::DesktopAdsState> state_;
};

}  // namespace engine::ads
