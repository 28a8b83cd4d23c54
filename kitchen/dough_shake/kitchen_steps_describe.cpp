// The scene fields, bindable methods and named sequences of the kitchen's later steps: fruit and
// juicer, the hold-to-fill machines, cream and pan, the shake decoration.
#include "kitchen/dough_shake/cake_making_manager.h"

namespace kitchen {

// Each entry ties a string to a pointer to member, so a field, method or routine is found by its
// spelling. The compiler checks only the pointer: after a rename the old string still builds, so
// change a string only together with whatever refers to it as text.
void CakeMakingManager::describeSteps(engine::Describer<CakeMakingManager>& d) {
    using M = CakeMakingManager;
    d.field("StrawbryGlassLayer", &M::StrawbryGlassLayer);
    d.field("tempSprite", &M::tempSprite);
    d.field("JugShakeLayers", &M::JugShakeLayers);
    d.field("GlassShakeLayers", &M::GlassShakeLayers);
    // SpoonTouch2 slides this to (1.15, -3.64) over one second, once the fade of the pan's child 1
    // has reached an alpha of 0.8.
    d.field("CreamShape", &M::CreamShape);
    // Child order matters here: SpoonTouch2 shakes child 0 and fades child 1. The pan reaches
    // kArrivalSlot as the nextItem that powder2Touch hands to GoAwayPowder2.
    d.field("FryPan", &M::FryPan);
    d.field("Powder1", &M::Powder1);
    d.field("Powder2", &M::Powder2);
    // Moved to (-1, -10) by laterPour just before it starts LidOn, so it has to be set by the time
    // the sugar is poured into the juicer.
    d.field("wood", &M::wood);
    d.field("fruitHandNew", &M::fruitHandNew);
    // Its children are picked by index: tiltJuicer switches on child 7 and MilkJugTouch2 pulses
    // child 8. Reordering them in the scene changes which part reacts.
    d.field("JocerMachine", &M::JocerMachine);
    d.field("exampleInt", &M::exampleInt);
    d.field("ShakeGlass", &M::ShakeGlass);
    d.field("CreamForm", &M::CreamForm);
    // The bowl needs a ScaleHelper2, as do its children 3 and 4, because pulse requires one. Its
    // drag script may be absent at first, since laterPour adds one through makeDraggable.
    d.field("CreamBowl", &M::CreamBowl);
    d.field("AnimatedHand", &M::AnimatedHand);
    // May stay unset: MakingDrag::ShowDummy tests it before hiding it.
    d.field("DummyFace", &M::DummyFace);

    d.field("Fruit", &M::Fruit);
    d.field("Fruit1", &M::Fruit1);
    d.field("Knife", &M::Knife);
    d.field("cuttingSound", &M::cuttingSound);
    d.field("FruitNumber", &M::FruitNumber);
    d.field("countern", &M::countern);
    d.field("counter2", &M::counter2);

    d.field("jucermachineHand", &M::jucermachineHand);
    d.field("jucermachineButton", &M::jucermachineButton);
    d.field("isRotating", &M::isRotating);
    d.field("stove", &M::stove);
    d.field("doorSound", &M::doorSound);
    d.field("fridgeSound", &M::fridgeSound);
    d.field("isFridge", &M::isFridge);
    d.field("FridgeButton", &M::FridgeButton);
    d.field("Fridge", &M::Fridge);
    d.field("stoveButton", &M::stoveButton);
    d.field("isBurning", &M::isBurning);
    d.field("StoveSound", &M::StoveSound);

    d.field("CreamCrusher", &M::CreamCrusher);
    d.field("CrushCounter", &M::CrushCounter);
    d.field("crushedCream", &M::crushedCream);
    d.field("foamSound", &M::foamSound);

    d.field("DecoButtons", &M::DecoButtons);
    d.field("NextShakeButton", &M::NextShakeButton);
    d.field("GridsParent", &M::GridsParent);
    d.field("Grids", &M::Grids);
    d.field("DecoPart1Sprite", &M::DecoPart1Sprite);
    d.field("DecoPart2Sprite", &M::DecoPart2Sprite);
    d.field("DecoPart3Sprite", &M::DecoPart3Sprite);
    d.field("DecoPart1Sprite2", &M::DecoPart1Sprite2);
    d.field("DecoPart2Sprite2", &M::DecoPart2Sprite2);
    d.field("DecoPart3Sprite2", &M::DecoPart3Sprite2);
    d.field("DecoPart1Sprite3", &M::DecoPart1Sprite3);
    d.field("DecoPart2Sprite3", &M::DecoPart2Sprite3);
    d.field("DecoPart3Sprite3", &M::DecoPart3Sprite3);
    d.field("DecoPart1Sprite4", &M::DecoPart1Sprite4);
    d.field("DecoPart2Sprite4", &M::DecoPart2Sprite4);
    d.field("DecoPart3Sprite4", &M::DecoPart3Sprite4);
    d.field("DecoParti", &M::DecoParti);
    d.field("CurrentCone", &M::CurrentCone);
    d.field("Face1", &M::Face1);
    d.field("Face2", &M::Face2);
    d.field("Face3", &M::Face3);
    d.field("Face1N", &M::Face1N);
    d.field("Face2N", &M::Face2N);
    d.field("Face3N", &M::Face3N);
    d.field("Pic1Counter", &M::Pic1Counter);
    d.field("Pic2Counter", &M::Pic2Counter);
    d.field("Pic3Counter", &M::Pic3Counter);

    d.method("tweenOnUpdateCallBack1", &M::tweenOnUpdateCallBack1);
    d.method("tweenOnUpdateCallBack2", &M::tweenOnUpdateCallBack2);
    d.method("TurnOnMachine", &M::TurnOnMachine);
    d.method("TurnOffMachine", &M::TurnOffMachine);
    d.method("TurnOnStove", &M::TurnOnStove);
    d.method("TurnOffStove", &M::TurnOffStove);
    d.method("TurnOnFridge", &M::TurnOnFridge);
    d.method("TurnOffFridge", &M::TurnOffFridge);
    // The "creamform" contact row calls this through its member pointer, so that path does not
    // depend on the string here.
    d.method("CreamTouch", &M::CreamTouch);
    d.method("ShakeGalassTouch", &M::ShakeGalassTouch);
    d.method("ShowGrid", &M::ShowGrid);
    d.method("Deco1Click", &M::Deco1Click);
    d.method("Deco2Click", &M::Deco2Click);
    d.method("Deco3Click", &M::Deco3Click);
    d.method("NextShake", &M::NextShake);

    // Routines are started with their name beside the call, as in startCoroutine(LidOn(),
    // "LidOn"), so keep that text and the string here the same.
    d.routine("showSecondFruit", &M::showSecondFruit);
    d.routine("showThirdFruit", &M::showThirdFruit);
    d.routine("showFourthFruit", &M::showFourthFruit);
    d.routine("HideKnife", &M::HideKnife);
    d.routine("LidOff", &M::LidOff);
    d.routine("StartBlinking", &M::StartBlinking);
    // Starts about 5.5 seconds after the sugar touches the juicer: laterPour waits 0.5, 4, 0.5 and
    // 0.5 seconds first.
    d.routine("LidOn", &M::LidOn);
    d.routine("ScatterFruit", &M::ScatterFruit);
    d.routine("VibrateOn", &M::VibrateOn);
    d.routine("VibrateOn2", &M::VibrateOn2);
    d.routine("VibrateOn3", &M::VibrateOn3);
    d.routine("Fry", &M::Fry);
    d.routine("FullSCreenEffec", &M::FullSCreenEffec);
    // Started last in tiltJuicer, when the juicer's collider is already off and its step locked,
    // so no further contact with the bowl can start it twice.
    d.routine("HideMachine", &M::HideMachine);
    d.routine("HideCream", &M::HideCream);
    d.routine("HideFryPan", &M::HideFryPan);
    d.routine("ShowDecoration", &M::ShowDecoration);
}

}  // namespace kitchen
