// SpaDrag: the drag script of the tooth-brushing game (scene "BrushLevel"), on the toothpaste, the
// brush, the rinse glass and the towel. It follows the care drag pattern in the object's local
// space: the press point is the object's local position (also recorded when the scene starts), and
// after the release an unlocked object glides back to it at 700 local units per second, so under
// a scaled parent its speed in world units follows the parent's scale. While the press lasts the
// object follows the pointer whatever its tag ("Finish" does not hold it), unless it is locked
// (isStop), and what moves it by itself is switched off: its legacy animation, animator,
// ScaleHelper2 and RotateHelper.
//
// Rows of its dispatch table `rows` (common/drag_rows.h), each event's rows tested in this order,
// every matching row acting:
//   press    "gridTowel"                        child 0 shown, own image off
//   release  "gridTowel"                        child 0 hidden, own image on
//   enter    "gridShower"  other tag "mask"     the other object deactivated
//   enter    "gridShower"  other tag "mask3"    the other object deactivated
//   enter    "toothPast"   other "brush"        BrushLevel::TouchPaste(own, other)
//   enter    "Glass"       other "MouthCollider" BrushLevel::TouchGlass(own, other)
//   stay     "brush"       other "MouthCollider" BrushLevel::BrushCollider(own, other)
//   stay     "Towel"       other tag "sp"       BrushLevel::TowelCollider(own, other)
// The "gridTowel" and "gridShower" rows serve objects of other scenes and call no manager; the
// rest reach BrushLevel through its static instance and throw MissingReference while there is
// none (the failure guard logs it and the event ends there). There is no trigger exit handling.
#pragma once

#include "common/drag_script.h"
#include "engine/present/assets.h"

namespace care {

class SpaDrag : public common::DragScript<SpaDrag> {
public:
    // Local units per second of the glide back.
    static constexpr float kGlideSpeed = 700.0f;
    static constexpr common::DragSpace kGlideSpace = common::DragSpace::Local;

    // The dispatch table, filled when the script registers.
    static inline common::DragRows<SpaDrag> rows;

    void start() override;
    void onMouseDrag() override;

    static void describe(engine::Describer<SpaDrag>& d);

private:
    int order = 0;
    bool dragged = false;
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int itemOrder = 0;
    engine::Sprite tempSprite;
    float x = 0;
    float y = 0;
};

// Registers SpaDrag and adds its rows to its table.
void registerSpaDrag(engine::Registry& registry);

}  // namespace care
