// World rendering state: the camera's mapping between screen and world and which camera is main,
// sprite renderer fields from scenes and copies, line positions, particle play time.
#include <gtest/gtest.h>

#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;
using engine::Vector3;
using engine::testing::Sim;

// Passing null leaves the camera entry out, so a test can supply its own cameras as objects.
Json scene(Json objects, Json camera = Json{{"size", 5}}) {
    Json s{{"name", "Fixture"}, {"objects", objects}};
    if (!camera.is_null()) s["camera"] = camera;
    return s;
}

TEST(Camera, MapsScreenPixelsToTheOrthographicView) {
    // Each test registers for itself and can therefore run alone; repeated calls do nothing.
    engine::registerPresent();
    Sim sim(
        scene(Json::array(), Json{{"size", 4}, {"position", {2, 1, -10}}, {"backgroundColor", "#102030"}}));
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);
    // The middle pair of hex digits is green: 0x20 is 32, or about 0.125 of 255.
    EXPECT_NEAR(cam->backgroundColor.g, 0x20 / 255.0f, 1e-5);
    struct Case {
        Vector3 screen, world;
    };
    // Half the view's width follows from the 1280 x 720 screen: 4 * 16 / 9 is about 7.11 world
    // units.
    float halfW = 4 * 1280.0f / 720;
    // The screen's centre lands on the camera's position and two opposite corners on the edges of
    // the view. The last point is three quarters across and up, hence half of each half-extent: y
    // = 1 + 0.5 * 4 = 3. World z is -10 plus the screen point's z.
    for (const Case& c :
         {Case{{640, 360, 10}, {2, 1, 0}}, Case{{0, 0, 0}, {2 - halfW, -3, -10}},
          Case{{1280, 720, 100}, {2 + halfW, 5, 90}}, Case{{960, 540, 10}, {2 + halfW / 2, 3, 0}}}) {
        Vector3 w = cam->screenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
        // The round trip must return the starting pixel. The tolerance is wider than for world
        // units because one unit spans 90 pixels here (720 / 8), which magnifies rounding.
        Vector3 back = cam->worldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4);
    }
    // The mapping follows the screen's size and the camera's size.
    sim.world().screen() = {720, 720};
    cam->orthographicSize = 2;
    // On a square screen with size 2 both half-extents are 2, so the bottom-right corner is (2 +
    // 2, 1 - 2).
    Vector3 w = cam->screenToWorldPoint({720, 0, 0});
    EXPECT_NEAR(w.x, 4, 1e-4);
    EXPECT_NEAR(w.y, -1, 1e-4);
    EXPECT_EQ(cam->viewRect(), (engine::Rect{0, -1, 4, 4}));
}

TEST(Camera, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    engine::registerPresent();
    // The first three objects each fail one condition: the tag, being active, or the camera being
    // enabled. Two valid cameras follow, so the order between them is tested as well.
    Json cams = Json::array({
        Json{{"name", "Untagged"}, {"components", Json::array({Json{{"type", "Camera"}}})}},
        Json{{"name", "Off"},
             {"tag", "MainCamera"},
             {"active", false},
             {"components", Json::array({Json{{"type", "Camera"}}})}},
        Json{{"name", "Disabled"},
             {"tag", "MainCamera"},
             {"components", Json::array({Json{{"type", "Camera"}, {"enabled", false}}})}},
        Json{{"name", "First"},
             {"tag", "MainCamera"},
             {"components", Json::array({Json{{"type", "Camera"}}})}},
        Json{{"name", "Second"},
             {"tag", "MainCamera"},
             {"components", Json::array({Json{{"type", "Camera"}}})}},
    });
    // The null camera keeps scene() from adding one, which leaves the list above as the only
    // candidates.
    Sim sim(scene(cams, nullptr));
    // Looks the camera up anew at each call, since the changes below alter the answer.
    auto name = [] {
        return engine::Camera::main() ? engine::Camera::main()->gameObject().name : std::string("none");
    };
    EXPECT_EQ(name(), "First");
    // "Off" comes before "First" in the scene, so it takes over as soon as it is active.
    sim.obj("Off").setActive(true);
    EXPECT_EQ(name(), "Off");
    sim.obj("Off").setActive(false);
    // The tag is read during each search, so changing it at run time is enough to drop the camera.
    sim.obj("First").tag = "Untagged";
    EXPECT_EQ(name(), "Second");
    sim.get<engine::Camera>("Second").setEnabled(false);
    EXPECT_EQ(name(), "none");
}

TEST(SpriteRenderer, SceneFieldsAndCopies) {
    engine::registerPresent();
    // The colour has components above 1 to show that loading keeps them. No "size" is given, so
    // the sprite's own must be used.
    Json obj = Json{{"name", "Dot"},
                    {"position", {1, 2, 0}},
                    {"scale", 2},
                    {"components", Json::array({Json{{"type", "SpriteRenderer"},
                                                     {"sprite", "renderTestBox"},
                                                     {"color", {2, 0.5, 0, 255}},
                                                     {"sortingOrder", 3},
                                                     {"maskInteraction", "visibleInsideMask"},
                                                     {"pivot", {0, 0}},
                                                     {"flipX", true}}})}};
    // drawSize() falls back to this catalogue entry, 1 by 0.5, for the object above.
    engine::SpriteInfo box;
    box.name = "renderTestBox";
    box.size = {1, 0.5f};
    engine::SpriteCatalog::global().add(box);
    Sim sim(scene(Json::array({obj})));
    auto& sr = sim.get<engine::SpriteRenderer>("Dot");
    EXPECT_EQ(sr.color, (engine::Color{2, 0.5f, 0, 255}));  // raw, not clamped
    EXPECT_EQ(sr.maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(sr.drawSize(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(sr.drawPivot(), engine::Vector2(0, 0));
    // Pivot (0, 0) puts the bottom-left corner on the position (1, 2), and scale 2 turns 1 x 0.5
    // into 2 x 1.
    EXPECT_EQ(sr.worldBounds(), (engine::Rect{1, 2, 2, 1}));
    engine::GameObject* copy = engine::Instantiate(sim.obj("Dot"));
    auto* c = copy->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite.name(), "renderTestBox");
    EXPECT_EQ(c->sortingOrder, 3);
    EXPECT_TRUE(c->flipX);
    // A copy must keep both states of an optional field: the pivot that is set and, below, the
    // size that is not.
    EXPECT_EQ(c->pivot, sr.pivot);
    EXPECT_FALSE(c->size.has_value());
    // An unknown enum name makes loading throw; it does not quietly fall back to "none".
    EXPECT_THROW(Sim(scene(Json::array({Json{
                     {"name", "X"},
                     {"components",
                      Json::array({Json{{"type", "SpriteRenderer"}, {"maskInteraction", "sometimes"}}})}}}))),
                 std::exception);
}

TEST(LineRenderer, PositionsGrowAndAreChecked) {
    engine::registerPresent();
    Sim sim(scene(
        Json::array({Json{{"name", "Line"},
                          {"position", {1, 0, 0}},
                          {"components", Json::array({Json{{"type", "LineRenderer"},
                                                           {"positions", Json::array({{0, 0, 0}, {1, 1, 0}})},
                                                           {"useWorldSpace", false}}})}}})));
    auto& line = sim.get<engine::LineRenderer>("Line");
    EXPECT_EQ(line.positionCount(), 2);
    line.setPositionCount(3);
    EXPECT_EQ(line.getPosition(2), Vector3(0, 0, 0));
    line.setPosition(2, {3, 4, 0});
    // The line is kept in local space, so the object's x of 1 is added: (3, 4, 0) becomes (4, 4,
    // 0).
    EXPECT_EQ(line.worldPosition(2), Vector3(4, 4, 0));
    // With three points the last index is 2, so 3 is the first one past the end.
    EXPECT_THROW(line.setPosition(3, {}), engine::IndexOutOfRange);
    EXPECT_THROW(line.setPosition(-1, {}), engine::IndexOutOfRange);
    line.setPositionCount(-2);
    EXPECT_EQ(line.positionCount(), 0);
}

// The child never starts by itself, so if it plays, its parent's play() reached it. The parent's
// short times let a test run through its whole life in a few steps.
Json particles(bool looping, bool playOnAwake) {
    Json child =
        Json{{"name", "Sparks"},
             {"components",
              Json::array({Json{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"duration", 10}}})}};
    return scene(Json::array({Json{{"name", "Burst"},
                                   {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                    {"duration", 0.2},
                                                                    {"startLifetime", 0.1},
                                                                    {"looping", looping},
                                                                    {"playOnAwake", playOnAwake}}})},
                                   {"children", Json::array({child})}}}));
}

TEST(ParticleSystem, PlaysForItsDurationAndItsParticlesLifetime) {
    engine::registerPresent();
    Sim sim(particles(false, true));
    auto& p = sim.get<engine::ParticleSystem>("Burst");
    auto& child = sim.get<engine::ParticleSystem>("Sparks");
    EXPECT_TRUE(p.isPlaying());  // playOnAwake
    EXPECT_FALSE(child.isPlaying());
    // Ten steps of 0.02 s reach the duration of 0.2 s: emission is over, but particles live 0.1 s
    // longer.
    sim.fixedSteps(10);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());
    // Now at 0.28 s, one step before the end.
    sim.fixedSteps(4);
    EXPECT_TRUE(p.isPlaying());
    sim.fixedSteps(1);  // 0.3 s: duration and lifetime are over
    EXPECT_FALSE(p.isPlaying());

    p.play();  // plays the children too
    EXPECT_TRUE(child.isPlaying());
    uint32_t count = p.playCount();
    sim.fixedSteps(3);
    p.play();  // already playing: goes on
    EXPECT_EQ(p.playCount(), count);
    // play() was called between frames, so all three later steps count: 3 * 0.02 s. A restart by
    // the second play() would have reset this to 0.
    EXPECT_NEAR(p.time(), 0.06f, 1e-5);
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(child.isPlaying());
}

TEST(ParticleSystem, LoopingKeepsPlayingAndDeactivationClears) {
    engine::registerPresent();
    Sim sim(particles(true, false));
    auto& p = sim.get<engine::ParticleSystem>("Burst");
    EXPECT_FALSE(p.isPlaying());
    p.play();
    // Two seconds, ten times the duration, after which a one-shot system would long have ended.
    sim.fixedSteps(100);
    EXPECT_TRUE(p.isEmitting());
    // Deactivation stops the system through onDisable().
    sim.obj("Burst").setActive(false);
    EXPECT_FALSE(p.isPlaying());
    p.play();  // an inactive system does not play
    EXPECT_FALSE(p.isPlaying());
}

}  // namespace
