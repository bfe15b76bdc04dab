/*
 * Builds a Simulation and checks what Clear leaves behind: the free chain linked through the life
 * fields, and the border walls chosen by edgeMode. Set edgeMode before calling Clear, since Clear
 * is what turns it into walls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
TEST(SimulationTest, ClearLaysTheFreeChainInIndexOrder)
{
    auto sim = std::make_unique<Simulation>();
    EXPECT_EQ(sim->freeListHead, 0);
    EXPECT_EQ(sim->highestLiveIndex, 0);
    EXPECT_EQ(sim->parts[0].life, 1);
    EXPECT_EQ(sim->parts[NPART - 2].life, NPART - 1);
    EXPECT_EQ(sim->parts[NPART - 1].life, -1);
    EXPECT_EQ(sim->golSpeed, 1);
    EXPECT_TRUE(sim->elementRecountRequested);
}

TEST(SimulationTest, SolidEdgeModePutsWallOnEveryBorderCell)
{
    auto sim = std::make_unique<Simulation>();
    sim->edgeMode = 1;
    sim->Clear();
    int walls = 0;
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const bool border = x == 0 || y == 0 || x == XCELLS - 1 || y == YCELLS - 1;
            EXPECT_EQ(sim->wallMap[y][x], border ? WL_WALL : 0) << x << "," << y;
            walls += sim->wallMap[y][x] == WL_WALL;
        }
    // Two rows and two columns less the four corners counted twice: 2 * (XCELLS + YCELLS) - 4,
    // with sizes that add up to 625.
    EXPECT_EQ(walls, 1246);
}

TEST(SimulationTest, UnknownEdgeModeFallsBackToOpen)
{
    auto sim = std::make_unique<Simulation>();
    sim->edgeMode = 5;
    sim->Clear();
    EXPECT_EQ(sim->edgeMode, 0);
    EXPECT_EQ(sim->wallMap[0][0], 0);
}
} // namespace
