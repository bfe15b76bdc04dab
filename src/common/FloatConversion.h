// Float-to-int conversions of positions and velocities that stay defined for every
// float. A float-to-int conversion of a NaN, an infinity or a value beyond the int
// range is undefined behaviour in C++, and scripts, saves and runaway velocities can
// put such values into particles; these helpers keep them out of the conversion.
#pragma once

#include <climits>
#include <cmath>

// A pixel coordinate that lies outside the area in every direction: the pixel of a
// non-finite or far-off coordinate. Twice it still fits in an int, so sums of two
// pixels stay defined as well.
constexpr int OFF_AREA_PIXEL = -1000000000;

// The pixel of a float coordinate, (int)(p + 0.5) truncating toward zero; a
// non-finite or far-off coordinate gives OFF_AREA_PIXEL.
inline int PixelOf(float p)
{
    const double v = double(p) + 0.5;
    return v > -1e8 && v < 1e8 ? int(v) : OFF_AREA_PIXEL; // NaN fails both tests
}

// (int)v truncating toward zero, with a non-finite value taken as 0 and a value
// beyond the int range saturated to it.
inline int TruncateToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v <= double(INT_MIN))
        return INT_MIN;
    if (v >= double(INT_MAX))
        return INT_MAX;
    return int(v);
}
