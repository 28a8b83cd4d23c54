// The command line of minigames.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string scene;        // empty: the first scene of build.json
    std::string scenesDir = "scenes";
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<unsigned> seed;
    std::string prefs;
    std::string settings;
    std::string script;
    std::string screenshot;
    std::string dump;
    bool help = false;
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
