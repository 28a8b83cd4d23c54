// The ice stage: the water jug fills the ice box, the kitchen clears and the freezer comes in; the
// door opens on its button, the ice box goes in, freezes and comes out onto its shadow; the hammer
// breaks the cubes loose, the lid comes off the glass and four cubes in the glass end the game.
//
// Each step acts only in its own stage (IceStage), in the order above: a drop or a press out of
// turn does nothing, so the door moves only by its four steps of 2.1 (open, shut, open, shut) and
// ends where it stood.
#include <array>

#include "common/helpers.h"
#include "engine/present/rendering.h"
#include "kitchen/slush/slush_making.h"
#include "kitchen/slush/slush_steps.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using namespace slush;

namespace {

// Door steps: the door is never tweened, it jumps aside when it opens and back when it shuts.
constexpr float kDoorShift = 2.1f;

}  // namespace

engine::Routine SlushMaking::IceWorking() {
    co_await engine::waitSeconds(2);
    arm(*engine::at(MakingTools, 0));
    collider(*iceBox, true);
    stage = IceStage::WaterJug;
}

void SlushMaking::JugColliderIce(GameObject& obj) {
    if (stage != IceStage::WaterJug) return;
    stage = IceStage::Pouring;
    startCoroutine(delayIce(&obj), "delayIce");
}

engine::Routine SlushMaking::delayIce(ObjectRef obj) {
    co_await engine::waitSeconds(0.5f);
    tilt(*obj, true);
    LiquadSound->play();
    pulse(*IcewaterLayer1, true);
    pulse(*IcewaterLayer2, true);
    co_await engine::waitSeconds(2);
    LiquadSound->stop();
    applySound->play();
    speak();
    starEffect->transform().setPosition(posOf(waterLayer));
    starEffect->play();
    tilt(*obj, false);

    for (const ObjectRef& jug : MakingTools) moveTo(*jug, {10, posOf(jug).y, 0}, 1);
    moveTo(*JocerMachine, {10, posOf(JocerMachine).y, 0}, 1);
    moveTo(*Knife, {posOf(Knife).x, -10, 0}, 1);
    moveTo(*wood, {posOf(wood).x, -10, 0}, 1);
    moveTo(*character, {posOf(character).x - 2.7f, posOf(character).y, 0}, 1);
    moveTo(*Freezer, {posOf(Freezer).x - 6, posOf(Freezer).y, 0}, 1);
    FreezerButton->setActive(true);
    stage = IceStage::FreezerShut;
}

void SlushMaking::openDoor(bool open) {
    Door->sprite = open ? DoorOpen : DoorClose;
    engine::Transform& t = Door->transform();
    const Vector3 p = t.position();
    t.setPosition({p.x + (open ? kDoorShift : -kDoorShift), p.y, 0});
    DoorSound->play();
}

void SlushMaking::DoorClick() {
    if (stage != IceStage::FreezerShut) return;
    stage = IceStage::DoorOpen;
    FreezerButton->setActive(false);
    openDoor(true);
    pulse(*iceBox, true);
}

void SlushMaking::DoorClose2() {
    if (stage != IceStage::DoorOpen) return;
    stage = IceStage::Freezing;
    startCoroutine("DoorClose12");
}

engine::Routine SlushMaking::DoorClose12() {
    co_await engine::waitSeconds(1);
    openDoor(false);
    startCoroutine("DoorClose13");
}

engine::Routine SlushMaking::DoorClose13() {
    co_await engine::waitSeconds(2);
    openDoor(true);
    pulse(*iceBox, true);
    for (const ObjectRef& cube : iceCubes) cube->setActive(true);
    IcewaterLayer1->setActive(false);
    IcewaterLayer2->setActive(false);
    collider(*iceBox, true);
    iceBoxShadow->setActive(true);
    speak();
    stage = IceStage::Frozen;
}

void SlushMaking::PlaceIceBox() {
    if (stage != IceStage::Frozen) return;
    stage = IceStage::HammerComing;
    openDoor(false);
    pulse(*iceBox, false);
    startCoroutine("PlaceIcBox2");
}

engine::Routine SlushMaking::PlaceIcBox2() {
    co_await engine::waitSeconds(1);
    iceBoxShadow->setActive(false);
    moveTo(*Hammer, {0, -2.25f, 0}, 1);
    co_await engine::waitSeconds(1);
    stage = IceStage::HammerReady;
}

void SlushMaking::HammerHit() {
    if (stage != IceStage::HammerReady) return;
    stage = IceStage::Breaking;
    startCoroutine("HammerBack");
}

engine::Routine SlushMaking::HammerBack() {
    co_await engine::waitSeconds(3);
    applySound->play();
    speak();
    starEffect->transform().setPosition(posOf(iceBox));
    starEffect->play();
    for (const ObjectRef& cube : iceCubes) {
        const Vector3 p = posOf(cube);
        cube->transform().setPosition({p.x, p.y + 0.2f, 0});
        arm(*cube);
    }
    pulse(*Hammer, false);
    collider(*iceBox, false);
    moveTo(*Glass, {-0.45f, -1.35f, 0}, 1);
    stage = IceStage::Cubes;
    startCoroutine("glassLid");
}

engine::Routine SlushMaking::glassLid() {
    co_await engine::waitSeconds(1.2f);
    speak();
    lid = &childOf(*Glass, 0);
    moveTo(*lid, {0.4f, -1, 0}, 0.5f);
    collider(*Glass, true);
    co_await engine::waitSeconds(0.6f);
    lid->transform().setParent(nullptr, true);
}

void SlushMaking::appleSlice2(GameObject& obj, GameObject& collision) {
    pulse(*Glass, false);
    Glass->transform().setLocalScale({0.7f, 0.7f, 0.65f});
    moveTo(obj, collision.transform().position() + Vector3{0, 0.7f, 0}, 1);
    startCoroutine(delay1n(&obj, &collision), "delay1n");
}

engine::Routine SlushMaking::delay1n(ObjectRef obj, ObjectRef collision) {
    co_await engine::waitSeconds(0.5f);
    obj->transform().setLocalScale({0.4f, 0.4f, 0.4f});
    obj->require<engine::SpriteRenderer>().sortingOrder = 16;
    co_await engine::waitSeconds(0.5f);
    obj->transform().setParent(&collision->transform(), true);
    PutSliceSound->play();
    moveTo(*obj, posOf(collision) + Vector3{0, -0.3f, 0}, 0.5f);
    gameObject().world().destroy(obj.get(), 0.2f);
    // Four cubes end the game once; a cube beyond them melts into the glass and shows nothing.
    if (stage == IceStage::Done) co_return;
    ++counter;
    if (counter < 4) co_return;
    counter = 0;
    stage = IceStage::Done;
    co_await engine::waitSeconds(0.6f);
    FullScreenEffect->play();
    // The lid goes back over the full glass; it left the glass's children when it came off.
    if (lid) moveTo(*lid, {0, 0.8f, 0}, 0.5f);
    co_await engine::waitSeconds(0.7f);
    completedPanel->setActive(true);
    congSound->play();
}

}  // namespace kitchen
