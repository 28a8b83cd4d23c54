// Registers every engine module's component types and frame systems. Call once at start-up
// (the app and each test program); calling again registers nothing new.
#pragma once

namespace engine {
void registerEngine();
}
