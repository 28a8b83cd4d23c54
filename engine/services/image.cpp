#include "engine/services/image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include <jpeglib.h>
#include <png.h>

#include "engine/core/log.h"

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces (JCS_EXT_RGBA) are required"
#endif

namespace engine {
namespace {

std::optional<DecodedImage> fail(const std::string& reason) {
    log("Image decode failed: " + reason);
    return std::nullopt;
}

// Checks header dimensions before any pixel memory exists; the reason when they are refused.
std::optional<std::string> checkDimensions(const char* format, std::uint64_t width, std::uint64_t height,
                                           const ImageLimits& limits) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width == 0 || height == 0) return std::string(format) + " image has the empty size " + size;
    if (width > static_cast<std::uint64_t>(std::max(limits.maxWidth, 0)) ||
        height > static_cast<std::uint64_t>(std::max(limits.maxHeight, 0)) ||
        width * height > limits.maxPixels) {
        return std::string(format) + " image of " + size + " exceeds the limits (" +
               std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight) + ", " +
               std::to_string(limits.maxPixels) + " pixels)";
    }
    return std::nullopt;
}

// PNG through libpng's simplified API, which catches libpng's errors itself (its own setjmp) and
// reports them in image.message; png_image_free releases everything on every path.
std::optional<DecodedImage> decodePng(const std::vector<std::uint8_t>& bytes, const ImageLimits& limits) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    struct Release {
        png_image* image;
        ~Release() { png_image_free(image); }
    } release{&image};

    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail(std::string("PNG: ") + image.message);
    if (auto refused = checkDimensions("PNG", image.width, image.height, limits)) return fail(*refused);

    image.format = PNG_FORMAT_RGBA;
    DecodedImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
        return fail(std::string("PNG: ") + image.message);
    return out;
}

// libjpeg reports errors through error_exit, which must not return: ours formats the message and
// jumps back into the phase function that called setjmp. Warnings (corrupt data, a premature end
// of the file, which libjpeg would otherwise fill with grey) are treated as errors.
struct JpegError {
    jpeg_error_mgr mgr;  // first, so the j_common_ptr's err converts back to JpegError
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void jpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) jpegErrorExit(cinfo);  // a warning; trace messages (level >= 0) are dropped
}

void jpegOutputMessage(j_common_ptr) {}  // nothing is printed to stderr

// The two phase functions hold only trivially destructible locals, so a longjmp out of libjpeg
// into them skips no destructor. They return false with err->message set on failure.
bool jpegReadHeader(jpeg_decompress_struct* cinfo, JpegError* err, const std::uint8_t* data,
                    std::size_t size) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        std::snprintf(err->message, sizeof err->message, "no image in the data");
        return false;
    }
    return true;
}

bool jpegReadPixels(jpeg_decompress_struct* cinfo, JpegError* err, std::uint8_t* pixels) {
    if (setjmp(err->jump)) return false;
    cinfo->out_color_space = JCS_EXT_RGBA;
    cinfo->scale_num = 1;
    cinfo->scale_denom = 1;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_width != cinfo->image_width || cinfo->output_height != cinfo->image_height ||
        cinfo->output_components != 4) {
        std::snprintf(err->message, sizeof err->message, "unexpected output format");
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(cinfo->output_width) * 4;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = pixels + static_cast<std::size_t>(cinfo->output_scanline) * stride;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            std::snprintf(err->message, sizeof err->message, "decoding stopped early");
            return false;
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

std::optional<DecodedImage> decodeJpeg(const std::vector<std::uint8_t>& bytes, const ImageLimits& limits) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegEmitMessage;
    err.mgr.output_message = jpegOutputMessage;
    struct Release {
        jpeg_decompress_struct* cinfo;
        ~Release() { jpeg_destroy_decompress(cinfo); }  // safe after a failed create: nothing to free
    } release{&cinfo};

    if (!jpegReadHeader(&cinfo, &err, bytes.data(), bytes.size()))
        return fail(std::string("JPEG: ") + err.message);
    if (auto refused = checkDimensions("JPEG", cinfo.image_width, cinfo.image_height, limits))
        return fail(*refused);

    DecodedImage out;
    out.width = static_cast<int>(cinfo.image_width);
    out.height = static_cast<int>(cinfo.image_height);
    out.rgba.resize(static_cast<std::size_t>(cinfo.image_width) * cinfo.image_height * 4);
    if (!jpegReadPixels(&cinfo, &err, out.rgba.data())) return fail(std::string("JPEG: ") + err.message);
    return out;
}

bool startsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

std::optional<DecodedImage> decodeImage(const std::vector<std::uint8_t>& bytes, ImageLimits limits) {
    if (bytes.empty()) return fail("no data");
    if (bytes.size() > limits.maxBytes)
        return fail("input of " + std::to_string(bytes.size()) + " bytes exceeds the limit of " +
                    std::to_string(limits.maxBytes));
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return decodePng(bytes, limits);
    if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return decodeJpeg(bytes, limits);
    return fail("unknown format (neither PNG nor JPEG)");
}

}  // namespace engine
