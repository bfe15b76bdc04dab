// The drawing surface over the window's 1617 × 940 frame, the first 1600 × 900 of
// which show the simulation; with the font's measuring functions and the free image
// functions (none of which touches a frame).
#pragma once

#include <string>

#include "graphics/FrameSurface.h"

class ImageBuffer;

class Canvas : public FrameSurface
{
public:
    // Allocates the frame without clearing it.
    Canvas();
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // Hooks around one frame's drawing; nothing to do in a software frame.
    void BeginFrame() {}
    void EndFrame() {}
    void Flush() {}

    // A copy of the frame as a new 1617 × 940 image; the caller deletes it.
    ImageBuffer *DumpFrame() const;

    // Text measures. Texts end at their zero byte; escapes are skipped as in drawing,
    // but TEXT_INVERT and TEXT_RESTORE count as 5-pixel glyphs, and one-line measures
    // count a newline as a 5-pixel glyph.
    static int CharWidth(unsigned char code);
    // Sum of the advances less the trailing spacing column; −1 for an empty text.
    static int TextWidth(const char *text);
    static int TextWidth(const std::string &text) { return TextWidth(text.c_str()); }
    // The same over the first n glyphs; −1 for an empty text or n = 0.
    static int TextWidthN(const char *text, int n);
    static int TextWidthN(const std::string &text, int n) { return TextWidthN(text.c_str(), n); }
    // Widest line (no subtraction) and 10 plus 12 per newline.
    static void TextSize(const char *text, int &width, int &height);
    static void TextSize(const std::string &text, int &width, int &height)
    {
        TextSize(text.c_str(), width, height);
    }
    // Number of glyphs left of the boundary nearest to x.
    static int CharIndexAtX(const char *text, int x);
    static int CharIndexAtX(const std::string &text, int x) { return CharIndexAtX(text.c_str(), x); }
    // Bytes of the text's first line, escapes included, whose glyphs fit within width
    // pixels as TextWidth measures them.
    static int FittingLength(const char *text, int width);
    // Pen offset after the first n bytes; returns the number of lines.
    static int PositionOfCharIndex(const char *text, int n, int &x, int &y);
    static int PositionOfCharIndex(const std::string &text, int n, int &x, int &y)
    {
        return PositionOfCharIndex(text.c_str(), n, x, y);
    }
    // Byte index of the character at (x, y) of a multi-line text.
    static int CharIndexAtPoint(const char *text, int x, int y);
    static int CharIndexAtPoint(const std::string &text, int x, int y)
    {
        return CharIndexAtPoint(text.c_str(), x, y);
    }
    // Word wrapping at space . , ! ? and newline within width pixels.
    static int WrappedTextHeight(const char *text, int width);
    static int WrappedTextHeight(const std::string &text, int width)
    {
        return WrappedTextHeight(text.c_str(), width);
    }
    static void WrappedPosition(const char *text, int n, int width, int &x, int &y);
    static void WrappedPosition(const std::string &text, int n, int width, int &x, int &y)
    {
        WrappedPosition(text.c_str(), n, width, x, y);
    }

    // Nearest-neighbour resize; a new array (delete[]), null for a size below 1.
    static Pixel *ResampleNearest(const Pixel *source, int width, int height, int newWidth, int newHeight);
    // Filtered (Lanczos) resize; a new array (delete[]) or null.
    static Pixel *ResampleImage(const Pixel *source, int width, int height, int newWidth, int newHeight);
    // Packed images ("SBi", see graphics/PackedImage.h). PackImage: the whole packed image
    // (free), its size in length; null for sizes outside the packed limits or when
    // compression fails. UnpackImage: the pixels (free) and their sizes, or null after
    // printing why. UnpackRGB: the pixels (free) of a bare bzip2 stream of exactly
    // width × height red, green, blue triplets, or null.
    static unsigned char *PackImage(const Pixel *pixels, int width, int height, int *length);
    static Pixel *UnpackImage(const unsigned char *data, int length, int *width, int *height);
    static Pixel *UnpackRGB(const void *data, int width, int height, int length);
    // Block average by factor: ⌈width/factor⌉ × ⌈height/factor⌉ pixels (free), mean of
    // each block's non-black pixels.
    static Pixel *DownscaleAverage(const Pixel *source, int width, int height, int &outWidth, int &outHeight,
                                   int factor);
    // A table of size red, green, blue byte triples (free) through the colour stops;
    // sorts the two stop arrays in place.
    static unsigned char *GenerateGradient(Pixel *colours, float *points, int count, int size);

private:
    Pixel *ownFrame; // the frame itself, whatever the drawing target points at
};
