#include "care/eating/eating_drag_rows.h"

#include "care/eating/drag4.h"
#include "care/eating/eating_manager.h"
#include "engine/present/rendering.h"

namespace care {

using common::DragEvent;
using common::named;
using common::otherNamed;
using common::tagged;
using engine::GameObject;

namespace {

EatingManager& manager() {
    return *EatingManager::Instance;
}

// The manager's hint hand in `field`, shown or hidden.
void setHand(engine::Ref<GameObject> EatingManager::*field, bool on) {
    (manager().*field)->setActive(on);
}

GameObject& own(Drag4& d) {
    return d.gameObject();
}

}  // namespace

void addEatingDragRows() {
    Drag4::rows.add({
        // ---- press
        {100, DragEvent::Press, [](Drag4& d, GameObject*) { return tagged(d, "Finish"); },
         [](Drag4& d, GameObject*) { own(d).tag = "Player"; }},
        {200, DragEvent::Press, [](Drag4& d, GameObject*) { return tagged(d, "Player"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::BibHand, true); }},
        {300, DragEvent::Press, [](Drag4& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::feederHand, true); }},
        {400, DragEvent::Press, [](Drag4& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag4&, GameObject*) { manager().mouthHint().setActive(true); }},
        {500, DragEvent::Press, [](Drag4& d, GameObject*) { return tagged(d, "part"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::machineHand, true); }},
        {600, DragEvent::Press, [](Drag4& d, GameObject*) { return named(d, "Tissue"); },
         [](Drag4& d, GameObject*) { own(d).require<engine::SpriteRenderer>().setEnabled(true); }},
        {700, DragEvent::Press, [](Drag4& d, GameObject*) { return named(d, "CatFood"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::CatFoodHand, true); }},

        // ---- release
        {800, DragEvent::Release, [](Drag4& d, GameObject*) { return named(d, "CatFood"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::CatFoodHand, false); }},
        {900, DragEvent::Release, [](Drag4& d, GameObject*) { return named(d, "Tissue"); },
         [](Drag4& d, GameObject*) { d.startCoroutine(d.wiat(), "wiat"); }},
        {1000, DragEvent::Release, [](Drag4& d, GameObject*) { return tagged(d, "Player"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::BibHand, false); }},
        {1100, DragEvent::Release, [](Drag4& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::feederHand, false); }},
        {1200, DragEvent::Release, [](Drag4& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag4&, GameObject*) { manager().mouthHint().setActive(false); }},
        {1300, DragEvent::Release, [](Drag4& d, GameObject*) { return tagged(d, "part"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::machineHand, false); }},

        // ---- trigger enter
        {1600, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "sugar") && otherNamed(other, "feeder"); },
         [](Drag4& d, GameObject*) { manager().FeederCollider(own(d)); }},
        {1700, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "sugartool") && otherNamed(other, "feeder"); },
         [](Drag4& d, GameObject*) { manager().FeederCollider2(own(d)); }},
        {1800, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Dfeeder") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject* other) { manager().drinkFeeder(own(d), *other); }},
        {1900, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "pizza") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {1910, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Burger") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {1920, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "LegPiece") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {1930, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "spoon") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {1940, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Bbq") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {2000, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "feeder") && otherNamed(other, "bg"); },
         [](Drag4& d, GameObject*) { manager().MachineTouch(own(d)); }},
    });
}

}  // namespace care
