// A picture in the byte-image form that Canvas::DrawRGBAImage draws: a width byte, a
// height byte, then red, green, blue and alpha bytes for each pixel, row by row. Built
// by painting shapes over a clear picture, for the small backdrops the program carries.
#pragma once

#include <functional>
#include <vector>

#include "common/Colour.h"

class ByteImage
{
public:
    // Clear (all alpha 0); each side is kept within 1 to 255, as one byte holds it.
    ByteImage(int width, int height);

    // Whether a point (in pixels, the centre of pixel (0, 0) at (0.5, 0.5)) is in a shape,
    // and a box around the shape outside which nothing is.
    struct Shape
    {
        std::function<bool(float x, float y)> inside;
        float left, top, right, bottom;
    };
    // Lays the colour over each pixel in proportion to its part inside the shape,
    // sampled 4 × 4 times a pixel, by the usual "over" rule.
    void Paint(const Shape &shape, ui::Colour colour);

    static Shape Rectangle(float left, float top, float right, float bottom);
    static Shape Ellipse(float centreX, float centreY, float radiusX, float radiusY);
    // The triangle of the three corners, in either winding.
    static Shape Triangle(float x1, float y1, float x2, float y2, float x3, float y3);

    int Width() const { return width; }
    int Height() const { return height; }
    // The whole byte image, header included.
    const std::vector<unsigned char> &Bytes() const { return bytes; }
    const unsigned char *Data() const { return bytes.data(); }

private:
    int width;
    int height;
    std::vector<unsigned char> bytes;
};
