// Test steps shared by the care games' play-throughs: entering a game from the main menu's level
// popup, as a child does (play, the level button, the character button).
#pragma once
#include <string>

#include "engine/testing/sim.h"

namespace care::testing {

// From the main menu's first frame: opens the level popup, waits until its buttons have grown,
// presses level `level`, then character `character` in the popup that follows, and runs the frame
// that loads the game's scene.
inline void enterFromLevelPopup(engine::testing::Sim& sim, int level, int character) {
    auto click = [&](const std::string& path, float wait) {
        sim.click(path);
        sim.frame();
        if (wait > 0) sim.seconds(wait);
    };
    sim.frame();
    click("/Canvas/PlayButton", 0);
    click("/Canvas/SelectionButton", 0.5f + 0.3f * 10 + 0.4f);
    click("/Canvas/SelectionPopUp/Panel/" + std::to_string(level), 0.4f);
    click("/Canvas/CharacterPopUp/Panel/" + std::to_string(character), 0);
    sim.frame();
}

}  // namespace care::testing
