/*
 * Runs the slush glass from the grid's exit to the completion panel and the jump to the feeding
 * scene. A colour press makes a layer and stores it in `temp`; StartFilling and StopFilling switch
 * `isFilling`, and update raises the shared `FillValue` and writes it to that layer until the
 * glass is full. Separately, drops pass through place, which counts first placements per kind and
 * starts LevelCompleted at the third. A colour must come before a fill, because StartFilling needs
 * `temp`.
 */
#include "kitchen/slush_glass/deco_manager.h"

#include <array>

#include "common/helpers.h"
#include "engine/core/errors.h"
#include "engine/physics/physics.h"
#include "engine/present/ui.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"

namespace kitchen {

using engine::GameObject;
using engine::Vector3;

namespace {

// The fill at which the glass is full and the scene moves on to the feeding game.
constexpr float kFullFill = 0.8f;
// Each frame of holding the fill moves it this share of the way still left to 1.
constexpr float kFillRate = 0.004f;

}  // namespace

// Closes the grid through the tick button's own method. The machine needs 1 s to reach its local
// origin, so nozzles parented to it are still moving until then.
void DecoManager::start() {
    instance = this;
    common::slideLocal(*MachineParent, {0, 0, 0}, 1);
    GridTickClick();
}

void DecoManager::GridTickClick() {
    anim = false;
    GridTickButton->setActive(false);
    for (auto& glass : Glasses)
        if (glass) engine::Tween::stop(*glass);
    // The slide lasts 0.5 s and the destroy waits 1 s, so the grid has finished moving before it
    // goes.
    if (Grid) {
        common::slideLocal(*Grid, {-0.7f, -10, 0}, 0.5f);
        gameObject().world().destroy(Grid.get(), 1);
    }
}

// Looks are matched by name: the Glasses2 entry named like the pressed object is shown and the
// others are hidden, so the names in the scene must agree.
void DecoManager::ChangeGlass(GameObject& obj) {
    for (auto& glass : Glasses2)
        if (glass) glass->setActive(glass->name == obj.name);
    GridTickButton->setActive(true);
    if (!SpeakingSound.empty()) engine::Random::pick(SpeakingSound)->play();
}

void DecoManager::colourPressed(int colour) {
    GameObject& glass = *CurrentGlass;
    glass.transform().setLocalScale({0.7f, 0.7f, 0.5f});
    // Rows follow the glass kind, columns the colour in button order: Glass2 with blue (2) picks
    // blueLayer2. The table holds pointers and just the chosen reference is dereferenced, so
    // unused ones may stay unset.
    const std::array<std::array<ObjectRef*, 4>, 4> templates{{
        {&greenLayer, &OrangeLayer, &blueLayer, &yellowLayer},
        {&greenLayer2, &OrangeLayer2, &blueLayer2, &yellowLayer2},
        {&greenLayer3, &OrangeLayer3, &blueLayer3, &yellowLayer3},
        {&greenLayer4, &OrangeLayer4, &blueLayer4, &yellowLayer4},
    }};
    static const std::array<std::string, 4> glassNames{"Glass1", "Glass2", "Glass3", "Glass4"};
    int kind = -1;
    for (int i = 0; i < 4; ++i)
        if (glass.name == glassNames[static_cast<std::size_t>(i)]) kind = i;
    // A glass with another name ends here, rescaled but without a new layer, stream or move.
    if (kind < 0) return;
    const GameObject& layerTemplate = **templates[static_cast<std::size_t>(kind)][static_cast<std::size_t>(colour)];
    GameObject& holder = common::childOf(glass, 0);
    const Vector3 at = holder.transform().position();
    const engine::Quaternion unrotated = engine::Quaternion::identity();
    GameObject* copy = gameObject().world().instantiate(layerTemplate, nullptr, true, &at, &unrotated);
    copy->transform().setLocalScale(Vector3::one());
    copy->transform().setParent(&holder.transform(), true);
    copy->transform().setSiblingIndex(0);
    // From here on update fills this copy, starting at the current FillValue; the previous layer
    // keeps the amount it had.
    temp = copy;
    copy->require<engine::Image>().setFillAmount(FillValue);
    engine::ParticleSystem& stream = *engine::at(slusheParticles, colour);
    stream.play();
    // A nozzle at (-3, 3, 0) puts Glass1 at (-3, 1, 0) and Glass2 at (-3, 2.2, 0). The layer is
    // already a child, so it moves along.
    const Vector3 below = kind == 0 ? Vector3{0, -2, 0} : Vector3{0, -0.8f, 0};
    glass.transform().setPosition(stream.transform().position() + below);
    // The parent change may have altered the local scale, so it is set to one again under the
    // holder.
    copy->transform().setLocalScale(Vector3::one());
}

void DecoManager::StartFilling() {
    // Without a layer there is nothing to fill: a fill completed before any colour would have no
    // layer to set full.
    if (!temp) return;
    isFilling = true;
    shell::SoundManager::play(&shell::SoundManager::WaterSound);
}

// FillValue is left alone, so the next hold or colour goes on from it.
void DecoManager::StopFilling() {
    isFilling = false;
    shell::SoundManager::stop(&shell::SoundManager::WaterSound);
    for (auto& stream : slusheParticles)
        if (stream) stream->stop();
}

void DecoManager::update() {
    if (!isFilling) return;
    // The step shrinks as the fill grows and counts frames, not seconds: 0, 0.004, 0.007984 and so
    // on. 0.8 is passed on frame 402, where 0.996 to the power 402 drops just under 0.2.
    FillValue = engine::Mathf::Lerp(FillValue, 1, kFillRate);
    if (temp) temp->require<engine::Image>().setFillAmount(FillValue);
    if (FillValue >= kFullFill) {
        // Clearing isFilling keeps the next frame from asking for the scene again. The newest
        // layer is then drawn at 1, although the fill stopped near 0.8.
        FillValue = 0;
        isFilling = false;
        if (temp) temp->require<engine::Image>().setFillAmount(1);
        DecoRation();
    }
}

void DecoManager::DecoRation() {
    engine::Prefs::setInt("cone", 1);
    gameObject().world().loadScene("EatingLevel");
}

// kindPlaced is the caller's b1, b2 or b3, so a repeated kind changes the picture but not the
// count, and the counter reaches 3 just once. A null sprite keeps the target's present picture.
void DecoManager::place(GameObject& collision, const engine::Sprite* sprite, bool& kindPlaced) {
    ApplySound->play();
    auto& image = collision.require<engine::Image>();
    if (sprite) image.sprite = *sprite;
    // Fully opaque: colours run from 0 to 1.
    image.color.a = 1;
    if (!kindPlaced) {
        kindPlaced = true;
        TickButton->setActive(true);
        ++decoCounter;
        if (decoCounter == 3) {
            TickButton->setActive(true);
            startCoroutine("LevelCompleted");
        }
    }
    StarEffect->transform().setPosition(collision.transform().position());
    StarEffect->play();
}

void DecoManager::changeRibbon(GameObject& obj, GameObject& collision) {
    place(collision, &obj.require<engine::SpriteRenderer>().sprite, b1);
}

// The picture comes from Straws by the item's name, not from its renderer. With no match the
// target still turns opaque and counts; with duplicate names the last one wins.
void DecoManager::changeStraw(GameObject& obj, GameObject& collision) {
    const engine::Sprite* match = nullptr;
    for (const auto& s : Straws)
        if (s.name() == obj.name) match = &s;
    place(collision, match, b2);
}

void DecoManager::changeCandy(GameObject& obj, GameObject& collision) {
    place(collision, &obj.require<engine::SpriteRenderer>().sprite, b3);
}

void DecoManager::bob(GameObject& glass, float dy) {
    const Vector3 p = glass.transform().position();
    common::slideWorld(glass, {p.x, p.y + dy, 0}, 0.5f);
}

// decos must list the groups as ribbon, straw, candy, the order of the indices that RibbonActive,
// StrawActive and candyActive pass.
void DecoManager::showGroup(int group) {
    for (int i = 0; i < 3; ++i) engine::at(decos, i)->setActive(i == group);
}

void DecoManager::tickComplete() {
    startCoroutine("LevelCompleted");
}

engine::Routine DecoManager::LevelCompleted() {
    co_await engine::waitSeconds(2);
    FullScreenEffect->play();
    CompletePanel->setActive(true);
    congSound->play();
}

void DecoManager::Home() {
    gameObject().world().loadScene("Selection");
}

void DecoManager::Repaly() {
    gameObject().world().reloadScene();
}

// anim is read once per pass, at its start. A glass rises by 0.2 in 0.5 s, and GlassAnim1 lowers
// it 1 s after the rise began, about when the next glass rises. Glasses must not be resized during
// a pass, since the loop keeps its iterator across the waits.
engine::Routine DecoManager::GlassAnim() {
    if (!anim) co_return;
    co_await engine::waitSeconds(1);
    for (const ObjectRef& glass : Glasses) {
        engine::guard("DecoManager.GlassAnim", [&] { bob(*glass, 0.2f); });
        startCoroutine(GlassAnim1(glass), "GlassAnim1");
        co_await engine::waitSeconds(1);
    }
    startCoroutine("GlassAnim");
}

// Taken by value, so the coroutine's frame holds its own reference through the wait.
engine::Routine DecoManager::GlassAnim1(ObjectRef obj) {
    co_await engine::waitSeconds(1);
    engine::guard("DecoManager.GlassAnim1", [&] { bob(*obj, -0.2f); });
}

// CurrentGlass is read after the wait. A missing child throws, and the targets handled before it
// stay enabled.
engine::Routine DecoManager::colliderOn() {
    co_await engine::waitSeconds(2);
    GameObject& glass = *CurrentGlass;
    for (const char* target : {"StrawCollider", "CandyCollider", "RibbonCollider"}) {
        engine::Transform* child = glass.transform().find(target);
        if (!child) throw engine::MissingReference(glass.path() + " has no child " + target);
        child->gameObject().require<engine::BoxCollider2D>().setEnabled(true);
    }
}

// Scene data and startCoroutine use these strings as keys, so a renamed one must change there too.
void DecoManager::describe(engine::Describer<DecoManager>& d) {
    using M = DecoManager;
    d.field("MachineParent", &M::MachineParent);
    d.field("Grid", &M::Grid);
    d.field("CurrentGlass", &M::CurrentGlass);
    d.field("SpeakingSound", &M::SpeakingSound);
    d.field("Glasses", &M::Glasses);
    d.field("Glasses2", &M::Glasses2);
    d.field("GridTickButton", &M::GridTickButton);
    d.field("greenLayer", &M::greenLayer);
    d.field("OrangeLayer", &M::OrangeLayer);
    d.field("blueLayer", &M::blueLayer);
    d.field("yellowLayer", &M::yellowLayer);
    d.field("greenLayer2", &M::greenLayer2);
    d.field("OrangeLayer2", &M::OrangeLayer2);
    d.field("blueLayer2", &M::blueLayer2);
    d.field("yellowLayer2", &M::yellowLayer2);
    d.field("greenLayer3", &M::greenLayer3);
    d.field("OrangeLayer3", &M::OrangeLayer3);
    d.field("blueLayer3", &M::blueLayer3);
    d.field("yellowLayer3", &M::yellowLayer3);
    d.field("greenLayer4", &M::greenLayer4);
    d.field("OrangeLayer4", &M::OrangeLayer4);
    d.field("blueLayer4", &M::blueLayer4);
    d.field("yellowLayer4", &M::yellowLayer4);
    d.field("slusheParticles", &M::slusheParticles);
    d.field("FullScreenEffect", &M::FullScreenEffect);
    d.field("ApplySound", &M::ApplySound);
    d.field("Straws", &M::Straws);
    d.field("StarEffect", &M::StarEffect);
    d.field("TickButton", &M::TickButton);
    d.field("decos", &M::decos);
    d.field("CompletePanel", &M::CompletePanel);
    d.field("congSound", &M::congSound);
    d.method("GridTickClick", &M::GridTickClick);
    d.method("GreenSlushePressed", &M::GreenSlushePressed);
    d.method("OrangeSlushePressed", &M::OrangeSlushePressed);
    d.method("BlueSlushePressed", &M::BlueSlushePressed);
    d.method("YellowSlushePressed", &M::YellowSlushePressed);
    d.method("StartFilling", &M::StartFilling);
    d.method("StopFilling", &M::StopFilling);
    d.method("RibbonActive", &M::RibbonActive);
    d.method("StrawActive", &M::StrawActive);
    d.method("candyActive", &M::candyActive);
    d.method("tickComplete", &M::tickComplete);
    d.method("Home", &M::Home);
    d.method("Next", &M::Next);
    d.method("Repaly", &M::Repaly);
    d.routine("LevelCompleted", &M::LevelCompleted);
    d.routine("GlassAnim", &M::GlassAnim);
    d.routine("GlassAnim1", &M::GlassAnim1);
    d.routine("colliderOn", &M::colliderOn);
}

void registerDecoManager(engine::Registry& registry) {
    registry.add<DecoManager>("DecoManager");
}

}  // namespace kitchen
