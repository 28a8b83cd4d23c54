// LearningManager: the manager of the scene "Learning". The scene opens on the activity popup
// `selectionPop`, whose buttons "0", "1" and "2" start letter tracing, number tracing or matching
// pairs (`selectActivity`).
//
// Tracing: one item (a letter under `AlphabetsParent`, a number under `NumberParent`) shows at a
// time. An item's child 0 holds its trace points (tagged "ClothDust", a 2D box collider and a
// sprite mask; unrevealed: collider on, mask off), its child 1 is its hint. The colour tool
// (Drag7 on "ColorTool", under the pointer every frame) reaching a point calls `ColorCollider`,
// which reveals it; the sixth point of an item hides its hint, and when every point is revealed
// the next item slides in from world (12, 0, 0). Letters cycle through the first six, numbers
// through the first five, whatever the parents hold.
//
// Matching: a strand drawn from a left-hand item of `SideA` (slimeStretch) to its partner of the
// same name calls `JoinBallon`, which flips the pair to its joined picture (`waitSlime`); every
// fourth pair shows the done button. `Shufle` pulses a random pair every 4 s.
//
// The done button (`ShowSelection`) reloads the scene; `QLevel` loads the picture quiz "Level4b",
// `Home` the main menu. The static `instance` is published when the scene starts (a weak handle:
// it reads as absent once the scene is gone). On start the manager asks for an interstitial once
// per visit: while "eat234" reads 0 the ads controller (when there is one) shows it, and "eat234"
// is written with 1 either way.
#pragma once

#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace checkup_learning {

class LearningManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<LearningManager> instance;

    // Letters trace in a cycle of six and numbers in one of five, so the scene fails to load
    // with fewer; entry i of SideA and of SideB form a pair, so the lists match in length.
    static constexpr int kLetters = 6;
    static constexpr int kNumbers = 5;
    // Pairs joined before the done button shows (and the count starts again).
    static constexpr int kPairs = 4;
    // Revealed points of an item after which the next one hides its hint: the sixth point does.
    static constexpr int kHintPoints = 5;

    std::vector<ObjectRef> FullEffects;
    ObjectRef selectionPop;
    int ActivityNumber = 0;
    int Counter = 0;
    ObjectRef ColParent;
    ObjectRef AlphabetsParent;
    ObjectRef NumberParent;
    ObjectRef ColorTool;
    int maskCounter = 0;
    ObjectRef DoneButton;
    std::vector<ObjectRef> SideA;
    std::vector<ObjectRef> SideB;

    // The strand template the slime line copies, and the left-hand item whose strand is drawn.
    ObjectRef slime;
    ObjectRef CurrentA;

    void start() override;

    // Plays the particle system of one entry of FullEffects, drawn uniformly.
    void PlayFullScreenEffect();
    // The activity buttons: starts the activity named by the pressed button ("0", "1", "2"). A
    // button whose name is not a whole number is logged and changes nothing.
    void selectActivity();
    // The colour tool on a trace point: reveals and counts it, completing the item when every
    // point of it is revealed.
    void ColorCollider(engine::GameObject& tool, engine::GameObject& point);
    // A strand joined the left item `CurrentA` to `partner` (`reporting` is not used).
    void JoinBallon(engine::GameObject& reporting, engine::GameObject& partner);
    // The done button: reloads the scene, back at the activity popup.
    void ShowSelection();
    // Loads the picture quiz "Level4b".
    void QLevel();
    // Loads "MainPage".
    void Home();

    // Pulses a random pair, waits 4 s and starts itself again.
    engine::Routine Shufle();
    // After 0.3 s the pair shows its joined pictures (child 0) and grows back.
    engine::Routine waitSlime(ObjectRef left, ObjectRef partner);

    static void describe(engine::Describer<LearningManager>& d);

private:
    // The parent of the items being traced: letters in activity 0, numbers in activity 1.
    engine::GameObject* tracedParent() const;
    // Shows `parent`'s child `index` alone, its trace points unrevealed.
    void showOnly(engine::GameObject& parent, int index);
};

void registerLearning(engine::Registry& registry);

}  // namespace checkup_learning
