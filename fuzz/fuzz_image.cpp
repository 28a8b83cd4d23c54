// Bytes into the PNG and JPEG decoder, under small limits so large declared sizes are refused
// quickly: a decoded image must hold exactly width * height * 4 bytes within the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // "Image decode failed" lines
    quiet.clear();
    engine::ImageLimits limits;
    limits.maxWidth = 512;
    limits.maxHeight = 512;
    limits.maxPixels = 512 * 512;
    auto image = engine::decodeImage(std::vector<std::uint8_t>(data, data + size), limits);
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0 || image->width > 512 || image->height > 512 ||
        image->rgba.size() != static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4)
        std::abort();
    return 0;
}
