/*
 * Turns the drags of the tooth-brushing scene into calls on its manager. The rows carry the game
 * logic: enter rows report a contact once, such as paste on brush, while stay rows repeat for as
 * long as the overlap lasts, so rubbing adds up step by step. The handlers below only move the
 * held object. The table is static, so one set of rows serves each SpaDrag, and the conditions on
 * name and tag pick out the object.
 */
#include "care/brush/spa_drag.h"

#include "care/brush/brush_level.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/ui.h"
#include "shell/tween_helpers.h"

namespace care {

using common::childOf;
using common::DragEvent;
using common::named;
using common::otherTagged;
using common::otherNamed;
using engine::GameObject;

namespace {

// Looked up when a row acts, not when it is added: the table is static and outlives the manager of
// a single scene.
BrushLevel& manager() {
    return *BrushLevel::instance;
}

void addSpaRows() {
    SpaDrag::rows.add({
        // ---- press and release: a towel of another scene shows its wet side while held
        {100, DragEvent::Press, [](SpaDrag& d, GameObject*) { return named(d, "gridTowel"); },
         [](SpaDrag& d, GameObject*) {
             childOf(d.gameObject(), 0).setActive(true);
             // Only the image component goes off; deactivating the object would hide child 0 along
             // with it.
             d.gameObject().require<engine::Image>().setEnabled(false);
         }},
        {200, DragEvent::Release, [](SpaDrag& d, GameObject*) { return named(d, "gridTowel"); },
         [](SpaDrag& d, GameObject*) {
             childOf(d.gameObject(), 0).setActive(false);
             d.gameObject().require<engine::Image>().setEnabled(true);
         }},
        // ---- trigger enter
        {300, DragEvent::TriggerEnter,
         [](SpaDrag& d, GameObject* other) { return named(d, "gridShower") && otherTagged(other, "mask"); },
         [](SpaDrag&, GameObject* other) { other->setActive(false); }},
        {400, DragEvent::TriggerEnter,
         [](SpaDrag& d, GameObject* other) { return named(d, "gridShower") && otherTagged(other, "mask3"); },
         [](SpaDrag&, GameObject* other) { other->setActive(false); }},
        {500, DragEvent::TriggerEnter,
         [](SpaDrag& d, GameObject* other) { return named(d, "toothPast") && otherNamed(other, "brush"); },
         [](SpaDrag& d, GameObject* other) { manager().TouchPaste(d.gameObject(), *other); }},
        {600, DragEvent::TriggerEnter,
         [](SpaDrag& d, GameObject* other) { return named(d, "Glass") && otherNamed(other, "MouthCollider"); },
         [](SpaDrag& d, GameObject* other) { manager().TouchGlass(d.gameObject(), *other); }},
        // ---- trigger stay
        {700, DragEvent::TriggerStay,
         [](SpaDrag& d, GameObject* other) { return named(d, "brush") && otherNamed(other, "MouthCollider"); },
         [](SpaDrag& d, GameObject* other) { manager().BrushCollider(d.gameObject(), *other); }},
        {800, DragEvent::TriggerStay,
         [](SpaDrag& d, GameObject* other) { return named(d, "Towel") && otherTagged(other, "sp"); },
         [](SpaDrag& d, GameObject* other) { manager().TowelCollider(d.gameObject(), *other); }},
    });
}

}  // namespace

void SpaDrag::start() {
    startPos = transform().localPosition();
}

void SpaDrag::onMouseDrag() {
    // Cleared ahead of the lock check, so holding a locked object resets it too.
    isDone = false;
    if (isStop) return;
    // World space here, though the press point and the glide back are local, because the pointer's
    // point is in world units.
    transform().setPosition(common::followPoint(transform().position(), common::pointerWorldPoint()));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
    // A dragged object need not carry a RotateHelper, hence the null check.
    if (auto* spin = gameObject().getComponent<shell::RotateHelper>()) spin->setEnabled(false);
}

void SpaDrag::describe(engine::Describer<SpaDrag>& d) {
    describeLockAndGlide(d);
}

void registerSpaDrag(engine::Registry& registry) {
    registry.add<SpaDrag>("SpaDrag");
    addSpaRows();
}

}  // namespace care
