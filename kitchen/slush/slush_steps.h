// Small steps the slush making files share: arming an object (its box collider and its scale
// pulse on), tilting a jug or the juicer (turned 35 degrees with its stream, child 0, shown) and
// linear world moves; and the check of the scene's shape that the loader runs.
#pragma once
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace kitchen {

class SlushMaking;

namespace slush {

// The object's ScaleHelper2 on or off: its hint pulse, or the growth of a fill layer.
void pulse(engine::GameObject& obj, bool on);
// The object's box collider on or off.
void collider(engine::GameObject& obj, bool on);
// Box collider and scale pulse on.
void arm(engine::GameObject& obj);
// Tilted: local rotation (0, 0, 35) with child 0 shown; upright: (0, 0, 0) with it hidden.
void tilt(engine::GameObject& obj, bool tilted);
engine::Vector3 posOf(const engine::Ref<engine::GameObject>& obj);
// A linear move to a world position.
void moveTo(engine::GameObject& obj, engine::Vector3 to, float time);

// What the steps address by child index: nullopt when the scene holds it, else what is missing.
std::optional<std::string> checkShape(const SlushMaking& m);

}  // namespace slush
}  // namespace kitchen
