/*
 * Checks how power spreads over wall cells when FloodElectricMap is called on a shared simulation.
 * The tests paint walls into wallMap, set some starting levels, flood from one cell and read
 * electricityMap back. Hand-made layouts pin the conductors, the level limit and the rule that
 * wires jump over lines they cross. RecursiveFlood is a second implementation of the same rules,
 * run on random mazes so that the two level maps can be compared byte for byte. Levels persist
 * between floods, so both maps have to be cleared before a new layout is painted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "simulation/Random.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
class ElectricityMapTest : public SharedSimulationTest
{
protected:
    // The simulation outlives each test, and a level above 7 left by one flood would block the
    // next, so walls and levels are both zeroed here. The maze test also calls this directly
    // between its trials.
    void SetUp() override
    {
        std::memset(sim->wallMap, 0, sizeof(sim->wallMap));
        std::memset(sim->electricityMap, 0, sizeof(sim->electricityMap));
    }

    // Fills a rectangle of cells with both corners included. The first corner must be the top left
    // one: with x1 > x2 or y1 > y2 nothing is written. Coordinates are not checked against the
    // grid.
    static void Line(int x1, int y1, int x2, int y2, int wall)
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                sim->wallMap[y][x] = (unsigned char)wall;
    }
    // Takes x first, while the map is indexed by row first.
    static int Level(int x, int y) { return sim->electricityMap[y][x]; }
};

TEST_F(ElectricityMapTest, FloodPowersTheWholeConductingRegion)
{
    // Six kinds of conductor are laid end to end, so each later level is 16 only if the kinds
    // before it passed the power on.
    Line(10, 10, 30, 10, WL_ALLOWALLELEC);
    Line(30, 11, 30, 20, WL_WALLELEC);
    Line(31, 20, 40, 22, WL_DETECT);
    Line(41, 21, 41, 21, WL_EHOLE);
    Line(42, 21, 44, 21, WL_EWALL);
    Line(45, 21, 46, 21, WL_ALLOWLIQUID);
    Line(47, 21, 50, 21, WL_WALL); // not a conductor
    sim->FloodElectricMap(10, 10);
    EXPECT_EQ(Level(10, 10), 16);
    EXPECT_EQ(Level(30, 15), 16);
    EXPECT_EQ(Level(35, 22), 16);
    EXPECT_EQ(Level(41, 21), 16);
    EXPECT_EQ(Level(43, 21), 16);
    EXPECT_EQ(Level(46, 21), 16);
    EXPECT_EQ(Level(47, 21), 0);
    EXPECT_EQ(Level(9, 10), 0);
}

TEST_F(ElectricityMapTest, NonConductorsAndCellsOutsideTheGridAreIgnored)
{
    Line(5, 5, 6, 5, WL_WALL);
    sim->FloodElectricMap(5, 5);
    // These start just outside the left, right and bottom edges; the calls must return without
    // touching the maps.
    sim->FloodElectricMap(-1, 0);
    sim->FloodElectricMap(XCELLS, 3);
    sim->FloodElectricMap(3, YCELLS);
    EXPECT_EQ(Level(5, 5), 0);
}

// A powered stretch takes a new flood only once its level has fallen to 7.
TEST_F(ElectricityMapTest, RefloodWaitsUntilTheLevelFallsToSeven)
{
    Line(100, 100, 100, 100, WL_ALLOWALLELEC);
    sim->FloodElectricMap(100, 100);
    ASSERT_EQ(Level(100, 100), 16);
    sim->electricityMap[100][100] = 8; // eight frames later
    sim->FloodElectricMap(100, 100);
    EXPECT_EQ(Level(100, 100), 8);
    sim->electricityMap[100][100] = 7; // nine frames later
    sim->FloodElectricMap(100, 100);
    EXPECT_EQ(Level(100, 100), 16);
}

TEST_F(ElectricityMapTest, SpansStopAtCellsStillPowered)
{
    Line(50, 50, 60, 50, WL_ALLOWALLELEC);
    // A level of 10 is above 7, so the span from x = 50 ends at 54. Cells 56 to 60 conduct but
    // have no other path to the start, and stay at 0.
    sim->electricityMap[50][55] = 10;
    sim->FloodElectricMap(50, 50);
    EXPECT_EQ(Level(54, 50), 16);
    EXPECT_EQ(Level(55, 50), 10);
    EXPECT_EQ(Level(56, 50), 0);
}

// A plus: a one-cell-wide vertical wire crossing a horizontal line.
class CrossingTest : public ElectricityMapTest
{
protected:
    void SetUp() override
    {
        // The base clears the maps, so it has to run before the two lines are painted. They meet
        // at (10, 10).
        ElectricityMapTest::SetUp();
        Line(10, 5, 10, 15, WL_ALLOWALLELEC);
        Line(5, 10, 15, 10, WL_ALLOWALLELEC);
    }
};

// At (10, 11) the row above conducts at x = 9, 10 and 11, and the row above that at x = 10 alone.
// The flood therefore goes on at (10, 9), and the line, crossing cell included, stays at 0.
TEST_F(CrossingTest, WireFloodedFromBelowJumpsTheLine)
{
    sim->FloodElectricMap(10, 15);
    for (int y = 5; y <= 15; y++)
        EXPECT_EQ(Level(10, y), y == 10 ? 0 : 16) << y;
    for (int x = 5; x <= 15; x++)
        EXPECT_EQ(Level(x, 10), 0) << x;
}

TEST_F(CrossingTest, WireFloodedFromAboveJumpsTheLine)
{
    sim->FloodElectricMap(10, 5);
    for (int y = 5; y <= 15; y++)
        EXPECT_EQ(Level(10, y), y == 10 ? 0 : 16) << y;
    EXPECT_EQ(Level(6, 10), 0);
}

// The span covers x = 5 to 15. At x = 10 the wire is one cell wide both above and below, so the
// span passes it by.
TEST_F(CrossingTest, LineDoesNotTurnIntoTheWire)
{
    sim->FloodElectricMap(5, 10);
    for (int x = 5; x <= 15; x++)
        EXPECT_EQ(Level(x, 10), 16) << x;
    EXPECT_EQ(Level(10, 9), 0);
    EXPECT_EQ(Level(10, 11), 0);
}

// In the band each cell has a conducting neighbour beside it, which breaks the one-cell-wide
// condition of a crossing on either side of the line.
TEST_F(ElectricityMapTest, WideConductorsAreNotCrossings)
{
    // A two-wide vertical band through the line conducts into it.
    Line(10, 5, 11, 15, WL_ALLOWALLELEC);
    Line(5, 10, 15, 10, WL_ALLOWALLELEC);
    sim->FloodElectricMap(10, 15);
    EXPECT_EQ(Level(5, 10), 16);
    EXPECT_EQ(Level(11, 5), 16);
}

TEST_F(ElectricityMapTest, FloodReachesTheGridEdges)
{
    Line(0, 0, XCELLS - 1, 0, WL_ALLOWALLELEC);
    Line(XCELLS - 1, 0, XCELLS - 1, YCELLS - 1, WL_ALLOWALLELEC);
    Line(0, YCELLS - 1, XCELLS - 1, YCELLS - 1, WL_ALLOWALLELEC);
    sim->FloodElectricMap(0, 0);
    EXPECT_EQ(Level(XCELLS - 1, YCELLS / 2), 16);
    EXPECT_EQ(Level(0, YCELLS - 1), 16);
    EXPECT_EQ(Level(1, 1), 0);
}

// The flood written as the plain recursion, for comparing visiting orders on
// small regions (where the recursion stays shallow).
struct RecursiveFlood
{
    // Both pointers are borrowed. The walls are the simulation's own, while the levels must be a
    // separate copy or the two floods would disturb each other.
    const unsigned char (*walls)[XCELLS];
    unsigned char (*level)[XCELLS];

    // Cells outside the grid count as non-conductors, so the crossing checks can look two rows
    // away without bounds checks. L has no such guard and must be asked after C has said yes.
    bool C(int x, int y) const
    {
        if (x < 0 || x >= XCELLS || y < 0 || y >= YCELLS)
            return false;
        const int w = walls[y][x];
        return w == WL_WALLELEC || w == WL_EWALL || w == WL_DETECT || w == WL_ALLOWLIQUID ||
               w == WL_ALLOWALLELEC || w == WL_EHOLE;
    }
    int L(int x, int y) const { return level[y][x]; }

    void Flood(int x, int y)
    {
        if (!C(x, y) || L(x, y) > 7)
            return;
        int x1 = x, x2 = x;
        while (x1 > 0 && C(x1 - 1, y) && L(x1 - 1, y) <= 7)
            x1--;
        while (x2 < XCELLS - 1 && C(x2 + 1, y) && L(x2 + 1, y) <= 7)
            x2++;
        // The span is raised to 16 before going further, which is what ends the recursion: a cell
        // reached again is above 7 and returns at once.
        for (int i = x1; i <= x2; i++)
            level[y][i] = 16;
        // A single-cell span below a crossing goes on two rows up and skips the row between, which
        // belongs to the crossing line.
        if (x1 == x2 && y > 1 && C(x - 1, y - 1) && C(x, y - 1) && C(x + 1, y - 1) && !C(x - 1, y - 2) &&
            C(x, y - 2) && !C(x + 1, y - 2))
            Flood(x, y - 2);
        else if (y > 0)
            for (int xx = x1; xx <= x2; xx++)
                if (C(xx, y - 1) && L(xx, y - 1) < 8)
                {
                    // Inside a span, a one-cell wire that continues on both sides is a crossing
                    // and is skipped. The two end cells of the span are exempt, so a wire meeting
                    // a line at its end is powered.
                    if (x1 < xx && xx < x2 && y < YCELLS - 1 && !C(xx - 1, y - 1) && !C(xx + 1, y - 1) &&
                        !C(xx - 1, y + 1) && C(xx, y + 1) && !C(xx + 1, y + 1))
                        continue;
                    Flood(xx, y - 1);
                }
        if (x1 == x2 && y < YCELLS - 2 && C(x - 1, y + 1) && C(x, y + 1) && C(x + 1, y + 1) &&
            !C(x - 1, y + 2) && C(x, y + 2) && !C(x + 1, y + 2))
        {
            Flood(x, y + 2);
            // Without this return the loop below would enter the crossing cell and power the line.
            return;
        }
        if (y < YCELLS - 1)
            for (int xx = x1; xx <= x2; xx++)
                if (C(xx, y + 1) && L(xx, y + 1) < 8)
                {
                    if (x1 < xx && xx < x2 && !C(xx - 1, y + 1) && !C(xx + 1, y + 1) && !C(xx - 1, y - 1) &&
                        C(xx, y - 1) && !C(xx + 1, y - 1))
                        continue;
                    Flood(xx, y + 1);
                }
    }
};

// Mazes of wires, lines and crossings with cells at assorted levels: the flood
// must visit in the recursive order, since levels it has set change later turns.
TEST_F(ElectricityMapTest, FloodVisitsInTheRecursiveOrder)
{
    SimulationRandom().Seed(99);
    auto levels = std::make_unique<unsigned char[][XCELLS]>(YCELLS);
    for (int trial = 0; trial < 40; trial++)
    {
        SetUp();
        // The share of conducting cells cycles through 35, 45, 55 and 65 percent, giving both
        // broken and well-joined mazes.
        const int density = 35 + trial % 4 * 10;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++)
            {
                if (RandomInt() % 100 < density)
                    sim->wallMap[y][x] = (unsigned char)(RandomInt() % 2 ? WL_ALLOWALLELEC : WL_EWALL);
                // Levels from 0 to 16 fall on both sides of the limit of 7, so some cells block
                // the flood from the start.
                if (RandomInt() % 5 == 0)
                    sim->electricityMap[y][x] = (unsigned char)(RandomInt() % 17);
            }
        // Straight wires and lines make crossings.
        for (int n = 0; n < 4; n++)
        {
            const int at = 2 + RandomInt() % 36;
            if (n % 2)
                Line(at, 0, at, 39, WL_ALLOWALLELEC);
            else
                Line(0, at, 39, at, WL_WALLELEC);
        }
        // Copied after the maze is complete and before the first flood, so both versions start
        // from equal levels.
        std::memcpy(levels.get(), sim->electricityMap, sizeof(sim->electricityMap));
        RecursiveFlood reference{sim->wallMap, levels.get()};
        // The five floods build on one another's levels; a start on a non-conductor changes
        // nothing in either version.
        for (int seed = 0; seed < 5; seed++)
        {
            const int x = RandomInt() % 40, y = RandomInt() % 40;
            sim->FloodElectricMap(x, y);
            reference.Flood(x, y);
        }
        ASSERT_EQ(std::memcmp(levels.get(), sim->electricityMap, sizeof(sim->electricityMap)), 0)
            << "trial " << trial;
    }
}

// One-cell-wide vertical wires joined alternately at the bottom and the top: a
// path of some 45,000 cells, one span per cell, flooded in one call.
TEST_F(ElectricityMapTest, LongSerpentineWireFloodsCompletely)
{
    for (int x = 0; x < XCELLS; x += 2)
    {
        Line(x, 0, x, YCELLS - 1, WL_ALLOWALLELEC);
        // Wires stand on even columns. The one at x = 0 joins the next at the bottom, the one at x
        // = 2 at the top, so power has to run the full height of each wire. Recursing per span
        // would nest about as deep as the path is long.
        const int joinRow = (x / 2) % 2 == 0 ? YCELLS - 1 : 0;
        if (x + 2 < XCELLS)
            Line(x, joinRow, x + 2, joinRow, WL_ALLOWALLELEC);
    }
    sim->FloodElectricMap(0, 0);
    int unpowered = 0;
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            if (sim->wallMap[y][x] == WL_ALLOWALLELEC && Level(x, y) != 16)
                unpowered++;
    EXPECT_EQ(unpowered, 0);
    EXPECT_EQ(Level(XCELLS - 2, YCELLS / 2), 16);
}
} // namespace
