// Drag6: the drag script of the washroom game (scene "Washroomlevel"), on the toilet, the flush,
// the shower, the soap and the towel. It is the care drag pattern with a glide of 35 world units
// per second: a press records the world position and plays the drag sound, the object follows the
// pointer while the press lasts unless it is locked (isStop) or tagged "Finish", and after the
// release an unlocked object glides back to its press point. Presses and trigger enters go to
// `rows`, its dispatch table (common/drag_rows.h), which the washroom game fills when it registers:
// each row compares the object's own name and the other collider's tag and calls WashRoomManager
// through its static Instance. There are no release rows and nothing happens on trigger stay,
// trigger exit or scene start.
//
//   press  "Toilet"                   WashRoomManager::ToiletTouch(own)
//   press  "flush"                    WashRoomManager::FlushClick()
//   press  "Shower"                   WashRoomManager::showerClick(own)
//   enter  "soap"  other tag "part"   WashRoomManager::soapCollider(own, other)
//   enter  "towel" other tag "part"   the other object deactivated
//   enter  "towel" other tag "fruit"  the other object deactivated, then
//                                     WashRoomManager::TowelCollider(own, other)
//
// The fixtures (toilet, flush, shower) are locked in the scene, so a press on them calls their
// handler and they stay where they stand. Rows that reach the manager throw MissingReference
// while there is none (the failure guard logs it and the event ends there).
#pragma once

#include "common/drag_script.h"

namespace care {

class Drag6 : public common::DragScript<Drag6> {
public:
    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 35.0f;
    static constexpr common::DragSpace kGlideSpace = common::DragSpace::World;

    // The dispatch table, filled by the washroom game when it registers.
    static inline common::DragRows<Drag6> rows;

    // A release only starts the glide back: the washroom has no release rows.
    void onMouseUp() override { startGlide(); }

    static void describe(engine::Describer<Drag6>& d);

private:
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int childNumber = 0;
    bool collide = false;
};

// Registers Drag6 and adds the washroom's rows to its table.
void registerDrag6(engine::Registry& registry);

}  // namespace care
