// Owned images: copies, resizing and the glyph stampers.
#include "graphics/ImageBuffer.h"

#include <algorithm>
#include <cstring>

#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace
{
// Returns a new[] array, which Replace and the destructor release with delete[]. A null source
// gives a black image of that size.
Pixel *CopyPixels(const Pixel *pixels, int width, int height)
{
    Pixel *copy = new Pixel[size_t(width) * height];
    if (pixels)
        std::memcpy(copy, pixels, sizeof(Pixel) * size_t(width) * height);
    else
        std::fill_n(copy, size_t(width) * height, Pixel(0));
    return copy;
}

// Stamps glyph code with its top-left corner at (x, y): combine(pixel, alpha) on each of
// its pixels inside the image, alpha being a scaled by the glyph's coverage there.
// Returns the x after the glyph.
template <class Combine>
int StampGlyph(ImageBuffer &image, int x, int y, unsigned char code, int a, Combine &&combine)
{
    // The advance is returned even when clipping drops the whole glyph, so a text partly outside
    // the image keeps its spacing.
    return x + ForEachGlyphPixel(code,
                                 [&](int dx, int dy, int v)
                                 {
                                     const int px = x + dx, py = y + dy;
                                     // Coverage v runs from 0 to 3, so a = 255 at v = 2 passes
                                     // alpha 170.
                                     if (px >= 0 && px < image.Width && py >= 0 && py < image.Height)
                                         combine(image.Buffer[py * image.Width + px], a * v / 3);
                                 });
}
} // namespace

ImageBuffer::ImageBuffer(int width, int height)
    : Buffer(nullptr), Width(std::max(width, 0)), Height(std::max(height, 0))
{
    Buffer = CopyPixels(nullptr, Width, Height);
}

ImageBuffer::ImageBuffer(const ImageBuffer &other) : ImageBuffer(other.Buffer, other.Width, other.Height)
{
}

// A null pointer gives an empty 0 × 0 image.
ImageBuffer::ImageBuffer(const ImageBuffer *other)
    : ImageBuffer(other ? other->Buffer : nullptr, other ? other->Width : 0, other ? other->Height : 0)
{
}

ImageBuffer::ImageBuffer(const Pixel *pixels, int width, int height)
    : Buffer(nullptr), Width(std::max(width, 0)), Height(std::max(height, 0))
{
    Buffer = CopyPixels(pixels, Width, Height);
}

ImageBuffer &ImageBuffer::operator=(const ImageBuffer &other)
{
    // The copy is complete before Replace frees the old pixels, so an allocation that throws
    // leaves this image intact.
    if (this != &other)
        Replace(CopyPixels(other.Buffer, other.Width, other.Height), other.Width, other.Height);
    return *this;
}

ImageBuffer::~ImageBuffer()
{
    delete[] Buffer;
}

// Takes ownership of pixels, which must come from new[] and must not be the current Buffer, since
// that is freed first.
void ImageBuffer::Replace(Pixel *pixels, int width, int height)
{
    delete[] Buffer;
    Buffer = pixels;
    Width = width;
    Height = height;
}

void ImageBuffer::Resize(int width, int height, bool resample, bool fixedRatio)
{
    if (width == -1 && height == -1)
        return;
    // An empty image has no aspect, and deriving a side from it would divide by zero.
    if (Width <= 0 || Height <= 0)
        return;
    // The derived side is computed in single precision and truncated.
    auto scaled = [](int side, int from, int to) { return int(float(side) / float(from) * float(to)); };
    if (height == -1)
        height = scaled(width, Width, Height);
    else if (width == -1)
        width = scaled(height, Height, Width);
    else if (fixedRatio)
    {
        // Compares height / Height with width / Width by cross-multiplying, in 64 bits so that
        // large sides don't overflow. The smaller ratio decides and the other side is derived from
        // it: 200 × 100 into a 100 × 100 box keeps width 100 and gets height 50.
        if ((long long)height * Width < (long long)width * Height)
            width = scaled(height, Height, Width);
        else
            height = scaled(width, Width, Height);
    }
    Pixel *resized = resample ? Canvas::ResampleImage(Buffer, Width, Height, width, height)
                              : Canvas::ResampleNearest(Buffer, Width, Height, width, height);
    // A null result means the resize could not be made, so the old image stays.
    if (resized)
        Replace(resized, width, height);
}

void ImageBuffer::Resize(float factor, bool resample)
{
    // Both sides are truncated and then fitted to the aspect, which can shrink one again: 5 × 3 at
    // factor 0.5 asks for 2 × 1 and ends as 1 × 1.
    Resize(int(factor * float(Width)), int(factor * float(Height)), resample, true);
}

int ImageBuffer::SetCharacter(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    // Pixels of coverage 0 are written as well, so the whole cell is overwritten and not just the
    // strokes.
    return StampGlyph(*this, x, y, code, a,
                      [&](Pixel &pixel, int alpha) { pixel = PixelScale(r, g, b, alpha); });
}

int ImageBuffer::BlendCharacter(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    return StampGlyph(*this, x, y, code, a,
                      [&](Pixel &pixel, int alpha) { pixel = PixelBlend(pixel, r, g, b, alpha); });
}

int ImageBuffer::AddCharacter(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    return StampGlyph(*this, x, y, code, a,
                      [&](Pixel &pixel, int alpha) { pixel = PixelAdd(pixel, r, g, b, alpha); });
}
