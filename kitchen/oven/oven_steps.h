// Small steps the oven manager's files share.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/present/ui.h"

namespace kitchen {

// Shows or hides an object, or a slider's object.
void setShown(const engine::Ref<engine::GameObject>& obj, bool shown);
void setShown(const engine::Ref<engine::Slider>& bar, bool shown);

// Scales the oven's child `child` (a door piece) to `scale` in 0.5 s with the library's ease.
void doorScale(engine::GameObject& oven, int child, engine::Vector3 scale);

// Rotates to the Euler angles in `time` seconds, easeOutExpo.
void turnTo(engine::GameObject& obj, engine::Vector3 euler, float time);

}  // namespace kitchen
