/*
 * Turns JSON text into a struct of strings and keeps the process-wide copy. One table pairs each
 * key with a pointer to its member, and parsing, lookup by key, the key list and the error text go
 * through it, so a new setting needs a member and a table row. Loading reads the whole file and
 * hands the text to parsing, which overwrites the defaults key by key and then logs doubtful
 * values. Loading does not touch the current copy; installing the result is a separate call.
 */
#include "engine/services/settings.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The member pointer belongs to no particular object; it is applied to one with s.*member, so the
// same row serves for reading and writing.
struct Field {
    std::string_view key;
    std::string Settings::*member;
};

// The row order is the order of keys() and of the key list in error messages. Change the 11
// together with the rows: too many rows do not compile, while too few leave entries with an empty
// key and a null member pointer.
constexpr std::array<Field, 11> kFields{{
    {"bannerAdUnitId", &Settings::bannerAdUnitId},
    {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
    {"rewardedAdUnitId", &Settings::rewardedAdUnitId},
    {"rewardedInterstitialAdUnitId", &Settings::rewardedInterstitialAdUnitId},
    {"appOpenAdUnitId", &Settings::appOpenAdUnitId},
    {"testDeviceId", &Settings::testDeviceId},
    {"adKeyword", &Settings::adKeyword},
    {"storeHost", &Settings::storeHost},
    {"otherPackageId", &Settings::otherPackageId},
    {"packageId", &Settings::packageId},
    {"childDirectedTreatment", &Settings::childDirectedTreatment},
}};

// Exact, case-sensitive match. The result points into the static table, so it stays valid for the
// whole run; nullptr means an unknown key.
const Field* findField(std::string_view key) {
    for (const Field& f : kFields)
        if (f.key == key) return &f;
    return nullptr;
}

std::string knownKeys() {
    std::string out;
    for (const Field& f : kFields) {
        if (!out.empty()) out += ", ";
        out += f.key;
    }
    return out;
}

// Values that read well but will not work as meant: logged when the settings are read, so a
// parent or packager sees why no ad of a kind loads. The ads controller falls back on its own.
void reportDoubtfulValues(const Settings& s, const std::string& fileName) {
    std::string where = fileName.empty() ? std::string("settings") : fileName;
    const std::string& cdt = s.childDirectedTreatment;
    // An empty value is reported as well. The message quotes at most 64 bytes of the value, which
    // keeps a very long one from filling the log.
    if (cdt != "unspecified" && cdt != "true" && cdt != "false")
        log(where + ": childDirectedTreatment \"" + cdt.substr(0, 64) +
            "\" is not unspecified, true or false; ads will use unspecified");
    // The suffix selects the five ad unit keys, and a new key ending the same way is covered
    // without a change here.
    for (const Field& f : kFields)
        if (f.key.ends_with("AdUnitId") && (s.*(f.member)).empty())
            log(where + ": " + std::string(f.key) + " is empty; that kind of ad will not load");
}

// Built with the defaults on first use, so it does not depend on the order in which static objects
// of other files are constructed.
Settings& currentSettings() {
    static Settings s;
    return s;
}

}  // namespace

// The base class is initialised before the members, so the message reads `file` before file_ moves
// it away.
SettingsError::SettingsError(std::string file, std::string key, const std::string& message)
    : std::runtime_error((file.empty() ? std::string() : file + ": ") + message),
      file_(std::move(file)),
      key_(std::move(key)) {}

const std::vector<std::string_view>& Settings::keys() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> k;
        for (const Field& f : kFields) k.push_back(f.key);
        return k;
    }();
    return list;
}

Settings Settings::load(const fs::path& file) {
    // Binary mode passes the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Copied at once, because building the strings below may change errno.
        int err = errno;
        throw SettingsError(file.string(), "",
                            "cannot read settings file (" + std::generic_category().message(err) + ")");
    }
    std::ostringstream text;
    // An empty file yields an empty string here, which parsing then rejects as malformed JSON.
    text << in.rdbuf();
    if (in.bad()) throw SettingsError(file.string(), "", "cannot read settings file");
    return parse(text.str(), file.string());
}

Settings Settings::parse(std::string_view text, const std::string& fileName) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw SettingsError(fileName, "", std::string("malformed JSON: ") + e.what());
    }
    if (!doc.is_object())
        throw SettingsError(fileName, "",
                            "expected an object of settings, got " + std::string(doc.type_name()));

    Settings s;
    // The JSON object iterates in sorted key order, not file order, so with several bad entries
    // the error names the alphabetically first one. A throw discards the partly filled `s`.
    for (const auto& [key, value] : doc.items()) {
        const Field* field = findField(key);
        if (!field)
            throw SettingsError(fileName, key,
                                "unknown setting \"" + key + "\" (known: " + knownKeys() + ")");
        if (!value.is_string())
            throw SettingsError(
                fileName, key,
                "setting \"" + key + "\" must be a string, got " + std::string(value.type_name()));
        s.*(field->member) = value.get<std::string>();
    }
    // Runs after the loop so that it judges the final values, defaults included.
    reportDoubtfulValues(s, fileName);
    return s;
}

// The reference is to the member itself and lives as long as this Settings. The error carries no
// file name, since a Settings does not remember its source.
const std::string& Settings::get(std::string_view key) const {
    const Field* field = findField(key);
    if (!field) {
        std::string k(key);
        throw SettingsError("", k, "unknown setting \"" + k + "\" (known: " + knownKeys() + ")");
    }
    return this->*(field->member);
}

std::optional<fs::path> Settings::findDefaultFile(const fs::path& executableDir) {
    const fs::path candidates[] = {
        fs::path("config") / "settings.json",
        executableDir / ".." / ".." / "config" / "settings.json",
        executableDir / ".." / ".." / ".." / "config" / "settings.json",
    };
    // The first match wins. The error_code overload makes a folder that is missing or cannot be
    // read count as no match instead of throwing. The first candidate is returned as a relative
    // path, so it has to be used before the working directory changes.
    for (const fs::path& p : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

const Settings& Settings::current() {
    return currentSettings();
}

// Assigns into the existing object, so a Settings reference obtained earlier from current() stays
// valid and sees the new values.
void Settings::setCurrent(Settings settings) {
    currentSettings() = std::move(settings);
}

}  // namespace engine
