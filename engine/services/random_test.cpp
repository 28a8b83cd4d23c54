/*
 * Exercises the process-wide generator by seeding it and looking at what the draws give: replay of
 * a sequence, bounds and spread of int and float ranges, list picks and the HSV conversion. The
 * generator is shared state, so a test that depends on a particular sequence seeds it first and
 * does not rely on what an earlier test left behind. Bounds are checked over thousands of draws,
 * and because the seeds are fixed a run sees the same values each time.
 */
#include "engine/services/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Each round adds 7 floats (int, float, value and four colour channels), so 350 in all.
// Interleaving the kinds of draw shows that they replay together from one seed. Ints below 1000 in
// size convert to float exactly, so nothing is lost in the comparison.
std::vector<float> draws(std::uint32_t seed) {
    Random::seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::range(-1000, 1000)));
        out.push_back(Random::range(-5.0f, 5.0f));
        out.push_back(Random::value());
        RandomColor c = Random::colorHSV();
        out.insert(out.end(), {c.r, c.g, c.b, c.a});
    }
    return out;
}

TEST(Random, ASeedReplaysTheSameSequence) {
    std::vector<float> first = draws(7);
    // Vector equality compares the floats exactly; a replay has to match to the bit, so no
    // tolerance is given.
    EXPECT_EQ(draws(7), first);
    EXPECT_NE(draws(8), first);
}

TEST(Random, IntRangeStaysInAToBExcludingB) {
    Random::seed(1);
    std::vector<int> counts(10, 0);
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        int v = Random::range(3, 13);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 13);
        // Shifts by the lower bound: 3 counts in slot 0 and 12 in slot 9. The two ASSERTs above
        // keep the index inside the vector.
        ++counts[static_cast<std::size_t>(v - 3)];
    }
    // Every value occurs about equally often (10% each; a bias or a lost end shows far outside 1%).
    for (int c : counts) EXPECT_NEAR(c, n / 10, n / 100);

    struct Span {
        int a, b;
    };
    // The edges of int: the span from INT_MIN to INT_MAX is 2^32 - 1 wide, which does not fit an
    // int, and the one-value spans such as [-1, 0) have a single allowed answer.
    for (Span s : {Span{-1, 0}, Span{0, 1}, Span{INT_MIN, INT_MAX}, Span{INT_MAX - 2, INT_MAX},
                   Span{INT_MIN, INT_MIN + 1}, Span{-7, 7}}) {
        for (int i = 0; i < 2000; ++i) {
            int v = Random::range(s.a, s.b);
            ASSERT_GE(v, s.a);
            ASSERT_LT(v, s.b);
        }
    }
    // A two-value span at the top of int reaches both values.
    bool seen[2] = {false, false};
    // Subtracting the lower bound turns the two values into index 0 or 1. With both equally
    // likely, 200 draws would miss one with a chance of about 2^-199.
    for (int i = 0; i < 200; ++i) seen[Random::range(INT_MAX - 2, INT_MAX) - (INT_MAX - 2)] = true;
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST(Random, AnEmptyIntRangeGivesA) {
    Random::seed(2);
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    EXPECT_EQ(Random::range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::range(0, 0), 0);
}

TEST(Random, PickDrawsTheEntryAtTheIndexRangeWouldGiveAndAnEmptyListThrowsWithoutADraw) {
    const std::vector<int> list{10, 11, 12, 13, 14};
    Random::seed(4);
    std::vector<int> indexes;
    for (int i = 0; i < 40; ++i) indexes.push_back(Random::range(0, 5));
    // Seeding again with 4 rewinds the sequence, so each pick meets the same draw that produced
    // the index recorded above.
    Random::seed(4);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(Random::pick(list), list[static_cast<std::size_t>(indexes[i])]) << i;

    std::vector<int> empty;
    // From a fresh seed the next draw should be indexes[0] again; a draw spent by the failed pick
    // would shift the sequence by one.
    Random::seed(4);
    EXPECT_THROW(Random::pick(empty), IndexOutOfRange);
    EXPECT_EQ(Random::range(0, 5), indexes[0]) << "the failed pick drew nothing";
}

TEST(Random, FloatsStayWithinBothEnds) {
    Random::seed(3);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = Random::range(-2.5f, 0.75f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 0.75f);
        float reversed = Random::range(4.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 4.0f);
        // The ends lie about 6.8e38 apart, beyond the largest float (about 3.4e38), so a width
        // computed in float would be infinite.
        float huge = Random::range(-3.4e38f, 3.4e38f);
        ASSERT_TRUE(std::isfinite(huge));
        ASSERT_GE(huge, -3.4e38f);
        ASSERT_LE(huge, 3.4e38f);
    }
    // About 100 of the 100000 draws should fall within 0.001 of each end, so missing either end
    // means the mapping does not reach it.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ColorHsvConvertsTheDrawnHue) {
    struct Case {
        float hue, sat, val;
        RandomColor expected;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, {1, 0, 0, 1}},       {1.0f / 3, 1.0f, 1.0f, {0, 1, 0, 1}},
        {2.0f / 3, 1.0f, 1.0f, {0, 0, 1, 1}},   {1.0f / 6, 1.0f, 1.0f, {1, 1, 0, 1}},
        {0.5f, 1.0f, 0.5f, {0, 0.5f, 0.5f, 1}}, {5.0f / 6, 1.0f, 1.0f, {1, 0, 1, 1}},
        {1.0f, 1.0f, 1.0f, {1, 0, 0, 1}},       {0.3f, 0.0f, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
        {0.0f, 0.5f, 1.0f, {1, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        // Equal bounds pin hue, saturation and value to the table's numbers, so no seed is needed
        // here. This overload takes no alpha bounds and has to give exactly 1.
        RandomColor got = Random::colorHSV(c.hue, c.hue, c.sat, c.sat, c.val, c.val);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_EQ(got.a, 1.0f);
    }

    Random::seed(4);
    for (int i = 0; i < 1000; ++i) {
        RandomColor c = Random::colorHSV(0, 1, 0.5f, 1, 0.5f, 1, 0.25f, 0.5f);
        for (float ch : {c.r, c.g, c.b}) {
            ASSERT_GE(ch, 0.0f);
            ASSERT_LE(ch, 1.0f);
        }
        ASSERT_GE(std::max({c.r, c.g, c.b}), 0.5f);  // value at least 0.5
        ASSERT_GE(c.a, 0.25f);
        ASSERT_LE(c.a, 0.5f);
    }
}

}  // namespace
}  // namespace engine
