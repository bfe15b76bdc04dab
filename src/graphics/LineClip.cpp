/*
 * Each line is treated as a start plus t times its extent, with t from 0 to 1, and every box edge
 * narrows that range before the new ends are worked out. ClipLongLine applies this only above
 * LongLine, and both functions leave the ends untouched when they return false.
 */
#include "graphics/LineClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr std::int64_t LongLine = 1 << 16;
constexpr double Margin = 16;
} // namespace

bool ClipSegment(std::int64_t &x1, std::int64_t &y1, std::int64_t &x2, std::int64_t &y2, double left, double top,
                 double right, double bottom)
{
    const double dx = double(x2 - x1), dy = double(y2 - y1);
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(x1) - left, right - double(x1), double(y1) - top, bottom - double(y1)};
    for (int k = 0; k < 4; k++)
    {
        // Parallel to this edge, so it either rules the line out or sets no limit.
        if (p[k] == 0)
        {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const double sx = double(x1), sy = double(y1);
    x1 = std::llround(sx + t0 * dx);
    y1 = std::llround(sy + t0 * dy);
    x2 = std::llround(sx + t1 * dx);
    y2 = std::llround(sy + t1 * dy);
    return true;
}

bool ClipLongLine(int &x1, int &y1, int &x2, int &y2, int width, int height)
{
    // Widened first, as the difference of two ints can overflow an int.
    std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    if (std::max(std::llabs(bx - ax), std::llabs(by - ay)) <= LongLine)
        return true;
    if (!ClipSegment(ax, ay, bx, by, -Margin, -Margin, width + Margin, height + Margin))
        return false;
    x1 = int(ax);
    y1 = int(ay);
    x2 = int(bx);
    y2 = int(by);
    return true;
}
