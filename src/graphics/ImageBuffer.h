// An owned image: Width × Height pixels, row-major, row 0 at the top, no stride.
#pragma once

#include "graphics/Pixel.h"

class ImageBuffer
{
public:
    Pixel *Buffer; // owned; allocated with new[]
    int Width;
    int Height;

    // A black image; negative sizes are taken as 0.
    ImageBuffer(int width, int height);
    ImageBuffer(const ImageBuffer &other);
    explicit ImageBuffer(const ImageBuffer *other);
    // Copies width × height pixels; the caller keeps its array.
    ImageBuffer(const Pixel *pixels, int width, int height);
    ImageBuffer &operator=(const ImageBuffer &other);
    ~ImageBuffer();

    // Replaces the image by a resized copy. −1 for one side derives it from the other
    // and the aspect (both −1: no change); fixedRatio fits the image inside the box.
    // resample picks the filtered resize, else nearest neighbour. A resize that cannot
    // be made (an empty image or a side below 1) leaves the image as it was.
    void Resize(int width, int height, bool resample, bool fixedRatio);
    void Resize(float factor, bool resample);

    // Glyph stampers: the cell's top-left at (x, y), clipped to the image; each returns
    // x plus the glyph's advance width. Set scales the colour by the coverage and
    // discards the old pixel; Blend and Add apply those rules at alpha a·v/3.
    int SetCharacter(int x, int y, unsigned char code, int r, int g, int b, int a);
    int BlendCharacter(int x, int y, unsigned char code, int r, int g, int b, int a);
    int AddCharacter(int x, int y, unsigned char code, int r, int g, int b, int a);

private:
    void Replace(Pixel *pixels, int width, int height);
};
