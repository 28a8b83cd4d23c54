/*
 * Fills MakingDrag's dispatch table with rows, each made of a key, an event, a test and an action.
 * When an object is pressed, released or touched, the tests pick the rows by name or tag, and the
 * actions then work on the object's own parts or on the kitchen manager it finds. The hint hands
 * belong to the manager and are shared between tools: a press row switches one on and a release
 * row switches it off, so a change to one side needs its match on the other.
 */
#include "kitchen/dough_shake/step_rows.h"

#include <string_view>

#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_rows.h"
#include "kitchen/dough_shake/making_drag.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;
using Drag = MakingDrag;

namespace {

// The manager's member is a template argument, so one body serves both hint hands. Without a
// manager the call does nothing.
template <auto Field>
void setShown(Drag& d, bool shown) {
    if (CakeMakingManager* m = d.kitchen()) (m->*Field)->setActive(shown);
}

bool fruitPart(Drag& d, GameObject*) {
    return common::tagged(d, "fruitPart");
}
bool crusher(Drag& d, GameObject*) {
    return common::named(d, "creamCrusher");
}
bool cream(Drag& d, GameObject*) {
    return common::named(d, "creamform");
}
bool cone(Drag& d, GameObject*) {
    return common::named(d, "Cone");
}
// The tools whose drag hint is the fruit hand.
bool handTool(Drag& d, GameObject*) {
    const std::string& n = d.gameObject().name;
    return n == "creambowl" || n == "stove" || n == "frypan" || n == "JocerMachinne";
}
// The juicer is left out because row 350 already hides the hand on its release; matching it here
// too would run the same step twice.
bool handToolButJuicer(Drag& d, GameObject* other) {
    return handTool(d, other) && !common::named(d, "JocerMachinne");
}

// Both names have to match, the dragged object's and the touched one's. The lambda captures
// nothing, as the names are pasted in as literals.
#define STEP_ON(own, target)                                                                     \
    [](Drag& d, GameObject* other) { return common::named(d, own) && common::otherNamed(other, target); }

// The cone over a mask spot of one of the three parts: its tip shows, the spot is revealed.
template <auto Handler>
void coneOnMask(Drag& d, GameObject* other) {
    // The tip is shown before the manager is looked up, so it appears even where there is none.
    // The handler receives the touched spot, not the cone.
    common::childOf(d.gameObject(), 0).setActive(true);
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)(*other);
}
template <int Part>
bool coneOnPart(Drag& d, GameObject* other) {
    static constexpr std::string_view tags[] = {"mask1", "mask2", "mask3"};
    // Part counts from 1 and the array from 0: coneOnPart<2> reads tags[1], which is mask2. This
    // test goes by the tag "cone", while the press and release rows go by the name "Cone".
    return common::tagged(d, "cone") && common::otherTagged(other, tags[Part - 1]);
}

}  // namespace

void addStepRows() {
    // A key belongs to one row whatever its event, and adding a different row on a taken key
    // throws, so a new row needs a free number.
    Drag::rows.add({
        {150, DragEvent::Press, fruitPart, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, true); }},
        {170, DragEvent::Press, crusher,
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) {
                 // The other rows that show this hand leave its position alone, so the crusher
                 // sets its own place before the hand appears.
                 m->fruitHandNew->transform().setLocalPosition({-1.77f, -1.98f, 0});
                 m->fruitHandNew->setActive(true);
             }
         }},
        {250, DragEvent::Press, cream, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::AnimatedHand>(d, true); }},
        {260, DragEvent::Press, handTool, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, true); }},
        {270, DragEvent::Press, cone,
         [](Drag& d, GameObject*) {
             // The tip's collider goes on at the press and off again in row 300. It comes before
             // the manager check, so it does not depend on the preview.
             common::childOf(d.gameObject(), 0).require<engine::BoxCollider2D>().setEnabled(true);
             CakeMakingManager* m = d.kitchen();
             if (!m || !m->DummyFace) return;
             m->DummyFace->setActive(true);
             // A press that comes while ShowDummy is still running ends that run first, so two
             // never overlap.
             d.stopCoroutine("ShowDummy");
             d.startCoroutine(d.ShowDummy(), "ShowDummy");
         }},
        {300, DragEvent::Release, cone,
         [](Drag& d, GameObject*) {
             GameObject& tip = common::childOf(d.gameObject(), 0);
             tip.require<engine::BoxCollider2D>().setEnabled(false);
             // This hides the tip's own first child, one level below the object whose collider was
             // just switched off.
             common::childOf(tip, 0).setActive(false);
         }},
        {350, DragEvent::Release, [](Drag& d, GameObject*) { return common::named(d, "JocerMachinne"); },
         [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, false); }},
        {380, DragEvent::Release, cream, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::AnimatedHand>(d, false); }},
        {420, DragEvent::Release, fruitPart, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, false); }},
        {440, DragEvent::Release, crusher, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, false); }},
        {460, DragEvent::Release, handToolButJuicer,
         [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, false); }},
        {480, DragEvent::Release, [](Drag& d, GameObject*) { return common::named(d, "Knife"); },
         [](Drag& d, GameObject*) {
             if (auto* p = d.gameObject().getComponent<shell::ScaleHelper2>()) p->setEnabled(true);
         }},

        {kitchenRowKey(3), DragEvent::TriggerEnter, STEP_ON("creamCrusher", "creamform"),
         kitchen_rows::otherToKitchen<Drag, &CakeMakingManager::CrushCream>},
        {kitchenRowKey(17), DragEvent::TriggerEnter, STEP_ON("JocerMachinne", "ShakeGlass"),
         kitchen_rows::callKitchen<Drag, &CakeMakingManager::ShakeGalassTouch>},
        {kitchenRowKey(28), DragEvent::TriggerEnter, coneOnPart<1>, coneOnMask<&CakeMakingManager::Face1Touch>},
        {kitchenRowKey(29), DragEvent::TriggerEnter, coneOnPart<2>, coneOnMask<&CakeMakingManager::Face2Touch>},
        {kitchenRowKey(30), DragEvent::TriggerEnter, coneOnPart<3>, coneOnMask<&CakeMakingManager::Face3Touch>},
    });
}

#undef STEP_ON

}  // namespace kitchen
