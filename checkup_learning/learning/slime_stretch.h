// slimeStretch: the slime line of the learning scene's matching board, on each left-hand item
// (tag "plate"). A press makes a strand, a root copy of LearningManager's `slime` template named
// like the item, at the item; while the press lasts the strand stretches from the item to the
// pointer (scale (d, 0.3, 1), d the distance in world units) and turns towards it. Reaching the
// partner (tag "straw", the strand's name, a 2D box collider) joins the pair: the partner's
// collider goes off, the strand is tagged "strip" and scaled (4, 0.3, 1), and
// LearningManager::JoinBallon flips the pair. Released elsewhere, the strand shrinks to
// (0, 0.3, 1) over 0.3 s and is destroyed 0.4 s after the release.
//
// The strand is a root object, so its contacts reach only its own behaviours: its SlimeRelay
// hands them to the slimeStretch that made it, which tests the partner. The strand is held by a
// weak handle (it may be gone by the time an item looks at it), and one release lets it go once:
// the per-frame step and the release callback of the same frame issue a single shrink and a
// single destroy.
//
// Order within a frame: the engine delivers pointer callbacks before the frame's physics steps,
// while the strand wants its contacts tested first and then the drag, release and per-frame
// steps, so that a contact sees the strand as the end of the last frame left it (stretched to the
// pointer). The callbacks only note the drag and the release; update runs the steps in that order.
// While dragged the strand first takes (d / 10, 1, 1), which the per-frame step replaces unless
// the strand is joined: a joined strand keeps the drag step's scale of the last frame of the
// press. `isStop` (set in the scene only) skips the drag and release steps, not the per-frame one.
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace checkup_learning {

class slimeStretch : public engine::Behaviour {
public:
    bool isStop = false;
    // The current strand, made by the last press.
    engine::Ref<engine::GameObject> slime;
    // The last measured distance between the pointer and the strand (a tenth of it while dragged).
    float dist = 0;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void describe(engine::Describer<slimeStretch>& d);

private:
    // The pointer's world point at this object's z, and its distance to the strand.
    engine::Vector3 pointerPoint() const;
    float pointerDistance() const;
    // Shrinks and destroys the strand unless it is joined or already let go.
    void letGo();

    bool dragged_ = false;   // a drag callback came this frame
    bool released_ = false;  // the press ended this frame
    engine::Ref<engine::GameObject> letGo_;  // the strand already shrinking
};

// SlimeRelay: on the strand template (and so on every strand). Hands the strand's trigger enters
// to the slimeStretch that made it; a strand with no maker (the template) hands on nothing.
class SlimeRelay : public engine::Behaviour {
public:
    engine::Ref<slimeStretch> maker;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    static void describe(engine::Describer<SlimeRelay>&) {}
};

}  // namespace checkup_learning
