// The debug log: one line per entry, to standard output by default.
// Tests capture it with LogCapture; the app prints it. Main thread or not, a line is written whole.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one entry to the debug log (Debug.Log of the original platform).
void log(std::string_view line);

// Collects every line logged while it lives (nested captures each see every line), and keeps
// printing to standard output only when `echo` is true.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line equals `line` exactly.
    bool has(std::string_view line) const;
    // True when some line contains `part`.
    bool contains(std::string_view part) const;
    // Number of lines equal to `line`.
    int count(std::string_view line) const;
    void clear() { lines_.clear(); }

private:
    friend void log(std::string_view);
    std::vector<std::string> lines_;
    bool echo_;
};

}  // namespace engine
