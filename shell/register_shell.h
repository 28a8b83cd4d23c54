// Registers the app shell's and shared toolkit's component types (idempotent).
#pragma once

namespace shell {
void registerShell();
}
