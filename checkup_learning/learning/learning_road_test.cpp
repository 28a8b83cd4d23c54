// The learning scene on its real scene file: the road from the main menu's tile "9" through the
// letters, the numbers and the matching pairs to the quiz button, the pointer script road, and
// the edge cases of tracing (the hint at the sixth point, a slide under the crayon) and of the
// slime line (a strand let go, a card of another name, presses during the flip).
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "checkup_learning/learning/learning_manager.h"
#include "checkup_learning/learning/slime_stretch.h"
#include "checkup_learning/register_checkup_learning.h"
#include "engine/ads/fake_ads.h"
#include "engine/physics/physics.h"
#include "engine/playback/input_player.h"
#include "engine/playback/script.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/testing/road.h"
#include "shell/screens/register_screens.h"

namespace {

using checkup_learning::LearningManager;
using checkup_learning::slimeStretch;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

const std::string kLetters = "/Board/Letters";
const std::string kNumbers = "/Board/Numbers";
const std::string kLeft = "/MatchBoard/Pairs/Left/";
const std::string kRight = "/MatchBoard/Pairs/Right/";
const std::vector<std::string> kPictures = {"Apple", "Ball", "Fish", "Star"};

void setUp() {
    checkup_learning::registerCheckupLearning();
    shell::registerScreens();  // the road from the main menu, and Home
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

struct Road {
    Sim sim;
    explicit Road(const std::string& scene = "Learning") : sim((setUp(), scene), 1) { sim.frame(); }
    explicit Road(const engine::Json& scene, int seed) : sim((setUp(), scene), static_cast<uint32_t>(seed)) {
        sim.frame();
    }

    LearningManager& m() { return sim.get<LearningManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    bool shown(const std::string& p) { return obj(p).activeInHierarchy(); }
    void noExceptions() {
        engine::testing::expectNoExceptions(sim);
    }
    template <class Done>
    bool until(Done done, float maxSeconds) {
        return engine::testing::until(sim, done, maxSeconds);
    }
    unsigned plays(const std::string& source) { return sim.get<engine::AudioSource>("/Sounds/" + source).playCount(); }

    void pick(int activity) {
        sim.click("/Canvas/selectionPop/" + std::to_string(activity));
        sim.frame();
    }

    // Item `index` of the letters or numbers, and its trace points.
    GameObject& item(const std::string& parent, int index) {
        return obj(parent).transform().getChild(index).gameObject();
    }
    std::vector<GameObject*> points(GameObject& item) {
        std::vector<GameObject*> out;
        engine::Transform& group = item.transform().getChild(0);
        for (int i = 0; i < group.childCount(); ++i) out.push_back(&group.getChild(i).gameObject());
        return out;
    }
    bool revealed(GameObject& point) {
        return !point.require<engine::BoxCollider2D>().enabled() && point.require<engine::SpriteMask>().enabled();
    }
    bool hint(GameObject& item) { return item.transform().getChild(1).gameObject().activeSelf(); }

    // Moves the crayon over `point` (the pointer, no press) until it is revealed.
    void touch(GameObject& point) {
        sim.moveTo(point.path());
        ASSERT_TRUE(until([&] { return revealed(point); }, 0.3f)) << point.path();
    }
    // Traces every point of the current item in writing order, once it has slid in; `after` sees
    // each touch. Then the pointer leaves the board, so that the next item slides in under no
    // crayon.
    template <class After>
    void trace(const std::string& parent, After after) {
        GameObject& current = item(parent, m().Counter);
        ASSERT_TRUE(current.activeSelf());
        ASSERT_TRUE(until([&] { return near(current.transform().localPosition(), Vector3::zero()); }, 0.5f));
        for (GameObject* p : points(current)) {
            if (revealed(*p)) continue;
            touch(*p);
            after(current);
        }
        sim.moveTo(8, 4.5f);
        sim.frame();
    }
    void trace(const std::string& parent) {
        trace(parent, [](GameObject&) {});
    }

    // Presses the left card `from`, making its strand.
    void pressCard(const std::string& from) {
        sim.press(kLeft + from);
        sim.frame();
    }
    // Draws a strand from the left card `from` to the right card `to` and lets go.
    void join(const std::string& from, const std::string& to) {
        pressCard(from);
        sim.moveTo(kRight + to);
        until([&] { return !sim.get<engine::BoxCollider2D>(kRight + to).enabled(); }, 0.3f);
        sim.release();
        sim.frame();
    }
    slimeStretch& line(const std::string& left) { return sim.get<slimeStretch>(kLeft + left); }
};

// One tracing activity: every item in turn, each slid in after the last, until item 0 comes back.
void traceCycle(Road& r, int activity, const std::string& parent, int cycle) {
    r.pick(activity);
    EXPECT_FALSE(r.shown("/Canvas/selectionPop"));
    EXPECT_TRUE(r.shown("/Canvas/DoneButton"));
    EXPECT_TRUE(r.shown(parent));
    EXPECT_EQ(r.m().ActivityNumber, activity);
    for (int k = 0; k < cycle; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(r.m().Counter, k);
        for (int i = 0; i < r.obj(parent).transform().childCount(); ++i)
            EXPECT_EQ(r.item(parent, i).activeSelf(), i == k) << i;
        const unsigned fanfares = r.plays("CompletionSound");
        r.trace(parent);
        EXPECT_EQ(r.m().Counter, (k + 1) % cycle);
        EXPECT_EQ(r.m().maskCounter, 0);
        EXPECT_EQ(r.plays("CompletionSound"), fanfares + 1);
        GameObject& next = r.item(parent, (k + 1) % cycle);
        EXPECT_GT(next.transform().position().x, 5) << "slides in from the right";
        EXPECT_TRUE(r.hint(next));
        for (GameObject* p : r.points(next)) EXPECT_FALSE(r.revealed(*p)) << p->path();
        r.sim.seconds(0.35f);
        EXPECT_TRUE(near(next.transform().localPosition(), Vector3::zero()));
    }
    EXPECT_EQ(r.m().Counter, 0);
    EXPECT_TRUE(r.item(parent, 0).activeSelf());
}

// The done button reloads the scene at its popup, asking for no second interstitial.
void done(Road& r, int loadsBefore) {
    r.sim.click("/Canvas/DoneButton");
    r.sim.frames(2);
    EXPECT_EQ(r.sim.scene(), "Learning");
    EXPECT_EQ(r.sim.world().sceneLoadCount(), loadsBefore + 1);
    EXPECT_TRUE(r.shown("/Canvas/selectionPop"));
    EXPECT_FALSE(r.shown("/Board"));
    EXPECT_FALSE(r.shown("/Canvas/DoneButton"));
    EXPECT_EQ(r.sim.log().count("Interstitial ad is not ready yet."), 1);
}

TEST(LearningRoad, FromTileNineThroughLettersNumbersAndPairsToTheQuiz) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r("MainPage");
    const std::string tile = "/Tiles/0/9";
    ASSERT_TRUE(r.until([&] { return r.shown(tile); }, 10));
    r.sim.click(tile);
    r.sim.frames(2);
    ASSERT_EQ(r.sim.scene(), "Learning");
    EXPECT_EQ(LearningManager::instance.get(), &r.m());
    EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet."));
    EXPECT_EQ(engine::Prefs::getInt("eat234"), 1);
    EXPECT_TRUE(r.shown("/Canvas/selectionPop"));
    EXPECT_FALSE(r.shown("/Board"));

    // Letters: six, then letter 0 again; the done button goes back to the popup.
    traceCycle(r, 0, kLetters, LearningManager::kLetters);
    done(r, r.sim.world().sceneLoadCount());

    // Numbers: five, then number 0 again.
    traceCycle(r, 1, kNumbers, LearningManager::kNumbers);
    done(r, r.sim.world().sceneLoadCount());

    // Matching: four pairs, each joined by a strand and flipped to its picture.
    r.pick(2);
    EXPECT_TRUE(r.shown("/MatchBoard/Pairs"));
    EXPECT_TRUE(r.shown("/Board")) << "the tracing board shows behind every activity";
    EXPECT_FALSE(r.shown(kLetters));
    for (std::size_t k = 0; k < kPictures.size(); ++k) {
        const std::string& n = kPictures[k];
        SCOPED_TRACE(n);
        if (k + 1 == kPictures.size()) r.obj("/Canvas/DoneButton").setActive(false);  // the fourth shows it
        r.join(n, n);
        engine::Ref<GameObject> strand = r.line(n).slime;
        ASSERT_TRUE(strand);
        EXPECT_EQ(strand->name, n);
        EXPECT_EQ(strand->tag, "strip");
        EXPECT_EQ(r.m().CurrentA.get(), &r.obj(kLeft + n));
        EXPECT_FALSE(r.sim.get<engine::BoxCollider2D>(kLeft + n).enabled());
        r.sim.seconds(0.7f);
        for (const std::string& side : {kLeft, kRight}) {
            EXPECT_FALSE(r.sim.get<engine::SpriteRenderer>(side + n).enabled());
            EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(side + n + "/Joined").enabled());
            EXPECT_TRUE(near(r.obj(side + n).transform().localScale(), {1.11f, 1.11f, 1.11f}));
        }
        EXPECT_TRUE(strand) << "a joined strand stays";
        EXPECT_EQ(r.m().Counter, static_cast<int>(k + 1) % LearningManager::kPairs);
    }
    EXPECT_TRUE(r.shown("/Canvas/DoneButton"));

    // The quiz button asks for the picture quiz.
    r.m().QLevel();
    EXPECT_EQ(r.sim.world().pendingScene(), std::optional<std::string>("Level4b"));
    r.sim.click("/Canvas/QuizButton");
    r.sim.frame();
    EXPECT_EQ(r.sim.scene(), "Level4b");
    r.noExceptions();
}

TEST(LearningRoad, HomeLoadsTheMainMenuAndTheFlagIsWrittenWithoutAController) {
    setUp();
    engine::ads::FakeAdsInstalled sdk;
    Road r;  // straight into the scene: no ads controller
    EXPECT_FALSE(r.sim.log().contains("Interstitial ad"));
    EXPECT_EQ(engine::Prefs::getInt("eat234"), 1);
    r.sim.click("/Canvas/HomeButton");
    r.sim.frames(2);
    EXPECT_EQ(r.sim.scene(), "MainPage");
    r.noExceptions();
}

// The first letter traced, the done button, then the four pairs, as a pointer script
// (scripts/roads/learning.script) run the way `minigames --script` runs it.
TEST(LearningRoad, ThePointerScriptTracesALetterAndJoinsThePairs) {
    auto script = engine::testing::loadScript("scripts/roads/learning.script");
    Road r;
    bool letterDone = false;
    engine::testing::playScript(r.sim, script, 12, {.afterFrame = [&](double) {
                                    if (r.m().ActivityNumber == 0 && r.m().Counter == 1) letterDone = true;
                                }});
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(letterDone);
    EXPECT_EQ(r.sim.world().sceneLoadCount(), 2) << "the done button reloaded once";
    EXPECT_EQ(r.m().ActivityNumber, 2);
    for (const std::string& n : kPictures) {
        EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(kLeft + n + "/Joined").enabled()) << n;
        EXPECT_FALSE(r.sim.get<engine::BoxCollider2D>(kRight + n).enabled()) << n;
    }
    EXPECT_EQ(r.m().Counter, 0);
    r.noExceptions();
}

// ---- tracing ---------------------------------------------------------------------------------

// The hint stays while at most five points are revealed and goes at the sixth: letter "C" has
// five points and keeps it to the end, "F" has seven.
TEST(LearningTracing, TheHintLeavesAtTheSixthPoint) {
    struct Case {
        int letter;
        std::size_t points;
        bool hintAtTheEnd;
    };
    const Case cases[] = {{2, 5, true}, {5, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        Road r;
        r.pick(0);
        while (r.m().Counter < c.letter) r.trace(kLetters);
        r.sim.seconds(0.35f);
        GameObject& letter = r.item(kLetters, c.letter);
        ASSERT_EQ(r.points(letter).size(), c.points);
        ASSERT_EQ(r.m().maskCounter, 0);
        bool sawFiveWithHint = false;
        r.trace(kLetters, [&](GameObject& l) {
            const int n = r.m().maskCounter;
            if (n == 0) return;  // the letter completed
            EXPECT_EQ(r.hint(l), n <= 5) << n << " points revealed";
            sawFiveWithHint |= n == 5 && r.hint(l);
        });
        EXPECT_TRUE(sawFiveWithHint || c.points == 5);
        EXPECT_EQ(r.hint(letter), c.hintAtTheEnd);
        EXPECT_EQ(r.m().Counter, (c.letter + 1) % LearningManager::kLetters);
        r.noExceptions();
    }
}

// A child doesn't wait: the crayon left where the next letter slides in reveals the points that
// pass under it, and they count; the done button works during the slide.
TEST(LearningTracing, PointsSlidingUnderTheCrayonAreRevealedAndTheDoneButtonWorksMeanwhile) {
    Road r;
    r.pick(0);
    GameObject& a = r.item(kLetters, 0);
    std::vector<GameObject*> ps = r.points(a);
    for (std::size_t i = 0; i + 1 < ps.size(); ++i)
        if (!r.revealed(*ps[i])) r.touch(*ps[i]);
    // The crayon rests at the letter's height where B's stem will pass.
    GameObject& b = r.item(kLetters, 1);
    const Vector3 stem = r.points(b)[1]->transform().position() - b.transform().position();
    r.touch(*ps.back());
    ASSERT_EQ(r.m().Counter, 1);
    const Vector3 at = r.obj(kLetters).transform().position() + stem;
    r.sim.moveTo(at.x, at.y);
    r.sim.seconds(0.35f);
    EXPECT_TRUE(r.revealed(*r.points(b)[1]));
    EXPECT_GE(r.m().maskCounter, 1);

    // The next letter, and the done button pressed while it slides.
    r.trace(kLetters);
    r.sim.seconds(0.1f);
    ASSERT_GT(r.item(kLetters, 2).transform().position().x, 1);
    const int loads = r.sim.world().sceneLoadCount();
    r.sim.click("/Canvas/DoneButton");
    r.sim.frames(2);
    EXPECT_EQ(r.sim.world().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(r.shown("/Canvas/selectionPop"));
    r.noExceptions();
}

// Points revealed in the matching activity are counted and complete nothing; a button whose name
// is no number changes nothing.
TEST(LearningTracing, OtherActivitiesAndUnparsableButtonsCompleteNothing) {
    Road r;
    r.obj("/Canvas/selectionPop/1").name = "one";
    r.sim.click("/Canvas/selectionPop/one");
    r.sim.frame();
    EXPECT_TRUE(r.sim.log().has("LearningManager.selectActivity: the button 'one' names no activity"));
    EXPECT_TRUE(r.shown("/Canvas/selectionPop"));
    EXPECT_FALSE(r.shown("/Board"));

    r.pick(2);
    r.m().ColorCollider(r.obj("/Board/ColorTool"), *r.points(r.item(kLetters, 2))[0]);
    r.m().ColorCollider(r.obj("/Board/ColorTool"), *r.points(r.item(kLetters, 2))[1]);
    EXPECT_EQ(r.m().maskCounter, 2);
    EXPECT_EQ(r.m().Counter, 0);
    r.noExceptions();
}

// ---- the slime line --------------------------------------------------------------------------

// Let go away from any card, the strand shrinks and is gone at 0.4 s, destroyed once; a fresh
// press makes a fresh strand. A card locked in the scene (isStop) still makes, stretches and lets
// go its strand: the lock skips only the drag and release steps.
TEST(LearningSlime, AStrandLetGoAwayFromAnyPartnerIsGoneAtFourTenths) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        Road r;
        r.pick(2);
        r.line("Fish").isStop = locked;
        r.pressCard("Fish");
        r.sim.moveTo(0, 1);
        r.sim.frames(3);
        engine::Ref<GameObject> strand = r.line("Fish").slime;
        ASSERT_TRUE(strand);
        const Vector3 from = strand->transform().position();
        EXPECT_NEAR(strand->transform().localScale().x, Vector3::Distance(from, {0, 1, from.z}), 1e-3f);
        EXPECT_NEAR(strand->transform().localScale().y, 0.3f, 1e-4f);
        const int ins = r.sim.log().count("in");
        r.sim.release();
        r.sim.frame();
        EXPECT_EQ(r.sim.log().count("in"), ins + 1) << "one release lets it go once";
        r.sim.seconds(0.3f);
        ASSERT_TRUE(strand);
        EXPECT_NEAR(strand->transform().localScale().x, 0, 1e-3f);
        r.sim.seconds(0.15f);
        EXPECT_FALSE(strand);
        EXPECT_EQ(r.m().Counter, 0);
        EXPECT_TRUE(r.sim.get<engine::BoxCollider2D>(kLeft + "Fish").enabled());

        r.pressCard("Fish");
        ASSERT_TRUE(r.line("Fish").slime);
        EXPECT_FALSE(r.line("Fish").slime == strand) << "a fresh strand";
        r.sim.release();
        r.sim.seconds(0.5f);
        EXPECT_FALSE(r.line("Fish").slime);
        r.noExceptions();
    }
}

// A card of another name is passed over; the strand follows on to its partner and joins there.
TEST(LearningSlime, ACardOfAnotherNameIsIgnored) {
    Road r;
    r.pick(2);
    r.pressCard("Apple");
    r.sim.moveTo(kRight + "Ball");
    r.sim.seconds(0.3f);
    engine::Ref<GameObject> strand = r.line("Apple").slime;
    ASSERT_TRUE(strand);
    EXPECT_NE(strand->tag, "strip");
    EXPECT_TRUE(r.sim.get<engine::BoxCollider2D>(kRight + "Ball").enabled());
    EXPECT_EQ(r.m().Counter, 0);
    const Vector3 ball = r.obj(kRight + "Ball").transform().position();
    EXPECT_NEAR(strand->transform().localScale().x, Vector3::Distance(strand->transform().position(), ball), 0.05f)
        << "the strand keeps following";
    r.sim.moveTo(kRight + "Apple");
    ASSERT_TRUE(r.until([&] { return strand->tag == "strip"; }, 0.3f));
    EXPECT_FALSE(r.sim.get<engine::BoxCollider2D>(kRight + "Apple").enabled());
    EXPECT_EQ(r.m().Counter, 1);
    // While the finger stays down the joined strand takes a tenth of the distance, and keeps it.
    r.sim.frames(2);
    const float d = Vector3::Distance(strand->transform().position(), r.obj(kRight + "Apple").transform().position());
    EXPECT_NEAR(strand->transform().localScale().x, d / 10, 0.05f);
    r.sim.release();
    r.sim.seconds(0.5f);
    EXPECT_TRUE(strand);
    EXPECT_NEAR(strand->transform().localScale().x, d / 10, 0.05f);
    r.noExceptions();
}

// Presses during the flip: the card being flipped takes none (its collider is off), another card
// draws and joins as usual; the crayon over the cards takes none of their presses.
TEST(LearningSlime, PressesDuringTheFlip) {
    Road r;
    r.pick(2);
    r.join("Star", "Star");
    ASSERT_EQ(r.m().Counter, 1);
    r.sim.seconds(0.1f);  // the pair is edge-on
    engine::Ref<GameObject> joined = r.line("Star").slime;
    r.pressCard("Star");
    EXPECT_EQ(r.line("Star").slime, joined) << "no new strand from a joined card";
    r.sim.release();
    r.sim.frame();
    r.join("Ball", "Ball");
    EXPECT_EQ(r.m().Counter, 2);
    EXPECT_EQ(r.line("Ball").slime->tag, "strip");
    r.sim.seconds(0.7f);
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(kLeft + "Star/Joined").enabled());
    EXPECT_TRUE(r.sim.get<engine::SpriteRenderer>(kRight + "Ball/Joined").enabled());
    r.noExceptions();
}

// With more than four pairs the count starts again after the fourth: the fifth counts 1 and the
// done button shows again only at the eighth.
TEST(LearningSlime, PairsCountFromOneAgainAfterTheFourth) {
    std::ifstream in("scenes/Learning.scene.json");
    engine::Json scene = engine::Json::parse(in);
    for (auto& o : scene["objects"]) {
        if (o["name"] == "MatchBoard") {
            for (auto& side : o["children"][0]["children"]) {
                engine::Json more = engine::Json::array();
                for (engine::Json c : side["children"]) {  // a second column of the same pictures
                    c["name"] = c["name"].get<std::string>() + "2";
                    c["position"][0] = c["position"][0].get<float>() / 3;
                    more.push_back(c);
                }
                for (auto& c : more) side["children"].push_back(c);
            }
        }
        if (o["name"] == "Manager") {
            for (const char* list : {"SideA", "SideB"}) {
                engine::Json& l = o["components"][0][list];
                for (std::size_t i = 0, n = l.size(); i < n; ++i) l.push_back(l[i].get<std::string>() + "2");
            }
        }
    }
    Road r(scene, 1);
    r.pick(2);
    std::vector<std::string> names = kPictures;
    for (const std::string& n : kPictures) names.push_back(n + "2");
    for (std::size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        r.obj("/Canvas/DoneButton").setActive(false);
        r.join(names[k], names[k]);
        EXPECT_EQ(r.m().Counter, static_cast<int>(k + 1) % 4);
        EXPECT_EQ(r.shown("/Canvas/DoneButton"), k == 3 || k == 7);
    }
    r.noExceptions();
}

}  // namespace
