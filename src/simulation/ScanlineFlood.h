// The scan-line flood walks of the fills: a start pixel widens into the longest span
// of its row that the fill accepts, the span is taken, and the rows above and below
// it start further spans. Two visiting orders are kept:
//  - ScanlineFlood, for the fills that keep pending pixels on a CoordStack (property,
//    decoration, particle and INST floods): pixels are popped last in, first out;
//  - FloodSpansInRecursiveOrder, for the fills whose order is that of the recursive
//    form (wall region fill, liquid equalisation, gravity mask): after a span is taken,
//    each pixel of the row above it, left to right, that may start a span enters one,
//    depth first, then the same for the row below. An explicit stack of span frames
//    keeps that order, so a large region cannot overflow the call stack.
// What a fill accepts and does, and its bounds, are the caller's.
#pragma once

#include <vector>

#include "simulation/FloodWorkspace.h"

// The columns a span may widen to, the lowest row the row above a span may be and the
// highest row the row below may be, all inclusive. A start outside them is still taken.
struct FloodBounds
{
    int minX;
    int maxX;
    int minY;
    int maxY;
};

// The span of row y around column x over the columns widens accepts, within the bounds'
// columns (x itself is always part of it).
template <typename Widens>
inline void WidenSpan(int x, int y, const FloodBounds &bounds, Widens &widens, int &left, int &right)
{
    left = x;
    right = x;
    while (left > bounds.minX && widens(left - 1, y))
        left--;
    while (right < bounds.maxX && widens(right + 1, y))
        right++;
}

// --- Pending pixels on a CoordStack ---

// What becomes of a popped pixel that a span has taken since it was pushed: walked
// again as a span of its own, or dropped.
enum class PoppedVisited
{
    Walk,
    Skip,
};

// Pushes every open pixel of columns left..right of row y, left to right; false, with
// the pixels before it pushed, when the stack already holds capacity entries.
template <typename Open>
inline bool PushOpenPixels(CoordStack &stack, int capacity, int left, int right, int y, Open &open)
{
    for (int x = left; x <= right; x++)
    {
        if (!open(x, y))
            continue;
        if (stack.Size() >= capacity)
            return false;
        stack.Push(x, y);
    }
    return true;
}

// Floods from (x, y). open(x, y) decides whether a pixel widens a span and fill(x, y)
// acts on each pixel of a span once it is marked visited. pushRow(left, right, y, step)
// pushes what it chooses of row y + step (-1 above, then +1 below) and returns false to
// end the fill as an overflow. False when the fill ended so; the stack then still holds
// entries, which the lease clears.
template <typename Open, typename Fill, typename PushRow>
inline bool ScanlineFlood(FloodWorkspaces::Lease &lease, int x, int y, const FloodBounds &bounds,
                          PoppedVisited popped, Open &&open, Fill &&fill, PushRow &&pushRow)
{
    CoordStack &stack = lease.Stack();
    VisitedMap &visited = lease.Visited();
    stack.Push(x, y);
    while (!stack.Empty())
    {
        stack.Pop(x, y);
        if (popped == PoppedVisited::Skip && visited.Test(x, y))
            continue;
        int left, right;
        WidenSpan(x, y, bounds, open, left, right);
        for (int px = left; px <= right; px++)
        {
            visited.Mark(px, y);
            fill(px, y);
        }
        if (y > bounds.minY && !pushRow(left, right, y, -1))
            return false;
        if (y < bounds.maxY && !pushRow(left, right, y, +1))
            return false;
    }
    return true;
}

// The common case: every open pixel of the neighbour rows is pushed while the stack
// holds fewer than capacity entries.
template <typename Open, typename Fill>
inline bool ScanlineFlood(FloodWorkspaces::Lease &lease, int x, int y, const FloodBounds &bounds,
                          PoppedVisited popped, int capacity, Open &&open, Fill &&fill)
{
    CoordStack &stack = lease.Stack();
    return ScanlineFlood(lease, x, y, bounds, popped, open, fill,
                         [&](int left, int right, int row, int step)
                         { return PushOpenPixels(stack, capacity, left, right, row + step, open); });
}

// --- The order of the recursive form ---

// One taken span whose neighbour rows are being searched.
struct SpanFrame
{
    int y;
    int left;
    int right;
    int next;   // the next column of the span to look at for a neighbour span
    bool below; // searching the row below (after the row above)
};

// Floods from (x, y) using frames as the stack (cleared first); neighbour rows lie
// rowStep rows away. widens(x, y) decides whether a span grows over a pixel of its row;
// enter(left, right, y) takes the span and returns false to end the whole flood;
// starts(x, y) decides whether a pixel of a neighbour row starts a span. False when
// enter ended the flood.
template <typename Widens, typename Enter, typename Starts>
inline bool FloodSpansInRecursiveOrder(std::vector<SpanFrame> &frames, int x, int y,
                                       const FloodBounds &bounds, int rowStep, Widens &&widens, Enter &&enter,
                                       Starts &&starts)
{
    auto take = [&](int sx, int sy)
    {
        int left, right;
        WidenSpan(sx, sy, bounds, widens, left, right);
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
        const int ny = frame.below ? frame.y + rowStep : frame.y - rowStep;
        const bool rowExists = frame.below ? ny <= bounds.maxY : ny >= bounds.minY;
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
