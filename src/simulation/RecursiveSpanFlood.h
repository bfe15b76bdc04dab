// The span flood in the visiting order of its recursive form, kept on an explicit
// stack so a large region cannot overflow the call stack: a span is widened and
// entered, then each pixel of the row above it, left to right, that may start a span
// enters one (depth first), then the same for the row below. The wall region fill,
// the liquid equalisation and the gravity mask share it.
#pragma once

#include <vector>

// One entered span whose neighbour rows are being searched.
struct SpanFrame
{
    int y;
    int left;
    int right;
    int next;   // the next column of the span to look at for a neighbour span
    bool below; // searching the row below (after the row above)
};

// The columns a span may widen to, the lowest row a span above may start in and the
// highest one a span below may (all inclusive), and the distance from a row to its
// neighbour rows. A start outside them is still taken.
struct SpanReach
{
    int minX;
    int maxX;
    int minY;
    int maxY;
    int rowStep;
};

// Floods from (x, y) using frames as the stack (cleared first). widens(x, y) decides
// whether a span grows over a pixel of its row; enter(left, right, y) takes the span
// and returns false to end the whole flood; starts(x, y) decides whether a pixel of a
// neighbour row starts a span. False when enter ended the flood.
template <typename Widens, typename Enter, typename Starts>
inline bool FloodSpansInRecursiveOrder(std::vector<SpanFrame> &frames, int x, int y, const SpanReach &reach,
                                       Widens &&widens, Enter &&enter, Starts &&starts)
{
    auto take = [&](int sx, int sy)
    {
        int left = sx;
        int right = sx;
        while (left > reach.minX && widens(left - 1, sy))
            left--;
        while (right < reach.maxX && widens(right + 1, sy))
            right++;
        if (!enter(left, right, sy))
            return false;
        frames.push_back({sy, left, right, left, false});
        return true;
    };

    frames.clear();
    if (!take(x, y))
        return false;
    while (!frames.empty())
    {
        const SpanFrame frame = frames.back();
        const int ny = frame.below ? frame.y + reach.rowStep : frame.y - reach.rowStep;
        const bool rowExists = frame.below ? ny <= reach.maxY : ny >= reach.minY;
        int k = frame.next;
        if (rowExists)
            while (k <= frame.right && !starts(k, ny))
                k++;
        if (rowExists && k <= frame.right)
        {
            frames.back().next = k + 1;
            if (!take(k, ny))
                return false;
        }
        else if (!frame.below)
        {
            frames.back().below = true;
            frames.back().next = frame.left;
        }
        else
            frames.pop_back();
    }
    return true;
}
