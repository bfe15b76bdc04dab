// The line walk shared by the particle, wall, decoration and tool lines.
//
// The walk steps along the major axis one pixel at a time and carries the minor
// coordinate with an error term; after each minor step it may stamp once more at the
// new position, which keeps a thin line 4-connected.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

enum class ExtraStamp
{
    Never,
    UntilEnd, // only while the minor coordinate has not passed its end
    Always,   // also one past the end on the minor axis
};

template <typename Stamp> void WalkBrushLine(int x1, int y1, int x2, int y2, ExtraStamp extra, Stamp &&stamp)
{
    // Differences in 64 bits: the ends may lie anywhere in the int range.
    const bool majorIsY = std::llabs(std::int64_t(x2) - x1) < std::llabs(std::int64_t(y2) - y1);
    int a1 = majorIsY ? y1 : x1;
    int b1 = majorIsY ? x1 : y1;
    int a2 = majorIsY ? y2 : x2;
    int b2 = majorIsY ? x2 : y2;
    if (a1 > a2)
    {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const float de = a2 != a1 ? float(std::llabs(std::int64_t(b2) - b1)) / float(std::int64_t(a2) - a1) : 0.0f;
    const int sb = b1 < b2 ? 1 : -1;
    auto put = [&](int a, int b)
    {
        if (majorIsY)
            stamp(b, a);
        else
            stamp(a, b);
    };
    float e = 0.0f;
    int b = b1;
    for (std::int64_t step = a1; step <= a2; step++) // a 64-bit counter ends at INT_MAX too
    {
        const int a = int(step);
        put(a, b);
        e += de;
        if (e >= 0.5f)
        {
            b += sb;
            const bool beforeEnd = sb > 0 ? b <= b2 : b >= b2;
            if (extra == ExtraStamp::Always || (extra == ExtraStamp::UntilEnd && beforeEnd))
                put(a, b);
            e -= 1.0f;
        }
    }
}
