#include "care/brush/brush_level.h"

#include <optional>
#include <string>

#include "care/brush/spa_drag.h"
#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care {

using common::need;
using engine::GameObject;
using engine::Vector3;

namespace {

// The sound registry, used without a test: a scene without one ends the calling step.
shell::SoundManager& sounds() {
    return *shell::SoundManager::Instance;
}

void slideLocal(GameObject& obj, Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear, .isLocal = true});
}

GameObject& childOf(GameObject& obj, int index) {
    return obj.transform().getChild(index).gameObject();
}

// Collider off and step lock on: the object takes no more presses and stays where code puts it.
void park(GameObject& obj) {
    need<engine::BoxCollider2D>(obj, "2D box collider").setEnabled(false);
    need<SpaDrag>(obj, "SpaDrag").isStop = true;
}

void raiseSlider(engine::Slider& slider) {
    slider.setValue(slider.value() + 0.007f);
    slider.gameObject().setActive(true);
}

// The splashes a scene must hold under waterSplash: six are dried before the level-up panel.
constexpr int kSplashes = 6;

}  // namespace

void BrushLevel::start() {
    instance = this;
    slideLocal(*Brush, {-3.18f, -1.52f, 0}, 0.5f);
    slideLocal(*past, {-5.89f, -1.19f, 0}, 0.5f);

    // The index is checked before any character is hidden; one that is not ours (a stale value,
    // another game's count) plays the first character.
    int index = engine::Prefs::getInt("CurrentCharacter");
    character_ = engine::inRange(characters.size(), index) ? index : 0;
    for (const ObjectRef& c : characters) c->setActive(false);
    currentCharacter = engine::at(characters, character_);
    currentCharacter->setActive(true);
}

// ---- 1. paste on the brush

void BrushLevel::TouchPaste(GameObject& paste, GameObject& brush) {
    park(paste);
    need<engine::Animator>(paste, "animator").setEnabled(true);
    childOf(brush, 0).setActive(true);
    startCoroutine(FinisPast(), "FinisPast");
}

engine::Routine BrushLevel::FinisPast() {
    co_await engine::waitSeconds(3.5f);
    HitEffect->transform().setPosition(Brush->transform().position());
    HitEffect->play();
    sounds().CompletionSound->play();
    need<shell::ScaleHelper2>(*Brush, "ScaleHelper2").setEnabled(true);
    need<SpaDrag>(*Brush, "SpaDrag").isStop = false;
    FullScreenEffect->play();
    past->setActive(false);
    engine::at(OpenMouth, character_)->setActive(true);
}

// ---- 2. brushing

void BrushLevel::BrushCollider(GameObject& brush, GameObject&) {
    if (!sounds().Teeth->isPlaying()) sounds().Teeth->play();
    raiseSlider(*StatusSlider);
    engine::ParticleSystem& foam = *engine::at(Bubbleparti, character_);
    if (!foam.isPlaying()) foam.play();

    if (StatusSlider->value() < 0.98f) return;

    engine::at(OpenMouth, character_)->setActive(false);
    StatusSlider->gameObject().setActive(false);
    FullScreenEffect->play();
    sounds().CompletionSound->play();
    park(brush);
    slideLocal(*Brush, {-3.68f, -5.93f, 0}, 0.5f);
    slideLocal(*Glass, {3.65f, -1.72f, 0}, 0.5f);
    StatusSlider->setValue(0);
    sounds().Teeth->stop();
}

// ---- 3. rinse and gargle

void BrushLevel::TouchGlass(GameObject& glass, GameObject&) {
    park(glass);
    need<engine::Animator>(glass, "animator").setEnabled(true);
    need<shell::ScaleHelper2>(childOf(glass, 0), "ScaleHelper2").setEnabled(true);
    StatusSlider->setValue(0);
    startCoroutine(FinisGlass(), "FinisGlass");
}

engine::Routine BrushLevel::FinisGlass() {
    co_await engine::waitSeconds(3.5f);
    slideLocal(*Towel, {3.65f, -1.72f, 0}, 0.5f);
    sounds().CompletionSound->play();
    FullScreenEffect->play();
    Glass->setActive(false);
    co_await engine::waitSeconds(0.2f);
    sounds().guggle->play();
    ObjectRef gargle = engine::at(Guggles, character_);
    std::vector<ObjectRef> frames;
    for (engine::Transform* t : gargle->transform().children()) frames.push_back(&t->gameObject());
    for (const ObjectRef& frame : frames) {
        frame->setActive(true);
        co_await engine::waitSeconds(0.2f);
        frame->setActive(false);
    }
    gargle->setActive(false);
    waterSplash->setActive(true);
}

// ---- 4. drying the splashes

void BrushLevel::TowelCollider(GameObject& towel, GameObject& splash) {
    if (!sounds().RubSound->isPlaying()) sounds().RubSound->play();
    raiseSlider(*StatusSlider);
    auto& sr = need<engine::SpriteRenderer>(splash, "sprite renderer");
    cl = sr.color;
    cl.a -= 0.007f;
    sr.color = cl;

    if (sr.color.a > 0.2f) return;

    sounds().RubSound->stop();
    HitEffect->transform().setPosition(splash.transform().position());
    HitEffect->play();
    sounds().CompletionSound->play();
    StatusSlider->setValue(0);
    splash.setActive(false);
    TowelCounter += 1;

    // Once, on the sixth: further splashes dried in the same physics step start nothing again.
    if (TowelCounter != kSplashes) return;
    sounds().RubSound->play();
    sounds().CompletionSound->play();
    StatusSlider->gameObject().setActive(false);
    FullScreenEffect->play();
    need<engine::BoxCollider2D>(towel, "2D box collider").setEnabled(false);
    startCoroutine(LoadNext(), "LoadNext");
}

engine::Routine BrushLevel::LoadNext() {
    co_await engine::waitSeconds(1);
    // The rub sound of the last splash loops; it ends here rather than under the panel.
    sounds().RubSound->stop();
    Towel->setActive(false);
    LevelUp->setActive(true);
}

// ---- buttons

void BrushLevel::home() {
    engine::Prefs::setInt("home", 1);
    gameObject().world().loadScene("MainPage");
}

void BrushLevel::Next() {
    gameObject().world().loadScene("Washroomlevel");
}

void BrushLevel::back() {
    engine::Prefs::setInt("ad", 1);
    gameObject().world().loadScene("WashroomSpa");
}

// ---- registry

void BrushLevel::describe(engine::Describer<BrushLevel>& d) {
    d.field("Brush", &BrushLevel::Brush);
    d.field("past", &BrushLevel::past);
    d.field("characters", &BrushLevel::characters);
    d.field("FullScreenEffect", &BrushLevel::FullScreenEffect);
    d.field("HitEffect", &BrushLevel::HitEffect);
    d.field("Towel", &BrushLevel::Towel);
    d.field("Guggles", &BrushLevel::Guggles);
    d.field("waterSplash", &BrushLevel::waterSplash);
    d.field("StatusSlider", &BrushLevel::StatusSlider);
    d.field("Bubbleparti", &BrushLevel::Bubbleparti);
    d.field("OpenMouth", &BrushLevel::OpenMouth);
    d.field("Glass", &BrushLevel::Glass);
    d.field("TowelCounter", &BrushLevel::TowelCounter);
    d.field("LevelUp", &BrushLevel::LevelUp);
    // Every index the main menu and the tiles can write.
    d.minSize("characters", &BrushLevel::characters, 4);
    d.minSize("Guggles", &BrushLevel::Guggles, 4);
    d.minSize("Bubbleparti", &BrushLevel::Bubbleparti, 4);
    d.minSize("OpenMouth", &BrushLevel::OpenMouth, 4);
    d.require([](const BrushLevel& b) -> std::optional<std::string> {
        int n = 0;
        if (GameObject* parent = b.waterSplash.get())
            for (engine::Transform* t : parent->transform().children())
                if (t->gameObject().compareTag("sp")) ++n;
        if (n >= kSplashes) return std::nullopt;
        return "waterSplash needs at least " + std::to_string(kSplashes) + " splashes tagged \"sp\", has " +
               std::to_string(n);
    });

    d.method("home", &BrushLevel::home);
    d.method("Next", &BrushLevel::Next);
    d.method("back", &BrushLevel::back);

    d.routine("FinisPast", &BrushLevel::FinisPast);
    d.routine("FinisGlass", &BrushLevel::FinisGlass);
    d.routine("LoadNext", &BrushLevel::LoadNext);
}

void registerBrush(engine::Registry& registry) {
    registry.add<BrushLevel>("BrushLevel");
    registerSpaDrag(registry);
}

}  // namespace care
