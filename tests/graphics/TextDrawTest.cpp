/*
 * Checks text and single glyphs drawn on the shared Canvas, and glyphs stamped into an
 * ImageBuffer, by reading back exact pixels. Expected glyphs come from the font data: WhiteGlyph
 * turns each coverage value into the colour that white leaves on black, and Cell reads the same
 * area of the frame. The two vectors compare directly because both run row by row. Tests that draw
 * several cases clear the canvas between them where leftovers would matter. The last test uses no
 * canvas and builds its own image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TextEscapes.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/ImageBuffer.h"
#include "graphics/SharedCanvasTest.h"
#include "simulation/SimulationConfig.h"

namespace
{
class TextDrawTest : public SharedCanvasTest
{
protected:
    // The frame's pixels over a w × 10 cell, row by row.
    std::vector<Pixel> Cell(int x, int y, int w) const
    {
        std::vector<Pixel> pixels;
        for (int dy = 0; dy < FONT_H; dy++)
            for (int dx = 0; dx < w; dx++)
                pixels.push_back(At(x + dx, y + dy));
        return pixels;
    }

    // What a glyph drawn in white at alpha 255 on black leaves in its cell.
    static std::vector<Pixel> WhiteGlyph(unsigned char code)
    {
        std::vector<Pixel> pixels;
        ForEachGlyphPixel(code,
                          [&](int, int, int v)
                          {
                              // Coverage v runs from 0 to 3. The shift divides by 256, not 255, so
                              // coverage 1 gives (255 · 85) >> 8 = 84 and coverage 2 gives 169.
                              // Coverage 3 would come to 254, but the canvas leaves pure white
                              // there, hence the separate case.
                              const int level = (255 * (255 * v / 3)) >> 8;
                              pixels.push_back(v == 3 ? 0xFFFFFFu : PixRGB(level, level, level));
                          });
        return pixels;
    }

    // The colour a text leaves on the fully covered pixel (2, 4) of a trailing 'A' drawn
    // at x = 0, the text before it being escapes only.
    Pixel ColourAfter(const std::string &escapes)
    {
        // SetUp clears once per test, but one test calls this for many cases; a text that drew
        // nothing would otherwise show the previous case's colour.
        canvas->Clear();
        canvas->DrawText(0, 0, escapes + "A", 10, 20, 30, 255);
        return At(2, 4);
    }
};

TEST_F(TextDrawTest, LinesStartAtTheTextsXTwelvePixelsApart)
{
    // The result is the x passed in, not the end of the text; an empty text gives 0 whatever its
    // x.
    EXPECT_EQ(canvas->DrawText(10, 20, "A\nB", 255, 255, 255, 255), 10);
    EXPECT_EQ(Cell(10, 20, 6), WhiteGlyph('A'));
    EXPECT_EQ(Cell(10, 32, 6), WhiteGlyph('B'));
    EXPECT_EQ(At(16, 24), 0u); // nothing right of A's cell
    EXPECT_EQ(canvas->DrawText(10, 20, "", 255, 255, 255, 255), 0);
    EXPECT_EQ(canvas->DrawText(5, 5, std::string("AB"), 255, 255, 255, 255), 5);
    EXPECT_EQ(Cell(11, 5, 6), WhiteGlyph('B'));
}

TEST_F(TextDrawTest, ColourEscapesChangeTheDrawingColour)
{
    const std::string invert(1, TEXT_INVERT), restore(1, TEXT_RESTORE), colour(1, TEXT_COLOUR);
    auto rgb = [](int r, int g, int b) { return std::string{TEXT_RGB, char(r), char(g), char(b)}; };
    // Restore undoes one colour change, so after two RGB escapes it yields the first, and with
    // nothing to undo it keeps the text's own colour. Invert turns 10, 20, 30 into 245, 235, 225.
    struct Case
    {
        std::string escapes;
        Pixel colour;
    } cases[] = {
        {"", PixRGB(10, 20, 30)},
        {rgb(1, 2, 3), PixRGB(1, 2, 3)},
        {rgb(1, 2, 3) + restore, PixRGB(10, 20, 30)},
        {rgb(1, 2, 3) + rgb(4, 5, 6) + restore, PixRGB(1, 2, 3)},
        {restore, PixRGB(10, 20, 30)},
        {colour + "o", PixRGB(255, 216, 32)},
        {colour + "t", PixRGB(32, 170, 255)},
        {colour + "l", PixRGB(255, 75, 75)},
        {colour + "z", PixRGB(10, 20, 30)},
        {invert, PixRGB(245, 235, 225)},
        {invert + invert, PixRGB(10, 20, 30)},
        {invert + colour + "r", PixRGB(0, 255, 255)},
        {invert + colour + "z", PixRGB(10, 20, 30)},
        {invert + rgb(1, 2, 3), PixRGB(1, 2, 3)}, // TEXT_RGB takes its bytes as they are
        {colour + "g" + rgb(9, 9, 9) + restore, PixRGB(192, 192, 192)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColourAfter(c.escapes), c.colour) << c.escapes.size() << "-byte escape text";
}

TEST_F(TextDrawTest, EscapesCutShortEndTheText)
{
    // Braces make each string from the listed bytes; with parentheses, two arguments would mean a
    // count and a character. The RGB tails carry none, one and two of the three bytes needed.
    for (const std::string &tail : {std::string(1, TEXT_COLOUR), std::string{TEXT_RGB},
                                    std::string{TEXT_RGB, 1}, std::string{TEXT_RGB, 1, 2}})
    {
        canvas->Clear();
        canvas->DrawText(0, 0, "A" + tail, 255, 255, 255, 255);
        EXPECT_EQ(Cell(0, 0, 6), WhiteGlyph('A'));
        EXPECT_EQ(Cell(6, 0, 12), std::vector<Pixel>(120, 0));
    }
    // Other control bytes are glyphs: 0x09 and 0x0D advance by 5 and draw nothing.
    canvas->DrawText(0, 20, "\t\rA", 255, 255, 255, 255);
    EXPECT_EQ(Cell(10, 20, 6), WhiteGlyph('A'));
}

TEST_F(TextDrawTest, GlyphsClipAtTheFrameEdges)
{
    EXPECT_EQ(canvas->DrawChar(1614, 0, 'A', 255, 255, 255, 255), 1620);
    const std::vector<Pixel> full = WhiteGlyph('A');
    // Only the columns inside the frame are compared: At does not check x, so one past the width
    // would read the next row.
    for (int dy = 0; dy < FONT_H; dy++)
        for (int dx = 0; dx < 3; dx++)
            EXPECT_EQ(At(1614 + dx, dy), full[dy * 6 + dx]);
    EXPECT_EQ(canvas->DrawChar(20, -5, 'A', 255, 255, 255, 255), 26);
    for (int dy = 5; dy < FONT_H; dy++)
        for (int dx = 0; dx < 6; dx++)
            EXPECT_EQ(At(20 + dx, dy - 5), full[dy * 6 + dx]);
}

TEST_F(TextDrawTest, EveryCellPixelIsBlendedEvenWhereTheGlyphIsEmpty)
{
    // Coverage 0 still runs the blend, which costs white one level: (255 · 255) >> 8 = 254. The
    // space's cell is 5 wide, so x = 6 stays untouched.
    canvas->FillRect(0, 0, 20, 12, 255, 255, 255, 255);
    canvas->DrawChar(1, 1, ' ', 0, 0, 0, 255);
    EXPECT_EQ(At(1, 1), PixRGB(254, 254, 254));
    EXPECT_EQ(At(5, 10), PixRGB(254, 254, 254));
    EXPECT_EQ(At(6, 1), 0xFFFFFFu);
    EXPECT_EQ(At(1, 11), 0xFFFFFFu);

    canvas->Clear();
    canvas->AddChar(0, 0, 'A', 200, 0, 0, 255);
    canvas->AddChar(0, 0, 'A', 200, 0, 0, 255);
    EXPECT_EQ(At(2, 0), PixRGB(255, 0, 0));
    EXPECT_EQ(At(1, 0), PixRGB(132, 0, 0)); // coverage 1 twice: 66, then (66·255 + 200·85) >> 8
}

TEST_F(TextDrawTest, OutlinedTextDrawsFourShadowsThenTheText)
{
    canvas->FillRect(0, 0, 30, 30, 255, 255, 255, 255);
    canvas->DrawTextOutlined(10, 10, ".", 255, 0, 0, 255);
    // The dot is the pixel (1, 6) of its cell; a shadow lands at each diagonal.
    EXPECT_EQ(At(11, 16), PixRGB(255, 0, 0));
    // Red is 255 in both the white background and the text colour, so only a shadow can lower it.
    for (auto [x, y] : {std::pair{10, 15}, {12, 17}, {10, 17}, {12, 15}})
        EXPECT_LT(PixR(At(x, y)), 140) << x << "," << y;
    EXPECT_EQ(canvas->DrawTextOutlined(3, 3, "", 255, 0, 0, 255), 0);
}

TEST(ImageGlyphTest, StampersClipToTheImageAndFollowTheirRules)
{
    ImageBuffer image(8, 12);
    std::fill_n(image.Buffer, 8 * 12, PixRGB(100, 100, 100));
    EXPECT_EQ(image.SetCharacter(0, 0, 'A', 255, 255, 255, 255), 6);
    EXPECT_EQ(image.Buffer[0], 0u);                         // coverage 0 writes black
    EXPECT_EQ(image.Buffer[1], PixRGB(84, 84, 84));         // (255 · 85) >> 8
    EXPECT_EQ(image.Buffer[2], PixRGB(254, 254, 254));      // scale by 255 loses one
    EXPECT_EQ(image.Buffer[8 * 10], PixRGB(100, 100, 100)); // below the cell

    std::fill_n(image.Buffer, 8 * 12, PixRGB(100, 100, 100));
    // The cell spans x 4 to 9 and y 4 to 13, so it overruns the 8 × 12 image on the right and
    // below; the result is still the full advance, 4 + 6.
    EXPECT_EQ(image.BlendCharacter(4, 4, 'A', 255, 255, 255, 255), 10);
    EXPECT_EQ(image.Buffer[4 * 8 + 6], 0xFFFFFFu);          // A's (2, 0)
    EXPECT_EQ(image.Buffer[4 * 8 + 4], PixRGB(99, 99, 99)); // A's (0, 0): alpha 0
    EXPECT_EQ(image.Buffer[3 * 8 + 6], PixRGB(100, 100, 100));

    std::fill_n(image.Buffer, 8 * 12, PixRGB(100, 100, 100));
    EXPECT_EQ(image.AddCharacter(-2, -1, 'A', 255, 0, 0, 255), 4);
    // Red is (100 · 255 + 255 · 85) >> 8 = 184; green and blue gain nothing and lose one level to
    // the shift.
    EXPECT_EQ(image.Buffer[0], PixRGB(184, 99, 99)); // A's (2, 1), coverage 1
    EXPECT_EQ(image.Buffer[7], PixRGB(100, 100, 100));
}
} // namespace
