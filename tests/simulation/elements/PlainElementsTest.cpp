/*
 * Checks the eraser icon built by Element_NONE::MakeIcon and the colours that the lava graphics
 * function returns. The icon tests take ownership of the returned image in a unique_ptr and read
 * its pixels row by row, at index y * width + x. The lava test builds a bare Particle without
 * placing it in the simulation and calls the graphics function through the element's record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_NONE.h"

namespace
{
TEST(EraserIconTest, IsARedCrossOfTwoPixelWideDiagonals)
{
    std::unique_ptr<ImageBuffer> icon(Element_NONE::MakeIcon(26, 14));
    ASSERT_EQ(icon->Width, 26);
    ASSERT_EQ(icon->Height, 14);
    // Row 3 holds pixels 9, 10 and 16, 17. Each row down shifts one pair right and the other left
    // by one, so in rows 6 and 7 the pairs overlap at x = 13 and leave three pixels instead of
    // four.
    const std::set<std::pair<int, int>> red = {
        {9, 3},  {10, 3}, {16, 3}, {17, 3}, {10, 4}, {11, 4}, {15, 4}, {16, 4},  {11, 5},  {12, 5},
        {14, 5}, {15, 5}, {12, 6}, {13, 6}, {14, 6}, {12, 7}, {13, 7}, {14, 7},  {11, 8},  {12, 8},
        {14, 8}, {15, 8}, {10, 9}, {11, 9}, {15, 9}, {16, 9}, {9, 10}, {10, 10}, {16, 10}, {17, 10},
    };
    for (int y = 0; y < 14; y++)
        for (int x = 0; x < 26; x++)
            EXPECT_EQ(icon->Buffer[y * 26 + x], red.count({x, y}) ? 0xFE0000u : 0u) << x << "," << y;
}

// At 11 pixels wide nothing may be drawn at all, while a cross too tall for its image must lose
// its lower rows without writing outside the buffer.
TEST(EraserIconTest, NarrowAndTinyIconsStayInsideTheImage)
{
    std::unique_ptr<ImageBuffer> narrow(Element_NONE::MakeIcon(11, 14));
    for (int k = 0; k < 11 * 14; k++)
        EXPECT_EQ(narrow->Buffer[k], 0u);
    // A wide icon draws rows that reach past its sides and bottom; they are clipped.
    std::unique_ptr<ImageBuffer> wide(Element_NONE::MakeIcon(80, 6));
    int red = 0;
    for (int k = 0; k < 80 * 6; k++)
        red += wide->Buffer[k] == 0xFE0000u;
    EXPECT_EQ(red, 4 * 3); // rows 3, 4 and 5, four pixels each
}

TEST(EraserIconTest, IsTheRecordsIconMaker)
{
    auto sim = std::make_unique<Simulation>();
    EXPECT_EQ(sim->elements[PT_NONE].IconGenerator, &Element_NONE::MakeIcon);
    EXPECT_EQ(sim->elements[PT_DMND].IconGenerator, nullptr);
}

TEST(LavaGraphicsTest, BrightensWithLife)
{
    auto sim = std::make_unique<Simulation>();
    Renderer renderer(nullptr, sim.get());
    struct Case
    {
        int life, r, g, b;
    };
    // The values fit red and green rising by one per unit of life and blue by a half, up to 255,
    // 192 and 128: life 64 gives 80 + 64 = 144 and 16 + 32 = 48. Life 400 looks like 224 because
    // the caps are already reached.
    for (const Case c :
         {Case{0, 224, 80, 16}, Case{64, 255, 144, 48}, Case{224, 255, 192, 128}, Case{400, 255, 192, 128}})
    {
        Particle p{};
        p.type = PT_LAVA;
        p.life = c.life;
        // The mode starts as PMODE_FLAT, so the last check also shows that the function keeps the
        // flag it was given and adds its own.
        int mode = PMODE_FLAT, ca = 255, cr = 0, cg = 0, cb = 0, fa = 0, fr = 0, fg = 0, fb = 0;
        const int cached = sim->elements[PT_LAVA].Graphics(&renderer, &p, 10, 10, &mode, &ca, &cr, &cg, &cb,
                                                           &fa, &fr, &fg, &fb);
        EXPECT_EQ(cached, 0);
        EXPECT_EQ(cr, c.r) << c.life;
        EXPECT_EQ(cg, c.g) << c.life;
        EXPECT_EQ(cb, c.b) << c.life;
        EXPECT_EQ(fa, 40);
        EXPECT_EQ(fr, c.r);
        EXPECT_EQ(fg, c.g);
        EXPECT_EQ(fb, c.b);
        EXPECT_EQ(mode, PMODE_FLAT | FIRE_ADD | PMODE_BLUR);
    }
}
} // namespace
