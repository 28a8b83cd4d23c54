// Decoding of PNG and JPEG images held in memory (downloaded or stored as Base64) into 8-bit RGBA.
// The format is told by the file signature. Before any pixel memory is allocated, the input size
// and the dimensions read from the header are checked against ImageLimits, so a small file that
// claims a huge image costs nothing. Every failure (unknown format, truncated or corrupt data, a
// limit exceeded; JPEG warnings about corrupt data count as failures) returns nothing and writes
// one log line "Image decode failed: <reason>". libpng and libjpeg errors are caught through their
// error hooks; no C++ object lives in a frame they jump across. Stateless and thread-safe.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct ImageLimits {
    std::size_t maxBytes = 16u * 1024u * 1024u;  // encoded input size
    int maxWidth = 4096;
    int maxHeight = 4096;
    std::uint64_t maxPixels = 4096ull * 4096ull;  // width * height
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom, straight alpha
};

std::optional<DecodedImage> decodeImage(const std::vector<std::uint8_t>& bytes, ImageLimits limits = {});

}  // namespace engine
