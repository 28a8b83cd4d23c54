#include "checkup_learning/checkup/drag7.h"

#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"

namespace checkup_learning {

using common::DragEvent;
using engine::GameObject;
using engine::Vector3;

void Drag7::onMouseDown() {
    isDone = false;
    startPos = transform().position();
    common::playDragSound();
    rows.dispatch(*this, DragEvent::Press, nullptr);
}

void Drag7::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

// The release steps of the script itself are rows of the table (3700, 3900), between the games'.
void Drag7::onMouseUp() {
    rows.dispatch(*this, DragEvent::Release, nullptr);
}

void Drag7::update() {
    if (isDone && common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                                    common::DragSpace::World))
        isDone = false;
    // The learning scene's colour tool always sits under the last pointer position.
    if (gameObject().world().activeSceneName() == "Learning" && gameObject().name == "ColorTool") {
        point2 = common::pointerWorldPoint();
        transform().setPosition(point2);
    }
}

void Drag7::onTriggerEnter2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void Drag7::onTriggerStay2D(engine::Collider2D& other) {
    rows.dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

engine::Routine Drag7::waitt() {
    co_await engine::waitSeconds(0.3f);
    if (gameObject().name != "TissuBox") co_return;
    transform().setLocalPosition(Vector3::zero());
    gameObject().require<engine::SpriteRenderer>().setEnabled(false);
}

void Drag7::describe(engine::Describer<Drag7>& d) {
    d.field("isStop", &Drag7::isStop);
    d.field("isDone", &Drag7::isDone);
    d.routine("waitt", &Drag7::waitt);
}

void registerDrag7(engine::Registry& registry) {
    registry.add<Drag7>("Drag7");
    auto any = [](Drag7&, GameObject*) { return true; };
    Drag7::rows.add({
        {3700, DragEvent::Release, any,
         [](Drag7& d, GameObject*) {
             if (!d.isStop) d.isDone = true;
         }},
        {3900, DragEvent::Release, any, [](Drag7& d, GameObject*) { d.startCoroutine(d.waitt(), "waitt"); }},
    });
}

}  // namespace checkup_learning
