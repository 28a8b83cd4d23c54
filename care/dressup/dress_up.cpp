/*
 * Turns presses on index-named buttons into sprite changes on one character. start() settles
 * CharacterNumber first, since the item handlers use it to pick the outfit piece from the
 * per-character lists, while the button's name picks the picture. showGrids(), changeSingle() and
 * changePair() go through pressed() and return on null, so a bad name leaves the scene as it was.
 * Category and item presses share one burst, and category and single-item presses share one ray,
 * so a new press takes them from the previous spot. describe() demands the list sizes that these
 * lookups rely on.
 */
#include "care/dressup/dress_up.h"

#include <string>

#include "common/helpers.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/sound_registries.h"

namespace care {

using common::punch;
using common::slideLocal;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {
constexpr float kButtonStep = 0.3f;  // each category button slides in 0.3 s, the next starts then
constexpr float kGridSlide = 0.5f;
constexpr float kGridAway = 400;  // canvas units right of `pos` for the grids not shown
}  // namespace

void DressUp::awake() {
    Instance = this;
}

// Hides the whole cast before showing one, so the result does not depend on which characters the
// scene file left active.
void DressUp::start() {
    for (const ObjectRef& c : characters) c->setActive(false);
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get()) ads->ShowInterstitialAd();
    // One that is not ours (a stale value, another game's count) shows the first character.
    CharacterNumber = engine::Prefs::getInt("CurrentCharacter");
    // Must run before the lookup below and before any item press: with four characters, a stored 7
    // or -1 becomes 0 here.
    if (!engine::inRange(characters.size(), CharacterNumber)) CharacterNumber = 0;
    currentCharacter = engine::at(characters, CharacterNumber);
    currentCharacter->setActive(true);
    // Character 1 goes without entries 4 and 5, any other without 2 and 3. The indexes are fixed,
    // which is why describe() asks for at least six buttons.
    if (CharacterNumber == 1) {
        engine::at(Buttons, 4)->setActive(false);
        engine::at(Buttons, 5)->setActive(false);
    } else {
        engine::at(Buttons, 2)->setActive(false);
        engine::at(Buttons, 3)->setActive(false);
    }
    startCoroutine(ButtonIn(), "ButtonIn");
}

// Handles one button at a time, so button i starts at i * 0.3 s: with eight buttons the last
// starts at 2.1 s and arrives at 2.4 s. A button hidden by start() still uses up its turn, which
// leaves a gap in the row of arrivals.
engine::Routine DressUp::ButtonIn() {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        GameObject& b = *Buttons[i];
        // Only the height is kept from the scene; x and z both end at 0.
        slideLocal(b, {0, b.transform().localPosition().y, 0}, kButtonStep);
        co_await engine::waitSeconds(kButtonStep);
    }
}

// `index` means something only when the result is not null: a name such as "8" with eight entries
// parses well and is still refused, as the range ends at 7.
GameObject* DressUp::pressed(std::size_t size, int& index, const char* handler) {
    GameObject& btn = engine::EventSystem::selectedButton();
    if (!engine::tryParseInt(btn.name, index) || !engine::inRange(size, index)) {
        engine::log(std::string("DressUp.") + handler + ": '" + btn.name + "' names no entry; ignored.");
        return nullptr;
    }
    return &btn;
}

// ---- categories

void DressUp::showGrids() {
    int index = 0;
    GameObject* btn = pressed(Grids.size(), index, "showGrids");
    if (!btn) return;
    punch(*btn);
    applyEffect->transform().setPosition(btn->transform().position());
    applyEffect->play();
    const Vector3 at = pos->transform().localPosition();
    // Sends every grid away, the chosen one included; the slide started after the loop then brings
    // that one back to `at`. The order matters, because the later slide on an object decides where
    // it ends.
    for (const ObjectRef& grid : Grids) slideLocal(*grid, at + Vector3{kGridAway, 0, 0}, kGridSlide);
    slideLocal(*engine::at(Grids, index), at, kGridSlide);
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    // The parent is set first, since the zero position below is measured from the new parent and
    // so centres the ray on the button.
    ray->transform().setParent(&btn->transform());
    ray->transform().setLocalPosition(Vector3::zero());
}

// ---- single items

void DressUp::changeSingle(const Sprites& pictures, const std::vector<ObjectRef>& outfit, const char* handler) {
    int item = 0;
    GameObject* btn = pressed(pictures.size(), item, handler);
    if (!btn) return;
    GameObject& piece = *engine::at(outfit, CharacterNumber);
    // The picture is set before RayPos() activates the piece, so a hidden piece appears already
    // wearing it.
    piece.require<engine::SpriteRenderer>().sprite = engine::at(pictures, item);
    RayPos(*btn, piece);
}

// These six handlers differ only in their lists; the string is just the handler's name for the log
// line in pressed().
void DressUp::changeDress() { changeSingle(shirts, shirtObject, "changeDress"); }
void DressUp::changeGlass() { changeSingle(GlassImges, GlassObject, "changeGlass"); }
void DressUp::changeCap() { changeSingle(CapImges, capObject, "changeCap"); }
void DressUp::changeWatch() { changeSingle(WatchImges, WatchObject, "changeWatch"); }
void DressUp::changeNecklce() { changeSingle(NecklceImges, NecklceObject, "changeNecklce"); }
void DressUp::changeShoes() { changeSingle(ShoesImges, ShoesObject, "changeShoes"); }

void DressUp::RayPos(GameObject& btn, GameObject& outfit) {
    punch(btn);
    applyEffect->transform().setPosition(btn.transform().position());
    applyEffect->play();
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    ray->transform().setParent(&btn.transform());
    ray->transform().setLocalPosition(Vector3::zero());
    common::playRandomEffect(fullScreenEffects);
    punch(outfit);
    // Pieces may start hidden, so the first choice also has to show them; on a piece already worn
    // this changes nothing.
    outfit.setActive(true);
}

// ---- pairs

void DressUp::changePair(const Sprites& left, const Sprites& right, const std::vector<ObjectRef>& leftPiece,
                         const std::vector<ObjectRef>& rightPiece, const char* handler) {
    int item = 0;
    // An item needs a picture on both sides, so the shorter list sets the limit: with 5 left and 4
    // right pictures, a button named "4" is refused.
    GameObject* btn = pressed(std::min(left.size(), right.size()), item, handler);
    if (!btn) return;
    GameObject& l = *engine::at(leftPiece, CharacterNumber);
    GameObject& r = *engine::at(rightPiece, CharacterNumber);
    punch(*btn);
    // The burst goes to the left piece, not to the button as in RayPos(), and its place is read
    // before the bounce below starts to move that piece. The ray is left where it was.
    applyEffect->transform().setPosition(l.transform().position());
    applyEffect->play();
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
    l.require<engine::SpriteRenderer>().sprite = engine::at(left, item);
    r.require<engine::SpriteRenderer>().sprite = engine::at(right, item);
    currentCharacter->require<engine::Animator>().play("clap");
    engine::Tween::punchPosition(l, {.amount = {0, 1, 0}, .time = 0.5f});
    engine::Tween::punchPosition(r, {.amount = {0, 1, 0}, .time = 0.5f});
    // Stopping the running wait first makes the delay count from the latest pair choice; otherwise
    // an earlier countdown would still straighten the gloves in the middle of a newer one.
    stopCoroutine("wait");
    startCoroutine("wait");
}

void DressUp::changeGloves() {
    changePair(LeftGloves, RightGloves, LGloveObject, RGloveObject, "changeGloves");
}
// Goes through changePair() like the gloves, so choosing a pair of shoes also restarts the
// countdown to the glove reset.
void DressUp::changeShow() {
    changePair(LeftshoeImges, RightshoeImges, LShoeObject, RShoeObject, "changeShow");
}

// Undoes rotation only, and only on the gloves of the current character; positions, sprites and
// the shoe pair stay as they are.
engine::Routine DressUp::wait() {
    co_await engine::waitSeconds(4);
    engine::at(LGloveObject, CharacterNumber)->transform().setLocalRotation(engine::Quaternion::identity());
    engine::at(RGloveObject, CharacterNumber)->transform().setLocalRotation(engine::Quaternion::identity());
}

// ---- photo and home

void DressUp::CaptureScreenShot() {
    CaptureSound->play();
    startCoroutine(TakeScreenshotAndSave(), "TakeScreenshotAndSave");
    startCoroutine(Reactive(), "Reactive");
}

// The two waits run on different clocks, game time and then real time, so the flash lasts about
// 0.1 s at normal speed and goes off at the end of a frame.
engine::Routine DressUp::Reactive() {
    flash->setActive(true);
    co_await engine::waitSeconds(0.04f);
    co_await engine::waitRealtime(0.06f);
    co_await engine::endOfFrame();
    flash->setActive(false);
}

// Nothing is captured or written: the sequence only waits to the end of the frame.
engine::Routine DressUp::TakeScreenshotAndSave() {
    co_await engine::endOfFrame();
}

void DressUp::Home() {
    common::goHome(gameObject().world());
}

// ---- registry

void DressUp::describe(engine::Describer<DressUp>& d) {
    d.field("characters", &DressUp::characters);
    d.field("currentCharacter", &DressUp::currentCharacter);
    d.field("CharacterNumber", &DressUp::CharacterNumber);
    d.field("Buttons", &DressUp::Buttons);
    d.field("applyEffect", &DressUp::applyEffect);
    d.field("Grids", &DressUp::Grids);
    d.field("pos", &DressUp::pos);
    d.field("shirts", &DressUp::shirts);
    d.field("shirtObject", &DressUp::shirtObject);
    d.field("ray", &DressUp::ray);
    d.field("fullScreenEffects", &DressUp::fullScreenEffects);
    d.field("LeftGloves", &DressUp::LeftGloves);
    d.field("RightGloves", &DressUp::RightGloves);
    d.field("LGloveObject", &DressUp::LGloveObject);
    d.field("RGloveObject", &DressUp::RGloveObject);
    d.field("GlassImges", &DressUp::GlassImges);
    d.field("GlassObject", &DressUp::GlassObject);
    d.field("CapImges", &DressUp::CapImges);
    d.field("capObject", &DressUp::capObject);
    d.field("LeftshoeImges", &DressUp::LeftshoeImges);
    d.field("RightshoeImges", &DressUp::RightshoeImges);
    d.field("LShoeObject", &DressUp::LShoeObject);
    d.field("RShoeObject", &DressUp::RShoeObject);
    d.field("CaptureSound", &DressUp::CaptureSound);
    d.field("flash", &DressUp::flash);
    d.field("WatchImges", &DressUp::WatchImges);
    d.field("WatchObject", &DressUp::WatchObject);
    d.field("NecklceImges", &DressUp::NecklceImges);
    d.field("NecklceObject", &DressUp::NecklceObject);
    d.field("ShoesImges", &DressUp::ShoesImges);
    d.field("ShoesObject", &DressUp::ShoesObject);
    // start() falls back to entry 0, so that entry has to exist.
    d.minSize("characters", &DressUp::characters, 1);
    d.minSize("Buttons", &DressUp::Buttons, 6);  // entries 2 to 5 are hidden per character
    d.minSize("fullScreenEffects", &DressUp::fullScreenEffects, 1);
    // Every per-character list holds an entry for each character.
    d.require([](const DressUp& m) -> std::optional<std::string> {
        const std::size_t n = m.characters.size();
        const std::pair<const char*, const std::vector<ObjectRef>*> lists[] = {
            {"shirtObject", &m.shirtObject}, {"LGloveObject", &m.LGloveObject}, {"RGloveObject", &m.RGloveObject},
            {"GlassObject", &m.GlassObject}, {"capObject", &m.capObject},       {"LShoeObject", &m.LShoeObject},
            {"RShoeObject", &m.RShoeObject}, {"WatchObject", &m.WatchObject},   {"NecklceObject", &m.NecklceObject},
            {"ShoesObject", &m.ShoesObject}};
        // Stops at the first list whose length differs, longer or shorter: four characters and
        // three caps give "list 'capObject' needs one entry per character (4), has 3".
        for (const auto& [name, list] : lists)
            if (list->size() != n)
                return "list '" + std::string(name) + "' needs one entry per character (" + std::to_string(n) +
                       "), has " + std::to_string(list->size());
        return std::nullopt;
    });

    d.method("showGrids", &DressUp::showGrids);
    d.method("changeDress", &DressUp::changeDress);
    d.method("changeGlass", &DressUp::changeGlass);
    d.method("changeCap", &DressUp::changeCap);
    d.method("changeWatch", &DressUp::changeWatch);
    d.method("changeNecklce", &DressUp::changeNecklce);
    d.method("changeShoes", &DressUp::changeShoes);
    d.method("changeGloves", &DressUp::changeGloves);
    d.method("changeShow", &DressUp::changeShow);
    d.method("CaptureScreenShot", &DressUp::CaptureScreenShot);
    d.method("Home", &DressUp::Home);

    d.routine("ButtonIn", &DressUp::ButtonIn);
    // changePair() stops and starts this routine by the string "wait", so the name here and the
    // two there have to change together.
    d.routine("wait", &DressUp::wait);
    d.routine("Reactive", &DressUp::Reactive);
    d.routine("TakeScreenshotAndSave", &DressUp::TakeScreenshotAndSave);
}

void registerDressUp(engine::Registry& registry) {
    registry.add<DressUp>("DressUp");
}

}  // namespace care
