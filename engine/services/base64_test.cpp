/*
 * Holds decodeBase64 to both sides of its contract: one table pairs accepted texts with their
 * exact bytes, the other lists texts that must give an empty optional. A further case runs all 256
 * byte values through the decoder.
 */
#include "engine/services/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::vector<std::uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, CanonicalTextDecodes) {
    struct Case {
        std::string_view text;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"Zg==", bytes("f")},
        {"Zm8=", bytes("fo")},
        {"Zm9v", bytes("foo")},
        {"Zm9vYg==", bytes("foob")},
        {"Zm9vYmE=", bytes("fooba")},
        {"Zm9vYmFy", bytes("foobar")},
        {"AAAA", {0, 0, 0}},
        {"////", {0xFF, 0xFF, 0xFF}},
        {"+/+/", {0xFB, 0xFF, 0xBF}},
        {"AP8A/w==", {0x00, 0xFF, 0x00, 0xFF}},
    };
    for (const Case& c : cases) {
        // Names the text in a failure message, since the cases share the same assertions.
        SCOPED_TRACE(std::string(c.text));
        auto got = decodeBase64(c.text);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.expected);
    }

    // Every byte value survives: the 256 bytes 0..255 in Base64.
    std::string all =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+"
        "P0BBQkNERUZHSElKS0xN"
        "Tk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn+"
        "AgYKDhIWGh4iJiouMjY6PkJGSk5SVlpeYmZqb"
        "nJ2en6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/"
        "g4eLj5OXm5+jp"
        "6uvs7e7v8PHy8/T19vf4+fr7/P3+/w==";
    // 256 bytes are 85 groups of three plus one byte, so this text also ends in a group with two
    // '='.
    auto got = decodeBase64(all);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ((*got)[static_cast<std::size_t>(i)], i);
}

TEST(Base64, AnythingElseIsRejected) {
    // "Zh==" gives 25 and 33, so bits is 1633 and its low four bits are 0001, not zero. The case
    // with an embedded zero states its length: taken as a plain literal it would end after "Zm"
    // and be refused for its length, not for the zero character.
    const std::string_view cases[] = {
        "Zg",        // no padding
        "Zg=",       // padding short of a multiple of 4
        "Zm9",       //
        "Zm9vY",     //
        "Zg===",     // three '='
        "====",      //
        "A===",      //
        "Z===",      //
        "Zg==Zm9v",  // '=' before the end
        "Zm=v",      //
        "=Zm9",      //
        "Zh==",      // low bits of the last symbol not zero
        "Zm9=",      //
        "Zm9v\n",    // whitespace
        "Zm 9v",     //
        " Zm9v",     //
        "Zm9v\r\nYmFy",
        "Zm9v-_8A",  // URL-safe alphabet
        "Zm9v*A==",  //
        std::string_view("Zm\0v", 4),
        "Zm9v\xC3\xA9==",
    };
    for (std::string_view text : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(decodeBase64(text));
    }
}

}  // namespace
}  // namespace engine
