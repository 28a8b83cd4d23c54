// ShapeManager: the shape puzzle. Ten activities in a row; in each, the board `grid` shows the
// activity's four plane slots (`PlanesGrid`[n]) and its wooden pieces (`WoodGroups`[n]), which
// carry the shared drag script common::Drag (they follow the finger and glide back). A piece
// dropped on the slot of its own name is fitted (`ApplyImage`, called by the slot's ShapeSlot
// relay): it shrinks onto the slot, the slot takes its picture with a burst and a sound and flies
// off to the left as a wobbling plane. The fourth fit completes the activity: a full-screen
// effect, the board goes, the well-done banner rises, fifteen balloons (Ballon) drift up from the
// bottom edge and the next button shows. Next closes the leaf curtains, loads the next activity
// behind them and opens them again; after the tenth the scene reloads at activity 0. Every 3 s a
// plane slot of the current activity pulses as a hint. Home loads "MainPage".
//
// The scene must hold ten entries in `PlanesGrid` and `WoodGroups`, each slot group with at least
// four children, and at least one balloon template: the loader refuses it otherwise.
// Balloons made here are held by weak handles, so a balloon already popped or timed out is
// skipped by the later destroys.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"

namespace checkup_learning {

class ShapeManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static constexpr int kActivities = 10;
    static constexpr int kSlots = 4;
    static constexpr int kBalloons = 15;

    static inline engine::Ref<ShapeManager> Instance;

    ObjectRef grid;
    ObjectRef GridPos;
    std::vector<ObjectRef> PlanesGrid;
    std::vector<ObjectRef> WoodGroups;
    int rand = 0;
    int CurrentActivity = 0;
    int counter = 0;
    engine::AudioClip planeSound;
    engine::Ref<engine::ParticleSystem> applyEffect;
    bool isDone = false;
    engine::Ref<engine::ParticleSystem> FullScreenEffect;
    ObjectRef NextButton;
    std::vector<ObjectRef> Ballons;
    ObjectRef temp;
    ObjectRef Weldone;
    ObjectRef Left;
    ObjectRef right;

    void awake() override;
    void start() override;

    // Fits `piece` into `slot`.
    void ApplyImage(engine::GameObject& piece, engine::GameObject& slot);
    // The next button: closes the curtains and moves on.
    void LoadNextActivity();
    // The home button: loads "MainPage".
    void Home();

    engine::Routine ButtonAnim();
    engine::Routine wll();
    engine::Routine Waitt(ObjectRef piece, ObjectRef slot);
    engine::Routine ballonAnim();
    engine::Routine LeafLayer();

    static void describe(engine::Describer<ShapeManager>& d);

private:
    void LoadNext();
    void sendBannerDown();
    // Destroys a balloon 5 s later unless it is gone by then.
    engine::Routine destroyLater(ObjectRef balloon);
};

void registerShapes(engine::Registry& registry);

}  // namespace checkup_learning
