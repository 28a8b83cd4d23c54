#include "checkup_learning/checkup/drag7.h"

#include "engine/present/rendering.h"

namespace checkup_learning {

using common::DragEvent;
using engine::GameObject;
using engine::Vector3;

// The release steps of the script itself are rows of the table (3700, 3900), between the games'.
void Drag7::onMouseUp() {
    dispatch(DragEvent::Release);
}

void Drag7::update() {
    glide();
    // The learning scene's colour tool always sits under the last pointer position.
    if (gameObject().world().activeSceneName() == "Learning" && gameObject().name == "ColorTool") {
        point2 = common::pointerWorldPoint();
        transform().setPosition(point2);
    }
}

engine::Routine Drag7::waitt() {
    co_await engine::waitSeconds(0.3f);
    if (gameObject().name != "TissuBox") co_return;
    transform().setLocalPosition(Vector3::zero());
    gameObject().require<engine::SpriteRenderer>().setEnabled(false);
}

void Drag7::describe(engine::Describer<Drag7>& d) {
    describeLockAndGlide(d);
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
