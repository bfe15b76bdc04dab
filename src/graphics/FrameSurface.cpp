// Geometry, clipping and pixel arithmetic of the frame's drawing primitives.
#include "graphics/FrameSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/WindowSizes.h"
#include "graphics/ImageBuffer.h"
#include "graphics/LineClip.h"

namespace
{
// Whether the box from (left, top) to (right, bottom), inclusive, meets the frame; so
// that far-off shapes draw nothing without walking their pixels.
bool BoxMeetsFrame(long long left, long long top, long long right, long long bottom)
{
    return right >= 0 && left < WINDOWW && bottom >= 0 && top < WINDOWH;
}
bool InSimulationArea(int x, int y)
{
    return x >= 0 && x < XRES && y >= 0 && y < YRES;
}

// An ellipse without width: nothing for a negative x radius, the vertical line for 0.
// False for a real ellipse, which is left to the caller.
bool DrawFlatEllipse(FrameSurface &surface, int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    if (rx > 0)
        return false;
    if (rx == 0)
        for (int k = y - ry; k <= y + ry; k++)
            surface.BlendPixel(x, k, r, g, b, a);
    return true;
}

// The ellipse of radii rx, ry over its bounding box, cells (i, j) counted from the box's
// top-left corner.
struct EllipseArea
{
    double rx, ry, rx2, ry2, limit;

    EllipseArea(int radiusX, int radiusY)
        : rx(radiusX), ry(radiusY), rx2(double(radiusX) * radiusX), ry2(double(radiusY) * radiusY),
          limit(rx2 * ry2)
    {
    }

    bool Contains(int i, int j) const
    {
        return (double(j) - ry) * (double(j) - ry) * rx2 + (double(i) - rx) * (double(i) - rx) * ry2 <= limit;
    }
};

// Walks a line along its longer axis, one pixel per step of that axis, both end points
// included; the minor axis steps when the accumulated error reaches one half.
template <class Plot> void WalkLine(int x1, int y1, int x2, int y2, Plot &&plot)
{
    const bool steep = std::llabs((long long)y2 - y1) > std::llabs((long long)x2 - x1);
    if (steep)
    {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const float slope = x2 == x1 ? 0.0f : float(std::llabs((long long)y2 - y1)) / float((long long)x2 - x1);
    const int step = y1 < y2 ? 1 : -1;
    float error = 0.0f;
    int y = y1;
    for (long long x = x1; x <= x2; x++)
    {
        if (steep)
            plot(y, int(x));
        else
            plot(int(x), y);
        error += slope;
        if (error >= 0.5f)
        {
            y += step;
            error -= 1.0f;
        }
    }
}
} // namespace

void FrameSurface::Clear()
{
    std::memset(frame + rowTop * WINDOWW, 0, sizeof(Pixel) * WINDOWW * size_t(rowBottom - rowTop));
}

void FrameSurface::BlendPixel(int x, int y, int r, int g, int b, int a)
{
    if (!InFrame(x, y))
        return;
    Pixel &pixel = frame[y * WINDOWW + x];
    pixel = PixelBlend(pixel, r, g, b, a);
}

void FrameSurface::AddPixel(int x, int y, int r, int g, int b, int a)
{
    if (!InFrame(x, y))
        return;
    Pixel &pixel = frame[y * WINDOWW + x];
    pixel = PixelAdd(pixel, r, g, b, a);
}

void FrameSurface::DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    if (!BoxMeetsFrame(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)) ||
        !ClipLongLine(x1, y1, x2, y2, WINDOWW, WINDOWH))
        return;
    WalkLine(x1, y1, x2, y2, [&](int x, int y) { BlendPixel(x, y, r, g, b, a); });
}

void FrameSurface::DrawRect(int x, int y, int w, int h, int r, int g, int b, int a)
{
    // A one-row or one-column rectangle blends its coinciding edges twice. Only the
    // offsets whose pixels can lie in the frame are walked.
    const long long firstColumn = std::max<long long>(0, -(long long)x);
    const long long endColumn = std::min<long long>(w, (long long)WINDOWW - x);
    const long long bottomRow = (long long)y + h - 1;
    for (long long i = firstColumn; i < endColumn; i++)
    {
        BlendPixel(int(x + i), y, r, g, b, a);
        if (bottomRow < WINDOWH)
            BlendPixel(int(x + i), int(bottomRow), r, g, b, a);
    }
    const long long firstRow = std::max<long long>(1, -(long long)y);
    const long long endRow = std::min<long long>((long long)h - 1, (long long)WINDOWH - y);
    const long long rightColumn = (long long)x + w - 1;
    for (long long j = firstRow; j < endRow; j++)
    {
        BlendPixel(x, int(y + j), r, g, b, a);
        if (rightColumn < WINDOWW)
            BlendPixel(int(rightColumn), int(y + j), r, g, b, a);
    }
}

void FrameSurface::FillRect(int x, int y, int w, int h, int r, int g, int b, int a)
{
    // Clip the block once; a rectangle wholly right of or below the frame, or one of no
    // size, leaves an empty (or negative) block, which draws nothing.
    const long long left = std::max<long long>(x, 0), right = std::min<long long>((long long)x + w, WINDOWW);
    const long long top = std::max<long long>(y, rowTop);
    const long long bottom = std::min<long long>((long long)y + h, rowBottom);
    if (w <= 0 || h <= 0 || left >= right || top >= bottom)
        return;
    if (a < 0 || a > 255)
    {
        for (long long row = top; row < bottom; row++)
        {
            Pixel *line = frame + row * WINDOWW;
            for (long long column = left; column < right; column++)
                line[column] = PixelBlend(line[column], r, g, b, a);
        }
        return;
    }
    if (a == 255)
    {
        const Pixel colour = PixRGB(r, g, b);
        for (long long row = top; row < bottom; row++)
            std::fill(frame + row * WINDOWW + left, frame + row * WINDOWW + right, colour);
        return;
    }
    const PixelBlender blend(r, g, b, a);
    for (long long row = top; row < bottom; row++)
    {
        Pixel *line = frame + row * WINDOWW;
        for (long long column = left; column < right; column++)
            line[column] = blend(line[column]);
    }
}

void FrameSurface::ClearRect(int x, int y, int w, int h)
{
    const long long left = std::max<long long>((long long)x + 1, 0);
    const long long right = std::min<long long>((long long)x + w, WINDOWW);
    const long long top = std::max<long long>((long long)y + 1, rowTop);
    const long long bottom = std::min<long long>((long long)y + h, rowBottom);
    if (left >= right || top >= bottom)
        return;
    for (long long row = top; row < bottom; row++)
        std::memset(frame + row * WINDOWW + left, 0, sizeof(Pixel) * size_t(right - left));
}

void FrameSurface::DrawEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    if (!BoxMeetsFrame((long long)x - std::abs((long long)rx), (long long)y - std::abs((long long)ry),
                       (long long)x + std::abs((long long)rx), (long long)y + std::abs((long long)ry)))
        return;
    if (DrawFlatEllipse(*this, x, y, rx, ry, r, g, b, a))
        return;
    const EllipseArea ellipse(rx, ry);
    // Coordinates are kept wide, so that a huge radius cannot wrap into the frame.
    const auto Plot = [this](long long px, long long py, int r, int g, int b, int a) {
        if (px >= 0 && px < WINDOWW && py >= rowTop && py < rowBottom)
            BlendPixel(int(px), int(py), r, g, b, a);
    };
    // Column by column from the left edge to the centre, the rows each column adds to
    // the quarter arc, mirrored into the other three quarters.
    int j = ry;
    for (long long i = 0; i <= rx; i++)
    {
        const int start = j;
        while (ellipse.Contains(i, j))
            j++;
        const int end = j != start ? j - 1 : j;
        for (int k = start; k <= end; k++)
        {
            Plot((long long)x - rx + i, (long long)y + k - ry, r, g, b, a);
            if (i != rx)
                Plot((long long)x + rx - i, (long long)y + k - ry, r, g, b, a);
            if (k != ry)
            {
                Plot((long long)x - rx + i, (long long)y - k + ry, r, g, b, a);
                if (i != rx)
                    Plot((long long)x + rx - i, (long long)y - k + ry, r, g, b, a);
            }
        }
        j = end;
    }
}

void FrameSurface::FillEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    if (!BoxMeetsFrame((long long)x - std::abs((long long)rx), (long long)y - std::abs((long long)ry),
                       (long long)x + std::abs((long long)rx), (long long)y + std::abs((long long)ry)))
        return;
    if (DrawFlatEllipse(*this, x, y, rx, ry, r, g, b, a))
        return;
    const EllipseArea ellipse(rx, ry);
    // Coordinates are kept wide, so that a huge radius cannot wrap into the frame.
    const auto Plot = [this](long long px, long long py, int r, int g, int b, int a) {
        if (px >= 0 && px < WINDOWW && py >= rowTop && py < rowBottom)
            BlendPixel(int(px), int(py), r, g, b, a);
    };
    int j = ry + 1;
    for (long long i = 0; i <= rx; i++)
    {
        while (ellipse.Contains(i, j))
            j++;
        const long long half = (long long)j - 1 - ry;
        const long long top = std::max<long long>((long long)y - half, rowTop);
        const long long bottom = std::min<long long>((long long)y + half, rowBottom - 1);
        for (long long row = top; row <= bottom; row++)
        {
            Plot((long long)x - rx + i, row, r, g, b, a);
            if (i != rx)
                Plot((long long)x + rx - i, row, r, g, b, a);
        }
    }
}

void FrameSurface::DrawImage(const Pixel *pixels, int x, int y, int w, int h, int a)
{
    // An image of no size, or one whose clipped height is zero or less (it starts below
    // the frame), draws nothing.
    if (!pixels || w <= 0 || h <= 0)
        return;
    const int stride = w;
    if ((long long)y + h > WINDOWH)
        h = WINDOWH - y;
    if ((long long)x + w > WINDOWW)
        return;
    int firstRow = 0, firstColumn = 0;
    if (y < 0)
    {
        if (-(long long)y >= h)
            return;
        firstRow = -y;
    }
    if (x < 0)
    {
        if (-(long long)x >= w)
            return;
        firstColumn = -x;
    }
    if (h <= 0)
        return;
    for (int row = firstRow; row < h; row++)
    {
        const Pixel *source = pixels + (long long)row * stride;
        if (y + row < rowTop || y + row >= rowBottom)
            continue;
        if (a >= 255)
        {
            std::memcpy(frame + (y + row) * WINDOWW + x + firstColumn, source + firstColumn,
                        sizeof(Pixel) * size_t(w - firstColumn));
            continue;
        }
        for (int column = firstColumn; column < w; column++)
        {
            const Pixel p = source[column];
            BlendPixel(x + column, y + row, PixR(p), PixG(p), PixB(p), a);
        }
    }
}

void FrameSurface::DrawImage(const ImageBuffer *image, int x, int y, int a)
{
    if (image)
        DrawImage(image->Buffer, x, y, image->Width, image->Height, a);
}

void FrameSurface::DrawRGBAImage(const unsigned char *data, int x, int y, float factor)
{
    if (!data)
        return;
    const int w = data[0], h = data[1];
    const unsigned char *p = data + 2;
    for (int row = 0; row < h; row++)
        for (int column = 0; column < w; column++, p += 4)
            AddPixel(x + column, y + row, p[0], p[1], p[2], int(factor * p[3]));
}

void FrameSurface::ContrastPixel(int x, int y)
{
    if (!InSimulationArea(x, y) || y < rowTop || y >= rowBottom)
        return;
    Pixel &pixel = frame[y * WINDOWW + x];
    const int weight = 2 * PixR(pixel) + 3 * PixG(pixel) + PixB(pixel);
    pixel = weight > 511 ? 0x404040 : 0xC0C0C0;
}

void FrameSurface::ContrastLine(int x1, int y1, int x2, int y2)
{
    if (!ClipLongLine(x1, y1, x2, y2, WINDOWW, WINDOWH))
        return;
    WalkLine(x1, y1, x2, y2, [&](int x, int y) { ContrastPixel(x, y); });
}

void FrameSurface::ContrastDottedRect(int x, int y, int w, int h)
{
    // The phases keep one pixel on, one off, around the corners.
    for (int i = 0; i < w; i += 2)
        ContrastPixel(x + i, y);
    if (h != 1)
    {
        for (int i = h % 2 ? 2 : 1; i < w; i += 2)
            ContrastPixel(x + i, y + h - 1);
        if (h > 2)
            for (int j = 2; j < h; j += 2)
                ContrastPixel(x, y + j);
    }
    if (w != 1)
        for (int j = w % 2 ? 2 : 1; j < h - 1; j += 2)
            ContrastPixel(x + w - 1, y + j);
}

void FrameSurface::ContrastBitmap(const unsigned char *mask, int x, int y, int w, int h)
{
    if (!mask)
        return;
    for (int row = 0; row < h; row++)
        for (int column = 0; column < w; column++)
            if (mask[row * w + column])
                ContrastPixel(x + column, y + row);
}
