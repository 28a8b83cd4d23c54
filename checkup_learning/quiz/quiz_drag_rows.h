// The picture quiz's rows of Drag7's dispatch table (keys 5000 and 5100): an answer choice tagged
// "Player" that reaches the question mark "QMark" is written as the answer, one tagged "Tool" is a
// wrong click. They reach the quiz's manager through QuizAnswers, whose live instance the quiz
// installs in `level4Instance`; while there is none the rows throw MissingReference (the failure
// guard logs it and the handler ends there), so in other scenes no object carrying Drag7 may be
// named or tagged like an answer on "QMark".
#pragma once

#include "engine/core/game_object.h"

namespace checkup_learning {

// The quiz's manager as Drag7's rows call it.
class QuizAnswers {
public:
    virtual void WriteAnswer(engine::GameObject& choice, engine::GameObject& mark) = 0;
    virtual void WrongClick(engine::GameObject& choice) = 0;

protected:
    ~QuizAnswers() = default;
};

// Answers the quiz manager's live instance, or nullptr when there is none.
inline QuizAnswers* (*level4Instance)() = nullptr;

void addQuizDragRows();

}  // namespace checkup_learning
