// Writing pictures for a person to look at: PNG files under the build folder.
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
