/*
 * Connects what the player does with the slush objects to the steps of SlushMaking. The contact
 * rows listen to TriggerStay, which repeats while two colliders overlap, so a drop refused at
 * first can be taken later in the same hold. Once a test passes, the action locks the object
 * through report() and then calls the manager, which moves the game on. The tests must therefore
 * refuse whatever the manager would ignore, or the object would be locked for nothing.
 */
#include "kitchen/slush/slush_drag_rows.h"

#include "common/drag_rows.h"
#include "engine/present/animation.h"
#include "kitchen/slush/slush_drag.h"
#include "kitchen/slush/slush_making.h"

namespace kitchen {

using common::DragEvent;
using common::named;
using common::otherNamed;
using common::otherTagged;
using common::tagged;
using engine::GameObject;
using Stage = SlushMaking::IceStage;

namespace {

// In the tests this comes after the name and tag checks, and && stops at the first failure, so
// contacts between unrelated objects never reach for the manager.
SlushMaking& game() {
    return *SlushMaking::Instance();
}

GameObject& own(SlushDrag& d) {
    return d.gameObject();
}

// For pairs known by name on both sides. Rows that match a tag, such as those for slices and
// cubes, write the same held() check out themselves.
bool dropOn(SlushDrag& d, const char* self, GameObject* other, const char* target) {
    return d.held() && named(d, self) && otherNamed(other, target);
}

// The manager's ice steps check the stage again, but too late for the object: a hammer pressed
// before HammerReady would already be locked with its collider off.
bool inStage(Stage s) {
    return game().iceStage() == s;
}

}  // namespace

void addSlushDragRows() {
    SlushDrag::rows.add({
        {100, DragEvent::Press, [](SlushDrag& d, GameObject*) { return named(d, "Hammer") && inStage(Stage::HammerReady); },
         [](SlushDrag& d, GameObject*) {
             // report() comes before the manager call in each row; the other way round it could
             // switch off a collider the manager had just switched on.
             d.report();
             game().HammerHit();
         }},
        // The knife's chop plays while the cut runs; the cut stops it.
        {200, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) {
             return d.held() && named(d, "Knife") && otherTagged(other, "Fruit") && game().canCut();
         },
         [](SlushDrag& d, GameObject*) {
             d.report();
             // The animation needs the lock set by report(): onMouseDrag stops the object's own
             // animations while it is unlocked, and returns before doing so once isStop is true.
             own(d).require<engine::Animation>().play();
             game().Fruit1Cutting();
         }},
        {300, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return d.held() && tagged(d, "Slice") && otherNamed(other, "Jar"); },
         [](SlushDrag& d, GameObject* other) {
             // Several objects can carry the "Slice" tag, so the manager is told which one was
             // dropped and onto what.
             d.report();
             game().appleSlice(own(d), *other);
         }},
        {400, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return dropOn(d, "WaterJug", other, "Jar"); },
         [](SlushDrag& d, GameObject*) {
             // The "WaterJug" is used again under key 900; the name of the touched object tells
             // the two drops apart.
             d.report();
             game().JugCollider(own(d));
         }},
        {500, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return dropOn(d, "MilkJug", other, "Jar"); },
         [](SlushDrag& d, GameObject*) {
             d.report();
             game().JugCollider2(own(d));
         }},
        {600, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return dropOn(d, "SugarJug", other, "Jar"); },
         [](SlushDrag& d, GameObject*) {
             d.report();
             game().JugCollider23(own(d));
         }},
        {700, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) {
             // The tag alone is not enough: the touched object must be the very one the manager
             // holds open, compared by pointer.
             return d.held() && named(d, "Juicer") && otherTagged(other, "Hole") && other == game().openHole();
         },
         [](SlushDrag& d, GameObject*) {
             d.report();
             game().Hole1Collider(own(d));
         }},
        {800, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return dropOn(d, "Glass", other, "Layer1") && !game().glassPlaced(); },
         [](SlushDrag& d, GameObject* other) {
             // After the glass is placed the test above fails, so a later contact with "Layer1"
             // cannot lock it through this row.
             d.report();
             game().Layer1Collider(own(d), *other);
         }},
        {900, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return dropOn(d, "WaterJug", other, "IceBox") && inStage(Stage::WaterJug); },
         [](SlushDrag& d, GameObject*) {
             d.report();
             game().JugColliderIce(own(d));
         }},
        {1000, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) {
             return dropOn(d, "IceBox", other, "FreezerInside") && inStage(Stage::DoorOpen);
         },
         [](SlushDrag& d, GameObject*) {
             // The ice box is reported twice in a game. DoorClose13 switches its collider on again
             // before the stage becomes Frozen, so the next press lifts this lock and key 1050 can
             // take the second drop.
             d.report();
             game().DoorClose2();
         }},
        {1050, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) { return dropOn(d, "IceBox", other, "IceBoxShadow") && inStage(Stage::Frozen); },
         [](SlushDrag& d, GameObject*) {
             d.report();
             game().PlaceIceBox();
         }},
        {1100, DragEvent::TriggerStay,
         [](SlushDrag& d, GameObject* other) {
             return d.held() && tagged(d, "IceCube") && otherNamed(other, "Glass") && inStage(Stage::Cubes);
         },
         [](SlushDrag& d, GameObject* other) {
             // The stage stays Cubes until delay1n has counted the fourth cube, 0.5 + 0.5 = 1
             // second after its drop, so a fifth cube dropped within that second still passes the
             // test.
             d.report();
             game().appleSlice2(own(d), *other);
         }},
    });
}

}  // namespace kitchen
