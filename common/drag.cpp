#include "common/drag.h"

#include <string>

#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"
#include "shell/tween_helpers.h"

namespace common {

using engine::GameObject;
using engine::Vector3;

namespace {

DiaperDrops& diaperManager() {
    DiaperDrops* m = diaperManagerInstance ? diaperManagerInstance() : nullptr;
    if (!m) throw engine::MissingReference("there is no DiaperManager instance");
    return *m;
}

void setDummyHand(bool on) {
    diaperManager().dummyHand()->setActive(on);
}

// The bedtime game's manager: the live SleepManager that woke last, called by name.
void sleepManagerToyTouch(GameObject& toy) {
    engine::Component* instance = nullptr;
    for (GameObject* g : toy.world().objects())
        for (const auto& c : g->components())
            if (!c->destroyed() && c->awoken() && c->typeName() == "SleepManager") instance = c.get();
    if (!instance) throw engine::MissingReference("there is no SleepManager instance");
    engine::callMethod(*instance, "ToyTouch", engine::Arg::of(&toy));
}

enum class DragEvent { Press, Release, TriggerEnter, TriggerStay };

}  // namespace

// The dispatch table. For each event every row of that event is tested in this order, right
// before it would act, and every row that matches acts: a row may change what the next ones see
// (the "Finish" press retags the object "diaper", so the "diaper" row acts too). `other` is the
// other collider's object in contact rows, nullptr otherwise.
struct DragRows {
    struct Row {
        DragEvent event;
        bool (*matches)(Drag& self, GameObject* other);
        void (*act)(Drag& self, GameObject* other);
    };

    static GameObject& own(Drag& d) { return d.gameObject(); }
    static bool named(Drag& d, const char* n) { return own(d).name == n; }
    static bool tagged(Drag& d, const char* t) { return own(d).compareTag(t); }
    static bool otherNamed(GameObject* other, const char* n) { return other && other->name == n; }

    static constexpr Row rows[] = {
        // ---- press
        {DragEvent::Press,
         [](Drag& d, GameObject*) {
             return tagged(d, "sp") && own(d).world().activeSceneName() == "sleepLevel";
         },
         [](Drag& d, GameObject*) { sleepManagerToyTouch(own(d)); }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return named(d, "spinner"); },
         [](Drag& d, GameObject*) { need<engine::Rigidbody2D>(own(d), "2D rigid body").addTorque(200); }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag& d, GameObject*) { diaperManager().openSrip(own(d)); }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "fruit"); },
         [](Drag& d, GameObject*) { diaperManager().closeSrip(own(d)); }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag& d, GameObject*) {
             setDummyHand(true);
             need<engine::Image>(own(d), "image").setEnabled(true);
             GameObject& holder = parentOf(own(d));
             need<shell::ScaleHelper2>(holder, "ScaleHelper2").setEnabled(false);
             holder.transform().setLocalScale(Vector3::one());
         }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "Finish"); },
         [](Drag& d, GameObject*) { own(d).tag = "diaper"; }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag&, GameObject*) { setDummyHand(true); }},
        {DragEvent::Press, [](Drag& d, GameObject*) { return named(d, "pecifier"); },
         [](Drag& d, GameObject*) { own(d).transform().getChild(0).gameObject().setActive(false); }},

        // ---- release
        {DragEvent::Release,
         [](Drag& d, GameObject*) { return tagged(d, "Tool") && parentOf(own(d)).compareTag("drop"); },
         [](Drag& d, GameObject*) {
             need<shell::ScaleHelper2>(parentOf(own(d)), "ScaleHelper2").setEnabled(true);
         }},
        {DragEvent::Release, [](Drag& d, GameObject*) { return tagged(d, "diaper"); },
         [](Drag&, GameObject*) { setDummyHand(false); }},
        {DragEvent::Release, [](Drag& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag& d, GameObject*) {
             setDummyHand(false);
             GameObject& child = own(d).transform().getChild(0).gameObject();
             need<engine::ParticleSystem>(child, "particle system").stop();
             if (named(d, "TissueTool")) d.startCoroutine(d.Hide(), "Hide");
         }},

        // ---- trigger enter
        {DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return named(d, "pecifier") && otherNamed(other, "FaceCollider"); },
         [](Drag& d, GameObject* other) { diaperManager().pecifierCollider(own(d), *other); }},
        {DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return named(d, "Diaper") && otherNamed(other, "Bin"); },
         [](Drag&, GameObject*) { diaperManager().BinTouch(); }},
        {DragEvent::TriggerEnter,
         [](Drag& d, GameObject* other) { return tagged(d, "diaper") && otherNamed(other, "DummyCollider"); },
         [](Drag& d, GameObject*) { diaperManager().ChangeDiaper(own(d)); }},

        // ---- trigger stay
        {DragEvent::TriggerStay,
         [](Drag& d, GameObject* other) { return tagged(d, "Tool") && otherNamed(other, "DummyCollider"); },
         [](Drag& d, GameObject*) { diaperManager().TissueCollider(own(d)); }},
        {DragEvent::TriggerStay,
         [](Drag& d, GameObject* other) {
             return named(d, "HandCollider") && otherNamed(other, "DummyCollider");
         },
         [](Drag& d, GameObject*) { diaperManager().HandCollider(own(d)); }},
    };

    static void dispatch(Drag& d, DragEvent event, GameObject* other) {
        for (const Row& r : rows)
            if (r.event == event && r.matches(d, other)) r.act(d, other);
    }
};

void Drag::onMouseDown() {
    isDone = false;
    glideSpace = gameObject().compareTag("Tool") && transform().parent() ? DragSpace::Local : DragSpace::World;
    startPos = positionIn(transform(), glideSpace);
    playDragSound();
    DragRows::dispatch(*this, DragEvent::Press, nullptr);
}

void Drag::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    Vector3 pointer = pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(followPoint(transform().position(), pointer));
    stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag::onMouseUp() {
    DragRows::dispatch(*this, DragEvent::Release, nullptr);
    if (!isStop) isDone = true;
}

void Drag::update() {
    if (!isDone) return;
    float step = kGlideSpeed * engine::Time::deltaTime();
    if (glideSpace == DragSpace::World || !transform().parent()) {
        if (glideStep(transform(), startPos, step, DragSpace::World)) isDone = false;
        return;
    }
    // At world speed towards where the press point on the holder is now; lands on it exactly.
    if (glideStep(transform(), transform().parent()->transformPoint(startPos), step, DragSpace::World)) {
        transform().setLocalPosition(startPos);
        isDone = false;
    }
}

void Drag::onTriggerEnter2D(engine::Collider2D& other) {
    DragRows::dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void Drag::onTriggerStay2D(engine::Collider2D& other) {
    DragRows::dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

engine::Routine Drag::Hide() {
    co_await engine::waitSeconds(0.5f);
    need<engine::Image>(gameObject(), "image").setEnabled(false);
}

void Drag::describe(engine::Describer<Drag>& d) {
    d.field("isStop", &Drag::isStop);
    d.field("isDone", &Drag::isDone);
    d.routine("Hide", &Drag::Hide);
}

void registerDrag(engine::Registry& registry) {
    registry.add<Drag>("Drag");
}

}  // namespace common
