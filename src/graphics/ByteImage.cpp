/*
 * Paints antialiased shapes into a small RGBA picture held in one byte vector behind its two size
 * bytes. The shape functions touch no picture: each returns a point test that holds its
 * coordinates by value, with a bounding box. Paint walks that box clipped to the picture, counts
 * sample hits and blends, so later shapes lie over earlier ones.
 */
#include "graphics/ByteImage.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int SamplesPerSide = 4;

// Which side of the edge from (x1, y1) to (x2, y2) the point lies on.
float EdgeSide(float x1, float y1, float x2, float y2, float x, float y)
{
    return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
}
} // namespace

// The vector is sized from the clamped members, not the parameters that shadow them, so width and
// height must stay declared before bytes. A request for 300 by 0 becomes 255 by 1.
ByteImage::ByteImage(int width, int height)
    : width(std::clamp(width, 1, 255)), height(std::clamp(height, 1, 255)),
      bytes(2 + std::size_t(this->width) * std::size_t(this->height) * 4, 0)
{
    bytes[0] = static_cast<unsigned char>(this->width);
    bytes[1] = static_cast<unsigned char>(this->height);
}

void ByteImage::Paint(const Shape &shape, ui::Colour colour)
{
    constexpr float step = 1.0f / SamplesPerSide;
    const auto &inside = shape.inside;
    // Rounded outwards so that partly covered edge pixels are still sampled; a shape wholly
    // outside leaves an empty range.
    const int left = std::max(0, int(std::floor(shape.left))), right = std::min(width, int(std::ceil(shape.right)));
    const int top = std::max(0, int(std::floor(shape.top))), bottom = std::min(height, int(std::ceil(shape.bottom)));
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++)
        {
            int hits = 0;
            for (int sy = 0; sy < SamplesPerSide; sy++)
                for (int sx = 0; sx < SamplesPerSide; sx++)
                    hits += inside(float(x) + (float(sx) + 0.5f) * step, float(y) + (float(sy) + 0.5f) * step);
            if (!hits)
                continue;
            // Straight (not premultiplied) alpha, as the drawing reads it.
            const float top = float(colour.Alpha) / 255.0f * float(hits) / float(SamplesPerSide * SamplesPerSide);
            unsigned char *pixel = &bytes[2 + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            const float below = float(pixel[3]) / 255.0f;
            const float alpha = top + below * (1 - top);
            // A clear colour over a clear pixel would divide by zero below. An opaque colour
            // hitting 8 of 16 samples of a clear pixel gives alpha 0.5: its components are stored
            // unchanged and its alpha as 128.
            if (alpha <= 0)
                continue;
            const unsigned char components[3] = {colour.Red, colour.Green, colour.Blue};
            for (int c = 0; c < 3; c++)
                pixel[c] = static_cast<unsigned char>(
                    std::lround((float(components[c]) * top + float(pixel[c]) * below * (1 - top)) / alpha));
            pixel[3] = static_cast<unsigned char>(std::lround(alpha * 255.0f));
        }
}

ByteImage::Shape ByteImage::Rectangle(float left, float top, float right, float bottom)
{
    // Half-open, so rectangles sharing an edge never both claim a sample on it.
    return {[=](float x, float y) { return x >= left && x < right && y >= top && y < bottom; }, left, top, right,
            bottom};
}

ByteImage::Shape ByteImage::Ellipse(float centreX, float centreY, float radiusX, float radiusY)
{
    return {[=](float x, float y) {
                const float dx = (x - centreX) / radiusX, dy = (y - centreY) / radiusY;
                return dx * dx + dy * dy <= 1.0f;
            },
            centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY};
}

ByteImage::Shape ByteImage::Triangle(float x1, float y1, float x2, float y2, float x3, float y3)
{
    return {[=](float x, float y) {
                const float a = EdgeSide(x1, y1, x2, y2, x, y);
                const float b = EdgeSide(x2, y2, x3, y3, x, y);
                const float c = EdgeSide(x3, y3, x1, y1, x, y);
                // Inside, the three signs agree, and which sign depends on the winding; zero
                // passes both tests, so the edges count as inside.
                return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
            },
            std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3})};
}
