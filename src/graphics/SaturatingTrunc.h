// Float to int conversion for values that may lie far outside the int range.
#pragma once

// Truncates towards zero like a cast, but a value beyond ±2^30 gives ±2^30 and a value
// that is no number gives 0, where a cast would be undefined.
inline int SaturatingTrunc(double v)
{
    constexpr double limit = 1073741824.0;
    if (v >= limit)
        return int(limit);
    if (v <= -limit)
        return -int(limit);
    if (v != v)
        return 0;
    return int(v);
}
