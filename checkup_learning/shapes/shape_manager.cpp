/*
 * Runs the shape puzzle as a chain of timed coroutines over tweened objects. LoadNext shows the
 * two groups at CurrentActivity; each fit enters through ApplyImage, and Waitt turns the slot into
 * a plane and counts it. The fourth count sets isDone and starts ballonAnim, which raises the
 * banner and releases balloons until LoadNextActivity clears isDone. LeafLayer then advances the
 * index behind the curtains and calls LoadNext again, or reloads the scene after the last
 * activity.
 */
#include "checkup_learning/shapes/shape_manager.h"

#include <string>

#include "checkup_learning/shapes/ballon.h"
#include "common/drag.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"

namespace checkup_learning {

using common::childOf;
using engine::GameObject;
using engine::Vector3;

namespace {

const Vector3 kBannerDown{0, -6.5f, 0};

void linearMove(GameObject& obj, Vector3 to, float time, bool local = false) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear, .isLocal = local});
}

}  // namespace

void ShapeManager::awake() {
    Instance = this;
}

void ShapeManager::start() {
    linearMove(*grid, GridPos->transform().position(), 0.5f, true);
    LoadNext();
    startCoroutine(ButtonAnim(), "ButtonAnim");
}

void ShapeManager::sendBannerDown() {
    linearMove(*Weldone, kBannerDown, 1);
}

void ShapeManager::LoadNext() {
    // The banner's pictures: a banner without child 0 simply shows none.
    try {
        GameObject& pictures = childOf(*Weldone, 0);
        for (int i = 0; i < pictures.transform().childCount(); ++i) childOf(pictures, i).setActive(true);
    } catch (const std::exception&) {
    }
    NextButton->transform().setLocalScale(Vector3::one());
    grid->setActive(true);
    // Both groups are looked up first, then every group is hidden and just these two are shown, so
    // nothing of the previous activity stays on the board.
    GameObject& slots = *engine::at(PlanesGrid, CurrentActivity);
    GameObject& pieces = *engine::at(WoodGroups, CurrentActivity);
    for (auto& g : PlanesGrid) g->setActive(false);
    slots.setActive(true);
    for (auto& g : WoodGroups) g->setActive(false);
    pieces.setActive(true);
    // Runs after activation, so a source that begins to play when its piece is shown is silenced
    // too; pieces without one are skipped.
    for (int i = 0; i < pieces.transform().childCount(); ++i)
        if (auto* source = childOf(pieces, i).getComponent<engine::AudioSource>()) source->stop();
    sendBannerDown();
    startCoroutine(wll(), "wll");
}

engine::Routine ShapeManager::wll() {
    co_await engine::waitSeconds(0.1f);
    sendBannerDown();
    co_await engine::waitSeconds(0.1f);
    sendBannerDown();
}

// Starts itself again at the end, so the hint keeps repeating. The group is looked up after the
// wait, so the pulse lands on the activity current by then.
engine::Routine ShapeManager::ButtonAnim() {
    co_await engine::waitSeconds(3);
    rand = engine::Random::range(0, kSlots);
    GameObject& slot = childOf(*engine::at(PlanesGrid, CurrentActivity), rand);
    engine::Tween::punchScale(slot, {.amount = slot.transform().localScale() + Vector3{0.1f, 0.1f, 0.1f}, .time = 1});
    startCoroutine(ButtonAnim(), "ButtonAnim");
}

void ShapeManager::ApplyImage(GameObject& piece, GameObject& slot) {
    auto* source = slot.addComponent<engine::AudioSource>();
    source->clip = planeSound;
    source->loop = false;
    source->play();
    common::park(piece);
    // While isDone is set, Drag::update glides the piece back to its start; clearing it keeps that
    // from pulling against the tweens below.
    piece.require<common::Drag>().isDone = false;
    engine::Tween::scaleTo(piece, {.scale = {0.4f, 0.4f, 0.4f}, .time = 0.5f, .ease = engine::Ease::easeOutExpo});
    // The slot's local position is used as a world target, so the two agree only while the slot's
    // parents add no offset, rotation or scale.
    linearMove(piece, slot.transform().localPosition(), 0.5f);
    startCoroutine(Waitt(ObjectRef(&piece), ObjectRef(&slot)), "Waitt");
}

engine::Routine ShapeManager::Waitt(ObjectRef piece, ObjectRef slot) {
    co_await engine::waitSeconds(0.5f);
    // The count moves 1.5 s after a fit, so 2 here means two earlier fits have run to their end.
    // Fits at 0, 0.2, 0.4 and 0.6 s reach this line by 1.1 s, with counter still 0, and play no
    // cheer.
    if (counter == 2) shell::SoundManager::Instance->PlayRandomSounds();
    if (!piece || !slot) co_return;
    slot->require<engine::SpriteRenderer>().sprite = piece->require<engine::SpriteRenderer>().sprite;
    piece->setActive(false);
    applyEffect->transform().setPosition(slot->transform().position());
    applyEffect->play();
    engine::Tween::punchScale(*slot, {.amount = {0.5f, 0.5f, 0.5f}, .time = 1});
    co_await engine::waitSeconds(1);
    if (slot) {
        engine::Transform& t = slot->transform();
        linearMove(*slot, {-15, t.localPosition().y, 0}, 10);
        engine::Tween::scaleTo(*slot, {.scale = t.localScale() + Vector3{0.02f, 0.02f, 0.05f}, .time = 0.5f,
                                       .ease = engine::Ease::linear, .loop = engine::LoopType::pingPong});
        engine::Tween::rotateTo(*slot, {.rotation = {0, 0, 3}, .time = 0.7f, .ease = engine::Ease::linear,
                                        .loop = engine::LoopType::pingPong});
    }
    // Counts 1 to 3 pass by; the fourth completes the activity and resets counter for the next
    // one. A slot destroyed during the 1 s wait is still counted.
    if (++counter > 3) {
        isDone = true;
        FullScreenEffect->play();
        counter = 0;
        NextButton->setActive(true);
        grid->setActive(false);
        startCoroutine(ballonAnim(), "ballonAnim");
    }
}

engine::Routine ShapeManager::ballonAnim() {
    if (!isDone) co_return;
    Weldone->setActive(true);
    linearMove(*Weldone, Vector3::zero(), 3);
    co_await engine::waitSeconds(2);
    // isDone is read again on each turn, so a Next press stops new balloons while the remaining
    // turns run out empty. Left alone, the first appears after 2 s and the fifteenth at 2 + 14 *
    // 0.3 = 6.2 s.
    for (int turn = 0; turn < kBalloons; ++turn) {
        if (turn > 0) co_await engine::waitSeconds(0.3f);
        if (!isDone) continue;
        const GameObject& original = *engine::Random::pick(Ballons);
        const Vector3 at{engine::Random::range(-5.5f, 5.5f), -5.5f, 0};
        const engine::Quaternion none = engine::Quaternion::identity();
        temp = gameObject().world().instantiate(original, nullptr, true, &at, &none);
        temp->setActive(true);
        // temp is overwritten on the next turn, so each routine gets its own handle by value.
        startCoroutine(destroyLater(temp));
    }
}

engine::Routine ShapeManager::destroyLater(ObjectRef balloon) {
    co_await engine::waitSeconds(Ballon::kLifetime);
    if (balloon) gameObject().world().destroy(balloon.get());
}

// Hiding the button keeps a second tap from advancing twice. The curtains take 0.5 s to close, the
// same as the wait in LeafLayer, which swaps the activity after it.
void ShapeManager::LoadNextActivity() {
    isDone = false;
    sendBannerDown();
    NextButton->setActive(false);
    linearMove(*Left, {-5, 0, 0}, 0.5f);
    linearMove(*right, {5, 0, 0}, 0.5f);
    startCoroutine(LeafLayer(), "LeafLayer");
}

engine::Routine ShapeManager::LeafLayer() {
    co_await engine::waitSeconds(0.5f);
    ++CurrentActivity;
    engine::log(std::to_string(CurrentActivity));
    // After activity 9 the index is 10, past the end of both lists, so the scene reloads instead
    // of LoadNext using it.
    if (CurrentActivity < kActivities) {
        LoadNext();
        co_await engine::waitSeconds(0.1f);
        linearMove(*Left, {-16, 0, 0}, 1);
        linearMove(*right, {16, 0, 0}, 1);
        sendBannerDown();
    } else {
        gameObject().world().reloadScene();
    }
}

void ShapeManager::Home() {
    gameObject().world().loadScene("MainPage");
}

void ShapeManager::describe(engine::Describer<ShapeManager>& d) {
    using M = ShapeManager;
    // The scene file stores the fields under these strings, so a rename here must be matched
    // there.
    d.field("grid", &M::grid);
    d.field("GridPos", &M::GridPos);
    d.field("PlanesGrid", &M::PlanesGrid);
    d.field("WoodGroups", &M::WoodGroups);
    d.field("rand", &M::rand);
    d.field("CurrentActivity", &M::CurrentActivity);
    d.field("counter", &M::counter);
    d.field("planeSound", &M::planeSound);
    d.field("applyEffect", &M::applyEffect);
    d.field("isDone", &M::isDone);
    d.field("FullScreenEffect", &M::FullScreenEffect);
    d.field("NextButton", &M::NextButton);
    d.field("Ballons", &M::Ballons);
    d.field("temp", &M::temp);
    d.field("Weldone", &M::Weldone);
    d.field("Left", &M::Left);
    d.field("right", &M::right);

    d.method("LoadNextActivity", &M::LoadNextActivity);
    d.method("Home", &M::Home);

    d.routine("ButtonAnim", &M::ButtonAnim);
    d.routine("wll", &M::wll);
    d.routine("ballonAnim", &M::ballonAnim);
    d.routine("LeafLayer", &M::LeafLayer);

    // Builds the size check for either list, chosen by pointer to member. nullopt means the scene
    // passes; a string gives the reason it is refused.
    auto exactly = [](const char* name, auto member) {
        return [name, member](const M& m) -> std::optional<std::string> {
            if ((m.*member).size() == kActivities) return std::nullopt;
            return std::string(name) + " must hold " + std::to_string(kActivities) + " entries, not " +
                   std::to_string((m.*member).size());
        };
    };
    d.require(exactly("PlanesGrid", &M::PlanesGrid));
    d.require(exactly("WoodGroups", &M::WoodGroups));
    // ButtonAnim picks a child from 0 to 3 by index, hence the minimum of four. A fifth group with
    // three slots is reported as entry 4.
    d.require([](const M& m) -> std::optional<std::string> {
        for (std::size_t i = 0; i < m.PlanesGrid.size(); ++i) {
            const auto& group = m.PlanesGrid[i];
            if (!group || group->transform().childCount() < kSlots)
                return "PlanesGrid entry " + std::to_string(i) + " must be a group of at least " +
                       std::to_string(kSlots) + " slots";
        }
        for (std::size_t i = 0; i < m.WoodGroups.size(); ++i)
            if (!m.WoodGroups[i]) return "WoodGroups entry " + std::to_string(i) + " is not set";
        return std::nullopt;
    });
    d.require([](const M& m) -> std::optional<std::string> {
        if (m.Ballons.empty()) return std::string("Ballons must hold at least one balloon template");
        for (const auto& b : m.Ballons)
            if (!b || !b->getComponent<Ballon>()) return std::string("every Ballons entry must carry a Ballon");
        return std::nullopt;
    });
}

void registerShapes(engine::Registry& registry) {
    registry.add<ShapeManager>("ShapeManager");
    registry.add<Ballon>("Ballon");
    registry.add<ShapeSlot>("ShapeSlot");
}

}  // namespace checkup_learning
