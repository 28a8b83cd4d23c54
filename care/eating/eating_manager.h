// EatingManager: the scene manager of the feeding game (scene "EatingLevel"). It shows the chosen
// character, slides the mode buttons in, asks once per menu visit for an interstitial, and lets
// the child switch between feeding modes with buttons; each mode button brings its own panel into
// view and moves the others out of view. The milk button, and the cereal button while cereal mode
// is not set yet, reload the scene with a route flag set, and the start step opens that mode in
// the fresh scene.
//
// The code is split by activity: eating_manager.cpp holds the data, the start step and the mode
// buttons; eating_milk_cereal.cpp the milk bottle and cereal bowl chain (milk, sugar, the warmer or
// cereal machine, drinking); eating_shake.cpp the fruit shake (knife, jug, mixer, glass);
// eating_table.cpp the food table's buttons and bites and the shakes and fries; eating_extras.cpp
// the bib, the tissue, the ice cream and the cat food.
//
// Route flags (preferences) decide what a start opens: `isfeeder` (a one-shot request for milk
// mode), `isCereal` (cereal mode, kept until something writes 0), `cone` (the ice cream comes in
// once) and `eat23` (the interstitial was asked for on this menu visit). The character index is
// read from `CurrentCharacter` once, at the start step, checked against `characters` (an index
// outside it plays character 0) and kept; Drag4 and the handlers use the kept index.
//
// Every movable object carries Drag4, whose rows (eating_drag_rows.h) call the drop handlers below
// through the static Instance (published when the manager wakes; the last to wake wins; absent
// once the scene is gone). The sound registry's sources are played through its static helpers,
// which log and skip a scene without one. The scene owns every object; the manager holds them by
// Ref.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace care {

class EatingManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<EatingManager> Instance;

    std::vector<ObjectRef> characters;
    ObjectRef currentCharacter;
    std::vector<ObjectRef> Buttons;
    ObjectRef pos;
    engine::Ref<engine::ParticleSystem> applyEffect;
    engine::Ref<engine::ParticleSystem> FullScreenEffect;
    ObjectRef BibHand, Feederworking, sugarTool, MilkTool, Feederworking2, MilkTool2, feederHand, sugarTool2,
        FeederMachine2, Bowl, FeederMachineButton, FeederMachineButtonHand, FeederMachine, PopFeeder,
        DrinkingFeeder;
    std::vector<ObjectRef> DirtLayers;
    engine::Ref<engine::Slider> slider2;
    std::vector<ObjectRef> mouthHand;
    ObjectRef pizzaGrid;
    std::vector<ObjectRef> tableFoods;
    ObjectRef shakeWoking, ShakeGrid, FriedGrid;
    int FruitNumber = 0;
    std::vector<ObjectRef> fruits;
    ObjectRef Knife;
    engine::Ref<engine::Slider> statusSlider;
    int counter = 0;
    ObjectRef MilkBottle, MilkLayer, ShakeLayer, sugarTool3, machineButton;
    bool isMachine = false;
    bool isFeederMachine = false;
    ObjectRef machine;
    engine::Color cl{0, 0, 0, 0};
    ObjectRef DrinkingSheke, machineHand, buttonHand, BackButton, iceCream, CatFoodHand;

    void awake() override;
    void start() override;
    void update() override;

    // The character index this scene plays, checked at the start step.
    int characterIndex() const { return character_; }
    // The hint hand at the kept character's mouth.
    engine::GameObject& mouthHint() const;

    // Mode buttons (the pressed button is the interface's selected object where one is read).
    void ShowFeederWorking();
    void ShowFeederWorking2();
    void ShowBibGrid();
    void ShowPizzaGrid();
    void ShowShakeGrid();
    void ShowShakeGrid2();
    void selectFruit();
    void selectFood();
    void makeiceCream();
    void back();
    void Home();
    void showIceCream();

    // The milk bottle and cereal bowl chain.
    void FeederCollider(engine::GameObject& milkTool);
    void FeederCollider2(engine::GameObject& sugarTool);
    void MachineTouch(engine::GameObject& bottle);
    void startmachine2();
    void StopMachine2();
    void drinkFeeder(engine::GameObject& bottle, engine::GameObject& mouth);

    // A table food (or the cereal spoon) at the mouth; a shake or fries from their grids.
    void EatPizza(engine::GameObject& food);
    void DringShakek(engine::GameObject& shake, engine::GameObject& mouth);
    void DringShakek2(engine::GameObject& fries, engine::GameObject& mouth);

    // The fruit shake: the knife on the fruit, pieces, milk and sugar into the jug, the mixer and
    // the glass at the mouth.
    void fruitCollider(engine::GameObject& knife, engine::GameObject& fruit);
    void PartIn(engine::GameObject& piece, engine::GameObject& jug);
    void JugCollider(engine::GameObject& bottle);
    void JugCollider2(engine::GameObject& sugar);
    void startmachine();
    void StopMachine();
    void drinkingshake(engine::GameObject& glass);

    // The bib, the tissue, the ice cream and the cat food.
    void changeBib(engine::GameObject& bibImage, engine::GameObject& bib);
    void TissueCollider(engine::GameObject& tissue);
    void EatIceCream();
    void CatFoodCollider(engine::GameObject& catFood, engine::GameObject& bowl);

    // Timed sequences, in game time.
    engine::Routine ButtonIn();
    engine::Routine sugarcome();
    engine::Routine sugarcome2();
    engine::Routine machineWait();
    engine::Routine hideSlider2();
    engine::Routine drinkingWait();
    engine::Routine pizzaWait(engine::Ref<engine::GameObject> food);
    engine::Routine shakewaitttt(engine::Ref<engine::GameObject> shake);
    engine::Routine shakewaitttt2(engine::Ref<engine::GameObject> fries);
    engine::Routine fruitWait(engine::Ref<engine::GameObject> piece, engine::Ref<engine::GameObject> jug);
    engine::Routine sugarcome3();
    engine::Routine sugarcome4();
    engine::Routine hideSlider();
    engine::Routine shakeWait();
    engine::Routine TissueReset(engine::Ref<engine::GameObject> tissue);
    engine::Routine iceCreamWait();
    engine::Routine FoodWait(engine::Ref<engine::GameObject> catFood, engine::Ref<engine::GameObject> bowl);

    static void describe(engine::Describer<EatingManager>& d);

private:
    // The steps of the milk and cereal buttons after their first-press reload; the start step
    // runs them too, leaving an ice cream that came in at this start where it is.
    void openMilkMode(bool parkIceCream);
    void openCerealMode(bool parkIceCream);
    // The warmer (milk) or the cereal machine (cereal), by isCereal at the moment of the call.
    engine::GameObject& currentMachine() const;
    // One frame of the warmer or cereal machine while it runs, and its completion.
    void feederMachineFrame();
    // One frame of the mixer while it runs, and its completion.
    void mixerFrame();
    // The kept character's dirty-mouth layer, shown fully opaque.
    void dirtyMouth();
    engine::GameObject& dirtLayer() const;

    int character_ = 0;
    // Set when the warmer or cereal machine completes its run, cleared when its button is offered
    // again: the stop handler that runs after a completion leaves the hint hand hidden.
    bool feederMachineDone_ = false;
};

void registerEating(engine::Registry& registry);

}  // namespace care
