/*
 * Runs the tracing and matching activities on two shared counters. In tracing, Counter is the
 * index of the current item and maskCounter the number of its points revealed so far; in matching,
 * Counter is the number of pairs joined. selectActivity must come first, because it resets both
 * and shows the board. After that ColorCollider drives tracing one point at a time, while
 * JoinBallon counts pairs and hands the second half of the flip to waitSlime.
 */
#include "checkup_learning/learning/learning_manager.h"

#include <optional>
#include <string>

#include "checkup_learning/learning/slime_stretch.h"
#include "common/drag_pattern.h"
#include "common/helpers.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/sound_registries.h"

namespace checkup_learning {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

// Where the colour tool rests when an activity starts and after each item.
const Vector3 kToolRest{4.45f, -1.8f, 0};
// Where the next item slides in from.
const Vector3 kSlideFrom{12, 0, 0};
constexpr float kSlideTime = 0.3f;
// Half a flip: the pair shrinks for this long, waitSlime waits as long, and growing back takes it
// again, 0.6 s in all.
constexpr float kFlipTime = 0.3f;

// Every trace point of `item` unrevealed: collider on, mask off.
void coverPoints(GameObject& item) {
    GameObject& points = childOf(item, 0);
    for (int i = 0; i < points.transform().childCount(); ++i) {
        GameObject& p = childOf(points, i);
        // ColorCollider turned this off when the point was revealed. Without switching it on
        // again, an item that comes round a second time could not be traced.
        p.require<engine::BoxCollider2D>().setEnabled(true);
        p.require<engine::SpriteMask>().setEnabled(false);
    }
}

}  // namespace

void LearningManager::start() {
    // Published ahead of the early return, so the instance is set on visits that skip the ad too.
    instance = this;
    // An unset flag reads as 0; a value other than 0, not just 1, skips both the ad and the write.
    if (engine::Prefs::getInt("eat234") != 0) return;
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get())
        ads->ShowInterstitialAd();
    engine::Prefs::setInt("eat234", 1);
}

void LearningManager::PlayFullScreenEffect() {
    common::playRandomEffect(FullEffects);
}

GameObject* LearningManager::tracedParent() const {
    if (ActivityNumber == 0) return AlphabetsParent.get();
    if (ActivityNumber == 1) return NumberParent.get();
    return nullptr;
}

void LearningManager::showOnly(GameObject& parent, int index) {
    parent.setActive(true);
    // Hiding every child first makes the result independent of which item the scene or an earlier
    // activity left active.
    for (int i = 0; i < parent.transform().childCount(); ++i) childOf(parent, i).setActive(false);
    GameObject& item = childOf(parent, index);
    item.setActive(true);
    coverPoints(item);
}

void LearningManager::selectActivity() {
    const std::string& name = engine::EventSystem::selectedButton().name;
    int activity = 0;
    // Parsed into a local, so a bad name leaves ActivityNumber and the popup as they were.
    if (!engine::tryParseInt(name, activity)) {
        engine::log("LearningManager.selectActivity: the button '" + name + "' names no activity");
        return;
    }
    ActivityNumber = activity;
    selectionPop->setActive(false);
    PlayFullScreenEffect();
    // The tracing board is switched on for matching as well, not only for letters and numbers.
    common::parentOf(*AlphabetsParent).setActive(true);
    SoundManager::play(&SoundManager::CompletionSound);
    DoneButton->setActive(true);
    ColorTool->transform().setPosition(kToolRest);
    // Counter means an item index in tracing but a pair count in matching, so a value left over
    // from one would start the other part-way through.
    Counter = 0;
    maskCounter = 0;
    if (ActivityNumber == 0) {
        showOnly(*AlphabetsParent, 0);
    } else if (ActivityNumber == 1) {
        showOnly(*NumberParent, 0);
    } else if (ActivityNumber == 2) {
        common::parentOf(*ColParent).setActive(true);
        ColParent->setActive(true);
        startCoroutine(Shufle(), "Shufle");
    }
}

void LearningManager::ColorCollider(GameObject& /*tool*/, GameObject& point) {
    // With its collider off the point cannot be entered again, so it is counted once.
    point.require<engine::BoxCollider2D>().setEnabled(false);
    point.require<engine::SpriteMask>().setEnabled(true);
    // Points reached in quick succession share one rub sound instead of restarting it each time.
    if (!SoundManager::isPlaying(&SoundManager::RubSound)) SoundManager::play(&SoundManager::RubSound);
    // Tested before the increment: at the sixth point maskCounter is still 5, so the hint goes. An
    // item with five points completes with its hint showing.
    if (maskCounter >= kHintPoints) {
        // Climbs from the point to its group and on to the item, so it finds the hint without
        // using Counter.
        childOf(common::parentOf(common::parentOf(point)), 1).setActive(false);
    }
    ++maskCounter;

    GameObject* parent = tracedParent();
    if (!parent) return;  // matching (or any other activity): counted, nothing completes
    GameObject& current = childOf(*parent, Counter);
    // The target is the item's own number of points: with seven, the first six calls return here
    // and the seventh goes on.
    if (maskCounter < childOf(current, 0).transform().childCount()) return;

    SoundManager::play(&SoundManager::CompletionSound);
    PlayFullScreenEffect();
    maskCounter = 0;
    const int cycle = ActivityNumber == 0 ? kLetters : kNumbers;
    // Wraps at the cycle length, not at the parent's child count: for letters 4 gives 5 and 5
    // gives 0, even if the parent holds 26. The load check in describe() keeps this index in
    // range.
    Counter = Counter + 1 == cycle ? 0 : Counter + 1;
    ColorTool->transform().setPosition(kToolRest);

    for (int i = 0; i < parent->transform().childCount(); ++i) childOf(*parent, i).setActive(false);
    GameObject& next = childOf(*parent, Counter);
    // The start is a world position but the slide ends at local zero, so the item comes to rest at
    // its parent's origin.
    next.transform().setPosition(kSlideFrom);
    next.setActive(true);
    common::slideLocal(next, Vector3::zero(), kSlideTime);
    // An earlier round may have hidden this hint at the sixth point.
    childOf(next, 1).setActive(true);
    // The points are live as soon as the slide begins, so those passing under the tool are
    // revealed and counted.
    coverPoints(next);
}

engine::Routine LearningManager::Shufle() {
    const int i = engine::Random::range(0, static_cast<int>(SideA.size()));
    // One index serves both lists, so the two halves of a pair pulse together. Empty entries are
    // skipped.
    for (GameObject* item : {engine::at(SideA, i).get(), engine::at(SideB, i).get()})
        if (item) engine::Tween::punchScale(*item, {.amount = Vector3::one(), .time = 0.5f});
    co_await engine::waitSeconds(4);
    startCoroutine(Shufle(), "Shufle");
}

void LearningManager::JoinBallon(GameObject& /*reporting*/, GameObject& partner) {
    PlayFullScreenEffect();
    // The left card is not passed in: CurrentA must already name the card whose strand was drawn.
    GameObject& left = *CurrentA;
    // Keeps the joined card from taking another press during the flip and afterwards.
    left.require<engine::BoxCollider2D>().setEnabled(false);
    SoundManager::play(&SoundManager::CompletionSound);
    for (GameObject* item : {&left, &partner})
        engine::Tween::scaleTo(*item, {.scale = {0, 1.11f, 1.11f}, .time = kFlipTime});
    startCoroutine(waitSlime(&left, &partner), "waitSlime");
    if (++Counter == kPairs) {
        Counter = 0;
        DoneButton->setActive(true);
    }
}

engine::Routine LearningManager::waitSlime(ObjectRef left, ObjectRef partner) {
    // Lasts exactly as long as the shrink begun in JoinBallon, so the pictures are swapped while
    // the cards have no width. The handles are taken by value because a coroutine keeps its own
    // copies of such parameters across the wait.
    co_await engine::waitSeconds(kFlipTime);
    for (const ObjectRef& item : {left, partner}) {
        item->require<engine::SpriteRenderer>().setEnabled(false);
        childOf(*item, 0).require<engine::SpriteRenderer>().setEnabled(true);
    }
    for (const ObjectRef& item : {left, partner})
        engine::Tween::scaleTo(*item, {.scale = {1.11f, 1.11f, 1.11f}, .time = kFlipTime});
}

void LearningManager::ShowSelection() {
    // The lines below still use this scene's objects, so they rely on the reload taking effect
    // only after this method has returned.
    gameObject().world().reloadScene();
    DoneButton->setActive(false);
    AlphabetsParent->setActive(false);
    common::parentOf(*AlphabetsParent).setActive(false);
    selectionPop->setActive(true);
    SoundManager::play(&SoundManager::CompletionSound);
    PlayFullScreenEffect();
}

void LearningManager::QLevel() {
    gameObject().world().loadScene("Level4b");
}

void LearningManager::Home() {
    gameObject().world().loadScene("MainPage");
}

void LearningManager::describe(engine::Describer<LearningManager>& d) {
    using M = LearningManager;
    // The strings are the keys under which scene files set these fields, so renaming one means
    // changing the scenes too.
    d.field("FullEffects", &M::FullEffects);
    d.field("selectionPop", &M::selectionPop);
    d.field("ActivityNumber", &M::ActivityNumber);
    d.field("Counter", &M::Counter);
    d.field("ColParent", &M::ColParent);
    d.field("AlphabetsParent", &M::AlphabetsParent);
    d.field("NumberParent", &M::NumberParent);
    d.field("ColorTool", &M::ColorTool);
    d.field("maskCounter", &M::maskCounter);
    d.field("DoneButton", &M::DoneButton);
    d.field("SideA", &M::SideA);
    d.field("SideB", &M::SideB);
    d.field("slime", &M::slime);
    d.field("CurrentA", &M::CurrentA);

    d.method("PlayFullScreenEffect", &M::PlayFullScreenEffect);
    d.method("selectActivity", &M::selectActivity);
    d.method("ShowSelection", &M::ShowSelection);
    d.method("QLevel", &M::QLevel);
    d.method("Home", &M::Home);
    d.routine("Shufle", &M::Shufle);

    // PlayFullScreenEffect draws one entry and has nothing to draw from an empty list.
    d.minSize("FullEffects", &M::FullEffects, 1);
    // Returns the message for the first rule broken, or nullopt when the scene may load. The
    // messages spell out six and five, so they must change along with kLetters and kNumbers.
    d.require([](const M& m) -> std::optional<std::string> {
        if (!m.AlphabetsParent || m.AlphabetsParent->transform().childCount() < kLetters)
            return "'AlphabetsParent' needs at least six letters";
        if (!m.NumberParent || m.NumberParent->transform().childCount() < kNumbers)
            return "'NumberParent' needs at least five numbers";
        if (m.SideA.size() != m.SideB.size()) return "lists 'SideA' and 'SideB' differ in length";
        return std::nullopt;
    });
}

void registerLearning(engine::Registry& registry) {
    // The string is the component's "type" in scene files.
    registry.add<LearningManager>("LearningManager");
    registry.add<slimeStretch>("slimeStretch");
    registry.add<SlimeRelay>("SlimeRelay");
}

}  // namespace checkup_learning
