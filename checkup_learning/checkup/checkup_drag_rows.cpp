/*
 * Fills Drag7's dispatch table with the check-up's rows, each made of a sort key, an event, a
 * condition and an action. Conditions compare the name or tag of the dragged object and, for
 * contacts, of the object touched; actions switch children, sprites and sounds directly or hand
 * over to checkUpManager. Many press rows have a release row that undoes them, so a hint or child
 * lasts only while the tool is held. The objects' names and tags are the shared state: renaming or
 * retagging one changes which rows it meets, and the plucker's rows use its tag to remember
 * whether it carries an item.
 */
#include "checkup_learning/checkup/checkup_drag_rows.h"

#include <string>

#include "checkup_learning/checkup/check_up_manager.h"
#include "checkup_learning/checkup/drag7.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/services/preferences.h"
#include "shell/sound_registries.h"

namespace checkup_learning {

using common::childOf;
using common::DragEvent;
using common::named;
using common::otherNamed;
using common::otherTagged;
using common::tagged;
using engine::GameObject;

namespace {

// Looked up anew on each call. The rows sit in a static table and capture nothing, so an event
// reaches whichever manager Instance refers to at that moment, not the one present when the rows
// were added.
checkUpManager& manager() {
    return *checkUpManager::Instance;
}

// The object carrying the script, as against `o` in the contact rows, which is the object it
// touched.
GameObject& own(Drag7& d) {
    return d.gameObject();
}

// Picks the child by position, not by name, so the order of children under the sprays, the showers
// and "CreamTool" matters: another child placed first would be the one switched. Rows 1800 to 2000
// switch it on and rows 4200 and 4300 switch it off again.
void ownChild0(Drag7& d, bool on) {
    childOf(own(d), 0).setActive(on);
}

// Used where a row should change only what is drawn. Unlike setActive(false), switching the sprite
// renderer off leaves the object active and its collider working, so a hidden drop can still be
// touched and shown again by a later tool.
engine::SpriteRenderer& renderer(GameObject& obj) {
    return obj.require<engine::SpriteRenderer>();
}

// Contact rows call this for each drop a tool enters. Sweeping over three drops while the sound is
// still running starts it once, at the first; the other two contacts leave it alone.
void startUnlessPlaying(shell::SoundManager::Source source) {
    if (!shell::SoundManager::isPlaying(source)) shell::SoundManager::play(source);
}

// The eye-drop hint at the stored CurrentAnimal index; nothing (logged) when that index is not
// one of the manager's EyeDropHands.
void showEyeDropHand(bool on) {
    // Fetched before the index is checked, so a missing manager ends the handler here, ahead of
    // the log line below.
    checkUpManager& m = manager();
    // Read from the preferences on each call and not remembered between press and release. Row
    // 3100 therefore hides the hand that row 2500 showed only as long as the stored index stays
    // the same while "drops" is held.
    int index = engine::Prefs::getInt("CurrentAnimal");
    // The index comes from stored data and may not fit this scene's list. With four hands, 0 to 3
    // are accepted, while 4 or -1 is logged and skipped, and the rest of the press or release
    // carries on.
    if (!engine::inRange(m.EyeDropHands.size(), index)) {
        engine::log("Drag7: no eye-drop hand at CurrentAnimal " + std::to_string(index) + "; skipped.");
        return;
    }
    // Changes this one entry only. Hands at other indexes keep their state, so showing one does
    // not hide another.
    engine::at(m.EyeDropHands, index)->setActive(on);
}

}  // namespace

// Adds rows only; nothing here touches a scene or needs a manager until an event arrives. A new
// row needs a key of its own, placed where it should run among the others, and must leave 3700 and
// 3900 to the script. Names that look alike are separate tools: "steth", "stetho" and "stetho34"
// each have their own rows, and the trailing space in "magnifier " belongs to the name being
// compared.
void addCheckUpDragRows() {
    // Keys decide what a release action finds. For a "bee", ShadowOff (3000) comes before 3700
    // sets isDone; for "stetho34", StethoOff (4000) comes after isDone is set and `waitt` has
    // started. "TissuBox" has a press row but no release row here, because `waitt` hides it. Among
    // the contacts, a "bee" matches only an object with its own name, so one named "3" touching
    // another "3" meets the conditions of both 5300 and 5400. Enter actions run once per contact,
    // whereas stay actions from 9000 on call the manager repeatedly for the same pair.
    Drag7::rows.add({
        // ---- press
        {1000, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "syrum"); },
         [](Drag7&, GameObject*) { childOf(*manager().spoon, 0).setActive(true); }},
        {1100, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "TissuBox"); },
         [](Drag7& d, GameObject*) { renderer(own(d)).setEnabled(true); }},
        {1200, DragEvent::Press, [](Drag7& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag7&, GameObject*) { manager().EarHand->setActive(true); }},
        {1300, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "cross"); },
         [](Drag7& d, GameObject*) { own(d).world().reloadScene(); }},
        {1400, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "stetho34"); },
         [](Drag7& d, GameObject*) { manager().StethoOn(own(d)); }},
        {1500, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "bgCheck"); },
         [](Drag7& d, GameObject*) { manager().BPOn(own(d)); }},
        {1600, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "RibbonTool"); },
         [](Drag7&, GameObject*) { manager().RibbonHandOn(); }},
        {1700, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "plucker"); },
         [](Drag7&, GameObject*) { manager().stuckHandOn(); }},
        {1800, DragEvent::Press,
         [](Drag7& d, GameObject*) { return named(d, "spray") || named(d, "spray2"); },
         [](Drag7& d, GameObject*) { ownChild0(d, true); }},
        {1900, DragEvent::Press,
         [](Drag7& d, GameObject*) { return named(d, "shower") || named(d, "shower2"); },
         [](Drag7& d, GameObject*) {
             // Stays on until row 4200 switches it off at release.
             ownChild0(d, true);
             // Ends a shower sound still running from earlier. The press itself starts none: the
             // sound begins when "shower2" enters a "drop" in row 6500.
             shell::SoundManager::stop(&shell::SoundManager::ShowerSound);
         }},
        {2000, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "CreamTool"); },
         [](Drag7& d, GameObject*) { ownChild0(d, true); }},
        {2100, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "steth"); },
         [](Drag7& d, GameObject*) { manager().ShowStecho(own(d)); }},
        {2200, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "bp"); },
         [](Drag7& d, GameObject*) { manager().AfterStetho2(own(d)); }},
        {2300, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "Toothpast"); },
         [](Drag7&, GameObject*) { childOf(*manager().Brush, 0).setActive(true); }},
        {2400, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "towel2"); },
         [](Drag7& d, GameObject*) { renderer(own(d)).setEnabled(true); }},
        {2500, DragEvent::Press, [](Drag7& d, GameObject*) { return named(d, "drops"); },
         [](Drag7&, GameObject*) { showEyeDropHand(true); }},
        {2600, DragEvent::Press, [](Drag7& d, GameObject*) { return tagged(d, "bee"); },
         [](Drag7& d, GameObject*) { manager().ShadowOn(own(d)); }},

        // ---- release (3700 and 3900 are the script's own)
        {3000, DragEvent::Release, [](Drag7& d, GameObject*) { return tagged(d, "bee"); },
         [](Drag7& d, GameObject*) { manager().ShadowOff(own(d)); }},
        {3100, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "drops"); },
         [](Drag7&, GameObject*) { showEyeDropHand(false); }},
        {3200, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "towel2"); },
         [](Drag7& d, GameObject*) { renderer(own(d)).setEnabled(false); }},
        {3300, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "Toothpast"); },
         [](Drag7&, GameObject*) { childOf(*manager().Brush, 0).setActive(false); }},
        {3400, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "RibbonTool"); },
         [](Drag7&, GameObject*) { manager().RibbonHandOff(); }},
        {3500, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "plucker"); },
         [](Drag7&, GameObject*) { manager().stuckHandOff(); }},
        {3600, DragEvent::Release, [](Drag7& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag7&, GameObject*) { manager().EarHand->setActive(false); }},
        {3800, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "syrum"); },
         [](Drag7&, GameObject*) { childOf(*manager().spoon, 0).setActive(false); }},
        {4000, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "stetho34"); },
         [](Drag7& d, GameObject*) { manager().StethoOff(own(d)); }},
        {4100, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "bgCheck"); },
         [](Drag7& d, GameObject*) { manager().BPOff(own(d)); }},
        {4200, DragEvent::Release,
         [](Drag7& d, GameObject*) {
             // One row serves four tools because they share the same undo. Their presses are split
             // between 1800 and 1900 only because the showers also stop a sound. A new tool whose
             // child is shown on press must be named here too, or the child stays on after
             // release.
             return named(d, "spray") || named(d, "spray2") || named(d, "shower") || named(d, "shower2");
         },
         [](Drag7& d, GameObject*) { ownChild0(d, false); }},
        {4300, DragEvent::Release, [](Drag7& d, GameObject*) { return named(d, "CreamTool"); },
         [](Drag7& d, GameObject*) { ownChild0(d, false); }},

        // ---- trigger enter
        {5300, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return tagged(d, "bee") && o && o->name == own(d).name; },
         [](Drag7& d, GameObject* o) { manager().BoneTouch(own(d), *o); }},
        {5400, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "3") && otherNamed(o, "3"); },
         [](Drag7& d, GameObject* o) { manager().BoneTouch2(own(d), *o); }},
        {5500, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "TissuBox4") && otherTagged(o, "drop"); },
         [](Drag7& d, GameObject* o) { manager().ApplyBrace(own(d), *o); }},
        {5600, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "Toothpast") && otherNamed(o, "Brush"); },
         [](Drag7& d, GameObject* o) { manager().ApplyPast(own(d), *o); }},
        {5700, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "TissuBox3") && otherTagged(o, "diaper"); },
         [](Drag7& d, GameObject* o) { manager().ApplyBandage(own(d), *o); }},
        {5800, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "TissuBox2") && otherTagged(o, "Tool"); },
         [](Drag7& d, GameObject* o) { manager().ApplySunnyPlast(own(d), *o); }},
        {5900, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "CreamTool") && otherTagged(o, "strip"); },
         [](Drag7& d, GameObject* o) { manager().CreamCollider(own(d), *o); }},
        {6000, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shampo") && otherTagged(o, "drop"); },
         [](Drag7& d, GameObject* o) { manager().ShampoDrop(own(d), *o); }},
        {6100, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shampo") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {6200, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shampo2") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) {
             // "shampo2" and "towel2" share this sound, so going from one to the other while it
             // still plays does not start it again.
             startUnlessPlaying(&shell::SoundManager::RubSound);
             // First step of a cycle run purely through renderers: "shampo2" shows a "drop",
             // "shower2" hides it (6500) and shows a "waterDrop" (6700), and "towel2" hides either
             // kind (6900, 7000). The objects stay active throughout, so the cycle can be
             // repeated.
             renderer(*o).setEnabled(true);
         }},
        {6300, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shampo2") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {6400, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shower") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {6500, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shower2") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) {
             // Applies to each "drop" entered, whether or not it was visible, so passing over a
             // hidden one changes nothing on screen.
             renderer(*o).setEnabled(false);
             // Only "shower2" starts the sound on contact; row 6400 hides drops for "shower"
             // silently.
             startUnlessPlaying(&shell::SoundManager::ShowerSound);
         }},
        {6600, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shower") && otherTagged(o, "waterDrop"); },
         [](Drag7& d, GameObject* o) { manager().WaterDrop(own(d), *o); }},
        {6700, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "shower2") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(true); }},
        {6800, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "towel") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {6900, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "towel2") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) {
             // Sounds even when the drop is already hidden, since the condition looks at the tag
             // and not at the renderer.
             startUnlessPlaying(&shell::SoundManager::RubSound);
             renderer(*o).setEnabled(false);
         }},
        {7000, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "towel2") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) {
             // The same source as in row 6900, so wiping across a mix of "drop" and "waterDrop"
             // objects gives one continuous sound, not one start per kind.
             startUnlessPlaying(&shell::SoundManager::RubSound);
             renderer(*o).setEnabled(false);
         }},
        {7100, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "towel") && otherTagged(o, "waterDrop"); },
         [](Drag7& d, GameObject* o) {
             // Hidden before the manager is called, so WaterDrop2 receives an object whose
             // renderer is already off. "towel" on a plain "drop" (6800) does not involve the
             // manager at all.
             renderer(*o).setEnabled(false);
             manager().WaterDrop2(own(d), *o);
         }},
        {7200, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "sprayCollider") && otherTagged(o, "bee"); },
         [](Drag7& d, GameObject* o) { manager().KillGerms(own(d), *o); }},
        {7300, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) {
             // The tag "dummy" means the plucker is empty. Without this test, a plucker carrying
             // one item would pick up the next one it crossed on its way to the bin.
             return named(d, "plucker") && tagged(d, "dummy") && otherTagged(o, "wrinkle2");
         },
         [](Drag7& d, GameObject* o) {
             // Switched off first so that the picked item can raise no further contacts, with the
             // plucker or with anything else.
             o->require<engine::BoxCollider2D>().setEnabled(false);
             // Runs while the plucker is still tagged "dummy"; the change of tag follows once the
             // call returns.
             manager().PickItem(own(d), *o);
             // Closes row 7300 and opens row 7400, so the next useful contact is the bin. No row
             // here sets the tag back: after BinCollider the plucker is expected to be "dummy"
             // again for the first three items and to stay "done" after the fourth. Rows 9600 and
             // 9700 also look for "done", but on the object touched.
             own(d).tag = "done";
         }},
        {7400, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) {
             // Lets only a loaded plucker reach BinCollider. An empty one passing over the bin
             // meets neither plucker row, so the manager's counter does not move.
             return named(d, "plucker") && tagged(d, "done") && otherNamed(o, "dustbin");
         },
         [](Drag7& d, GameObject* o) { manager().BinCollider(own(d), *o); }},
        {7500, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "RibbonTool") && otherTagged(o, "straw"); },
         [](Drag7& d, GameObject* o) { manager().RibbonCollider(own(d), *o); }},
        {7600, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "magnifier ") && otherNamed(o, "AnimalCollider"); },
         [](Drag7& d, GameObject*) { manager().MagnifierCollider(own(d)); }},
        {7700, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "meter") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject* o) { manager().meter(own(d), *o); }},
        {7800, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "ice") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject* o) { manager().iceCollider(own(d), *o); }},
        {7900, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "syrum") && otherNamed(o, "spoon"); },
         [](Drag7& d, GameObject*) { manager().SyrupCollider(own(d)); }},
        {8000, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "spoon") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) {
             // Done before the manager call, so whatever SpoonCollider does with MouthHand is what
             // remains. The hint goes at the first touch of the mouth, without waiting for a
             // release.
             manager().MouthHand->setActive(false);
             manager().SpoonCollider(own(d));
         }},
        {8100, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "stetho") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) {
             // Only this row and 8000 hide MouthHand themselves. The other tools that meet
             // "MouthCollider", such as "meter", "ice" and "water", go straight to their manager
             // method.
             manager().MouthHand->setActive(false);
             // Receives just the tool. The condition has already fixed the other object as
             // "MouthCollider", so it is not passed on.
             manager().stethoCollider(own(d));
         }},
        {8200, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "drops") && otherNamed(o, "DarkCircle"); },
         [](Drag7& d, GameObject*) { manager().dropCollider(own(d)); }},
        {8300, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "Gel") && otherNamed(o, "BodyCollider"); },
         [](Drag7& d, GameObject* o) { manager().GelCollider(own(d), *o); }},
        {8400, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "medicine") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) { manager().EatMedicine(own(d)); }},
        {8500, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "medicine2") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) { manager().EatMedicine2(own(d)); }},
        {8600, DragEvent::TriggerEnter,
         [](Drag7& d, GameObject* o) { return named(d, "water") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) { manager().DrinkWater(own(d)); }},

        // ---- trigger stay, once per physics step of the overlap
        {9000, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "Brush") && otherNamed(o, "Teeth"); },
         [](Drag7& d, GameObject* o) { manager().BrushCollider(own(d), *o); }},
        {9100, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "Xray") && otherNamed(o, "AnimalCollider"); },
         [](Drag7& d, GameObject* o) { manager().XrayCollider(own(d), *o); }},
        {9200, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "GelHand") && otherTagged(o, "strip"); },
         [](Drag7& d, GameObject* o) { manager().CreamHandCollider(own(d), *o); }},
        {9300, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "darcircleTool") && otherNamed(o, "DarkCircle"); },
         [](Drag7& d, GameObject* o) { manager().DarkCollider(own(d), *o); }},
        {9400, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "BabyMachine") && otherNamed(o, "BodyCollider"); },
         [](Drag7& d, GameObject* o) { manager().MachineCollider(own(d), *o); }},
        {9500, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "TissuBox") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) { manager().TissueCollider(own(d)); }},
        {9600, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "earTool") && otherTagged(o, "done"); },
         [](Drag7& d, GameObject* o) { manager().EarCollider(own(d), *o); }},
        {9700, DragEvent::TriggerStay,
         [](Drag7& d, GameObject* o) { return named(d, "sprayCollider2") && otherTagged(o, "done"); },
         [](Drag7& d, GameObject* o) { manager().SprayCollider2(own(d), *o); }},
    });
}

}  // namespace checkup_learning
