/*
 * Fills the dispatch table shared by every Drag4, so that drags and contacts reach the current
 * EatingManager. Each row joins a key and an event to a test and an action; the test looks at the
 * dragged object's name or tag and, for contacts, also at the other object. Some actions change a
 * tag that other rows test, so the order of the rows matters. What a contact leads to is decided
 * in the manager's drop handlers; the table only chooses the handler and whether it is given the
 * other object.
 */
#include "care/eating/eating_drag_rows.h"

#include "care/eating/drag4.h"
#include "care/eating/eating_manager.h"
#include "engine/present/rendering.h"

namespace care {

using common::DragEvent;
using common::named;
using common::otherNamed;
using common::otherTagged;
using common::tagged;
using engine::GameObject;

namespace {

// Looks Instance up again on every call instead of keeping a reference. The rows sit in a static
// table that outlasts a scene, while the mode buttons reload the scene and the new manager's awake
// puts itself in Instance; a kept reference would still mean the manager of the scene before.
EatingManager& manager() {
    return *EatingManager::Instance;
}

// The manager's hint hand in `field`, shown or hidden.
void setHand(engine::Ref<GameObject> EatingManager::*field, bool on) {
    (manager().*field)->setActive(on);
}

// The manager's handlers take the dragged GameObject rather than its Drag4, so the rows hand over
// this one; row 100 also writes its tag through it.
GameObject& own(Drag4& d) {
    return d.gameObject();
}

}  // namespace

// The release tests read the tag as it is at the release, not as it was at the press. A contact
// that retags the object in between therefore has to hide the hand itself: changeBib turns a
// "Player" image into "Finish", row 1000 then no longer matches, and BibHand goes off only because
// changeBib switches it off. The cat food keeps its name, so its hand is switched off by
// CatFoodCollider and once more by row 800, which changes nothing.
void addEatingDragRows() {
    // Row 100 must stay ahead of row 200: a "Finish" object becomes "Player" first, and only then
    // can the "Player" test pass and show BibHand on the same press. Rows 1900 to 1940 send five
    // foods to one handler, so another food of that kind needs a row with its own name. The tissue
    // uses TriggerStay because its effect adds up while the contact lasts: TissueCollider takes
    // 0.006 of alpha per call, so a layer at 1 needs about 150 calls to come down to 0.1.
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
        {1400, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "CatFood") && otherNamed(other, "CatBowl"); },
         [](Drag4& d, GameObject* other) { manager().CatFoodCollider(own(d), *other); }},
        {1500, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return tagged(d, "Player") && otherNamed(other, "Bib"); },
         [](Drag4& d, GameObject* other) { manager().changeBib(own(d), *other); }},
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
        {2100, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return tagged(d, "part") && otherNamed(other, "jug"); },
         [](Drag4& d, GameObject* other) { manager().PartIn(own(d), *other); }},
        {2200, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "milkBottle") && otherNamed(other, "jug"); },
         [](Drag4& d, GameObject*) { manager().JugCollider(own(d)); }},
        {2300, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "sugartool3") && otherNamed(other, "jug"); },
         [](Drag4& d, GameObject*) { manager().JugCollider2(own(d)); }},
        {2400, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Dshake") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().drinkingshake(own(d)); }},
        {2500, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "iceCream") && otherNamed(other, "mouthCollider"); },
         [](Drag4&, GameObject*) { manager().EatIceCream(); }},
        {2600, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "shake") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject* other) { manager().DringShakek(own(d), *other); }},
        {2700, DragEvent::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Fried") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject* other) { manager().DringShakek2(own(d), *other); }},

        // ---- trigger stay, once per physics step
        {2800, DragEvent::TriggerStay,
         [](Drag4& d, GameObject* other) { return named(d, "knife") && otherTagged(other, "fruit"); },
         [](Drag4& d, GameObject* other) { manager().fruitCollider(own(d), *other); }},
        {2900, DragEvent::TriggerStay,
         [](Drag4& d, GameObject* other) { return named(d, "Tissue") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().TissueCollider(own(d)); }},
    });
}

}  // namespace care
