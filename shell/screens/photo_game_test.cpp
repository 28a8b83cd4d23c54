// The photo game on its real scene: the start step (stored character, interstitial on every
// start), background picks, the capture with its guarded face step, the finger-drawing rules, and a
// play-through.
#include "shell/screens/photo_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/fake_ads.h"
#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "engine/playback/input_player.h"
#include "shell/ads_controller.h"
#include "shell/screens/register_screens.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Sim;
using engine::testing::SimInput;
using shell::DrawLine;
using shell::GoogleAdMobController;
using shell::PictureManager;

class PhotoGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shell::registerScreens(); }

    static PictureManager& manager(Sim& sim) { return sim.get<PictureManager>("Manager"); }
    static DrawLine& drawing(Sim& sim) { return sim.get<DrawLine>("DrawingLayer"); }
    static std::string character(int i) { return "/Characters/Character" + std::to_string(i); }
    static engine::AudioSource& sound(Sim& sim, const std::string& name) {
        return sim.get<engine::AudioSource>("/SoundManager/" + name);
    }
    // Loads the scene again with `CurrentCharacter` stored, and runs its start step.
    static void startWith(Sim& sim, int stored) {
        engine::Prefs::setInt("CurrentCharacter", stored);
        sim.world().loadScene("PhotoGame");
        sim.frames(2);  // loaded at the end of the first frame, started in the second
    }
    // The interface's press on a button: it is selected, then the handler runs.
    static void pressButton(GameObject& button, void (PictureManager::*handler)(), PictureManager& m) {
        engine::EventSystem::setSelectedGameObject(&button);
        (m.*handler)();
    }
    // A tap on the camera button that takes two frames, as a finger's does: the drawing layer is
    // switched on by the release, after the press has gone by.
    static void tapCamera(Sim& sim) {
        sim.press("/Canvas/CameraButton");
        sim.frame();
        sim.release();
        sim.frame();
    }
    static void pressAt(Sim& sim, Vector2 world) {
        SimInput::pressAt(sim.world(), SimInput::worldToScreen(sim.world(), world));
        sim.frame();
    }
    static void moveTo(Sim& sim, Vector2 world) {
        sim.moveTo(world.x, world.y);
        sim.frame();
    }
    static void release(Sim& sim) {
        sim.release();
        sim.frame();
    }
    // The strokes: copies of the line template.
    static std::vector<GameObject*> strokes(Sim& sim) {
        std::vector<GameObject*> out;
        for (GameObject* g : sim.world().objects())
            if (g->name == "LineTemplate(Clone)") out.push_back(g);
        return out;
    }
    static std::vector<Vector2> linePoints(GameObject& stroke) {
        std::vector<Vector2> out;
        for (Vector3 p : stroke.getComponent<engine::LineRenderer>()->positions) {
            EXPECT_EQ(p.z, 0.0f);
            out.push_back({p.x, p.y});
        }
        return out;
    }
    static void expectPoints(const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << "point " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << "point " << i;
        }
    }
    static int count(Sim& sim, const std::string& prefix) {
        int n = 0;
        for (const std::string& line : sim.log().lines())
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

// ---- start step

TEST_F(PhotoGameTest, StartShowsTheStoredCharacterOrTheFirstOneForAnIndexWeDoNotHave) {
    struct Case {
        int stored, shown;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {1000, 0}};
    Sim sim("PhotoGame");
    sim.frame();
    for (const Case& c : cases) {
        SCOPED_TRACE("CurrentCharacter " + std::to_string(c.stored));
        startWith(sim, c.stored);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sim.obj(character(i)).activeSelf(), i == c.shown) << "character " << i;
        EXPECT_EQ(manager(sim).currentCharacter.get(), &sim.obj(character(c.shown)));
        EXPECT_TRUE(sim.obj("/Canvas/BgScroller").activeSelf());
        EXPECT_FALSE(sim.obj("DrawingLayer").activeSelf());
        EXPECT_EQ(PictureManager::Instance.get(), &manager(sim));
    }
}

TEST_F(PhotoGameTest, TheInterstitialIsAskedForOnEveryStartOfTheScene) {
    engine::MainThreadQueue::instance().markMainThread();
    auto fake = std::make_shared<engine::ads::FakeAds>();
    engine::ads::setCurrent(fake);
    {
        Sim sim("PhotoGame");
        GameObject* ads = sim.world().createObject("Ads");
        ads->addComponent<GoogleAdMobController>();  // persistent, as the first scene's is
        sim.frame();
        const std::string notReady = "Interstitial ad is not ready yet.";
        EXPECT_EQ(count(sim, notReady), 1);
        for (int visit = 2; visit <= 3; ++visit) {
            sim.world().loadScene("PhotoGame");
            sim.frames(2);
            EXPECT_EQ(count(sim, notReady), visit);
        }
    }
    engine::ads::setCurrent(nullptr);
    engine::MainThreadQueue::instance().drain();
}

// ---- background picks

TEST_F(PhotoGameTest, EveryBackgroundPickShowsItsPictureAndReplaysTheCelebration) {
    Sim sim("PhotoGame");
    sim.frame();
    auto& bg = sim.get<engine::Image>("/Background");
    auto& animator = sim.get<engine::Animator>(character(0));
    auto& effect = sim.get<engine::ParticleSystem>("/Effect");
    const uint32_t effectPlays = effect.playCount();
    int picks = 0;
    for (int index : {2, 4, 2, 0}) {
        SCOPED_TRACE("button " + std::to_string(index));
        const std::string button = "/Canvas/BgScroller/Content/" + std::to_string(index);
        sim.click(button);
        sim.frame();
        ++picks;
        EXPECT_EQ(bg.sprite, manager(sim).bgimages.at(index));
        EXPECT_EQ(animator.currentState(), "clap");
        EXPECT_LT(animator.stateTime(), 0.05f);  // started again
        EXPECT_TRUE(effect.isPlaying());
        EXPECT_EQ(sound(sim, "CompletionSound").playCount(), static_cast<uint32_t>(picks));
        EXPECT_EQ(sound(sim, "HappySound").playCount(), static_cast<uint32_t>(picks));
        // The button's scale is punched and settles back after 0.5 s.
        float swing = 0;
        for (int f = 0; f < 36; ++f) {
            sim.frame();
            swing = std::max(swing, std::abs(sim.obj(button).transform().localScale().x - 1));
        }
        EXPECT_GT(swing, 0.2f);
        EXPECT_EQ(sim.obj(button).transform().localScale(), Vector3::one());
        sim.seconds(1.5f);  // the particles end
        EXPECT_FALSE(effect.isPlaying());
    }
    EXPECT_EQ(effect.playCount() - effectPlays, 4u);
}

TEST_F(PhotoGameTest, AButtonThatNamesNoBackgroundIsIgnored) {
    Sim sim("PhotoGame");
    sim.frame();
    auto& bg = sim.get<engine::Image>("/Background");
    const engine::Sprite before = bg.sprite;
    for (const char* name : {"6", "-1", "x", "", "2 ", "99999999999"}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        GameObject* button = sim.world().createObject(name);
        engine::EventSystem::setSelectedGameObject(button);
        const engine::MethodCall call{.target = &sim.obj("Manager"), .method = "changeBg"};
        EXPECT_TRUE(call.invoke());
        sim.seconds(0.3f);
        EXPECT_EQ(bg.sprite, before);
        EXPECT_EQ(button->transform().localScale(), Vector3::one());
        EXPECT_FALSE(sim.get<engine::ParticleSystem>("/Effect").isPlaying());
        EXPECT_NE(sim.get<engine::Animator>(character(0)).currentState(), "clap");
        EXPECT_EQ(sound(sim, "CompletionSound").playCount(), 0u);
        EXPECT_EQ(sound(sim, "HappySound").playCount(), 0u);
    }
}

// ---- capture

TEST_F(PhotoGameTest, CaptureFramesTheCharacterAndSwitchesOnDrawingWhateverTheFaceStepFinds) {
    enum class Face { Present, NoObject, NoEyeClose, NoRenderer };
    struct Case {
        const char* what;
        Face face;
        bool logged;
    };
    const Case cases[] = {{"the face", Face::Present, false},
                          {"no FaceImage", Face::NoObject, true},
                          {"a face without EyeClose", Face::NoEyeClose, true},
                          {"closed eyes without a renderer", Face::NoRenderer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim sim("PhotoGame");
        startWith(sim, 1);
        const std::string face = character(1) + "/Body/FaceImage";
        GameObject& closed = sim.obj(face + "/CloseEye");
        if (c.face == Face::NoObject) sim.obj(face).name = "Face";
        if (c.face == Face::NoEyeClose) engine::Destroy(sim.obj(face).getComponent<shell::EyeClose>());
        if (c.face == Face::NoRenderer) engine::Destroy(closed.getComponent<engine::SpriteRenderer>());
        sim.frame();

        tapCamera(sim);
        GameObject& shown = sim.obj(character(1));
        EXPECT_FALSE(sim.obj("/Canvas/CameraButton").activeSelf());
        EXPECT_TRUE(sim.get<engine::ParticleSystem>("/Effect").isPlaying());
        EXPECT_TRUE(sim.obj("/BlackLayer").activeSelf());
        EXPECT_FALSE(sim.get<engine::Animator>(character(1)).enabled());
        EXPECT_TRUE(sim.obj("/PhotoFrame").activeSelf());
        EXPECT_EQ(shown.transform().localScale(), (Vector3{0.57f, 0.57f, 0.57f}));
        EXPECT_EQ(shown.transform().localPosition(), Vector3::zero());
        EXPECT_FALSE(sim.obj("/Canvas/BgScroller").activeSelf());
        EXPECT_FALSE(sim.get<shell::ScaleHelper2>(character(1) + "/Body").enabled());
        EXPECT_TRUE(sim.obj("DrawingLayer").activeSelf());
        EXPECT_EQ(sound(sim, "binSound").playCount(), 1u);
        EXPECT_TRUE(strokes(sim).empty());  // the camera tap draws nothing
        if (c.face != Face::NoRenderer) {
            EXPECT_EQ(closed.getComponent<engine::SpriteRenderer>()->enabled(), c.face != Face::Present);
        }
        // The hidden characters' faces are not touched.
        EXPECT_TRUE(sim.get<engine::SpriteRenderer>(character(0) + "/Body/FaceImage/CloseEye").enabled());
        EXPECT_EQ(count(sim, "Exception in PictureManager.capture (FaceImage)"), c.logged ? 1 : 0);
        EXPECT_EQ(count(sim, "Exception in PictureManager.capture:"), 0);
    }
}

// ---- drawing

TEST_F(PhotoGameTest, NothingIsDrawnBeforeTheCaptureOrWhenTheLayerComesOnUnderAHeldPointer) {
    Sim sim("PhotoGame");
    sim.frame();
    pressAt(sim, {-3, 1});
    moveTo(sim, {-2, 1});
    release(sim);
    EXPECT_TRUE(strokes(sim).empty());

    // Held while the capture switches the layer on: no point was recorded, so the drag adds none.
    pressAt(sim, {-3, 1});
    pressButton(sim.obj("/Canvas/CameraButton"), &PictureManager::capture, manager(sim));
    moveTo(sim, {-2, 1});
    moveTo(sim, {-1, 1});
    EXPECT_TRUE(strokes(sim).empty());
    EXPECT_TRUE(drawing(sim).fingerPositions.empty());
    release(sim);
    EXPECT_EQ(sound(sim, "RubSound").playCount(), 0u);
}

TEST_F(PhotoGameTest, StrokesGrowFromTheLastAppendedPointAndStayUntilTheSceneGoes) {
    Sim sim("PhotoGame");
    sim.frame();
    tapCamera(sim);

    // A tap without moving: a stroke of two identical points.
    pressAt(sim, {-4, 2});
    release(sim);
    ASSERT_EQ(strokes(sim).size(), 1u);
    GameObject& tap = *strokes(sim)[0];
    EXPECT_TRUE(tap.activeSelf());
    EXPECT_EQ(tap.transform().position(), Vector3::zero());
    expectPoints(linePoints(tap), {{-4, 2}, {-4, 2}});
    EXPECT_EQ(drawing(sim).CurrentLine.get(), &tap);

    // A slow drag, 0.06 a frame: a point only once the pointer is more than 0.1 from the last
    // appended one (0.12 away), never because it moved 0.06 since the frame before.
    pressAt(sim, {0, 0});
    for (int i = 1; i <= 6; ++i) moveTo(sim, {0.06f * static_cast<float>(i), 0});
    // Back towards the last point: within 0.1 of it, nothing.
    moveTo(sim, {0.30f, 0});
    // Just under 0.1 away is not enough; beyond it is.
    moveTo(sim, {0.36f, 0.09f});
    moveTo(sim, {0.36f, 0.2f});
    ASSERT_EQ(strokes(sim).size(), 2u);
    GameObject& drag = *strokes(sim)[1];
    const std::vector<Vector2> dragged{{0, 0}, {0, 0}, {0.12f, 0}, {0.24f, 0}, {0.36f, 0}, {0.36f, 0.2f}};
    expectPoints(linePoints(drag), dragged);
    expectPoints(drawing(sim).fingerPositions, dragged);
    release(sim);

    // The earlier stroke is untouched; both stay, and go with the scene.
    expectPoints(linePoints(tap), {{-4, 2}, {-4, 2}});
    sim.seconds(5);
    EXPECT_EQ(strokes(sim).size(), 2u);
    sim.world().loadScene("PhotoGame");
    sim.frame();
    EXPECT_TRUE(strokes(sim).empty());
}

TEST_F(PhotoGameTest, TheRubSoundStartsWithTheFirstPointIsNotRestartedWhilePlayingAndStopsOnRelease) {
    Sim sim("PhotoGame");
    sim.frame();
    tapCamera(sim);
    auto& rub = sound(sim, "RubSound");  // a 0.8 s clip

    pressAt(sim, {0, 0});
    EXPECT_FALSE(rub.isPlaying());  // the press alone adds no point
    moveTo(sim, {0.5f, 0});
    EXPECT_TRUE(rub.isPlaying());
    EXPECT_EQ(rub.playCount(), 1u);
    moveTo(sim, {1.0f, 0});
    moveTo(sim, {1.5f, 0});
    EXPECT_EQ(rub.playCount(), 1u);  // still playing: not started again
    sim.seconds(1.0f);               // held still: the clip runs out
    EXPECT_FALSE(rub.isPlaying());
    moveTo(sim, {2.0f, 0});
    EXPECT_EQ(rub.playCount(), 2u);
    release(sim);
    EXPECT_FALSE(rub.isPlaying());
    EXPECT_EQ(drawing(sim).fingerPositions.size(), 6u);
}

// ---- the main road, through the scene's own buttons

TEST_F(PhotoGameTest, PlayThroughPickBackgroundsTakeThePhotoDrawAndGoHome) {
    Sim sim("PhotoGame");
    sim.frame();
    auto& bg = sim.get<engine::Image>("/Background");
    sim.click("/Canvas/BgScroller/Content/3");
    sim.seconds(1);
    EXPECT_EQ(bg.sprite, manager(sim).bgimages.at(3));
    // The last background is past the edge of the list: scroll, then pick it.
    sim.get<engine::ScrollRect>("/Canvas/BgScroller").setHorizontalNormalizedPosition(1);
    sim.frame();
    sim.click("/Canvas/BgScroller/Content/5");
    sim.seconds(1);
    EXPECT_EQ(bg.sprite, manager(sim).bgimages.at(5));
    EXPECT_EQ(sound(sim, "HappySound").playCount(), 2u);

    tapCamera(sim);
    EXPECT_TRUE(sim.obj("DrawingLayer").activeSelf());
    pressAt(sim, {-2, 1});
    moveTo(sim, {-1, 1.5f});
    moveTo(sim, {0, 1});
    release(sim);
    ASSERT_EQ(strokes(sim).size(), 1u);
    expectPoints(linePoints(*strokes(sim)[0]), {{-2, 1}, {-2, 1}, {-1, 1.5f}, {0, 1}});
    EXPECT_FALSE(sound(sim, "RubSound").isPlaying());

    manager(sim).Home();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(sim.world().pendingScene(), std::optional<std::string>("MainPage"));
    // And through the button.
    sim.world().loadScene("PhotoGame");
    sim.frame();
    engine::Prefs::setInt("home", 0);
    sim.click("/Canvas/HomeButton");
    sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(sim.scene(), "MainPage");
}

}  // namespace
