// Drag: the care drag script. It sits on every draggable object of the diaper change game, on
// the bedtime game's toys and on the shape puzzle's pieces. A press records the object's world
// position and plays the drag sound; while the press lasts the object follows the pointer
// (unless a manager has locked it with isStop); after the release an unlocked object glides
// back to its press point at 30 units per second of game time. A care tool (tag "Tool") keeps
// its press point on its holder (its parent's space), so a tool pressed while its holder still
// slides in glides back onto the holder wherever the holder has got to. Presses, releases and trigger
// contacts become calls of the scene manager through a fixed table of rows that compare the
// object's own name or tag, and the other collider's object name, with fixed texts; nothing is
// measured by distance.
//
// The script reaches two managers that live in game folders built on top of this one:
//  - the diaper change game's manager, through the DiaperDrops interface below; the diaper game
//    installs `diaperManagerInstance` when it registers. Rows that need it throw
//    MissingReference while there is no instance (the failure guard logs it and the handler
//    ends there), so no object outside the diaper game may carry those names and tags;
//  - the bedtime game's manager, by its registered type name "SleepManager" and its method
//    "ToyTouch" (one object argument), called through the registry on the live instance.
// The scene owns every object; the script holds none of them.
#pragma once

#include "common/drag_pattern.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace common {

// The diaper change game's manager as Drag calls it: its drop handlers, and the hint hand it
// keeps (DummyHand), which Drag shows and hides.
class DiaperDrops {
public:
    virtual void openSrip(engine::GameObject& strip) = 0;
    virtual void closeSrip(engine::GameObject& strip) = 0;
    virtual void pecifierCollider(engine::GameObject& pecifier, engine::GameObject& face) = 0;
    virtual void BinTouch() = 0;
    virtual void ChangeDiaper(engine::GameObject& diaper) = 0;
    virtual void TissueCollider(engine::GameObject& tool) = 0;
    virtual void HandCollider(engine::GameObject& hand) = 0;
    virtual engine::Ref<engine::GameObject> dummyHand() const = 0;

protected:
    ~DiaperDrops() = default;
};

// Answers the diaper manager's static instance, or nullptr when there is none; set by the
// diaper game's registration, unset until then.
inline DiaperDrops* (*diaperManagerInstance)() = nullptr;

class Drag : public engine::Behaviour {
public:
    // The step lock, written by the scene managers: a locked object neither follows the pointer
    // nor glides back.
    bool isStop = false;
    // True while the object glides back to startPos.
    bool isDone = false;

    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 30.0f;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    // Waits 0.5 s of game time, then switches the object's image off (started by the tissue's
    // release; nothing cancels it).
    engine::Routine Hide();

    static void describe(engine::Describer<Drag>& d);

private:
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Vector3 startPos{};  // the press point, in glideSpace
    DragSpace glideSpace = DragSpace::World;
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int childNumber = 0;
    bool collide = false;
};

void registerDrag(engine::Registry& registry);

}  // namespace common
