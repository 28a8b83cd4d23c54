// Drag: the drag script the games share, on their draggable objects. A press
// records the object's world position and plays the drag sound; while the press lasts the object
// follows the pointer (unless a manager has locked it with isStop); after the release an unlocked
// object glides back to its press point at 30 units per second of game time. Presses, releases
// and trigger contacts go to `rows`, the script's dispatch table (common/drag_rows.h), which the
// games carrying Drag fill when they register: each row compares the object's own name or tag, and
// the other collider's object name, with fixed texts and calls its game's manager; nothing is
// measured by distance. An object that matches no row only follows and glides back. A care tool
// (tag "Tool") keeps its press point on its holder (its parent's space), so a tool pressed while
// its holder still slides in glides back onto the holder wherever the holder has got to.
// The scene owns every object; the script holds none of them.
#pragma once

#include "common/drag_script.h"

namespace common {

class Drag : public DragScript<Drag> {
public:
    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 30.0f;
    // The space of the press point of an object that is not a tool on a holder (see glideSpace).
    static constexpr DragSpace kGlideSpace = DragSpace::World;

    // The dispatch table, filled by the games that carry Drag when they register.
    static inline DragRows<Drag> rows;

    void onMouseDown() override;
    void onMouseUp() override;
    void update() override;

    // Waits 0.5 s of game time, then switches the object's image off (started by a release row;
    // nothing cancels it).
    engine::Routine Hide();

    static void describe(engine::Describer<Drag>& d);

private:
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    // startPos, the press point, is in glideSpace.
    DragSpace glideSpace = DragSpace::World;
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int childNumber = 0;
    bool collide = false;
};

void registerDrag(engine::Registry& registry);

}  // namespace common
