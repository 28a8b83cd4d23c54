// Drag4: the drag script of every movable object of the feeding game: milk, sugar and bottles,
// the foods, the shakes and fries, the knife and fruit pieces, the bib images, the ice cream, the
// tissue and the cat food. A press records the object's world position and plays the drag sound;
// while the press lasts the object follows the pointer (unless a manager has locked it with
// isStop, or it is tagged "Finish"); after the release an unlocked object glides back to its press
// point at 35 units per second of game time. A press retags a "Finish" object "Player" (a bib
// image), so it follows the pointer after all.
//
// While held, objects show a hint hand of EatingManager by their tag ("Player" the bib hand,
// "strip" the feeder hand, "diaper" the mouth hand of the scene's character, "part" the machine
// hand) or name ("CatFood" the cat-food hand); the release hides it. The object named "Tissue" is
// drawn only while held and for 0.2 s after its release. Trigger contacts become calls of the
// manager's drop handlers through a fixed table of rows comparing the object's own name or tag
// and the other collider's object name or tag; every matching row acts, in table order.
//
// The manager is reached only through EatingManager::Instance; rows that need it throw
// MissingReference while there is none (the failure guard logs it and the handler ends), so
// Drag4 belongs in scenes with an EatingManager.
#pragma once

#include "common/drag_script.h"

namespace care {

class Drag4 : public common::DragScript<Drag4> {
public:
    // World units per second of the glide back.
    static constexpr float kGlideSpeed = 35.0f;
    static constexpr common::DragSpace kGlideSpace = common::DragSpace::World;

    // The dispatch table of every Drag4.
    static inline common::DragRows<Drag4> rows;

    // Waits 0.2 s of game time, then switches the object's sprite renderer off (the tissue's
    // release starts it; nothing cancels it).
    engine::Routine wiat();

    engine::Vector3 pressPoint() const { return startPos; }

    static void describe(engine::Describer<Drag4>& d);

private:
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    int childNumber = 0;
    bool collide = false;
};

}  // namespace care
