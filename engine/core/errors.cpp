#include "engine/core/errors.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace engine {

void throwIndexOutOfRange(long long index, std::size_t size) {
    throw IndexOutOfRange("Index " + std::to_string(index) + " was outside the bounds of the list (size " +
                          std::to_string(size) + ").");
}

bool tryParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(value);
    return true;
}

int parseInt(std::string_view text) {
    int v = 0;
    if (!tryParseInt(text, v)) throw FormatError("Input string was not in a correct format: \"" + std::string(text) + "\"");
    return v;
}

float parseFloat(std::string_view text) {
    std::string s(text);
    if (s.empty() || s.front() == ' ' || s.back() == ' ')
        throw FormatError("Input string was not in a correct format: \"" + s + "\"");
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE)
        throw FormatError("Input string was not in a correct format: \"" + s + "\"");
    return v;
}

}  // namespace engine
