/*
 * Runs a scene of two views driven by button presses: dressing, then a bed with blankets, toys,
 * music and a light. start() settles the character index once, and the later handlers read the
 * lists by character at that index. Grid handlers ask the EventSystem for the pressed button and
 * take its name or picture as the choice. The light flips isLight and starts or stops the timed
 * routines that end the sleep or the tears. describe() publishes fields, handlers and routines
 * under string names, and registerSleep adds the drag row that leads a press on the toy to
 * ToyTouch.
 */
#include "care/sleep/sleep_manager.h"

#include <string>

#include "common/drag.h"
#include "common/drag_pattern.h"
#include "common/helpers.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"

namespace care {

using common::childOf;
using common::slideLocal;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

// Seconds for a slide; the incoming and the outgoing grid share it, so both arrive together.
constexpr float kGridSlide = 0.3f;
// Seconds for the mini panel to grow or shrink, whichever handler asks for it.
constexpr float kPanelScale = 0.5f;
constexpr float kGridAway = 300;  // canvas units right of `pos` for the grid not shown

// The scale punch of the bed view's buttons: (1, 1, 1) over 0.3 s.
void punchButton(GameObject& btn) {
    engine::Tween::punchScale(btn, {.amount = Vector3::one(), .time = 0.3f});
}

void scaleTo(GameObject& obj, Vector3 to, float time) {
    engine::Tween::scaleTo(obj, {.scale = to, .time = time});
}

}  // namespace

// The drag row reaches the manager through Instance alone, so it is published in the wake step,
// ahead of any press on the toy.
void SleepManager::awake() {
    Instance = this;
}

// ---- 1. start: the dressing view

void SleepManager::start() {
    // Both views are set here whatever state the scene was saved in. Dressdone stays hidden until
    // a first piece of clothing is chosen.
    Dressdone->setActive(false);
    DressGrid->setActive(true);
    bg->require<engine::Image>().sprite = firstbg;
    secondWorking->setActive(false);
    secondButtonGrid->setActive(false);
    LightButton->setActive(false);
    // The index is checked before any character is hidden; one that is not ours (a stale value,
    // another game's count) shows the first character.
    int index = engine::Prefs::getInt("CurrentCharacter");
    // With four characters a stored 3 is kept, while 4, -1 and 99 all become 0.
    if (!engine::inRange(characters.size(), index)) index = 0;
    character_ = index;
    for (const ObjectRef& c : characters) c->setActive(false);
    engine::at(characters, character_)->setActive(true);
}

// Relies on the figure being the first child of every character; reordering those children in the
// scene would send the animator calls to another object.
GameObject& SleepManager::figure() {
    return childOf(*engine::at(characters, character_), 0);
}

// ---- 2. dressing

void SleepManager::changeDress() {
    GameObject& btn = engine::EventSystem::selectedButton();
    GameObject& clothes = *engine::at(shirts, character_);
    // A button named after no piece of these clothes is ignored before anything is taken off.
    int piece = 0;
    // With three pieces "2" passes, while "3", "-1", "x" and "1 " are refused. A refused press
    // returns before any sound, effect or Dressdone.
    if (!engine::tryParseInt(btn.name, piece) || !engine::inRange(static_cast<std::size_t>(clothes.transform().childCount()), piece)) {
        engine::log("SleepManager.changeDress: '" + btn.name + "' names no clothes; ignored.");
        return;
    }
    // Everything goes off before the chosen piece goes on, which leaves exactly one piece visible,
    // also when the same button is pressed twice.
    for (int i = 0; i < clothes.transform().childCount(); ++i) childOf(clothes, i).setActive(false);
    childOf(clothes, piece).setActive(true);
    // The same burst serves the grid buttons of the bed view, so it is moved to the clothes before
    // it plays.
    applyEffect->transform().setPosition(clothes.transform().position());
    applyEffect->play();
    punchButton(btn);
    figure().require<engine::Animator>().play("clap");
    Dressdone->setActive(true);
    SoundManager::play(&SoundManager::chaneDress);
    SoundManager::play(&SoundManager::HappySound);
}

// ---- 3. to bed

void SleepManager::showbed() {
    SoundManager::play(&SoundManager::CompletionSound);
    Dressdone->setActive(false);
    DressGrid->setActive(false);
    bg->require<engine::Image>().sprite = secondbg;
    fullScreenEffect->play();
    secondWorking->setActive(true);
    // Stops the clap that changeDress may have left running. The animator stays off until one of
    // the two wake-ups enables it again.
    figure().require<engine::Animator>().setEnabled(false);
    secondButtonGrid->setActive(true);
    LightButton->setActive(true);
}

// ---- 4. grids of the bed view

void SleepManager::closeMiniGame() {
    // The panel is shrunk to nothing and not deactivated, so its items keep their state. The reset
    // clears them, and the next opening starts with no lit item.
    scaleTo(*Minigame, Vector3::zero(), kPanelScale);
    ResetMiniGame();
}

// Both targets are measured from `pos` and not from where the grids stand, so a press in the
// middle of a slide still ends in the right place. With `pos` at x = 100 the shown grid ends at
// 100 and the other at 400.
GameObject& SleepManager::slideGridIn(GameObject& shown, GameObject& away) {
    GameObject& btn = engine::EventSystem::selectedButton();
    const Vector3 at = pos->transform().localPosition();
    slideLocal(shown, at, kGridSlide);
    slideLocal(away, at + Vector3{kGridAway, 0, 0}, kGridSlide);
    applyEffect->transform().setPosition(btn.transform().position());
    applyEffect->play();
    punchButton(btn);
    return btn;
}

void SleepManager::showBlankitGrid() {
    slideGridIn(*blanketGrid, *toysGrid);
    SoundManager::play(&SoundManager::HappySound);
    closeMiniGame();
}

// Takes the two halves of closeMiniGame in the other order; the end state is the same, a panel at
// scale zero with its items reset.
void SleepManager::showToysGrid() {
    slideGridIn(*toysGrid, *blanketGrid);
    ResetMiniGame();
    SoundManager::play(&SoundManager::CompletionSound);
    scaleTo(*Minigame, Vector3::zero(), kPanelScale);
}

void SleepManager::changeBlanket() {
    GameObject& btn = engine::EventSystem::selectedButton();
    punchButton(btn);
    fullScreenEffect->play();
    // The button's own picture is the blanket's picture, so no table links the two. Both renderers
    // take it, or the two parts of the blanket would not match.
    const engine::Sprite& picture = btn.require<engine::Image>().sprite;
    Blankit1->sprite = picture;
    Blankit2->sprite = picture;
    SoundManager::play(&SoundManager::chaneBlanket);
    closeMiniGame();
}

void SleepManager::changetoy() {
    GameObject& btn = engine::EventSystem::selectedButton();
    punchButton(btn);
    fullScreenEffect->play();
    toy->require<engine::SpriteRenderer>().sprite = btn.require<engine::Image>().sprite;
    engine::Tween::punchPosition(btn, {.amount = {0, 1, 0}, .time = 0.3f});
    SoundManager::play(&SoundManager::CompletionSound);
    // ToyTouch later picks its reaction by this name, and the next line already reads it, so it is
    // set before the panel's scale is chosen.
    toy->name = btn.name;
    scaleTo(*Minigame, toy->name == "2" ? Vector3::one() : Vector3::zero(), kPanelScale);
    // Runs for toy "2" as well: choosing it again while the panel is open clears the lit items but
    // leaves the panel open.
    ResetMiniGame();
}

// ---- 5. the toy in the bed

void SleepManager::ToyTouch(GameObject& toyObject) {
    // Every press puts the toy upright on this fixed world position, whatever its name. The way
    // back after the release belongs to Drag.
    toyObject.transform().setPosition({0.26f, -2.48f, 0});
    toyObject.transform().setLocalRotation(engine::Quaternion::identity());
    // The name selects the reaction. One outside "0" to "3" moves the toy but leaves the panel and
    // the windows as they are.
    const std::string& name = toyObject.name;
    if (name == "0") {
        closeMiniGame();
        engine::Tween::punchRotation(toyObject, {.amount = {0, 0, 10}, .time = 1});
    } else if (name == "1") {
        closeMiniGame();
        for (int i = 0; i < toyObject.transform().childCount(); ++i)
            childOf(toyObject, i).require<engine::ParticleSystem>().play();
        engine::Tween::punchRotation(toyObject, {.amount = {0, 0, 10}, .time = 1});
        // The music and the light switch the same pair of windows, so whichever ran last decides
        // what is seen.
        bg1->setActive(false);
        bg2->setActive(true);
    } else if (name == "2") {
        // Opens without a reset, unlike changetoy, so items lit before this press stay lit.
        scaleTo(*Minigame, Vector3::one(), kPanelScale);
    } else if (name == "3") {
        closeMiniGame();
        engine::Tween::punchRotation(toyObject, {.amount = {0, 0, 5}, .time = 1});
        engine::Tween::punchPosition(toyObject, {.amount = {0, 5, 0}, .time = 2});
    }
}

// ---- 6. the mini panel

void SleepManager::ResetMiniGame() {
    // Depends on the scene's layout: the items sit under the panel's child 0, and the part to hide
    // is the first child of each item.
    GameObject& items = childOf(*Minigame, 0);
    for (int i = 0; i < items.transform().childCount(); ++i) childOf(childOf(items, i), 0).setActive(false);
}

// ---- 7. music

void SleepManager::MusicOnoff() {
    closeMiniGame();
    // isMusic still holds the state before the press; it is flipped once the branch is done.
    if (isMusic) {
        musicParticles->setActive(false);
        // Switching the music off leaves neither window shown until another step sets the pair.
        bg1->setActive(false);
        bg2->setActive(false);
    } else {
        musicParticles->setActive(true);
        bg1->setActive(false);
        bg2->setActive(true);
    }
    isMusic = !isMusic;
}

// ---- 8-9. the light and the sleep

void SleepManager::showSleepingMouth(bool asleep) {
    GameObject& sleeping = *engine::at(sleepLip, character_);
    // The awake mouth is hidden through its renderer alone. Deactivating that object would hide
    // the sleeping mouth too, which is its child.
    common::parentOf(sleeping).require<engine::SpriteRenderer>().setEnabled(!asleep);
    sleeping.setActive(asleep);
}

void SleepManager::LighOnoff() {
    SoundManager::play(&SoundManager::buttonsound);
    // isLight is the state before this press: false means the light is still on and the character
    // now falls asleep.
    if (!isLight) {
        bg1->setActive(false);
        bg2->setActive(true);
        // Started by name so that the other branch can stop it under the same name.
        startCoroutine("SleepWait");
        Bulb->setActive(false);
        blackLayer->setActive(true);
        catLayer->setActive(true);
        showSleepingMouth(true);
        figure().require<engine::Animator>().setEnabled(false);
        angryLip->setActive(false);
        // A light switched off within the 4 s of crying finds the tears still on, so they are
        // hidden here.
        engine::at(leftWheep, character_)->setActive(false);
        engine::at(righttWheep, character_)->setActive(false);
        sleepPati1->setActive(true);
        sleepPati2->setActive(true);
    } else {
        sleepPati1->setActive(false);
        sleepPati2->setActive(false);
        bg1->setActive(true);
        bg2->setActive(false);
        // Without this stop a light put on after 5 s would be followed 3 s later by the happy
        // wake-up, which would flip isLight once more.
        stopCoroutine("SleepWait");
        Bulb->setActive(false);
        blackLayer->setActive(false);
        catLayer->setActive(false);
        showSleepingMouth(false);
        auto& animator = figure().require<engine::Animator>();
        // The animator has been off since the character went to bed or last fell asleep, so it is
        // enabled before "angry" is asked for.
        animator.setEnabled(true);
        animator.play("angry");
        engine::at(leftWheep, character_)->setActive(true);
        engine::at(righttWheep, character_)->setActive(true);
        startCoroutine(wheepWait(), "wheepWait");
    }
    // SleepWait flips the same flag when its time is up, so the press after a happy wake-up counts
    // as light off again.
    isLight = !isLight;
}

engine::Routine SleepManager::wheepWait() {
    // The sound starts together with the tears and is stopped by hand along with them.
    SoundManager::play(&SoundManager::BlastSound);
    co_await engine::waitSeconds(4);
    SoundManager::stop(&SoundManager::BlastSound);
    engine::at(leftWheep, character_)->setActive(false);
    engine::at(righttWheep, character_)->setActive(false);
}

engine::Routine SleepManager::SleepWait() {
    co_await engine::waitSeconds(8);
    // The flag is true at this point, since a light-on press would have stopped the routine, so
    // the flip gives false.
    isLight = !isLight;
    // From here on the steps undo the light-off branch of LighOnoff, as its light-on branch does
    // but without the anger and the tears. An object added to the sleeping state has to be reset
    // in both places.
    sleepPati1->setActive(false);
    sleepPati2->setActive(false);
    fullScreenEffect->play();
    SoundManager::play(&SoundManager::HappySound);
    SoundManager::play(&SoundManager::CompletionSound);
    bg1->setActive(true);
    bg2->setActive(false);
    stopCoroutine("SleepWait");
    Bulb->setActive(false);
    blackLayer->setActive(false);
    catLayer->setActive(false);
    showSleepingMouth(false);
    figure().require<engine::Animator>().setEnabled(true);
}

// ---- 10. leaving

void SleepManager::Home() {
    common::goHome(gameObject().world());
}

// ---- registry

void SleepManager::describe(engine::Describer<SleepManager>& d) {
    // The strings are keys of their own: renaming a member leaves the scene's binding intact,
    // while changing a string breaks it.
    d.field("characters", &SleepManager::characters);
    d.field("shirts", &SleepManager::shirts);
    d.field("applyEffect", &SleepManager::applyEffect);
    d.field("fullScreenEffect", &SleepManager::fullScreenEffect);
    d.field("Dressdone", &SleepManager::Dressdone);
    d.field("bg", &SleepManager::bg);
    d.field("secondbg", &SleepManager::secondbg);
    d.field("firstbg", &SleepManager::firstbg);
    d.field("secondWorking", &SleepManager::secondWorking);
    d.field("DressGrid", &SleepManager::DressGrid);
    d.field("sleepLip", &SleepManager::sleepLip);
    d.field("secondButtonGrid", &SleepManager::secondButtonGrid);
    d.field("LightButton", &SleepManager::LightButton);
    d.field("Bulb", &SleepManager::Bulb);
    d.field("blackLayer", &SleepManager::blackLayer);
    d.field("catLayer", &SleepManager::catLayer);
    d.field("angryLip", &SleepManager::angryLip);
    d.field("bg1", &SleepManager::bg1);
    d.field("bg2", &SleepManager::bg2);
    d.field("sleepPati1", &SleepManager::sleepPati1);
    d.field("sleepPati2", &SleepManager::sleepPati2);
    d.field("leftWheep", &SleepManager::leftWheep);
    d.field("righttWheep", &SleepManager::righttWheep);
    d.field("blanketGrid", &SleepManager::blanketGrid);
    d.field("pos", &SleepManager::pos);
    d.field("Blankit1", &SleepManager::Blankit1);
    d.field("Blankit2", &SleepManager::Blankit2);
    d.field("musicParticles", &SleepManager::musicParticles);
    d.field("toysGrid", &SleepManager::toysGrid);
    d.field("toy", &SleepManager::toy);
    d.field("Minigame", &SleepManager::Minigame);
    // start() falls back to index 0, so that entry has to exist.
    d.minSize("characters", &SleepManager::characters, 1);
    // Every list by character holds an entry for each character.
    d.require([](const SleepManager& m) -> std::optional<std::string> {
        // character_ is checked against `characters` alone, and equal lengths make it valid for
        // these four lists too. With four characters and three shirts the message reads: list
        // 'shirts' needs one entry per character (4), has 3.
        const std::size_t n = m.characters.size();
        for (auto [name, list] : {std::pair{"shirts", &m.shirts}, std::pair{"sleepLip", &m.sleepLip},
                                  std::pair{"leftWheep", &m.leftWheep}, std::pair{"righttWheep", &m.righttWheep}})
            if (list->size() != n)
                return "list '" + std::string(name) + "' needs one entry per character (" + std::to_string(n) +
                       "), has " + std::to_string(list->size());
        return std::nullopt;
    });

    d.method("Home", &SleepManager::Home);
    d.method("changeDress", &SleepManager::changeDress);
    d.method("showbed", &SleepManager::showbed);
    d.method("showBlankitGrid", &SleepManager::showBlankitGrid);
    d.method("showToysGrid", &SleepManager::showToysGrid);
    d.method("changeBlanket", &SleepManager::changeBlanket);
    d.method("changetoy", &SleepManager::changetoy);
    d.method("MusicOnoff", &SleepManager::MusicOnoff);
    d.method("LighOnoff", &SleepManager::LighOnoff);
    d.method("ToyTouch", &SleepManager::ToyTouch);
    d.method("ResetMiniGame", &SleepManager::ResetMiniGame);

    // LighOnoff starts this routine by its string, so the name here must match the one used there.
    d.routine("SleepWait", &SleepManager::SleepWait);
    d.routine("wheepWait", &SleepManager::wheepWait);
}

// The toy row of Drag's table: key 100, ahead of the diaper game's rows.
void addSleepDragRows() {
    common::Drag::rows.add({.key = 100,
                            .event = common::DragEvent::Press,
                            .matches =
                                [](common::Drag& d, GameObject*) {
                                    // Both tests are needed: the tag alone would also match
                                    // objects of other scenes, where no SleepManager need exist
                                    // and the plain drag should run.
                                    return common::tagged(d, "sp") &&
                                           d.gameObject().world().activeSceneName() == "sleepLevel";
                                },
                            .act = [](common::Drag& d, GameObject*) { SleepManager::Instance->ToyTouch(d.gameObject()); }});
}

void registerSleep(engine::Registry& registry) {
    // The type and the row go in together: without the row the toy could be dragged, but the press
    // would not reach ToyTouch.
    registry.add<SleepManager>("SleepManager");
    addSleepDragRows();
}

}  // namespace care
