#include "kitchen/oven/cake_making_drag4.h"

#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "kitchen/dough_shake/kitchen_rows.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;

void CakeMakingDrag4::describe(engine::Describer<CakeMakingDrag4>& d) {
    describePressPoint(d);
}

void registerCakeMakingDrag4(engine::Registry& registry) {
    registry.add<CakeMakingDrag4>("CakeMakingDrag4");
    CakeMakingDrag4::rows.add({600, DragEvent::TriggerEnter,
                               [](CakeMakingDrag4&, GameObject* other) { return common::otherNamed(other, "Black Strip"); },
                               [](CakeMakingDrag4& d, GameObject*) { common::pressPoint::sendBack(d); }});
    // The kitchen tools' contacts, forwarded to the kitchen manager when the scene has one.
    addKitchenRows(CakeMakingDrag4::rows);
}

}  // namespace kitchen
