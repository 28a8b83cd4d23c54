/*
 * Runs the tooth-brushing scene as a chain in which a finished tool is put out of action and the
 * next one is brought in. Contact handlers do the work of one physics step, and hand whatever has
 * to wait to a coroutine that unlocks or slides in what follows. The index fixed in start picks
 * the entry of each per-character list, so mouth, foam and gargle belong to the shown character.
 * Brushing and drying share one status slider, which is therefore set back to zero whenever a
 * stage ends. The registration code binds members to names and states what a scene must contain.
 */
#include "care/brush/brush_level.h"

#include <optional>
#include <string>

#include "care/brush/spa_drag.h"
#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care {

using common::childOf;
using common::slideLocal;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

// One contact step of progress. Showing the slider here means the first contact reveals it, and
// contact after it was hidden reveals it again.
void raiseSlider(engine::Slider& slider) {
    slider.setValue(slider.value() + 0.007f);
    slider.gameObject().setActive(true);
}

// The splashes a scene must hold under waterSplash: six are dried before the level-up panel.
constexpr int kSplashes = 6;

}  // namespace

// Publishes the instance the drag components call through, then starts the two slides. All
// characters are hidden before one is shown, so a single one stays visible whatever the scene file
// left active.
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
    // Parking locks the paste and switches its collider off, so the same contact cannot start the
    // coroutine twice.
    common::park<SpaDrag>(paste);
    paste.require<engine::Animator>().setEnabled(true);
    childOf(brush, 0).setActive(true);
    startCoroutine(FinisPast(), "FinisPast");
}

engine::Routine BrushLevel::FinisPast() {
    co_await engine::waitSeconds(3.5f);
    // The effect is shared with the splashes, so it is moved to the brush before it plays.
    HitEffect->transform().setPosition(Brush->transform().position());
    HitEffect->play();
    SoundManager::play(&SoundManager::CompletionSound);
    Brush->require<shell::ScaleHelper2>().setEnabled(true);
    // The brush has been locked since the scene began; from here it can be dragged.
    Brush->require<SpaDrag>().isStop = false;
    FullScreenEffect->play();
    past->setActive(false);
    engine::at(OpenMouth, character_)->setActive(true);
}

// ---- 2. brushing

void BrushLevel::BrushCollider(GameObject& brush, GameObject&) {
    // This handler runs every physics step of contact, so the sound and the foam are started only
    // when they are not already playing.
    if (!SoundManager::isPlaying(&SoundManager::Teeth)) SoundManager::play(&SoundManager::Teeth);
    raiseSlider(*StatusSlider);
    engine::ParticleSystem& foam = *engine::at(Bubbleparti, character_);
    if (!foam.isPlaying()) foam.play();

    // From zero, 139 steps give 0.973 and return here; the 140th gives 0.98 and goes on.
    if (StatusSlider->value() < 0.98f) return;

    engine::at(OpenMouth, character_)->setActive(false);
    StatusSlider->gameObject().setActive(false);
    FullScreenEffect->play();
    SoundManager::play(&SoundManager::CompletionSound);
    common::park<SpaDrag>(brush);
    slideLocal(*Brush, {-3.68f, -5.93f, 0}, 0.5f);
    slideLocal(*Glass, {3.65f, -1.72f, 0}, 0.5f);
    // Drying fills the same slider, so it must start from zero again.
    StatusSlider->setValue(0);
    SoundManager::stop(&SoundManager::Teeth);
}

// ---- 3. rinse and gargle

void BrushLevel::TouchGlass(GameObject& glass, GameObject&) {
    common::park<SpaDrag>(glass);
    glass.require<engine::Animator>().setEnabled(true);
    childOf(glass, 0).require<shell::ScaleHelper2>().setEnabled(true);
    StatusSlider->setValue(0);
    startCoroutine(FinisGlass(), "FinisGlass");
}

engine::Routine BrushLevel::FinisGlass() {
    co_await engine::waitSeconds(3.5f);
    slideLocal(*Towel, {3.65f, -1.72f, 0}, 0.5f);
    SoundManager::play(&SoundManager::CompletionSound);
    FullScreenEffect->play();
    Glass->setActive(false);
    co_await engine::waitSeconds(0.2f);
    SoundManager::play(&SoundManager::guggle);
    ObjectRef gargle = engine::at(Guggles, character_);
    // The frames are gathered before the first wait, so the loop below does not walk the live
    // child list across suspensions. Four frames take 0.8 s in all.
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
    if (!SoundManager::isPlaying(&SoundManager::RubSound)) SoundManager::play(&SoundManager::RubSound);
    raiseSlider(*StatusSlider);
    auto& sr = splash.require<engine::SpriteRenderer>();
    // The colour is copied out, faded and written back on each call; the member carries nothing
    // from one splash to the next.
    cl = sr.color;
    cl.a -= 0.007f;
    sr.color = cl;

    // The splash's own alpha decides, not the slider, which rises twice as fast with two splashes
    // under the towel. From alpha 1, 114 steps leave 0.202 and the 115th leaves 0.195.
    if (sr.color.a > 0.2f) return;

    SoundManager::stop(&SoundManager::RubSound);
    HitEffect->transform().setPosition(splash.transform().position());
    HitEffect->play();
    SoundManager::play(&SoundManager::CompletionSound);
    StatusSlider->setValue(0);
    splash.setActive(false);
    TowelCounter += 1;

    // Once, on the sixth: further splashes dried in the same physics step start nothing again.
    if (TowelCounter != kSplashes) return;
    SoundManager::play(&SoundManager::RubSound);
    SoundManager::play(&SoundManager::CompletionSound);
    StatusSlider->gameObject().setActive(false);
    FullScreenEffect->play();
    // With its collider off, the towel makes no further contacts during the second before the
    // panel.
    towel.require<engine::BoxCollider2D>().setEnabled(false);
    startCoroutine(LoadNext(), "LoadNext");
}

engine::Routine BrushLevel::LoadNext() {
    co_await engine::waitSeconds(1);
    // The rub sound of the last splash loops; it ends here rather than under the panel.
    SoundManager::stop(&SoundManager::RubSound);
    Towel->setActive(false);
    LevelUp->setActive(true);
}

// ---- buttons

void BrushLevel::home() {
    common::goHome(gameObject().world());
}

void BrushLevel::Next() {
    gameObject().world().loadScene("Washroomlevel");
}

void BrushLevel::back() {
    // Written before the load is requested, so the flag is stored even if the scene cannot be
    // loaded.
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
    // The start step checks the index against characters alone and then uses it on these three
    // lists, so they are held to the same minimum.
    d.minSize("Guggles", &BrushLevel::Guggles, 4);
    d.minSize("Bubbleparti", &BrushLevel::Bubbleparti, 4);
    d.minSize("OpenMouth", &BrushLevel::OpenMouth, 4);
    // Counts direct children only, by tag. With no waterSplash set the count stays 0 and the check
    // reports that; with fewer than six the counter could never reach the value that opens the
    // panel.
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

// Registers SpaDrag as well, since the handlers above require that component on the paste, brush
// and glass.
void registerBrush(engine::Registry& registry) {
    registry.add<BrushLevel>("BrushLevel");
    registerSpaDrag(registry);
}

}  // namespace care
