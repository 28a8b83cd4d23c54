/*
 * Runs four fruit cycles from cut to pour as a chain of timed routines: a click or a drop starts
 * one, and its later part readies what the next step needs. FruitCounter counts finished cuts,
 * FruitCounter2 finished mixes and pours finished pours, while FruitCounter1 holds the index of
 * the fruit last cut and picks the fill. The end of a pour arms the knife again; the fourth pour
 * also starts Complete1 for the glass in place of sending another fruit. describe() ties members
 * to the names used from outside, and checkShape() makes sure the children addressed by index
 * exist.
 */
#include "kitchen/slush/slush_making.h"

#include <array>

#include "common/helpers.h"
#include "engine/physics/physics.h"
#include "engine/present/animation.h"
#include "engine/services/random.h"
#include "kitchen/slush/slush_drag.h"
#include "kitchen/slush/slush_drag_rows.h"
#include "kitchen/slush/slush_steps.h"
#include "shell/tween_helpers.h"

namespace kitchen {

using common::childOf;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// ---- steps the three files share

namespace slush {

// The same switch serves two looks: an armed object pulses, and a layer or fill grows while its
// ScaleHelper2 is on.
void pulse(GameObject& obj, bool on) {
    obj.require<shell::ScaleHelper2>().setEnabled(on);
}

void collider(GameObject& obj, bool on) {
    obj.require<engine::BoxCollider2D>().setEnabled(on);
}

void arm(GameObject& obj) {
    collider(obj, true);
    pulse(obj, true);
}

// Child 0 is the pour stream of the jugs and of the juicer, so one helper turns both: 35 degrees
// about z with the stream shown, 0 degrees with it hidden. The glass does not fit, as its child 0
// is the lid.
void tilt(GameObject& obj, bool tilted) {
    obj.transform().setLocalEulerAngles({0, 0, tilted ? 35.0f : 0.0f});
    childOf(obj, 0).setActive(tilted);
}

Vector3 posOf(const engine::Ref<GameObject>& obj) {
    return obj->transform().position();
}

// Starts the slide and returns without waiting for it. A routine that depends on the arrival waits
// by itself, as delay1 does with two waits of 0.5 s for a slide of 1 s.
void moveTo(GameObject& obj, Vector3 to, float time) {
    common::slideWorld(obj, to, time);
}

namespace {

// Gives back a message for the loader, or nullopt when the object fits. The null test comes first
// because the count is read through the reference.
std::optional<std::string> hasChildren(const engine::Ref<GameObject>& obj, const std::string& field, int n) {
    if (!obj) return field + " is not set";
    if (obj->transform().childCount() < n)
        return field + " needs " + std::to_string(n) + " children, has " +
               std::to_string(obj->transform().childCount());
    return std::nullopt;
}

// `child` is an index, so the count asked for is one more: index 0 needs one child, index 4 needs
// five. The count is checked before getChild uses the index.
template <class C>
std::optional<std::string> childHas(const engine::Ref<GameObject>& obj, const std::string& field, int child,
                                    const char* what) {
    if (auto msg = hasChildren(obj, field, child + 1)) return msg;
    if (!obj->transform().getChild(child).gameObject().getComponent<C>())
        return field + "'s child " + std::to_string(child) + " needs a " + what;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkShape(const SlushMaking& m) {
    if (auto msg = childHas<engine::ParticleSystem>(m.JocerMachine, "JocerMachine", 0, "ParticleSystem")) return msg;
    if (auto msg = childHas<engine::BoxCollider2D>(m.JocerMachine, "JocerMachine", 1, "BoxCollider2D")) return msg;
    for (std::size_t i = 0; i < m.MakingTools.size(); ++i)
        if (auto msg = hasChildren(m.MakingTools[i], "MakingTools entry " + std::to_string(i), 1)) return msg;
    // The size test keeps index 2 inside the vector when a scene lists fewer tools; that shortage
    // is what minSize in describe() is for.
    if (m.MakingTools.size() > 2)
        if (auto msg = childHas<engine::ParticleSystem>(m.MakingTools[2], "MakingTools entry 2", 0, "ParticleSystem"))
            return msg;
    // The five are the lid at 0 and the layers at 1 to 4. Asking for the full number first lets a
    // glass with two children report that it needs 5; the loop alone would stop at k = 2 and ask
    // for 3.
    if (auto msg = hasChildren(m.Glass, "Glass", 5)) return msg;
    for (int k = 1; k <= 4; ++k)
        if (auto msg = childHas<shell::ScaleHelper2>(m.Glass, "Glass", k, "ScaleHelper2")) return msg;
    return std::nullopt;
}

}  // namespace slush

using namespace slush;

void SlushMaking::speak() {
    engine::Random::pick(SpeakingSound)->play();
}

// ---- waking and starting

void SlushMaking::start() {
    // The handle is static, so the start of a reloaded scene points it at the new game.
    instance = this;
    moveTo(*engine::at(Fruits, 0), posOf(wood), 1);
    arm(*Knife);
}

void SlushMaking::Home() {
    gameObject().world().loadScene("Selection");
}

void SlushMaking::Repaly() {
    gameObject().world().loadScene(gameObject().world().activeSceneName());
}

// ---- the cut

bool SlushMaking::canCut() const {
    // After the first cut FruitCounter is 1 and pours 0, which shuts the knife until Holedelay1
    // raises pours to 1. After the fourth pour both are 4, and the last test keeps it shut.
    return !cutting && FruitCounter == pours && FruitCounter < 4;
}

void SlushMaking::Fruit1Cutting() {
    // One cut per fruit, and only once the juice of every fruit cut so far has been poured: a cut
    // in the middle of a cycle would advance the fruit counters past the slices, the jugs and the
    // hole still waiting for the last fruit.
    if (!canCut()) return;
    // FruitCounter moves only after the 5 s wait, so until then it still equals pours and this
    // flag alone refuses a second cut.
    cutting = true;
    startCoroutine(StopKnifeAnim(), "StopKnifeAnim");
}

engine::Routine SlushMaking::StopKnifeAnim() {
    KnifeSound->play();
    co_await engine::waitSeconds(5);
    speak();
    KnifeSound->stop();
    applySound->play();
    if (auto* anim = Knife->getComponent<engine::Animation>()) anim->stop();
    moveTo(*Knife, posOf(knifePos), 1);

    // One row per fruit, picked by FruitCounter before it is raised. The third fruit, with
    // FruitCounter at 2, shows FruitSlice3, sets FruitCounter1 to 2 and tints blue.
    struct Cut {
        const ObjectRef* slices;
        int juice;   // the value FruitCounter1 takes, -1: unchanged
        bool tint;   // the first fruit keeps the scene's colours
        Color colour;
    };
    const std::array<Cut, 4> cuts{{
        {&FruitSlice1, -1, false, {}},
        {&FruitSlice2, 1, true, {1, 0, 0, 1}},
        {&FruitSlice3, 2, true, {0, 0, 1, 1}},
        {&FruitSlice4, 3, true, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
    }};
    if (engine::inRange(cuts.size(), FruitCounter)) {
        const Cut& cut = cuts[static_cast<std::size_t>(FruitCounter)];
        (*cut.slices)->setActive(true);
        if (cut.juice >= 0) FruitCounter1 = cut.juice;
        if (cut.tint) {
            // The colour is set at the cut, so it is in place before the third jug and the juicer
            // pour.
            childOf(*JocerMachine, 0).require<engine::ParticleSystem>().startColor = cut.colour;
            childOf(*engine::at(MakingTools, 2), 0).require<engine::ParticleSystem>().startColor = cut.colour;
            shugarLayer->require<engine::SpriteRenderer>().color = cut.colour;
        }
    }
    GameObject& fruit = *engine::at(Fruits, FruitCounter);
    fruit.setActive(false);
    starEffect->transform().setPosition(fruit.transform().position());
    starEffect->play();
    // Raised after the last use as an index, and before `cutting` is cleared: FruitCounter is then
    // ahead of pours, so canCut() stays false with no gap between the two guards.
    ++FruitCounter;
    sliceBatchDone = false;
    cutting = false;
}

// ---- slices into the jar

void SlushMaking::appleSlice(GameObject& obj, GameObject& collision) {
    // Compared by object identity, so a slice reported twice is neither counted nor moved a second
    // time.
    for (const ObjectRef& s : slicesInJar)
        if (s.get() == &obj) return;  // already in
    slicesInJar.emplace_back(&obj);
    pulse(*JocerMachine, false);
    JocerMachine->transform().setLocalScale({0.65f, 0.65f, 0.65f});
    moveTo(obj, collision.transform().position() + Vector3{0, 0.5f, 0}, 1);
    startCoroutine(delay1(&obj, &collision), "delay1");
}

// The references are taken by value because the routine outlives the call that started it. The
// slice reaches the jar after 1 s, becomes its child so that it travels with the juicer, and then
// settles up to 0.1 to the left and 0.3 down.
engine::Routine SlushMaking::delay1(ObjectRef obj, ObjectRef collision) {
    co_await engine::waitSeconds(0.5f);
    obj->require<engine::SpriteRenderer>().sortingOrder = 16;
    co_await engine::waitSeconds(0.5f);
    obj->transform().setParent(&collision->transform(), true);
    PutSliceSound->play();
    const float dx = engine::Random::range(-0.1f, 0.0f);
    const float dy = engine::Random::range(-0.3f, 0.0f);
    moveTo(*obj, posOf(collision) + Vector3{dx, dy, 0}, 0.5f);
    // The batch of a fruit completes once: a slice beyond its four settles in the jar (and goes
    // with the pour) but does not send the juicer to the board again.
    if (sliceBatchDone) co_return;
    // The first three slices stop here with the counter at 1, 2 and 3; the fourth sets it back to
    // 0 and goes on to close the batch.
    ++counter;
    if (counter < 4) co_return;
    counter = 0;
    sliceBatchDone = true;
    // The jar takes nothing for 0.8 s, longer than the last slice's 0.5 s settling move, and is on
    // again before the first jug is armed.
    collider(*collision, false);
    co_await engine::waitSeconds(0.8f);
    collider(*collision, true);
    FullScreenEffect->play();
    moveTo(*JocerMachine, posOf(wood), 1);
    arm(*engine::at(MakingTools, 0));
}

// ---- the three jugs

void SlushMaking::JugCollider(GameObject& obj) {
    startCoroutine(delay2(&obj), "delay2");
}

void SlushMaking::JugCollider2(GameObject& obj) {
    startCoroutine(delay22(&obj), "delay22");
}

void SlushMaking::JugCollider23(GameObject& obj) {
    startCoroutine(delay223(&obj), "delay223");
}

engine::Routine SlushMaking::delay2(ObjectRef obj) {
    return jugPour(obj, LiquadSound, waterLayer, 1);
}

// The empty reference means that this jug has no layer to grow; jugPour tests for it.
engine::Routine SlushMaking::delay22(ObjectRef obj) {
    return jugPour(obj, PouringSound, {}, 2);
}

engine::Routine SlushMaking::delay223(ObjectRef obj) {
    return jugPour(obj, LiquadSound, shugarLayer, 3);
}

// One jug's pour: tilted for 2 s while its layer grows, then upright; `follow` 1 and 2 arm the
// next jug, 3 shows the mix button and the lid.
engine::Routine SlushMaking::jugPour(ObjectRef obj, Sound pourSound, ObjectRef layer, int follow) {
    co_await engine::waitSeconds(0.5f);
    tilt(*obj, true);
    pourSound->play();
    if (layer) pulse(*layer, true);
    co_await engine::waitSeconds(2);
    pourSound->stop();
    applySound->play();
    speak();
    starEffect->transform().setPosition(posOf(waterLayer));
    starEffect->play();
    tilt(*obj, false);
    // Here `follow` is the index of the next jug in MakingTools: the first pour passes 1, the
    // second 2. The value 3 would be past the required three tools, so it ends the chain.
    if (follow < 3) {
        arm(*engine::at(MakingTools, follow));
    } else {
        mixButton->setActive(true);
        jugLid->setActive(true);
    }
}

// ---- mixing

void SlushMaking::MixButtonClick() {
    mixButton->setActive(false);
    mixParticles->play();
    jocerSound->play();
    // Both layers sink to a height of 0.08 for the mixed look; Holedelay1 later takes them to 0.
    waterLayer->transform().setLocalScale({0.7f, 0.08f, 1});
    shugarLayer->transform().setLocalScale({0.7f, 0.08f, 1});
    FruitSlice1->setActive(false);
    startCoroutine(StopMixing(), "StopMixing");
}

engine::Routine SlushMaking::StopMixing() {
    co_await engine::waitSeconds(3);
    mixParticles->stop();
    jocerSound->stop();
    arm(*JocerMachine);
    speak();
    jugLid->setActive(false);
    applySound->play();
    const std::array<std::pair<const ObjectRef*, const ObjectRef*>, 4> juices{{
        {&PinkCompleteLayer, &Hole1},
        {&RedCompleteLayer, &Hole2},
        {&BlueCompleteLayer, &Hole3},
        {&yellowCompleteLayer, &Hole4},
    }};
    // FruitCounter2 is still the number of earlier mixes, so the first mix takes row 0 and opens
    // Hole1.
    if (engine::inRange(juices.size(), FruitCounter2)) {
        const auto& [juice, hole] = juices[static_cast<std::size_t>(FruitCounter2)];
        (*juice)->setActive(true);
        (*hole)->setActive(true);
        collider(**hole, true);
        pourOpen = true;
    }
    // Raised after the row is used, which is why openHole() subtracts 1.
    ++FruitCounter2;
}

// ---- the pour into a hole

engine::GameObject* SlushMaking::openHole() const {
    const std::array<const ObjectRef*, 4> holes{&Hole1, &Hole2, &Hole3, &Hole4};
    if (!pourOpen || !engine::inRange(holes.size(), FruitCounter2 - 1)) return nullptr;
    return holes[static_cast<std::size_t>(FruitCounter2 - 1)]->get();
}

void SlushMaking::Hole1Collider(GameObject& obj) {
    // One pour per mix: a second pour of the same juice would fill the hole again, count a pour
    // no fruit was cut for and leave the knife shut for good.
    if (!pourOpen) return;
    // Cleared at once and not in the routine, so a second report during its first 0.5 s is already
    // refused.
    pourOpen = false;
    JocerMachine->transform().setLocalScale({0.65f, 0.65f, 0.65f});
    startCoroutine(Holedelay1(&obj), "Holedelay1");
}

engine::Routine SlushMaking::Holedelay1(ObjectRef obj) {
    co_await engine::waitSeconds(0.5f);
    tilt(*obj, true);
    LiquadSound->play();
    const std::array<const ObjectRef*, 4> fills{&Hole1Layer, &Hole2Layer, &Hole3Layer, &Hole4Layer};
    // The fill follows FruitCounter1, set by the cut, while the hole followed the mix count.
    // Within one cycle they agree: on the third fruit FruitCounter1 is 2 and FruitCounter2 has
    // become 3.
    if (engine::inRange(fills.size(), FruitCounter1)) {
        const ObjectRef& fill = *fills[static_cast<std::size_t>(FruitCounter1)];
        pulse(*fill, true);
        starEffect->transform().setPosition(posOf(fill) + Vector3{0, 1, 0});
        // The next fruit slides for 2 s, the same time as the pour, so it reaches the board about
        // when the knife is armed.
        if (FruitCounter1 < 3) {
            moveTo(*engine::at(Fruits, FruitCounter1 + 1), posOf(wood), 2);
        } else {
            startCoroutine("Complete1");
            pulse(*Knife, false);
            collider(*JocerMachine, false);
            collider(childOf(*JocerMachine, 1), false);
        }
    }
    co_await engine::waitSeconds(2);
    LiquadSound->stop();
    speak();
    starEffect->play();
    applySound->play();
    tilt(*obj, false);
    moveTo(*JocerMachine, posOf(jocerInitialPos), 0.8f);
    for (const ObjectRef* juice : {&PinkCompleteLayer, &RedCompleteLayer, &BlueCompleteLayer, &yellowCompleteLayer})
        (*juice)->setActive(false);
    // The slices go with the pour: those this fruit put in the jar, whatever else the jar holds.
    for (const ObjectRef& s : slicesInJar)
        if (s) gameObject().world().destroy(s.get());
    slicesInJar.clear();
    // The helper goes off before the height is set to 0, so it does not work against the reset,
    // and the next jugs start from empty layers.
    for (const ObjectRef* layer : {&waterLayer, &shugarLayer}) {
        pulse(**layer, false);
        (*layer)->transform().setLocalScale({0.7f, 0, 1});
    }
    // This also runs after the fourth pour. Complete1, started 2 s earlier with a wait of 5 s,
    // switches the knife off 3 s from here, and canCut() refuses a cut in the meantime.
    arm(*Knife);
    // Raising pours is what lets canCut() accept the next fruit, so it closes the cycle.
    ++pours;
}

// ---- registration

void SlushMaking::describe(engine::Describer<SlushMaking>& d) {
    using M = SlushMaking;
    d.field("Fruits", &M::Fruits);
    d.field("wood", &M::wood);
    d.field("Knife", &M::Knife);
    d.field("SpeakingSound", &M::SpeakingSound);
    d.field("starEffect", &M::starEffect);
    d.field("knifePos", &M::knifePos);
    d.field("FruitSlice1", &M::FruitSlice1);
    d.field("FruitSlice2", &M::FruitSlice2);
    d.field("FruitSlice3", &M::FruitSlice3);
    d.field("FruitSlice4", &M::FruitSlice4);
    d.field("KnifeSound", &M::KnifeSound);
    d.field("applySound", &M::applySound);
    d.field("FullScreenEffect", &M::FullScreenEffect);
    d.field("JocerMachine", &M::JocerMachine);
    d.field("MakingTools", &M::MakingTools);
    d.field("PutSliceSound", &M::PutSliceSound);
    d.field("congSound", &M::congSound);
    d.field("completedPanel", &M::completedPanel);
    d.field("waterLayer", &M::waterLayer);
    d.field("shugarLayer", &M::shugarLayer);
    d.field("jugLid", &M::jugLid);
    d.field("mixButton", &M::mixButton);
    d.field("mixParticles", &M::mixParticles);
    d.field("jocerSound", &M::jocerSound);
    d.field("PinkCompleteLayer", &M::PinkCompleteLayer);
    d.field("RedCompleteLayer", &M::RedCompleteLayer);
    d.field("BlueCompleteLayer", &M::BlueCompleteLayer);
    d.field("yellowCompleteLayer", &M::yellowCompleteLayer);
    d.field("Hole1", &M::Hole1);
    d.field("Hole2", &M::Hole2);
    d.field("Hole3", &M::Hole3);
    d.field("Hole4", &M::Hole4);
    d.field("Hole1Layer", &M::Hole1Layer);
    d.field("Hole2Layer", &M::Hole2Layer);
    d.field("Hole3Layer", &M::Hole3Layer);
    d.field("Hole4Layer", &M::Hole4Layer);
    d.field("jocerInitialPos", &M::jocerInitialPos);
    d.field("LiquadSound", &M::LiquadSound);
    d.field("PouringSound", &M::PouringSound);
    // The first cut leaves this counter unchanged, so its start value picks the first fill. It has
    // to be 0 for the first pour to go into Hole1Layer.
    d.field("FruitCounter1", &M::FruitCounter1);
    d.field("Glass", &M::Glass);
    d.field("GlassShadow", &M::GlassShadow);
    d.field("ColorLayers", &M::ColorLayers);
    d.field("Slushes", &M::Slushes);
    d.field("SlusheButton", &M::SlusheButton);
    d.field("IcewaterLayer1", &M::IcewaterLayer1);
    d.field("IcewaterLayer2", &M::IcewaterLayer2);
    d.field("character", &M::character);
    d.field("Freezer", &M::Freezer);
    d.field("FreezerButton", &M::FreezerButton);
    d.field("DoorSound", &M::DoorSound);
    d.field("DoorClose", &M::DoorClose);
    d.field("DoorOpen", &M::DoorOpen);
    d.field("Door", &M::Door);
    d.field("iceBox", &M::iceBox);
    d.field("iceCubes", &M::iceCubes);
    d.field("iceBoxShadow", &M::iceBoxShadow);
    d.field("Hammer", &M::Hammer);

    // These sizes cover the highest indices the steps use: 3 for Fruits, 2 for MakingTools, and 3
    // for the lists of the four slush layers. speak() needs at least one sound to pick from.
    d.minSize("Fruits", &M::Fruits, 4);
    d.minSize("MakingTools", &M::MakingTools, 3);
    d.minSize("ColorLayers", &M::ColorLayers, 4);
    d.minSize("Slushes", &M::Slushes, 4);
    d.minSize("SlusheButton", &M::SlusheButton, 4);
    d.minSize("SpeakingSound", &M::SpeakingSound, 1);
    d.require([](const M& m) { return checkShape(m); });

    d.method("Fruit1Cutting", &M::Fruit1Cutting);
    d.method("MixButtonClick", &M::MixButtonClick);
    d.method("Home", &M::Home);
    d.method("Repaly", &M::Repaly);
    d.method("Next", &M::Next);
    d.method("Slush1Click", &M::Slush1Click);
    d.method("Slush2Click", &M::Slush2Click);
    d.method("Slush3Click", &M::Slush3Click);
    d.method("Slush4Click", &M::Slush4Click);
    d.method("DoorClick", &M::DoorClick);
    d.method("DoorClose2", &M::DoorClose2);
    d.method("PlaceIceBox", &M::PlaceIceBox);
    d.method("HammerHit", &M::HammerHit);
    d.method("JugCollider", &M::JugCollider);
    d.method("JugCollider2", &M::JugCollider2);
    d.method("JugCollider23", &M::JugCollider23);
    d.method("Hole1Collider", &M::Hole1Collider);
    d.method("JugColliderIce", &M::JugColliderIce);

    // Some routines are started by these strings, so a changed name breaks the start:
    // slushClick(1) builds "Slush2Complete", and Holedelay1 asks for "Complete1".
    d.routine("StopKnifeAnim", &M::StopKnifeAnim);
    d.routine("delay2", &M::delay2);
    d.routine("delay22", &M::delay22);
    d.routine("delay223", &M::delay223);
    d.routine("StopMixing", &M::StopMixing);
    d.routine("Holedelay1", &M::Holedelay1);
    d.routine("Complete1", &M::Complete1);
    d.routine("Slush1Complete", &M::Slush1Complete);
    d.routine("Slush2Complete", &M::Slush2Complete);
    d.routine("Slush3Complete", &M::Slush3Complete);
    d.routine("Slush4Complete", &M::Slush4Complete);
    d.routine("IceWorking", &M::IceWorking);
    d.routine("delayIce", &M::delayIce);
    d.routine("DoorClose12", &M::DoorClose12);
    d.routine("DoorClose13", &M::DoorClose13);
    d.routine("PlaceIcBox2", &M::PlaceIcBox2);
    d.routine("HammerBack", &M::HammerBack);
    d.routine("glassLid", &M::glassLid);
}

void registerSlushMaking(engine::Registry& registry) {
    registerSlushDrag(registry);
    registry.add<SlushMaking>("SlushMaking");
    addSlushDragRows();
}

}  // namespace kitchen
