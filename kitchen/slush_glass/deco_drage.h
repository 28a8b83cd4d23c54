// DecoDrage: the drag script of the slush glass decoration, carried by the decoration items
// (ribbons, straws, candies), the choice glasses (tag "Player"), the grid tick button
// ("TickButton") and a knife ("Knife"). A press records the object's world position; while the
// press lasts an unlocked object follows the pointer; an unlocked release glides it back at
// 7 units per second. A drop on its target locks it (step lock `isStop` and release lock
// `isDone2`), reports the placement to DecoManager and puts it back at its press position; 0.4 s
// later ReActive lets it follow the pointer again, but the release lock stays, so from then on it
// stays where it is released.
//
// Presses and trigger contacts go to `rows`, the script's dispatch table (common/drag_rows.h),
// filled when the slush glass registers (kitchen/slush_glass/deco_drag_rows.h). The release
// itself only starts the glide, so it has no rows.
#pragma once

#include "common/drag_rows.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace kitchen {

class DecoManager;

class DecoDrage : public engine::Behaviour {
public:
    // The step lock: while set, dragging does not move the object.
    bool isStop = false;
    // The glide flag: while set, the object glides back to startPos.
    bool isDone = false;
    // The release lock: while set, a release does not start the glide.
    bool isDone2 = false;

    static constexpr float kGlideSpeed = 7.0f;

    // The dispatch table, filled when the slush glass registers.
    static inline common::DragRows<DecoDrage> rows;

    // The object's position at the start and at its last press. Recorded at the start too, so a
    // border hit before the first press puts the object back where it stood, not at the origin.
    engine::Vector3 startPosition() const { return startPos; }

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    engine::Routine ReActive();
    engine::Routine ResetBool();

    // Locks the object: step lock and release lock set, glide flag cleared.
    void lock();
    // Puts the object back at its press position at once and re-arms it 0.4 s later.
    void backAndReActive();

    // The slush glass manager when there is one in the running scene, nullptr otherwise.
    DecoManager* manager() const;

    static void describe(engine::Describer<DecoDrage>& d);

private:
    engine::Vector3 startPos{};
};

void registerDecoDrage(engine::Registry& registry);

}  // namespace kitchen
