#include "graphics/LineClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr std::int64_t LongLine = 1 << 16;
constexpr double Margin = 16;
} // namespace

bool ClipLongLine(int &x1, int &y1, int &x2, int &y2, int width, int height)
{
    const std::int64_t span = std::max(std::llabs(std::int64_t(x2) - x1), std::llabs(std::int64_t(y2) - y1));
    if (span <= LongLine)
        return true;
    // Liang-Barsky against the frame grown by the margin.
    const double left = -Margin, top = -Margin, right = width + Margin, bottom = height + Margin;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int k = 0; k < 4; k++)
    {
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
    const double sx = x1, sy = y1;
    x1 = int(std::lround(sx + t0 * dx));
    y1 = int(std::lround(sy + t0 * dy));
    x2 = int(std::lround(sx + t1 * dx));
    y2 = int(std::lround(sy + t1 * dy));
    return true;
}
