// Level4: the picture quiz of scene "Level4b". A question picture (`QObj`) waits beside the
// question mark (`QMark`) and three answers lie in a row below; the child drags one onto the
// question mark. The answers carry Drag7: the right one, `choice1`, is tagged "Player" and its
// contact calls WriteAnswer; the two wrong ones are tagged "Tool" and call WrongClick.
//
// A question is one of four, drawn at random (the same one may come twice): the question picture
// and the three answers' pictures come from the four sprite lists at that index, and the answers
// are laid out in one of three orders. The right answer bounces onto the question mark, grows and
// sparkles; 4 s later the next question comes. A wrong one shakes with a sound and a vibration and
// glides back when let go. The quiz has no end; every 8 s (first at 5 s) the right answer pulses
// as a hint. Done loads "Learning", Home "mathSelection" and Home2 "MainPage". The quiz asks for
// no interstitial.
//
// The draw indexes the four lists up to entry 3 and the effect is picked from `FullEffects`, so
// the loader refuses a scene whose lists hold fewer than four entries, without an effect, or with
// an effect that carries no particle system.
//
// LoadNextQuistion, LipsAnim2 and LipsAnim3 are the camera walk to the next question and the
// happy and sad faces of the quiz's character scenes ("Level4", "Level4a"); they can be started by
// name from scene data, and nothing in the code starts them.
#pragma once

#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/assets.h"

namespace checkup_learning {

class Level4 : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Sprites = std::vector<engine::Sprite>;

    // Questions drawn from [0, kQuestions), row orders from [0, kLayouts).
    static constexpr int kQuestions = 4;
    static constexpr int kLayouts = 3;
    // The three places of the answer row, local x.
    static constexpr float kRowX = 1.78f;

    static inline engine::Ref<Level4> instance;

    std::vector<ObjectRef> FullEffects;
    int counter = 0;
    ObjectRef QObj;
    Sprites QImages;
    Sprites CorrectAnswer;
    Sprites Answer2;
    Sprites Answer3;
    ObjectRef choice1;
    ObjectRef choice2;
    ObjectRef choice3;
    int rand = 0;
    ObjectRef QMark;

    // Used only by the three sequences that scene data may start.
    ObjectRef FaceImage;
    ObjectRef NormalLips;
    ObjectRef HappyLips;
    ObjectRef SadLips;
    ObjectRef HappyExpression;
    std::vector<ObjectRef> BackAnim;
    ObjectRef Effect;
    ObjectRef Character;
    std::vector<ObjectRef> items;

    void awake() override;
    void start() override;

    // Draws a question and lays out its answers.
    void NextQuistion();
    // The right answer reached the question mark `mark`.
    void WriteAnswer(engine::GameObject& choice, engine::GameObject& mark);
    // A wrong answer reached the question mark.
    void WrongClick(engine::GameObject& choice);
    // The hint pulse on the right answer.
    void CorrectAnswerAnim();
    void PlayFullScreenEffect();

    void Home();
    void Home2();
    void Donen();

    // 4 s after a right answer: hides `mark` and draws the next question.
    engine::Routine hideQ(ObjectRef mark);
    engine::Routine LoadNextQuistion();
    engine::Routine LipsAnim2();
    engine::Routine LipsAnim3();

    static void describe(engine::Describer<Level4>& d);

private:
    // The answers at the three places of the row for layout `rand`, at local x -spacing, 0, spacing.
    void layOut(float spacing);
    // The character's walk in LoadNextQuistion, one leg of 1 s.
    void walkCharacter();
    void showLips(bool normal, bool happy, bool sad);
};

// Registers Level4 and its rows of Drag7's table.
void registerQuiz(engine::Registry& registry);

}  // namespace checkup_learning
