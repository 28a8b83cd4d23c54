// The learning scene's row of Drag7's dispatch table (key 5200): the colour tool "ColorTool"
// reaching an object tagged "ClothDust" colours it. It reaches the learning scene's manager through
// ColourTargets, whose live instance that scene installs in `learningManagerInstance`; while there
// is none the row throws MissingReference (the failure guard logs it and the handler ends there).
#pragma once

#include "engine/core/game_object.h"

namespace checkup_learning {

// The learning scene's manager as Drag7's row calls it.
class ColourTargets {
public:
    virtual void ColorCollider(engine::GameObject& tool, engine::GameObject& target) = 0;

protected:
    ~ColourTargets() = default;
};

// Answers the learning manager's live instance, or nullptr when there is none.
inline ColourTargets* (*learningManagerInstance)() = nullptr;

void addLearningDragRows();

}  // namespace checkup_learning
