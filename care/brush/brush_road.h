// Test helper: the road through the tooth-brushing scene on a running Sim, step by step, each step
// checking what it needs to go on. Used by the brushing tests and by the washroom's road, which
// ends in this scene.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "care/brush/brush_level.h"
#include "care/brush/spa_drag.h"
#include "engine/physics/physics.h"
#include "engine/present/audio.h"
#include "engine/present/ui.h"
#include "engine/testing/sim.h"

namespace care::testing {

struct BrushRoad {
    engine::testing::Sim& sim;

    BrushLevel& manager() { return sim.get<BrushLevel>("/Manager"); }
    engine::GameObject& obj(const std::string& p) { return sim.obj(p); }
    engine::Slider& slider() { return sim.get<engine::Slider>("/Canvas/StatusSlider"); }
    bool active(const std::string& p) { return obj(p).activeSelf(); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    bool locked(const std::string& p) { return sim.get<SpaDrag>(p).isStop; }
    bool playing(const std::string& source) { return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying(); }
    float alpha(const std::string& p) { return sim.get<engine::SpriteRenderer>(p).color.a; }
    static std::string splash(int n) { return "/waterSplash/Splash" + std::to_string(n); }

    // Presses on `what` and moves it onto `onto`, frame by frame until `done` holds (at most 1 s);
    // the press lasts until the caller releases.
    template <class Done>
    void dragOnto(const std::string& what, const std::string& onto, Done done) {
        sim.press(what);
        sim.frame();
        sim.moveTo(onto);
        for (int f = 0; f < 60 && !done(); ++f) sim.frame();
        ASSERT_TRUE(done()) << what << " onto " << onto;
    }

    // Holds `what` on `onto` until the slider moves: the first call of the contact step. Answers
    // the physics steps that took.
    int startRubbing(const std::string& what, const std::string& onto) {
        const float from = slider().value();
        sim.press(what);
        sim.frame();
        sim.moveTo(onto);
        int steps = 0;
        while (slider().value() == from && steps < 100) {
            sim.fixedSteps(1);
            ++steps;
        }
        return steps;
    }

    void letGo() {
        sim.release();
        sim.frame();
    }

    // The paste onto the brush; the brush is armed 3.5 s later.
    void paste() {
        sim.seconds(0.6f);  // the brush and the paste slide in
        dragOnto("/toothPast", "/brush", [&] { return !colliderOn("/toothPast"); });
        letGo();
        sim.seconds(3.6f);
    }
    // 140 contact steps of the brush on the mouth; the glass slides in.
    void brush() {
        startRubbing("/brush", "/MouthCollider");
        sim.fixedSteps(139);
        letGo();
        sim.seconds(0.6f);
    }
    // The glass to the mouth; 3.5 s later the towel, then the gargle and the splashes.
    void rinse() {
        dragOnto("/Glass", "/MouthCollider", [&] { return !colliderOn("/Glass"); });
        letGo();
        sim.seconds(3.5f + 0.2f + 0.2f * 4 + 0.3f);
    }
    // The towel held on splash `n` for its 115 steps.
    void dry(int n) {
        startRubbing("/Towel", splash(n));
        sim.fixedSteps(114);
        letGo();
    }
    void toSplashes() {
        paste();
        brush();
        rinse();
    }
};

}  // namespace care::testing
