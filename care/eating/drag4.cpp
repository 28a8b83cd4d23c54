#include "care/eating/drag4.h"

#include "care/eating/eating_manager.h"
#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"

namespace care {

using common::need;
using engine::GameObject;

namespace {

EatingManager& manager() {
    EatingManager* m = EatingManager::Instance.get();
    if (!m) throw engine::MissingReference("there is no EatingManager instance");
    return *m;
}

// The manager's hint hand in `field`, shown or hidden.
void setHand(engine::Ref<GameObject> EatingManager::*field, bool on) {
    (manager().*field)->setActive(on);
}

enum class Event { Press, ReleaseFirst, ReleaseLast, TriggerEnter, TriggerStay };

}  // namespace

// The dispatch table. For each event every row of that event is tested in this order, right
// before it would act, and every row that matches acts: the "Finish" press retags the object
// "Player", so the "Player" row acts too. A release runs its first rows, then starts the glide
// back, then its last rows. `other` is the other collider's object in contact rows, nullptr
// otherwise.
struct Drag4Rows {
    struct Row {
        Event event;
        bool (*matches)(Drag4& self, GameObject* other);
        void (*act)(Drag4& self, GameObject* other);
    };

    static GameObject& own(Drag4& d) { return d.gameObject(); }
    static bool named(Drag4& d, const char* n) { return own(d).name == n; }
    static bool tagged(Drag4& d, const char* t) { return own(d).compareTag(t); }
    static bool otherNamed(GameObject* other, const char* n) { return other && other->name == n; }

    static constexpr Row rows[] = {
        // ---- press
        {Event::Press, [](Drag4& d, GameObject*) { return tagged(d, "Finish"); },
         [](Drag4& d, GameObject*) { own(d).tag = "Player"; }},
        {Event::Press, [](Drag4& d, GameObject*) { return tagged(d, "Player"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::BibHand, true); }},
        {Event::Press, [](Drag4& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::feederHand, true); }},
        {Event::Press, [](Drag4& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag4&, GameObject*) { manager().mouthHint().setActive(true); }},
        {Event::Press, [](Drag4& d, GameObject*) { return tagged(d, "part"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::machineHand, true); }},
        {Event::Press, [](Drag4& d, GameObject*) { return named(d, "Tissue"); },
         [](Drag4& d, GameObject*) { need<engine::SpriteRenderer>(own(d), "sprite renderer").setEnabled(true); }},
        {Event::Press, [](Drag4& d, GameObject*) { return named(d, "CatFood"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::CatFoodHand, true); }},

        // ---- release, before the glide back starts
        {Event::ReleaseFirst, [](Drag4& d, GameObject*) { return named(d, "CatFood"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::CatFoodHand, false); }},
        {Event::ReleaseFirst, [](Drag4& d, GameObject*) { return named(d, "Tissue"); },
         [](Drag4& d, GameObject*) { d.startCoroutine(d.wiat(), "wiat"); }},

        // ---- release, after it
        {Event::ReleaseLast, [](Drag4& d, GameObject*) { return tagged(d, "Player"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::BibHand, false); }},
        {Event::ReleaseLast, [](Drag4& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::feederHand, false); }},
        {Event::ReleaseLast, [](Drag4& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag4&, GameObject*) { manager().mouthHint().setActive(false); }},
        {Event::ReleaseLast, [](Drag4& d, GameObject*) { return tagged(d, "part"); },
         [](Drag4&, GameObject*) { setHand(&EatingManager::machineHand, false); }},

        // ---- trigger enter
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "sugar") && otherNamed(other, "feeder"); },
         [](Drag4& d, GameObject*) { manager().FeederCollider(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "sugartool") && otherNamed(other, "feeder"); },
         [](Drag4& d, GameObject*) { manager().FeederCollider2(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Dfeeder") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject* other) { manager().drinkFeeder(own(d), *other); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "pizza") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Burger") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "LegPiece") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "spoon") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "Bbq") && otherNamed(other, "mouthCollider"); },
         [](Drag4& d, GameObject*) { manager().EatPizza(own(d)); }},
        {Event::TriggerEnter,
         [](Drag4& d, GameObject* other) { return named(d, "feeder") && otherNamed(other, "bg"); },
         [](Drag4& d, GameObject*) { manager().MachineTouch(own(d)); }},
    };

    static void dispatch(Drag4& d, Event event, GameObject* other) {
        for (const Row& r : rows)
            if (r.event == event && r.matches(d, other)) r.act(d, other);
    }
};

void Drag4::onMouseDown() {
    common::playDragSound();
    isDone = false;
    startPos = transform().position();
    Drag4Rows::dispatch(*this, Event::Press, nullptr);
}

void Drag4::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    engine::Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag4::onMouseUp() {
    Drag4Rows::dispatch(*this, Event::ReleaseFirst, nullptr);
    if (!isStop) isDone = true;
    Drag4Rows::dispatch(*this, Event::ReleaseLast, nullptr);
}

void Drag4::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                          common::DragSpace::World))
        isDone = false;
}

void Drag4::onTriggerEnter2D(engine::Collider2D& other) {
    Drag4Rows::dispatch(*this, Event::TriggerEnter, &other.gameObject());
}

void Drag4::onTriggerStay2D(engine::Collider2D& other) {
    Drag4Rows::dispatch(*this, Event::TriggerStay, &other.gameObject());
}

engine::Routine Drag4::wiat() {
    co_await engine::waitSeconds(0.2f);
    need<engine::SpriteRenderer>(gameObject(), "sprite renderer").setEnabled(false);
}

void Drag4::describe(engine::Describer<Drag4>& d) {
    d.field("isStop", &Drag4::isStop);
    d.field("isDone", &Drag4::isDone);
    d.routine("wiat", &Drag4::wiat);
}

}  // namespace care
