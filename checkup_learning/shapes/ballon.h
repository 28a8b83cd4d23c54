// Ballon: a balloon. It grows in to 1.5 over 0.5 s, drifts by `speed` (drawn once when it starts,
// each axis in [-0.06, 0.06]) every physics step unless `isStatic`, and is destroyed 5 s after it
// starts. A tap moves the scene's "ApplyEffect" burst onto it and plays it, plays the registry's
// BlastSound and then hides a balloon tagged "Respawn" or destroys any other; with no
// "ApplyEffect" (or no particle system on it, or no sound registry) the tap ends there and the
// balloon stays. The 5 s destroy is the world's timed destroy, which skips a balloon already gone.
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace checkup_learning {

class Ballon : public engine::Behaviour {
public:
    bool isStatic = false;
    engine::Vector3 speed{};

    static constexpr float kMaxDrift = 0.06f;
    static constexpr float kLifetime = 5.0f;

    void start() override;
    void fixedUpdate() override;
    void onMouseDown() override;

    static void describe(engine::Describer<Ballon>& d);
};

// ShapeSlot: the relay on a plane slot of the shape puzzle. When an unlocked piece (common::Drag
// with isStop false, not gliding back) of the slot's own name enters the slot's trigger, it calls
// ShapeManager::ApplyImage(piece, slot) and switches the slot's collider off, so a filled slot
// takes no second piece.
class ShapeSlot : public engine::Behaviour {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
    static void describe(engine::Describer<ShapeSlot>& d);
};

}  // namespace checkup_learning
