/*
 * Converts the ads enums to and from text and holds the process-wide SDK pointer behind a mutex.
 * current() hands out a shared copy, so a caller's SDK stays alive while it is used, even if
 * setCurrent() replaces it meanwhile.
 */
#include "engine/ads/ads.h"

#include <utility>

#include "engine/core/errors.h"

namespace engine::ads {

ChildDirectedTreatment parseChildDirectedTreatment(std::string_view text) {
    if (text == "unspecified") return ChildDirectedTreatment::Unspecified;
    if (text == "true") return ChildDirectedTreatment::True;
    if (text == "false") return ChildDirectedTreatment::False;
    throw FormatError("Unknown child-directed treatment \"" + std::string(text) +
                      "\" (expected unspecified, true or false)");
}

std::string_view childDirectedTreatmentName(ChildDirectedTreatment treatment) {
    switch (treatment) {
        case ChildDirectedTreatment::True:
            return "true";
        case ChildDirectedTreatment::False:
            return "false";
        case ChildDirectedTreatment::Unspecified:
            break;
    }
    // Also reached by a value outside the enum, which therefore reads as unspecified.
    return "unspecified";
}

std::string_view appStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

namespace {
// Function-local statics are built on first use, so current() and setCurrent() also work while
// other globals are still being initialised.
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<AdsSdk>& currentSdk() {
    static std::shared_ptr<AdsSdk> sdk;
    return sdk;
}
}  // namespace

std::shared_ptr<AdsSdk> current() {
    std::lock_guard<std::mutex> lock(currentMutex());
    return currentSdk();
}

void setCurrent(std::shared_ptr<AdsSdk> sdk) {
    // The previous SDK is released outside the lock: its destructor joins worker threads whose
    // callbacks may themselves ask for current().
    std::shared_ptr<AdsSdk> previous;
    {
        std::lock_guard<std::mutex> lock(currentMutex());
        previous = std::exchange(currentSdk(), std::move(sdk));
    }
}

}  // namespace engine::ads
