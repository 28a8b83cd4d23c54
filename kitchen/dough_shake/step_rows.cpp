#include "kitchen/dough_shake/step_rows.h"

#include <string_view>

#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/making_drag.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::DragEvent;
using engine::GameObject;
using Drag = MakingDrag;

namespace {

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
bool handToolButJuicer(Drag& d, GameObject* other) {
    return handTool(d, other) && !common::named(d, "JocerMachinne");
}

#define STEP_ON(own, target)                                                                     \
    [](Drag& d, GameObject* other) { return common::named(d, own) && common::otherNamed(other, target); }

// A tool that a step locks before its handler runs.
template <auto Handler>
void lockThen(Drag& d, GameObject*) {
    d.isStop = true;
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)(d.gameObject());
}
template <auto Handler>
void withOwn(Drag& d, GameObject*) {
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)(d.gameObject());
}
template <auto Handler>
void withOther(Drag& d, GameObject* other) {
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)(*other);
}
template <auto Handler>
void bare(Drag& d, GameObject*) {
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)();
}

// The cone over a mask spot of one of the three parts: its tip shows, the spot is revealed.
template <auto Handler>
void coneOnMask(Drag& d, GameObject* other) {
    common::childOf(d.gameObject(), 0).setActive(true);
    if (CakeMakingManager* m = d.kitchen()) (m->*Handler)(*other);
}
template <int Part>
bool coneOnPart(Drag& d, GameObject* other) {
    static constexpr std::string_view tags[] = {"mask1", "mask2", "mask3"};
    return common::tagged(d, "cone") && common::otherTagged(other, tags[Part - 1]);
}

}  // namespace

void addStepRows() {
    Drag::rows.add({
        {150, DragEvent::Press, fruitPart, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, true); }},
        {170, DragEvent::Press, crusher,
         [](Drag& d, GameObject*) {
             if (CakeMakingManager* m = d.kitchen()) {
                 m->fruitHandNew->transform().setLocalPosition({-1.77f, -1.98f, 0});
                 m->fruitHandNew->setActive(true);
             }
         }},
        {250, DragEvent::Press, cream, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::AnimatedHand>(d, true); }},
        {260, DragEvent::Press, handTool, [](Drag& d, GameObject*) { setShown<&CakeMakingManager::fruitHandNew>(d, true); }},
        {270, DragEvent::Press, cone,
         [](Drag& d, GameObject*) {
             common::childOf(d.gameObject(), 0).require<engine::BoxCollider2D>().setEnabled(true);
             CakeMakingManager* m = d.kitchen();
             if (!m || !m->DummyFace) return;
             m->DummyFace->setActive(true);
             d.stopCoroutine("ShowDummy");
             d.startCoroutine(d.ShowDummy(), "ShowDummy");
         }},
        {300, DragEvent::Release, cone,
         [](Drag& d, GameObject*) {
             GameObject& tip = common::childOf(d.gameObject(), 0);
             tip.require<engine::BoxCollider2D>().setEnabled(false);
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

        {1300, DragEvent::TriggerEnter, STEP_ON("creamCrusher", "creamform"), withOther<&CakeMakingManager::CrushCream>},
        {1500, DragEvent::TriggerEnter, STEP_ON("creamform", "creambowl"), bare<&CakeMakingManager::CreamTouch>},
        {1600, DragEvent::TriggerEnter, STEP_ON("creambowl", "frypan"), lockThen<&CakeMakingManager::CreamBowlTouch>},
        {1700, DragEvent::TriggerEnter, STEP_ON("frypan", "stove"), withOwn<&CakeMakingManager::StoveTouch>},
        {1800, DragEvent::TriggerEnter, STEP_ON("frypan", "creamShape"), lockThen<&CakeMakingManager::creamShapeTouch>},
        {1900, DragEvent::TriggerEnter, STEP_ON("creamShape", "fridge"), withOwn<&CakeMakingManager::FridgeTouch>},
        {2700, DragEvent::TriggerEnter, STEP_ON("JocerMachinne", "ShakeGlass"),
         bare<&CakeMakingManager::ShakeGalassTouch>},
        {3500, DragEvent::TriggerEnter, STEP_ON("Knife", "line2"), withOther<&CakeMakingManager::Line2Touch>},
        {3600, DragEvent::TriggerEnter, STEP_ON("Knife", "line1"), withOther<&CakeMakingManager::Line1Touch>},
        {3700, DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return fruitPart(d, other) && common::otherNamed(other, "JocerMachinne"); },
         [](Drag& d, GameObject* other) {
             d.isStop = true;
             d.gameObject().tag = "Player";
             d.gameObject().require<engine::BoxCollider2D>().setEnabled(false);
             if (CakeMakingManager* m = d.kitchen()) {
                 m->FruitTouch(d.gameObject(), *other);
                 m->fruitHandNew->setActive(false);
             }
         }},
        {3800, DragEvent::TriggerEnter, coneOnPart<1>, coneOnMask<&CakeMakingManager::Face1Touch>},
        {3850, DragEvent::TriggerEnter, coneOnPart<2>, coneOnMask<&CakeMakingManager::Face2Touch>},
        {3900, DragEvent::TriggerEnter, coneOnPart<3>, coneOnMask<&CakeMakingManager::Face3Touch>},
    });
}

#undef STEP_ON

}  // namespace kitchen
