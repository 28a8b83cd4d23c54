// Drag2: the drag script of every movable object of the bath game (scene "SpaLevel"): the tap,
// the toys and the bath tools. It follows the drag-script pattern (common/drag_pattern.h): a
// press plays the drag sound and records the object's world position; while the press lasts the
// object follows the pointer unless it is locked (isStop) or tagged "Finish"; after the release an
// unlocked object glides back to its press point at 35 units per second of game time.
//
// Presses, releases and trigger contacts go through the script's row table, which compares the
// object's own name or tag, and the other collider's object name or tag, with fixed texts: the
// rows call SpaManager through its static instance, grow "Tool" objects while they are held and
// show or hide the body overlays that need no manager. Every release first stops the dryer, towel
// and shower sounds (through the sound registry's guarded calls, so a scene without a registry
// still glides back).
//
// Fixed objects (the tap) carry isStop in the scene: they never follow the finger, and their press
// rows still run. The ship counts as dropped on the character only while it is held: when its lock
// ends it is switched on again where it was dropped, and that fresh contact must not lock it anew.
// The scene owns every object; the script holds none of them.
#pragma once

#include "common/drag_pattern.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace care {

class Drag2 : public engine::Behaviour {
public:
    // The step lock: a locked object neither follows the pointer nor glides back. SpaManager sets
    // and clears it on the ship; the scene sets it on fixed objects.
    bool isStop = false;
    // True while the object glides back to startPos.
    bool isDone = false;

    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 35.0f;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    static void describe(engine::Describer<Drag2>& d);

private:
    friend struct Drag2Rows;
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Vector3 startPos{};
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int childNumber = 0;
    bool collide = false;
    // From the press to its release.
    bool held_ = false;
};

void registerDrag2(engine::Registry& registry);

}  // namespace care
