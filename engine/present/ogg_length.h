// The playing length of an Ogg Vorbis file, read from its pages without decoding: the sample rate
// comes from the Vorbis identification header on the first page, the sample count from the
// granule position of the stream's last page that has one. Nothing here checks page checksums;
// anything that is not a plain Ogg Vorbis stream reads as no length.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Seconds of audio in the Ogg Vorbis stream held in `bytes`; nullopt when it is not one.
std::optional<double> oggVorbisLength(std::string_view bytes);
// The same for a file; nullopt also when the file cannot be read.
std::optional<double> oggVorbisFileLength(const std::filesystem::path& file);

}  // namespace engine
