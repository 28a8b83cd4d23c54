// CakeMakingDrag4: the drag script of the oven scenes, carried by the mixing bowl ("Bowl"), the
// tins (tag "Baskit") and the object tagged "flower". It is the shared drag pattern
// (common/drag_pattern.h): a press records the object's world position and switches off its
// ScaleHelper2 and MoveHelperGen (which pauses its tweens); while the press lasts the object
// follows the pointer unless its step lock `isStop` is set, with its legacy animation stopped and
// its animator off (except an object named "HandGrander"); after the release an unlocked object
// glides back to its press point at 7 units per second of game time. It plays no drag sound.
//
// The border: an object touching "Black Strip" is locked and put back at its press point at once;
// the next pointer release anywhere runs ReActive, which unlocks it and gives its pulse back.
//
// Presses, releases and trigger contacts go to its dispatch table (common/drag_rows.h), whose
// rows the games that carry the script add when they register. The table's keys, in the order
// the rows run:
//   press          100-300    the oven step (name "Bowl", tag "Baskit", tag "flower")
//   release        400-500    the oven step (the hint hands)
//   trigger enter  600        the script's own border row
//                  700-800    the oven step (the pour, the placement)
//                  1400-3700  the kitchen's tool contacts (kitchen/dough_shake/kitchen_rows.h)
//   trigger stay   5000-5100  the kitchen's lasting contacts (the same file)
// Keys are unique across the events.
#pragma once

#include "common/drag_rows.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace kitchen {

class CakeMakingDrag4 : public engine::Behaviour {
public:
    // The step lock: a locked object neither follows the pointer nor glides back.
    bool isStop = false;
    // True while the object glides back to startPos.
    bool isDone = false;
    // The press point: the position at the scene's start and at every press.
    engine::Vector3 startPos{};
    // Sent back by the border: the next pointer release runs ReActive.
    bool done2 = false;

    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 7.0f;

    static inline common::DragRows<CakeMakingDrag4> rows;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    // Unlocks the object, switches its ScaleHelper2 on when it has one and clears done2.
    void ReActive();

    static void describe(engine::Describer<CakeMakingDrag4>& d);
};

// Registers CakeMakingDrag4 with the script's own border row and the kitchen's tool contacts.
void registerCakeMakingDrag4(engine::Registry& registry);

}  // namespace kitchen
