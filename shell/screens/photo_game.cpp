/*
 * Runs the photo scene, where the player picks a background, takes a photo of the chosen character
 * and draws strokes with the pointer. PictureManager.start picks the character from the saved
 * index and keeps it in currentCharacter, which changeBg and capture then work on. DrawLine
 * handles the pointer frame by frame and makes a new line object for each press. The two
 * behaviours meet only in the shared sounds of SoundManager. The describe functions state what the
 * scene must hold, and the handlers rely on those checks.
 */
#include "shell/screens/photo_game.h"

#include <optional>
#include <string>

#include "common/helpers.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "shell/ads_controller.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace shell {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kMinStep = 0.1f;  // world units between two points of a stroke
constexpr float kPhotoScale = 0.57f;

// Drops the depth of the pointer position. Strokes are written at z = 0, and distances are
// measured in the plane.
Vector2 pointerWorldPoint() {
    Vector3 p = engine::Input::mouseWorldPosition();
    return {p.x, p.y};
}

}  // namespace

// ---- PictureManager -------------------------------------------------------------------------

void PictureManager::awake() {
    Instance = this;
}

void PictureManager::start() {
    // The controller may be absent, in which case the scene starts without an ad.
    if (GoogleAdMobController* ads = GoogleAdMobController::Instance.get()) ads->ShowInterstitialAd();
    // All are hidden first, so whichever characters the scene file leaves active, one is shown in
    // the end.
    for (const auto& c : characters) c->setActive(false);
    // A stored index that is not one of ours (another game's character count, a stale value)
    // shows the first character rather than none.
    int index = engine::Prefs::getInt("CurrentCharacter");
    if (!engine::inRange(characters.size(), index)) index = 0;
    // Index 0 is valid even as the fallback, because describe demands at least one character.
    currentCharacter = engine::at(characters, index);
    currentCharacter->setActive(true);
    bgScroller->setActive(true);
}

void PictureManager::changeBg() {
    GameObject& button = engine::EventSystem::selectedButton();
    int index = 0;
    // The range is tested only after a successful parse. With four backgrounds the names "0" to
    // "3" pass, while "4" or "sky" returns before anything has changed.
    if (!engine::tryParseInt(button.name, index) || !engine::inRange(bgimages.size(), index)) {
        engine::log("PictureManager.changeBg: '" + button.name + "' names no background; ignored.");
        return;
    }
    bg->require<engine::Image>().sprite = engine::at(bgimages, index);
    common::punch(button);
    fullScreenEffect->play();
    currentCharacter->require<engine::Animator>().play("clap");
    SoundManager::play(&SoundManager::CompletionSound);
    SoundManager::play(&SoundManager::HappySound);
}

void PictureManager::capture() {
    // The pressed button hides itself, so the photo cannot be taken twice by pressing it again.
    engine::EventSystem::selectedButton().setActive(false);
    fullScreenEffect->play();
    blackLayer->setActive(true);
    GameObject& character = *currentCharacter;
    // With the animator off, no later animation frame can overwrite the scale and position set
    // below.
    character.require<engine::Animator>().setEnabled(false);  // frozen in its pose
    pop->setActive(true);
    character.transform().setLocalScale({kPhotoScale, kPhotoScale, kPhotoScale});
    character.transform().setLocalPosition({0, 0, 0});
    bgScroller->setActive(false);
    common::childOf(character, 0).require<ScaleHelper2>()
        .setEnabled(false);
    // The blink's closed eyes must not show on the photo. A scene without that face still takes
    // its photo.
    engine::guard("PictureManager.capture (FaceImage)", [] {
        GameObject* face = engine::Find("FaceImage");
        if (!face) throw engine::MissingReference("no active object 'FaceImage'");
        // The renderer is switched off rather than the object, so making the object active again
        // would not bring the closed eyes back. A throw in here is caught by the guard, and the
        // lines after it still run.
        GameObject& closed = *face->require<EyeClose>().closeEye;
        closed.require<engine::SpriteRenderer>().setEnabled(false);
    });
    LineRender->setActive(true);
    SoundManager::play(&SoundManager::binSound);
}

void PictureManager::Home() {
    common::goHome(gameObject().world());
}

void PictureManager::describe(engine::Describer<PictureManager>& d) {
    using P = PictureManager;
    d.field("characters", &P::characters);
    d.field("fullScreenEffect", &P::fullScreenEffect);
    d.field("currentCharacter", &P::currentCharacter);
    d.field("bgScroller", &P::bgScroller);
    d.field("bg", &P::bg);
    d.field("bgimages", &P::bgimages);
    d.field("blackLayer", &P::blackLayer);
    d.field("pop", &P::pop);
    d.field("LineRender", &P::LineRender);
    d.method("changeBg", &P::changeBg);
    d.method("capture", &P::capture);
    d.method("Home", &P::Home);

    // The fallback to character 0 in start depends on this minimum.
    d.minSize("characters", &P::characters, 1);
    d.require([](const P& p) -> std::optional<std::string> {
        for (const auto& c : p.characters) {
            if (!c) return std::string("every entry of characters must name a character");
            const auto* animator = c->getComponent<engine::Animator>();
            if (!animator || !animator->hasState("clap"))
                return "character '" + c->path() + "' needs an Animator with a state \"clap\"";
            // The child count is tested before child 0 is fetched. capture later takes both that
            // child and its ScaleHelper2 for granted.
            if (c->transform().childCount() == 0 ||
                !c->transform().getChild(0).gameObject().getComponent<ScaleHelper2>())
                return "character '" + c->path() + "' needs a ScaleHelper2 on its child 0";
        }
        if (!p.bg || !p.bg->getComponent<engine::Image>())
            return std::string("bg must name an object with an Image");
        return std::nullopt;
    });
}

// ---- DrawLine -------------------------------------------------------------------------------

// In this order every frame: a press starts its stroke, and the held test of the same frame then
// finds the pointer on the stroke's last point and adds nothing.
void DrawLine::update() {
    if (engine::Input::getMouseButtonDown(0)) CreateLine();
    // The list is empty until a first press has been seen. If the button is already down when this
    // behaviour starts, there is no stroke to extend and no last point to measure from.
    if (engine::Input::getMouseButton(0) && !fingerPositions.empty()) {
        Vector2 point = pointerWorldPoint();
        // The distance is taken from the last stored point, not from the last frame, so slow
        // movement adds up: at 0.04 units a frame, the third frame reaches 0.12 and adds a point.
        if (Vector2::Distance(point, fingerPositions.back()) > kMinStep) UpdateLine(point);
    }
    if (engine::Input::getMouseButtonUp(0)) SoundManager::stop(&SoundManager::RubSound);
}

void DrawLine::CreateLine() {
    GameObject* stroke = engine::Instantiate(*LinePrefabe, Vector3{0, 0, 0}, engine::Quaternion::identity());
    stroke->setActive(true);
    // Only the newest stroke is referred to from here on. Earlier ones stay in the scene as
    // objects of their own.
    CurrentLine = stroke;
    LineRenderer = &stroke->require<engine::LineRenderer>();
    fingerPositions.clear();
    Vector2 point = pointerWorldPoint();
    // The point is stored twice to match the two positions of the template, so the list and the
    // line keep the same length and a mere tap has both ends set.
    fingerPositions.push_back(point);
    fingerPositions.push_back(point);
    LineRenderer->setPosition(0, {point.x, point.y, 0});
    LineRenderer->setPosition(1, {point.x, point.y, 0});
}

void DrawLine::UpdateLine(Vector2 point) {
    fingerPositions.push_back(point);
    engine::LineRenderer& line = *LineRenderer;
    // The line is lengthened before its new last position is written: two positions become three,
    // and index 2 is filled.
    line.setPositionCount(line.positionCount() + 1);
    line.setPosition(line.positionCount() - 1, {point.x, point.y, 0});
    // Starting the sound only when it is silent keeps it from restarting at every added point.
    if (!SoundManager::isPlaying(&SoundManager::RubSound)) SoundManager::play(&SoundManager::RubSound);
}

void DrawLine::describe(engine::Describer<DrawLine>& d) {
    using D = DrawLine;
    d.field("LinePrefabe", &D::LinePrefabe);
    d.field("CurrentLine", &D::CurrentLine);
    d.field("LineRenderer", &D::LineRenderer);
    d.field("fingerPositions", &D::fingerPositions);
    d.method("CreateLine", &D::CreateLine);
    // CreateLine writes positions 0 and 1 without growing the line, so the template must have
    // exactly two.
    d.require([](const D& l) -> std::optional<std::string> {
        const engine::LineRenderer* line =
            l.LinePrefabe ? l.LinePrefabe->getComponent<engine::LineRenderer>() : nullptr;
        if (!line || line->positionCount() != 2)
            return std::string("LinePrefabe must name a template with a LineRenderer of two positions");
        return std::nullopt;
    });
}

void registerPhotoGame(engine::Registry& registry) {
    registry.add<PictureManager>("PictureManager");
    registry.add<DrawLine>("DrawLine");
}

}  // namespace shell
