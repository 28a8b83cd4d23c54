// Player preferences: int, float and string values under string keys, kept across launches.
// A Preferences object owns its values and, when it has a file, that file: every change is written
// through at once (temporary file in the same folder, fsync, rename), so a crash leaves either the
// old store or the new one, never half of one. A store file that cannot be read or parsed is moved
// aside (prefs.json.corrupt-<time>), logged once, and play goes on with an empty store; an entry
// that is not one we write is dropped alone, with a log line. Only a regular file (or a missing
// one) is ever set aside or replaced: a path that names a folder, a device or a pipe is a
// PreferencesError when the store opens, and nothing is touched. A symlinked store is read and
// written through to its target. Temporary files left by killed writes are removed on opening.
// Each key holds one value of one type; reading it as another type gives the default, and setting
// a value of another type replaces it. Prefs is the process-global store that game code reaches
// with static calls; it owns the Preferences installed with setCurrent. Main thread only.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The store's path cannot hold a store (it names something that is not a regular file).
class PreferencesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Preferences {
  public:
    // An in-memory store: nothing is read or written (tests, or no data directory).
    Preferences();
    // A store kept in `file`: loads it now (a missing file is an empty store) and writes every
    // change through to it. Missing parent folders are created on the first write. Throws
    // PreferencesError when `file` exists and is not a regular file.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // $XDG_DATA_HOME/minigames/prefs.json (an absolute XDG_DATA_HOME only), else
    // $HOME/.local/share/minigames/prefs.json; nothing when neither variable is usable.
    static std::optional<std::filesystem::path> defaultPath();
    // The store at defaultPath(), or an in-memory one (with a log line) when there is no path.
    static std::unique_ptr<Preferences> openDefault();

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // Writes the store now. Changes are already written through; this retries after a failed write.
    void save();

    bool persistent() const { return file_.has_value(); }
    const std::optional<std::filesystem::path>& file() const { return file_; }
    // The values in the file's form, {"key": {"int": 3}, ...}, for state dumps.
    nlohmann::json toJson() const;

  private:
    using Value = std::variant<int, float, std::string>;
    void set(std::string_view key, Value value);
    void load();
    void write();
    // Where the store is written: `file_` with its symlinks followed.
    std::filesystem::path target() const;
    void removeStaleTemporaries(const std::filesystem::path& target) const;

    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> file_;
    bool writeFailed_ = false;  // the last write failed: it was logged, later failures are not
};

// The process-global store used by game code, PlayerPrefs-style.
class Prefs {
  public:
    // The store in use: an in-memory one until setCurrent installs another.
    static Preferences& current();
    // Installs `store` (nullptr installs a fresh in-memory store). References to the old one dangle.
    static void setCurrent(std::unique_ptr<Preferences> store);

    static int getInt(std::string_view key, int defaultValue = 0) {
        return current().getInt(key, defaultValue);
    }
    static float getFloat(std::string_view key, float defaultValue = 0.0f) {
        return current().getFloat(key, defaultValue);
    }
    static std::string getString(std::string_view key, std::string_view defaultValue = {}) {
        return current().getString(key, defaultValue);
    }
    static void setInt(std::string_view key, int value) { current().setInt(key, value); }
    static void setFloat(std::string_view key, float value) { current().setFloat(key, value); }
    static void setString(std::string_view key, std::string_view value) { current().setString(key, value); }
    static bool hasKey(std::string_view key) { return current().hasKey(key); }
    static void deleteKey(std::string_view key) { current().deleteKey(key); }
    static void deleteAll() { current().deleteAll(); }
    static void save() { current().save(); }
};

}  // namespace engine
