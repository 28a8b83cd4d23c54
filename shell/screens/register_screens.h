// Registers the shell's screens: the main menu and its activity tiles, the car selection, the
// photo game and the exit panel, after the toolkit they build on (idempotent).
#pragma once

namespace shell {
void registerScreens();
}
