// SleepManager: the scene manager of the bedtime game (scene "sleepLevel"). The child dresses the
// chosen character for the night from a grid of clothes, then puts it to bed: a blanket and a toy
// from two sliding grids (the toy named "2" opens a small panel of bells), music on and off, and
// the light off. With the light off the character sleeps; 8 s later it wakes up happy. Switching
// the light on before that wakes it angry, crying for 4 s. There is no way back to dressing, and
// the bulb hint that the first light change hides never comes back.
//
// The buttons are bound to the public methods in the scene; the grid handlers act on the
// interface's selected object, the pressed button. The toy in the bed carries common::Drag, whose
// toy row (added by registerSleep) calls ToyTouch through the static Instance, published when the
// manager wakes. `isLight` is true while the light is off (the character asleep).
//
// The character index comes from the preferences key `CurrentCharacter`, read at the start step;
// an index that is not one of `characters` shows the first character. The lists by character must
// be as long as `characters` (the loader checks it). The scene owns every object; the manager
// holds them by Ref. Sounds of the registry go through SoundManager's static helpers.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/rendering.h"

namespace care {

class SleepManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<SleepManager> Instance;

    std::vector<ObjectRef> characters;
    std::vector<ObjectRef> shirts;
    engine::Ref<engine::ParticleSystem> applyEffect;
    engine::Ref<engine::ParticleSystem> fullScreenEffect;
    ObjectRef Dressdone;
    ObjectRef bg;
    engine::Sprite secondbg, firstbg;
    ObjectRef secondWorking;
    ObjectRef DressGrid;
    std::vector<ObjectRef> sleepLip;
    ObjectRef secondButtonGrid;
    ObjectRef LightButton;

private:
    bool isLight = false;

public:
    ObjectRef Bulb;
    ObjectRef blackLayer;
    ObjectRef catLayer;
    ObjectRef angryLip;
    ObjectRef bg1, bg2;
    ObjectRef sleepPati1, sleepPati2;
    std::vector<ObjectRef> leftWheep, righttWheep;
    ObjectRef blanketGrid;
    ObjectRef pos;
    engine::Ref<engine::SpriteRenderer> Blankit1, Blankit2;

private:
    bool isMusic = false;

public:
    ObjectRef musicParticles;
    ObjectRef toysGrid;
    ObjectRef toy;
    ObjectRef Minigame;

    void awake() override;
    void start() override;

    // Button handlers.
    void Home();
    void changeDress();
    void showbed();
    void showBlankitGrid();
    void showToysGrid();
    void changeBlanket();
    void changetoy();
    void MusicOnoff();
    void LighOnoff();

    // Called by Drag when the toy is pressed.
    void ToyTouch(engine::GameObject& toyObject);
    // Hides the child 0 of every item of the mini panel.
    void ResetMiniGame();

    // Timed sequences, in game time.
    engine::Routine SleepWait();
    engine::Routine wheepWait();

    // True while the light is off and the character sleeps; true while the music plays.
    bool lightOff() const { return isLight; }
    bool musicOn() const { return isMusic; }
    // The index shown, fixed at the start step.
    int characterIndex() const { return character_; }

    static void describe(engine::Describer<SleepManager>& d);

private:
    int character_ = 0;
    engine::GameObject& figure();  // the chosen character's child 0, with the animator
    void closeMiniGame();
    // Slides `shown` to `pos` and `away` off to its right; the burst and the punch on the pressed
    // button, which it answers.
    engine::GameObject& slideGridIn(engine::GameObject& shown, engine::GameObject& away);
    // The awake mouth (the sleeping mouth's parent) shown or hidden, the sleeping mouth the other way.
    void showSleepingMouth(bool asleep);
};

void registerSleep(engine::Registry& registry);

}  // namespace care
