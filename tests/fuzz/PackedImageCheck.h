// What the packed-image fuzz target and the corpus test hold any bytes to: the reader
// gives an image within the size limits or nothing, and an image it gives packs again
// and reads back the same pixels. The bare triplet reader gets the stream behind the
// header with the header's sizes and must also give an image or nothing.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "graphics/Canvas.h"
#include "graphics/PackedImage.h"

// Null when the bytes keep the rules, else what broke.
inline const char *CheckPackedImageBytes(const unsigned char *data, std::size_t size)
{
    const char *problem = nullptr;
    int width = -1, height = -1;
    Pixel *pixels = Canvas::UnpackImage(data, static_cast<int>(size), &width, &height);
    if (pixels)
    {
        int length = 0, width2 = -1, height2 = -1;
        unsigned char *packed = nullptr;
        Pixel *again = nullptr;
        if (!PackedImageSizeAllowed(width, height))
            problem = "an image outside the size limits was read";
        else if (!(packed = Canvas::PackImage(pixels, width, height, &length)))
            problem = "an image that was read does not pack";
        else if (!(again = Canvas::UnpackImage(packed, length, &width2, &height2)))
            problem = "a packed image does not read back";
        else if (width2 != width || height2 != height ||
                 std::memcmp(again, pixels, sizeof(Pixel) * std::size_t(width) * std::size_t(height)) != 0)
            problem = "a packed image reads back different";
        std::free(again);
        std::free(packed);
        std::free(pixels);
    }
    if (size >= PackedImageHeaderSize)
    {
        const int w = data[4] | (data[5] << 8), h = data[6] | (data[7] << 8);
        std::free(Canvas::UnpackRGB(data + PackedImageHeaderSize, w, h,
                                    static_cast<int>(size - PackedImageHeaderSize)));
    }
    return problem;
}
