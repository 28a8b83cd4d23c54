/*
 * Turns text into bytes through a 256-entry table built at compile time: each character is looked
 * up as a 6-bit value, four values are shifted into a 24-bit group, and a full group gives three
 * bytes. The padding is counted up front, so the loop stops before it and a last partial group is
 * handled afterwards.
 */
#include "engine/services/base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::int8_t, 256> makeTable() {
    std::array<std::int8_t, 256> t{};
    // 0 is the value of 'A', so characters outside the alphabet need a mark of their own.
    for (auto& v : t) v = -1;
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr std::array<std::int8_t, 256> kTable = makeTable();

}  // namespace

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so size() - 2 stays in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t symbols = text.size() - padding;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < symbols; ++i) {
        std::int8_t v = kTable[static_cast<unsigned char>(text[i])];
        if (v < 0) return std::nullopt;  // outside the alphabet, including '=' before the end
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            // "Zm9v" gives 25, 38, 61 and 47, so bits is 0x666F6F and the bytes are 'f', 'o', 'o'.
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // The final group: 3 symbols (one '=') carry 2 bytes and 2 spare bits, 2 symbols (two '=')
    // carry 1 byte and 4 spare bits; the spare bits must be zero.
    if (padding == 1) {
        if (bits & 0x3) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    } else if (padding == 2) {
        if (bits & 0xF) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(bits >> 4));
    }
    return out;
}

}  // namespace engine
