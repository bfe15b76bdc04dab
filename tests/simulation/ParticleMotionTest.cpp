/*
 * Runs single particles through the velocity and movement steps, and a few through whole frames,
 * and checks where they end up, how fast they still go and what the pixel map says. Most tests
 * hand values straight to one step: `UpdateParticleVelocity` returns gravity through its last two
 * arguments, and `MoveParticle` takes gravity as plain numbers, so either can be tested without
 * the other. All of them work on the fixture's one `sim`, whose modes, fields and element
 * properties they set before placing particles. Tests that loop over cases call `Clear` first, so
 * that no particle of one case blocks the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FrameFixture.h"
#include "common/FloatConversion.h"
#include "simulation/NewtonianGravity.h"

namespace
{
using ParticleMotionTest = FrameTest;

// Fills the pixel rectangle with DMND, an inert solid that nothing displaces.
void Block(int x1, int y1, int x2, int y2)
{
    // Both corners are included, so equal corners fill exactly one pixel.
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            FrameTest::sim->CreatePart(-3, x, y, PT_DMND, -1);
}

TEST_F(ParticleMotionTest, GravityDependsOnTheModeAndTheNewtonianField)
{
    // The field's grids count only while Newtonian gravity is on; the test fills
    // them itself instead of running the worker.
    sim->newtonianGravity->enabled = 1;
    // The grid is stored row by row, so with four-pixel cells pixel (400, 400) is row 100, column
    // 100.
    const int cell = (400 / CELL) * XCELLS + 400 / CELL;
    sim->gravityX[cell] = 1.0f;
    sim->gravityY[cell] = 0.5f;
    struct Case
    {
        int type;
        float gx, gy;
    };
    // The field adds (1.0, 0.5) to an element's own downward gravity: dust gets 0.1 + 0.5 = 0.6.
    // ANAR takes the field with its sign turned, and STKM keeps its own gravity and ignores the
    // field.
    const Case cases[] = {
        {PT_DUST, 1.0f, 0.6f},                                   // its own 0.1 downwards plus the field
        {PT_ANAR, -1.0f, sim->elements[PT_ANAR].Gravity - 0.5f}, // pushed away from masses
        {PT_METL, 0.0f, 0.0f},                                   // solids feel no gravity
        {PT_STKM, 0.0f, sim->elements[PT_STKM].Gravity},
    };
    for (const Case &c : cases)
    {
        sim->Clear();
        // Written again after each `Clear`, so every case sees the same field whatever clearing
        // does to the grids.
        sim->gravityX[cell] = 1.0f;
        sim->gravityY[cell] = 0.5f;
        const int i = Place(c.type, 400, 400);
        P(i).vx = P(i).vy = 0.0f;
        float gx, gy;
        sim->UpdateParticleVelocity(i, c.type, 400, 400, gx, gy);
        EXPECT_FLOAT_EQ(gx, c.gx) << "type " << c.type;
        EXPECT_FLOAT_EQ(gy, c.gy) << "type " << c.type;
    }
    sim->newtonianGravity->enabled = 0;
    sim->Clear();
}

TEST_F(ParticleMotionTest, RadialGravityIsZeroAtItsCentreAndAboutGAway)
{
    // Mode 2 pulls towards the middle of the 1600 by 900 area, (800, 450). There the distance is
    // zero and the pull has no direction, so the result has to be exactly zero; a division by that
    // distance would give NaN and fail these checks.
    sim->gravityMode = 2;
    const float g = sim->elements[PT_DUST].Gravity;
    const int centre = Place(PT_DUST, 800, 450);
    float gx, gy;
    sim->UpdateParticleVelocity(centre, PT_DUST, 800, 450, gx, gy);
    EXPECT_EQ(gx, 0.0f);
    EXPECT_EQ(gy, 0.0f);
    EXPECT_EQ(P(centre).vx, 0.0f);
    EXPECT_EQ(P(centre).vy, 0.0f);

    const int right = Place(PT_DUST, 900, 450);
    sim->UpdateParticleVelocity(right, PT_DUST, 900, 450, gx, gy);
    // A particle right of the centre is pulled left, hence the minus sign. The one above it is
    // pulled down, which is positive because y grows downwards.
    EXPECT_NEAR(gx, -g, 1e-4f);
    EXPECT_EQ(gy, 0.0f);
    const int above = Place(PT_DUST, 800, 350);
    sim->UpdateParticleVelocity(above, PT_DUST, 800, 350, gx, gy);
    EXPECT_NEAR(gy, g, 1e-4f);
}

TEST_F(ParticleMotionTest, LossAdvectionAndTheSpongeException)
{
    sim->gravityMode = 1;
    // The air velocity is indexed by cell, row first. The dust at (100, 100) lies in cell (25, 25)
    // and so feels this 2.0.
    sim->velocityX[100 / CELL][100 / CELL] = 2.0f;
    const int dust = Place(PT_DUST, 100, 100);
    P(dust).vx = 1.0f;
    float gx, gy;
    sim->UpdateParticleVelocity(dust, PT_DUST, 100, 100, gx, gy);
    const Element &el = sim->elements[PT_DUST];
    // The old velocity is scaled by `Loss` first and the air's share is added after that, so the
    // air's part is not damped in the same step.
    EXPECT_FLOAT_EQ(P(dust).vx, 1.0f * el.Loss + el.Advection * 2.0f);

    const int sponge = Place(PT_SPNG, 200, 200); // Loss 0
    P(sponge).vx = 1.0f;
    sim->UpdateParticleVelocity(sponge, PT_SPNG, 200, 200, gx, gy);
    EXPECT_EQ(P(sponge).vx, 0.0f);
    P(sponge).vx = 1.0f;
    // With `FLAG_MOVABLE` set the zero `Loss` is not applied, and the sponge keeps its full
    // velocity.
    P(sponge).flags |= FLAG_MOVABLE;
    sim->UpdateParticleVelocity(sponge, PT_SPNG, 200, 200, gx, gy);
    EXPECT_EQ(P(sponge).vx, 1.0f);
}

TEST_F(ParticleMotionTest, HugeVelocitiesAreCappedAndWallsAreNeverPassed)
{
    sim->gravityMode = 1;
    sim->elements[PT_116].Collision = 1.0f; // keep the velocity through the damping
    // The wall spans the full height, so there is no way round it. Cell 50 starts at pixel 50 * 4
    // = 200.
    for (int cy = 0; cy < YCELLS; cy++)
        SetWall(50, cy, WL_WALL);
    const int i = Place(PT_116, 100, 400);
    P(i).vx = 20000.0f;
    sim->MoveParticle(i, 100, 400, 0.0f, 0.0f, 8, 8);
    EXPECT_EQ(P(i).vx, 10000.0f);
    // Stopped before the wall at x 200, then slid diagonally off the last clear point.
    EXPECT_FLOAT_EQ(P(i).x, 199.0f);
    // The slide may go up or down, so only the distance from row 400 is checked.
    EXPECT_NEAR(std::fabs(P(i).y - 400.0f), 1.0f, 1e-4f);
}

TEST_F(ParticleMotionTest, FastParticlesStopAtWallsFrameAfterFrame)
{
    sim->gravityMode = 1;
    // One wall cell is 4 pixels thick while a frame covers 30, so a mover tested only at its
    // destination could land behind the wall.
    for (int cy = 0; cy < YCELLS; cy++)
        SetWall(50, cy, WL_WALL);
    const int i = Place(PT_116, 120, 400);
    for (int frame = 0; frame < 30; frame++)
    {
        // Set anew each frame, because hitting the wall changes the velocity and the later frames
        // would otherwise test a slow particle.
        P(i).vx = 30.0f;
        StepFrame();
        ASSERT_EQ(P(i).type, PT_116) << "frame " << frame;
        // 199.5 would round to pixel 200, the first one of the wall.
        ASSERT_LT(P(i).x, 199.5f) << "frame " << frame;
    }
}

TEST_F(ParticleMotionTest, TheWrapAroundEdgeCarriesParticlesAcross)
{
    // Wrapping shifts a particle by 1592 pixels, the width of 1600 less a border of 4 on each
    // side.
    sim->edgeMode = 2;
    sim->gravityMode = 1;
    const int i = Place(PT_116, 4, 400);
    P(i).vx = -3.0f;
    sim->MoveParticle(i, 4, 400, 0.0f, 0.0f, 8, 8);
    // The first step, to 2.0, wraps to 1594.0 and the destination 1.0 to 1593.0.
    EXPECT_FLOAT_EQ(P(i).x, 1593.0f);
    // The map has to follow the jump: an entry at the new pixel, none left at the old one.
    EXPECT_EQ(sim->pmap[400][1593], PMAP(i, PT_116));
    EXPECT_EQ(sim->pmap[400][4], 0);
}

TEST_F(ParticleMotionTest, AWrappedStickFigureKeepsItsLegs)
{
    sim->edgeMode = 2;
    sim->gravityMode = 1;
    const int i = Place(PT_STKM, 5, 400);
    P(i).x = 4.2f;
    P(i).vx = -2.0f;
    for (int k = 0; k < 16; k++)
        sim->player.legs[k] = float(k);
    for (float &a : sim->player.accelerations)
        a = 1.0f;
    sim->MoveParticle(i, 4, 400, 0.0f, 0.0f, 8, 8);
    // 2.2 wraps to 1594.2: the pixel moves from 2 to 1594.
    EXPECT_NEAR(P(i).x, 1594.2f, 1e-3f);
    // Even entries of `legs` are x coordinates and shift by 1594 - 2 = 1592 with the body. Odd
    // ones are y coordinates and stay, since the wrap is horizontal. Without the shift the legs
    // would be left at the other edge.
    for (int k = 0; k < 16; k += 2)
    {
        EXPECT_FLOAT_EQ(sim->player.legs[k], float(k) + 1592.0f);
        EXPECT_FLOAT_EQ(sim->player.legs[k + 1], float(k + 1));
    }
    // The velocity drops by the same factor: -2.0 * 0.95 = -1.9.
    EXPECT_FLOAT_EQ(sim->player.accelerations[3], 0.95f);
    EXPECT_FLOAT_EQ(P(i).vx, -1.9f);
    EXPECT_EQ(sim->pmap[400][1594], PMAP(i, PT_STKM));
}

TEST_F(ParticleMotionTest, AStickFigureLeavingTheAreaIsFreed)
{
    sim->gravityMode = 1;
    const int i = Place(PT_STKM, 5, 400);
    sim->pmap[400][5] = PMAP(i, PT_STKM);
    // 5 - 2.5 = 2.5 lies within the four-pixel border, where a particle is removed when the edge
    // does not wrap.
    P(i).vx = -2.5f;
    sim->MoveParticle(i, 5, 400, 0.0f, 0.0f, 8, 8);
    EXPECT_EQ(P(i).type, 0);
    EXPECT_EQ(sim->pmap[400][5], 0);
    // Freeing the particle has to reset the figure's own state too, or the simulation would go on
    // counting a player that has no particle.
    EXPECT_EQ(sim->player.spawned, 0);
}

TEST_F(ParticleMotionTest, BouncingReversesTheBlockedAxis)
{
    sim->gravityMode = 1;
    Element &bouncer = sim->elements[PT_116];
    // Without `Falldown` the particle does not slide aside, which leaves bouncing as its only
    // answer to a blocked pixel.
    bouncer.Falldown = 0;
    bouncer.Collision = -0.5f;
    struct Case
    {
        bool blockXReversed, blockYReversed;
        float vx, vy;
    };
    // From (100, 100) the way to (101, 101) is blocked. Turning x round leads to (99, 101) and is
    // tried first; turning y round leads to (101, 99) and comes next; if both are taken, both axes
    // turn. Only a turned axis is multiplied by `Collision`: 1.0 * -0.5 = -0.5, while the other
    // keeps 1.0.
    const Case cases[] = {
        {false, false, -0.5f, 1.0f},
        {true, false, 1.0f, -0.5f},
        {true, true, -0.5f, -0.5f},
    };
    for (const Case &c : cases)
    {
        sim->Clear();
        Block(101, 101, 101, 101); // the destination
        if (c.blockXReversed)
            Block(99, 101, 99, 101);
        if (c.blockYReversed)
            Block(101, 99, 101, 99);
        const int i = Place(PT_116, 100, 100);
        P(i).vx = 1.0f;
        P(i).vy = 1.0f;
        sim->MoveParticle(i, 100, 100, 0.0f, 0.0f, 5, 5);
        EXPECT_FLOAT_EQ(P(i).vx, c.vx) << c.blockXReversed << c.blockYReversed;
        EXPECT_FLOAT_EQ(P(i).vy, c.vy) << c.blockXReversed << c.blockYReversed;
    }
}

TEST_F(ParticleMotionTest, ABlockedPowderBecomesStagnantAndIsDamped)
{
    // A full 3 by 3 block with its middle taken out again leaves the grain no free neighbour, so
    // it can neither fall nor slide.
    Block(99, 99, 101, 101);
    sim->KillPart(ID(sim->pmap[100][100]));
    sim->pmap[100][100] = 0;
    const int i = Place(PT_SAND, 100, 100);
    P(i).vy = 1.0f;
    sim->MoveParticle(i, 100, 100, 0.0f, 0.3f, 0, 8);
    EXPECT_TRUE(P(i).flags & FLAG_STAGNANT);
    // The blocked velocity of 1.0 is multiplied by `Collision`, which leaves just that factor.
    EXPECT_FLOAT_EQ(P(i).vy, sim->elements[PT_SAND].Collision);
    EXPECT_FLOAT_EQ(P(i).y, 100.0f);

    // A movement that happens clears the mark; no velocity, no movement, no change.
    P(i).vx = P(i).vy = 0.0f;
    sim->MoveParticle(i, 100, 100, 0.0f, 0.3f, 0, 8);
    EXPECT_TRUE(P(i).flags & FLAG_STAGNANT);
}

// A water particle in the middle of a body of water on its row, with a free pixel
// 15 pixels to each side.
int WaterRowWithGaps()
{
    for (int y = 100; y <= 103; y++)
        for (int x = 70; x <= 130; x++)
            if (!(y == 100 && (x == 85 || x == 115)))
                FrameTest::sim->CreatePart(-3, x, y, PT_WATR, -1);
    // Covers the particle from above, so that all eight of its neighbours are water.
    for (int x = 99; x <= 101; x++)
        FrameTest::sim->CreatePart(-3, x, 99, PT_WATR, -1);
    return ID(FrameTest::sim->pmap[100][100]);
}

TEST_F(ParticleMotionTest, StagnantLiquidAmongItsKindLooksOnlyTenPixelsSideways)
{
    for (const bool stagnant : {true, false})
    {
        sim->Clear();
        const int i = WaterRowWithGaps();
        P(i).vy = 1.0f;
        // The gaps are 15 pixels away, beyond the ten a stagnant particle searches, so it stays
        // and keeps its mark. Without the mark the search reaches them, and either side is a valid
        // result.
        P(i).flags = stagnant ? FLAG_STAGNANT : 0;
        UpdateOne(i);
        const int x = PixelOf(P(i).x);
        if (stagnant)
        {
            EXPECT_EQ(x, 100);
            EXPECT_TRUE(P(i).flags & FLAG_STAGNANT);
        }
        else
        {
            EXPECT_TRUE(x == 85 || x == 115) << x;
        }
    }
}

TEST_F(ParticleMotionTest, WithoutGravityALiquidSettlesInsteadOfSpreading)
{
    for (const int mode : {0, 1})
    {
        sim->Clear();
        sim->gravityMode = mode;
        // The floor is wider than the drop, so falling straight down and to both diagonals is
        // blocked. With gravity the water runs along the floor; without it, it stays where it is
        // and is marked stagnant.
        Block(90, 101, 110, 101);
        const int i = Place(PT_WATR, 100, 100);
        P(i).vy = 1.0f;
        UpdateOne(i);
        const int x = PixelOf(P(i).x), y = PixelOf(P(i).y);
        EXPECT_EQ(y, 100) << "mode " << mode;
        if (mode == 0)
        {
            EXPECT_NE(x, 100);
        }
        else
        {
            EXPECT_EQ(x, 100);
            EXPECT_TRUE(P(i).flags & FLAG_STAGNANT);
        }
    }
}

// A closed box of WALL cells, cells 50..70 across and 50..80 down.
void BuildBox()
{
    // The walls take up whole cells: the first free column is 51 * 4 = 204 and the right wall
    // begins at 70 * 4 = 280, which leaves 76 pixels between them.
    for (int c = 50; c <= 70; c++)
    {
        FrameTest::SetWall(c, 50, WL_WALL);
        FrameTest::SetWall(c, 80, WL_WALL);
    }
    for (int c = 50; c <= 80; c++)
    {
        FrameTest::SetWall(50, c, WL_WALL);
        FrameTest::SetWall(70, c, WL_WALL);
    }
}

TEST_F(ParticleMotionTest, PowdersPileAndLiquidsStayInsideAClosedBox)
{
    BuildBox();
    // Inside: pixels 204..279 across, 204..319 down.
    int placed = 0;
    for (int y = 210; y < 240; y++)
        for (int x = 204; x < 280; x++)
        {
            const int type = y < 220 ? PT_SAND : y < 225 ? PT_116 : PT_WATR;
            // Leaving out every third diagonal gives the grains room to move; at most 1520 of the
            // 2280 pixels are filled. Only successful creations are counted, as the totals at the
            // end are compared with this number.
            if ((x + y) % 3 != 0 && sim->CreatePart(-1, x, y, type, -1) >= 0)
                placed++;
        }
    for (int frame = 0; frame < 400; frame++)
        StepFrame();

    int sand = 0, water = 0, plain = 0, lowest = 0;
    int bottomRowFull = 0;
    // The whole area is searched, not just the box, so that a particle that got through a wall is
    // found.
    for (int y = 0; y < YRES; y++)
        for (int x = 0; x < XRES; x++)
        {
            const int t = TYP(sim->pmap[y][x]);
            if (!t)
                continue;
            EXPECT_TRUE(x >= 204 && x < 280 && y >= 204 && y < 320) << "outside the box at " << x << "," << y;
            sand += t == PT_SAND;
            water += t == PT_WATR;
            plain += t == PT_116;
            lowest = std::max(lowest, y);
            bottomRowFull += y == 319;
        }
    // The map holds one entry per pixel, so two particles on the same pixel would make this sum
    // too small, just as a lost one would.
    EXPECT_EQ(sand + water + plain, placed);
    EXPECT_EQ(sim->liveParticleCount, placed);
    EXPECT_EQ(lowest, 319);
    EXPECT_EQ(bottomRowFull, 76); // the floor is covered wall to wall
    // The powders sank through the water to the floor.
    int sandInBottomRows = 0;
    for (int y = 300; y < 320; y++)
        for (int x = 204; x < 280; x++)
            sandInBottomRows += TYP(sim->pmap[y][x]) == PT_SAND;
    EXPECT_GT(sandInBottomRows, sand / 2);
}
} // namespace
