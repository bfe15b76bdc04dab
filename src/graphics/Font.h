// The built-in bitmap font: 256 glyphs ten rows high, packed two bits per pixel.
//
// Codes 32-127 are text, 128-255 small pictures (icons, menu symbols, small digits),
// 0-31 blank. A glyph is its advance width w followed by w × 10 coverage values
// (0..3) row by row, four to a byte from the least significant bit pair; the
// pictures live in font/Glyphs.txt and the build packs them.
#pragma once

constexpr int FONT_H = 10;             // rows of every glyph cell
constexpr int FONT_LINE_HEIGHT = 12;   // pen step of a newline
constexpr int FONT_GLYPH_BYTES = 4653; // size of the packed glyph stream

// Offset of each code's glyph inside the packed stream.
const short *FontOffsets();
// The packed stream: FONT_GLYPH_BYTES bytes.
const unsigned char *FontGlyphStream();

// Advance width of a code (2..12).
int FontCharWidth(unsigned char code);

// Walks the coverage values of one glyph in drawing order.
class GlyphReader
{
public:
    explicit GlyphReader(unsigned char code);
    int Width() const { return width; }
    // The next coverage value 0..3.
    int Next()
    {
        const int value = (*data >> bit) & 3;
        bit += 2;
        if (bit == 8)
        {
            bit = 0;
            data++;
        }
        return value;
    }

private:
    const unsigned char *data;
    int width;
    int bit = 0;
};

// Calls plot(dx, dy, coverage) for every pixel of the glyph's w × 10 cell, coverage
// 0 included, row by row; returns the advance width. The stampers of the frame and
// of images share it and differ only in plot.
template <class Plot> int ForEachGlyphPixel(unsigned char code, Plot &&plot)
{
    GlyphReader reader(code);
    const int w = reader.Width();
    for (int dy = 0; dy < FONT_H; dy++)
        for (int dx = 0; dx < w; dx++)
            plot(dx, dy, reader.Next());
    return w;
}
