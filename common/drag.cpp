/*
 * Returns a dragged object to where it was pressed. A press stores startPos and the space it is
 * measured in, a release sets isDone unless isStop is set, and update then steps the object back
 * until it arrives and clears isDone.
 */
#include "common/drag.h"

#include <string>

#include "engine/physics/physics.h"
#include "engine/present/ui.h"

namespace common {

using engine::GameObject;
using engine::Vector3;

void Drag::onMouseDown() {
    // A press during a glide cancels it, and the current point becomes the new startPos.
    isDone = false;
    glideSpace = gameObject().compareTag("Tool") && transform().parent() ? DragSpace::Local : DragSpace::World;
    startPos = positionIn(transform(), glideSpace);
    playDragSound();
    dispatch(DragEvent::Press);
}

void Drag::onMouseUp() {
    // Dispatched before isStop is read, so a handler that sets it during the release prevents the
    // glide.
    dispatch(DragEvent::Release);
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

engine::Routine Drag::Hide() {
    co_await engine::waitSeconds(0.5f);
    gameObject().require<engine::Image>().setEnabled(false);
}

void Drag::describe(engine::Describer<Drag>& d) {
    describeLockAndGlide(d);
    d.routine("Hide", &Drag::Hide);
}

void registerDrag(engine::Registry& registry) {
    registry.add<Drag>("Drag");
}

}  // namespace common
