/*
 * Runs an endless question loop on one fixed set of objects. NextQuistion draws `counter` for the
 * pictures and `rand` for the order, then makes the right answer usable again; WriteAnswer rewards
 * it and starts hideQ, which waits and calls NextQuistion. The hint pulse runs on its own timer
 * beside this loop. LoadNextQuistion enters the same draw from a timed camera walk, while the two
 * lips routines only change faces, animations and effects. Names registered in describe link scene
 * data to these members.
 */
#include "checkup_learning/quiz/level4.h"

#include <optional>
#include <string>

#include "checkup_learning/checkup/drag7.h"
#include "checkup_learning/quiz/quiz_drag_rows.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/rendering.h"
#include "engine/services/application.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace checkup_learning {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using shell::sound5;

namespace {

void setSprite(GameObject& obj, const engine::Sprite& sprite) {
    obj.require<engine::SpriteRenderer>().sprite = sprite;
}

void linearMove(GameObject& obj, Vector3 to, float time, bool local) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear, .isLocal = local});
}

// Looked up on each call, and a scene without a main camera ends in an exception rather than a
// null reference.
GameObject& mainCamera() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) throw engine::MissingReference("there is no main camera");
    return cam->gameObject();
}

}  // namespace

void Level4::awake() {
    instance = this;
}

void Level4::start() {
    // The name must match the one registered in describe. The timer is started once and not
    // restarted by a new question, so a later question's first hint can come at any point of the 8
    // s cycle.
    invokeRepeating("CorrectAnswerAnim", 5, 8);
    NextQuistion();
}

// Reads the `rand` that NextQuistion drew, so a second call with another spacing keeps the same
// order.
void Level4::layOut(float spacing) {
    // Which answer stands at the left, middle and right place, by row order.
    using Choice = ObjectRef Level4::*;
    // Member pointers keep the table independent of any one Level4, so it can be static. The row
    // index is also the place of choice1: 0 left, 1 middle, 2 right. kLayouts must equal the
    // number of rows, since a larger draw would index past them.
    static const std::vector<std::vector<Choice>> orders{
        {&Level4::choice1, &Level4::choice2, &Level4::choice3},
        {&Level4::choice2, &Level4::choice1, &Level4::choice3},
        {&Level4::choice3, &Level4::choice2, &Level4::choice1},
    };
    const std::vector<Choice>& order = engine::at(orders, rand);
    // place - 1 gives -1, 0 and 1. With rand 1 and spacing 1.78, choice2 goes to x -1.78, choice1
    // to 0 and choice3 to 1.78.
    for (int place = 0; place < 3; ++place)
        (*(this->*engine::at(order, place))).transform().setLocalPosition({spacing * static_cast<float>(place - 1), 0, 0});
}

void Level4::NextQuistion() {
    QMark->setActive(true);
    counter = engine::Random::range(0, kQuestions);
    setSprite(*QObj, engine::at(QImages, counter));
    // choice1 holds the right picture in every question; only its place in the row changes. The
    // three lists must therefore stay parallel to QImages, entry for entry.
    setSprite(*choice1, engine::at(CorrectAnswer, counter));
    setSprite(*choice2, engine::at(Answer2, counter));
    setSprite(*choice3, engine::at(Answer3, counter));
    // Brings the right answer back from the 1.35 it grew to in WriteAnswer; z stays at 1.35.
    for (const ObjectRef* choice : {&choice1, &choice2, &choice3})
        engine::Tween::scaleTo(**choice, {.scale = {0.9f, 0.9f, 1.35f}, .time = 0.5f});
    rand = engine::Random::range(0, kLayouts);
    layOut(kRowX);
    // The same object serves the next question, so its collider and dragging must work again after
    // WriteAnswer parked it. The wrong answers are not parked in this class and need no such
    // reset.
    choice1->require<engine::BoxCollider2D>().setEnabled(true);
    choice1->require<Drag7>().isStop = false;
    QMark->setActive(true);
}

// Returns at once: the move and growth take 0.5 s, and hideQ's 4 s wait leaves them time to finish
// before the next layout moves the answer.
void Level4::WriteAnswer(GameObject& choice, GameObject& mark) {
    QMark->setActive(false);
    sound5::play(&sound5::Sparksound);
    common::park<Drag7>(choice);
    engine::Tween::moveTo(choice, {.position = mark.transform().localPosition(), .time = 0.5f,
                                   .ease = engine::Ease::easeOutBounce});
    engine::Tween::scaleTo(choice, {.scale = {1.35f, 1.35f, 1.35f}, .time = 0.5f});
    PlayFullScreenEffect();
    startCoroutine(hideQ(ObjectRef(&mark)), "hideQ");
}

// Takes a handle by value because the routine outlives the call that started it.
engine::Routine Level4::hideQ(ObjectRef mark) {
    co_await engine::waitSeconds(4);
    mark->setActive(false);
    // Has to come after the hiding: NextQuistion switches QMark on, and when `mark` is that object
    // the reverse order would leave the new question without it.
    NextQuistion();
}

// Leaves the question, the mark and the layout as they are, so the child can try again.
void Level4::WrongClick(GameObject& choice) {
    sound5::play(&sound5::wrongsound);
    engine::Tween::shakeRotation(choice, {.amount = {0, 0, 10}, .time = 0.5f});
    engine::Application::vibrate();
}

void Level4::CorrectAnswerAnim() {
    // Needs neither `counter` nor `rand`, because choice1 is the right answer under each draw.
    engine::Tween::punchScale(*choice1, {.amount = Vector3::one(), .time = 1});
}

void Level4::PlayFullScreenEffect() {
    common::playRandomEffect(FullEffects);
}

void Level4::Home() {
    gameObject().world().loadScene("mathSelection");
}

void Level4::Home2() {
    gameObject().world().loadScene("MainPage");
}

void Level4::Donen() {
    gameObject().world().loadScene("Learning");
}

// ---- the sequences that scene data may start ---------------------------------------------------

void Level4::walkCharacter() {
    // Targets are fixed points, not steps, so repeated calls head for the same spot. Scenes other
    // than the two named here get no walk.
    const std::string& scene = gameObject().world().activeSceneName();
    if (scene == "Level4") linearMove(*Character, {-3.76f, -0.86f, 10}, 1, true);
    if (scene == "Level4b") {
        // In this scene the parent is moved and Character keeps its local position under it.
        engine::Transform* parent = Character->transform().parent();
        if (!parent) throw engine::MissingReference("Character has no parent to walk");
        linearMove(parent->gameObject(), {-3.5f, -2.18f, 10}, 1, true);
    }
}

// Timeline from the start: camera and character set off at 1 s, the new question is drawn at 4 s,
// the camera returns at 5.5 s, the answers are laid out again at 6.2 s and the BackAnim objects
// are hidden at 8.2 s.
engine::Routine Level4::LoadNextQuistion() {
    co_await engine::waitSeconds(1);
    sound5::play(&sound5::BoyMove);
    linearMove(mainCamera(), {25, 0, -10}, 4, false);
    walkCharacter();
    co_await engine::waitSeconds(3);
    walkCharacter();
    // Shrunk to nothing before the draw, so these items stay unseen until they grow back after the
    // camera's return.
    for (const ObjectRef& item : items) item->transform().setLocalScale(Vector3::zero());
    NextQuistion();
    co_await engine::waitSeconds(1.5f);
    walkCharacter();
    // The 4 s camera move began at 1 s and ends at 5 s. A jump before that would be overwritten by
    // the running tween.
    mainCamera().transform().setPosition({0, 0, -10});
    for (const ObjectRef& item : items)
        engine::Tween::scaleTo(*item, {.scale = Vector3::one(), .time = 0.5f, .ease = engine::Ease::linear});
    co_await engine::waitSeconds(0.7f);
    // Same order as NextQuistion drew, but closer together: x -1.2, 0 and 1.2 instead of 1.78
    // apart.
    layOut(1.2f);
    sound5::stop(&sound5::BoyMove);
    co_await engine::waitSeconds(2);
    for (const ObjectRef& back : BackAnim) {
        back->transform().setLocalPosition({0, -479, 0});
        back->setActive(false);
    }
    sound5::stop(&sound5::BoyMove);
}

// Each caller passes exactly one true, so one mouth shows at a time.
void Level4::showLips(bool normal, bool happy, bool sad) {
    NormalLips->setActive(normal);
    HappyLips->setActive(happy);
    SadLips->setActive(sad);
}

engine::Routine Level4::LipsAnim2() {
    // Copied, not referenced, because it is read again after the waits.
    const std::string scene = gameObject().world().activeSceneName();
    showLips(false, true, false);
    if (scene == "Level4") {
        childOf(*HappyExpression, 0).require<shell::RotateHelper>().setEnabled(false);
        childOf(*HappyExpression, 1).require<shell::RotateHelper>().setEnabled(false);
        HappyExpression->require<engine::Animation>().play("claping");
    }
    Effect->setActive(true);
    // This scene claps for 2 s and then waits the common 4 s, so its happy face lasts 6 s against
    // 4 s elsewhere.
    if (scene == "Level4a") {
        Character->require<engine::Animator>().setBool("clap", true);
        co_await engine::waitSeconds(2);
        Character->require<engine::Animator>().setBool("clap", false);
        Effect->setActive(false);
    }
    co_await engine::waitSeconds(4);
    Effect->setActive(false);
    showLips(true, false, false);
    if (scene == "Level4") {
        HappyExpression->require<engine::Animation>().stop();
        // Pairs with the switch-off before the clip; both children must be restored or they would
        // stay without their RotateHelper.
        childOf(*HappyExpression, 0).require<shell::RotateHelper>().setEnabled(true);
        childOf(*HappyExpression, 1).require<shell::RotateHelper>().setEnabled(true);
    }
}

engine::Routine Level4::LipsAnim3() {
    const std::string scene = gameObject().world().activeSceneName();
    showLips(false, false, true);
    if (scene == "Level4a") {
        Character->require<engine::Animator>().setBool("sad", true);
        co_await engine::waitSeconds(2);
        Character->require<engine::Animator>().setBool("sad", false);
    }
    if (scene == "Level4") {
        HappyExpression->require<engine::Animation>().play("noAnimation");
        FaceImage->require<shell::RotateHelper>().setEnabled(true);
    }
    co_await engine::waitSeconds(2);
    if (scene == "Level4") {
        FaceImage->require<shell::RotateHelper>().setEnabled(false);
        // Disabling the helper leaves the face at whatever angle it had reached, so the rotation
        // is reset by hand.
        FaceImage->transform().setLocalEulerAngles(Vector3::zero());
    }
    co_await engine::waitSeconds(2);
    showLips(true, false, false);
}

// The strings are the names used from outside the class, so renaming a member must leave its
// string alone, or the data and name-based calls that use it must change too.
void Level4::describe(engine::Describer<Level4>& d) {
    using M = Level4;
    d.field("FullEffects", &M::FullEffects);
    d.field("counter", &M::counter);
    d.field("QObj", &M::QObj);
    d.field("QImages", &M::QImages);
    d.field("CorrectAnswer", &M::CorrectAnswer);
    d.field("Answer2", &M::Answer2);
    d.field("Answer3", &M::Answer3);
    d.field("choice1", &M::choice1);
    d.field("choice2", &M::choice2);
    d.field("choice3", &M::choice3);
    d.field("rand", &M::rand);
    d.field("QMark", &M::QMark);
    d.field("FaceImage", &M::FaceImage);
    d.field("NormalLips", &M::NormalLips);
    d.field("HappyLips", &M::HappyLips);
    d.field("SadLips", &M::SadLips);
    d.field("HappyExpression", &M::HappyExpression);
    d.field("BackAnim", &M::BackAnim);
    d.field("Effect", &M::Effect);
    d.field("Character", &M::Character);
    d.field("items", &M::items);

    d.method("NextQuistion", &M::NextQuistion);
    d.method("CorrectAnswerAnim", &M::CorrectAnswerAnim);
    d.method("PlayFullScreenEffect", &M::PlayFullScreenEffect);
    d.method("Home", &M::Home);
    d.method("Home2", &M::Home2);
    d.method("Donen", &M::Donen);

    d.routine("hideQ", &M::hideQ);
    d.routine("LoadNextQuistion", &M::LoadNextQuistion);
    d.routine("LipsAnim2", &M::LipsAnim2);
    d.routine("LipsAnim3", &M::LipsAnim3);

    // These minimums follow kQuestions, so raising it also raises what a scene has to supply.
    d.minSize("QImages", &M::QImages, kQuestions);
    d.minSize("CorrectAnswer", &M::CorrectAnswer, kQuestions);
    d.minSize("Answer2", &M::Answer2, kQuestions);
    d.minSize("Answer3", &M::Answer3, kQuestions);
    d.minSize("FullEffects", &M::FullEffects, 1);
    // Reports the first bad entry by index, whether empty or without particles. An empty list
    // passes this loop, which is why the minimum size of 1 is set separately.
    d.require([](const M& m) -> std::optional<std::string> {
        for (std::size_t i = 0; i < m.FullEffects.size(); ++i)
            if (!m.FullEffects[i] || !m.FullEffects[i]->getComponent<engine::ParticleSystem>())
                return "list 'FullEffects' entry " + std::to_string(i) + " must carry a particle system";
        return std::nullopt;
    });
}

void registerQuiz(engine::Registry& registry) {
    registry.add<Level4>("Level4");
    addQuizDragRows();
}

}  // namespace checkup_learning
