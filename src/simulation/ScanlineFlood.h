// The scan-line walk shared by the flood fills that keep their pending pixels on a
// CoordStack: a popped pixel widens into the longest open span of its row within the
// bounds, every pixel of the span is marked visited and filled, and the rows above and
// below are offered to a row pusher. What is open, what a fill does and which pixels of
// a neighbour row are pushed are the caller's.
#pragma once

#include "simulation/FloodWorkspace.h"

// The columns a span may reach and the rows a fill may step into, all inclusive.
// A start pixel outside them is still taken.
struct FloodBounds
{
    int minX;
    int maxX;
    int minY;
    int maxY;
};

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
// acts on each pixel of a span once it is marked. pushRow(left, right, y, step) pushes
// what it chooses of row y + step (-1 above, then +1 below) and returns false to end
// the fill as an overflow. False when the fill ended so; the stack then still holds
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
        int left = x;
        int right = x;
        while (left > bounds.minX && open(left - 1, y))
            left--;
        while (right < bounds.maxX && open(right + 1, y))
            right++;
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
