/*
 * Sends each log line to every live LogCapture and, when allowed, to standard output. Captures add
 * themselves to a shared list on construction and leave it on destruction; one mutex guards that
 * list and the whole of log, so lines from different threads do not mix.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> c;
    return c;
}
}  // namespace

void log(std::string_view line) {
    std::lock_guard<std::mutex> lock(logMutex());
    // With no captures the line is printed; otherwise it is printed once if at least one capture
    // asked for echo, however many did.
    bool echo = captures().empty();
    for (LogCapture* c : captures()) {
        c->lines_.emplace_back(line);
        echo = echo || c->echo_;
    }
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& c = captures();
    // Removes by pointer value, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::has(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool LogCapture::contains(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

int LogCapture::count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace engine
