/*
 * Pins down the font data: the width of each of the 256 codes, where its glyph starts in the byte
 * stream, and what the glyph looks like. A glyph is one width byte followed by its packed
 * coverage, ten rows high, and FontOffsets() gives its start. CoverageOf() unpacks a glyph through
 * ForEachGlyphPixel(), so the picture tests also check the unpacking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace
{
// Every text layout depends on these advances.
constexpr int AdvanceWidths[256] = {
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,
    5,  5,  5,  5,  5,  5,  5,  3,  5,  6,  6,  7,  6,  3,  4,  4,  6,  6,  4,  5,  3,  6,  6,  5,  6,  6,
    6,  6,  6,  6,  6,  6,  3,  4,  6,  6,  6,  6,  8,  6,  6,  6,  6,  6,  6,  6,  6,  4,  6,  7,  6,  8,
    7,  7,  6,  7,  6,  6,  6,  7,  6,  8,  7,  6,  7,  4,  5,  4,  4,  6,  3,  5,  5,  5,  5,  5,  4,  5,
    5,  4,  4,  5,  4,  6,  5,  5,  5,  5,  4,  5,  4,  5,  5,  6,  5,  5,  5,  4,  2,  4,  6,  4,  8,  12,
    12, 10, 12, 10, 10, 10, 10, 10, 10, 10, 12, 6,  10, 10, 10, 10, 8,  11, 11, 12, 12, 9,  9,  9,  9,  9,
    9,  9,  9,  9,  9,  9,  10, 11, 11, 8,  10, 10, 10, 10, 9,  4,  3,  3,  5,  5,  5,  5,  5,  5,  5,  5,
    5,  5,  5,  4,  3,  3,  5,  6,  6,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,
    10, 10, 10, 10, 10, 10, 10, 10, 5,  8,  9,  10, 10, 10, 10, 10, 11, 10, 10, 10, 12, 10, 10, 10, 6,  6,
    6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,
};

std::vector<int> CoverageOf(unsigned char code)
{
    // Holds ten values for each unit of width, row by row, so glyphs of different widths never
    // compare equal.
    std::vector<int> values;
    ForEachGlyphPixel(code, [&](int, int, int v) { values.push_back(v); });
    return values;
}

TEST(FontTest, EveryCodeHasItsAdvanceWidthAndGlyphsFollowWithoutGaps)
{
    const short *offsets = FontOffsets();
    const unsigned char *stream = FontGlyphStream();
    int expected = 0;
    for (int code = 0; code < 256; code++)
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(offsets[code], expected);
        EXPECT_EQ(stream[offsets[code]], AdvanceWidths[code]);
        EXPECT_EQ(Canvas::CharWidth(code), AdvanceWidths[code]);
        // One width byte, then four pixels to a byte, rounded up. Width 5 has 50 pixels and takes
        // 1 + 13 = 14 bytes, the offset of code 1; width 6 takes 1 + 15 = 16. Changing one width
        // therefore moves all later glyphs.
        expected += 1 + (10 * AdvanceWidths[code] + 3) / 4;
    }
    EXPECT_EQ(expected, FONT_GLYPH_BYTES);
    EXPECT_EQ(offsets[1], 14);
    EXPECT_EQ(offsets[65], 928);
    EXPECT_EQ(offsets[255], 4637);
}

TEST(FontTest, CapitalAHasItsCoverageBytesAndRows)
{
    const unsigned char *a = FontGlyphStream() + FontOffsets()['A'];
    const std::vector<int> bytes(a, a + 16);
    EXPECT_EQ(bytes, (std::vector<int>{6, 116, 208, 29, 71, 51, 48, 255, 51, 48, 3, 3, 0, 0, 0, 0}));
    const std::vector<int> rows = CoverageOf('A');
    // The first 42 values are seven rows of six; the other three rows are blank.
    const std::vector<int> top(rows.begin(), rows.begin() + 42);
    EXPECT_EQ(top, (std::vector<int>{0, 1, 3, 1, 0, 0, 1, 3, 1, 3, 1, 0, 3, 1, 0, 1, 3, 0, 3, 0, 0,
                                     0, 3, 0, 3, 3, 3, 3, 3, 0, 3, 0, 0, 0, 3, 0, 3, 0, 0, 0, 3, 0}));
    EXPECT_EQ(std::vector<int>(rows.begin() + 42, rows.end()), std::vector<int>(18, 0));
}

TEST(FontTest, ControlCodesAreBlankAndTheTopCodesShareOnePlaceholder)
{
    for (int code = 0; code < 32; code++)
        EXPECT_EQ(CoverageOf(code), std::vector<int>(50, 0)) << code;
    const std::vector<int> placeholder = CoverageOf(233);
    EXPECT_NE(placeholder, std::vector<int>(60, 0));
    for (int code = 234; code < 256; code++)
        EXPECT_EQ(CoverageOf(code), placeholder) << code;
}

TEST(FontTest, PrintableCharactersAreDistinctPictures)
{
    // A cheap guard against a misplaced or duplicated block in the picture file.
    for (int a = 33; a < 256; a++)
    {
        EXPECT_NE(CoverageOf(a), std::vector<int>(AdvanceWidths[a] * 10, 0)) << a;
        // The inner loop stops before 233, because the codes from there on share one picture and
        // would fail the comparison.
        for (int b = a + 1; b < 233; b++)
        {
            // Different widths already mean different pictures, so only equal widths need
            // comparing.
            if (AdvanceWidths[a] != AdvanceWidths[b])
                continue;
            EXPECT_NE(CoverageOf(a), CoverageOf(b)) << a << " and " << b;
        }
    }
}
} // namespace
