/*
 * Checks the text a HudLine builds from streamed values against std::ostringstream output and a
 * literal string, in its default number format and after Fixed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "screens/game/HudLine.h"

// Numbers read as a text stream of precision 2 prints them, before and after fixed.
TEST(HudLineTest, NumbersAsAStreamOfPrecisionTwoPrintsThem)
{
    const std::vector<float> values = {0.0f, -0.0f, 1.0f, 0.5f, -273.15f, 22.0f, 1234.5678f, 3e-5f, 9999.999f,
                                       1e30f, -0.004f, 0.125f};
    for (float value : values)
    {
        std::ostringstream general, fixed;
        general.precision(2);
        fixed.precision(2);
        general << value;
        fixed << std::fixed << value;
        HudLine line;
        // In the default format 1234.5678f reads 1.2e+03; after Fixed it reads 1234.57.
        line << value;
        EXPECT_EQ(line.Text(), general.str()) << value;
        line.Clear();
        line.Fixed();
        line << value;
        EXPECT_EQ(line.Text(), fixed.str()) << value;
    }
}

TEST(HudLineTest, ClearKeepsNothingButTheStorage)
{
    HudLine line;
    line.Fixed();
    line << "X:" << 12 << ' ' << std::int64_t(-7) << ", " << 1.5f;
    EXPECT_EQ(line.Text(), "X:12 -7, 1.50");
    // Clear also drops the fixed format, so 1.5f reads 1.5 afterwards instead of 1.50.
    line.Clear();
    line << 1.5f;
    EXPECT_EQ(line.Text(), "1.5");
}
