// Lengths of Ogg Vorbis streams read from their pages: the rate from the identification header,
// the samples from the stream's last page with a granule position; anything else has no length.
// And the sound catalogue taking clip lengths from the files before its list.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/present/assets.h"
#include "engine/present/ogg_length.h"

namespace {

constexpr uint64_t kNoGranule = ~uint64_t{0};

std::string le(uint64_t v, int size) {
    std::string s;
    for (int i = 0; i < size; ++i) s.push_back(i < 8 ? static_cast<char>((v >> (8 * i)) & 0xff) : '\0');
    return s;
}

// One Ogg page holding `body` (lacing values of 255 and a last shorter one).
std::string page(uint64_t granule, uint32_t serial, const std::string& body) {
    std::string lacing(body.size() / 255, static_cast<char>(255));
    lacing.push_back(static_cast<char>(body.size() % 255));
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + le(granule, 8) + le(serial, 4) + le(0, 4) +
           le(0, 4) + std::string(1, static_cast<char>(lacing.size())) + lacing + body;
}

std::string identification(uint32_t rate) {
    return "\x01vorbis" + le(0, 4) + std::string(1, '\x01') + le(rate, 4) + le(0, 12) + "\xb8\x01";
}

// A mono stream: the identification page, a comment page, then audio pages ending at `granules`.
std::string stream(uint32_t rate, std::initializer_list<uint64_t> granules, uint32_t serial = 7) {
    std::string s = page(0, serial, identification(rate)) + page(0, serial, "\x03vorbis" + std::string(300, 'c'));
    for (uint64_t g : granules) s += page(g, serial, std::string(400, 'a'));
    return s;
}

TEST(OggLength, ReadsTheRateAndTheLastGranule) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> seconds;
    };
    std::string truncated = stream(44100, {22050, 44100, 66150});
    truncated.resize(truncated.size() - 3);
    const Case cases[] = {
        {"AudioPages", stream(44100, {22050, 44100}), 1.0},
        {"RateFromTheHeader", stream(22050, {11025}), 0.5},
        {"LastPageWithoutAGranule", stream(44100, {88200, kNoGranule}), 2.0},
        {"AnotherStreamsPageIgnored", stream(44100, {44100}) + page(441000, 8, "x"), 1.0},
        {"TruncatedLastPageIgnored", truncated, 1.0},
        {"HeadersOnlyHoldNoSamples", stream(44100, {}), 0.0},
        {"RateZero", stream(0, {44100}), std::nullopt},
        {"NotVorbis", page(0, 7, "OpusHead" + std::string(20, '\0')) + page(48000, 7, "a"), std::nullopt},
        {"NotOgg", "RIFF" + std::string(60, '\0'), std::nullopt},
        {"Empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<double> got = engine::oggVorbisLength(c.bytes);
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.name;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.seconds) << c.name;
        }
    }
}

TEST(SoundCatalog, ClipLengthsComeFromTheirFilesBeforeTheList) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / "catalogue_sounds";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const char* file, const std::string& bytes) {
        std::ofstream(dir / file, std::ios::binary) << bytes;
    };
    write("Chime.ogg", stream(44100, {22050, 33075}));
    write("Broken.ogg", "not a sound");
    write("Beep.wav", stream(44100, {44100}));
    write("Pop.ogg", stream(22050, {2205}));

    engine::LogCapture log;
    engine::SoundCatalog c;
    c.loadJson(engine::Json{{"Chime", 5}, {"Broken", 2}, {"Beep", 3}}, "sounds.json");
    c.loadFiles(dir);
    EXPECT_FLOAT_EQ(c.length("Chime"), 0.75f);
    EXPECT_FLOAT_EQ(c.length("Pop"), 0.1f);      // a file without a list entry
    EXPECT_FLOAT_EQ(c.length("Broken"), 2.0f);   // an unreadable file keeps the listed length
    EXPECT_FLOAT_EQ(c.length("Beep"), 3.0f);     // only .ogg files are read
    EXPECT_FLOAT_EQ(c.length("Missing"), 1.0f);
    EXPECT_TRUE(log.contains("Sound file without a length: ")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("Broken.ogg"));
    EXPECT_EQ(log.lines().size(), 1u);

    c.loadFiles(dir / "nowhere");
    EXPECT_FLOAT_EQ(c.length("Chime"), 0.75f);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
