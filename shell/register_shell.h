// Registers the toolkit every game uses: tween helpers, small behaviours, the hint hand, the sound
// registries and the ads controller (idempotent). The shell's own screens register apart
// (shell/screens/register_screens.h).
#pragma once

namespace shell {
void registerShell();
}
