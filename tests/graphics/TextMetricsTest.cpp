#include <gtest/gtest.h>

#include <string>

#include "common/TextEscapes.h"
#include "graphics/Canvas.h"

namespace
{
const std::string Colour = std::string(1, TEXT_COLOUR) + "w";
const std::string Invert(1, TEXT_INVERT);
const std::string Restore(1, TEXT_RESTORE);
const std::string Rgb = std::string(1, TEXT_RGB) + "\x10\x20\x30";

TEST(TextMetricsTest, TextWidthSkipsColourEscapesButCountsTheOthers)
{
    struct Case
    {
        std::string text;
        int width;
    } cases[] = {
        {"", -1},
        {"A", 5},
        {"AB", 11},
        {Colour + "A", 5},
        {Invert + "A", 10},
        {Restore + "A", 10},
        {Rgb + "A" + Rgb, 5},
        {"A\nA", 16},                           // a newline is a 5-pixel glyph on one line
        {"A" + std::string(1, TEXT_COLOUR), 5}, // an escape cut short ends the text
        {"A" + std::string(1, TEXT_RGB) + "\x01", 5},
        {Colour, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Canvas::TextWidth(c.text), c.width) << '"' << c.text << '"';
    EXPECT_EQ(Canvas::TextWidth(static_cast<const char *>(nullptr)), -1);
}

TEST(TextMetricsTest, TextWidthNCountsOnlyGlyphs)
{
    EXPECT_EQ(Canvas::TextWidthN("AB", 1), 5);
    EXPECT_EQ(Canvas::TextWidthN(Colour + "A" + Rgb + "B", 2), 11);
    EXPECT_EQ(Canvas::TextWidthN("AB", 9), 11);
    EXPECT_EQ(Canvas::TextWidthN("AB", 0), -1);
    EXPECT_EQ(Canvas::TextWidthN("", 3), -1);
}

TEST(TextMetricsTest, TextSizeMeasuresTheWidestLine)
{
    struct Case
    {
        std::string text;
        int width, height;
    } cases[] = {
        {"", 0, 10}, {"A\nBB", 12, 22}, {"AB\n", 12, 22}, {"\n\n", 0, 34}, {Colour + "A" + Invert, 11, 10},
    };
    for (const Case &c : cases)
    {
        int w = -7, h = -7;
        Canvas::TextSize(c.text, w, h);
        EXPECT_EQ(w, c.width) << '"' << c.text << '"';
        EXPECT_EQ(h, c.height) << '"' << c.text << '"';
    }
}

TEST(TextMetricsTest, CharIndexAtXFindsTheNearestGlyphBoundary)
{
    EXPECT_EQ(Canvas::CharIndexAtX("AB", 3), 0);
    EXPECT_EQ(Canvas::CharIndexAtX("AB", 4), 1);
    EXPECT_EQ(Canvas::CharIndexAtX("AB", 100), 2);
    EXPECT_EQ(Canvas::CharIndexAtX(Colour + "AB", 4), 1);
    EXPECT_EQ(Canvas::CharIndexAtX("", 100), 0);
}

TEST(TextMetricsTest, FittingLengthCountsTheBytesOfTheFirstLineThatFit)
{
    struct Case
    {
        std::string text;
        int width;
        int length;
    } cases[] = {
        {"AB", 11, 2},           {"AB", 10, 1},    {"AB", 5, 1},     {"AB", 4, 0}, {Colour + "AB", 5, 3},
        {Rgb + "A" + "B", 5, 5}, {"A\nB", 100, 1}, {"\nAB", 100, 0}, {"", 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Canvas::FittingLength(c.text.c_str(), c.width), c.length)
            << '"' << c.text << "\" " << c.width;
    EXPECT_EQ(Canvas::FittingLength(nullptr, 10), 0);
}

TEST(TextMetricsTest, PositionOfCharIndexWalksLinesAndEscapes)
{
    int x = -1, y = -1;
    EXPECT_EQ(Canvas::PositionOfCharIndex("ab\nd", 4, x, y), 2);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 12);
    EXPECT_EQ(Canvas::PositionOfCharIndex("ab", 0, x, y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // An escape uses up its whole length of the budget.
    EXPECT_EQ(Canvas::PositionOfCharIndex(Colour + "ab", 3, x, y), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(Canvas::PositionOfCharIndex(Rgb + "ab", 6, x, y), 1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(Canvas::PositionOfCharIndex("ab", 50, x, y), 1);
    EXPECT_EQ(x, 10);
}

TEST(TextMetricsTest, CharIndexAtPointFindsTheByteUnderAPoint)
{
    struct Case
    {
        std::string text;
        int x, y, index;
    } cases[] = {
        {"ab\ncd", 100, 5, 3},  // right of the first line: just after its newline
        {"ab\ncd", 0, 14, 3},   // start of the second line
        {"ab\ncd", 100, 30, 5}, // below the last line: the length
        {"ab\ncd", 3, 0, 1},
        {"ab\ncd", 0, -20, 0},
        {Colour + "ab", 7, 0, 3}, // escapes count their bytes
        {"", 5, 5, 0},
        {"a" + std::string(1, TEXT_RGB) + "\x05", 50, 0, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Canvas::CharIndexAtPoint(c.text, c.x, c.y), c.index)
            << '"' << c.text << "\" " << c.x << "," << c.y;
}

TEST(TextMetricsTest, WrappedTextHeightBreaksWordsAndLines)
{
    // "aaaa " is 25 pixels; five of them fill 125 pixels.
    const std::string words = "aaaa aaaa aaaa aaaa aaaa";
    EXPECT_EQ(Canvas::WrappedTextHeight("", 100), 12);
    EXPECT_EQ(Canvas::WrappedTextHeight(words, 200), 12);
    EXPECT_EQ(Canvas::WrappedTextHeight(words, 60), 36);
    EXPECT_EQ(Canvas::WrappedTextHeight("a\nb\n", 100), 36);
    // A word longer than the line is broken where a glyph reaches the width; that glyph
    // opens the next line: breaks after 10, 19 and 28 glyphs.
    EXPECT_EQ(Canvas::WrappedTextHeight(std::string(30, 'a'), 50), 48);
    EXPECT_EQ(Canvas::WrappedTextHeight("aaaa", 20), 24);
    // Escapes take no room.
    EXPECT_EQ(Canvas::WrappedTextHeight(Colour + Colour + Colour + "aaaa", 21), 12);
}

TEST(TextMetricsTest, WrappedPositionCountsEveryByteAsAGlyph)
{
    int x = 0, y = 0;
    Canvas::WrappedPosition("aaaa aaaa", 0, 100, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 0);
    Canvas::WrappedPosition("aaaa aaaa", 3, 100, x, y);
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 0);
    // The second word does not fit into the 5 pixels left of 30 and starts a new line.
    Canvas::WrappedPosition("aaaa aaaa", 7, 30, x, y);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 12);
    // A newline is a 5-pixel glyph here, not a line break.
    Canvas::WrappedPosition("a\nb", 3, 100, x, y);
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 0);
}
} // namespace
