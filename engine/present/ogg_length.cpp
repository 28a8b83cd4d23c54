#include "engine/present/ogg_length.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

namespace {

// An Ogg page header: "OggS", version, flags, granule position (8 bytes), serial number (4),
// page sequence (4), checksum (4), segment count (1), then one lacing byte per segment.
constexpr std::size_t kPageHeader = 27;
constexpr std::string_view kCapture = "OggS";
// The Vorbis identification packet: type 1, "vorbis", version (4), channels (1), rate (4).
constexpr std::string_view kIdentification = "\x01vorbis";

uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    uint64_t v = 0;
    for (std::size_t i = size; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The length of the page starting at `at` (header, lacing and body), or 0 when it does not fit.
std::size_t pageSize(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < kPageHeader || bytes.substr(at, 4) != kCapture || bytes[at + 4] != 0) return 0;
    std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    if (bytes.size() - at < kPageHeader + segments) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(bytes[at + kPageHeader + i]);
    std::size_t size = kPageHeader + segments + body;
    return bytes.size() - at < size ? 0 : size;
}

}  // namespace

std::optional<double> oggVorbisLength(std::string_view bytes) {
    std::size_t first = pageSize(bytes, 0);
    if (first == 0) return std::nullopt;
    uint64_t serial = littleEndian(bytes, 14, 4);
    std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (first - packet < kIdentification.size() + 9 || bytes.substr(packet, kIdentification.size()) != kIdentification)
        return std::nullopt;
    uint64_t rate = littleEndian(bytes, packet + kIdentification.size() + 5, 4);
    if (rate == 0) return std::nullopt;
    // Back from the end to the last whole page of the stream whose granule position is set
    // (all ones means no packet ends on that page).
    for (std::size_t at = bytes.rfind(kCapture); at != std::string_view::npos && at > 0;
         at = bytes.rfind(kCapture, at - 1)) {
        if (pageSize(bytes, at) == 0 || littleEndian(bytes, at + 14, 4) != serial) continue;
        uint64_t granule = littleEndian(bytes, at + 6, 8);
        if (granule == ~uint64_t{0}) continue;
        if (granule > (uint64_t{1} << 53)) return std::nullopt;
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

std::optional<double> oggVorbisFileLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return oggVorbisLength(bytes);
}

}  // namespace engine
