// Drag7: the drag script of the doctor check-up, also carried by the learning scene's colour tool
// and by the picture quiz's answer choices. It is the shared drag pattern (common/drag_pattern.h):
// a press records the object's world position and plays the drag sound; while the press lasts the
// object follows the pointer (unless a manager has locked it with isStop, or it is tagged
// "Finish"); after the release an unlocked object glides back to its press point at 35 units per
// second of game time. Presses, releases and trigger contacts go to its dispatch table
// (common/drag_rows.h), whose rows the games that carry the script add when they register; the
// script itself knows none of them.
//
// In scene "Learning" an object named "ColorTool" sits under the last pointer position on every
// frame, pressed or not. Every release starts `waitt`, which puts an object named "TissuBox" back on
// its parent and hides it 0.3 s later.
//
// The table's keys, in the order the rows run:
//   press          1000-2600  the check-up (name "syrum" first, tag "bee" last)
//   release        3000-4300  the check-up, around the script's own two rows: 3700 "isDone unless
//                             locked", 3900 "start waitt"
//   trigger enter  5000-5100  the picture quiz (an answer on "QMark")
//                  5200       the learning scene (the colour tool on a "ClothDust")
//                  5300-8600  the check-up
//   trigger stay   9000-9700  the check-up
// The check-up's keys follow its rows one hundred apart, in the order they are tested.
#pragma once

#include "common/drag_script.h"

namespace checkup_learning {

class Drag7 : public common::DragScript<Drag7> {
public:
    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 35.0f;
    static constexpr common::DragSpace kGlideSpace = common::DragSpace::World;

    // The dispatch table, filled by the games that carry Drag7 when they register.
    static inline common::DragRows<Drag7> rows;

    void onMouseUp() override;
    void update() override;

    // After 0.3 s of game time: an object named "TissuBox" goes to local (0, 0, 0) and its sprite
    // renderer is switched off. Started by every release; nothing cancels it.
    engine::Routine waitt();

    static void describe(engine::Describer<Drag7>& d);

private:
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    engine::Vector3 point2{};
    int childNumber = 0;
    bool collide = false;
};

// Registers Drag7 with the script's own release rows.
void registerDrag7(engine::Registry& registry);

}  // namespace checkup_learning
