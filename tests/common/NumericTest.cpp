/*
 * Checks the small float helpers for sign, clamping and scaling to a byte, mainly at their edges:
 * negative zero, infinities, NaN and ranges that are empty or reversed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Numeric.h"

namespace
{
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(NumericTest, FloatSign)
{
    // Negative zero and NaN are neither above nor below zero, so both give 0.
    const std::pair<float, int> cases[] = {{-2.5f, -1}, {-0.0f, 0}, {0.0f, 0}, {1e-30f, 1},
                                           {Inf, 1},    {-Inf, -1}, {NaN, 0}};
    for (const auto &[v, sign] : cases)
        EXPECT_EQ(FloatSign(v), sign) << v;
}

TEST(NumericTest, ClampTestsTheLowBoundFirst)
{
    struct Case
    {
        float v, low, high, expected;
    };
    const Case cases[] = {
        {5, 0, 5, 5},  {6, 0, 5, 5},           {-1, 0, 5, 0}, {2.5f, 0, 5, 2.5f},
        {0, 0, 5, 0},  {10000, 0, 9999, 9999}, {3, 5, 0, 5}, // an empty range: the low bound is tested first
        {-3, 5, 0, 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Clamp(c.v, c.low, c.high), c.expected) << c.v << " in " << c.low << ".." << c.high;
    // Tested apart from the table because NaN never compares equal, not even to itself.
    EXPECT_TRUE(std::isnan(Clamp(NaN, 0, 1)));
}

TEST(NumericTest, ScaleToByte)
{
    struct Case
    {
        float v, low, high;
        int expected;
    };
    // The fraction is cut, not rounded: 0.5 * 255 = 127.5 gives 127. Values outside the range go
    // to 0 or 255, and a range of no width gives 0.
    const Case cases[] = {
        {0, 0, 1, 0},       {1, 0, 1, 255},     {0.5f, 0, 1, 127},  {-1, 0, 1, 0},  {2, 0, 1, 255},
        {359, 0, 359, 255}, {180, 0, 359, 127}, {-10, -20, 0, 127}, {NaN, 0, 1, 0}, {3, 3, 3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScaleToByte(c.v, c.low, c.high), c.expected) << c.v << " in " << c.low << ".." << c.high;
}
} // namespace
