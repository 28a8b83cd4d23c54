/*
 * Loads and shows banner, interstitial, rewarded and app-open ads through the installed SDK, and
 * turns what the SDK reports back into log lines and scene events. The full-screen kinds share one
 * path: a request method passes the SDK a callback built by loadCallback, which logs the outcome,
 * stores the ad through the adopt overload for its type and then attaches the event handlers. They
 * differ in their AdLines table and in how a stored ad is replaced. The banner wires its own
 * handlers in RequestBannerAd. Show methods work only on the stored handle, so an ad can be shown
 * only after an earlier request has delivered it.
 */
#include "shell/ads_controller.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"

using namespace engine::ads;

namespace shell {

// Empty where the kind has no such line.
struct AdLines {
    const char* request;
    const char* loaded;
    const char* loadError;  // followed by the SDK's message
    const char* noAd;
    const char* opened;
    const char* closed;
    const char* impression;
    const char* click;
    const char* failedToShow;  // followed by the SDK's message
    const char* paid;          // the label of the paid line
    const char* notReady;
    const char* reward;  // followed by the amount
};

namespace {

// The tables live as long as the program. Callbacks rely on this, because they keep a reference to
// their table and may run long after the request returned. The empty entries here belong to events
// for which RequestBannerAd installs no handler, and to notReady, which ShowBannerAd replaces with
// the text of an exception.
const AdLines kBanner{
    .request = "Requesting Banner ad.",
    .loaded = "Banner ad loaded.",
    .loadError = "Banner ad failed to load with error: ",
    .noAd = "",
    .opened = "Banner ad opening.",
    .closed = "Banner ad closed.",
    .impression = "",
    .click = "",
    .failedToShow = "",
    .paid = "Banner ad received a paid event.",
    .notReady = "",
    .reward = "",
};

const AdLines kInterstitial{
    .request = "Requesting Interstitial ad.",
    .loaded = "Interstitial ad loaded.",
    .loadError = "Interstitial ad failed to load with error: ",
    .noAd = "Interstitial ad failed to load.",
    .opened = "Interstitial ad opening.",
    .closed = "Interstitial ad closed.",
    .impression = "Interstitial ad recorded an impression.",
    .click = "Interstitial ad recorded a click.",
    .failedToShow = "Interstitial ad failed to show with error: ",
    .paid = "Interstitial ad received a paid event.",
    .notReady = "Interstitial ad is not ready yet.",
    .reward = "",
};

const AdLines kRewarded{
    .request = "Requesting Rewarded ad.",
    .loaded = "Rewarded ad loaded.",
    .loadError = "Rewarded ad failed to load with error: ",
    .noAd = "Rewarded ad failed to load.",
    .opened = "Rewarded ad opening.",
    .closed = "Rewarded ad closed.",
    .impression = "Rewarded ad recorded an impression.",
    .click = "Rewarded ad recorded a click.",
    .failedToShow = "Rewarded ad failed to show with error: ",
    .paid = "Rewarded ad received a paid event.",
    .notReady = "Rewarded ad is not ready yet.",
    .reward = "Rewarded ad granted a reward: ",
};

const AdLines kRewardedInterstitial{
    .request = "Requesting Rewarded Interstitial ad.",
    .loaded = "Rewarded interstitial ad loaded.",
    .loadError = "Rewarded intersitial ad failed to load with error: ",
    .noAd = "Rewarded intersitial ad failed to load.",
    .opened = "Rewarded intersitial ad opening.",
    .closed = "Rewarded intersitial ad closed.",
    .impression = "Rewarded intersitial ad recorded an impression.",
    .click = "Rewarded intersitial ad recorded a click.",
    .failedToShow = "Rewarded intersitial ad failed to show with error: ",
    .paid = "Rewarded intersitial ad received a paid event.",
    .notReady = "Rewarded Interstitial ad is not ready yet.",
    .reward = "Rewarded interstitial granded a reward: ",
};

// notReady is empty because ShowAppOpenAd returns without a message when no ad is available.
const AdLines kAppOpen{
    .request = "Requesting App Open ad.",
    .loaded = "App Open ad loaded. Please background the app and return.",
    .loadError = "App open ad failed to load with error: ",
    .noAd = "App open ad failed to load.",
    .opened = "App open ad opened.",
    .closed = "App open ad closed.",
    .impression = "App open ad recorded an impression.",
    .click = "App open ad recorded a click.",
    .failedToShow = "App open ad failed to show with error: ",
    .paid = "App open ad received a paid event.",
    .notReady = "",
    .reward = "",
};

// For operations that cannot go on without an SDK. The returned pointer shares ownership, so the
// SDK stays alive while the caller uses it. handOver calls current() itself, because it has to
// tolerate a missing SDK.
std::shared_ptr<AdsSdk> requireSdk() {
    std::shared_ptr<AdsSdk> sdk = current();
    if (!sdk) throw std::runtime_error("No ads SDK is installed.");
    return sdk;
}

// "<label> (currency: <code>, value: <value>". The line has never had a closing parenthesis; it
// stays as it is so that searches of existing logs keep matching it.
std::string paidLine(const char* label, const AdValue& value) {
    // The value is printed in micros as the SDK gives it, with no division by a million.
    return std::string(label) + " (currency: " + value.currencyCode +
           ", value: " + std::to_string(value.valueMicros);
}

// A reward amount in its shortest round-trip form: 10 gives "10", 2.5 gives "2.5".
std::string amountText(double amount) {
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so 64 are enough and the error
    // code needs no check. to_chars writes no terminating zero; the end of the text is known only
    // from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The names are plain text, so the compiler does not notice when one no longer matches its member.
// ShowInterstitialAd also names RequestAndLoadInterstitialAd as text; keep that string equal to
// the one here.
void GoogleAdMobController::describe(engine::Describer<GoogleAdMobController>& d) {
    using C = GoogleAdMobController;
    d.field("OnAdLoadedEvent", &C::OnAdLoadedEvent);
    d.field("OnAdFailedToLoadEvent", &C::OnAdFailedToLoadEvent);
    d.field("OnAdOpeningEvent", &C::OnAdOpeningEvent);
    d.field("OnAdFailedToShowEvent", &C::OnAdFailedToShowEvent);
    d.field("OnUserEarnedRewardEvent", &C::OnUserEarnedRewardEvent);
    d.field("OnAdClosedEvent", &C::OnAdClosedEvent);
    d.method("RequestBannerAd", &C::RequestBannerAd);
    d.method("ShowBannerAd", &C::ShowBannerAd);
    d.method("RemoveBannerAd", &C::RemoveBannerAd);
    d.method("DestroyBannerAd", &C::DestroyBannerAd);
    d.method("RequestAndLoadInterstitialAd", &C::RequestAndLoadInterstitialAd);
    d.method("ShowInterstitialAd", &C::ShowInterstitialAd);
    d.method("DestroyInterstitialAd", &C::DestroyInterstitialAd);
    d.method("RequestAndLoadRewardedAd", &C::RequestAndLoadRewardedAd);
    d.method("ShowRewardedAd", &C::ShowRewardedAd);
    d.method("RequestAndLoadRewardedInterstitialAd", &C::RequestAndLoadRewardedInterstitialAd);
    d.method("ShowRewardedInterstitialAd", &C::ShowRewardedInterstitialAd);
    d.method("RequestAndLoadAppOpenAd", &C::RequestAndLoadAppOpenAd);
    d.method("DestroyAppOpenAd", &C::DestroyAppOpenAd);
    d.method("ShowAppOpenAd", &C::ShowAppOpenAd);
    d.method("OpenAdInspector", &C::OpenAdInspector);
    d.method("LoadUmpScene", &C::LoadUmpScene);
    d.method("setAdOpenBoolOn", &C::setAdOpenBoolOn);
}

// ---- start-up

void GoogleAdMobController::awake() {
    engine::claimPersistentSingleton(Instance, *this);
}

void GoogleAdMobController::start() {
    std::shared_ptr<AdsSdk> sdk = requireSdk();
    const engine::Settings& settings = engine::Settings::current();
    sdk->setIOSAppPauseOnBackground(true);
    std::vector<std::string> testDeviceIds{"SIMULATOR", settings.testDeviceId};
    // An unknown value must not keep every ad from loading: it falls back to unspecified.
    ChildDirectedTreatment treatment = ChildDirectedTreatment::Unspecified;
    // The assignment happens only if parsing returns, so after a FormatError the treatment still
    // holds the value set above. Other exceptions are not caught and end the start step before the
    // SDK is initialised.
    try {
        treatment = parseChildDirectedTreatment(settings.childDirectedTreatment);
    } catch (const engine::FormatError& e) {
        engine::log(std::string(e.what()) + "; using unspecified");
    }
    RequestConfiguration configuration{
        .childDirectedTreatment = treatment,
        .testDeviceIds = std::move(testDeviceIds),
    };
    // Has to come before initialize: the completion callback sends the first ad requests, and they
    // should already go out under this configuration.
    sdk->setRequestConfiguration(configuration);

    // The callbacks capture a Ref instead of this, because they can arrive after the controller is
    // gone. The Ref then yields null and the work is dropped.
    engine::Ref<GoogleAdMobController> self(this);
    sdk->initialize([self](const InitializationStatus& status) {
        // The status is captured by value. The reference is only good during the SDK's call, while
        // the action runs later.
        handOver(self, [status](GoogleAdMobController& c) { c.HandleInitCompleteAction(status); });
    });
    sdk->subscribeAppStateChanged([self](AppState state) {
        handOver(self, [state](GoogleAdMobController& c) { c.OnAppStateChanged(state); });
    });
}

// The first ads wait for this point. The rewarded kinds and the app-open ad are not requested
// here; each waits for a call to its own request method.
void GoogleAdMobController::HandleInitCompleteAction(const InitializationStatus&) {
    PrintStatus("Initialization complete.");
    RequestBannerAd();
    RequestAndLoadInterstitialAd();
}

// Settings are read anew for each request, so a changed keyword takes effect with the next load.
AdRequest GoogleAdMobController::CreateAdRequest() const {
    return AdRequest().addKeyword(engine::Settings::current().adKeyword);
}

void GoogleAdMobController::PrintStatus(const std::string& text) {
    engine::log(text);
}

// ---- hand-over and events

void GoogleAdMobController::handOver(engine::Ref<GoogleAdMobController> self,
                                     std::function<void(GoogleAdMobController&)> action) {
    // Uses current() and not requireSdk(), since this runs inside SDK callbacks and an exception
    // would unwind into the SDK's own code.
    std::shared_ptr<AdsSdk> sdk = current();
    if (!sdk) return;  // the SDK is being taken down: nothing is left to act on
    sdk->runInMainThread([self, action = std::move(action)] {
        // The check belongs inside the queued action: the controller can be destroyed between
        // queuing and running, so a test made when queuing would prove nothing.
        if (GoogleAdMobController* c = self.get()) action(*c);
    });
}

void GoogleAdMobController::raise(const std::vector<engine::MethodCall>& event) {
    // A copy: a listener may change the scene, and with it this list.
    std::vector<engine::MethodCall> listeners = event;
    // Because the loop walks the copy, a listener added during it is first called at the next
    // raise, and one removed during it is still called this time.
    for (const engine::MethodCall& call : listeners) call.invoke();
}

// Ad selects the adopt overload at compile time, so a new ad kind needs an overload of its own.
// The table is captured by reference and must outlive the load, which the constants above do.
template <class Ad>
LoadCallback<Ad> GoogleAdMobController::loadCallback(const AdLines& lines) {
    engine::Ref<GoogleAdMobController> self(this);
    return [self, &lines](std::shared_ptr<Ad> ad, std::optional<LoadAdError> error) {
        handOver(self, [&lines, ad = std::move(ad), error = std::move(error)](GoogleAdMobController& c) {
            // The error is tested first, so it decides the outcome even if an ad came along with
            // it. On this path and the next, adopt is not reached and the fields keep what they
            // held before the load finished.
            if (error) {
                PrintStatus(lines.loadError + error->message);
                return;
            }
            // No error and no ad is a separate outcome with its own line, and this test also
            // protects the dereference below.
            if (!ad) {
                PrintStatus(lines.noAd);
                return;
            }
            PrintStatus(lines.loaded);
            // adopt receives a copy of the pointer, as the captured one is const inside this
            // lambda. The ad is therefore still valid for subscribe on the next line.
            c.adopt(ad);
            c.subscribe(*ad, lines);
        });
    };
}

// The handlers hold a Ref to the controller, never the ad itself, so an ad and its handlers
// form no ownership cycle.
void GoogleAdMobController::subscribe(FullScreenAd& ad, const AdLines& lines) {
    // Meant to run once for each loaded ad. Handlers are added with +=, so a second call for the
    // same ad would log its events and call the listeners twice.
    engine::Ref<GoogleAdMobController> self(this);
    ad.opened += [self, &lines] {
        handOver(self, [&lines](GoogleAdMobController& c) {
            PrintStatus(lines.opened);
            raise(c.OnAdOpeningEvent);
        });
    };
    ad.closed += [self, &lines] {
        handOver(self, [&lines](GoogleAdMobController& c) {
            PrintStatus(lines.closed);
            raise(c.OnAdClosedEvent);
        });
    };
    ad.impressionRecorded += [self, &lines] {
        handOver(self, [&lines](GoogleAdMobController&) { PrintStatus(lines.impression); });
    };
    ad.clicked +=
        [self, &lines] { handOver(self, [&lines](GoogleAdMobController&) { PrintStatus(lines.click); }); };
    ad.failedToShow += [self, &lines](const AdError& error) {
        // Only the message is copied out, since the error reference may no longer be valid when
        // the action runs on the main thread.
        handOver(self, [&lines, message = error.message](GoogleAdMobController&) {
            PrintStatus(lines.failedToShow + message);
        });
    };
    ad.paid += [self, &lines](const AdValue& value) {
        handOver(self, [&lines, value](GoogleAdMobController&) { PrintStatus(paidLine(lines.paid, value)); });
    };
}

// Builds the callback passed to show() for both rewarded kinds. The amount is copied out of the
// reward before the hand-over; an amount of 10 with the kRewarded table logs "Rewarded ad granted
// a reward: 10".
RewardCallback GoogleAdMobController::rewardCallback(const AdLines& lines) {
    engine::Ref<GoogleAdMobController> self(this);
    return [self, &lines](const Reward& reward) {
        handOver(self, [&lines, amount = reward.amount](GoogleAdMobController&) {
            PrintStatus(lines.reward + amountText(amount));
        });
    };
}

void GoogleAdMobController::adopt(std::shared_ptr<InterstitialAd> ad) {
    interstitialAd = std::move(ad);
    // The flag describes the held handle, so it is cleared together with storing a new one.
    // RequestAndLoadInterstitialAd sets it by destroying the old ad; if it stayed set,
    // ShowInterstitialAd would report every later ad as not ready.
    interstitialDestroyed = false;
}

void GoogleAdMobController::adopt(std::shared_ptr<RewardedAd> ad) {
    rewardedAd = std::move(ad);
}

void GoogleAdMobController::adopt(std::shared_ptr<RewardedInterstitialAd> ad) {
    rewardedInterstitialAd = std::move(ad);
}

void GoogleAdMobController::adopt(std::shared_ptr<AppOpenAd> ad) {
    // The lifetime counts from the moment the ad is stored, not from the request. With the default
    // of 4 hours, an ad stored at 10:00 expires at 14:00. The time comes from the local clock, so
    // setting that clock shifts the expiry.
    appOpenExpireTime = localNow() + APPOPEN_TIMEOUT;
    appOpenAd = std::move(ad);
}

// ---- banner

void GoogleAdMobController::RequestBannerAd() {
    PrintStatus(kBanner.request);
    std::shared_ptr<AdsSdk> sdk = requireSdk();
    // The SDK is fetched before this, so when none is installed the exception leaves the existing
    // banner untouched. The old view is destroyed before its handle is overwritten below, as the
    // handle is the controller's only way to reach it.
    if (bannerView) bannerView->destroy();
    // Asked for at each request, so a new banner gets the width that is current at that time.
    AdSize size = sdk->fullWidthAnchoredAdaptiveBannerSize();
    bannerView = sdk->createBannerView(engine::Settings::current().bannerAdUnitId, size, AdPosition::Top);

    engine::Ref<GoogleAdMobController> self(this);
    // Handlers are attached to the new view before loadAd at the end, so that no result can arrive
    // unheard. Each request creates a new view, which is why they must be attached again each
    // time.
    bannerView->loaded += [self] {
        handOver(self, [](GoogleAdMobController& c) {
            PrintStatus(kBanner.loaded);
            raise(c.OnAdLoadedEvent);
        });
    };
    bannerView->loadFailed += [self](const LoadAdError& error) {
        handOver(self, [message = error.message](GoogleAdMobController& c) {
            PrintStatus(kBanner.loadError + message);
            raise(c.OnAdFailedToLoadEvent);
        });
    };
    bannerView->fullScreenContentOpened += [self] {
        handOver(self, [](GoogleAdMobController& c) {
            PrintStatus(kBanner.opened);
            raise(c.OnAdOpeningEvent);
        });
    };
    bannerView->fullScreenContentClosed += [self] {
        handOver(self, [](GoogleAdMobController& c) {
            PrintStatus(kBanner.closed);
            raise(c.OnAdClosedEvent);
        });
    };
    bannerView->paid += [self](const AdValue& value) {
        handOver(self, [value](GoogleAdMobController&) { PrintStatus(paidLine(kBanner.paid, value)); });
    };

    bannerView->loadAd(CreateAdRequest());
}

void GoogleAdMobController::ShowBannerAd() {
    try {
        // A missing view takes the same route as a failure inside show(): the catch below logs its
        // text and the caller sees no exception.
        if (!bannerView) throw engine::MissingReference("There is no banner view to show.");
        bannerView->show();
    } catch (const std::exception& e) {
        PrintStatus(e.what());
    }
}

void GoogleAdMobController::RemoveBannerAd() {
    // Hiding keeps the view, so ShowBannerAd can bring it back without a new request.
    if (bannerView) bannerView->hide();
}

void GoogleAdMobController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

// ---- interstitial

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    PrintStatus(kInterstitial.request);
    std::shared_ptr<AdsSdk> sdk = requireSdk();
    // From here until the new ad is adopted the flag stays set, and ShowInterstitialAd reports
    // that nothing is ready. As with the banner, a missing SDK throws before the old ad is given
    // up.
    DestroyInterstitialAd();
    sdk->loadInterstitialAd(engine::Settings::current().interstitialAdUnitId, CreateAdRequest(),
                            loadCallback<InterstitialAd>(kInterstitial));
}

void GoogleAdMobController::ShowInterstitialAd() {
    // A destroyed interstitial is released on the SDK side: it is not asked again.
    if (interstitialAd && !interstitialDestroyed && interstitialAd->canShowAd()) {
        interstitialAd->show();
        PrintStatus("Interstitial ad is shown");
    } else {
        PrintStatus(kInterstitial.notReady);
    }
    // Placed after both branches so that a call that found nothing ready also leads to a new
    // request. loadCallback does not retry a failed load, so this is what gets interstitials going
    // again.
    invoke("RequestAndLoadInterstitialAd", 3.0f);
}

void GoogleAdMobController::DestroyInterstitialAd() {
    // The handle is not reset here, so the flag is what makes a repeated call harmless. An
    // explicit destroy followed by a request, which calls this again, reaches the SDK's destroy()
    // once.
    if (interstitialAd && !interstitialDestroyed) {
        interstitialAd->destroy();
        interstitialDestroyed = true;
    }
}

// ---- rewarded kinds

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    PrintStatus(kRewarded.request);
    // Unlike the interstitial, the held ad is not given up first. It stays available to
    // ShowRewardedAd while the load runs and is replaced when the new one is adopted.
    requireSdk()->loadRewardedAd(engine::Settings::current().rewardedAdUnitId, CreateAdRequest(),
                                 loadCallback<RewardedAd>(kRewarded));
}

void GoogleAdMobController::ShowRewardedAd() {
    if (!rewardedAd) {
        PrintStatus(kRewarded.notReady);
        return;
    }
    rewardedAd->show(rewardCallback(kRewarded));
}

void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
    PrintStatus(kRewardedInterstitial.request);
    requireSdk()->loadRewardedInterstitialAd(engine::Settings::current().rewardedInterstitialAdUnitId,
                                             CreateAdRequest(),
                                             loadCallback<RewardedInterstitialAd>(kRewardedInterstitial));
}

void GoogleAdMobController::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        PrintStatus(kRewardedInterstitial.notReady);
        return;
    }
    rewardedInterstitialAd->show(rewardCallback(kRewardedInterstitial));
}

// ---- app state and app-open ad

bool GoogleAdMobController::IsAppOpenAdAvailable() const {
    // The null test must come first, as the second test uses the handle. The comparison is strict:
    // at the exact expiry time the ad no longer counts as available.
    return appOpenAd && appOpenAd->canShowAd() && localNow() < appOpenExpireTime;
}

void GoogleAdMobController::OnAppStateChanged(AppState state) {
    PrintStatus("App State is " + std::string(appStateName(state)));
    // Does nothing when no valid ad is held. ShowAppOpenAd requests a new ad only after showing
    // one, so the first has to come from a separate call to RequestAndLoadAppOpenAd.
    if (state == AppState::Foreground) ShowAppOpenAd();
}

void GoogleAdMobController::RequestAndLoadAppOpenAd() {
    PrintStatus(kAppOpen.request);
    std::shared_ptr<AdsSdk> sdk = requireSdk();
    // Clears the handle as well, so IsAppOpenAdAvailable is false until the new ad is stored and a
    // return to the foreground during the load shows nothing.
    if (appOpenAd) DestroyAppOpenAd();
    sdk->loadAppOpenAd(engine::Settings::current().appOpenAdUnitId, ScreenOrientation::Portrait,
                       CreateAdRequest(), loadCallback<AppOpenAd>(kAppOpen));
}

void GoogleAdMobController::DestroyAppOpenAd() {
    if (appOpenAd) {
        appOpenAd->destroy();
        // Resetting the handle marks the ad as gone, so this kind needs no flag like the
        // interstitial's, and a second call does nothing.
        appOpenAd.reset();
    }
}

void GoogleAdMobController::ShowAppOpenAd() {
    if (!IsAppOpenAdAvailable()) return;
    appOpenAd->show();
    RequestAndLoadAppOpenAd();
}

// ---- inspector, consent scene, preferences

void GoogleAdMobController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    engine::Ref<GoogleAdMobController> self(this);
    // The callback reports both outcomes through one optional: a value carries the failure
    // message, an empty one means success.
    requireSdk()->openAdInspector([self](std::optional<AdError> error) {
        handOver(self, [error = std::move(error)](GoogleAdMobController&) {
            if (error)
                PrintStatus("Ad inspector failed to open with error: " + error->message);
            else
                PrintStatus("Ad inspector opened successfully.");
        });
    });
}

void GoogleAdMobController::LoadUmpScene() {
    engine::World::current().loadScene("GoogleUmpScene");
}

void GoogleAdMobController::setAdOpenBoolOn() {
    engine::Prefs::setInt("appOpenAd", 0);
}

// Enters the controller under a text name, which does not follow a renaming of the class.
void registerAds(engine::Registry& registry) {
    registry.add<GoogleAdMobController>("GoogleAdMobController");
}

}  // namespace shell
