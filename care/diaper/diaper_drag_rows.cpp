/*
 * Wires the diaper game's drags to its manager. Each row joins a drag event, a condition on names
 * or tags and an action; small visual changes are made here, while game progress goes to a
 * DiaperManager method. Tags act as state: a press row and the manager rewrite them, and so decide
 * which rows match next.
 */
#include "care/diaper/diaper_drag_rows.h"

#include "care/diaper/diaper_manager.h"
#include "common/drag.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"
#include "shell/tween_helpers.h"

namespace care {

using common::childOf;
using common::Drag;
using common::DragEvent;
using common::named;
using common::otherNamed;
using common::parentOf;
using common::tagged;
using engine::GameObject;
using engine::Vector3;

namespace {

DiaperManager& manager() {
    return *DiaperManager::Instance;
}

// Shared by the press and release rows; the manager also hides this hand itself on contact.
void setDummyHand(bool on) {
    manager().DummyHand->setActive(on);
}

GameObject& own(Drag& d) {
    return d.gameObject();
}

}  // namespace

void addDiaperDragRows() {
    // Rows run in key order, and a row sees what earlier ones changed. Pressing an object tagged
    // "Finish" retags it "diaper" at key 600, so key 700 matches in the same press and shows the
    // hand; with the two swapped, the hand would stay hidden until the next press.
    Drag::rows.add({
        // ---- press
        {200, DragEvent::Press, [](Drag& d, GameObject*) { return named(d, "spinner"); },
         [](Drag& d, GameObject*) { own(d).require<engine::Rigidbody2D>().addTorque(200); }},
        {300, DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag& d, GameObject*) { manager().openSrip(own(d)); }},
        {400, DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "fruit"); },
         [](Drag& d, GameObject*) { manager().closeSrip(own(d)); }},
        {500, DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag& d, GameObject*) {
             setDummyHand(true);
             // Needed from the second press on: releasing the tissue hides its image half a second
             // later.
             own(d).require<engine::Image>().setEnabled(true);
             GameObject& holder = parentOf(own(d));
             // The pulse stops before the scale is reset, or it would go on changing the scale
             // under the held tool.
             holder.require<shell::ScaleHelper2>().setEnabled(false);
             // A pulse halted midway leaves the holder at an in-between size, so it is put back to
             // 1.
             holder.transform().setLocalScale(Vector3::one());
         }},
        {600, DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "Finish"); },
         [](Drag& d, GameObject*) { own(d).tag = "diaper"; }},
        {700, DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag&, GameObject*) { setDummyHand(true); }},
        {800, DragEvent::Press, [](Drag& d, GameObject*) { return named(d, "pecifier"); },
         [](Drag& d, GameObject*) { childOf(own(d), 0).setActive(false); }},

        // ---- release
        {900, DragEvent::Release,
         [](Drag& d, GameObject*) { return tagged(d, "Tool") && parentOf(own(d)).compareTag("drop"); },
         [](Drag& d, GameObject*) { parentOf(own(d)).require<shell::ScaleHelper2>().setEnabled(true); }},
        {1000, DragEvent::Release, [](Drag& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag&, GameObject*) { setDummyHand(false); }},
        {1100, DragEvent::Release, [](Drag& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag& d, GameObject*) {
             setDummyHand(false);
             // Child 0 is the particle effect that TissueCollider starts on contact; nothing in
             // that method stops it, so the release does.
             childOf(own(d), 0).require<engine::ParticleSystem>().stop();
             // The image goes off only after a delay, which Hide waits out as a coroutine.
             if (named(d, "TissueTool")) d.startCoroutine(d.Hide(), "Hide");
         }},

        // ---- trigger enter
        {1200, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return named(d, "pecifier") && otherNamed(other, "FaceCollider"); },
         [](Drag& d, GameObject* other) { manager().pecifierCollider(own(d), *other); }},
        {1300, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return named(d, "Diaper") && otherNamed(other, "Bin"); },
         [](Drag&, GameObject*) { manager().BinTouch(); }},
        {1400, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return tagged(d, "diaper") && otherNamed(other, "DummyCollider"); },
         [](Drag& d, GameObject*) { manager().ChangeDiaper(own(d)); }},

        // ---- trigger stay, once per physics step of the overlap
        {1500, DragEvent::TriggerStay,
         [](Drag& d, GameObject* other) { return tagged(d, "Tool") && otherNamed(other, "DummyCollider"); },
         [](Drag& d, GameObject*) { manager().TissueCollider(own(d)); }},
        {1600, DragEvent::TriggerStay,
         [](Drag& d, GameObject* other) { return named(d, "HandCollider") && otherNamed(other, "DummyCollider"); },
         [](Drag& d, GameObject*) { manager().HandCollider(own(d)); }},
    });
}

}  // namespace care
