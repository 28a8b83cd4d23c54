// Failures without undefined behaviour. The original platform ends a failing handler with an
// exception and goes on with the next frame; here every callback and sequence step runs inside
// `guard`, and data-driven values go through the checked helpers below, which throw instead of
// reading out of bounds.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Dereferencing an absent Ref (never assigned, or its object destroyed).
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside a list's bounds (engine::at).
class IndexOutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A text that is not a whole integer, or one outside the int range (engine::parseInt).
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

[[noreturn]] void throwIndexOutOfRange(long long index, std::size_t size);

// Checked element access for indexes that come from scene data, preferences or object names.
template <class T>
T& at(std::vector<T>& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) throwIndexOutOfRange(index, list.size());
    return list[static_cast<std::size_t>(index)];
}
template <class T>
const T& at(const std::vector<T>& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) throwIndexOutOfRange(index, list.size());
    return list[static_cast<std::size_t>(index)];
}
inline bool inRange(std::size_t size, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Parses the whole text as a decimal integer with an optional sign; anything else (spaces,
// other characters, an empty text, a value outside int) throws FormatError.
int parseInt(std::string_view text);
// The same, answering false instead of throwing.
bool tryParseInt(std::string_view text, int& out);
// A float in the invariant culture's form ("1.5", "-2", "3e2"); the whole text must parse.
float parseFloat(std::string_view text);
// A finite decimal number: an optional sign, digits with an optional fraction, an optional
// exponent ("0.5", "-2", ".25", "3e2"). Hex, "nan", "inf", spaces and values beyond double
// answer false.
bool tryParseDecimal(std::string_view text, double& out);

// Runs `fn`, catching any std::exception: logs "Exception in <where>: <what>" and returns false.
template <class F>
bool guard(std::string_view where, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        log(std::string("Exception in ") + std::string(where) + ": " + e.what());
        return false;
    }
}

}  // namespace engine
