// MakingDrag: the drag script of the dough and shake scenes, carried by every tool the child
// moves there. It is the shared drag pattern (common/drag_pattern.h): a press plays the
// manager's touch sound, records the object's world position and switches off its ScaleHelper2
// and MoveHelperGen (which pauses its tweens); while the press lasts the object follows the
// pointer unless its step lock `isStop` is set, with its legacy animation stopped and its
// animator off (except an object named "HandGrander"); an unlocked release plays the leave sound
// and the object glides back to its press point at 7 units per second of game time.
//
// The border: an object touching "Black Strip" is locked and put back at its press point at once,
// locked or not; the next pointer release anywhere runs ReActive, which unlocks it and gives its
// pulse back.
//
// Presses, releases and contacts go to its own dispatch table (common/drag_rows.h). The rows
// reach CakeMakingManager through its static instance only while that manager belongs to the
// running scene, and do nothing otherwise, so the later rows are still tested. Keys, in the order
// the rows run (the tool contacts are shared with the oven's script, kitchen_rows.h):
//   press          100        tag "mixingitem": the bowl's nudge and the hint hand
//                  150-270    the hint hands of the later steps, the cone's preview (step_rows.cpp)
//                  200        "HandGrander": its animator's "running" on
//   release        300-380    the cone's tip, the hint hands
//                  400        "HandGrander": the motor sound stopped, "running" off
//                  420-480    the hint hands, the knife's pulse
//   trigger enter  1100       tag "mixingitem" on "bowl": the hint hand hidden
//                  1200       the border
//                  1300-3900  the tools on their targets (kitchen_rows.h, step_rows.cpp)
//   trigger stay   5000-5100  the spoon stirring and the hand mixer mixing the bowl
#pragma once

#include "common/drag_rows.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace kitchen {

class CakeMakingManager;

class MakingDrag : public engine::Behaviour {
public:
    // The step lock: a locked object neither follows the pointer nor glides back.
    bool isStop = false;
    // True while the object glides back to startPos.
    bool isDone = false;
    // The press point: the position at the scene's start and at every press.
    engine::Vector3 startPos{};
    // Sent back by the border: the next pointer release runs ReActive.
    bool done2 = false;

    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 7.0f;

    static inline common::DragRows<MakingDrag> rows;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    // Unlocks the object, switches its ScaleHelper2 on when it has one and clears done2.
    void ReActive();
    // Started (and restarted) by name by the cone's press: hides the decoration preview 1 s later.
    engine::Routine ShowDummy();

    // The kitchen manager when there is one in the running scene, nullptr otherwise.
    CakeMakingManager* kitchen() const;

    static void describe(engine::Describer<MakingDrag>& d);
};

// Makes the object draggable during play: adds a MakingDrag unless it has one already (a second
// script would handle every contact twice). Answers the object's script.
MakingDrag& makeDraggable(engine::GameObject& obj);

// The step lock of the kitchen drag script the tool carries, MakingDrag or (in an oven scene)
// CakeMakingDrag4: set, it also stops the glide back; cleared, it hands the tool back. Throws
// MissingReference when the tool carries neither.
void setStepLock(engine::GameObject& tool, bool locked);

// Registers MakingDrag with its rows.
void registerMakingDrag(engine::Registry& registry);

}  // namespace kitchen
