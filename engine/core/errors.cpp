/*
 * Turns text into numbers under a strict grammar: the whole text must match, with no spaces
 * skipped. The two try functions do the checking and write their output only on success, while
 * parseInt and parseFloat wrap them and turn a false into a FormatError that quotes the text.
 */
#include "engine/core/errors.h"

#include <cerrno>
#include <charconv>
#include <cmath>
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
        // Testing after each digit keeps long inputs from overflowing long long. The limit is one
        // above the int maximum so that "-2147483648" gets through; line-end range checking then
        // rejects "2147483648" without a sign.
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
    double v = 0;
    // The range test runs on the double before narrowing: "1e39" parses as a double but exceeds
    // the float maximum, so it throws.
    if (!tryParseDecimal(text, v) || std::fabs(v) > std::numeric_limits<float>::max())
        throw FormatError("Input string was not in a correct format: \"" + std::string(text) + "\"");
    return static_cast<float>(v);
}

bool tryParseDecimal(std::string_view text, double& out) {
    std::size_t i = 0, n = text.size();
    auto digits = [&] {
        std::size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t whole = digits(), fraction = 0;
    if (i < n && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    // One side of the point may be empty, so "5." and ".5" pass, but "." and "-" have no digits
    // and fail.
    if (whole + fraction == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    if (i != n) return false;
    // strtod needs a terminated string, which a string_view does not promise. The scan above has
    // already refused the hex, "nan" and leading-space forms strtod would accept.
    std::string s(text);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE must
    // be wiped first.
    errno = 0;
    double v = std::strtod(s.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(v) > 1.0) return false;  // overflow; an underflow reads as 0
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace engine
