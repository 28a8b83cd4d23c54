// The learning scene's row of Drag7's dispatch table (key 5200): the colour tool "ColorTool"
// reaching an object tagged "ClothDust" calls LearningManager::ColorCollider on the manager's
// live instance; while there is none the row throws MissingReference (the failure guard logs it
// and the handler ends there).
#pragma once

namespace checkup_learning {

void addLearningDragRows();

}  // namespace checkup_learning
