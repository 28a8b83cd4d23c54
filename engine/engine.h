// Registers every engine module's component types and frame systems. Call once at start-up
// (the app and each test program); calling again does nothing.
#pragma once

namespace engine {
void registerEngine();
}
