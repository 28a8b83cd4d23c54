/*
 * Runs the diaper change as a chain of stages, each switching on what the next one needs:
 * pacifier, opening the strips, used diaper into the bin, four tools, rubbing hand, new diaper,
 * decoration and closing the strips. Contacts and strip presses arrive from the drag rows, the
 * decoration handlers read the selected button, and coroutines fill the pauses. One counter serves
 * the opening, tool and closing stages in turn and must be 0 when each begins; one slider measures
 * both tool and hand work.
 */
#include "care/diaper/diaper_manager.h"

#include <string>

#include "care/diaper/diaper_drag_rows.h"
#include "common/drag.h"
#include "common/drag_pattern.h"
#include "common/helpers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care {

using common::childOf;
using common::park;
using common::punch;
using common::shiftAlpha;
using common::slideLocal;
using common::slideWorld;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

void DiaperManager::awake() {
    // Published in awake so that the drag rows can reach the manager before the start methods run.
    Instance = this;
}

void DiaperManager::start() {
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get()) ads->ShowInterstitialAd();
    spinner->require<engine::Rigidbody2D>().addTorque(100);
    startCoroutine(spin(), "spin");
}

engine::Routine DiaperManager::spin() {
    co_await engine::waitSeconds(10);
    spinner->require<engine::Rigidbody2D>().addTorque(200);
    // Each pass starts its successor and ends, so the spinner gets a push of 200 after each 10 s
    // wait.
    startCoroutine(spin());
}

// ---- helpers

void DiaperManager::settlePecifier(GameObject& pecifier) {
    // The target is local to the face, so the caller sets the parent first. Position and scale
    // take 0.5 s, while the rotation snaps at once.
    slideLocal(pecifier, {0, -0.197f, 0}, 0.5f);
    engine::Tween::scaleTo(pecifier, {.scale = {1.53f, 1.53f, 3}, .time = 0.5f});
    pecifier.transform().setLocalRotation(engine::Quaternion::identity());
}

// ---- 1. pacifier

void DiaperManager::pecifierCollider(GameObject& pecifier, GameObject& face) {
    park(pecifier);
    pecifier.transform().setParent(&face.transform());
    settlePecifier(pecifier);
    for (int i = 0; i < 2; ++i) {
        // Children 0 and 1 of the used diaper must be its strips. Their colliders and hints are
        // switched on here, which makes the pacifier the way into the strip stage.
        GameObject& strip = childOf(*Diaper, i);
        strip.require<engine::BoxCollider2D>().setEnabled(true);
        childOf(strip, 0).setActive(true);
    }
    SoundManager::play(&SoundManager::CompletionSound);
    common::playRandomEffect(fullScreenEffects);
    startCoroutine(pWait(&pecifier), "pWait");
}

// Settles the pacifier again 2 s and 5 s after the contact, so one that was moved in between
// returns to its place. The Ref is a by-value parameter and lives in the coroutine's frame for the
// whole wait.
engine::Routine DiaperManager::pWait(engine::Ref<GameObject> pecifier) {
    co_await engine::waitSeconds(2);
    park(*pecifier);
    settlePecifier(*pecifier);
    co_await engine::waitSeconds(3);
    park(*pecifier);
    settlePecifier(*pecifier);
}

// ---- 2. opening strips

void DiaperManager::openSrip(GameObject& strip) {
    SoundManager::play(&SoundManager::TouchSound);
    // With its collider off a strip cannot be pressed again, so each one counts once.
    strip.require<engine::BoxCollider2D>().setEnabled(false);
    childOf(strip, 0).setActive(false);
    if (strip.name == "LeftStrip")
        strip.transform().setLocalEulerAngles({0, 0, -85});
    else if (strip.name == "RightStrip")
        strip.transform().setLocalEulerAngles({0, 0, 85});
    counter += 1;
    // The first strip makes the counter 1 and nothing more happens; the second makes it 2 and
    // frees the diaper. It returns to 0 because the tool stage uses it as an index into Tools.
    if (counter == 2) {
        counter = 0;
        Diaper->require<engine::BoxCollider2D>().setEnabled(true);
        Diaper->require<shell::ScaleHelper2>().setEnabled(true);
        Diaper->require<common::Drag>().isStop = false;
        DiaperHand->setActive(true);
        slideWorld(*bin, {-4, -2.58f, 0}, 0.5f);
    }
}

// ---- 3. used diaper into the bin

void DiaperManager::BinTouch() {
    SoundManager::play(&SoundManager::binSound);
    FullScreenEffect->transform().setPosition(bin->transform().position());
    common::playRandomEffect(fullScreenEffects);
    park(*Diaper);
    auto& anim = Diaper->require<engine::Animation>();
    anim.setEnabled(true);
    anim.play();
    DiaperHand->setActive(false);
    startCoroutine(showTools(), "showTools");
}

engine::Routine DiaperManager::showTools() {
    co_await engine::waitSeconds(2);
    // The tools and the hand work by contact with this object, so it must be active before the
    // first tool arrives.
    DummyCollider->setActive(true);
    ToolsGrid->setActive(true);
    Diaper->setActive(false);
    slideWorld(*bin, {-4, -10, 0}, 0.5f);
    co_await engine::waitSeconds(0.2f);
    slideLocal(*engine::at(Tools, 0), ToolPos->transform().localPosition(), 0.5f);
}

// ---- 4. care tools

void DiaperManager::TissueCollider(GameObject& tool) {
    auto& effect = childOf(tool, 0).require<engine::ParticleSystem>();
    if (!effect.isPlaying()) effect.play();
    DummyHand->setActive(false);
    StatusSlider->gameObject().setActive(true);
    // From 0 a tool needs about 485 steps of contact: 485 x 0.002 = 0.97, the threshold tested
    // below.
    StatusSlider->setValue(StatusSlider->value() + 0.002f);

    GameObject& holder = common::parentOf(tool);
    if (holder.name == "powder") {
        if (!SoundManager::isPlaying(&SoundManager::BlastSound)) SoundManager::play(&SoundManager::BlastSound);
    } else if (holder.name == "Lotion" || holder.name == "RashTube") {
        if (!SoundManager::isPlaying(&SoundManager::DropSound)) SoundManager::play(&SoundManager::DropSound);
    }

    // The tissue is known by its own name, the others by their holder's: RashTube builds up
    // PowderLayer2, while powder and Lotion share PowderLayer. Over 485 steps a layer's alpha
    // moves by about 0.97.
    if (tool.name == "TissueTool") {
        shiftAlpha(*Dirtylayer, -0.002f, cl);
        if (!SoundManager::isPlaying(&SoundManager::RubSound)) SoundManager::play(&SoundManager::RubSound);
    } else if (holder.name == "RashTube") {
        shiftAlpha(*PowderLayer2, 0.002f, cl);
    } else {
        shiftAlpha(*PowderLayer, 0.002f, cl);
    }

    // Steps below the threshold end here; the rest runs on the step that reaches it, and zeroing
    // the slider readies it for the next tool.
    if (StatusSlider->value() < 0.97f) return;

    // The release row restarts the pulse only under a holder tagged "drop", so this keeps a
    // finished holder still when the player lets go.
    holder.tag = "done";
    SoundManager::stop(&SoundManager::RubSound);
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    CryingSound->stop();
    HappySound->play();
    startCoroutine(PlayHappySound(), "PlayHappySound");
    BabyAnimtor->setBool("isHappy", true);
    StatusSlider->gameObject().setActive(false);
    StatusSlider->setValue(0);
    common::playRandomEffect(fullScreenEffects);
    park(tool);
    slideLocal(tool, Vector3::zero(), 0.3f);
    slideLocal(holder, {500, 0, 0}, 0.3f);
    wheepParti1->setActive(false);
    wheepParti2->setActive(false);
    counter += 1;

    // The counter now holds the number of finished tools, which is also the next index: after the
    // first tool it is 1 and Tools[1] comes in. After the fourth the hand takes over.
    if (counter < 4) {
        GameObject& next = *engine::at(Tools, counter);
        next.require<shell::ScaleHelper2>().setEnabled(true);
        // Child 0 of an entry in Tools is the tool itself, which takes the press; the entry is its
        // holder.
        childOf(next, 0).require<engine::BoxCollider2D>().setEnabled(true);
        next.setActive(true);
        slideLocal(next, ToolPos->transform().localPosition(), 0.5f);
    } else {
        slideLocal(*RubbingHand, {5, -1.88f, 0}, 0.5f);
    }
}

engine::Routine DiaperManager::PlayHappySound() {
    co_await engine::waitSeconds(5);
    HappySound->play();
}

// ---- 5. rubbing hand

void DiaperManager::HandCollider(GameObject& hand) {
    if (!SoundManager::isPlaying(&SoundManager::BubbleGen)) SoundManager::play(&SoundManager::BubbleGen);
    DummyHand->setActive(false);
    StatusSlider->gameObject().setActive(true);
    // Same pace as a tool, about 485 steps, during which both powder layers fade together.
    StatusSlider->setValue(StatusSlider->value() + 0.002f);
    shiftAlpha(*PowderLayer2, -0.002f, cl);
    shiftAlpha(*PowderLayer, -0.002f, cl);

    if (StatusSlider->value() < 0.97f) return;

    SoundManager::stop(&SoundManager::RubSound);
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    CryingSound->stop();
    HappySound->play();
    StatusSlider->gameObject().setActive(false);
    StatusSlider->setValue(0);
    common::playRandomEffect(fullScreenEffects);
    park(hand);
    park(*RubbingHand);
    slideLocal(*RubbingHand, {0, -10, 0}, 0.3f);
    counter = 0;
    showDiaperGrid();
}

// ---- 6. diaper grid

void DiaperManager::showDiaperGrid() {
    PowderLayer->setActive(false);
    PowderLayer2->setActive(false);
    DiaperGrid->setActive(true);
    // Both grids are placed relative to pos: with pos at x = 20 the tools go out to 520 and the
    // diapers come to 20.
    Vector3 at = pos->transform().localPosition();
    slideLocal(*ToolsGrid, at + Vector3{500, 0, 0}, 0.3f);
    slideLocal(*DiaperGrid, at, 0.3f);
    BabyAnimtor->setBool("isHappy", true);
}

// ---- 7. new diaper

void DiaperManager::ChangeDiaper(GameObject& diaper) {
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    BabyAnimtor->play("BabyClap");
    // Has to happen here: the tag change below takes the diaper out of the release row that would
    // hide the hand.
    DummyHand->setActive(false);
    PowderLayer->setActive(false);
    DiaperHand->setActive(false);
    // An object with this tag no longer follows the pointer, although the player may still be
    // holding it.
    diaper.tag = "Finish";
    auto& shown = DummyCollider->require<engine::SpriteRenderer>();
    shown.setEnabled(true);
    auto& image = diaper.require<engine::Image>();
    // The worn diaper is drawn by DummyCollider with the chosen image's sprite, so the dragged
    // object can be deactivated.
    shown.sprite = image.sprite;
    common::playRandomEffect(fullScreenEffects);
    image.setEnabled(false);
    park(diaper);
    diaper.transform().setLocalPosition(Vector3::zero());
    diaper.setActive(false);
    DiaperGrid->setActive(false);
    DummyCollider->transform().setLocalScale({0.568f, 0.568f, 0.568f});
    startCoroutine(startDecoration(), "startDecoration");
}

// Opens the decoration 2 s after the new diaper is on and shows diaperdone 5 s later, 7 s in all.
engine::Routine DiaperManager::startDecoration() {
    co_await engine::waitSeconds(2);
    DummyCollider->transform().setLocalScale({0.568f, 0.568f, 0.568f});
    slideLocal(*Zoomin, {0, -91, 0}, 0.5f);
    DiaperObject->setActive(true);
    slideLocal(*DiaperObject, {0, -1.16f, 0}, 0.5f);
    co_await engine::waitSeconds(5);
    diaperdone->setActive(true);
}

// ---- 8. decoration

void DiaperManager::showGrids() {
    GameObject& btn = engine::EventSystem::selectedButton();
    punch(btn);
    Vector3 at = GridPoss->transform().localPosition();
    for (const ObjectRef& grid : Grids) slideLocal(*grid, at + Vector3{800, 0, 0}, 0.5f);
    // The button's name must be the index of its grid: button 2 brings in Grids[2]. The loop above
    // sends each grid, this one included, 800 to the right, so this slide has to come after it.
    slideLocal(*engine::at(Grids, engine::parseInt(btn.name)), at, 0.5f);
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    ray->transform().setParent(&btn.transform());
    ray->transform().setLocalPosition(Vector3::zero());
}

void DiaperManager::changeDiaper() {
    GameObject& btn = engine::EventSystem::selectedButton();
    DiaperObject->require<engine::SpriteRenderer>().sprite =
        btn.require<engine::Image>().sprite;
    RayPos(btn, *DiaperObject);
}

void DiaperManager::changeTexture() {
    GameObject& btn = engine::EventSystem::selectedButton();
    // Child 0 is the texture and child 1 the sticker, so the order of the children in the scene
    // matters.
    GameObject& texture = childOf(*DiaperObject, 0);
    texture.setActive(true);
    texture.require<engine::SpriteRenderer>().sprite =
        btn.require<engine::Image>().sprite;
    RayPos(btn, *DiaperObject);
}

void DiaperManager::changeSticker() {
    GameObject& btn = engine::EventSystem::selectedButton();
    GameObject& sticker = childOf(*DiaperObject, 1);
    sticker.setActive(true);
    sticker.require<engine::SpriteRenderer>().sprite =
        btn.require<engine::Image>().sprite;
    RayPos(btn, *DiaperObject);
}

void DiaperManager::RayPos(GameObject& btn, GameObject& diaperObject) {
    punch(btn);
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    ray->transform().setParent(&btn.transform());
    ray->transform().setLocalPosition(Vector3::zero());
    common::playRandomEffect(fullScreenEffects);
    punch(diaperObject);
    diaperObject.setActive(true);
}

// ---- 9. closing

void DiaperManager::showStrip() {
    LeftStrip->setActive(true);
    RightStrip->setActive(true);
    diaperdone->setActive(false);
    // closeSrip counts up to 2 from here; a leftover count would end the level after the wrong
    // number of strips.
    counter = 0;
    slideLocal(*Zoomin, {0, -900, 0}, 0.5f);
    slideLocal(*DiaperObject, {0, -2, 0}, 0.5f);
    engine::Tween::scaleTo(*DiaperObject, {.scale = {0.4f, 0.4f, 0.4f}, .time = 0.5f});
}

void DiaperManager::closeSrip(GameObject& strip) {
    SoundManager::play(&SoundManager::TouchSound);
    strip.require<engine::BoxCollider2D>().setEnabled(false);
    childOf(strip, 0).setActive(false);
    strip.transform().setLocalEulerAngles({0, 0, strip.name == "RightStrip222" ? 8.0f : -16.9f});
    counter += 1;
    if (counter == 2) {
        counter = 0;
        SoundManager::play(&SoundManager::CompletionSound);
        common::playRandomEffect(fullScreenEffects);
        levelComplete->setActive(true);
        engine::Destroy(DiaperObject.get(), 0.5f);
        engine::Destroy(LeftStrip.get(), 0.5f);
        engine::Destroy(RightStrip.get(), 0.5f);
    }
}

// ---- 10. leaving

void DiaperManager::Home() {
    common::goHome(gameObject().world());
}

void DiaperManager::Replay() {
    // Reloading the scene resets counter, tags and layers without any code for it here.
    gameObject().world().loadScene(gameObject().world().activeSceneName());
}

// ---- registry

void DiaperManager::describe(engine::Describer<DiaperManager>& d) {
    // These strings are the keys scene data uses for the fields, so renaming one breaks the scenes
    // that set it.
    d.field("spinner", &DiaperManager::spinner);
    d.field("bin", &DiaperManager::bin);
    d.field("Diaper", &DiaperManager::Diaper);
    d.field("DiaperHand", &DiaperManager::DiaperHand);
    d.field("FullScreenEffect", &DiaperManager::FullScreenEffect);
    d.field("ToolsGrid", &DiaperManager::ToolsGrid);
    d.field("DummyCollider", &DiaperManager::DummyCollider);
    d.field("ToolPos", &DiaperManager::ToolPos);
    d.field("Tools", &DiaperManager::Tools);
    d.field("DummyHand", &DiaperManager::DummyHand);
    d.field("StatusSlider", &DiaperManager::StatusSlider);
    d.field("Dirtylayer", &DiaperManager::Dirtylayer);
    d.field("PowderLayer", &DiaperManager::PowderLayer);
    d.field("PowderLayer2", &DiaperManager::PowderLayer2);
    d.field("CryingSound", &DiaperManager::CryingSound);
    d.field("HappySound", &DiaperManager::HappySound);
    d.field("wheepParti1", &DiaperManager::wheepParti1);
    d.field("wheepParti2", &DiaperManager::wheepParti2);
    d.field("RubbingHand", &DiaperManager::RubbingHand);
    d.field("BabyAnimtor", &DiaperManager::BabyAnimtor);
    d.field("pos", &DiaperManager::pos);
    d.field("DiaperGrid", &DiaperManager::DiaperGrid);
    d.field("diaperdone", &DiaperManager::diaperdone);
    d.field("LeftStrip", &DiaperManager::LeftStrip);
    d.field("RightStrip", &DiaperManager::RightStrip);
    d.field("fullScreenEffects", &DiaperManager::fullScreenEffects);
    d.field("Zoomin", &DiaperManager::Zoomin);
    d.field("Grids", &DiaperManager::Grids);
    d.field("GridPoss", &DiaperManager::GridPoss);
    d.field("ray", &DiaperManager::ray);
    d.field("DiaperObject", &DiaperManager::DiaperObject);
    d.field("levelComplete", &DiaperManager::levelComplete);
    // showTools reads Tools[0] and TissueCollider goes up to Tools[3], so four entries are the
    // least that works.
    d.minSize("Tools", &DiaperManager::Tools, 4);

    d.method("Home", &DiaperManager::Home);
    d.method("Replay", &DiaperManager::Replay);
    d.method("showGrids", &DiaperManager::showGrids);
    d.method("changeDiaper", &DiaperManager::changeDiaper);
    d.method("changeTexture", &DiaperManager::changeTexture);
    d.method("changeSticker", &DiaperManager::changeSticker);
    d.method("showStrip", &DiaperManager::showStrip);
    d.method("showDiaperGrid", &DiaperManager::showDiaperGrid);
    d.method("openSrip", &DiaperManager::openSrip);
    d.method("closeSrip", &DiaperManager::closeSrip);
    d.method("BinTouch", &DiaperManager::BinTouch);
    d.method("TissueCollider", &DiaperManager::TissueCollider);
    d.method("HandCollider", &DiaperManager::HandCollider);
    d.method("ChangeDiaper", &DiaperManager::ChangeDiaper);

    d.routine("spin", &DiaperManager::spin);
    d.routine("pWait", &DiaperManager::pWait);
    d.routine("showTools", &DiaperManager::showTools);
    d.routine("PlayHappySound", &DiaperManager::PlayHappySound);
    d.routine("startDecoration", &DiaperManager::startDecoration);
}

void registerDiaper(engine::Registry& registry) {
    registry.add<DiaperManager>("DiaperManager");
    // Without these rows no contact or strip press would reach the manager.
    addDiaperDragRows();
}

}  // namespace care
