// The brush cursors: which pixels of the frame each preview marks, in the contrast
// colours, and that none of them touches the simulation.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "graphics/RendererScene.h"
#include "screens/game/Brush.h"
#include "screens/game/EllipseBrush.h"

namespace
{
using PixelSet = std::set<std::pair<int, int>>;

class BrushCursorTest : public RendererScene
{
protected:
    // Every pixel of the simulation area that is not black.
    static PixelSet Marked()
    {
        PixelSet marked;
        for (int y = 0; y < YRES; y++)
            for (int x = 0; x < XRES; x++)
                if (canvas->GetFrame()[y * WINDOWW + x] != 0)
                    marked.insert({x, y});
        return marked;
    }
    static PixelSet Line(int x1, int y1, int x2, int y2)
    {
        PixelSet line;
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++)
                line.insert({x, y});
        return line;
    }
    static PixelSet Union(std::vector<PixelSet> parts)
    {
        PixelSet all;
        for (const PixelSet &part : parts)
            all.insert(part.begin(), part.end());
        return all;
    }

    Brush brush{ui::Point(4, 4)};
};

struct RectCase
{
    ui::Point from, to;
    PixelSet expected;
};

TEST_F(BrushCursorTest, RectangleOutlinesByTheirSides)
{
    const std::vector<RectCase> cases = {
        {{50, 60}, {50, 60}, {{50, 60}}},
        // Height 1: the top and bottom lines and no sides.
        {{10, 20}, {15, 21}, Union({Line(10, 20, 15, 20), Line(10, 21, 15, 21)})},
        // Width 0: the right side only.
        {{30, 10}, {30, 14}, Line(30, 10, 30, 14)},
        // Corners in any order give the same outline.
        {{120, 90}, {100, 80},
         Union({Line(100, 80, 120, 80), Line(100, 90, 120, 90), Line(100, 81, 100, 89), Line(120, 81, 120, 89)})},
    };
    for (const RectCase &c : cases)
    {
        canvas->Clear();
        brush.RenderRect(ren.get(), c.from, c.to);
        EXPECT_EQ(Marked(), c.expected) << c.from.X << "," << c.from.Y << " " << c.to.X << "," << c.to.Y;
    }
}

TEST_F(BrushCursorTest, LineFillCrossAndPointOutline)
{
    brush.RenderLine(ren.get(), ui::Point(10, 10), ui::Point(40, 10));
    EXPECT_EQ(Marked(), Line(10, 10, 40, 10));

    canvas->Clear();
    brush.RenderFill(ren.get(), ui::Point(100, 100));
    EXPECT_EQ(Marked(), Union({Line(95, 100, 99, 100), Line(101, 100, 105, 100), Line(100, 95, 100, 99),
                               Line(100, 101, 100, 105)}));

    canvas->Clear();
    EllipseBrush ellipse(ui::Point(4, 4));
    ellipse.RenderPoint(ren.get(), ui::Point(200, 200));
    PixelSet outline;
    for (int cy = 0; cy < 9; cy++)
        for (int cx = 0; cx < 9; cx++)
            if (ellipse.GetOutline()[cy * 9 + cx])
                outline.insert({200 - 4 + cx, 200 - 4 + cy});
    EXPECT_EQ(outline.size(), 20u);
    EXPECT_EQ(Marked(), outline);
}

TEST_F(BrushCursorTest, ContrastColoursAndTheAreaEdge)
{
    // Light grey over black, dark grey over white.
    canvas->GetFrame()[10 * WINDOWW + 12] = 0xFFFFFF;
    brush.RenderLine(ren.get(), ui::Point(10, 10), ui::Point(14, 10));
    EXPECT_EQ(canvas->GetFrame()[10 * WINDOWW + 11], Pixel(0xC0C0C0));
    EXPECT_EQ(canvas->GetFrame()[10 * WINDOWW + 12], Pixel(0x404040));

    // An outline reaching past the area's edge stops at it.
    canvas->Clear();
    brush.RenderPoint(ren.get(), ui::Point(1598, 898));
    for (int y = 890; y < WINDOWH; y++)
        for (int x = XRES; x < WINDOWW; x++)
            ASSERT_EQ(canvas->GetFrame()[y * WINDOWW + x], Pixel(0)) << x << "," << y;
    EXPECT_FALSE(Marked().empty());
    EXPECT_EQ(sim->pmap[898][1598], 0);
}
} // namespace
