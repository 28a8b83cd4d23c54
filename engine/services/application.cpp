/*
 * Keeps one process-wide record of what the game has asked of the platform. URL and vibration
 * requests are recorded first, then logged, then passed to the backend if one is installed, so the
 * records are the same with or without it. A quit request only sets a flag and an exit code for
 * others to poll.
 */
#include "engine/services/application.h"

#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace engine {
namespace {

struct State {
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool quitRequested = false;
    int exitCode = 0;
    std::unique_ptr<ApplicationBackend> backend;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Application::openURL(std::string_view url) {
    State& s = state();
    std::string text(url);
    s.openedUrls.push_back(text);
    log("Open URL: " + text);
    if (s.backend) s.backend->openURL(text);
}

void Application::quit(int exitCode) {
    state().quitRequested = true;
    state().exitCode = exitCode;
}

std::string Application::packageIdentifier() {
    return Settings::current().packageId;
}

void Application::vibrate() {
    State& s = state();
    ++s.vibrations;
    log("Vibrate");
    if (s.backend) s.backend->vibrate();
}

bool Application::quitRequested() {
    return state().quitRequested;
}
int Application::exitCode() {
    return state().exitCode;
}
const std::vector<std::string>& Application::openedUrls() {
    return state().openedUrls;
}
int Application::vibrationCount() {
    return state().vibrations;
}

void Application::setBackend(std::unique_ptr<ApplicationBackend> backend) {
    state().backend = std::move(backend);
}

void Application::reset() {
    // Replacing the whole state also destroys the installed backend, since the unique_ptr that
    // owned it is overwritten.
    state() = State{};
}

}  // namespace engine
