/*
 * Connects what happens to a dragged bath object with what the game does about it. Each row holds
 * an order key, an event, a test on the dragged object and the object it touched, and an action
 * that runs when the test passes. Small changes of look are made here, while anything that takes
 * time or involves the character goes to SpaManager. Most tests go by object name or tag, so
 * renaming or retagging an object in the scene cuts it off from its rows.
 */
#include "care/spa/spa_drag_rows.h"

#include "care/spa/drag2.h"
#include "care/spa/spa_manager.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"

namespace care {

using common::childOf;
using common::DragEvent;
using common::named;
using common::otherNamed;
using common::otherTagged;
using common::tagged;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

// Looked up at every call: the rows are added once at registration, while each SpaManager puts
// itself into Instance in its own awake.
SpaManager& spa() {
    return *SpaManager::Instance;
}

GameObject& own(Drag2& d) {
    return d.gameObject();
}

void setSprite(GameObject& obj, bool on) {
    obj.require<engine::SpriteRenderer>().setEnabled(on);
}

void grow(GameObject& obj, float by) {
    obj.transform().setLocalScale(obj.transform().localScale() + Vector3{by, by, by});
}

// Stands in as the test of rows that apply to whichever object is released.
bool always(Drag2&, GameObject*) {
    return true;
}

// A tool whose contact only hides the overlay it enters.
void hideOther(Drag2&, GameObject* other) {
    // Only the renderer goes off; the overlay object stays active, so a later tool can still touch
    // it and show it again.
    setSprite(*other, false);
}

}  // namespace

void addSpaDragRows() {
    // One event can match several rows, which run in key order: pressing the towel runs 200 and
    // then 300, and releasing it runs 400, 500, 600 and 800. A new row needs a key that puts it in
    // the right place among these.
    Drag2::rows.add({
        // ---- press
        {100, DragEvent::Press, [](Drag2& d, GameObject*) { return named(d, "Null"); },
         [](Drag2& d, GameObject*) {
             // With its collider off the tap takes no further press, so the filling is not started
             // a second time.
             own(d).require<engine::BoxCollider2D>().setEnabled(false);
             // NullOff undoes the changes to children 0 and 1 when the filling ends; child 2 stays
             // hidden.
             childOf(own(d), 0).require<shell::Rotate>().setEnabled(true);
             childOf(own(d), 1).setActive(true);
             childOf(own(d), 2).setActive(false);
             spa().NullOn(own(d));
         }},
        {200, DragEvent::Press, [](Drag2& d, GameObject*) { return named(d, "towel"); },
         [](Drag2& d, GameObject*) {
             // Hides only the towel's own sprite, because deactivating the whole object would also
             // take away its script and child 1, which is the look shown while it is held. Row 800
             // reverses both steps.
             setSprite(own(d), false);
             childOf(own(d), 1).setActive(true);
         }},
        {300, DragEvent::Press, [](Drag2& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag2& d, GameObject*) { grow(own(d), 0.2f); }},

        // ---- release
        {400, DragEvent::Release, always,
         [](Drag2&, GameObject*) {
             // Ends what the contact rows started, such as the ShowerSound of row 1800, wherever
             // the object is let go.
             SoundManager::stop(&SoundManager::DryerSound);
             SoundManager::stop(&SoundManager::TowelSound);
             SoundManager::stop(&SoundManager::ShowerSound);
         }},
        {500, DragEvent::Release, [](Drag2& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag2& d, GameObject*) { grow(own(d), -0.2f); }},
        {600, DragEvent::Release, always,
         [](Drag2& d, GameObject*) {
             // isDone is what starts the glide. A ship that was parked while held is already
             // locked when the finger lifts, so it does not glide back to its press point.
             if (!d.isStop) d.isDone = true;
         }},
        {700, DragEvent::Release, [](Drag2& d, GameObject*) { return named(d, "Dryer"); },
         [](Drag2&, GameObject*) { spa().DryerOff(); }},
        {800, DragEvent::Release, [](Drag2& d, GameObject*) { return named(d, "towel"); },
         [](Drag2& d, GameObject*) {
             setSprite(own(d), true);
             childOf(own(d), 1).setActive(false);
         }},

        // ---- trigger enter: toys on the character. The ship counts as dropped only while it is
        // held: when its lock ends its collider comes on again where it floats, and that fresh
        // contact must not lock it anew.
        {900, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "Ball") && otherNamed(other, "DummyCollider"); },
         [](Drag2&, GameObject*) { spa().BallCollider(); }},
        {1000, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) {
             return named(d, "ship") && otherNamed(other, "DummyCollider") && d.held();
         },
         [](Drag2& d, GameObject*) { spa().ShipCollider(own(d)); }},
        {1100, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "Glass") && otherNamed(other, "DummyCollider"); },
         [](Drag2&, GameObject*) {
             // GlassCollider, bubbleCollider and FishCatcherCollider play no ToySound of their
             // own, so their rows do it; BallCollider and ShipCollider play it themselves.
             SoundManager::play(&SoundManager::ToySound);
             spa().GlassCollider();
         }},
        {1200, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) {
             return named(d, "BubbleMaker") && otherNamed(other, "DummyCollider");
         },
         [](Drag2&, GameObject*) {
             SoundManager::play(&SoundManager::ToySound);
             spa().bubbleCollider();
         }},
        {1300, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) {
             return named(d, "FishCatcher") && otherNamed(other, "DummyCollider");
         },
         [](Drag2&, GameObject*) {
             SoundManager::play(&SoundManager::ToySound);
             spa().FishCatcherCollider();
         }},

        // ---- trigger enter: tools on the overlays
        {1400, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shampo") && otherTagged(other, "drop"); },
         [](Drag2& d, GameObject* other) { spa().ShampoDrop(own(d), *other); }},
        {1500, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shampo") && otherTagged(other, "waterDrop"); },
         hideOther},
        {1600, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shower") && otherTagged(other, "drop"); },
         hideOther},
        {1700, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shower") && otherTagged(other, "straw"); },
         hideOther},
        {1800, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shower") && otherTagged(other, "waterDrop"); },
         [](Drag2& d, GameObject* other) { spa().WaterDrop(own(d), *other); }},
        {1900, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "drop"); },
         hideOther},
        {2000, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "straw"); },
         hideOther},
        {2100, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "soap") && otherTagged(other, "straw"); },
         [](Drag2&, GameObject* other) {
             // A sweep can touch several overlays in quick succession. Each one is shown, but the
             // sound is started only when it is silent, so it does not begin again at every
             // contact.
             setSprite(*other, true);
             if (!SoundManager::isPlaying(&SoundManager::RubSound))
                 SoundManager::play(&SoundManager::RubSound);
         }},
        {2200, DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "waterDrop"); },
         [](Drag2&, GameObject* other) {
             // Same guard as for the soap; here row 400 also cuts the sound off at the release.
             setSprite(*other, false);
             if (!SoundManager::isPlaying(&SoundManager::TowelSound))
                 SoundManager::play(&SoundManager::TowelSound);
         }},

        // ---- trigger stay, once per physics step of the overlap
        {2300, DragEvent::TriggerStay,
         [](Drag2& d, GameObject* other) {
             // Runs again at every step of the overlap, so the handler must bear repeated calls;
             // BubbleBottle limits its bubbles with the gen flag.
             return named(d, "BubbleBottle") && otherNamed(other, "ToolCollider");
         },
         [](Drag2& d, GameObject*) { spa().BubbleBottle(own(d)); }},
        {2400, DragEvent::TriggerStay,
         [](Drag2& d, GameObject* other) { return named(d, "Dryer") && otherNamed(other, "headCollider"); },
         [](Drag2&, GameObject*) { spa().DryerOn(); }},
    });
}

}  // namespace care
