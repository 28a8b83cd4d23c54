/*
 * Runs a menu page: idle loops for buttons, sounds, clouds and cats, and a choice of level
 * followed by character. LoadScene stores the chosen scene and level number and opens the
 * character popup; LoadNext then saves the character and loads the stored scene. Both popups are
 * activated before they slide in, and a coroutine deactivates them once they have slid out.
 * describe publishes fields, methods and routines by name and states which children and components
 * the scene has to supply.
 */
#include "shell/screens/main_page.h"

#include <optional>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/present/ui.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "engine/tween/tween.h"
#include "common/helpers.h"
#include "shell/screens/click.h"
#include "shell/tween_helpers.h"

namespace shell {

using engine::GameObject;
using engine::Vector3;
using engine::waitSeconds;

namespace {

// Panel positions of both popups (local, canvas units): shown and parked below the screen.
constexpr Vector3 kPanelShown{0, -80, 0};
// 681 units below the shown position with the same x, so the slide is purely vertical.
constexpr Vector3 kPanelParked{0, -761, 0};
// The angle the cat's nested part is reset to whenever Cat1 is shown or hidden.
constexpr Vector3 kCatPartAngle{0, 0, -24.44f};

// Child 0 of a popup: its sliding panel.
GameObject& panelOf(const MainPage::ObjectRef& popUp) {
    // Relies on popUpCheck, which requires child 0 on both popups.
    return common::childOf(*popUp, 0);
}

// The cat's part at child path 0 -> 1 -> 0.
engine::Transform& catPart(const MainPage::ObjectRef& cat) {
    // describe checks this path for Cat1 alone; using it on another cat needs a check of its own.
    return cat->transform().getChild(0).getChild(1).getChild(0);
}

// A local move of the cat, linear over 0.5 s, and a turn to world angles over 0.5 s with the
// default ease.
void catTo(GameObject& cat, float x, float y, float angle) {
    engine::Tween::moveTo(
        cat, {.position = {x, y, 0}, .time = 0.5f, .ease = engine::Ease::linear, .isLocal = true});
    engine::Tween::rotateTo(cat, {.rotation = {0, 0, angle}, .time = 0.5f});
}

// Two hexadecimal digits per byte outside the unreserved characters.
std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Where char is signed, a byte above 0x7F would be negative, and the shift below would
        // index in front of hex.
        auto u = static_cast<unsigned char>(ch);
        bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '-' || u == '.' || u == '_' || u == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            // High digit first: a space (0x20) becomes %20 and the byte 0xE9 becomes %E9.
            out += hex[u >> 4];
            out += hex[u & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string storeDetailsUrl(std::string_view storeHost, std::string_view packageId) {
    // Only the package id is encoded. The host is inserted as it is, so it has to be a plain host
    // name already.
    return "https://" + std::string(storeHost) + "/store/apps/details?id=" + percentEncode(packageId);
}

void MainPage::awake() {
    // Assigned without looking for an earlier page, so the last one to awake holds the slot.
    Instance = this;
}

void MainPage::start() {
    // These keys go back to 0 whenever a page starts, so values stored under them do not outlast a
    // return to the menu.
    for (const char* key :
         {"eat23", "eat234", "eat235", "eat", "BallLevel", "castleLevel", "Level3Cake", "isCereal"})
        engine::Prefs::setInt(key, 0);
    // The names must match those registered in describe; renaming a routine means changing both
    // places.
    startCoroutine("ButtonAnim");
    startCoroutine("ButtonAnim2");
    startCoroutine("CloudAnim");
    startCoroutine("CatWait");
}

// ---- idle loops

engine::Routine MainPage::ButtonAnim() {
    // Button i is switched on about 1 + 0.3 * i seconds after the start, so the third one (i = 2)
    // comes at 1.6 s.
    co_await waitSeconds(1);
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        engine::at(Buttons, static_cast<long long>(i))->setActive(true);
        co_await waitSeconds(0.3f);
    }
}

engine::Routine MainPage::ButtonAnim2() {
    co_await waitSeconds(5);
    // The upper bound is left out, so the draw is 0 or 1 and each happy sound has an even chance.
    if (engine::Random::range(0, 2) == 1)
        HappySound2->play();
    else
        HappySound->play();
    co_await waitSeconds(5);
    CatSound->play();
    // The next round is a new coroutine with its own 5 s lead. Counted from the first start, a
    // happy sound comes at about 5, 15 and 25 s and the cat at 10, 20 and 30 s.
    startCoroutine(ButtonAnim2());
}

engine::Routine MainPage::CloudAnim() {
    co_await waitSeconds(3);
    for (const ObjectRef& group : Cloudes) group->setActive(false);
    // The list has at least one entry, by the minSize rule in describe.
    GameObject& group = *engine::Random::pick(Cloudes);
    group.setActive(true);
    engine::Transform& groupTransform = group.transform();
    // All variants go off before the draw; otherwise a group picked a second time could show its
    // former variant beside the new one.
    for (engine::Transform* variant : groupTransform.children()) variant->gameObject().setActive(false);
    // With 4 variants the index is 0 to 3. cloudCheck rules out a group with none, for which there
    // would be no valid index.
    groupTransform.getChild(engine::Random::range(0, groupTransform.childCount()))
        .gameObject()
        .setActive(true);
    co_await waitSeconds(5);
    startCoroutine(CloudAnim());
}

// One round takes 25.7 s: Cat1 for 15 s, 0.7 s for its exit, then Cat2 for 10 s. On later rounds
// Cat1 starts from where its exit left it, so the first move brings it back upright.
engine::Routine MainPage::CatWait() {
    Cat1->setActive(true);
    catPart(Cat1).setLocalEulerAngles(kCatPartAngle);
    catTo(*Cat1, 3.55f, -1.93f, 0);
    Cat2->setActive(false);
    co_await waitSeconds(15);

    catTo(*Cat1, 4.27f, -2.75f, 75.362f);
    // The exit tweens last 0.5 s; the extra 0.2 s lets them finish before Cat1 is hidden.
    co_await waitSeconds(0.7f);

    Cat1->setActive(false);
    catPart(Cat1).setLocalEulerAngles(kCatPartAngle);
    Cat2->setActive(true);
    catTo(*Cat2, 4.49f, -1.41f, 0);
    co_await waitSeconds(10);

    startCoroutine(CatWait());
}

// ---- play, home and store buttons

void MainPage::PlayButton() {
    engine::Tween::punchPosition(engine::EventSystem::selectedButton(), {.amount = {0, 1, 0}, .time = 0.5f});
    showSelection();
}

// Differs from ShowSelection in the case of one letter. This one swaps the title and play button
// for the home and selection buttons; the other opens the level popup.
void MainPage::showSelection() {
    HomeButton->setActive(true);
    selectionButton->setActive(true);
    PlayButtonn->setActive(false);
    title->setActive(false);
    startCoroutine("CloudAnim");
}

void MainPage::home() {
    engine::Prefs::setInt("home", 0);
    gameObject().world().loadScene("MainPage");
}

void MainPage::RateUs() {
    engine::Application::openURL(
        storeDetailsUrl(engine::Settings::current().storeHost, engine::Application::packageIdentifier()));
}

void MainPage::MoreGame() {
    // The same kind of address as in RateUs, but for the other package named in the settings
    // instead of the running app.
    const engine::Settings& settings = engine::Settings::current();
    engine::Application::openURL(storeDetailsUrl(settings.storeHost, settings.otherPackageId));
}

// ---- level popup

void MainPage::ShowSelection() {
    SelectionPopUp->setActive(true);
    common::slideLocal(panelOf(SelectionPopUp), kPanelShown, 0.3f);
    startCoroutine("ShowButtons");
}

engine::Routine MainPage::ShowButtons() {
    // Longer than the 0.3 s slide, so the panel is in place before the first button's helper is
    // enabled.
    co_await waitSeconds(0.5f);
    for (std::size_t i = 0; i < SelectionButtons.size(); ++i) {
        engine::at(SelectionButtons, static_cast<long long>(i))->require<ScaleHelper2>()
            .setEnabled(true);
        co_await waitSeconds(0.3f);
    }
}

void MainPage::Cross() {
    selectionButton->setActive(true);
    common::slideLocal(panelOf(SelectionPopUp), kPanelParked, 0.2f);
    startCoroutine("HideButtons");
}

engine::Routine MainPage::HideButtons() {
    // Outlasts the 0.2 s slide, so the panel has left before its buttons shrink and the popup goes
    // inactive.
    co_await waitSeconds(0.3f);
    for (const ObjectRef& button : SelectionButtons) {
        button->require<ScaleHelper2>().setEnabled(false);
        // At zero scale no button is visible when the popup next opens; ShowButtons then enables
        // the helpers one by one.
        button->transform().setLocalScale({0, 0, 0});
    }
    SelectionPopUp->setActive(false);
}

void MainPage::LoadScene(std::string LevelName) {
    touchsound->play();
    // The pressed button's object name is the level number, so "3" gives 3. A name that does not
    // parse throws here, leaving the earlier SceneName in place and the character popup unopened.
    levelNumber = engine::parseInt(engine::EventSystem::selectedButton().name);
    SceneName = std::move(LevelName);
    ShowCharacter();
}

// ---- character popup

void MainPage::ShowCharacter() {
    CharacterPopUp->setActive(true);
    common::slideLocal(panelOf(CharacterPopUp), kPanelShown, 0.3f);
    // Level 0 leaves the two black-layer characters inert and without their pictures.
    bool open = levelNumber != 0;
    // Written on each opening, not just for level 0: choosing level 4 after level 0 makes both
    // characters clickable again.
    for (const ObjectRef* layer : {&Blacklayer1, &Blacklayer2})
        (*layer)->require<engine::Button>().interactable = open;
    for (const ObjectRef* layer : {&Blacklayer1, &Blacklayer2})
        common::childOf(**layer, 0).require<engine::Image>().setEnabled(open);
}

void MainPage::Cross2() {
    common::slideLocal(panelOf(CharacterPopUp), kPanelParked, 0.2f);
    startCoroutine("HideButtons2");
}

engine::Routine MainPage::HideButtons2() {
    // Waits out the 0.2 s slide, so the popup does not vanish halfway.
    co_await waitSeconds(0.3f);
    CharacterPopUp->setActive(false);
}

void MainPage::LoadNext() {
    // The button's object name is the character index. A bad name throws before the preference is
    // written or the scene requested.
    engine::Prefs::setInt("CurrentCharacter", engine::parseInt(engine::EventSystem::selectedButton().name));
    gameObject().world().loadScene(SceneName);
}

// The name is taken by value because the coroutine still needs it after the wait; a reference
// could outlive the caller's string.
engine::Routine MainPage::LoadNext(std::string scene) {
    co_await waitSeconds(1);
    gameObject().world().loadScene(scene);
}

// ---- scene description

namespace {

using Check = std::optional<std::string>;

// Follows child indexes down from obj and returns nothing if the whole path exists, else a message
// naming the first gap. For Cat1 with path 0, 1, 0, where child 0 has a single child, the message
// is "Cat1/0 has no child 1".
Check hasChildPath(const MainPage::ObjectRef& obj, const char* field, std::initializer_list<int> path) {
    if (!obj) return std::string(field) + " is not set";
    const engine::Transform* t = &obj->transform();
    std::string where = field;
    for (int i : path) {
        if (i >= t->childCount()) return where + " has no child " + std::to_string(i);
        t = &t->getChild(i);
        where += '/';
        where += std::to_string(i);
    }
    return std::nullopt;
}

Check popUpCheck(const MainPage& m) {
    for (auto [ref, field] :
         {std::pair{&m.SelectionPopUp, "SelectionPopUp"}, {&m.CharacterPopUp, "CharacterPopUp"}})
        if (auto msg = hasChildPath(*ref, field, {0})) return msg;
    return std::nullopt;
}

Check cloudCheck(const MainPage& m) {
    for (std::size_t i = 0; i < m.Cloudes.size(); ++i) {
        const auto& group = m.Cloudes[i];
        // An unset entry has no object path to report, so the message gives its index.
        if (!group) return "Cloudes entry " + std::to_string(i) + " is not set";
        if (group->transform().childCount() == 0) return "cloud group " + group->path() + " has no variant";
    }
    return std::nullopt;
}

Check levelButtonCheck(const MainPage& m) {
    // An empty list passes: ShowButtons and HideButtons then have no button to handle. Each listed
    // button needs ScaleHelper2, since both routines require it.
    for (const auto& button : m.SelectionButtons) {
        if (!button) return std::string("a SelectionButtons entry is not set");
        if (!button->getComponent<ScaleHelper2>())
            return "level button " + button->path() + " has no ScaleHelper2";
    }
    return std::nullopt;
}

Check blackLayerCheck(const MainPage& m) {
    for (auto [ref, field] : {std::pair{&m.Blacklayer1, "Blacklayer1"}, {&m.Blacklayer2, "Blacklayer2"}}) {
        // Has to come first: it establishes that the reference is set and child 0 exists, which
        // the next two tests use unchecked.
        if (auto msg = hasChildPath(*ref, field, {0})) return msg;
        if (!(*ref)->getComponent<engine::Button>()) return std::string(field) + " has no Button";
        if (!(*ref)->transform().getChild(0).gameObject().getComponent<engine::Image>())
            return std::string(field) + "'s child 0 has no Image";
    }
    return std::nullopt;
}

}  // namespace

void MainPage::describe(engine::Describer<MainPage>& d) {
    // The strings are the names that scene data binds to, so the spellings "Cloudes" and
    // "PlayButtonn" have to stay in step with the scenes.
    d.field("Buttons", &MainPage::Buttons);
    d.field("Cloudes", &MainPage::Cloudes);
    d.field("Cat1", &MainPage::Cat1);
    d.field("Cat2", &MainPage::Cat2);
    d.field("CatSound", &MainPage::CatSound);
    d.field("HappySound", &MainPage::HappySound);
    d.field("HappySound2", &MainPage::HappySound2);
    d.field("selectionButton", &MainPage::selectionButton);
    d.field("title", &MainPage::title);
    d.field("PlayButtonn", &MainPage::PlayButtonn);
    d.field("HomeButton", &MainPage::HomeButton);
    d.field("SelectionPopUp", &MainPage::SelectionPopUp);
    d.field("CharacterPopUp", &MainPage::CharacterPopUp);
    d.field("Blacklayer1", &MainPage::Blacklayer1);
    d.field("Blacklayer2", &MainPage::Blacklayer2);
    d.field("SelectionButtons", &MainPage::SelectionButtons);
    d.field("SceneName", &MainPage::SceneName);
    d.field("levelNumber", &MainPage::levelNumber);
    d.field("touchsound", &MainPage::touchsound);

    d.method("PlayButton", &MainPage::PlayButton);
    d.method("ShowSelection", &MainPage::ShowSelection);
    d.method("Cross", &MainPage::Cross);
    d.method("LoadScene", &MainPage::LoadScene);
    d.method("ShowCharacter", &MainPage::ShowCharacter);
    d.method("Cross2", &MainPage::Cross2);
    // LoadNext has two overloads; the cast picks the one without arguments, for buttons.
    d.method("LoadNext", static_cast<void (MainPage::*)()>(&MainPage::LoadNext));
    d.method("home", &MainPage::home);
    d.method("RateUs", &MainPage::RateUs);
    d.method("MoreGame", &MainPage::MoreGame);

    d.routine("ButtonAnim", &MainPage::ButtonAnim);
    d.routine("ButtonAnim2", &MainPage::ButtonAnim2);
    d.routine("CloudAnim", &MainPage::CloudAnim);
    d.routine("CatWait", &MainPage::CatWait);
    d.routine("ShowButtons", &MainPage::ShowButtons);
    d.routine("HideButtons", &MainPage::HideButtons);
    d.routine("HideButtons2", &MainPage::HideButtons2);

    d.minSize("Cloudes", &MainPage::Cloudes, 1);
    d.require(cloudCheck);
    // The same path that catPart walks; change the two together.
    d.require([](const MainPage& m) { return hasChildPath(m.Cat1, "Cat1", {0, 1, 0}); });
    d.require(popUpCheck);
    d.require(levelButtonCheck);
    d.require(blackLayerCheck);
}

// Registers the tile component along with the page, so one call makes both available to scenes.
void registerMainMenu(engine::Registry& registry) {
    registry.add<MainPage>("MainPage");
    registry.add<Click>("Click");
}

}  // namespace shell
