#include "care/brush/spa_drag.h"

#include "care/brush/brush_level.h"
#include "engine/physics/physics.h"
#include "engine/present/ui.h"
#include "shell/tween_helpers.h"

namespace care {

using common::need;
using engine::GameObject;

namespace {

BrushLevel& manager() {
    BrushLevel* m = BrushLevel::instance.get();
    if (!m) throw engine::MissingReference("there is no BrushLevel instance");
    return *m;
}

enum class SpaEvent { Press, Release, TriggerEnter, TriggerStay };

struct Row {
    SpaEvent event;
    const char* ownName;
    const char* otherName;  // contact rows: the other collider's object's name, or
    const char* otherTag;   // its tag
    void (*act)(GameObject& own, GameObject* other);
};

void hideOther(GameObject&, GameObject* other) {
    other->setActive(false);
}

// Every row of an event is tested in this order and every matching row acts.
constexpr Row kRows[] = {
    {SpaEvent::Press, "gridTowel", nullptr, nullptr,
     [](GameObject& own, GameObject*) {
         own.transform().getChild(0).gameObject().setActive(true);
         need<engine::Image>(own, "image").setEnabled(false);
     }},
    {SpaEvent::Release, "gridTowel", nullptr, nullptr,
     [](GameObject& own, GameObject*) {
         own.transform().getChild(0).gameObject().setActive(false);
         need<engine::Image>(own, "image").setEnabled(true);
     }},
    {SpaEvent::TriggerEnter, "gridShower", nullptr, "mask", hideOther},
    {SpaEvent::TriggerEnter, "gridShower", nullptr, "mask3", hideOther},
    {SpaEvent::TriggerEnter, "toothPast", "brush", nullptr,
     [](GameObject& own, GameObject* other) { manager().TouchPaste(own, *other); }},
    {SpaEvent::TriggerEnter, "Glass", "MouthCollider", nullptr,
     [](GameObject& own, GameObject* other) { manager().TouchGlass(own, *other); }},
    {SpaEvent::TriggerStay, "brush", "MouthCollider", nullptr,
     [](GameObject& own, GameObject* other) { manager().BrushCollider(own, *other); }},
    {SpaEvent::TriggerStay, "Towel", nullptr, "sp",
     [](GameObject& own, GameObject* other) { manager().TowelCollider(own, *other); }},
};

bool otherMatches(const Row& r, const GameObject* other) {
    if (r.otherName) return other && other->name == r.otherName;
    if (r.otherTag) return other && other->compareTag(r.otherTag);
    return true;
}

void dispatch(GameObject& own, SpaEvent event, GameObject* other) {
    for (const Row& r : kRows)
        if (r.event == event && own.name == r.ownName && otherMatches(r, other)) r.act(own, other);
}

}  // namespace

void SpaDrag::start() {
    startPos = transform().localPosition();
}

void SpaDrag::onMouseDown() {
    isDone = false;
    startPos = transform().localPosition();
    common::playDragSound();
    dispatch(gameObject(), SpaEvent::Press, nullptr);
}

void SpaDrag::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    transform().setPosition(common::followPoint(transform().position(), common::pointerWorldPoint()));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
    if (auto* spin = gameObject().getComponent<shell::RotateHelper>()) spin->setEnabled(false);
}

void SpaDrag::onMouseUp() {
    if (!isStop) isDone = true;
    dispatch(gameObject(), SpaEvent::Release, nullptr);
}

void SpaDrag::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(), common::DragSpace::Local))
        isDone = false;
}

void SpaDrag::onTriggerEnter2D(engine::Collider2D& other) {
    dispatch(gameObject(), SpaEvent::TriggerEnter, &other.gameObject());
}

void SpaDrag::onTriggerStay2D(engine::Collider2D& other) {
    dispatch(gameObject(), SpaEvent::TriggerStay, &other.gameObject());
}

void SpaDrag::describe(engine::Describer<SpaDrag>& d) {
    d.field("isStop", &SpaDrag::isStop);
    d.field("isDone", &SpaDrag::isDone);
}

void registerSpaDrag(engine::Registry& registry) {
    registry.add<SpaDrag>("SpaDrag");
}

}  // namespace care
