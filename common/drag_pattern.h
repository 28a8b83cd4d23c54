// The drag-script pattern: the pieces every drag script of the games is made of, each script
// putting them together with its own speed, space and rules. A press records where the object
// is (the point it glides back to) and plays the drag sound; while the press lasts the object
// follows the pointer in x and y, keeping its own z, and what moves it by itself is stopped;
// after the release an unlocked object glides straight back to its press point at a fixed speed
// and lands exactly on it.
//
//   startPos = common::positionIn(transform(), DragSpace::World);           // press
//   transform().setPosition(common::followPoint(transform().position(),     // every drag frame
//                                               common::pointerWorldPoint()));
//   common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
//   if (common::glideStep(transform(), startPos, 30 * engine::Time::deltaTime(),
//                         DragSpace::World)) isDone = false;                 // every frame after
//
// Nothing here keeps state: the scripts own their fields (press point, lock, glide flag), the
// scene owns the objects. The pieces throw engine::MissingReference where the object lacks what
// a step needs (no main camera, a missing component), so the calling handler ends there, as on
// the original platform.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace common {

// World coordinates, or the object's local ones (relative to its parent).
enum class DragSpace { World, Local };

engine::Vector3 positionIn(const engine::Transform& t, DragSpace space);
void setPositionIn(engine::Transform& t, DragSpace space, engine::Vector3 p);

// Plays the sound registry's drag sound when the registry exists; a scene without one stays
// silent. (The registry's other sources are the managers' business.)
void playDragSound();

// The pointer's point in the world through the main camera, z 0. Throws MissingReference when
// the scene has no main camera.
engine::Vector3 pointerWorldPoint();

// How a dragged object follows the pointer: clamps on x and y (inclusive ranges), or x only at a
// fixed y. Without limits it goes wherever the pointer goes.
struct FollowLimits {
    std::optional<engine::Vector2> x = {};  // {min, max}
    std::optional<engine::Vector2> y = {};  // {min, max}
    std::optional<float> fixedY = {};       // follows x only, at this y
};

// Where an object at `current` goes for a pointer at `pointer`: the pointer's x and y within the
// limits, its own z. No grab offset: the origin jumps to the pointer.
engine::Vector3 followPoint(engine::Vector3 current, engine::Vector3 pointer,
                            const FollowLimits& limits = {});

// Stops what moves a dragged object by itself: its legacy animation is stopped, its animator
// disabled and, when `scalePulse` is set, its ScaleHelper2 pulse switched off. Each only when
// the object has one.
void stopOwnMotion(engine::GameObject& obj, bool scalePulse);

// One frame of a snap back: moves the object's position in `space` along the straight line
// towards `target` by at most `maxStep`, landing exactly on it when no farther than that. Answers
// whether the position read back afterwards equals the target by the engine's vector equality
// (squared distance below 1e-10), that is, whether the glide is over. Scripts pass their speed
// per second times the frame's delta time, or a fixed step per frame.
bool glideStep(engine::Transform& t, engine::Vector3 target, float maxStep, DragSpace space);

// The object's parent; throws MissingReference when it is a root.
engine::GameObject& parentOf(engine::GameObject& obj);

}  // namespace common
