// DragScript: what the press-point drag scripts of the games have in common, as a base each
// script derives from with itself as `Derived`. It holds the step lock, the glide flag and the
// press point, and forwards presses, releases and trigger contacts into the script's own
// dispatch table `Derived::rows` (common/drag_rows.h). The default handlers are the outline most
// scripts follow:
//
//   press    the glide stops, the press point is recorded in Derived::kGlideSpace, the drag
//            sound plays, then the press rows run;
//   drag     an unlocked object follows the pointer (an object tagged "Finish" stays put) and
//            what moves it by itself, its scale pulse too, is stopped;
//   release  an unlocked object starts gliding back, then the release rows run;
//   frame    the glide towards the press point at Derived::kGlideSpeed units per second of game
//            time, in Derived::kGlideSpace.
//
// A script overrides a handler where its own rules differ and calls the pieces below for the
// rest. The scene owns every object; the script holds none of them.
#pragma once

#include "common/drag_pattern.h"
#include "common/drag_rows.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace common {

template <class Derived>
class DragScript : public engine::Behaviour {
public:
    // The step lock, written by the scene managers: a locked object neither follows the pointer
    // nor glides back.
    bool isStop = false;
    // True while the object glides back to startPos.
    bool isDone = false;

    void onMouseDown() override { press(); }
    void onMouseDrag() override { follow(); }
    void onMouseUp() override {
        startGlide();
        dispatch(DragEvent::Release);
    }
    void update() override { glide(); }
    void onTriggerEnter2D(engine::Collider2D& other) override {
        dispatch(DragEvent::TriggerEnter, &other.gameObject());
    }
    void onTriggerStay2D(engine::Collider2D& other) override {
        dispatch(DragEvent::TriggerStay, &other.gameObject());
    }

protected:
    // The press point, in Derived::kGlideSpace.
    engine::Vector3 startPos{};

    // Runs the rows of `event` of the script's table on this object.
    void dispatch(DragEvent event, engine::GameObject* other = nullptr) {
        Derived::rows.dispatch(static_cast<Derived&>(*this), event, other);
    }

    // The default press.
    void press() {
        isDone = false;
        startPos = positionIn(transform(), Derived::kGlideSpace);
        playDragSound();
        dispatch(DragEvent::Press);
    }

    // The default drag frame.
    void follow() {
        isDone = false;
        if (isStop) return;
        engine::Vector3 pointer = pointerWorldPoint();
        if (!gameObject().compareTag("Finish"))
            transform().setPosition(followPoint(transform().position(), pointer));
        stopOwnMotion(gameObject(), /*scalePulse*/ true);
    }

    // A release of an unlocked object starts the glide back.
    void startGlide() {
        if (!isStop) isDone = true;
    }

    // One frame of the glide back; it ends on the press point.
    void glide() {
        if (isDone && glideStep(transform(), startPos, Derived::kGlideSpeed * engine::Time::deltaTime(),
                                Derived::kGlideSpace))
            isDone = false;
    }

    // The fields every such script shows to scenes.
    static void describeLockAndGlide(engine::Describer<Derived>& d) {
        d.field("isStop", &DragScript::isStop);
        d.field("isDone", &DragScript::isDone);
    }
};

// The press-point drag of the kitchen and oven scripts (common::pressPoint) on DragScript: the
// press point is recorded at the start and at every press and shown to scenes; the border sends
// an object back and marks it with done2 until the next pointer release. Derived gives
// kGlideSpeed, its rows and any sounds of its own.
template <class Derived>
class PressPointDrag : public DragScript<Derived> {
public:
    // The press point: the position at the scene's start and at every press.
    using DragScript<Derived>::startPos;
    // Sent back by the border: the next pointer release runs ReActive.
    bool done2 = false;

    static constexpr DragSpace kGlideSpace = DragSpace::World;

    void start() override { startPos = this->transform().position(); }
    void onMouseDown() override {
        pressPoint::press(*this);
        this->dispatch(DragEvent::Press);
    }
    void onMouseDrag() override { pressPoint::drag(*this); }
    void onMouseUp() override {
        pressPoint::release(*this);
        this->dispatch(DragEvent::Release);
    }
    void update() override { pressPoint::update(static_cast<Derived&>(*this), Derived::kGlideSpeed); }

    // Unlocks the object, switches its ScaleHelper2 on when it has one and clears done2.
    void ReActive() { pressPoint::reActive(*this); }

protected:
    // The fields and the method every such script shows to scenes.
    static void describePressPoint(engine::Describer<Derived>& d) {
        DragScript<Derived>::describeLockAndGlide(d);
        d.field("startPos", &PressPointDrag::startPos);
        d.field("done2", &PressPointDrag::done2);
        d.method("ReActive", &PressPointDrag::ReActive);
    }
};

}  // namespace common
