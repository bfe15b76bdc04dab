// Nearest-neighbour and block-average resizing of pixel arrays.
#include <cstdlib>

#include "graphics/Canvas.h"

// Each target pixel takes the source pixel at its truncated proportional position: going from 5
// columns to 3 reads columns 0, 1 and 3. The result comes from new[], as ImageBuffer needs in
// order to own it.
Pixel *Canvas::ResampleNearest(const Pixel *source, int width, int height, int newWidth, int newHeight)
{
    if (!source || width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0)
        return nullptr;
    Pixel *resized = new Pixel[size_t(newWidth) * newHeight];
    for (int i = 0; i < newHeight; i++)
    {
        // The division has to come before the multiplication by width; that way the pointer lands
        // on the start of a row.
        const Pixel *row = source + (long long)i * height / newHeight * width;
        for (int j = 0; j < newWidth; j++)
            resized[size_t(i) * newWidth + j] = row[(long long)j * width / newWidth];
    }
    return resized;
}

Pixel *Canvas::DownscaleAverage(const Pixel *source, int width, int height, int &outWidth, int &outHeight,
                                int factor)
{
    // Invalid input reports a size of 0 × 0 along with the null result.
    outWidth = outHeight = 0;
    if (!source || width <= 0 || height <= 0 || factor <= 0)
        return nullptr;
    // Rounded up so that leftover pixels get a block of their own: width 10 at factor 4 gives 3
    // blocks, the last 2 pixels wide.
    outWidth = (width + factor - 1) / factor;
    outHeight = (height + factor - 1) / factor;
    // Allocated with malloc, so unlike the result of ResampleNearest it must be released with
    // free.
    auto *result = static_cast<Pixel *>(std::malloc(sizeof(Pixel) * size_t(outWidth) * outHeight));
    if (!result)
        return nullptr;
    for (int by = 0; by < outHeight; by++)
        for (int bx = 0; bx < outWidth; bx++)
        {
            int red = 0, green = 0, blue = 0, filled = 0;
            for (int y = by * factor; y < (by + 1) * factor && y < height; y++)
                for (int x = bx * factor; x < (bx + 1) * factor && x < width; x++)
                {
                    const Pixel p = source[size_t(y) * width + x];
                    red += PixR(p);
                    green += PixG(p);
                    blue += PixB(p);
                    if (p)
                        filled++;
                }
            // Empty (all-zero) pixels do not dilute the mean; with one filled pixel or
            // none the sum is that pixel or black.
            if (filled >= 2)
            {
                // Adding half the divisor rounds to nearest: reds 10 and 13 give (23 + 1) / 2 =
                // 12.
                red = (red + filled / 2) / filled;
                green = (green + filled / 2) / filled;
                blue = (blue + filled / 2) / filled;
            }
            result[size_t(by) * outWidth + bx] = PixRGB(red, green, blue);
        }
    return result;
}
