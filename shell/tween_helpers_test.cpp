#include "shell/tween_helpers.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing/sim.h"
#include "engine/tween/tween.h"

namespace {

using engine::Json;
using engine::testing::Sim;

// Frames of exactly 1/64 s, so that tween progress is exact in float.
constexpr float kDt = 1.0f / 64.0f;

void setUp() {
    engine::registerEngine();
    shell::registerTweenHelpers(engine::Registry::global());
}

void frames(Sim& sim, int n) {
    for (int i = 0; i < n; ++i) sim.frame(kDt);
}

TEST(TweenHelpers, PingPongPulseFreezesWhenDisabledAndCarriesOnWhenEnabled) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Tool", "components": [
            {"type": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": "pingPong", "time": 0.5}]}]})"));
    auto& tr = sim.obj("Tool").transform();
    auto& helper = sim.get<shell::ScaleHelper2>("Tool");

    // One leg is 0.5 s = 32 frames, linear by default.
    const std::vector<std::pair<int, float>> legs = {
        {16, 1.1f}, {16, 1.2f}, {16, 1.1f}, {16, 1.0f}, {8, 1.05f}};
    for (auto [n, expected] : legs) {
        frames(sim, n);
        EXPECT_NEAR(tr.localScale().x, expected, 1e-5f);
        EXPECT_NEAR(tr.localScale().y, expected, 1e-5f);
        EXPECT_FLOAT_EQ(tr.localScale().z, 1.0f);
    }

    helper.setEnabled(false);
    frames(sim, 20);
    EXPECT_NEAR(tr.localScale().x, 1.05f, 1e-5f) << "disabling freezes the pulse where it is";

    // Enabling resumes the paused pulse; the identical new tween is dropped, so the pulse goes on
    // from where it stood instead of starting a fresh leg from 1.05.
    helper.setEnabled(true);
    frames(sim, 8);
    EXPECT_NEAR(tr.localScale().x, 1.1f, 1e-5f);
    frames(sim, 16);
    EXPECT_NEAR(tr.localScale().x, 1.2f, 1e-5f);
}

// Each member's tween kind, space and ease: easeInQuad is at a quarter of the way at half time,
// except for MoveHelperGen, which always moves linearly.
TEST(TweenHelpers, EachMemberTweensItsOwnValueWithItsEase) {
    setUp();
    struct Case {
        const char* name;
        const char* helper;
        std::function<float(engine::Transform&)> probe;
        float atHalf, atEnd;
    };
    const std::vector<Case> cases = {
        {"scale", R"({"type": "ScaleHelper2", "FinalScale": [3, 3, 1], "easeType": "easeInQuad"})",
         [](engine::Transform& t) { return t.localScale().x; }, 1.5f, 3.0f},
        // Under a parent turned by 30 degrees, the child at world 0: the target is a world angle.
        {"rotate", R"({"type": "RotateHelper", "FinalScale": [0, 0, 80], "easeType": "easeInQuad"})",
         [](engine::Transform& t) { return t.eulerAngles().z; }, 20.0f, 80.0f},
        // Under a parent at (5, 1): the target is a local position.
        {"move", R"({"type": "MoveHelperGen", "FinalScale": [2, 0, 0], "easeType": "easeInQuad"})",
         [](engine::Transform& t) { return t.localPosition().x; }, 1.0f, 2.0f},
        // Defaults: to (0, 0, 0), linear, 1 s, no loop.
        {"defaults", R"({"type": "ScaleHelper2"})", [](engine::Transform& t) { return t.localScale().x; },
         0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json scene = Json::parse(R"({"name": "Fixture", "objects": [
            {"name": "Parent", "position": [5, 1, 0], "rotation": 30, "children": [
                {"name": "Child", "rotation": -30, "components": []}]}]})");
        scene["objects"][0]["children"][0]["components"].push_back(Json::parse(c.helper));
        Sim sim(scene);
        auto& tr = sim.obj("Child").transform();
        frames(sim, 32);
        EXPECT_NEAR(c.probe(tr), c.atHalf, 1e-3f);
        frames(sim, 32);
        EXPECT_NEAR(c.probe(tr), c.atEnd, 1e-3f);
        frames(sim, 64);
        EXPECT_NEAR(c.probe(tr), c.atEnd, 1e-3f) << "without a loop the tween stays at its target";
    }
}

TEST(TweenHelpers, DisablingFreezesAGamesSlideAndEnablingLetsItFinish) {
    setUp();
    // The pulse target equals the object's scale: it runs and loops but changes nothing visible.
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Tool", "components": [
            {"type": "ScaleHelper2", "enabled": false, "FinalScale": [1, 1, 1], "loopType": "pingPong",
             "time": 0.25}]}]})"));
    engine::GameObject& tool = sim.obj("Tool");
    auto& helper = sim.get<shell::ScaleHelper2>("Tool");
    engine::MoveOptions slide;
    slide.position = {4, 0, 0};
    slide.ease = engine::Ease::linear;
    engine::Tween::moveTo(tool, slide);

    frames(sim, 16);
    EXPECT_NEAR(tool.transform().position().x, 1.0f, 1e-5f);
    helper.setEnabled(true);
    frames(sim, 16);
    EXPECT_NEAR(tool.transform().position().x, 2.0f, 1e-5f) << "enabling leaves a running slide alone";

    helper.setEnabled(false);
    frames(sim, 30);
    EXPECT_NEAR(tool.transform().position().x, 2.0f, 1e-5f) << "the slide is paused with the pulse";

    helper.setEnabled(true);
    frames(sim, 32);
    EXPECT_FLOAT_EQ(tool.transform().position().x, 4.0f);
    frames(sim, 200);
    EXPECT_EQ(engine::Tween::count(tool), 1) << "the pulse keeps looping";
    EXPECT_FLOAT_EQ(tool.transform().localScale().x, 1.0f);
}

TEST(TweenHelpers, DestroyingTheHelperPausesTweensStartedInTheSameStep) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Tool", "components": [
            {"type": "ScaleHelper2", "FinalScale": [2, 2, 1], "loopType": "loop", "time": 0.5}]}]})"));
    engine::GameObject& tool = sim.obj("Tool");
    frames(sim, 16);
    const float scale = tool.transform().localScale().x;

    engine::MoveOptions slide;
    slide.position = {4, 0, 0};
    engine::Tween::moveTo(tool, slide);
    engine::Destroy(&sim.get<shell::ScaleHelper2>("Tool"));
    frames(sim, 40);
    EXPECT_FLOAT_EQ(tool.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(tool.transform().localScale().x, scale);
}

}  // namespace
