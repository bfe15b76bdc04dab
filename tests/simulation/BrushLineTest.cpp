#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "simulation/BrushLine.h"

namespace
{
using Path = std::vector<std::pair<int, int>>;

Path Walk(int x1, int y1, int x2, int y2, ExtraStamp extra)
{
    Path path;
    WalkBrushLine(x1, y1, x2, y2, extra, [&](int x, int y) { path.push_back({x, y}); });
    return path;
}

struct LineCase
{
    int x1, y1, x2, y2;
    ExtraStamp extra;
    Path path;
};

TEST(BrushLineTest, StampsInWalkOrder)
{
    const std::vector<LineCase> cases = {
        // Thin lines fill every diagonal step; wide brushes only stamp the centres.
        {0, 0, 3, 1, ExtraStamp::UntilEnd, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}},
        {0, 0, 3, 1, ExtraStamp::Never, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        // Walked from the smaller major coordinate whatever the order of the end points.
        {3, 1, 0, 0, ExtraStamp::Never, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        // y is the major axis when the line is steeper than 45 degrees.
        {5, 0, 4, 3, ExtraStamp::UntilEnd, {{5, 0}, {5, 1}, {4, 1}, {4, 2}, {4, 3}}},
        // The end test keeps the extra stamp of the last step inside the line ...
        {0, 0, 1, 1, ExtraStamp::UntilEnd, {{0, 0}, {0, 1}, {1, 1}}},
        // ... which the decoration line leaves out: one stamp past the end.
        {0, 0, 1, 1, ExtraStamp::Always, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
        {2, 2, 2, 2, ExtraStamp::UntilEnd, {{2, 2}}},
        {0, 3, 2, 3, ExtraStamp::UntilEnd, {{0, 3}, {1, 3}, {2, 3}}},
    };
    for (const LineCase &c : cases)
        EXPECT_EQ(Walk(c.x1, c.y1, c.x2, c.y2, c.extra), c.path)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " extra " << int(c.extra);
}
} // namespace
