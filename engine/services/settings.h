// The app's settings: ad unit identifiers, the test device, the ad keyword, the store host and the
// package identifiers, read from config/settings.json (or the file given with --settings).
// Every value is a string. A key missing from the file keeps its built-in default (the same values
// as the shipped file); a malformed file, a value that is not a string or an unknown key throws
// SettingsError naming the file and the key, which the app reports before exiting.
// Settings::current() is the process-global copy the rest of the engine reads; it holds the
// built-in defaults until the app installs the loaded settings with setCurrent.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsError : public std::runtime_error {
  public:
    SettingsError(std::string file, std::string key, const std::string& message);
    // The settings file ("" when the error is not about a file) and the key ("" when not about one).
    const std::string& file() const { return file_; }
    const std::string& key() const { return key_; }

  private:
    std::string file_;
    std::string key_;
};

struct Settings {
    std::string bannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
    std::string interstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
    std::string rewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";
    std::string rewardedInterstitialAdUnitId = "ca-app-pub-3940256099942544/5354046379";
    std::string appOpenAdUnitId = "ca-app-pub-3940256099942544/3419835294";
    std::string testDeviceId = "TEST-DEVICE-ID";
    std::string adKeyword = "kids";
    std::string storeHost = "play.google.com";
    std::string otherPackageId = "com.example.moregames";
    std::string packageId = "com.example.minigames";
    std::string childDirectedTreatment = "unspecified";

    // Every key, in the order of the shipped file.
    static const std::vector<std::string_view>& keys();

    // Reads a settings file; throws SettingsError.
    static Settings load(const std::filesystem::path& file);
    // Reads settings from JSON text; `fileName` names the source in errors.
    static Settings parse(std::string_view text, const std::string& fileName);

    // The value under `key`; an unknown key throws SettingsError.
    const std::string& get(std::string_view key) const;

    // The settings file used when none is given: config/settings.json under the working directory,
    // else under the executable's folder's ../../config or ../../../config (a build tree such as
    // build/default/app/); nothing when none exists.
    static std::optional<std::filesystem::path> findDefaultFile(const std::filesystem::path& executableDir);

    static const Settings& current();
    static void setCurrent(Settings settings);
};

}  // namespace engine
