#include "care/washroom/drag6.h"

#include "care/washroom/washroom_manager.h"
#include "engine/physics/physics.h"

namespace care {

using engine::GameObject;

namespace {

WashRoomManager& manager() {
    WashRoomManager* m = WashRoomManager::Instance.get();
    if (!m) throw engine::MissingReference("there is no WashRoomManager instance");
    return *m;
}

enum class Drag6Event { Press, TriggerEnter };

struct Row {
    Drag6Event event;
    const char* ownName;
    const char* otherTag;  // trigger rows: the other collider's object's tag
    void (*act)(GameObject& own, GameObject* other);
};

// Every row of an event is tested in this order and every matching row acts.
constexpr Row kRows[] = {
    {Drag6Event::Press, "Toilet", nullptr, [](GameObject& own, GameObject*) { manager().ToiletTouch(own); }},
    {Drag6Event::Press, "flush", nullptr, [](GameObject&, GameObject*) { manager().FlushClick(); }},
    {Drag6Event::Press, "Shower", nullptr, [](GameObject& own, GameObject*) { manager().showerClick(own); }},
    {Drag6Event::TriggerEnter, "soap", "part",
     [](GameObject& own, GameObject* other) { manager().soapCollider(own, *other); }},
    {Drag6Event::TriggerEnter, "towel", "part", [](GameObject&, GameObject* other) { other->setActive(false); }},
    {Drag6Event::TriggerEnter, "towel", "fruit",
     [](GameObject& own, GameObject* other) {
         other->setActive(false);
         manager().TowelCollider(own, *other);
     }},
};

void dispatch(GameObject& own, Drag6Event event, GameObject* other) {
    for (const Row& r : kRows) {
        if (r.event != event || own.name != r.ownName) continue;
        if (r.otherTag && !(other && other->compareTag(r.otherTag))) continue;
        r.act(own, other);
    }
}

}  // namespace

void Drag6::onMouseDown() {
    isDone = false;
    common::playDragSound();
    startPos = transform().position();
    dispatch(gameObject(), Drag6Event::Press, nullptr);
}

void Drag6::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    engine::Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag6::onMouseUp() {
    if (!isStop) isDone = true;
}

void Drag6::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(), common::DragSpace::World))
        isDone = false;
}

void Drag6::onTriggerEnter2D(engine::Collider2D& other) {
    dispatch(gameObject(), Drag6Event::TriggerEnter, &other.gameObject());
}

void Drag6::describe(engine::Describer<Drag6>& d) {
    d.field("isStop", &Drag6::isStop);
    d.field("isDone", &Drag6::isDone);
}

void registerDrag6(engine::Registry& registry) {
    registry.add<Drag6>("Drag6");
}

}  // namespace care
