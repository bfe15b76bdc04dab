/*
 * Applies decoration colours to particles through the pixel, brush, line, box and fill tools and
 * compares the packed dcolour afterwards. The pixel tool carries the colour arithmetic, so its
 * modes are checked by value; the shape tools mostly use plain drawing and are checked by which
 * particles were reached. The fill differs in that a frame of screen colours decides where it
 * spreads, while only particles receive the new colour. Colours are packed with alpha in the top
 * byte, then red, green and blue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/game/Brush.h"
#include "screens/game/EllipseBrush.h"
#include "simulation/DecorationMode.h"
#include "simulation/EditingFixture.h"
#include "simulation/Simulation.h"

namespace
{

class DecorationTest : public EditingTest
{
protected:
    // A particle with this decoration at (x, y); its index.
    static int Decorated(int x, int y, unsigned int dcolour)
    {
        const int i = PlaceParticle(*sim, PT_DUST, x, y);
        sim->parts[i].dcolour = dcolour;
        return i;
    }
};

// The tool's channels are given apart and the particle's packed: drawing 10, 20, 30 with alpha 40
// gives 0x280A141E.
struct ModeCase
{
    unsigned int before;
    int r, g, b, a;
    int mode;
    unsigned int after;
};

TEST_F(DecorationTest, ModesChangeTheChannels)
{
    // At full strength a step is 2.55, and 0.5 is added before truncation. Adding to 0x10 gives 16
    // + 2.55 + 0.5 = 19.05, so 0x13, and 0xFE stops at 0xFF. Subtracting from 3 gives 0.95, so 0.
    // These modes keep the particle's alpha, and unknown modes change nothing.
    const std::vector<ModeCase> cases = {
        {0x12345678, 10, 20, 30, 40, DECO_DRAW, 0x280A141E},
        {0x12345678, 10, 20, 30, 40, DECO_CLEAR, 0},
        // (0 + 0.01)·255 + 0.5 = 3.05: one application adds 3.
        {0xFF000000, 255, 0, 0, 255, DECO_ADD, 0xFF030000},
        {0x80FEFE10, 255, 255, 255, 255, DECO_ADD, 0x80FFFF13},
        {0x80010203, 255, 255, 255, 255, DECO_SUBTRACT, 0x80000000},
        // 100·1.01 + 0.5 = 101.5 and 100 / 1.01 + 0.5 = 99.5, truncated.
        {0x40646400, 255, 255, 255, 255, DECO_MULTIPLY, 0x40656500},
        {0x40646400, 255, 255, 255, 255, DECO_DIVIDE, 0x40636300},
        // A tool alpha of 0 leaves the share at 0.
        {0x40646464, 255, 255, 255, 0, DECO_ADD, 0x40646464},
        {0x12345678, 255, 255, 255, 255, 7, 0x12345678},
        {0x12345678, 255, 255, 255, 255, -1, 0x12345678},
    };
    for (const ModeCase &c : cases)
    {
        const int i = Decorated(100, 100, c.before);
        sim->DecoratePixel(100, 100, c.r, c.g, c.b, c.a, c.mode);
        EXPECT_EQ(sim->parts[i].dcolour, c.after) << std::hex << c.before << " mode " << c.mode;
        // The cases share one pixel, so the particle has to go before the next one is placed.
        editing_test::Reset(*sim);
    }
}

TEST_F(DecorationTest, OutOfRangeToolColoursClamp)
{
    const int i = Decorated(50, 50, 0);
    // The channels are cut to 0 through 255 before packing: 300 becomes FF, -5 becomes 00, 128
    // stays 80 and alpha 1000 becomes FF. Unclamped values would spill into neighbouring bytes.
    sim->DecoratePixel(50, 50, 300, -5, 128, 1000, DECO_DRAW);
    EXPECT_EQ(sim->parts[i].dcolour, 0xFFFF0080u);
}

TEST_F(DecorationTest, PhotonIsDecoratedWhenNoParticleIsThere)
{
    const int photon = PlaceParticle(*sim, PT_PHOT, 30, 30);
    // With the particle map empty at this pixel, the tool falls back to the photon map.
    sim->DecoratePixel(30, 30, 1, 2, 3, 4, DECO_DRAW);
    EXPECT_EQ(sim->parts[photon].dcolour, 0x04010203u);
    // Empty pixels and pixels outside the area change nothing and do not fail.
    sim->DecoratePixel(31, 30, 1, 2, 3, 4, DECO_DRAW);
    sim->DecoratePixel(-1, 30, 1, 2, 3, 4, DECO_DRAW);
    sim->DecoratePixel(30, 900, 1, 2, 3, 4, DECO_DRAW);
}

TEST_F(DecorationTest, SmudgeAveragesTheOuterRing)
{
    const int centre = Decorated(20, 20, 0xFF000000);
    // Only the twelve outer pixels with |dx| + |dy| > 2 count.
    Decorated(22, 21, 0xFF0000FF);
    Decorated(18, 18, 0xFF0000FF);
    Decorated(21, 20, 0xFFFFFFFF);        // inner ring: ignored
    Decorated(22, 20, 0xFFFFFFFF);        // two steps straight out: ignored
    PlaceParticle(*sim, PT_DUST, 20, 22); // undecorated: ignored
    sim->DecoratePixel(20, 20, 0, 0, 0, 0, DECO_SMUDGE);
    // Both counted pixels are pure blue and so is their average. Had either white one been
    // included, red and green would be above 0.
    EXPECT_EQ(sim->parts[centre].dcolour, 0xFF0000FFu);
}

TEST_F(DecorationTest, SmudgeOntoAnUndecoratedParticleFades)
{
    const int centre = Decorated(20, 20, 0);
    Decorated(22, 22, 0xFF102030);
    Decorated(18, 19, 0xFF302010);
    sim->DecoratePixel(20, 20, 0, 0, 0, 0, DECO_SMUDGE);
    // The channels 10, 20, 30 and 30, 20, 10 in hexadecimal average to 20 each. The alpha of an
    // undecorated centre ends 3 lower, at FC, whereas a decorated one kept FF.
    EXPECT_EQ(sim->parts[centre].dcolour, 0xFC202020u);
}

TEST_F(DecorationTest, SmudgeLeavesTheColourWithoutDecoratedNeighboursOrNearTheEdge)
{
    const int alone = Decorated(20, 20, 0x11223344);
    PlaceParticle(*sim, PT_DUST, 22, 21);
    sim->DecoratePixel(20, 20, 0, 0, 0, 0, DECO_SMUDGE);
    EXPECT_EQ(sim->parts[alone].dcolour, 0x11223344u);

    // Its neighbour at offset (2, 1) would count anywhere else, so the unchanged colour comes from
    // the nearness to the edge alone.
    const int edge = Decorated(3, 20, 0x11223344);
    Decorated(5, 21, 0xFFFFFFFF);
    sim->DecoratePixel(3, 20, 0, 0, 0, 0, DECO_SMUDGE);
    EXPECT_EQ(sim->parts[edge].dcolour, 0x11223344u);
}

TEST_F(DecorationTest, BrushDecoratesItsSetCellsInsideTheArea)
{
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++)
            Decorated(x, y, 0);
    // With a radius of 1 both ways the ellipse sets the centre and its four direct neighbours,
    // leaving the corners out.
    EllipseBrush plus({1, 1});
    sim->DecorateBrush(1, 1, 0, 0, 0, 255, DECO_DRAW, &plus);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++)
        {
            const bool inPlus = x == 1 || y == 1;
            EXPECT_EQ(sim->parts[ID(sim->pmap[y][x])].dcolour, inPlus ? 0xFF000000u : 0u) << x << "," << y;
        }
    // A brush hanging over the corner and a null brush do nothing outside or at all.
    Brush square({3, 3});
    // The radius of 3 reaches from -3 to 3 around the corner. The part with negative coordinates
    // is dropped, and (2, 2) is still drawn.
    sim->DecorateBrush(0, 0, 0, 0, 255, 255, DECO_DRAW, &square);
    EXPECT_EQ(sim->parts[ID(sim->pmap[2][2])].dcolour, 0xFF0000FFu);
    sim->DecorateBrush(1, 1, 255, 0, 0, 255, DECO_DRAW, nullptr);
    EXPECT_EQ(sim->parts[ID(sim->pmap[1][1])].dcolour, 0xFF0000FFu);
}

TEST_F(DecorationTest, ThinLineColoursOnePastItsEnd)
{
    const int onLine = Decorated(11, 11, 0);
    const int pastEnd = Decorated(11, 12, 0);
    Brush thin({0, 0});
    // The walk stamps (10, 10), (10, 11), (11, 11) and then (11, 12), because the decoration line
    // makes its extra diagonal stamp on the last step too.
    sim->DecorateLine(10, 10, 11, 11, 255, 255, 255, 255, DECO_DRAW, &thin);
    EXPECT_EQ(sim->parts[onLine].dcolour, 0xFFFFFFFFu);
    EXPECT_EQ(sim->parts[pastEnd].dcolour, 0xFFFFFFFFu);
}

TEST_F(DecorationTest, BoxCoversItsCornersAndClipsToTheArea)
{
    const int corner = Decorated(0, 0, 0);
    const int far = Decorated(1599, 899, 0);
    const int outside = Decorated(5, 5, 0x01020304);
    // After clipping, pixels 0 to 4 remain, both ends included, so (5, 5) is the first one
    // outside.
    sim->DecorateBox(-10, -10, 4, 4, 9, 9, 9, 9, DECO_DRAW);
    // Only the last pixel of the area is left of this box.
    sim->DecorateBox(1599, 899, 2000, 2000, 9, 9, 9, 9, DECO_DRAW);
    EXPECT_EQ(sim->parts[corner].dcolour, 0x09090909u);
    EXPECT_EQ(sim->parts[far].dcolour, 0x09090909u);
    EXPECT_EQ(sim->parts[outside].dcolour, 0x01020304u);
}

// Supplies a black frame the size of the window. It is wider than one row of particles needs to
// be, so pixels are addressed with WINDOWW as the row length.
class DecorateFillTest : public DecorationTest
{
protected:
    void SetUp() override
    {
        DecorationTest::SetUp();
        frame.assign(std::size_t(WINDOWW) * WINDOWH, 0x000000);
    }
    // Both corners are included and nothing is clipped, so the rectangle must lie within the
    // frame.
    void PaintFrame(int x1, int y1, int x2, int y2, std::uint32_t colour)
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                frame[std::size_t(y) * WINDOWW + x] = colour;
    }
    std::vector<std::uint32_t> frame;
};

TEST_F(DecorateFillTest, ColourRuleIsAChannelSumBelow15)
{
    // The channels are 10, 11 and 12. Against 10, 11, 27 the differences sum to exactly 15, which
    // no longer matches.
    frame[std::size_t(7) * WINDOWW + 5] = 0x0A0B0C;
    EXPECT_TRUE(sim->DecorationColourMatches(frame.data(), 5, 7, 5, 7, 10));    // 5 + 4 + 2
    EXPECT_FALSE(sim->DecorationColourMatches(frame.data(), 5, 7, 10, 11, 27)); // 15
    EXPECT_FALSE(sim->DecorationColourMatches(frame.data(), -1, 7, 0, 0, 0));
    EXPECT_FALSE(sim->DecorationColourMatches(nullptr, 5, 7, 10, 11, 12));
}

TEST_F(DecorateFillTest, FillCrossesMatchingBackgroundButNotOtherColours)
{
    // A white band separates the left half from the right; both are black.
    PaintFrame(800, 0, 800, 899, 0xFFFFFF);
    const int near = Decorated(100, 100, 0);
    // No particles lie between this one and the start, which shows that the fill follows the
    // frame's colour and not a chain of particles.
    const int far = Decorated(700, 800, 0);
    const int beyond = Decorated(900, 100, 0);
    const int onBand = Decorated(800, 100, 0);
    // The start is followed by the new colour with its alpha, 200 or C8, and last by the
    // background colour to be matched.
    sim->DecorateFill(frame.data(), 10, 10, 1, 2, 3, 200, 0, 0, 0);
    EXPECT_EQ(sim->parts[near].dcolour, 0xC8010203u);
    EXPECT_EQ(sim->parts[far].dcolour, 0xC8010203u);
    EXPECT_EQ(sim->parts[beyond].dcolour, 0u);
    EXPECT_EQ(sim->parts[onBand].dcolour, 0u);
}

TEST_F(DecorateFillTest, StartThatDoesNotMatchDoesNothing)
{
    const int i = Decorated(10, 10, 0);
    // Black differs from (10, 5, 0) by 15, just enough to stop the fill at its first pixel.
    sim->DecorateFill(frame.data(), 10, 10, 1, 2, 3, 255, 10, 5, 0);
    EXPECT_EQ(sim->parts[i].dcolour, 0u);
    sim->DecorateFill(frame.data(), -5, 10, 1, 2, 3, 255, 0, 0, 0);
    sim->DecorateFill(nullptr, 10, 10, 1, 2, 3, 255, 0, 0, 0);
    EXPECT_EQ(sim->parts[i].dcolour, 0u);
}

TEST_F(DecorateFillTest, WholeUniformFrameFitsTheStack)
{
    // The largest region there is, from a corner: every row's span leaves the row
    // below pending, just inside the stack's limit.
    const int first = Decorated(0, 0, 0);
    // The corner opposite the start is coloured only if the fill crosses the entire area.
    const int last = Decorated(1599, 899, 0);
    sim->DecorateFill(frame.data(), 0, 0, 255, 0, 0, 255, 0, 0, 0);
    EXPECT_EQ(sim->parts[first].dcolour, 0xFFFF0000u);
    EXPECT_EQ(sim->parts[last].dcolour, 0xFFFF0000u);
}
} // namespace
