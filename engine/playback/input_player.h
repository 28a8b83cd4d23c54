// Pointer and key input played into a world: the --script runner's verbs, and the presses of the
// test harness (engine/testing/sim.h). Each call queues raw events on the world's input system,
// as the window would; the next frame consumes them. Objects
// are named by absolute path or by a name that one object has; a press on one lands at the centre
// of its collider (through the camera, or in screen pixels under an overlay canvas), else of its
// interface rectangle, else at its position through the camera.
//
//   InputPlayer::press(world, "TissueTool"); InputPlayer::moveTo(world, "DummyCollider");
//
// Script verbs (registerInputVerbs): press PATH, move X Y (a world point), move PATH, release,
// click PATH, key back (or escape).
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::playback {


struct InputPlayer {
    // The screen point a press on the object lands on; throws std::runtime_error when the object
    // is not there.
    static Vector2 screenPointOf(World& world, const std::string& pathOrName);
    // A world point on the screen, through the main camera.
    static Vector2 worldToScreen(World& world, Vector2 worldPoint);

    static void press(World& world, const std::string& pathOrName);
    static void pressAt(World& world, Vector2 screen);
    // To a world point, or to an object's press point.
    static void moveTo(World& world, Vector2 worldPoint);
    static void moveTo(World& world, const std::string& pathOrName);
    static void moveToScreen(World& world, Vector2 screen);
    // Ends the press where the pointer is.
    static void release(World& world);
    // Press and release on the object, both consumed by the next frame, as a quick tap.
    static void click(World& world, const std::string& pathOrName);
    // A press of a key ("back" or "escape"): down and up, both consumed by the next frame.
    static void key(World& world, const std::string& name);
};

// Registers the verbs above with ScriptRunner; calling again sets the same verbs.
void registerInputVerbs();

}  // namespace engine::playback
