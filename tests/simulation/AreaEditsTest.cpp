/*
 * Stages particles, walls, signs and air cells in a shared simulation, runs one area tool and
 * reads the maps and particle slots back. Clearing, the property flood, point sampling and the
 * border mode are each driven this way. Map accesses put the row first, and wall, air and gravity
 * data lie on a coarser grid of cells four pixels wide, so pixel 10 belongs to cell 2. Slot
 * indices returned at placement are kept, because a particle can then be checked without going
 * through its map entry.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "simulation/EditingFixture.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{

class AreaEditsTest : public EditingTest
{
protected:
    // Registers the particle at the rounded pixel, then overwrites only its stored position. The
    // map entry stays where placement put it, so a fractional position and its pixel can be tested
    // together.
    static int PlaceAt(int type, float x, float y)
    {
        const int i = PlaceParticle(*sim, type, int(x + 0.5f), int(y + 0.5f));
        sim->parts[i].x = x;
        sim->parts[i].y = y;
        return i;
    }
};

TEST_F(AreaEditsTest, ClearingOnePixelTakesParticlesWithinHalfAPixel)
{
    // Mapped at column 11, row 10, yet its stored position is exactly 0.5 away from (10, 10) on
    // both axes, so the clear must still take it.
    const int inside = PlaceAt(PT_DUST, 10.5f, 9.5f);
    const int photon = PlaceAt(PT_PHOT, 10.0f, 10.0f);
    // At 0.6 below the pixel it lies just beyond the half-pixel reach and is mapped in row 11.
    const int outside = PlaceAt(PT_DUST, 10.0f, 10.6f);
    sim->wallMap[2][2] = WL_WALL;
    sim->electricityMap[2][2] = 5;
    sim->wallMap[2][3] = WL_WALL;
    sim->signs = {Sign("here", 10, 10, 0), Sign("", 10, 10, 0), Sign("next", 11, 10, 0)};
    // The size is added to the start with both ends included, so a width and height of 0 still
    // cover one pixel and its whole cell.
    sim->ClearArea(10, 10, 0, 0);
    EXPECT_EQ(sim->pmap[10][11], 0);
    EXPECT_EQ(sim->photons[10][10], 0);
    EXPECT_EQ(sim->parts[inside].type, 0);
    EXPECT_EQ(sim->parts[photon].type, 0);
    EXPECT_EQ(ID(sim->pmap[11][10]), outside);
    EXPECT_EQ(sim->parts[outside].type, PT_DUST);
    EXPECT_EQ(sim->wallMap[2][2], 0);
    EXPECT_EQ(sim->electricityMap[2][2], 0);
    EXPECT_EQ(sim->wallMap[2][3], WL_WALL);
    // Signs without text stay.
    ASSERT_EQ(sim->signs.size(), 2u);
    EXPECT_EQ(sim->signs[0].text, "");
    EXPECT_EQ(sim->signs[1].text, "next");
}

TEST_F(AreaEditsTest, ClearingGravityWallRaisesTheFlagAndFansKeepTheirVelocity)
{
    sim->wallMap[5][5] = WL_GRAV;
    sim->wallMap[5][6] = WL_FAN;
    sim->fanVelocityX[5][6] = 2.5f;
    // The pixels run from 20 to 27 across and 20 to 23 down, which is exactly cells 5 and 6 of row
    // 5.
    sim->ClearArea(20, 20, 7, 3);
    EXPECT_TRUE(sim->gravityWallChanged);
    EXPECT_EQ(sim->wallMap[5][5], 0);
    EXPECT_EQ(sim->wallMap[5][6], 0);
    EXPECT_EQ(sim->fanVelocityX[5][6], 2.5f);
}

TEST_F(AreaEditsTest, ClearingOverTheEdgeTouchesOnlyTheGrid)
{
    sim->wallMap[0][0] = WL_WALL;
    sim->wallMap[YCELLS - 1][XCELLS - 1] = WL_WALL;
    // The far edge is -50 + 60 = 10, so part of the rectangle lies inside and reaches cell 0.
    sim->ClearArea(-50, -50, 60, 60);
    sim->ClearArea(1590, 890, 100, 100);
    EXPECT_EQ(sim->wallMap[0][0], 0);
    EXPECT_EQ(sim->wallMap[YCELLS - 1][XCELLS - 1], 0);
}

TEST_F(AreaEditsTest, ClearingAHugeRectangleClearsEverything)
{
    sim->wallMap[100][200] = WL_WALL;
    sim->signs = {Sign("sign", 700, 300, 0)};
    // The far edge comes to 1,100,000,000, which still fits an int, while the rectangle is far too
    // large to visit pixel by pixel before clipping.
    sim->ClearArea(-1000000000, -1000000000, 2100000000, 2100000000);
    EXPECT_EQ(sim->wallMap[100][200], 0);
    EXPECT_TRUE(sim->signs.empty());
}

TEST_F(AreaEditsTest, PropertyFloodWritesTheConnectedBody)
{
    // An L of METL touching a separate METL pixel only diagonally.
    for (int x = 10; x <= 20; x++)
        PlaceParticle(*sim, PT_METL, x, 10);
    for (int y = 11; y <= 15; y++)
        PlaceParticle(*sim, PT_METL, 20, y);
    // It meets the end of the L at (20, 15) only corner to corner, which does not connect it.
    const int apart = PlaceParticle(*sim, PT_METL, 21, 16);
    const int other = PlaceParticle(*sim, PT_DUST, 9, 10);
    const float hot = 1234.5f;
    int bits;
    // The flood takes its value as an int, so a float is handed over as its bit pattern and the
    // kind says how the field is to be read. Converting with a cast would pass 1234 instead.
    std::memcpy(&bits, &hot, sizeof(bits));
    EXPECT_EQ(sim->FloodProperty(15, 10, offsetof(Particle, temp), bits, PropertyKindFloat), 1);
    for (int x = 10; x <= 20; x++)
        EXPECT_EQ(sim->parts[ID(sim->pmap[10][x])].temp, hot) << x;
    EXPECT_EQ(sim->parts[ID(sim->pmap[15][20])].temp, hot);
    EXPECT_NE(sim->parts[apart].temp, hot);
    EXPECT_NE(sim->parts[other].temp, hot);

    // Kinds without a 4-byte number write nothing but still find the body.
    EXPECT_EQ(sim->FloodProperty(15, 10, offsetof(Particle, tmp), 7, PropertyKindString), 1);
    EXPECT_EQ(sim->parts[ID(sim->pmap[10][15])].tmp, 0);
    EXPECT_EQ(sim->FloodProperty(15, 10, offsetof(Particle, tmp), 7, PropertyKindInteger), 1);
    EXPECT_EQ(sim->parts[ID(sim->pmap[15][20])].tmp, 7);
}

TEST_F(AreaEditsTest, PropertyFloodStopsAtColumnThree)
{
    for (int x = 0; x <= 10; x++)
        PlaceParticle(*sim, PT_METL, x, 50);
    // From column 8 the leftward search ends at column 3, so columns 0 to 2 keep life 0 although
    // the same metal continues there.
    EXPECT_EQ(sim->FloodProperty(8, 50, offsetof(Particle, life), 9, PropertyKindParticleType), 1);
    for (int x = 0; x <= 10; x++)
        EXPECT_EQ(sim->parts[ID(sim->pmap[50][x])].life, x >= 3 ? 9 : 0) << x;
    // Started inside the border columns, the span only grows to the right.
    EXPECT_EQ(sim->FloodProperty(1, 50, offsetof(Particle, life), 4, PropertyKindParticleType), 1);
    for (int x = 0; x <= 10; x++)
        EXPECT_EQ(sim->parts[ID(sim->pmap[50][x])].life, x >= 1 ? 4 : 0) << x;
}

TEST_F(AreaEditsTest, PropertyFloodOverPhotons)
{
    const int a = PlaceParticle(*sim, PT_PHOT, 30, 30);
    const int b = PlaceParticle(*sim, PT_PHOT, 31, 30);
    const int c = PlaceParticle(*sim, PT_PHOT, 32, 30);
    const int dust = PlaceParticle(*sim, PT_DUST, 31, 30); // shares b's pixel
    // Column 31 holds both a photon and dust. It must not break the chain, or the photon at column
    // 32 would keep its 0.
    EXPECT_EQ(sim->FloodProperty(30, 30, offsetof(Particle, tmp2), 5, PropertyKindInteger), 1);
    EXPECT_EQ(sim->parts[a].tmp2, 5);
    EXPECT_EQ(sim->parts[c].tmp2, 5);
    // The particle in the particle map takes the value instead of the photon.
    EXPECT_EQ(sim->parts[dust].tmp2, 5);
    EXPECT_EQ(sim->parts[b].tmp2, 0);
}

// Three results are told apart: 0 when there is nothing to flood at the start, -1 when the field
// offset does not fit the particle, and 1 when a body was found.
TEST_F(AreaEditsTest, PropertyFloodRefusals)
{
    EXPECT_EQ(sim->FloodProperty(40, 40, offsetof(Particle, tmp), 1, PropertyKindInteger), 0);
    EXPECT_EQ(sim->FloodProperty(-1, 40, offsetof(Particle, tmp), 1, PropertyKindInteger), 0);
    EXPECT_EQ(sim->FloodProperty(40, 900, offsetof(Particle, tmp), 1, PropertyKindInteger), 0);
    // The pixel has to be occupied here, otherwise the empty-pixel result 0 would hide the offset
    // check.
    const int i = PlaceParticle(*sim, PT_METL, 40, 40);
    // A 4-byte write starting 2 bytes before the end would run past the structure.
    EXPECT_EQ(sim->FloodProperty(40, 40, int(sizeof(Particle)) - 2, 1, PropertyKindInteger), -1);
    EXPECT_EQ(sim->FloodProperty(40, 40, -4, 1, PropertyKindInteger), -1);
    // As a 32-bit pattern, -1 is 0xFFFFFFFF, the value expected in the unsigned field.
    EXPECT_EQ(sim->FloodProperty(40, 40, int(offsetof(Particle, dcolour)), -1, PropertyKindUInteger), 1);
    EXPECT_EQ(sim->parts[i].dcolour, 0xFFFFFFFFu);
}

TEST_F(AreaEditsTest, SampleReadsThePixelAndItsCell)
{
    const int photon = PlaceParticle(*sim, PT_PHOT, 10, 10);
    PlaceParticle(*sim, PT_DUST, 10, 10);
    sim->parts[photon].life = 42;
    sim->pressure[2][2] = 1.5f;
    sim->ambientHeat[2][2] = 300.0f;
    sim->velocityX[2][2] = 0.25f;
    sim->velocityY[2][2] = -0.5f;
    sim->wallMap[2][2] = WL_FAN;
    sim->liveParticleCount = 2;
    // The gravity maps are flat arrays, so cell (2, 2) is found at row times XCELLS plus column.
    sim->gravityMagnitude[2 * XCELLS + 2] = 9.0f;
    const PointSample sample = sim->SampleAt(10, 10);
    EXPECT_TRUE(sample.inArea);
    EXPECT_EQ(sample.particleIndex, photon); // the photon map first
    EXPECT_EQ(sample.particle.life, 42);
    EXPECT_EQ(sample.particle.type, PT_PHOT);
    EXPECT_EQ(sample.positionX, 10);
    EXPECT_EQ(sample.airPressure, 1.5f);
    EXPECT_EQ(sample.airTemperature, 300.0f);
    EXPECT_EQ(sample.airVelocityX, 0.25f);
    EXPECT_EQ(sample.airVelocityY, -0.5f);
    EXPECT_EQ(sample.wallType, WL_FAN);
    EXPECT_EQ(sample.liveParticleCount, 2);
    // Newtonian gravity is off.
    EXPECT_EQ(sample.gravityMagnitude, 0.0f);
    sim->newtonianGravity->enabled = 1;
    sim->gravityX[2 * XCELLS + 2] = -3.0f;
    EXPECT_EQ(sim->SampleAt(10, 10).gravityMagnitude, 9.0f);
    EXPECT_EQ(sim->SampleAt(10, 10).gravityX, -3.0f);
    // The simulation is a static member and does not go away with the fixture object, so the
    // switch and both gravity values are put back by hand.
    sim->newtonianGravity->enabled = 0;
    sim->gravityMagnitude[2 * XCELLS + 2] = 0.0f;
    sim->gravityX[2 * XCELLS + 2] = 0.0f;

    const PointSample empty = sim->SampleAt(50, 50);
    // Index 0 is also a valid slot, so the zero type is what shows that the pixel is empty.
    EXPECT_EQ(empty.particleIndex, 0);
    EXPECT_EQ(empty.particle.type, 0);
    EXPECT_EQ(empty.particle.temp, 0.0f);
}

TEST_F(AreaEditsTest, SampleOutsideTheAreaCarriesOnlyTheCount)
{
    sim->liveParticleCount = 7;
    // Each pair leaves the area by one pixel on one side; 1600 and 900 are the first coordinates
    // past the right and bottom edges.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {1600, 0}, {0, 900}})
    {
        const PointSample sample = sim->SampleAt(x, y);
        EXPECT_FALSE(sample.inArea) << x << "," << y;
        EXPECT_EQ(sample.positionX, x);
        EXPECT_EQ(sample.positionY, y);
        EXPECT_EQ(sample.liveParticleCount, 7);
        EXPECT_EQ(sample.airPressure, 0.0f);
    }
}

TEST_F(AreaEditsTest, EdgeModeSetsTheBorder)
{
    sim->ApplyEdgeMode(1);
    EXPECT_EQ(sim->edgeMode, 1);
    EXPECT_EQ(sim->wallMap[0][17], WL_WALL);
    EXPECT_EQ(sim->wallMap[100][XCELLS - 1], WL_WALL);
    EXPECT_EQ(sim->wallMap[1][1], 0);
    sim->ApplyEdgeMode(2);
    EXPECT_EQ(sim->edgeMode, 2);
    EXPECT_EQ(sim->wallMap[0][17], 0);
    sim->ApplyEdgeMode(1);
    // The border is rebuilt first so that there is something to remove: an unknown mode is stored
    // as 0 and takes the walls away.
    sim->ApplyEdgeMode(5);
    EXPECT_EQ(sim->edgeMode, 0);
    EXPECT_EQ(sim->wallMap[YCELLS - 1][3], 0);
}
} // namespace
