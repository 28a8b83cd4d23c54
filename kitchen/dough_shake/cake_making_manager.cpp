/*
 * Runs what the dough and shake scenes share: the entrance at start, the picture kept in the
 * preferences, the scene buttons, the hint hand, the speaking sound and the completion. Waking
 * publishes the manager for the drag script; starting then reads the active scene's name to choose
 * between the bowl's entrance, the shake's set-up and the picture. Timed parts are coroutines, and
 * the completion is held to one run by a flag that both its entry points read. The describe step
 * ties members to the strings scene data uses, so those strings must stay as the scenes spell
 * them.
 */
#include "kitchen/dough_shake/cake_making_manager.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/base64.h"
#include "engine/services/image.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "kitchen/dough_shake/making_drag.h"

namespace kitchen {

using engine::Vector3;

namespace {

// Exact, case-sensitive names of the scenes that bring in a bowl and flour; "Shake" is left out
// because it has its own start.
bool isDoughScene(const std::string& s) {
    return s == "DoughMaking" || s == "CupCakeDoughMaking" || s == "DonutsDoughMaking";
}

}  // namespace

void CakeMakingManager::awake() {
    instance = this;
}

void CakeMakingManager::start() {
    if (isDoughScene(scene())) {
        engine::Tween::moveTo(*MakingBowl, {.position = {1.15f, -3.64f, 0}, .time = 1, .ease = engine::Ease::linear});
        // The delay equals the bowl's travel time, so the flour sets off as the bowl lands and
        // arrives 2 s after the start.
        engine::Tween::moveTo(*Flour,
                              {.position = {-2.38f, -4, 0}, .time = 1, .delay = 1, .ease = engine::Ease::linear});
    }
    if (scene() == "Shake") startShake();
    // A scene left earlier may have frozen time.
    engine::Time::setTimeScale(1);
    if (scene() == "DoughMaking") {
        // Independent of "First2": the object is shown even when no picture is loaded.
        if (BigAds) BigAds->setActive(true);
        if (engine::Prefs::getInt("First2") == 1) loadStoredPicture();
    }
}

void CakeMakingManager::loadStoredPicture() {
    if (!tempImage) {
        engine::log("Stored picture: the scene has no image to show it in.");
        return;
    }
    const std::string text = engine::Prefs::getString("BigLoadedImage");
    std::optional<std::vector<std::uint8_t>> bytes = engine::decodeBase64(text);
    // A failed decode and an empty result end here together; the stored text itself then decides
    // which of the two reasons is logged.
    if (!bytes || bytes->empty()) {
        engine::log(text.empty() ? "Stored picture: none stored; the image is left as it is."
                                 : "Stored picture: not Base64; the image is left as it is.");
        return;
    }
    // The decoder logs its own reason when the bytes are no picture or too large a one.
    std::optional<engine::DecodedImage> picture = engine::decodeImage(*bytes);
    if (!picture) {
        engine::log("Stored picture: not a picture it can show; the image is left as it is.");
        return;
    }
    // The pixel buffer is moved into the catalog, so `picture` no longer holds the image after
    // this call.
    newPhoto = engine::SpriteCatalog::global().addPixels(
        kStoredPicture, {picture->width, picture->height, std::move(picture->rgba)}, {0.5f, 0.5f});
    tempImage->sprite = newPhoto;
    // White cancels whatever tint the scene gave the image, so the picture shows in its own
    // colours.
    tempImage->color = engine::Color{1, 1, 1, 1};
}

// ---- buttons

void CakeMakingManager::Next() {
    gameObject().world().loadScene("CakeMaking");
}
void CakeMakingManager::Next2() {
    gameObject().world().loadScene("CakeSelection");
}
void CakeMakingManager::Next3() {
    gameObject().world().loadScene("DonutsOvenWorking");
}
void CakeMakingManager::Next4() {
    gameObject().world().loadScene("CupCakeOvenWorking");
}
void CakeMakingManager::Home() {
    gameObject().world().loadScene("Selection");
}
void CakeMakingManager::Menu() {
    gameObject().world().loadScene("CakeSelection");
}
void CakeMakingManager::MenuNN() {
    gameObject().world().loadScene("mene");
}
void CakeMakingManager::NextNew() {
    gameObject().world().loadScene("DoughMaking");
}
void CakeMakingManager::Replay() {
    // Loading the active scene by its own name brings in a new manager, whose completion flag
    // starts false again.
    gameObject().world().loadScene(scene());
}
// A second name for the same action; both are registered below, so scene data may use either.
void CakeMakingManager::Repaly() {
    Replay();
}

// ---- hint hand and speaking

void CakeMakingManager::handAnim() {
    hand->setActive(true);
    // The wait lives in a coroutine so that the caller returns at once while the hand stays up for
    // 2.3 s.
    startCoroutine(hidehand(), "hidehand");
}

engine::Routine CakeMakingManager::hidehand() {
    co_await engine::waitSeconds(2.3f);
    hand->setActive(false);
}

void CakeMakingManager::RandomSpeakingSound() {
    // With no clips there is nothing to pick, so the source keeps its clip and stays as it was.
    if (SpeakingSoundClips.empty()) return;
    SpeakingSound->clip = engine::Random::pick(SpeakingSoundClips);
    SpeakingSound->play();
}

// ---- completion

void CakeMakingManager::completeOnce() {
    // The flag is read here but set inside the sequence, because the sequence can also be started
    // by name without passing through here.
    if (!completeStarted) startCoroutine(Complte(), "Complte");
}

engine::Routine CakeMakingManager::Complte() {
    // A second start (a repeated trigger, a scene binding) adds nothing to the first.
    if (completeStarted) co_return;
    // Set before the first wait: a second start 1 s later, while the first is still waiting,
    // already finds it true. The effect then comes at 2 s and the panel at 3 s.
    completeStarted = true;
    co_await engine::waitSeconds(2);
    FullParti->play();
    ItemPlaceSound->play();
    co_await engine::waitSeconds(1);
    HandGrander->setActive(false);
    LevelComplete->setActive(true);
    JocerMachineSound->stop();
}

void CakeMakingManager::describe(engine::Describer<CakeMakingManager>& d) {
    using M = CakeMakingManager;
    d.field("LeaveSound", &M::LeaveSound);
    d.field("TouchSound", &M::TouchSound);
    d.field("MakingBowl", &M::MakingBowl);
    d.field("Flour", &M::Flour);
    d.field("BigAds", &M::BigAds);
    d.field("tempImage", &M::tempImage);
    d.field("hand", &M::hand);
    d.field("WaterJug", &M::WaterJug);
    d.field("flourSound", &M::flourSound);
    d.field("ps", &M::ps);
    d.field("MixingSound", &M::MixingSound);
    d.field("Sugar", &M::Sugar);
    d.field("waterSound", &M::waterSound);
    d.field("Eggs", &M::Eggs);
    d.field("spoon", &M::spoon);
    d.field("eggsound", &M::eggsound);
    d.field("MilkJug", &M::MilkJug);
    d.field("ItemPlaceSound", &M::ItemPlaceSound);
    d.field("JocerMachineSound", &M::JocerMachineSound);
    d.field("statusSlider", &M::statusSlider);
    d.field("FullParti", &M::FullParti);
    d.field("HandGrander", &M::HandGrander);
    d.field("LevelComplete", &M::LevelComplete);
    d.field("SpeakingSound", &M::SpeakingSound);
    d.field("SpeakingSoundClips", &M::SpeakingSoundClips);

    d.method("Next", &M::Next);
    d.method("Next2", &M::Next2);
    d.method("Next3", &M::Next3);
    d.method("Next4", &M::Next4);
    d.method("Home", &M::Home);
    d.method("Menu", &M::Menu);
    d.method("MenuNN", &M::MenuNN);
    d.method("NextNew", &M::NextNew);
    d.method("Replay", &M::Replay);
    d.method("Repaly", &M::Repaly);
    d.method("handAnim", &M::handAnim);
    d.method("RandomSpeakingSound", &M::RandomSpeakingSound);
    d.method("SpoonTouch", &M::SpoonTouch);
    d.method("HandGranderTouch", &M::HandGranderTouch);

    // Registering the sequences lets them be started by name, as in startCoroutine("Complte").
    d.routine("hidehand", &M::hidehand);
    d.routine("Complte", &M::Complte);
    d.routine("GoAwayDonuts", &M::GoAwayDonuts);
    d.routine("EggWait", &M::EggWait);
    d.routine("showFruits", &M::showFruits);
    describeSteps(d);
}

void registerCakeMakingManager(engine::Registry& registry) {
    registerMakingDrag(registry);
    registry.add<CakeMakingManager>("CakeMakingManager");
}

}  // namespace kitchen
