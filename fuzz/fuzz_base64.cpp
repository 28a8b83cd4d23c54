// Texts into the strict Base64 decoder: a decoded value must encode back to the same text's
// length (three bytes per four symbols, less the padding).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto bytes = engine::decodeBase64(text);
    if (!bytes) return 0;
    std::size_t padding = size == 0 ? 0 : (text.back() == '=') + (size > 1 && text[size - 2] == '=');
    if (size % 4 != 0 || bytes->size() != size / 4 * 3 - padding) std::abort();
    return 0;
}
