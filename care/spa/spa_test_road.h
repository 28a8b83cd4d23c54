// The bath game's scene as its tests walk it: a Sim on the real scene file with the steps the
// road takes (press, drag onto, release, sweep across overlays) and the state it checks.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "care/register_care.h"
#include "care/spa/drag2.h"
#include "care/spa/spa_manager.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/testing/sim.h"
#include "shell/screens/register_screens.h"

namespace spa_test {

using care::Drag2;
using care::SpaManager;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

inline void setUp() {
    care::registerCare();
    shell::registerScreens();  // the roads start or end on the main menu
}

inline bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

inline constexpr const char* kBody = "/DummyCollider";
inline constexpr const char* kHead = "/headCollider";
inline constexpr const char* kTub = "/ToolCollider";
inline constexpr const char* kBottle = "/BottleHolder/BubbleBottle";
inline constexpr const char* kShampoo = "/ShampooHolder/shampo";
inline constexpr const char* kSoap = "/SoapHolder/soap";
inline constexpr const char* kShower = "/ShowerHolder/shower";
inline constexpr const char* kDryer = "/DryerHolder/Dryer";
inline constexpr const char* kTowel = "/TowelHolder/towel";

// The road through the scene, step by step; each step checks what it needs to go on.
struct Road {
    Sim sim;
    explicit Road(const std::string& scene = "SpaLevel", uint32_t seed = 7) : sim(scene, seed) {}

    SpaManager& manager() { return sim.get<SpaManager>("/Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    Drag2& drag(const std::string& p) { return sim.get<Drag2>(p); }
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    bool playing(const std::string& source) {
        return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying();
    }
    bool spriteOn(const std::string& p) { return sim.get<engine::SpriteRenderer>(p).enabled(); }
    // The shown character's path.
    std::string character() { return manager().CurrentCharacter->path(); }
    std::string hair() { return character() + "/Head/Hair"; }
    engine::Animator& animator() { return sim.get<engine::Animator>(character()); }
    Vector3 pos(const std::string& p) { return obj(p).transform().position(); }

    // Copies of a template: roots named like it.
    int copies(const std::string& name) {
        int n = 0;
        for (GameObject* g : sim.world().objects())
            if (g->name == name + "(Clone)" && !g->transform().parent() && !g->destroyed()) ++n;
        return n;
    }

    void press(const std::string& p) {
        sim.press(p);
        sim.frame();
    }
    void moveTo(const std::string& p, float settle = 0.1f) {
        sim.moveTo(p);
        sim.seconds(settle);
    }
    void release() {
        sim.release();
        sim.frame();
    }

    void openTap() {
        press("/Null");
        release();
    }
    void fill() {
        openTap();
        sim.seconds(5.05f);
    }
    // Presses the toy, drags it onto the body and lets go there.
    void dropOnBody(const std::string& toy) {
        press(toy);
        moveTo(kBody);
        release();
    }
    // Drags the tool across every overlay of `tag` on the shown character, then lets go.
    void sweep(const std::string& tool, const std::string& tag) {
        press(tool);
        for (int k = 1; k <= overlays(tag); ++k) moveTo(character() + "/" + tag + std::to_string(k));
        release();
    }
    int overlays(const std::string& tag) { return tag == "waterDrop" ? 4 : 3; }
    std::vector<bool> overlayStates(const std::string& tag) {
        std::vector<bool> out;
        for (int k = 1; k <= overlays(tag); ++k)
            out.push_back(spriteOn(character() + "/" + tag + std::to_string(k)));
        return out;
    }
    // How many of the hair's children besides the blown hair (child 0) are shown, and how many
    // there are.
    std::pair<int, int> combedChildren() {
        engine::Transform& hair = obj(this->hair()).transform();
        int shown = 0;
        for (int i = 1; i < hair.childCount(); ++i)
            shown += hair.getChild(i).gameObject().activeSelf() ? 1 : 0;
        return {shown, hair.childCount() - 1};
    }
    bool hairBlown() {
        return !spriteOn(hair()) && obj(hair() + "/Blown").activeSelf() && combedChildren().first == 0;
    }
    bool hairCombed() {
        auto [shown, all] = combedChildren();
        return spriteOn(hair()) && !obj(hair() + "/Blown").activeSelf() && shown == all && all > 0;
    }
    bool airPlaying() { return sim.get<engine::ParticleSystem>("/DryerHolder/Dryer/Air").isPlaying(); }

    void noExceptions() {
        EXPECT_FALSE(sim.log().contains("Exception in")) << ::testing::PrintToString(sim.log().lines());
    }
};

}  // namespace spa_test
