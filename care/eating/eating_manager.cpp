/*
 * Sets up the feeding scene from stored preferences and switches between its activities by moving
 * objects between working and parked positions. The milk and cereal buttons store a request and
 * reload the scene, and start reads it and opens the mode; the grid buttons rearrange the running
 * scene directly. Opening one activity includes parking others, so the mode methods share the
 * parked positions below and use `pos` as the grids' place. The drag rows find the manager through
 * Instance, and the character index that start keeps selects the per-character objects.
 */
#include "care/eating/eating_manager.h"

#include <string>

#include "care/eating/drag4.h"
#include "care/eating/eating_drag_rows.h"
#include "care/eating/eating_steps.h"
#include "engine/core/log.h"
#include "engine/present/animation.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "shell/ads_controller.h"

namespace care {

using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using namespace care::eating;

namespace {

constexpr Vector3 kParkedLow{0, -6.62f, 0};   // the bottle, the ice cream and the shake glass
constexpr Vector3 kParkedWork{0, -10, 0};     // the work areas
constexpr Vector3 kToolSpot{3.13f, -1.66f, 0};  // where the milk and sugar tools come to
// Added to `pos`, so a parked grid keeps its height: with `pos` at (1, 2, 0) it goes to (21, 2,
// 0).
constexpr Vector3 kGridAside{20, 0, 0};       // a parked grid: this far from `pos`

// Zeroes the keys of the other games that a mode reload and the back button reset.
void zeroOtherGames() {
    for (const char* key : {"eat", "BallLevel", "castleLevel", "Level3Cake"}) Prefs::setInt(key, 0);
}

// The button handlers run on after this call, so whatever the next load must know is written to
// Prefs before it.
void reloadScene(GameObject& self) {
    self.world().loadScene(self.world().activeSceneName());
}

}  // namespace

// Makes this manager the one the drag rows talk to; after a reload the new scene's manager
// replaces the old one here.
void EatingManager::awake() {
    Instance = this;
}

// Rows 400 and 1200 both come through here. As character_ is set once in start, the hand shown at
// the press is the one hidden at the release.
GameObject& EatingManager::mouthHint() const {
    return *engine::at(mouthHand, character_);
}

// ---- start

void EatingManager::start() {
    // The index is checked before any character is hidden, and kept for the whole scene.
    int stored = Prefs::getInt("CurrentCharacter");
    // An index outside the list, say 4 or -1 with four characters, becomes 0, which exists because
    // describe refuses an empty list.
    character_ = engine::inRange(characters.size(), stored) ? stored : 0;
    for (const ObjectRef& c : characters) c->setActive(false);
    currentCharacter = engine::at(characters, character_);
    currentCharacter->setActive(true);

    startCoroutine(ButtonIn(), "ButtonIn");

    // Read before showIceCream, which sets "cone" back to 0. The value also tells the mode
    // openings below to leave the ice cream alone; they would otherwise park it right after it was
    // brought in.
    const bool iceCreamCame = Prefs::getInt("cone") == 1;
    if (iceCreamCame) showIceCream();

    // The flag is stored, so later loads skip the ad; it is set even when there is no ads
    // controller.
    if (Prefs::getInt("eat23") == 0) {
        if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get()) ads->ShowInterstitialAd();
        Prefs::setInt("eat23", 1);
    }

    // The milk request is used up before its steps run, so a step that fails cannot leave every
    // later load in milk mode.
    if (Prefs::getInt("isfeeder") == 1) {
        Prefs::setInt("isfeeder", 0);
        // Also makes the cereal test below fail, so one start opens at most one of the two modes.
        Prefs::setInt("isCereal", 0);
        Feederworking->setActive(true);
        openMilkMode(/*parkIceCream*/ !iceCreamCame);
    }
    // Unlike the milk request, this key is not used up here: cereal mode opens again on later
    // loads until back or a milk request clears it.
    if (Prefs::getInt("isCereal") == 1) {
        openCerealMode(/*parkIceCream*/ !iceCreamCame);
        // Has to follow openCerealMode, which switches Feederworking on.
        Feederworking->setActive(false);
    }
}

// Brings the buttons in one after another. The wait equals the tween's 0.3 s, so each button
// starts when the one before has arrived; five buttons take 1.5 s.
engine::Routine EatingManager::ButtonIn() {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        GameObject& button = *engine::at(Buttons, static_cast<long long>(i));
        // Only the height is kept; x and z go to 0 in the parent's space.
        const float y = button.transform().localPosition().y;
        engine::Tween::moveTo(button,
                              {.position = {0, y, 0}, .time = 0.3f, .ease = engine::Ease::linear, .isLocal = true});
        co_await engine::waitSeconds(0.3f);
    }
}

// Brings the ice cream in and parks the drinks, the pizza grid and the table foods. The key is
// zeroed first, so the next load does not bring it again.
void EatingManager::showIceCream() {
    Prefs::setInt("cone", 0);
    moveWorld(*iceCream, {0, -2.22f, 0}, 0.3f);
    arm(*iceCream);
    common::childOf(*iceCream, 0).transform().setLocalScale(Vector3::one());
    moveWorld(*DrinkingFeeder, kParkedLow);
    moveWorld(*pizzaGrid, pos->transform().position() + kGridAside);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
}

// ---- mode buttons

void EatingManager::ShowFeederWorking() {
    // The reloaded scene's start finds the 1, puts it back to 0 and opens milk mode, so a later
    // press reloads again.
    if (Prefs::getInt("isfeeder") == 0) {
        Prefs::setInt("isfeeder", 1);
        zeroOtherGames();
        Prefs::setInt("isCereal", 0);
        reloadScene(gameObject());
    }
    openMilkMode(/*parkIceCream*/ true);
}

// Shared by the button and start. Only start may pass false, when showIceCream has just placed the
// ice cream that this would park.
void EatingManager::openMilkMode(bool parkIceCream) {
    BackButton->setActive(true);
    completionSounds();
    Feederworking->setActive(true);
    moveWorld(*Feederworking, Vector3::zero());
    moveWorld(*MilkTool, kToolSpot);
    arm(*MilkTool);
    moveWorld(*DrinkingFeeder, kParkedLow);
    if (parkIceCream) moveWorld(*iceCream, kParkedLow);
    moveWorld(*pizzaGrid, pos->transform().position() + kGridAside);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
}

// The key stays 1 after the reload, so a second press in cereal mode skips the reload and only
// sets the mode up again.
void EatingManager::ShowFeederWorking2() {
    if (Prefs::getInt("isCereal") == 0) {
        Prefs::setInt("isCereal", 1);
        zeroOtherGames();
        reloadScene(gameObject());
    }
    openCerealMode(/*parkIceCream*/ true);
}

void EatingManager::openCerealMode(bool parkIceCream) {
    BackButton->setActive(true);
    completionSounds();
    Feederworking->setActive(true);
    // The milk area is parked while the cereal area takes the origin, so the two do not overlap.
    moveWorld(*Feederworking, kParkedWork);
    moveWorld(*Feederworking2, Vector3::zero());
    moveWorld(*MilkTool2, kToolSpot);
    arm(*MilkTool2);
    moveWorld(*DrinkingFeeder, kParkedLow);
    if (parkIceCream) moveWorld(*iceCream, kParkedLow);
    moveWorld(*pizzaGrid, pos->transform().position() + kGridAside);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
}

// Clears away the drinks, the pizza grid and the table foods, but leaves the work areas, the ice
// cream and the back button as they are.
void EatingManager::ShowBibGrid() {
    moveWorld(*DrinkingFeeder, {0.03f, -6, 0});
    completionSounds();
    GameObject& button = engine::EventSystem::selectedButton();
    effectAt(*applyEffect, button.transform().position());
    common::punch(button);
    moveWorld(*DrinkingFeeder, kParkedLow);
    moveWorld(*pizzaGrid, pos->transform().position() + kGridAside);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
}

// The grid takes the place at `pos` and both milk and cereal areas are parked, so the back button,
// which the work modes switch on, goes off.
void EatingManager::ShowPizzaGrid() {
    const Vector3 at = pos->transform().position();
    moveWorld(*pizzaGrid, at);
    GameObject& button = engine::EventSystem::selectedButton();
    effectAt(*applyEffect, button.transform().position());
    common::punch(button);
    moveWorld(*DrinkingFeeder, kParkedLow);
    moveWorld(*iceCream, kParkedLow);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
    completionSounds();
    BackButton->setActive(false);
    moveWorld(*Feederworking, kParkedWork);
    moveWorld(*Feederworking2, kParkedWork);
}

// The shake and fries grids share the place at `pos`: this method sends the fries grid aside, and
// ShowShakeGrid2 does the reverse. Without that the two would lie on top of each other.
void EatingManager::ShowShakeGrid() {
    const Vector3 at = pos->transform().position();
    moveWorld(*ShakeGrid, at);
    GameObject& button = engine::EventSystem::selectedButton();
    effectAt(*applyEffect, button.transform().position());
    completionSounds();
    common::punch(button);
    moveWorld(*DrinkingFeeder, kParkedLow);
    moveWorld(*Feederworking, kParkedWork);
    moveWorld(*Feederworking2, kParkedWork);
    moveWorld(*iceCream, kParkedLow);
    moveWorld(*FriedGrid, at + kGridAside);
    moveWorld(*pizzaGrid, at + kGridAside);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
    BackButton->setActive(false);
    moveWorld(*Feederworking, kParkedWork);
    moveWorld(*Feederworking2, kParkedWork);
}

void EatingManager::ShowShakeGrid2() {
    const Vector3 at = pos->transform().position();
    moveWorld(*FriedGrid, at);
    GameObject& button = engine::EventSystem::selectedButton();
    effectAt(*applyEffect, button.transform().position());
    completionSounds();
    common::punch(button);
    moveWorld(*DrinkingFeeder, kParkedLow);
    moveWorld(*iceCream, kParkedLow);
    moveWorld(*pizzaGrid, at + kGridAside);
    moveWorld(*ShakeGrid, at + kGridAside);
    for (const ObjectRef& food : tableFoods) food->setActive(false);
    moveWorld(*DrinkingSheke, kParkedLow);
    moveWorld(*Feederworking, kParkedWork);
    moveWorld(*Feederworking2, kParkedWork);
    BackButton->setActive(false);
}

void EatingManager::selectFruit() {
    GameObject& button = engine::EventSystem::selectedButton();
    // The name is read before anything changes: a button that names no fruit does nothing.
    std::optional<int> index = buttonIndex(button, fruits.size());
    // Empty when the button's name gives no index within `fruits`, so FruitNumber below is always
    // a valid position in the list.
    if (!index) {
        engine::log("EatingManager: the button '" + button.name + "' names no fruit");
        return;
    }
    FruitNumber = *index;
    shakeWoking->setActive(true);
    moveWorld(*shakeWoking, Vector3::zero());
    // All fruits go off first, so one left from an earlier choice does not stay beside the new
    // one.
    for (const ObjectRef& fruit : fruits) fruit->setActive(false);
    GameObject& fruit = *engine::at(fruits, FruitNumber);
    fruit.setActive(true);
    moveWorld(fruit, {0.76f, -2.7f, 0});
    BackButton->setActive(true);
    completionSounds();
    // Comes in with the fruit because row 2800 passes the knife's contact with a "fruit" object to
    // fruitCollider.
    moveWorld(*Knife, {4.65f, -2.15f, 0});
    arm(*Knife);
}

// ---- other buttons

void EatingManager::makeiceCream() {
    gameObject().world().loadScene("Level3");
}

// Clears "isCereal" before the reload, or start would open cereal mode again. "isfeeder" needs no
// reset here, as start has already used it up.
void EatingManager::back() {
    zeroOtherGames();
    Prefs::setInt("isCereal", 0);
    reloadScene(gameObject());
    play(&shell::SoundManager::CompletionSound);
}

void EatingManager::Home() {
    common::goHome(gameObject().world());
}

// ---- registry

void EatingManager::describe(engine::Describer<EatingManager>& d) {
    using M = EatingManager;
    // The strings repeat the members' spelling, odd ones such as "shakeWoking" included.
    // character_ is not among them, since start works it out from the preferences.
    d.field("characters", &M::characters);
    d.field("currentCharacter", &M::currentCharacter);
    d.field("Buttons", &M::Buttons);
    d.field("pos", &M::pos);
    d.field("applyEffect", &M::applyEffect);
    d.field("FullScreenEffect", &M::FullScreenEffect);
    d.field("BibHand", &M::BibHand);
    d.field("Feederworking", &M::Feederworking);
    d.field("sugarTool", &M::sugarTool);
    d.field("MilkTool", &M::MilkTool);
    d.field("Feederworking2", &M::Feederworking2);
    d.field("MilkTool2", &M::MilkTool2);
    d.field("feederHand", &M::feederHand);
    d.field("sugarTool2", &M::sugarTool2);
    d.field("FeederMachine2", &M::FeederMachine2);
    d.field("Bowl", &M::Bowl);
    d.field("FeederMachineButton", &M::FeederMachineButton);
    d.field("FeederMachineButtonHand", &M::FeederMachineButtonHand);
    d.field("FeederMachine", &M::FeederMachine);
    d.field("PopFeeder", &M::PopFeeder);
    d.field("DrinkingFeeder", &M::DrinkingFeeder);
    d.field("DirtLayers", &M::DirtLayers);
    d.field("slider2", &M::slider2);
    d.field("mouthHand", &M::mouthHand);
    d.field("pizzaGrid", &M::pizzaGrid);
    d.field("tableFoods", &M::tableFoods);
    d.field("shakeWoking", &M::shakeWoking);
    d.field("ShakeGrid", &M::ShakeGrid);
    d.field("FriedGrid", &M::FriedGrid);
    d.field("FruitNumber", &M::FruitNumber);
    d.field("fruits", &M::fruits);
    d.field("Knife", &M::Knife);
    d.field("statusSlider", &M::statusSlider);
    d.field("counter", &M::counter);
    d.field("MilkBottle", &M::MilkBottle);
    d.field("MilkLayer", &M::MilkLayer);
    d.field("ShakeLayer", &M::ShakeLayer);
    d.field("sugarTool3", &M::sugarTool3);
    d.field("machineButton", &M::machineButton);
    d.field("isMachine", &M::isMachine);
    d.field("isFeederMachine", &M::isFeederMachine);
    d.field("machine", &M::machine);
    d.field("cl", &M::cl);
    d.field("DrinkingSheke", &M::DrinkingSheke);
    d.field("machineHand", &M::machineHand);
    d.field("buttonHand", &M::buttonHand);
    d.field("BackButton", &M::BackButton);
    d.field("iceCream", &M::iceCream);
    d.field("CatFoodHand", &M::CatFoodHand);

    // Every per-character list covers every character, so the kept index is valid in each.
    d.require([](const M& m) -> std::optional<std::string> {
        if (m.characters.empty()) return "list 'characters' is empty";
        // Longer lists pass. With four characters and three mouth hands, index 3 would have no
        // hand for mouthHint, so that setup is refused.
        if (m.DirtLayers.size() < m.characters.size() || m.mouthHand.size() < m.characters.size())
            return "lists 'DirtLayers' and 'mouthHand' need an entry per character";
        return std::nullopt;
    });
    d.minSize("tableFoods", &M::tableFoods, 14);
    // Every third piece in the jug brings the milk bottle: a fruit with fewer pieces could never
    // bring it, and its shake would stop there.
    d.require([](const M& m) -> std::optional<std::string> {
        // Two pieces are refused and three pass. Unset entries are skipped, and an empty list
        // passes, as only the piece count is checked here.
        for (const ObjectRef& fruit : m.fruits)
            if (fruit && fruit->transform().childCount() < 3)
                return "fruit '" + fruit->name + "' needs at least three pieces";
        return std::nullopt;
    });

    // Buttons' methods and some of the drop handlers are listed by name; the drag rows call the
    // handlers directly in C++ and do not depend on these entries.
    d.method("ShowFeederWorking", &M::ShowFeederWorking);
    d.method("ShowFeederWorking2", &M::ShowFeederWorking2);
    d.method("ShowBibGrid", &M::ShowBibGrid);
    d.method("ShowPizzaGrid", &M::ShowPizzaGrid);
    d.method("ShowShakeGrid", &M::ShowShakeGrid);
    d.method("ShowShakeGrid2", &M::ShowShakeGrid2);
    d.method("selectFruit", &M::selectFruit);
    d.method("selectFood", &M::selectFood);
    d.method("makeiceCream", &M::makeiceCream);
    d.method("back", &M::back);
    d.method("Home", &M::Home);
    d.method("showIceCream", &M::showIceCream);
    d.method("FeederCollider", &M::FeederCollider);
    d.method("FeederCollider2", &M::FeederCollider2);
    d.method("MachineTouch", &M::MachineTouch);
    d.method("startmachine2", &M::startmachine2);
    d.method("StopMachine2", &M::StopMachine2);
    d.method("EatPizza", &M::EatPizza);
    d.method("JugCollider", &M::JugCollider);
    d.method("JugCollider2", &M::JugCollider2);
    d.method("startmachine", &M::startmachine);
    d.method("StopMachine", &M::StopMachine);
    d.method("drinkingshake", &M::drinkingshake);
    d.method("TissueCollider", &M::TissueCollider);
    d.method("EatIceCream", &M::EatIceCream);

    d.routine("ButtonIn", &M::ButtonIn);
    d.routine("sugarcome", &M::sugarcome);
    d.routine("sugarcome2", &M::sugarcome2);
    d.routine("machineWait", &M::machineWait);
    d.routine("hideSlider2", &M::hideSlider2);
    d.routine("drinkingWait", &M::drinkingWait);
    d.routine("pizzaWait", &M::pizzaWait);
    d.routine("shakewaitttt", &M::shakewaitttt);
    d.routine("shakewaitttt2", &M::shakewaitttt2);
    d.routine("sugarcome3", &M::sugarcome3);
    d.routine("sugarcome4", &M::sugarcome4);
    d.routine("hideSlider", &M::hideSlider);
    d.routine("shakeWait", &M::shakeWait);
    d.routine("TissueReset", &M::TissueReset);
    d.routine("iceCreamWait", &M::iceCreamWait);
}

// Registers both components together with the rows that join them. The table is static, so this
// one call serves every Drag4 in every scene; without it a Drag4 would have none of these hint
// hands or drop contacts.
void registerEating(engine::Registry& registry) {
    registry.add<EatingManager>("EatingManager");
    registry.add<Drag4>("Drag4");
    addEatingDragRows();
}

}  // namespace care
