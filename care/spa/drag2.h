// Drag2: the drag script of every movable object of the bath game (scene "SpaLevel"): the tap,
// the toys and the bath tools. It follows the drag-script pattern (common/drag_pattern.h): a
// press plays the drag sound and records the object's world position; while the press lasts the
// object follows the pointer unless it is locked (isStop) or tagged "Finish"; after the release an
// unlocked object glides back to its press point at 35 units per second of game time.
//
// Presses, releases and trigger contacts go to `rows`, the script's dispatch table
// (common/drag_rows.h), which the bath game fills when it registers (care/spa/spa_drag_rows.h).
// The release rows hold the glide flag: every release first stops the dryer, towel and shower
// sounds, then shrinks a "Tool" back, then sends an unlocked object gliding, then runs the dryer
// and towel rows, so a failing later row cannot keep the object from gliding back.
//
// Fixed objects (the tap) carry isStop in the scene: they never follow the finger, and their press
// rows still run. The scene owns every object; the script holds none of them.
#pragma once

#include "common/drag_script.h"

namespace care {

// The step lock isStop: SpaManager sets and clears it on the ship; the scene sets it on fixed
// objects.
class Drag2 : public common::DragScript<Drag2> {
public:
    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 35.0f;
    static constexpr common::DragSpace kGlideSpace = common::DragSpace::World;

    // The dispatch table, filled by the bath game when it registers.
    static inline common::DragRows<Drag2> rows;

    // From the press to its release.
    bool held() const { return held_; }

    void onMouseDown() override;
    void onMouseUp() override;

    static void describe(engine::Describer<Drag2>& d);

private:
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int childNumber = 0;
    bool collide = false;
    bool held_ = false;
};

void registerDrag2(engine::Registry& registry);

}  // namespace care
