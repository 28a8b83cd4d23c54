/*
 * Adds the delayed sprite hiding to the shared lock-and-glide description, registering it under
 * the name the rows use.
 */
#include "care/eating/drag4.h"

#include "engine/present/rendering.h"

namespace care {

engine::Routine Drag4::wiat() {
    co_await engine::waitSeconds(0.2f);
    gameObject().require<engine::SpriteRenderer>().setEnabled(false);
}

void Drag4::describe(engine::Describer<Drag4>& d) {
    describeLockAndGlide(d);
    d.routine("wiat", &Drag4::wiat);
}

}  // namespace care
