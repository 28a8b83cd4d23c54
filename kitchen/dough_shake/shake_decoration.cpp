// The shake scene's own steps: the start, which dresses the juicer and the glass for the shake
// being made; the juicer poured into the glass; the glass presented with the grids of designs;
// a design rubbed in with the cone over its hidden mask spots; the next-shake button.
//
// The preferences key "ShakeCounter" holds the shake being made, 0 to 3; it indexes the per-shake
// lists (juice and glass layers, button groups, grids, design sprites). After the fourth shake it
// holds 4; the start of "Shake" writes a value outside 0 to 3 back as 0, so a replay or a later
// visit begins a new series, and every per-shake lookup is checked.
#include <string>

#include "common/helpers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/services/preferences.h"
#include "kitchen/dough_shake/cake_making_manager.h"
#include "kitchen/dough_shake/kitchen_steps.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using namespace steps;

namespace {

constexpr const char* kCounterKey = "ShakeCounter";
constexpr int kShakes = 4;
// Where the cone waits between reveals.
constexpr Vector3 kConeHome{-0.7f, 2.25f, 0};

// The pressed button's name as an index below `size`, or -1 (logged) when it is not one.
int buttonIndex(const char* where, std::size_t size) {
    const std::string& name = engine::EventSystem::selectedButton().name;
    int index = 0;
    if (!engine::tryParseInt(name, index) || !engine::inRange(size, index)) {
        engine::log(std::string("CakeMakingManager.") + where + ": button \"" + name +
                    "\" names no entry; ignored.");
        return -1;
    }
    return index;
}

void revealSpot(GameObject& spot) {
    spot.require<engine::CircleCollider2D>().setEnabled(false);
    spot.require<engine::SpriteMask>().setEnabled(true);
    pulse(spot, true);
}

}  // namespace

int CakeMakingManager::shakeIndex() const {
    const int c = engine::Prefs::getInt(kCounterKey);
    return c >= 0 && c < kShakes ? c : -1;
}

// ---- the start of a shake

void CakeMakingManager::startShake() {
    if (shakeIndex() < 0) {
        engine::log("CakeMakingManager.Start: ShakeCounter " + std::to_string(engine::Prefs::getInt(kCounterKey)) +
                    " is past the series; a new series begins.");
        engine::Prefs::setInt(kCounterKey, 0);
    }
    const int shake = shakeIndex();
    startCoroutine(showFruits(), "showFruits");
    childOf(*JocerMachine, 6).require<SpriteRenderer>().sprite = engine::at(JugShakeLayers, shake);
    childOf(*ShakeGlass, 0).require<SpriteRenderer>().sprite = engine::at(GlassShakeLayers, shake);
    auto& layer = childOf(*ShakeGlass, 1).require<SpriteRenderer>();
    tempSprite = layer.sprite;
    auto& stream = childOf(*JocerMachine, 7).require<engine::ParticleSystem>();
    if (shake == 1) {
        layer.sprite = StrawbryGlassLayer;
        stream.startColor = {1, 0, 0, 1};
        return;
    }
    layer.sprite = tempSprite;
    stream.startColor = {1, 1, 1, 1};
    if (shake == 3) stream.startColor = {111 / 255.0f, 53 / 255.0f, 19 / 255.0f, 1};
}

// ---- the juicer poured into the glass

void CakeMakingManager::ShakeGalassTouch() {
    // The shake layer grows while the juicer pours.
    pulse(childOf(*ShakeGlass, 0), true);
    tiltJuicer({0.5f, -2.52f, 0});
}

engine::Routine CakeMakingManager::ShowDecoration() {
    co_await engine::waitSeconds(0.3f);
    childOf(*ShakeGlass, 2).setActive(true);
    linearMove(*ShakeGlass, {0, -1.2f, 0}, 1);
    engine::guard("CakeMakingManager.ShowDecoration", [&] { engine::at(DecoButtons, shakeIndex())->setActive(true); });
    engine::Tween::scaleTo(*ShakeGlass, {.scale = {1, 1, 1}, .time = 0.3f, .ease = engine::Ease::linear});
    engine::Transform& button = NextShakeButton->transform();
    button.setLocalPosition(button.localPosition() + Vector3{0, 250, 0});
}

// ---- grids and designs

void CakeMakingManager::ShowGrid() {
    const int shake = shakeIndex();
    if (shake < 0) return;
    if (Grids.size() < 3) Grids.resize(3);
    const int n = buttonIndex("ShowGrid", Grids.size());
    if (n < 0) return;
    GameObject& parent = *engine::at(GridsParent, shake);
    parent.setActive(true);
    for (int g = 0; g < 3; ++g) Grids[static_cast<std::size_t>(g)] = &childOf(parent, g);
    for (ObjectRef& grid : Grids)
        if (grid)
            engine::Tween::moveTo(*grid, {.position = {0, -450, 0}, .time = 0.5f, .ease = engine::Ease::easeOutBounce,
                                          .isLocal = true});
    engine::Tween::moveTo(*engine::at(Grids, n),
                          {.position = {0, 0, 0}, .time = 0.5f, .ease = engine::Ease::easeOutElastic, .isLocal = true});
}

void CakeMakingManager::Deco1Click() {
    decoClick(1);
}
void CakeMakingManager::Deco2Click() {
    decoClick(2);
}
void CakeMakingManager::Deco3Click() {
    decoClick(3);
}

void CakeMakingManager::decoClick(int part) {
    const int shake = shakeIndex();
    if (shake < 0) return;
    using Sprites = std::vector<engine::Sprite>;
    Sprites* const table[3][kShakes] = {
        {&DecoPart1Sprite, &DecoPart1Sprite2, &DecoPart1Sprite3, &DecoPart1Sprite4},
        {&DecoPart2Sprite, &DecoPart2Sprite2, &DecoPart2Sprite3, &DecoPart2Sprite4},
        {&DecoPart3Sprite, &DecoPart3Sprite2, &DecoPart3Sprite3, &DecoPart3Sprite4},
    };
    const Sprites& sprites = *table[part - 1][shake];
    const int index = buttonIndex("DecoClick", sprites.size());
    if (index < 0) return;
    SpriteRenderer& face = *(part == 1 ? Face1 : part == 2 ? Face2 : Face3);
    SpriteRenderer& preview = *(part == 1 ? Face1N : part == 2 ? Face2N : Face3N);
    ChangeFaces(face, sprites, preview, index);
}

void CakeMakingManager::ChangeFaces(SpriteRenderer& face, const std::vector<engine::Sprite>& FacesSprites,
                                    SpriteRenderer& DummyFaceN, int Index) {
    face.sprite = engine::at(FacesSprites, Index);
    DummyFaceN.sprite = face.sprite;
    DummyFace = &DummyFaceN.gameObject();
    Face1N->gameObject().setActive(false);
    Face2N->gameObject().setActive(false);
    Face3N->gameObject().setActive(false);
    for (engine::Transform* child : face.transform().children()) {
        GameObject& spot = child->gameObject();
        spot.setActive(true);
        spot.require<engine::CircleCollider2D>().setEnabled(true);
        spot.require<engine::SpriteMask>().setEnabled(false);
        pulse(spot, false);
        child->setLocalScale({0.01f, 0.01f, 0.01f});
    }
    collider(*CurrentCone, true);
    auto& drag = CurrentCone->require<MakingDrag>();
    drag.isStop = false;
    drag.isDone = true;
    bounceMove(*CurrentCone, kConeHome, 1);
}

// ---- rubbing a design in

void CakeMakingManager::Face1Touch(GameObject& collision) {
    faceTouch(collision, *Face1, Pic1Counter);
}
void CakeMakingManager::Face2Touch(GameObject& collision) {
    faceTouch(collision, *Face2, Pic2Counter);
}
void CakeMakingManager::Face3Touch(GameObject& collision) {
    faceTouch(collision, *Face3, Pic3Counter);
}

void CakeMakingManager::faceTouch(GameObject& collision, SpriteRenderer& face, int& counter) {
    revealSpot(collision);
    ++counter;
    // The last two spots of a part need not be rubbed.
    if (counter < face.transform().childCount() - 2) return;
    counter = 0;
    DecoParti->play();
    collider(*CurrentCone, false);
    setStepLock(*CurrentCone, true);
    bounceMove(*CurrentCone, kConeHome, 1);
    for (engine::Transform* child : face.transform().children()) revealSpot(child->gameObject());
}

// ---- the next shake

void CakeMakingManager::NextShake() {
    const int current = engine::Prefs::getInt(kCounterKey);
    if (current < 0 || current >= kShakes) {
        engine::log("CakeMakingManager.NextShake: the series is over; ignored.");
        return;
    }
    const int next = current + 1;
    engine::Prefs::setInt(kCounterKey, next);
    if (next != kShakes) {
        gameObject().world().loadScene("Shake");
        return;
    }
    // The series is complete: the panel, and no button to a fifth shake.
    NextShakeButton->setActive(false);
    LevelComplete->setActive(true);
    FullParti->play();
    ItemPlaceSound->play();
}

}  // namespace kitchen
