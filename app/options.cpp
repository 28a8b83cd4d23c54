/*
 * Turns the argument list into an Options in one left-to-right pass, then checks the one rule that
 * spans two options. A mistake leaves as std::invalid_argument, which main prints with usage()
 * before it exits with status 2. Help is only recorded, so a mistake elsewhere on the line still
 * wins over it.
 */
#include "app/options.h"

#include <stdexcept>

#include "engine/core/errors.h"

namespace app {

const char* usage() {
    return "usage: minigames [--scene NAME] [--scenes DIR] [--headless] [--frames N | --seconds S]\n"
           "                 [--seed N] [--prefs FILE] [--settings FILE] [--script FILE]\n"
           "                 [--screenshot FILE] [--dump FILE] [--help]\n"
           "  --scene NAME       start in this scene (default: the first scene of build.json)\n"
           "  --scenes DIR       where the scene files and build.json are (default: scenes)\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of frames\n"
           "  --seed N           seed the random generator\n"
           "  --prefs FILE       keep the preferences in FILE instead of the user's data folder\n"
           "  --settings FILE    read the settings from FILE instead of config/settings.json\n"
           "  --script FILE      play timed input from FILE (see README)\n"
           "  --screenshot FILE  save a PNG of the last frame (window mode)\n"
           "  --dump FILE        write the final scene state and preferences as JSON\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    // Moves the caller's i onto the value, so the loop's own ++i lands on the next option: for
    // "--frames 10 --seed 3", i goes from 0 to 1 here and the loop resumes at 2.
    auto value = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--scene") o.scene = value(i);
        else if (a == "--scenes") o.scenesDir = value(i);
        else if (a == "--headless") o.headless = true;
        else if (a == "--frames") {
            int n = 0;
            // Zero passes, and main then stops before its first frame.
            if (!engine::tryParseInt(value(i), n) || n < 0) throw std::invalid_argument("--frames needs a whole number");
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            // NaN is not below 0, so tryParseDecimal itself has to refuse "nan".
            if (!engine::tryParseDecimal(value(i), s) || s < 0)
                throw std::invalid_argument("--seconds needs a number of seconds (a decimal number, 0 or more)");
            o.seconds = s;
        } else if (a == "--seed") {
            int n = 0;
            if (!engine::tryParseInt(value(i), n) || n < 0) throw std::invalid_argument("--seed needs a whole number");
            // Parsed as an int and already checked for a sign, so the cast keeps the value.
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--prefs") o.prefs = value(i);
        else if (a == "--settings") o.settings = value(i);
        else if (a == "--script") o.script = value(i);
        else if (a == "--screenshot") o.screenshot = value(i);
        else if (a == "--dump") o.dump = value(i);
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option " + a);
    }
    // Checked after the loop so that the order of the two doesn't matter. The optionals record
    // presence, not value, so "--frames 0 --seconds 0" is refused too.
    if (o.frames && o.seconds) throw std::invalid_argument("give --frames or --seconds, not both");
    return o;
}

}  // namespace app
