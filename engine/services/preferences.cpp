/*
 * Keeps typed values in a map in memory and mirrors them to a JSON file. Opening a store with a
 * path loads the file; unreadable content is moved aside and the store starts empty. Each setter
 * or deletion that changes the map rewrites the whole file through a temporary one, and getters
 * read only the map. A failed write is logged but leaves the values in memory, so the next write
 * includes them. One store at a time is the process-wide current one, reached through Prefs.
 */
#include "engine/services/preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Non-finite floats have no JSON number form; they are kept as these strings.
constexpr const char* kNaN = "NaN";
constexpr const char* kInf = "Infinity";
constexpr const char* kNegInf = "-Infinity";

// Every NaN becomes the same string and reads back as a quiet NaN, so its payload bits are not
// kept.
json floatToJson(float v) {
    if (std::isnan(v)) return kNaN;
    if (std::isinf(v)) return v > 0 ? kInf : kNegInf;
    return static_cast<double>(v);  // a double prints with enough digits to read back the same float
}

// Reads one stored entry; throws std::runtime_error with the reason when it is not one we write.
std::variant<int, float, std::string> entryFromJson(const std::string& key, const json& entry) {
    auto bad = [&](const std::string& why) { return std::runtime_error("entry \"" + key + "\" " + why); };
    // An entry looks like {"int": 5}: the single key names the type, the value follows. Anything
    // thrown here costs only this entry, because load catches it per key.
    if (!entry.is_object() || entry.size() != 1) throw bad("is not an object with one typed value");
    auto only = entry.begin();
    const std::string& type = only.key();
    const json& v = only.value();
    if (type == "int") {
        // The parser stores non-negative integers as unsigned and negative ones as signed, and
        // is_number_integer is true for both. Splitting them keeps huge values from wrapping:
        // 3000000000 takes the unsigned branch, exceeds 2147483647 and is refused. 1.0 is a
        // floating-point number and is refused too.
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            auto n = v.get<std::int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return static_cast<int>(n);
        } else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v.get<std::uint64_t>());
        }
        throw bad("is not an int");
    }
    if (type == "float") {
        if (v.is_number()) {
            double d = v.get<double>();
            // Checked before the cast, because converting a double outside float's range, such as
            // 1e39, is undefined. Whole numbers such as 2 are accepted as floats.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                return static_cast<float>(d);
        } else if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            if (s == kNaN) return std::numeric_limits<float>::quiet_NaN();
            if (s == kInf) return std::numeric_limits<float>::infinity();
            if (s == kNegInf) return -std::numeric_limits<float>::infinity();
        }
        throw bad("is not a float");
    }
    if (type == "string") {
        if (v.is_string()) return v.get<std::string>();
        throw bad("is not a string");
    }
    throw bad("has the unknown type \"" + type + "\"");
}

// Compares floats by their bits. With == a NaN would differ from itself and be written again on
// every set, while a change from 0.0 to -0.0 would go unnoticed.
bool sameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    // Also guarantees that std::get<float>(b) below cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

std::string errnoText(int err) {
    return std::generic_category().message(err);
}

// Writes `content` to `file` through a temporary file in the same folder: write, fsync, rename,
// then fsync the folder so the rename itself is durable. Returns the reason on failure.
std::optional<std::string> writeAtomically(const fs::path& file, const std::string& content) {
    fs::path dir = file.parent_path();
    // A bare name such as "prefs.json" has no parent path and lives in the working folder.
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();

    fs::path tmp = file;
    // The same folder means the same file system, which rename requires. The process id keeps two
    // processes from writing one temporary file and lets removeStaleTemporaries tell whose it is.
    tmp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + tmp.string() + ": " + errnoText(errno);

    auto fail = [&](const std::string& what) {
        // Saved first, because close and unlink may overwrite errno.
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return what + ": " + errnoText(err);
    };
    const char* p = content.data();
    std::size_t left = content.size();
    // write may accept only part of the data, so the loop goes on from where it stopped; a call
    // interrupted by a signal is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write " + tmp.string());
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Must come before the rename: otherwise a power failure could leave the final name pointing
    // at content that never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot sync " + tmp.string());
    int closed = ::close(fd);
    // Tells fail that the descriptor is gone, so it is not closed twice.
    fd = -1;
    if (closed != 0) return fail("cannot close " + tmp.string());
    // rename replaces the old file in one step, so a reader finds either the complete old content
    // or the complete new one.
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("cannot replace " + file.string());

    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // best effort: the new file is in place whether or not this succeeds
        ::close(dirFd);
    }
    return std::nullopt;
}

// "prefs.json.corrupt-20240131-154500", with "-2", "-3"... when that name is taken.
fs::path asideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // The stamp is in UTC, so it does not depend on the local time zone.
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path base = file;
    base += std::string(".corrupt-") + stamp;
    fs::path candidate = base;
    std::error_code ec;
    // symlink_status does not follow links, so a link that points nowhere counts as a taken name
    // as well.
    for (int i = 2; fs::symlink_status(candidate, ec).type() != fs::file_type::not_found; ++i) {
        candidate = base;
        candidate += "-" + std::to_string(i);
    }
    return candidate;
}

}  // namespace

// Without a path, write returns at once and the values live in memory only.
Preferences::Preferences() = default;

// Throws PreferencesError when the path names a folder or another non-regular file.
Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    load();
}

std::optional<fs::path> Preferences::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and HOME is tried next.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "minigames" / "prefs.json";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "minigames" / "prefs.json";
    return std::nullopt;
}

std::unique_ptr<Preferences> Preferences::openDefault() {
    if (auto path = defaultPath()) return std::make_unique<Preferences>(*path);
    log("Preferences: no data folder (HOME is not set); preferences are kept in memory only");
    return std::make_unique<Preferences>();
}

// Resolves a symbolic link to the file behind it. Renaming onto the link itself would replace the
// link with a plain file and leave its target outdated.
fs::path Preferences::target() const {
    // Followed link by link, so a link whose target does not exist yet resolves too.
    fs::path p = *file_;
    std::error_code ec;
    // The limit of 40 hops ends a cycle of links.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative link counts from the folder that holds it: /a/prefs.json pointing to
        // ../b/p.json becomes /a/../b/p.json.
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

// "prefs.json.tmp-PID" files of a process that no longer runs are what a killed write left.
void Preferences::removeStaleTemporaries(const fs::path& file) const {
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    int removed = 0;
    // increment(ec) reports a failure through ec instead of throwing, and the loop then ends.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::string pidText = name.substr(prefix.size());
        // At most nine digits, so the number fits both stol and pid_t; names with anything but
        // digits after the prefix are left alone.
        if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos || pidText.size() > 9)
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(pidText));
        // For kill, 0 and negative numbers mean process groups, not a single process.
        if (pid == ::getpid() || pid <= 0) continue;
        // Signal 0 sends nothing and only checks that the process exists. A process of another
        // user fails with EPERM but is alive, so ESRCH alone permits removal.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // a live process's write in progress
        std::error_code rm;
        if (it->is_regular_file(rm) && fs::remove(it->path(), rm)) ++removed;
    }
    if (removed > 0)
        log("Preferences: removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
            " left by interrupted writes in " + dir.string());
}

void Preferences::load() {
    const fs::path file = target();
    std::error_code ec;
    auto status = fs::status(file, ec);
    // A folder or device is taken as a wrong path, not as a damaged store: it throws before
    // anything is moved or removed.
    if (status.type() != fs::file_type::not_found && !ec && !fs::is_regular_file(status)) {
        const char* what = fs::is_directory(status) ? "a folder" : "not a regular file";
        throw PreferencesError("the preferences path " + file_->string() + " is " + what +
                               "; give the path of a store file (nothing was changed)");
    }
    // Runs before the return for a missing file, because a first write that was killed leaves a
    // temporary file and no store.
    removeStaleTemporaries(file);
    if (status.type() == fs::file_type::not_found) return;

    std::string reason;
    try {
        if (ec) throw std::runtime_error(ec.message());
        if (!fs::is_regular_file(status)) throw std::runtime_error("not a regular file");
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(errnoText(errno));
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) throw std::runtime_error("read error");
        json doc = json::parse(text.str());
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        // Filled separately, so values_ changes only once the whole document has been read.
        std::map<std::string, Value, std::less<>> loaded;
        for (const auto& [key, entry] : doc.items()) {
            try {
                // One bad entry does not cost the others. It stays in the file until the next
                // write, which contains only what is in values_.
                loaded.emplace(key, entryFromJson(key, entry));
            } catch (const std::runtime_error& e) {
                log("Preferences: dropped one entry of " + file.string() + ": " + e.what());
            }
        }
        values_ = std::move(loaded);
        return;
    } catch (const std::exception& e) {
        reason = e.what();
    }

    fs::path aside = asideName(file);
    // Moving the file away keeps its content from being replaced by the next write.
    fs::rename(file, aside, ec);
    if (ec) {
        log("Preferences: cannot read " + file.string() + " (" + reason + "); could not move it aside (" +
            ec.message() + "); starting with defaults");
    } else {
        log("Preferences: cannot read " + file.string() + " (" + reason + "); moved it to " + aside.string() +
            " and starting with defaults");
    }
}

void Preferences::write() {
    if (!file_) return;
    // Keys and strings that are not valid UTF-8 are written with U+FFFD for the bad bytes.
    std::string text = toJson().dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // The link is resolved anew for each write, so a link changed while the program runs is
    // followed.
    if (auto error = writeAtomically(target(), text)) {
        // Only the first of a run of failures is logged; a successful write clears the flag, so a
        // later failure is reported again.
        if (!writeFailed_) log("Preferences: could not save " + file_->string() + ": " + *error);
        writeFailed_ = true;
    } else {
        writeFailed_ = false;
    }
}

// Produces entries such as {"coins": {"int": 3}}. The type name is what separates the int 2 from
// the float 2 when the file is read back.
json Preferences::toJson() const {
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            doc[key] = {{"float", floatToJson(*f)}};
        } else {
            doc[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    return doc;
}

// A key stored with another type counts as missing, without conversion: after setFloat("a", 2),
// getInt("a", 7) returns 7. The other getters follow the same rule.
int Preferences::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

// Replaces the value even when its type differs. The new value stays in memory whether or not the
// write succeeds.
void Preferences::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (sameValue(it->second, value)) return;  // nothing changed: no write
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    write();
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// True for a value of any type, so a getter for another type can still return its default.
bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting a missing key, like clearing an empty store, leaves the file untouched.
    if (it == values_.end()) return;
    values_.erase(it);
    write();
}

void Preferences::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    write();
}

// Writes even when nothing has changed, so it can repeat a write that failed earlier.
void Preferences::save() {
    write();
}

namespace {
// Created on first use as a memory-only store, so Prefs works before setCurrent is called and does
// not depend on the order of static initialisation.
std::unique_ptr<Preferences>& currentStore() {
    static std::unique_ptr<Preferences> store = std::make_unique<Preferences>();
    return store;
}
}  // namespace

// The reference holds until the next setCurrent, which destroys the store it refers to.
Preferences& Prefs::current() {
    return *currentStore();
}

void Prefs::setCurrent(std::unique_ptr<Preferences> store) {
    // Null installs a fresh memory-only store, so current() always has an object to return.
    currentStore() = store ? std::move(store) : std::make_unique<Preferences>();
}

}  // namespace engine
