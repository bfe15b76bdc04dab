// Loop bounds of the rectangle forms, cut to the grid they write: pixels or cells
// outside it change nothing, and huge or negative extents must not overflow or spin.
#pragma once

#include <algorithm>
#include <cstdint>

struct ClippedRange
{
    int first;
    int last;     // first > last when nothing of the range is inside
    bool clipped; // some of the range lay outside

    // lo..hi (inclusive, lo ≤ hi for a non-empty range) cut to min..max.
    static ClippedRange Of(std::int64_t lo, std::int64_t hi, int min, int max)
    {
        if (lo > hi)
            return {0, -1, false};
        const std::int64_t first = std::max<std::int64_t>(lo, min);
        const std::int64_t last = std::min<std::int64_t>(hi, max);
        if (first > last)
            return {0, -1, true};
        return {int(first), int(last), first != lo || last != hi};
    }
};
