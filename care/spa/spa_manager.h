// SpaManager: the scene manager of the bath game (scene "SpaLevel"). The chosen character sits in
// a bath tub. A tap on the tap fills the tub; 5 s later the toys can be dragged and the bubble
// bottle works. Each hand toy (ball, glass, bubble maker, fish catcher) dropped on the character
// makes it play with the toy, the ship sails by itself and stays locked for 20 s, the shampoo,
// shower, soap and towel show and wipe overlays on the body, the bubble bottle blows coloured
// bubbles and the hair dryer blows the character's hair while it is on the head. Nothing counts
// and nothing completes: the game runs until the home button.
//
// Every movable object carries Drag2, which calls the handlers below through the static Instance
// (published when the manager wakes; a later manager overwrites it; it reads as absent once the
// scene is gone). Sounds come from the sound registry through its guarded calls. The stored
// character index is checked once against `characters` (an index that is not one of ours shows
// the first character) and the same check serves the hair in every dryer handler. Timed sequences
// overlap freely: each drop starts its own happy wait, a second bubble-maker drop a second stream
// of bubbles, and a dryer back on the head within 0.6 s of a release alternates with the restores.
// The scene owns every object; the manager holds them by Ref.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/rendering.h"

namespace care {

class SpaManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<SpaManager> Instance;

    std::vector<ObjectRef> characters;
    // The shown character, set at start; its animator plays the toy states.
    ObjectRef CurrentCharacter;
    // The water layers of the tub; they share one parent, the water body.
    std::vector<ObjectRef> Waves;
    engine::Ref<engine::ParticleSystem> fullScreenEffect;
    // Entries 0 to 3: ball, glass, bubble maker, fish catcher; then the ship.
    std::vector<ObjectRef> Toys;
    ObjectRef FishParent;
    // The last bubble copy made.
    ObjectRef temp;
    ObjectRef BubblePrefabe;
    ObjectRef BubblePrefabe2;
    ObjectRef BubbleTool;
    ObjectRef ToolCollider;
    // True from a bottle bubble until 0.1 s later.
    bool gen = false;
    // The bath tools, each inside its holder; entry 0 the bubble bottle, entry 4 the dryer.
    std::vector<ObjectRef> Tools;
    // One hair per character: its sprite the combed hair, child 0 the blown hair.
    std::vector<ObjectRef> Hairs;

    void awake() override;
    void start() override;

    // Buttons and drag contacts.
    void Home();
    void NullOn(engine::GameObject& tap);
    void BallCollider();
    void GlassCollider();
    void bubbleCollider();
    void FishCatcherCollider();
    void ShipCollider(engine::GameObject& ship);
    // Once per physics step while the bottle is over the filled tub.
    void BubbleBottle(engine::GameObject& bottle);
    void ShampoDrop(engine::GameObject& tool, engine::GameObject& overlay);
    void WaterDrop(engine::GameObject& tool, engine::GameObject& overlay);
    // Once per physics step while the dryer is on the head.
    void DryerOn();
    // On every release of the dryer, wherever it is.
    void DryerOff();

    // Timed sequences, in game time.
    engine::Routine NullOff(engine::Ref<engine::GameObject> tap);
    engine::Routine ToysAnim();
    engine::Routine HappyWait();
    engine::Routine HappyWait2(engine::Ref<engine::GameObject> ship);
    engine::Routine CreateBubble();
    engine::Routine buble();
    engine::Routine hideDryer();
    // Started by no code; kept bindable for the scene.
    engine::Routine Reset();

    static void describe(engine::Describer<SpaManager>& d);

private:
    // The stored character index, or 0 when it names no entry of `characters`.
    int characterIndex() const;
    // A hand toy on the character: every toy shown, this one hidden and put at `at`, the state
    // played on the character, the happy sound and its wait.
    void handToy(int entry, engine::Vector3 at, const char* state);
    // The combed look back: sprite on, every child shown, the blown hair hidden, air stopped.
    void combHair();
    engine::ParticleSystem& dryerAir();
};

void registerSpa(engine::Registry& registry);

}  // namespace care
