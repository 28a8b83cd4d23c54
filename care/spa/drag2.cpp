#include "care/spa/drag2.h"

namespace care {

using common::DragEvent;

void Drag2::onMouseDown() {
    held_ = true;
    press();
}

// A release does not start the glide back by itself: a release row of the bath game does.
void Drag2::onMouseUp() {
    held_ = false;
    dispatch(DragEvent::Release);
}

void Drag2::describe(engine::Describer<Drag2>& d) {
    describeLockAndGlide(d);
}

void registerDrag2(engine::Registry& registry) {
    registry.add<Drag2>("Drag2");
}

}  // namespace care
