// The picture quiz on its real scene file: wrong answers dropped on the question mark, the right
// one taken and the next question 4 s later, the hint pulse, the buttons, the layout of every draw,
// presses during the pop-in, the bounce and a glide, the pointer road of scripts/roads/quiz.script,
// the road from the learning scene and back, the checks of the scene loader, and the three
// sequences scene data may start.
#include "checkup_learning/quiz/level4.h"

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checkup_learning/checkup/drag7.h"
#include "checkup_learning/register_checkup_learning.h"
#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/services/application.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "shell/tween_helpers.h"

namespace {

using checkup_learning::Drag7;
using checkup_learning::Level4;
using engine::GameObject;
using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

const Vector3 kMark{2.4f, 1.6f, 0};
const Vector3 kRowScale{0.9f, 0.9f, 1.35f};
const char* const kChoices[] = {"/Answers/choice1", "/Answers/choice2", "/Answers/choice3"};

Json sceneJson() {
    std::ifstream in("scenes/Level4b.scene.json");
    return Json::parse(in);
}

Json& managerOf(Json& scene) {
    for (auto& o : scene["objects"])
        if (o["name"] == "Manager") return o["components"][0];
    throw std::runtime_error("no Manager in the scene");
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// A rotation about z as an angle in (-180, 180].
float zAngle(const GameObject& o) {
    float z = o.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

struct Road {
    Sim sim;
    // The real scene by name, from the build's catalogue.
    Road() : sim((checkup_learning::registerCheckupLearning(), std::string("Level4b")), 1) { sim.frame(); }
    // The scene given as JSON: it is the only scene of the catalogue, so a load of any other name
    // is logged as not in the build and the quiz stays.
    explicit Road(const Json& scene) : sim((checkup_learning::registerCheckupLearning(), scene), 1) { sim.frame(); }

    Level4& m() { return sim.get<Level4>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Drag7& drag(const std::string& p) { return sim.get<Drag7>(p); }
    bool markShown() { return obj("/QMark").activeInHierarchy(); }
    unsigned plays(const std::string& source) { return sim.get<engine::AudioSource>("/Sounds/" + source).playCount(); }
    bool effectPlaying() {
        for (int k = 0; k < 3; ++k)
            if (sim.get<engine::ParticleSystem>("/Effects/Confetti" + std::to_string(k)).isPlaying()) return true;
        return false;
    }
    std::string sprite(const std::string& p) { return sim.get<engine::SpriteRenderer>(p).sprite.name(); }
    Vector3 at(const std::string& p) { return obj(p).transform().position(); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }
    template <class Done>
    bool until(Done done, float maxSeconds) {
        return engine::testing::until(sim, done, maxSeconds);
    }
    // Presses answer `p`, drags it onto the question mark and holds it there for `hold` seconds.
    void onMark(const std::string& p, float hold = 0.1f) {
        sim.press(p);
        sim.frame();
        sim.moveTo("/QMark");
        sim.seconds(hold);
    }
    void letGo() {
        sim.release();
        sim.frame();
    }
    // The asking state: the question mark up, the right answer armed, in the row at row scale.
    void expectAsking() {
        EXPECT_TRUE(markShown());
        EXPECT_TRUE(sim.get<engine::BoxCollider2D>(kChoices[0]).enabled());
        EXPECT_FALSE(drag(kChoices[0]).isStop);
        for (const char* c : kChoices) {
            EXPECT_TRUE(near(obj(c).transform().localScale(), kRowScale)) << c;
            EXPECT_NEAR(obj(c).transform().localPosition().y, 0, 1e-4f) << c;
        }
        EXPECT_EQ(sprite("/Board/Animal"), engine::at(m().QImages, m().counter).name());
        EXPECT_EQ(sprite(kChoices[0]), engine::at(m().CorrectAnswer, m().counter).name());
        EXPECT_EQ(sprite(kChoices[1]), engine::at(m().Answer2, m().counter).name());
        EXPECT_EQ(sprite(kChoices[2]), engine::at(m().Answer3, m().counter).name());
    }
};

// ---- the road ------------------------------------------------------------------------------------

TEST(PictureQuizRoad, WrongAnswersShakeAndGlideBackTheRightOneIsTakenAndTheNextQuestionComes4sLater) {
    Road r;
    r.sim.seconds(0.6f);
    r.expectAsking();
    EXPECT_EQ(engine::Application::vibrationCount(), 0);

    // Each wrong answer dropped on the question mark shakes, sounds and vibrates, every time, and
    // glides back to its place in the row when let go.
    for (int drop = 0; drop < 3; ++drop) {
        const std::string wrong = kChoices[1 + drop % 2];
        SCOPED_TRACE(wrong + " drop " + std::to_string(drop));
        const Vector3 home = r.at(wrong);
        r.onMark(wrong, 0);
        float turned = 0;
        for (int f = 0; f < 20; ++f) {
            r.sim.frame();
            turned = std::max(turned, std::abs(zAngle(r.obj(wrong))));
        }
        EXPECT_GT(turned, 0.5f);
        EXPECT_LE(turned, 10.01f);
        EXPECT_EQ(engine::Application::vibrationCount(), drop + 1);
        EXPECT_EQ(r.plays("wrongsound"), static_cast<unsigned>(drop + 1));
        EXPECT_TRUE(near(r.at(wrong), kMark)) << "it stays under the finger";
        r.sim.seconds(0.3f);
        EXPECT_NEAR(zAngle(r.obj(wrong)), 0, 1e-3f) << "the shake ends upright";
        r.letGo();
        ASSERT_TRUE(r.until([&] { return near(r.at(wrong), home) && !r.drag(wrong).isDone; }, 0.4f));
        EXPECT_TRUE(r.markShown());
        EXPECT_EQ(r.plays("Sparksound"), 0u);
    }

    // The right answer is taken at once: locked, its collider off, the mark hidden, a sparkle and
    // a full-screen effect; it bounces onto the mark's place and grows.
    r.onMark(kChoices[0], 0);
    r.sim.frame();
    const double taken = r.sim.realTime();
    Drag7& right = r.drag(kChoices[0]);
    EXPECT_TRUE(right.isStop);
    EXPECT_FALSE(r.sim.get<engine::BoxCollider2D>(kChoices[0]).enabled());
    EXPECT_FALSE(r.markShown());
    EXPECT_EQ(r.plays("Sparksound"), 1u);
    EXPECT_TRUE(r.effectPlaying());
    r.sim.moveTo(-6, -3);
    r.sim.frames(3);
    r.letGo();
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.at(kChoices[0]), kMark)) << "no glide back and no following the finger";
    EXPECT_TRUE(near(r.obj(kChoices[0]).transform().localScale(), {1.35f, 1.35f, 1.35f}));
    EXPECT_FALSE(right.isDone);

    // While the answer sits on the plate, a wrong answer dropped there reaches nothing.
    r.onMark(kChoices[1], 0.2f);
    EXPECT_EQ(engine::Application::vibrationCount(), 3);
    r.letGo();

    // The next question comes 4 s after the right answer, not before.
    r.sim.seconds(2.5f);
    EXPECT_FALSE(r.markShown());
    EXPECT_TRUE(near(r.at(kChoices[0]), kMark));
    ASSERT_TRUE(r.until([&] { return r.markShown(); }, 1.5f));
    EXPECT_NEAR(r.sim.realTime() - taken, 4.0, 0.03);
    r.sim.seconds(0.55f);
    r.expectAsking();

    // The answer is draggable again and is taken a second time.
    r.onMark(kChoices[0], 0.1f);
    EXPECT_TRUE(r.drag(kChoices[0]).isStop);
    EXPECT_EQ(r.plays("Sparksound"), 2u);
    r.letGo();
    r.noExceptions();
}

// ---- Drag7's answer rows ------------------------------------------------------------------------

// Only an answer tagged "Player" or "Tool" reaching the object named "QMark" calls the quiz.
TEST(PictureQuizRows, AnAnswerReachesTheQuizOnlyByItsTagOnTheQuestionMark) {
    const struct {
        const char* what;
        const char* choice;
        const char* tag;
        const char* target;
        unsigned sparks;
        int shakes;
    } cases[] = {
        {"the right answer", "/Answers/choice1", "Player", "/QMark", 1, 0},
        {"a wrong answer", "/Answers/choice2", "Tool", "/QMark", 0, 1},
        {"a wrong answer tagged right", "/Answers/choice3", "Player", "/QMark", 1, 0},
        {"the right answer elsewhere", "/Answers/choice1", "Player", "/Mark", 0, 0},
        {"a wrong answer elsewhere", "/Answers/choice2", "Tool", "/Mark", 0, 0},
        {"an untagged answer", "/Answers/choice2", "Untagged", "/QMark", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json scene = sceneJson();
        scene["objects"].push_back(Json{{"name", "Mark"},
                                        {"position", {-5, 2, 0}},
                                        {"components", {Json{{"type", "BoxCollider2D"}, {"size", {1.6, 1.6}},
                                                             {"isTrigger", true}}}}});
        Road r(scene);
        r.sim.seconds(0.6f);
        r.obj(c.choice).tag = c.tag;
        r.sim.press(c.choice);
        r.sim.frame();
        r.sim.moveTo(c.target);
        r.sim.seconds(0.2f);
        EXPECT_EQ(r.plays("Sparksound"), c.sparks);
        EXPECT_EQ(r.drag(c.choice).isStop, c.sparks > 0);
        EXPECT_EQ(r.markShown(), c.sparks == 0);
        EXPECT_EQ(engine::Application::vibrationCount(), c.shakes);
        EXPECT_EQ(r.plays("wrongsound"), static_cast<unsigned>(c.shakes));
        r.noExceptions();
    }
}

// ---- the buttons, the hint --------------------------------------------------------------------

// The scene's own file as the only scene of the catalogue: each button's load request is logged
// as not in the build, naming the scene asked for.
TEST(PictureQuizButtons, DoneAsksForLearningHomeForTheSelectionHome2ForTheMainMenu) {
    const struct {
        const char* button;
        const char* scene;
    } cases[] = {
        {"/Canvas/DoneButton", "Learning"},
        {"/Canvas/HomeButton", "mathSelection"},
        {"/Canvas/MainButton", "MainPage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Road r(sceneJson());
        r.sim.click(c.button);
        r.sim.frames(2);
        EXPECT_TRUE(r.sim.log().contains(std::string("Scene '") + c.scene + "' couldn't be loaded"))
            << ::testing::PrintToString(r.sim.log().lines());
        EXPECT_EQ(r.sim.log().lines().size(), 2u) << "the scene line and the request, nothing else";
        r.noExceptions();
    }
}

// The right answer pulses first at 5 s and then every 8 s, wherever it is.
TEST(PictureQuizHint, TheRightAnswerPulsesAt5sAndEvery8s) {
    Road r;
    auto pulsing = [&] { return !near(r.obj(kChoices[0]).transform().localScale(), kRowScale, 1e-4f); };
    auto pulsesWithin = [&](float seconds) {
        for (int f = 0; f < seconds * 60; ++f) {
            r.sim.frame();
            if (pulsing()) return true;
        }
        return false;
    };
    r.sim.seconds(0.6f);
    EXPECT_FALSE(pulsesWithin(4.3f)) << "no pulse before 5 s";
    EXPECT_TRUE(pulsesWithin(0.3f));
    r.sim.seconds(1.1f);
    EXPECT_FALSE(pulsing()) << "a punch ends where it began";
    EXPECT_FALSE(pulsesWithin(6.6f)) << "none between 5 s and 13 s";
    EXPECT_TRUE(pulsesWithin(0.4f));
    r.noExceptions();
}

// ---- every draw: its pictures and its row ---------------------------------------------------------

TEST(PictureQuizDraws, EachQuestionShowsTheAnimalsOwnFoodAndEachOrderItsRow) {
    // The four questions of the scene: the animal, its food and the two other foods.
    const std::vector<std::vector<std::string>> questions = {
        {"quizMonkey", "quizBanana", "quizCarrot", "quizCheese"},
        {"quizRabbit", "quizCarrot", "quizBone", "quizBanana"},
        {"quizDog", "quizBone", "quizCheese", "quizCarrot"},
        {"quizMouse", "quizCheese", "quizBanana", "quizBone"},
    };
    // Local x of choice1, choice2 and choice3 for each row order.
    const float x = Level4::kRowX;
    const std::vector<std::vector<float>> rows = {{-x, 0, x}, {0, -x, x}, {x, 0, -x}};

    Road r;
    std::set<int> counters, orders;
    for (int draw = 0; draw < 200 && (counters.size() < 4 || orders.size() < 3); ++draw) {
        r.m().NextQuistion();
        r.sim.frame();
        const int q = r.m().counter, order = r.m().rand;
        ASSERT_GE(q, 0);
        ASSERT_LT(q, 4);
        ASSERT_GE(order, 0);
        ASSERT_LT(order, 3);
        counters.insert(q);
        orders.insert(order);
        const auto& want = questions[static_cast<std::size_t>(q)];
        EXPECT_EQ(r.sprite("/Board/Animal"), want[0]) << q;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(r.sprite(kChoices[c]), want[static_cast<std::size_t>(c + 1)]) << q;
            const Vector3 local = r.obj(kChoices[c]).transform().localPosition();
            EXPECT_TRUE(near(local, {rows[static_cast<std::size_t>(order)][static_cast<std::size_t>(c)], 0, 0}))
                << "order " << order << " " << kChoices[c];
        }
    }
    EXPECT_EQ(counters.size(), 4u);
    EXPECT_EQ(orders.size(), 3u);
    r.noExceptions();
}

// ---- presses during the pop-in, the bounce and a glide --------------------------------------------

TEST(PictureQuizPresses, DuringThePopInTheBounceAndAGlide) {
    Road r;
    // During the pop-in of the first question the right answer can already be taken.
    r.onMark(kChoices[0], 0.05f);
    EXPECT_TRUE(r.drag(kChoices[0]).isStop);
    r.letGo();

    // During its bounce onto the plate, a press where it is takes nothing: it goes on to the plate.
    r.sim.frames(5);
    r.sim.press(kChoices[0]);
    r.sim.frame();
    r.sim.moveTo(-6, -3);
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.at(kChoices[0]), kMark));
    r.letGo();

    // A wrong answer pressed again during its glide back stops there, shakes again on the mark,
    // and after the next release glides back to where that press caught it.
    r.sim.seconds(4);
    ASSERT_TRUE(r.markShown());
    const std::string wrong = kChoices[2];
    r.onMark(wrong, 0.1f);
    r.letGo();
    r.sim.frames(3);
    ASSERT_TRUE(r.drag(wrong).isDone) << "gliding";
    const Vector3 caught = r.at(wrong);
    r.sim.press(wrong);
    r.sim.frame();
    EXPECT_FALSE(r.drag(wrong).isDone);
    r.sim.moveTo("/QMark");
    r.sim.seconds(0.1f);
    EXPECT_EQ(engine::Application::vibrationCount(), 2);
    EXPECT_EQ(r.plays("wrongsound"), 2u);
    r.letGo();
    ASSERT_TRUE(r.until([&] { return !r.drag(wrong).isDone; }, 0.5f));
    EXPECT_TRUE(near(r.at(wrong), caught, 0.05f)) << "back where the press caught it";
    r.noExceptions();
}

// ---- the pointer road -----------------------------------------------------------------------------

// scripts/roads/quiz.script, run the way `minigames --script` runs it: each step before the first
// frame whose time has reached it.
TEST(PictureQuizRoad, ThePointerScriptAnswersTwoQuestionsAndLeavesByDone) {
    auto script = engine::testing::loadScript("scripts/roads/quiz.script");
    Road r;
    int marks = 0;
    unsigned wrongs = 0, sparks = 0;
    bool shown = r.markShown();
    engine::testing::playScript(r.sim, script, 14,
                                {.more = [&] { return r.sim.scene() == "Level4b"; },
                                 .beforeStep =
                                     [&] {
                                         wrongs = r.plays("wrongsound");
                                         sparks = r.plays("Sparksound");
                                         if (r.markShown() && !shown) ++marks;
                                         shown = r.markShown();
                                     }});
    EXPECT_TRUE(script.done());
    EXPECT_EQ(engine::Application::vibrationCount(), 2) << "two wrong drops";
    EXPECT_EQ(wrongs, 2u);
    EXPECT_EQ(sparks, 2u) << "two right answers";
    EXPECT_EQ(marks, 2) << "two new questions";
    EXPECT_EQ(r.sim.scene(), "Learning") << "Done";
    r.noExceptions();
}

// From the learning scene's quiz button into the quiz, a wrong and a right answer, and back.
TEST(PictureQuizRoad, TheLearningScenesQuizButtonOpensTheQuizAndDoneReturnsToIt) {
    checkup_learning::registerCheckupLearning();
    Sim sim("Learning", 1);
    sim.frame();
    sim.click("/Canvas/QuizButton");
    sim.frames(2);
    ASSERT_EQ(sim.scene(), "Level4b");
    auto& quiz = sim.get<Level4>("/Manager");
    EXPECT_EQ(Level4::instance.get(), &quiz);
    sim.seconds(0.6f);
    for (const char* choice : {kChoices[1], kChoices[0]}) {
        sim.press(choice);
        sim.frame();
        sim.moveTo("/QMark");
        sim.seconds(0.2f);
        sim.release();
        sim.seconds(0.5f);
    }
    EXPECT_EQ(engine::Application::vibrationCount(), 1);
    EXPECT_TRUE(sim.get<Drag7>(kChoices[0]).isStop);
    sim.click("/Canvas/DoneButton");
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "Learning");
    EXPECT_FALSE(Level4::instance) << "the quiz's instance goes with its scene";
    EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
}

// ---- the loader's checks --------------------------------------------------------------------------

TEST(PictureQuizScene, TheLoaderRefusesListsTooShortForTheDrawAndEffectsWithoutParticles) {
    struct Case {
        const char* what;
        const char* field;
        Json value;
        const char* message;
    };
    const Case cases[] = {
        {"three questions", "QImages", Json{"quizDog", "quizCat", "quizMouse"}, "'QImages' needs at least 4"},
        {"three right answers", "CorrectAnswer", Json{"quizBone", "quizBone", "quizBone"},
         "'CorrectAnswer' needs at least 4"},
        {"three second answers", "Answer2", Json{"quizBone", "quizBone", "quizBone"}, "'Answer2' needs at least 4"},
        {"no third answers", "Answer3", Json::array(), "'Answer3' needs at least 4"},
        {"no effects", "FullEffects", Json::array(), "'FullEffects' needs at least 1"},
        {"an effect without particles", "FullEffects", Json{"/Effects/Confetti0", "/Board"},
         "'FullEffects' entry 1 must carry a particle system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json scene = sceneJson();
        managerOf(scene)[c.field] = c.value;
        std::string error;
        try {
            Road r(scene);
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find("Level4b"), std::string::npos) << error;
    }
    // Longer lists load: the draw keeps to the first four entries.
    Json scene = sceneJson();
    for (const char* field : {"QImages", "CorrectAnswer", "Answer2", "Answer3"})
        managerOf(scene)[field].push_back("quizBone");
    Road r(scene);
    r.sim.seconds(0.5f);
    EXPECT_LT(r.m().counter, 4);
    r.noExceptions();
}

// ---- the sequences scene data may start ----------------------------------------------------------

// The quiz scene under another name, with the character, faces and scenery the three sequences
// animate.
Json sequenceScene(const std::string& name) {
    Json scene = sceneJson();
    scene["name"] = name;
    auto plain = [](const std::string& n, bool active = true) {
        Json o{{"name", n}, {"components", Json::array()}};
        if (!active) o["active"] = false;
        return o;
    };
    auto spin = [](bool enabled) {
        return Json{{"type", "RotateHelper"}, {"FinalScale", {0, 0, 15}}, {"enabled", enabled}};
    };
    Json clips = Json::array();
    for (const char* clip : {"claping", "noAnimation"})
        clips.push_back(Json{{"name", clip}, {"length", 1}, {"wrapMode", "loop"}, {"tracks", Json::array()}});
    Json expression{{"name", "HappyExpression"},
                    {"components", {Json{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}}}},
                    {"children", {Json{{"name", "Hand0"}, {"components", {spin(true)}}},
                                  Json{{"name", "Hand1"}, {"components", {spin(true)}}}}}};
    Json kid{{"name", "Kid"}, {"children", {Json{{"name", "Character"}, {"components", {Json{{"type", "Animator"}, {"parameters", {{"clap", false}, {"sad", false}}}}}}}}}};
    Json face{{"name", "Face"}, {"rotation", {0, 0, 12}}, {"components", {spin(false)}}};
    for (Json o : {plain("NormalLips"), plain("HappyLips", false), plain("SadLips", false), plain("Effect", false),
                   plain("Back"), expression, kid, face})
        scene["objects"].push_back(o);
    Json& m = managerOf(scene);
    m["FaceImage"] = "/Face";
    m["NormalLips"] = "/NormalLips";
    m["HappyLips"] = "/HappyLips";
    m["SadLips"] = "/SadLips";
    m["HappyExpression"] = "/HappyExpression";
    m["BackAnim"] = {"/Back"};
    m["Effect"] = "/Effect";
    m["Character"] = "/Kid/Character";
    m["items"] = {"/Board", "/Shelf"};
    return scene;
}

struct SequenceRoad : Road {
    explicit SequenceRoad(const std::string& scene) : Road(sequenceScene(scene)) {}
    bool shown(const std::string& p) { return obj(p).activeSelf(); }
    // Which of the normal, happy and sad lips show, as "NHS" letters.
    std::string lips() {
        return std::string(shown("/NormalLips") ? "N" : "") + (shown("/HappyLips") ? "H" : "") +
               (shown("/SadLips") ? "S" : "");
    }
    bool spinning(const std::string& p) { return sim.get<shell::RotateHelper>(p).enabled(); }
    engine::Animation& expression() { return sim.get<engine::Animation>("/HappyExpression"); }
    bool flag(const char* name) { return sim.get<engine::Animator>("/Kid/Character").getBool(name); }
};

TEST(PictureQuizSequences, LipsAnim2ClapsForTwoSecondsInLevel4aAndPlaysTheClapInLevel4) {
    for (const std::string scene : {"Level4", "Level4a"}) {
        SCOPED_TRACE(scene);
        SequenceRoad r(scene);
        const bool four = scene == "Level4";
        r.m().startCoroutine("LipsAnim2");
        EXPECT_EQ(r.lips(), "H");
        EXPECT_TRUE(r.shown("/Effect"));
        EXPECT_EQ(r.spinning("/HappyExpression/Hand0"), !four);
        EXPECT_EQ(r.spinning("/HappyExpression/Hand1"), !four);
        EXPECT_EQ(r.expression().isPlaying("claping"), four);
        EXPECT_EQ(r.flag("clap"), !four);
        r.sim.seconds(2.05f);
        EXPECT_FALSE(r.flag("clap"));
        EXPECT_EQ(r.shown("/Effect"), four) << "Level4a hides the effect with the clap";
        r.sim.seconds(four ? 2 : 4);
        EXPECT_FALSE(r.shown("/Effect"));
        EXPECT_EQ(r.lips(), "N");
        EXPECT_FALSE(r.expression().isPlaying());
        EXPECT_TRUE(r.spinning("/HappyExpression/Hand0"));
        EXPECT_TRUE(r.spinning("/HappyExpression/Hand1"));
        r.noExceptions();
    }
}

TEST(PictureQuizSequences, LipsAnim3IsSadThenTheFaceStopsAndTheLipsComeBack) {
    for (const std::string scene : {"Level4", "Level4a"}) {
        SCOPED_TRACE(scene);
        SequenceRoad r(scene);
        const bool four = scene == "Level4";
        r.m().startCoroutine("LipsAnim3");
        EXPECT_EQ(r.lips(), "S");
        EXPECT_EQ(r.flag("sad"), !four);
        EXPECT_EQ(r.expression().isPlaying("noAnimation"), four);
        EXPECT_EQ(r.spinning("/Face"), four);
        r.sim.seconds(2.05f);
        EXPECT_FALSE(r.flag("sad"));
        EXPECT_FALSE(r.spinning("/Face"));
        EXPECT_NEAR(zAngle(r.obj("/Face")), four ? 0 : 12, 1e-3f);
        r.sim.seconds(four ? 2 : 4);
        EXPECT_EQ(r.lips(), "N");
        r.noExceptions();
    }
}

TEST(PictureQuizSequences, LoadNextQuistionWalksTheCameraAndTheCharacterToTheNextQuestion) {
    const struct {
        const char* scene;
        const char* walker;
        Vector3 to;
    } cases[] = {
        {"Level4", "/Kid/Character", {-3.76f, -0.86f, 10}},
        {"Level4b", "/Kid", {-3.5f, -2.18f, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        SequenceRoad r(c.scene);
        GameObject& camera = engine::Camera::main()->gameObject();
        const std::string other = std::string(c.walker) == "/Kid" ? "/Kid/Character" : "/Kid";
        r.sim.seconds(0.6f);
        r.m().startCoroutine("LoadNextQuistion");
        r.sim.seconds(1.05f);
        EXPECT_EQ(r.plays("BoyMove"), 1u);
        r.sim.seconds(1.0f);
        EXPECT_TRUE(near(r.obj(c.walker).transform().localPosition(), c.to));
        EXPECT_TRUE(near(r.obj(other).transform().localPosition(), {}));
        EXPECT_GT(camera.transform().position().x, 1) << "the camera walks right";
        r.sim.seconds(2.0f);  // 4 s: the scenery shrinks away and the next question is drawn
        EXPECT_TRUE(near(r.obj("/Board").transform().localScale(), {}));
        EXPECT_TRUE(near(r.obj("/Shelf").transform().localScale(), {}));
        r.sim.seconds(1.5f);  // 5.5 s: back at the start, the scenery grows back
        EXPECT_TRUE(near(camera.transform().position(), {0, 0, -10}));
        r.sim.seconds(0.55f);
        EXPECT_TRUE(near(r.obj("/Board").transform().localScale(), Vector3::one()));
        r.sim.seconds(0.2f);  // 6.2 s: the answers close up
        EXPECT_FALSE(r.sim.get<engine::AudioSource>("/Sounds/BoyMove").isPlaying());
        std::set<float> xs;
        for (const char* choice : kChoices) xs.insert(std::round(r.obj(choice).transform().localPosition().x * 10) / 10);
        EXPECT_EQ(xs, (std::set<float>{-1.2f, 0, 1.2f}));
        EXPECT_TRUE(r.shown("/Back"));
        r.sim.seconds(2.0f);  // 8.2 s: the backdrop goes
        EXPECT_FALSE(r.shown("/Back"));
        EXPECT_TRUE(near(r.obj("/Back").transform().localPosition(), {0, -479, 0}));
        r.noExceptions();
    }
}

}  // namespace
