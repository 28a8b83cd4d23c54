// The hint hand: a scene object whose first child is a pointing-hand picture. A game shows it
// where the child should touch next, turned the way it needs, and hides it when the child acts.
// Games reach it through the static instance (absent in a scene without a hand, see
// engine::use). Showing and hiding act on the child only; moving and turning act on the Hand
// object, so the picture follows. The scene owns both objects.
//
// The hand takes its first child as `hand` when it wakes (whatever the scene put into the field),
// and at start again, parks itself at world (-1.5, 0, 0) and hides the picture, so it is always
// hidden when the scene starts. A call made before that start step acts on the picture already;
// the start step then parks and hides it all the same. The scene must give the Hand object its
// picture as first child (checked when the scene loads).
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace shell {

class Hand : public engine::Behaviour {
public:
    static inline engine::Ref<Hand> instance;
    static engine::Ref<Hand> Instance() { return instance; }

    engine::Ref<engine::GameObject> hand;

    void awake() override;
    void start() override;

    // Hides the picture; position and rotation stay.
    void HideHand();
    // Shows the picture and puts the Hand object at the world position (x, y, z).
    void Reposition(float x, float y, float z);
    // Shows the picture and sets the Hand object's world rotation to the Euler angles (x, y, z) in
    // degrees; the position stays.
    void Rotation(float x, float y, float z);

    // Only HideHand is bindable: the other two take three numbers.
    static void describe(engine::Describer<Hand>& d);
};

void registerHand(engine::Registry& registry);

}  // namespace shell
