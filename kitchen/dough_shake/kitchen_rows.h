// The kitchen's tool contacts, written once for every drag script that carries a kitchen tool:
// the kitchen's own MakingDrag and the oven scenes' CakeMakingDrag4. Each row compares the
// script's own object name or tag with the other collider's object name and hands the tool (or
// the other object) to a handler of the kitchen manager; nothing is measured by distance.
//
// A row reaches CakeMakingManager through its static instance only while that manager belongs to
// the running scene (kitchenOf); with none (an oven scene, a scene gone) the row does nothing and
// the later rows are still tested.
//
// Keys: a row of the kitchen's table numbered N (the order in which the kitchen tests its
// contacts) has key kitchenRowKey(N) = 1000 + 100 N, on trigger enter; the two rows that also run
// on every physics step of a lasting contact have keys 5000 (the spoon stirring the bowl) and 5100
// (the hand mixer on the bowl). Scripts put their own rows on the numbers between: MakingDrag its
// hint hand (1), its border (2) and its decoration and fruit rows; CakeMakingDrag4 keeps its oven
// rows below 1000.
//   enter  4   "HandGrander" on "bowl"      HandGranderTouch()
//          5   "creamform" on "creambowl"   CreamTouch()
//          6   "creambowl" on "frypan"      locked, then CreamBowlTouch(own)
//          7   "frypan" on "stove"          StoveTouch(own)
//          8   "frypan" on "creamShape"     locked, then creamShapeTouch(own)
//          9   "creamShape" on "fridge"     FridgeTouch(own)
//          10  "flour" on "bowl"            FlourTouch(own)
//          11  "powder1" on "creambowl"     powder1Touch(own)
//          12  "powder2" on "creambowl"     powder2Touch(own)
//          13  "waterjug" on "bowl"         waterJugTouch(own)
//          14  "MilkJug" on "bowl"          MilkJugTouch(own)
//          15  "MilkJug" on "JocerMachinne" MilkJugTouch2(own)
//          16  "JocerMachinne" on "bowl"    BowlTouch()
//          18  "MilkJug" on "creambowl"     MilkJugTouch3(own)
//          19  "Sugar" on "JocerMachinne"   SugarTouch2(own)
//          20  "Sugar" on "creambowl"       SugarTouch3(own)
//          21  "Sugar" on "bowl"            SugarTouch(own)
//          22  "spoon" on "bowl"            SpoonTouch(), then the mixing particles
//          23  "spoon" on "frypan"          SpoonTouch2() (on entering only)
//          24  "Egg" on "bowl"              EggTouch(own)
//          25  "Knife" on "line2"           Line2Touch(other)
//          26  "Knife" on "line1"           Line1Touch(other)
//          27  tag "fruitPart" on "JocerMachinne"  locked, retagged "Player", collider off,
//                                           FruitTouch(own, other), the fruit hint hidden
//   stay   5000 "spoon" on "bowl"           SpoonTouch()
//          5100 "HandGrander" on "bowl"     HandGranderTouch()
#pragma once

#include "common/drag_rows.h"
#include "engine/core/component.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "kitchen/dough_shake/cake_making_manager.h"

namespace kitchen {

constexpr int kitchenRowKey(int row) {
    return 1000 + 100 * row;
}
constexpr int kSpoonStayKey = 5000;
constexpr int kMixerStayKey = 5100;

// The kitchen manager when there is one in the scene `self` runs in, nullptr otherwise.
inline CakeMakingManager* kitchenOf(const engine::Component& self) {
    CakeMakingManager* m = CakeMakingManager::instance.get();
    if (m && &m->gameObject().world() == &self.gameObject().world()) return m;
    return nullptr;
}

namespace kitchen_rows {

template <class Script>
using Rows = common::DragRows<Script>;

// The tool handed to `Handler` when it touches the object named `target`.
template <class Script, auto Handler>
void toolToKitchen(Script& d, engine::GameObject*) {
    if (CakeMakingManager* m = kitchenOf(d)) (m->*Handler)(d.gameObject());
}

// The other object handed to `Handler`.
template <class Script, auto Handler>
void otherToKitchen(Script& d, engine::GameObject* other) {
    if (CakeMakingManager* m = kitchenOf(d)) (m->*Handler)(*other);
}

// The tool locked before `Handler` runs, so it no longer follows the pointer.
template <class Script, auto Handler>
void lockedToKitchen(Script& d, engine::GameObject*) {
    d.isStop = true;
    if (CakeMakingManager* m = kitchenOf(d)) (m->*Handler)(d.gameObject());
}

// A fruit piece dropped into the juicer: counted once, since it is locked, retagged and its
// collider switched off before the juicer takes it.
template <class Script>
void pieceIntoJuicer(Script& d, engine::GameObject* other) {
    d.isStop = true;
    d.gameObject().tag = "Player";
    d.gameObject().template require<engine::BoxCollider2D>().setEnabled(false);
    if (CakeMakingManager* m = kitchenOf(d)) {
        m->FruitTouch(d.gameObject(), *other);
        m->fruitHandNew->setActive(false);
    }
}

// A call without argument.
template <class Script, auto Handler>
void callKitchen(Script& d, engine::GameObject*) {
    if (CakeMakingManager* m = kitchenOf(d)) (m->*Handler)();
}

template <class Script>
bool spoonOnBowl(Script& d, engine::GameObject* other) {
    return common::named(d, "spoon") && common::otherNamed(other, "bowl");
}
template <class Script>
bool mixerOnBowl(Script& d, engine::GameObject* other) {
    return common::named(d, "HandGrander") && common::otherNamed(other, "bowl");
}

// Own name `Own` on other name `Target`, as a row test.
template <class Script, const char* Own, const char* Target>
bool on(Script& d, engine::GameObject* other) {
    return common::named(d, Own) && common::otherNamed(other, Target);
}

inline constexpr char kBowl[] = "bowl";
inline constexpr char kFlour[] = "flour";
inline constexpr char kWaterJug[] = "waterjug";
inline constexpr char kMilkJug[] = "MilkJug";
inline constexpr char kSugar[] = "Sugar";
inline constexpr char kEgg[] = "Egg";
inline constexpr char kCreamForm[] = "creamform";
inline constexpr char kPowder1[] = "powder1";
inline constexpr char kPowder2[] = "powder2";
inline constexpr char kSpoon[] = "spoon";
inline constexpr char kCreamBowl[] = "creambowl";
inline constexpr char kFryPan[] = "frypan";
inline constexpr char kStove[] = "stove";
inline constexpr char kCreamShape[] = "creamShape";
inline constexpr char kFridge[] = "fridge";
inline constexpr char kKnife[] = "Knife";
inline constexpr char kLine1[] = "line1";
inline constexpr char kLine2[] = "line2";
inline constexpr char kJuicer[] = "JocerMachinne";

template <class Script>
bool pieceOnJuicer(Script& d, engine::GameObject* other) {
    return common::tagged(d, "fruitPart") && common::otherNamed(other, kJuicer);
}

}  // namespace kitchen_rows

// Adds the kitchen's rows to the table of `Script` (a drag script with `isStop`, whose table
// already holds whatever precedes them). Adding them again changes nothing.
template <class Script>
void addKitchenRows(common::DragRows<Script>& rows) {
    using namespace kitchen_rows;
    using common::DragEvent;
    using M = CakeMakingManager;
    rows.add({
        {kitchenRowKey(4), DragEvent::TriggerEnter, mixerOnBowl<Script>, callKitchen<Script, &M::HandGranderTouch>},
        {kitchenRowKey(5), DragEvent::TriggerEnter, on<Script, kCreamForm, kCreamBowl>,
         callKitchen<Script, &M::CreamTouch>},
        {kitchenRowKey(6), DragEvent::TriggerEnter, on<Script, kCreamBowl, kFryPan>,
         lockedToKitchen<Script, &M::CreamBowlTouch>},
        {kitchenRowKey(7), DragEvent::TriggerEnter, on<Script, kFryPan, kStove>, toolToKitchen<Script, &M::StoveTouch>},
        {kitchenRowKey(8), DragEvent::TriggerEnter, on<Script, kFryPan, kCreamShape>,
         lockedToKitchen<Script, &M::creamShapeTouch>},
        {kitchenRowKey(9), DragEvent::TriggerEnter, on<Script, kCreamShape, kFridge>,
         toolToKitchen<Script, &M::FridgeTouch>},
        {kitchenRowKey(10), DragEvent::TriggerEnter, on<Script, kFlour, kBowl>, toolToKitchen<Script, &M::FlourTouch>},
        {kitchenRowKey(11), DragEvent::TriggerEnter, on<Script, kPowder1, kCreamBowl>,
         toolToKitchen<Script, &M::powder1Touch>},
        {kitchenRowKey(12), DragEvent::TriggerEnter, on<Script, kPowder2, kCreamBowl>,
         toolToKitchen<Script, &M::powder2Touch>},
        {kitchenRowKey(13), DragEvent::TriggerEnter, on<Script, kWaterJug, kBowl>,
         toolToKitchen<Script, &M::waterJugTouch>},
        {kitchenRowKey(14), DragEvent::TriggerEnter, on<Script, kMilkJug, kBowl>,
         toolToKitchen<Script, &M::MilkJugTouch>},
        {kitchenRowKey(15), DragEvent::TriggerEnter, on<Script, kMilkJug, kJuicer>,
         toolToKitchen<Script, &M::MilkJugTouch2>},
        {kitchenRowKey(16), DragEvent::TriggerEnter, on<Script, kJuicer, kBowl>, callKitchen<Script, &M::BowlTouch>},
        {kitchenRowKey(18), DragEvent::TriggerEnter, on<Script, kMilkJug, kCreamBowl>,
         toolToKitchen<Script, &M::MilkJugTouch3>},
        {kitchenRowKey(19), DragEvent::TriggerEnter, on<Script, kSugar, kJuicer>,
         toolToKitchen<Script, &M::SugarTouch2>},
        {kitchenRowKey(20), DragEvent::TriggerEnter, on<Script, kSugar, kCreamBowl>,
         toolToKitchen<Script, &M::SugarTouch3>},
        {kitchenRowKey(21), DragEvent::TriggerEnter, on<Script, kSugar, kBowl>, toolToKitchen<Script, &M::SugarTouch>},
        {kitchenRowKey(22), DragEvent::TriggerEnter, spoonOnBowl<Script>,
         [](Script& d, engine::GameObject*) {
             if (CakeMakingManager* m = kitchenOf(d)) {
                 m->SpoonTouch();
                 m->ps->play();
             }
         }},
        {kitchenRowKey(23), DragEvent::TriggerEnter, on<Script, kSpoon, kFryPan>, callKitchen<Script, &M::SpoonTouch2>},
        {kitchenRowKey(24), DragEvent::TriggerEnter, on<Script, kEgg, kBowl>, toolToKitchen<Script, &M::EggTouch>},
        {kitchenRowKey(25), DragEvent::TriggerEnter, on<Script, kKnife, kLine2>,
         otherToKitchen<Script, &M::Line2Touch>},
        {kitchenRowKey(26), DragEvent::TriggerEnter, on<Script, kKnife, kLine1>,
         otherToKitchen<Script, &M::Line1Touch>},
        {kitchenRowKey(27), DragEvent::TriggerEnter, pieceOnJuicer<Script>, pieceIntoJuicer<Script>},
        {kSpoonStayKey, DragEvent::TriggerStay, spoonOnBowl<Script>, callKitchen<Script, &M::SpoonTouch>},
        {kMixerStayKey, DragEvent::TriggerStay, mixerOnBowl<Script>, callKitchen<Script, &M::HandGranderTouch>},
    });
}

}  // namespace kitchen
