// Drag7: the drag script of the doctor check-up. The same component sits on the colour tool of the
// learning scene and on the answer choices of the picture quiz. It is the shared drag pattern
// (common/drag_pattern.h): a press records the object's world position and plays the drag sound;
// while the press lasts the object follows the pointer (unless a manager has locked it with
// isStop, or it is tagged "Finish"); after the release an unlocked object glides back to its press
// point at 35 units per second of game time. Presses, releases and trigger contacts become calls
// of the scene managers through four fixed tables of rows that compare the object's own name or
// tag, and the other collider's object name or tag, with fixed texts; every matching row acts, in
// table order.
//
// In scene "Learning" an object named "ColorTool" sits under the last pointer position on every
// frame, pressed or not. Every release starts `waitt`, which puts an object named "TissuBox" back
// on its parent and hides it 0.3 s later.
//
// The managers the rows reach:
//  - the check-up manager, through checkUpManager::Instance; its rows throw MissingReference while
//    there is none (the failure guard logs it and the handler ends there), so outside the check-up
//    no object carrying Drag7 may have those names and tags;
//  - the picture quiz's manager and the learning scene's manager, through the interfaces below,
//    whose instances their folders install when they register (unset until then: those rows
//    throw MissingReference likewise). In the check-up no object is named "QMark" or "ColorTool".
// The scene owns every object; the script holds none of them.
#pragma once

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace checkup_learning {

// The picture quiz's manager as Drag7 calls it.
class QuizAnswers {
public:
    virtual void WriteAnswer(engine::GameObject& choice, engine::GameObject& mark) = 0;
    virtual void WrongClick(engine::GameObject& choice) = 0;

protected:
    ~QuizAnswers() = default;
};

// The learning scene's manager as Drag7 calls it.
class ColourTargets {
public:
    virtual void ColorCollider(engine::GameObject& tool, engine::GameObject& target) = 0;

protected:
    ~ColourTargets() = default;
};

// The live instance of each, or nullptr when there is none; installed by the folders that build
// those managers.
inline QuizAnswers* (*level4Instance)() = nullptr;
inline ColourTargets* (*learningManagerInstance)() = nullptr;

class Drag7 : public engine::Behaviour {
public:
    // The step lock, written by the scene managers: a locked object neither follows the pointer
    // nor glides back.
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

    // After 0.3 s of game time: an object named "TissuBox" goes to local (0, 0, 0) and its sprite
    // renderer is switched off. Started by every release; nothing cancels it.
    engine::Routine waitt();

    static void describe(engine::Describer<Drag7>& d);

private:
    friend struct Drag7Rows;
    int order = 0;
    engine::Color cl{0, 0, 0, 0};
    engine::Vector3 startPos{};
    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::GameObject> TempParent;
    engine::Vector3 point2{};
    int childNumber = 0;
    bool collide = false;
};

void registerDrag7(engine::Registry& registry);

}  // namespace checkup_learning
