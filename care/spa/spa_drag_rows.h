// The bath game's rows of Drag2's dispatch table, added when the game registers. They reach the
// game's manager through SpaManager::Instance, used without a test (a scene without one ends the
// calling step, logged), and the sound registry through its guarded calls.
//
// Keys 100 to 2400, in the table's order: the press rows (the tap, the towel, growing a "Tool"),
// the release rows (the three sound stops, shrinking a "Tool", the glide flag, the dryer, the
// towel), the toys on the character, the tools on the overlays, and the two rows that run once per
// physics step of an overlap (the bottle over the tub, the dryer on the head).
#pragma once

namespace care {
void addSpaDragRows();
}
