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
#include "engine/input/input.h"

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

// Switches the object's ScaleHelper2 and MoveHelperGen off, each when it has one (which pauses
// every tween of the object if that helper was on).
void pauseHelpers(engine::GameObject& obj);
// Switches the object's ScaleHelper2 on when it has one.
void resumePulse(engine::GameObject& obj);

// The press-point drag of the kitchen and oven scripts: a script with the fields `isStop` (step
// lock), `isDone` (gliding back), `startPos` (press point, world) and `done2` (sent back by the
// border). Each function is one handler of the script, the script adding its own sounds and rows.
namespace pressPoint {

// A press, locked or not: the glide stops, the press point is recorded and the helpers pause.
template <class Script>
void press(Script& s) {
    s.isDone = false;
    s.startPos = s.transform().position();
    pauseHelpers(s.gameObject());
}

// A drag frame: an unlocked object follows the pointer; all but the hand mixer (whose animation
// runs while it is held) have their own motion stopped.
template <class Script>
void drag(Script& s) {
    s.isDone = false;
    if (s.isStop) return;
    s.transform().setPosition(followPoint(s.transform().position(), pointerWorldPoint()));
    if (s.gameObject().name != "HandGrander") stopOwnMotion(s.gameObject(), /*scalePulse*/ false);
}

// A release: an unlocked object starts gliding back. Answers whether it did.
template <class Script>
bool release(Script& s) {
    if (s.isStop) return false;
    s.isDone = true;
    return true;
}

// Unlocks the object and gives its pulse back; the border's hold is over.
template <class Script>
void reActive(Script& s) {
    s.isStop = false;
    resumePulse(s.gameObject());
    s.done2 = false;
}

// A frame: the glide towards the press point at `speed` world units per second of game time, and
// after the border the next pointer release anywhere lifts the lock.
template <class Script>
void update(Script& s, float speed) {
    if (s.isDone && glideStep(s.transform(), s.startPos, speed * engine::Time::deltaTime(), DragSpace::World))
        s.isDone = false;
    if (s.done2 && engine::Input::getMouseButtonUp(0)) s.ReActive();
}

// The border "Black Strip": the object is locked and put back at its press point at once,
// whether it was locked or not.
template <class Script>
void sendBack(Script& s) {
    s.isStop = true;
    s.isDone = false;
    s.transform().setPosition(s.startPos);
    s.done2 = true;
}

}  // namespace pressPoint

}  // namespace common
