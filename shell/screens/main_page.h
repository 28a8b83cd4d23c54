// MainPage: the scene manager of the main menu (scene "MainPage"). Its start step clears the
// once-per-visit ad flags and the route flags the games leave behind, then keeps the menu alive
// with four idle loops: the menu buttons appearing one by one, a happy sound and the cat's sound
// in turn, the cloud picture changing every 8 s, and the cat moving between its two poses.
//
// Choosing a game takes two popups. The play button reveals the home and selection buttons; the
// selection button slides in the level popup, whose level buttons grow in one after another. A
// level button (object name: its level number; binding argument: its scene name) remembers both
// and slides in the character popup; a character button (object name: the character index) saves
// CurrentCharacter and loads the remembered scene. Rate and more-games open store pages built from
// the settings (storeHost, packageId, otherPackageId).
//
// Every handler is bound to a button of the scene by name; the pressed button is the event
// system's selected object. A button whose name is not a whole number ends its handler at the
// parse (the failure guard logs it). Every object and audio source is scene data held by Ref;
// the scene must hold at least one cloud group with at least one variant each, the cat's part at
// child path 0/1/0 of Cat1, child 0 (the sliding panel) of each popup, a ScaleHelper2 on each
// level button, and a Button and child-0 Image on each black-layer button: the loader checks it.
// The idle loops end when the scene unloads.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"

namespace shell {

class MainPage : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using SourceRef = engine::Ref<engine::AudioSource>;

    static inline engine::Ref<MainPage> Instance;

    std::vector<ObjectRef> Buttons;
    std::vector<ObjectRef> Cloudes;
    ObjectRef Cat1;
    ObjectRef Cat2;
    SourceRef CatSound;
    SourceRef HappySound;
    SourceRef HappySound2;
    ObjectRef selectionButton;
    ObjectRef title;
    ObjectRef PlayButtonn;
    ObjectRef HomeButton;
    ObjectRef SelectionPopUp;
    ObjectRef CharacterPopUp;
    ObjectRef Blacklayer1;
    ObjectRef Blacklayer2;
    std::vector<ObjectRef> SelectionButtons;
    std::string SceneName;
    int levelNumber = 0;
    SourceRef touchsound;

    void awake() override;
    void start() override;

    // Button handlers.
    void PlayButton();
    void ShowSelection();
    void Cross();
    void LoadScene(std::string LevelName);
    void ShowCharacter();
    void Cross2();
    void LoadNext();
    void home();
    void RateUs();
    void MoreGame();

    // Idle loops and popup steps.
    engine::Routine ButtonAnim();
    engine::Routine ButtonAnim2();
    engine::Routine CloudAnim();
    engine::Routine CatWait();
    engine::Routine ShowButtons();
    engine::Routine HideButtons();
    engine::Routine HideButtons2();

    static void describe(engine::Describer<MainPage>& d);

private:
    // What PlayButton does, without the punch. Nothing calls it.
    void showSelection();
    // Waits 1 s, then loads the scene. Nothing starts it.
    engine::Routine LoadNext(std::string scene);
};

// The store's details page of a package: https://<storeHost>/store/apps/details?id=<package>,
// the package identifier percent-encoded.
std::string storeDetailsUrl(std::string_view storeHost, std::string_view packageId);

// Registers MainPage and the activity tile Click (idempotent).
void registerMainMenu(engine::Registry& registry);

}  // namespace shell
