/*
 * Checks the conversions between RGB and HSV in whole numbers, with hue in degrees and the other
 * values from 0 to 255. HsvToRgb adds to its outputs and does not set them, so the Rgb helper
 * clears them before each call. Fractions are cut off, which is why some expected values lie one
 * below the round number.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/ColourConversion.h"
#include "simulation/elements/Element_TRON.h"

namespace
{
std::array<int, 3> Rgb(int h, int s, int v)
{
    // Must start at zero, or the old contents would be part of the result.
    std::array<int, 3> rgb{};
    HsvToRgb(h, s, v, &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

std::array<int, 3> Hsv(int r, int g, int b)
{
    std::array<int, 3> hsv{};
    RgbToHsv(r, g, b, &hsv[0], &hsv[1], &hsv[2]);
    return hsv;
}

TEST(ColourConversionTest, HsvToRgb)
{
    struct Case
    {
        int h, s, v;
        std::array<int, 3> rgb;
    };
    // Hue 30 is halfway between red and yellow: 127.5 is cut to 127.
    const Case cases[] = {
        {0, 255, 255, {255, 0, 0}},
        {120, 255, 255, {0, 255, 0}},
        {240, 255, 255, {0, 0, 255}},
        {30, 255, 255, {255, 127, 0}},
        {0, 0, 200, {200, 200, 200}},
        {200, 0, 77, {77, 77, 77}},
        {0, 255, 0, {0, 0, 0}},
        // h / 60 is taken as h x 0.016666668, a little above 5: one step short of 255.
        {300, 255, 255, {255, 0, 254}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rgb(c.h, c.s, c.v), c.rgb) << c.h << "," << c.s << "," << c.v;
}

TEST(ColourConversionTest, GreyIsExactForEveryValue)
{
    for (int v = 0; v < 256; v++)
        EXPECT_EQ(Rgb(0, 0, v), (std::array<int, 3>{v, v, v})) << v;
}

// From 360 degrees on no sector matches: only the grey level is added to what the
// outputs held.
TEST(ColourConversionTest, HueFromThreeSixtyOnOnlyAddsTheGreyLevel)
{
    // Three different starting values show that each output is added to on its own. At full
    // saturation the grey level is 0, so nothing changes.
    int r = 10, g = 20, b = 30;
    HsvToRgb(360, 255, 255, &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    // Without saturation the grey level is the value itself, 100, and 10 becomes 110.
    HsvToRgb(400, 0, 100, &r, &g, &b);
    EXPECT_EQ(r, 110);
    EXPECT_EQ(g, 120);
    EXPECT_EQ(b, 130);
}

// TRON's colour table holds the conversion of hues 0, 16, ... 352 at full
// saturation and value.
TEST(ColourConversionTest, MatchesTheTronHueTable)
{
    // 22 * 16 = 352 is the last multiple of 16 below 360.
    for (int k = 0; k < 23; k++)
    {
        const std::array<int, 3> rgb = Rgb(16 * k, 255, 255);
        EXPECT_EQ((rgb[0] << 16) | (rgb[1] << 8) | rgb[2], Element_TRON::colourTable[k]) << "hue " << 16 * k;
    }
}

TEST(ColourConversionTest, RgbToHsv)
{
    struct Case
    {
        int r, g, b;
        std::array<int, 3> hsv;
    };
    // Greys have no hue and report 0. Magenta gives 300, not -60, so hues come back non-negative.
    const Case cases[] = {
        {255, 0, 0, {0, 255, 255}},    {0, 255, 0, {120, 255, 255}},   {0, 0, 255, {240, 255, 255}},
        {255, 255, 0, {60, 255, 255}}, {255, 0, 255, {300, 255, 255}}, {0, 255, 255, {180, 255, 255}},
        {128, 128, 128, {0, 0, 128}},  {0, 0, 0, {0, 0, 0}},           {255, 128, 0, {30, 255, 255}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Hsv(c.r, c.g, c.b), c.hsv) << c.r << "," << c.g << "," << c.b;
}
} // namespace
