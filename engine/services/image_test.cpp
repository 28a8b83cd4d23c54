/*
 * Checks decodeImage against pictures that libpng and libjpeg encode in memory, so the tests need
 * no image files. Valid pictures are decoded and compared pixel by pixel; for the refusals, the
 * same encoded bytes are cut, altered or given a false size in their header. The refusals go
 * through expectRefused, which captures both the log and stderr around the call.
 */
#include "engine/services/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes `pixels` (width * height * channels bytes) as a PNG with libpng's simplified writer.
Bytes makePng(int width, int height, png_uint_32 format, const Bytes& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    // A macro, which is why image and size are passed without '&': it runs the writer with no
    // buffer and puts the number of bytes needed into size.
    if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr)) return {};
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    // The second call sets size to the bytes really written, so the vector is cut to match.
    out.resize(size);
    return out;
}

// Encodes RGB or grayscale pixels as a baseline JPEG at the given quality.
Bytes makeJpeg(int width, int height, int components, const Bytes& pixels, int quality = 100) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // errors through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output with malloc and replaces it as it grows. The
    // memory belongs to the caller, hence the std::free at the end.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults are derived from in_color_space, so that is set first; the quality and sampling
    // factors come after, because this call would overwrite them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;  // full-resolution colour, so the quadrants stay flat
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop needs no counter.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data()) + static_cast<std::size_t>(cinfo.next_scanline) *
                                                                 static_cast<std::size_t>(width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // buffer and size are final only after jpeg_finish_compress, and the bytes must be copied
    // before the buffer is freed.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// A 16x16 RGB picture of four flat 8x8 quadrants, which JPEG keeps almost exactly.
const std::uint8_t kQuadrants[4][3] = {{200, 30, 40}, {20, 180, 60}, {30, 50, 220}, {240, 240, 240}};
// The quadrants coincide with JPEG's 8x8 transform blocks, so no block contains an edge that
// compression could blur. The pixel x = 10, y = 3 has index 0 * 2 + 1 = 1 and takes the second
// colour.
Bytes quadrantPixels() {
    Bytes rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c) rgb.push_back(kQuadrants[(y / 8) * 2 + x / 8][c]);
    return rgb;
}

// Stores the lowest `bytes` bytes of value, most significant first, as PNG and JPEG headers do:
// 0x1234 in 2 bytes becomes 0x12, 0x34. at() throws if the field would run past the data.
void putBigEndian(Bytes& data, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        data.at(at + i) = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
}

// Rewrites the PNG header's size, with a valid checksum, so only the limits can refuse it.
Bytes withPngSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    // The 8-byte signature, the chunk length and the chunk type put the width at offset 16 and the
    // height at 20. The checksum follows the 13 data bytes at 29 and covers the 4 type bytes plus
    // those 13, hence 17 bytes from offset 12. It is computed after both sizes are written.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    uLong crc = crc32(0, png.data() + 12, 17);  // chunk type and data
    putBigEndian(png, 29, static_cast<std::uint32_t>(crc), 4);
    return png;
}

// Rewrites the size in the JPEG frame header (SOF0).
Bytes withJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    // Starts behind the two-byte start marker; the bound keeps both size fields inside the data.
    // After the marker come a 2-byte length and a 1-byte precision, then the height at i + 5 and
    // the width at i + 7, in that order.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            putBigEndian(jpeg, i + 5, height, 2);
            putBigEndian(jpeg, i + 7, width, 2);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no SOF0 marker";
    return jpeg;
}

// Decodes bytes that must be refused: nothing comes back, exactly one log line explains why, and
// the libraries print nothing on their own.
void expectRefused(const Bytes& data, const std::string& phrase, ImageLimits limits = {}) {
    LogCapture log;
    ::testing::internal::CaptureStderr();
    auto image = decodeImage(data, limits);
    std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(image);
    EXPECT_EQ(stderrText, "");
    // Stops before lines()[0] is read from an empty list. ASSERT leaves only this helper, so the
    // calling test goes on with its next case.
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(log.lines()[0].rfind("Image decode failed: ", 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(phrase), std::string::npos) << log.lines()[0];
}

TEST(ImageDecode, PngDecodesToExactRgba) {
    struct Case {
        const char* name;
        png_uint_32 format;
        int channels;
    };
    const Case cases[] = {{"rgba", PNG_FORMAT_RGBA, 4},
                          {"rgb", PNG_FORMAT_RGB, 3},
                          {"gray", PNG_FORMAT_GRAY, 1},
                          {"gray+alpha", PNG_FORMAT_GA, 2}};
    const int w = 5, h = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pixels;
        // 37 is odd, so the up to 60 bytes are all different and a swapped channel, pixel or row
        // shows up. The alpha values vary too, which would expose colours multiplied by alpha.
        for (int i = 0; i < w * h * c.channels; ++i) pixels.push_back(static_cast<std::uint8_t>(i * 37 + 11));
        Bytes png = makePng(w, h, c.format, pixels);
        ASSERT_FALSE(png.empty());

        LogCapture log;
        auto image = decodeImage(png);
        ASSERT_TRUE(image);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(image->width, w);
        EXPECT_EQ(image->height, h);
        ASSERT_EQ(image->rgba.size(), static_cast<std::size_t>(w * h * 4));
        for (int p = 0; p < w * h; ++p) {
            const std::uint8_t* src = &pixels[static_cast<std::size_t>(p * c.channels)];
            std::uint8_t expected[4];
            // RGBA is expected from every source format: gray is repeated in the three colour
            // channels, and a missing alpha becomes 255.
            if (c.channels >= 3) {
                expected[0] = src[0], expected[1] = src[1], expected[2] = src[2];
                expected[3] = c.channels == 4 ? src[3] : 255;
            } else {
                expected[0] = expected[1] = expected[2] = src[0];
                expected[3] = c.channels == 2 ? src[1] : 255;
            }
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(image->rgba[static_cast<std::size_t>(p * 4 + k)], expected[k])
                    << "pixel " << p << " channel " << k;
        }
    }
}

TEST(ImageDecode, JpegDecodesToRgba) {
    Bytes rgb = quadrantPixels();
    Bytes gray;
    // The red channel serves as the gray picture, giving the flat levels 200, 20, 30 and 240.
    for (int i = 0; i < 16 * 16; ++i) gray.push_back(rgb[static_cast<std::size_t>(i * 3)]);

    for (int components : {3, 1}) {
        SCOPED_TRACE(components);
        Bytes jpeg = makeJpeg(16, 16, components, components == 3 ? rgb : gray);
        LogCapture log;
        auto image = decodeImage(jpeg);
        ASSERT_TRUE(image);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(image->width, 16);
        EXPECT_EQ(image->height, 16);
        ASSERT_EQ(image->rgba.size(), 16u * 16u * 4u);
        for (int p = 0; p < 16 * 16; ++p) {
            for (int k = 0; k < 3; ++k) {
                int expected = components == 3 ? rgb[static_cast<std::size_t>(p * 3 + k)]
                                               : gray[static_cast<std::size_t>(p)];
                // JPEG is lossy even at quality 100, so the colours may differ by up to 8; alpha
                // is filled in by the decoder and must be exact.
                ASSERT_NEAR(image->rgba[static_cast<std::size_t>(p * 4 + k)], expected, 8) << "pixel " << p;
            }
            ASSERT_EQ(image->rgba[static_cast<std::size_t>(p * 4 + 3)], 255);
        }
    }
}

TEST(ImageDecode, TruncatedOrCorruptDataIsRefused) {
    Bytes rgba(8 * 8 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    Bytes png = makePng(8, 8, PNG_FORMAT_RGBA, rgba);
    Bytes jpeg = makeJpeg(16, 16, 3, quadrantPixels(), 90);

    // The cuts leave the signature alone (8), part of the header chunk (20), the signature with
    // the whole header chunk (33), half the file, and a file without its last 20 bytes. Those are
    // the 12-byte end chunk, the 4-byte checksum of the image data and the last 4 bytes of that
    // data.
    for (std::size_t cut :
         {std::size_t{8}, std::size_t{20}, std::size_t{33}, png.size() / 2, png.size() - 20}) {
        SCOPED_TRACE("png cut at " + std::to_string(cut));
        expectRefused(Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(cut)), "PNG");
    }
    // Cutting the last 2 bytes removes just the end marker. libjpeg only warns about that, so this
    // cut checks that warnings are treated as failures.
    for (std::size_t cut : {std::size_t{3}, std::size_t{40}, jpeg.size() / 2, jpeg.size() - 2}) {
        SCOPED_TRACE("jpeg cut at " + std::to_string(cut));
        expectRefused(Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(cut)), "JPEG");
    }

    Bytes flipped = png;
    flipped[png.size() - 20] ^= 0x55;  // inside the image data: its checksum no longer matches
    expectRefused(flipped, "PNG");
    Bytes badIhdr = png;
    badIhdr[24] = 7;  // bit depth 7 does not exist
    expectRefused(badIhdr, "PNG");
}

TEST(ImageDecode, HeadersClaimingHugeImagesAreRefusedBeforeDecoding) {
    Bytes png = makePng(2, 2, PNG_FORMAT_RGBA, Bytes(16, 100));
    Bytes jpeg = makeJpeg(16, 16, 3, quadrantPixels());
    // Allocating these would take gigabytes; the refusal must come from the header alone.
    expectRefused(withPngSize(png, 100000, 100000), "exceeds the limits");
    expectRefused(withPngSize(png, 0x7FFFFFFF, 1), "PNG");  // beyond libpng's own bound
    expectRefused(withJpegSize(jpeg, 65000, 65000), "exceeds the limits");
    // 4097 x 1 is far below the pixel limit, so only the default width limit of 4096 can refuse
    // it; the next case does the same for the height.
    expectRefused(withPngSize(png, 4097, 1), "exceeds the limits");
    expectRefused(withJpegSize(jpeg, 1, 4097), "exceeds the limits");
}

TEST(ImageDecode, LimitsAreInclusive) {
    Bytes png = makePng(3, 2, PNG_FORMAT_RGBA, Bytes(24, 9));
    Bytes jpeg = makeJpeg(16, 16, 3, quadrantPixels());
    // Each limit equals the picture's own value, 3 * 2 = 6 pixels included. The refusals below
    // then lower one limit at a time by one and leave the others at their defaults.
    EXPECT_TRUE(decodeImage(png, {.maxBytes = png.size(), .maxWidth = 3, .maxHeight = 2, .maxPixels = 6}));
    EXPECT_TRUE(
        decodeImage(jpeg, {.maxBytes = jpeg.size(), .maxWidth = 16, .maxHeight = 16, .maxPixels = 256}));

    expectRefused(png, "bytes exceeds the limit", {.maxBytes = png.size() - 1});
    expectRefused(png, "exceeds the limits", {.maxWidth = 2});
    expectRefused(png, "exceeds the limits", {.maxHeight = 1});
    expectRefused(png, "exceeds the limits", {.maxPixels = 5});
    expectRefused(jpeg, "exceeds the limits", {.maxPixels = 255});
}

TEST(ImageDecode, OtherDataIsRefused) {
    Bytes noise;
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        // A fixed seed gives the same noise on each run. Unsigned overflow wraps by definition,
        // and the top byte is taken because the low bits of such a generator repeat after short
        // periods.
        x = x * 1664525u + 1013904223u;
        noise.push_back(static_cast<std::uint8_t>(x >> 24));
    }
    noise[0] = 'G';  // not a signature by chance
    expectRefused({}, "no data");
    expectRefused(noise, "unknown format");
    expectRefused({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "unknown format");

    // A signature over the noise (written into a copy: inserting after a short initializer list
    // draws a false -Warray-bounds from GCC 12 at -O3).
    auto signed_ = [&](std::initializer_list<std::uint8_t> signature) {
        // Sized for both parts up front, so the two copies only overwrite existing elements.
        Bytes b(signature.size() + noise.size());
        std::copy(signature.begin(), signature.end(), b.begin());
        std::copy(noise.begin(), noise.end(), b.begin() + static_cast<std::ptrdiff_t>(signature.size()));
        return b;
    };
    // A matching signature hands the noise to the real decoder, which has to refuse it through its
    // own error handling.
    expectRefused(signed_({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}), "PNG");
    expectRefused(signed_({0xFF, 0xD8, 0xFF}), "JPEG");
}

}  // namespace
}  // namespace engine
