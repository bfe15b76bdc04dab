// The packed glyph table of the built-in font and its lookup.
#include "graphics/Font.h"

#include "FontData.h"

static_assert(sizeof(fontdata::Glyphs) == FONT_GLYPH_BYTES, "the glyph stream has a fixed size");
static_assert(sizeof(fontdata::Offsets) / sizeof(fontdata::Offsets[0]) == 256, "one offset per code");

const short *FontOffsets()
{
    return fontdata::Offsets;
}

const unsigned char *FontGlyphStream()
{
    return fontdata::Glyphs;
}

// The width is the first byte of the glyph, so no separate width table has to be kept in step.
int FontCharWidth(unsigned char code)
{
    return fontdata::Glyphs[fontdata::Offsets[code]];
}

// Starts one byte past the offset, since the width byte there is not coverage data.
GlyphReader::GlyphReader(unsigned char code)
    : data(fontdata::Glyphs + fontdata::Offsets[code] + 1), width(fontdata::Glyphs[fontdata::Offsets[code]])
{
}
