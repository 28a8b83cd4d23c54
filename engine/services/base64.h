// Strict Base64 decoding (RFC 4648 standard alphabet). Text from preferences or downloads is
// either exactly canonical Base64 or rejected: the length is a multiple of 4, '=' appears only as
// one or two final padding characters, nothing else (no whitespace, no URL-safe alphabet) is
// accepted, and the unused low bits of the last symbol must be zero. The empty text decodes to
// no bytes. Stateless.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace engine
