// Click: an activity tile. One tap on a tile (a scene object with a 2D collider and this
// component) does what the main menu's two popups do: it saves the character under
// CurrentCharacter and loads one activity's scene. The tile's own object name ("0" to "9")
// picks the activity; its parent's object name, a whole decimal number, is the character index,
// stored as it is (the games check it when they read it). So a row of tiles under one parent
// offers every activity for one character.
//
//   "0", "1" DiaperLevel   "2" SpaLevel   "3" DressUp   "4" HideSeekLevel   "5" EatingLevel
//   "6" level3   "7" Washroomlevel   "8" checkup   "9" Level1, then Learning
//
// The own name must equal a key exactly ("09", " 9" and "10" are no keys: such a tile does
// nothing). Each matching row writes CurrentCharacter and then requests its scene, so tile "9"
// makes two writes and two requests in one tap; the engine keeps the last request of a frame,
// which lands it on "Learning". A parent name that is not a number (or a tile without a parent)
// ends the step before anything is written or requested; the failure guard logs it.
// The tile keeps nothing between taps.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace shell {

class Click : public engine::Behaviour {
public:
    void onMouseDown() override;
    static void describe(engine::Describer<Click>&) {}
};

// Where the tile step's effects go: the preferences and the world for a real tap, a record in
// tests.
struct TileEffects {
    std::function<void(int)> writeCharacter;
    std::function<void(const std::string&)> requestScene;
};

// The tile step of a tile named `ownName` whose parent is named `parentName` (none: no parent).
void tileStep(std::string_view ownName, std::optional<std::string_view> parentName,
              const TileEffects& effects);

}  // namespace shell
