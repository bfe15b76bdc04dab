/*
 * Checks the drawing calls of Simulation, from single points, rectangles, brushes, lines and boxes
 * to flood fills, by the pixels they leave behind. A test places particles or walls, calls a
 * drawing method and reads the particle map, the photon map or the particle slots, often as a set
 * of pixels. The simulation is shared by the suite, so tests that draw several times reset it in
 * between. Return values are no uniform success flag: a complete rectangle gives 1, a complete
 * brush 0, and a flood gives 1 both when it fills and when it is refused, so the pixels are
 * checked too.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "screens/game/Brush.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/TriangleBrush.h"
#include "simulation/EditingFixture.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
using editing_test::PixelSet;
using editing_test::PixelsOf;

// Adds the elements these tests need beyond the base fixture, and two helpers that turn the
// particle map and a brush bitmap into comparable pixel sets.
class ParticleDrawingTest : public EditingTest
{
protected:
    static void SetUpTestSuite()
    {
        // The base set-up has to come first, since the lines below already use sim.
        EditingTest::SetUpTestSuite();
        editing_test::Define(*sim, PT_LIGH, TYPE_SOLID);
        editing_test::Define(*sim, PT_TESC, TYPE_SOLID | PROP_CONDUCTS);
        // Runs after the definitions so that the table is built with the new elements in place.
        sim->InitMoveTable();
    }

    // The particle-map pixels of a type within the square of side 2·half + 1 around (x, y).
    static PixelSet Near(int type, int x, int y, int half)
    {
        // The square may reach over the edge of the area, so InArea must be tested before the map
        // is indexed. Around (0, 300) with half 2, the columns start at -2.
        PixelSet pixels;
        for (int py = y - half; py <= y + half; py++)
            for (int px = x - half; px <= x + half; px++)
                if (InArea(px, py) && TYP(sim->pmap[py][px]) == type)
                    pixels.insert({px, py});
        return pixels;
    }

    // The pixels a brush should cover when centred on (x, y). The bitmap is stored row by row and
    // its centre sits at the radius, so for radius (4, 3) at (300, 300) bitmap cell (0, 0) is
    // pixel (296, 297). Nothing is clipped, so the brush must fit inside the area.
    static PixelSet BrushPixels(Brush &brush, int x, int y)
    {
        PixelSet pixels;
        const unsigned char *bitmap = brush.GetBitmap();
        for (int j = 0; j < brush.GetSize().Y; j++)
            for (int i = 0; i < brush.GetSize().X; i++)
                if (bitmap[j * brush.GetSize().X + i])
                    pixels.insert({x + i - brush.GetRadius().X, y + j - brush.GetRadius().Y});
        return pixels;
    }
};

TEST_F(ParticleDrawingTest, RadiusFormFillsTheWholeRectangle)
{
    // Radii 2 and 1 span 5 by 3 pixels, with the centre row and column counted once.
    EXPECT_EQ(sim->CreatePartsRadius(100, 100, 2, 1, PT_DUST, 0), 1);
    PixelSet expected;
    for (int y = 99; y <= 101; y++)
        for (int x = 98; x <= 102; x++)
            expected.insert({x, y});
    EXPECT_EQ(Near(PT_DUST, 100, 100, 5), expected);

    // A negative radius makes an empty rectangle: nothing is drawn, and with no failed pixel the
    // result is still 1.
    EXPECT_EQ(sim->CreatePartsRadius(200, 200, 2, -1, PT_DUST, 0), 1);
    EXPECT_TRUE(Near(PT_DUST, 200, 200, 5).empty());
    // Reaching over the edge counts as a failed creation.
    EXPECT_EQ(sim->CreatePartsRadius(0, 300, 1, 0, PT_DUST, 0), 0);
    // The column at x = -1 is lost, while the two columns inside the area are still drawn.
    EXPECT_EQ(Near(PT_DUST, 0, 300, 2), (PixelSet{{0, 300}, {1, 300}}));
}

TEST_F(ParticleDrawingTest, HugeRectanglesAreCutToTheArea)
{
    // The range has to be cut before the loop, or it would visit over two billion columns. The
    // parts cut off count as a failure, hence 0 although the whole row is filled.
    EXPECT_EQ(sim->CreatePartsRadius(800, 450, 1 << 30, 0, PT_DUST, 0), 0);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST).size(), std::size_t(XRES));
    // Erasing outside the area is no failure.
    EXPECT_EQ(sim->CreatePartsRadius(800, 450, 2147483647, 0, 0, 0), 1);
    EXPECT_TRUE(PixelsOf(*sim, PT_DUST).empty());
    // The box is 4294967295 pixels wide, more than an int can hold, so the corners must be clamped
    // before any width is computed from them.
    sim->CreatePartBox(-2147483647, 10, 2147483647, 10, PT_SAND, 0);
    EXPECT_EQ(PixelsOf(*sim, PT_SAND).size(), std::size_t(XRES));
}

TEST_F(ParticleDrawingTest, BrushFormFillsTheBrushCellsInsideTheArea)
{
    // Two shapes whose bitmaps leave some cells empty, so filling the whole bounding rectangle
    // would not pass.
    for (Brush *brush : std::initializer_list<Brush *>{new EllipseBrush({4, 3}), new TriangleBrush({5, 5})})
    {
        editing_test::Reset(*sim);
        EXPECT_EQ(sim->CreatePartsBrush(300, 300, PT_SAND, brush, 0), 0);
        EXPECT_EQ(Near(PT_SAND, 300, 300, 10), BrushPixels(*brush, 300, 300));
        // The loop owns the brushes; CreatePartsBrush only borrows the pointer.
        delete brush;
    }
    Brush square({3, 3});
    editing_test::Reset(*sim);
    // The 7 by 7 square hangs over the lower left corner: columns -2 to 4 keep 0 to 4, and rows
    // 895 to 901 keep 895 to 899.
    sim->CreatePartsBrush(1, 898, PT_SAND, &square, 0);
    EXPECT_EQ(PixelsOf(*sim, PT_SAND).size(), 5u * 5u);
    // A null brush is accepted and gives 0.
    EXPECT_EQ(sim->CreatePartsBrush(1, 1, PT_SAND, nullptr, 0), 0);
}

TEST_F(ParticleDrawingTest, BrushRowsAreDrawnFromTheBottomUp)
{
    // One pixel wide and five high, covering rows 48 to 52.
    Brush column({0, 2});
    sim->CreatePartsBrush(50, 50, PT_DUST, &column, 0);
    // Slots are handed out in order, so the bottom pixel got the first one.
    EXPECT_LT(ID(sim->pmap[52][50]), ID(sim->pmap[51][50]));
    EXPECT_LT(ID(sim->pmap[51][50]), ID(sim->pmap[50][50]));
}

TEST_F(ParticleDrawingTest, ReplaceModeReplacesOnlyTheSelectedType)
{
    PlaceParticle(*sim, PT_WATR, 10, 10);
    PlaceParticle(*sim, PT_SAND, 11, 10);
    sim->replaceModeSelected = PT_WATR;
    // The -1 passed to the next call makes it take these stored flags instead of flags of its own.
    sim->replaceModeFlags = REPLACE_MODE;
    // The result is 1 although the sand and the empty pixel were left as they were.
    EXPECT_EQ(sim->CreatePartsRadius(11, 10, 1, 0, PT_DUST, -1), 1);
    EXPECT_EQ(TYP(sim->pmap[10][10]), PT_DUST);
    EXPECT_EQ(TYP(sim->pmap[10][11]), PT_SAND);
    EXPECT_EQ(sim->pmap[10][12], 0); // nothing is created on an empty pixel

    // With no selected type anything is replaced, but a lone photon is not.
    sim->replaceModeSelected = 0;
    // Photons are kept in a map of their own, so this pixel still counts as empty in pmap.
    PlaceParticle(*sim, PT_PHOT, 13, 10);
    sim->CreatePartsRadius(12, 10, 1, 0, PT_WATR, REPLACE_MODE);
    EXPECT_EQ(TYP(sim->pmap[10][11]), PT_WATR);
    EXPECT_EQ(sim->pmap[10][13], 0);
    EXPECT_EQ(TYP(sim->photons[10][13]), PT_PHOT);
    // Replacing with type 0 only removes.
    sim->CreatePartWithMode(11, 10, 0, REPLACE_MODE);
    EXPECT_EQ(sim->pmap[10][11], 0);
}

TEST_F(ParticleDrawingTest, SpecificDeleteRemovesOnlyTheSelectedType)
{
    PlaceParticle(*sim, PT_WATR, 10, 10);
    PlaceParticle(*sim, PT_SAND, 11, 10);
    PlaceParticle(*sim, PT_WATR, 12, 10);
    sim->replaceModeSelected = PT_WATR;
    // The dust given here is not drawn: the matching pixels end up empty rather than replaced.
    sim->CreatePartsRadius(11, 10, 1, 0, PT_DUST, SPECIFIC_DELETE);
    EXPECT_EQ(sim->pmap[10][10], 0);
    EXPECT_EQ(TYP(sim->pmap[10][11]), PT_SAND);
    EXPECT_EQ(sim->pmap[10][12], 0);
    // The eraser takes everything, whatever is selected.
    sim->CreatePartsRadius(11, 10, 1, 0, 0, SPECIFIC_DELETE);
    EXPECT_EQ(sim->pmap[10][11], 0);
}

TEST_F(ParticleDrawingTest, EraserTakesThePhotonFirst)
{
    // The slot index is kept to show that the first erase leaves this very particle, and that the
    // second one frees its slot.
    const int dust = PlaceParticle(*sim, PT_DUST, 20, 20);
    PlaceParticle(*sim, PT_PHOT, 20, 20);
    // Each call removes one layer, so a pixel holding both a photon and a particle takes two.
    sim->CreatePartWithMode(20, 20, 0, 0);
    EXPECT_EQ(sim->photons[20][20], 0);
    EXPECT_EQ(ID(sim->pmap[20][20]), dust);
    sim->CreatePartWithMode(20, 20, 0, 0);
    EXPECT_EQ(sim->pmap[20][20], 0);
    EXPECT_EQ(sim->parts[dust].type, 0);
}

TEST_F(ParticleDrawingTest, LightningMakesOneParticleAndPauses)
{
    sim->currentTick = 100;
    Brush brush({3, 3});
    // A brush of 7 by 7 pixels still makes a single particle, at its centre.
    EXPECT_EQ(sim->CreatePartsBrush(400, 400, PT_LIGH, &brush, 0), 0);
    EXPECT_EQ(Near(PT_LIGH, 400, 400, 5), (PixelSet{{400, 400}}));
    // The life equals the sum of both radii, 3 + 3.
    EXPECT_EQ(sim->parts[ID(sim->pmap[400][400])].life, 6);
    // The pause matches a quarter of the life in whole ticks: 6 / 4 gives 1, so lightning is
    // possible again from tick 101.
    EXPECT_EQ(sim->lightningRecreate, 101);
    // Refused within the pause.
    EXPECT_EQ(sim->CreatePartsBrush(500, 400, PT_LIGH, &brush, 0), 1);
    EXPECT_EQ(sim->CreatePartsRadius(500, 400, 3, 3, PT_LIGH, 0), 1);
    // All three forms share the pause and answer 1 when refused.
    EXPECT_EQ(sim->CreatePartPoint(500, 400, PT_LIGH, 0), 1);
    EXPECT_TRUE(PixelsOf(*sim, PT_LIGH).size() == 1);

    // The pause ends on the stored tick itself, not one later.
    sim->currentTick = 101;
    // This form answers 1 for a refusal as well, so the life read below is what shows that a
    // particle was made.
    EXPECT_EQ(sim->CreatePartsRadius(600, 400, 30, 30, PT_LIGH, 0), 1);
    // The radii add up to 60, but the life stops at 55, and 55 / 4 gives the pause of 13.
    EXPECT_EQ(sim->parts[ID(sim->pmap[400][600])].life, 55);
    EXPECT_EQ(sim->lightningRecreate, 101 + 13);
}

TEST_F(ParticleDrawingTest, TeslaPowerGrowsWithTheRadius)
{
    struct Case
    {
        int r; // on both axes
        int power;
    };
    // The expected power is 4 * (rx + ry) + 7, at most 300. Radius 20 gives 167, 36 gives 295,
    // still under the limit, and 100 would give 807.
    for (const Case c : {Case{0, 7}, Case{20, 167}, Case{36, 295}, Case{100, 300}})
    {
        editing_test::Reset(*sim);
        sim->CreatePartsRadius(800, 450, c.r, c.r, PT_TESC, 0);
        EXPECT_EQ(sim->parts[ID(sim->pmap[450][800])].tmp, c.power) << c.r;
    }
    editing_test::Reset(*sim);
    EllipseBrush brush({10, 10});
    sim->CreatePartsBrush(800, 450, PT_TESC, &brush, 0);
    // Read at the top rim of the ellipse, showing that pixels away from the centre get the power
    // of the full radius: 4 * 20 + 7 = 87.
    EXPECT_EQ(sim->parts[ID(sim->pmap[440][800])].tmp, 87);
    sim->CreatePartPoint(700, 450, PT_TESC, 0);
    EXPECT_EQ(sim->parts[ID(sim->pmap[450][700])].tmp, 7);
}

TEST_F(ParticleDrawingTest, ElementValueRidesInTheUpperBits)
{
    // The element type sits in the low 8 bits and the value 42 above them.
    sim->CreatePartPoint(30, 30, PT_TESC | (42 << 8), 0);
    // The point form's Tesla power replaces the value drawn with.
    EXPECT_EQ(sim->parts[ID(sim->pmap[30][30])].tmp, 7);
    editing_test::Define(*sim, PT_FILT, TYPE_SOLID);
    // FILT keeps the value, which shows that it does arrive in tmp when nothing replaces it.
    sim->CreatePartPoint(31, 30, PT_FILT | (42 << 8), 0);
    EXPECT_EQ(sim->parts[ID(sim->pmap[30][31])].tmp, 42);
}

TEST_F(ParticleDrawingTest, PlainLineIsFourConnected)
{
    // Each step moves along one axis only, so the line takes five pixels instead of four, passing
    // (1, 0) before (1, 1).
    sim->DrawPartLine(0, 0, 3, 1, PT_DUST);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST), (PixelSet{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(ParticleDrawingTest, BrushLineStampsCentresOnlyForWideBrushes)
{
    // A brush of one pixel keeps the extra corner pixel (11, 11), because without it the line
    // would be joined only diagonally.
    Brush dot({0, 0});
    sim->CreatePartLineBrush(10, 10, 13, 11, PT_DUST, &dot, 0);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST), (PixelSet{{10, 10}, {11, 10}, {11, 11}, {12, 11}, {13, 11}}));

    editing_test::Reset(*sim);
    Brush wide({1, 0});
    sim->CreatePartLineBrush(10, 10, 13, 11, PT_DUST, &wide, 0);
    // Centres (10, 10), (11, 10), (12, 11), (13, 11), each one pixel wider on both sides.
    EXPECT_EQ(PixelsOf(*sim, PT_DUST),
              (PixelSet{{9, 10}, {10, 10}, {11, 10}, {12, 10}, {11, 11}, {12, 11}, {13, 11}, {14, 11}}));
    // No result is asserted here; the call only has to cope with a null brush.
    sim->CreatePartLineBrush(10, 20, 13, 21, PT_DUST, nullptr, 0);
}

TEST_F(ParticleDrawingTest, BoxCoversItsCorners)
{
    // The corners are given in reverse order and must be sorted: columns 10 to 12 and rows 5 to 7
    // make 9 pixels.
    sim->CreatePartBox(12, 7, 10, 5, PT_DUST, 0);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST).size(), 9u);
    // Drawn from the bottom row up.
    EXPECT_LT(ID(sim->pmap[7][10]), ID(sim->pmap[5][10]));
}

TEST_F(ParticleDrawingTest, JaggedLineJoinsItsEnds)
{
    // A fixed seed makes the random path the same on each run.
    SimulationRandom().Seed(3);
    sim->DrawJaggedLine(100, 100, 200, 160, 5, 9, PT_DUST);
    const PixelSet pixels = PixelsOf(*sim, PT_DUST);
    // Only the ends are certain, since the points between them are moved at random.
    EXPECT_TRUE(pixels.count({100, 100}));
    EXPECT_TRUE(pixels.count({200, 160}));
    // A jitter below 1 draws the straight line.
    editing_test::Reset(*sim);
    sim->DrawJaggedLine(10, 10, 13, 11, 3, 0, PT_DUST);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST), (PixelSet{{10, 10}, {11, 10}, {11, 11}, {12, 11}, {13, 11}}));
    editing_test::Reset(*sim);
    // A negative fifth argument draws nothing at all, not even the ends.
    sim->DrawJaggedLine(10, 10, 13, 11, -1, 5, PT_DUST);
    EXPECT_TRUE(PixelsOf(*sim, PT_DUST).empty());
}

TEST_F(ParticleDrawingTest, FloodFillsAClosedBoxUpToItsWalls)
{
    // WALL cells around cells 11..13 by 11..12 (pixels 44..55 by 44..51).
    for (int cx = 10; cx <= 14; cx++)
        sim->wallMap[10][cx] = sim->wallMap[13][cx] = WL_WALL;
    // A wall cell covers 4 by 4 pixels, so the cells left free inside make 12 by 8 pixels.
    for (int cy = 10; cy <= 13; cy++)
        sim->wallMap[cy][10] = sim->wallMap[cy][14] = WL_WALL;
    EXPECT_EQ(sim->FloodParts(50, 48, PT_DUST, -1, 0), 1);
    PixelSet expected;
    for (int y = 44; y <= 51; y++)
        for (int x = 44; x <= 55; x++)
            expected.insert({x, y});
    EXPECT_EQ(PixelsOf(*sim, PT_DUST), expected);
    // Started on the wall or on a particle, the fill is refused.
    EXPECT_EQ(sim->FloodParts(41, 41, PT_DUST, -1, 0), 1);
    // The start pixel now holds dust from the fill above, and a fill with target -1 needs an empty
    // start. The result is 1 again, so the missing sand is the real evidence.
    EXPECT_EQ(sim->FloodParts(50, 48, PT_SAND, -1, 0), 1);
    EXPECT_TRUE(PixelsOf(*sim, PT_SAND).empty());
}

TEST_F(ParticleDrawingTest, FloodRefusalsAtTheStart)
{
    // A creating flood keeps 4 pixels away from each edge: x runs from 4 to 1595, so both 2 and
    // 1596 are refused.
    EXPECT_EQ(sim->FloodParts(2, 2, PT_DUST, -1, 0), 1);
    EXPECT_EQ(sim->FloodParts(1596, 400, PT_DUST, -1, 0), 1);
    // A spark cannot be flooded onto empty pixels.
    EXPECT_EQ(sim->FloodParts(400, 400, PT_SPRK, -1, 0), 1);
    // Each start lies just beyond one edge. It has to be refused before any map is indexed,
    // whichever type and target are combined.
    for (auto [x, y] : {std::pair{-1, 10}, {10, -1}, {1600, 10}, {10, 900}})
    {
        EXPECT_EQ(sim->FloodParts(x, y, PT_DUST, -1, 0), 1) << x << "," << y;
        EXPECT_EQ(sim->FloodParts(x, y, 0, -1, 0), 1) << x << "," << y;
        EXPECT_EQ(sim->FloodParts(x, y, PT_DUST, 0, 0), 1) << x << "," << y;
        EXPECT_EQ(sim->FloodParts(x, y, 0, PT_DUST, 0), 1) << x << "," << y;
        EXPECT_EQ(sim->FloodInstantConductor(x, y, PT_SPRK, PT_INST), 1) << x << "," << y;
    }
    EXPECT_TRUE(PixelsOf(*sim, PT_DUST).empty());
    // Erasing on an empty pixel without a wall has nothing to start from.
    EXPECT_EQ(sim->FloodParts(400, 400, 0, -1, 0), -1);
}

TEST_F(ParticleDrawingTest, EraseFloodWorksAtTheEdgeAndTakesOneBody)
{
    // The row runs up to x = 0, inside the border that a creating flood avoids, because erasing
    // must reach it.
    for (int x = 0; x <= 6; x++)
        PlaceParticle(*sim, PT_DUST, x, 2);
    PlaceParticle(*sim, PT_DUST, 7, 3); // diagonal only
    PlaceParticle(*sim, PT_SAND, 3, 3);
    // With target -1 the erase flood takes the type under its start, here dust. The sand touches
    // the row but is another type, so it stays.
    EXPECT_EQ(sim->FloodParts(2, 2, 0, -1, 0), 1);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST), (PixelSet{{7, 3}}));
    EXPECT_EQ(PixelsOf(*sim, PT_SAND), (PixelSet{{3, 3}}));
}

TEST_F(ParticleDrawingTest, EraseFloodOnAnEmptyPixelErasesTheWallRegion)
{
    // The box is given in pixels and covers wall cells 25 to 29 in cell row 25. The flood starts
    // at (105, 101), in cell 26.
    sim->DrawWallBox(100, 100, 119, 103, WL_WALL);
    // A wall that is not connected to the box, to show that the erasing stays within one region.
    sim->wallMap[40][40] = WL_WALL;
    EXPECT_EQ(sim->FloodParts(105, 101, 0, -1, 0), 1);
    EXPECT_EQ(sim->wallMap[25][25], 0);
    EXPECT_EQ(sim->wallMap[25][29], 0);
    EXPECT_EQ(sim->wallMap[40][40], WL_WALL);
}

TEST_F(ParticleDrawingTest, FloodWhoseCreationsFailEnds)
{
    // In replace mode nothing is made on empty pixels, so the pixels keep matching;
    // a one-cell-wide channel must not hand its pixels back and forth for ever. (The
    // point form reports every replace-mode pixel as drawn.)
    for (int cy = 10; cy <= 30; cy++)
        for (int cx = 10; cx <= 12; cx++)
            if (cx != 11)
                sim->wallMap[cy][cx] = WL_WALL;
    // Caps both ends of the channel, leaving column 11 open from cell row 10 to 30, four pixels
    // wide.
    for (int cx = 10; cx <= 12; cx++)
        sim->wallMap[9][cx] = sim->wallMap[31][cx] = WL_WALL;
    // Returning at all is the main point here, as each pixel stays as empty after its visit as
    // before.
    EXPECT_EQ(sim->FloodParts(45, 60, PT_DUST, -1, REPLACE_MODE), 1);
    EXPECT_TRUE(PixelsOf(*sim, PT_DUST).empty());
}

TEST_F(ParticleDrawingTest, FloodOfTheWholeAreaFitsTheStack)
{
    // Starting in the corner of the allowed range makes the fill cross everything: 1600 - 8 by 900
    // - 8 pixels, about 1.42 million.
    EXPECT_EQ(sim->FloodParts(4, 4, PT_DUST, -1, 0), 1);
    EXPECT_EQ(PixelsOf(*sim, PT_DUST).size(), std::size_t(1592) * 892);
}

// A vertical INST wire in column 100 from row 10 to 30 crossing a horizontal one in row
// 20 from column 90 to 110.
void PlaceInstCross(Simulation &sim)
{
    for (int y = 10; y <= 30; y++)
        PlaceParticle(sim, PT_INST, 100, y);
    // The crossing pixel already belongs to the vertical wire, so it is not placed a second time.
    for (int x = 90; x <= 110; x++)
        if (x != 100)
            PlaceParticle(sim, PT_INST, x, 20);
}

TEST_F(ParticleDrawingTest, InstantConductorJumpsOverACrossingWire)
{
    PlaceInstCross(*sim);
    // Starts at the top of the vertical wire. The spark must get from row 19 to row 21 without
    // entering the wire it crosses.
    EXPECT_EQ(sim->FloodInstantConductor(100, 10, PT_SPRK, PT_INST), 1);
    for (int y = 10; y <= 30; y++)
        if (y != 20)
        {
            EXPECT_EQ(TYP(sim->pmap[y][100]), PT_SPRK) << y;
        }
    // The crossing pixel is included: it stays INST with the rest of the horizontal wire.
    for (int x = 90; x <= 110; x++)
        EXPECT_EQ(TYP(sim->pmap[20][x]), PT_INST) << x;
}

TEST_F(ParticleDrawingTest, InstantConductorSparksAWholeBlock)
{
    // In a solid block every inner pixel has neighbours on all sides, yet none may be mistaken for
    // a crossing and left out. 10 rows of 20 make the 200 sparks expected.
    for (int y = 50; y < 60; y++)
        for (int x = 50; x < 70; x++)
            PlaceParticle(*sim, PT_INST, x, y);
    EXPECT_EQ(sim->FloodInstantConductor(55, 55, PT_SPRK, PT_INST), 1);
    EXPECT_TRUE(PixelsOf(*sim, PT_INST).empty());
    EXPECT_EQ(PixelsOf(*sim, PT_SPRK).size(), 200u);
    // A spark remembers the conductor it replaced in ctype.
    EXPECT_EQ(sim->parts[ID(sim->pmap[50][50])].ctype, PT_INST);
}

TEST_F(ParticleDrawingTest, SparkDrawnOnInstSparksTheWholeBody)
{
    for (int x = 200; x < 260; x++)
        PlaceParticle(*sim, PT_INST, x, 300);
    // A single point in the middle of the wire has to spread both ways to reach all 60 pixels.
    sim->CreatePartPoint(230, 300, PT_SPRK, 0);
    EXPECT_EQ(PixelsOf(*sim, PT_SPRK).size(), 60u);
}

TEST_F(ParticleDrawingTest, SparkFloodOverInstRunsTheInstFloodInsideIt)
{
    // The particle flood's spark on INST starts the INST flood while the particle
    // flood is still running; each keeps its own pending pixels.
    for (int y = 300; y < 310; y++)
        for (int x = 200; x < 260; x++)
            PlaceParticle(*sim, PT_INST, x, y);
    EXPECT_EQ(sim->FloodParts(230, 305, PT_SPRK, PT_INST, 0), 1);
    EXPECT_EQ(PixelsOf(*sim, PT_SPRK).size(), 600u);
    EXPECT_TRUE(PixelsOf(*sim, PT_INST).empty());
}

TEST_F(ParticleDrawingTest, InstantConductorRefusesAnUnreadyStart)
{
    // The start holds a particle, but not of the conductor type asked for.
    PlaceParticle(*sim, PT_METL, 10, 10);
    EXPECT_EQ(sim->FloodInstantConductor(10, 10, PT_SPRK, PT_INST), 1);
    const int inst = PlaceParticle(*sim, PT_INST, 20, 10);
    // A particle whose life has not run down to 0 is not ready to be sparked again.
    sim->parts[inst].life = 3;
    EXPECT_EQ(sim->FloodInstantConductor(20, 10, PT_SPRK, PT_INST), 1);
    // A refusal and a successful flood both answer 1, so the unchanged type shows which one
    // happened.
    EXPECT_EQ(TYP(sim->pmap[10][20]), PT_INST);
}

TEST_F(ParticleDrawingTest, InstantConductorWithFailingSparksEnds)
{
    // With sparks disabled nothing changes and the pixels stay fresh.
    sim->elements[PT_SPRK].Enabled = 0;
    for (int y = 10; y <= 11; y++)
        PlaceParticle(*sim, PT_INST, 100, y);
    // The start is valid, so this is no refusal: 0 says that the flood ran but made no spark.
    EXPECT_EQ(sim->FloodInstantConductor(100, 10, PT_SPRK, PT_INST), 0);
    // The element table belongs to the simulation shared by the suite, so the setting has to be
    // put back for the other tests.
    sim->elements[PT_SPRK].Enabled = 1;
}
} // namespace
