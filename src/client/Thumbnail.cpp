/*
 * Keeps a private copy of a pixel array and shrinks it on demand. Both constructors copy through
 * CopyPixels, so each object frees only its own array; Resize swaps in a resampled array and
 * updates the sides with it.
 */
#include "client/Thumbnail.h"

#include <algorithm>

#include "graphics/Canvas.h"

namespace
{
Pixel *CopyPixels(const Pixel *pixels, int width, int height)
{
    if (!pixels)
        return nullptr;
    const long count = std::max(0L, long(width) * long(height));
    Pixel *copy = new Pixel[count];
    std::copy(pixels, pixels + count, copy);
    return copy;
}
} // namespace

Thumbnail::Thumbnail(int id, int date, const Pixel *pixels, int width, int height)
    : id(id), date(date), data(CopyPixels(pixels, width, height)), width(width), height(height)
{
}

Thumbnail::Thumbnail(const Thumbnail &other)
    : id(other.id), date(other.date), data(CopyPixels(other.data, other.width, other.height)), width(other.width),
      height(other.height)
{
}

Thumbnail::~Thumbnail()
{
    delete[] data;
}

void Thumbnail::Resize(int maxWidth, int maxHeight)
{
    // Both sides free would scale by nothing defined; the picture stays as it is.
    if (!data || (maxWidth == -1 && maxHeight == -1))
        return;

    // A 200×100 picture in a 100×80 box gets 0.8 for the height and 0.5 for the width; the smaller
    // wins below, giving 100×50.
    double scaleHeight = height > maxHeight ? double(maxHeight) / double(height) : 1.0;
    double scaleWidth = width > maxWidth ? double(maxWidth) / double(width) : 1.0;
    // A factor worked out from a bound of −1 means nothing, so the free side takes the other's.
    if (maxWidth == -1)
        scaleWidth = scaleHeight;
    if (maxHeight == -1)
        scaleHeight = scaleWidth;
    if (scaleWidth >= 1.0 && scaleHeight >= 1.0)
        return;

    const double scale = std::min(scaleWidth, scaleHeight);
    const int newWidth = int(float(width * scale));
    const int newHeight = int(float(height * scale));
    Pixel *resampled = Canvas::ResampleImage(data, width, height, newWidth, newHeight);
    delete[] data;
    data = resampled;
    width = newWidth;
    height = newHeight;
}
