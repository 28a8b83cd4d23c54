// The car selection screen: twelve cars on four belts, shown three pages at a time that the child
// leafs through with the next and back buttons. Tapping a car saves its number under CurrentCar,
// starts its belt and its rollers, slides the car sideways off the screen, plays a random sound
// and, 2 s later, asks for the racing scene. The home button asks for the scene "main".
//
// Pages are element i of Groups with their companions at the same index of Groups2; car n (1..12,
// the number in its button's object name) is element n - 1 of Cars and stands on belt (n - 1) % 4.
// Every page move is a 0.5 s local move with easeOutBounce; when two moves of one page are issued
// in one press, the tween library's replacement rule lets the later one decide where it ends.
// A started belt and its rollers run until the scene goes: nothing stops them.
//
// Ownership: the scene owns every object; the manager holds them by Ref and only moves, shows and
// switches them. No static instance. Main thread only.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"

namespace shell {

class selectionManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Groups;
    std::vector<engine::Ref<engine::GameObject>> Groups2;
    int counter = 0;  // the current page, 0 to 2
    std::vector<engine::Ref<engine::GameObject>> Belts;
    std::vector<engine::Ref<engine::GameObject>> Cars;
    std::vector<engine::Ref<engine::AudioSource>> RandomSounds;

    // Next and back buttons.
    void Next();
    void Back();
    // Every car button: the pressed button's object name is the car number.
    void Level1();
    // Home button.
    void Home();
    // Plays one of RandomSounds, picked uniformly.
    void PlayRandomSounds();
    // A random sound now, the racing scene 2 s of game time later.
    engine::Routine waitt();

    static void describe(engine::Describer<selectionManager>& d);

private:
    // Every page off to the side with its companion hidden, then page `counter` in place with its
    // companion shown.
    void showPage();
};

void registerCarSelection(engine::Registry& registry);

}  // namespace shell
