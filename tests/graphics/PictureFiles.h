// Writing pictures for a person to look at: PNG files under the build folder; and
// reading the few pixels of a picture that show what it draws, so that a test of a
// picture also fails when the drawing does.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"
#include "simulation/SimulationConfig.h"

// The w × h block at (x, y) of a frame of WINDOWW pixels a row.
inline ImageBuffer FramePart(const Pixel *frame, int x, int y, int w, int h)
{
    ImageBuffer part(w, h);
    for (int row = 0; row < h; row++)
        for (int column = 0; column < w; column++)
            part.Buffer[row * w + column] = frame[(y + row) * WINDOWW + x + column];
    return part;
}

// The picture's pixel at (x, y) as 0xRRGGBB.
inline Pixel RgbAt(const ImageBuffer &image, int x, int y)
{
    return image.Buffer[y * image.Width + x] & 0xFFFFFF;
}

// Pixels of the w × h block at (x, y) for which the test holds.
template <typename Test> int CountWhere(const ImageBuffer &image, int x, int y, int w, int h, Test test)
{
    int count = 0;
    for (int row = y; row < y + h; row++)
        for (int column = x; column < x + w; column++)
            count += test(RgbAt(image, column, row)) ? 1 : 0;
    return count;
}

// Pixels of the block of exactly the colour (0xRRGGBB).
inline int CountColour(const ImageBuffer &image, Pixel colour, int x, int y, int w, int h)
{
    return CountWhere(image, x, y, w, h, [colour](Pixel p) { return p == colour; });
}

// Pixels of the block that differ from the colour: a text or a drawing over that ground.
inline int CountOther(const ImageBuffer &image, Pixel ground, int x, int y, int w, int h)
{
    return CountWhere(image, x, y, w, h, [ground](Pixel p) { return p != ground; });
}

// Encodes the image and writes it as SILTBOX_BUILD_DIR/name; the path written.
inline std::string WritePng(const ImageBuffer &image, const std::string &name)
{
    const std::vector<unsigned char> png = EncodePng(&image);
    EXPECT_FALSE(png.empty()) << name;
    const std::string path = std::string(SILTBOX_BUILD_DIR) + "/" + name;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(png.data()), std::streamsize(png.size()));
    file.close();
    EXPECT_TRUE(file.good()) << path;
    return path;
}
