// SlushDrag: the drag script of the slush making game, on every object the child moves or
// presses: the knife, the slices, the jugs, the juicer, the glass, the ice box, the ice cubes and
// the hammer. It follows the drag-script pattern (common/drag_pattern.h): a press plays the drag
// sound and records the object's world position; while the press lasts an unlocked object follows
// the pointer, its animations and scale pulse stopped; after the release an unlocked object glides
// back to its press point at 7 units per second of game time.
//
// Presses, releases and trigger contacts go to `rows` (kitchen/slush/slush_drag_rows.h). A row
// that reports to SlushMaking first calls report(): the object is locked (it stops following and
// does not glide back) and its box collider goes off, so there is one report per arming. When the
// game arms the object again its collider is on, and the next press lifts the lock; an object
// marked `once` (the glass, whose collider later serves as the cubes' target) stays locked for
// good. The scene locks objects that never move (the hammer) with `isStop`.
#pragma once

#include "common/drag_pattern.h"
#include "common/drag_rows.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace kitchen {

class SlushDrag : public engine::Behaviour {
public:
    // The step lock: a locked object neither follows the pointer nor glides back.
    bool isStop = false;
    // True while the object glides back to its press point.
    bool isDone = false;
    // The lock of a report stays when the object's collider comes on again.
    bool once = false;

    static constexpr float kGlideSpeed = 7.0f;

    static inline common::DragRows<SlushDrag> rows;

    // From the press to its release: only a held object's contacts are drops.
    bool held() const { return held_; }
    // Whether a report has locked the object (until the next press of a re-armed object).
    bool reported() const { return reported_; }
    // Locks the object and switches its box collider off; the rows call it before they report.
    void report();

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void update() override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    static void describe(engine::Describer<SlushDrag>& d);

private:
    engine::Vector3 startPos{};
    bool held_ = false;
    bool reported_ = false;
};

void registerSlushDrag(engine::Registry& registry);

}  // namespace kitchen
