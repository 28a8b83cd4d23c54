// Small steps the game managers share: linear slides, the pressed-button punch, a child by index,
// parking a dragged object, shifting a layer's alpha, a random full-screen effect and the way back
// to the main menu. Each acts at once on objects the scene owns and keeps nothing; where an object
// lacks what the step needs (a child, a component) it throws MissingReference or IndexOutOfRange,
// so the calling handler ends there.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class World;
}

namespace common {

class Drag;

// A linear move to a local position (relative to the parent) or to a world position.
void slideLocal(engine::GameObject& obj, engine::Vector3 to, float time);
void slideWorld(engine::GameObject& obj, engine::Vector3 to, float time);

// The scale punch a pressed button gets: (1, 1, 1) over 0.5 s.
void punch(engine::GameObject& obj);

// Child `index` of the object; throws IndexOutOfRange when it has no such child.
engine::GameObject& childOf(engine::GameObject& obj, int index);

namespace detail {
void switchOffBoxCollider(engine::GameObject& obj);
}

// Parks a dragged object: its 2D box collider off and its drag script's step lock on, so it takes
// no more presses and stays wherever code puts it. `Script` is the drag script it carries.
template <class Script = Drag>
void park(engine::GameObject& obj) {
    detail::switchOffBoxCollider(obj);
    obj.require<Script>().isStop = true;
}

// Moves the alpha of the layer's sprite renderer by `delta` (not clamped), keeping red, green and
// blue; `cl` is left holding the colour written.
void shiftAlpha(engine::GameObject& layer, float delta, engine::Color& cl);

// Plays the particle system of an entry of `effects`, drawn uniformly.
void playRandomEffect(const std::vector<engine::Ref<engine::GameObject>>& effects);

// The home button of a game: writes 1 to "home" (the main menu then opens on its character
// choice) and loads "MainPage".
void goHome(engine::World& world);

}  // namespace common
