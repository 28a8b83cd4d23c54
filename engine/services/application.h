// Application services for game code: open a URL, quit, the package identifier, vibration, and
// (through the headers included below) Base64 and image decoding.
// Headless, each request is recorded for tests to read and logged ("Open URL: <url>",
// "Vibrate"); a quit request is recorded, and the app's frame loop ends when it sees it.
// The window front end gives real behaviour by installing an ApplicationBackend, which
// Application then owns; requests are still recorded and logged. Process-global, main thread only;
// reset() puts everything back to the start state for tests.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/base64.h"
#include "engine/services/image.h"

namespace engine {

class ApplicationBackend {
  public:
    virtual ~ApplicationBackend() = default;
    virtual void openURL(const std::string& url) = 0;
    virtual void vibrate() = 0;
};

class Application {
  public:
    static void openURL(std::string_view url);
    // Asks the app to end after the current frame with `exitCode`; a later request replaces it.
    static void quit(int exitCode = 0);
    // The packageId of the current settings.
    static std::string packageIdentifier();
    static void vibrate();

    static bool quitRequested();
    static int exitCode();
    static const std::vector<std::string>& openedUrls();
    static int vibrationCount();

    // Installs the front end's backend (nullptr: record only).
    static void setBackend(std::unique_ptr<ApplicationBackend> backend);
    // Clears the records and the quit request and removes the backend.
    static void reset();
};

}  // namespace engine
