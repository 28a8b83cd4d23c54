// The environment every frontend test runs in, set from inside the test program: ctest hands a
// discovered test only the first entry of an environment list, so the sanitizer's suppressions and
// the silent audio driver cannot come from the test properties.
#include <cstdlib>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" MG_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

namespace {
// Tests never need a sound card; a driver chosen by the caller still wins.
[[maybe_unused]] const bool kAudioDriverSet = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
}  // namespace
