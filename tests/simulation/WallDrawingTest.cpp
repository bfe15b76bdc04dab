/*
 * Checks how the simulation's wall tools change wallMap and the state tied to it: stamps, boxes,
 * lines, fills and erasing. Tests pass pixel coordinates to the drawing calls on a shared, freshly
 * reset Simulation, then compare the cells of a wall type with an expected set. A cell is 4 x 4
 * pixels, so pixel 10 lies in cell 2, and the 1600 x 900 pixel area gives 400 x 225 cells. The
 * fill calls also return a status: 0 when an erase finds nothing to do, 1 in the other cases tried
 * here.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "screens/game/Brush.h"
#include "simulation/EditingFixture.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
using editing_test::Reset;
using Cell = std::pair<int, int>;

class WallDrawingTest : public SharedSimulationTest
{
protected:
    // The simulation object outlives a single test, so without this reset the walls of one test
    // would turn up in the sets of the next.
    void SetUp() override { Reset(*sim); }

    // Scans the whole grid, so a comparison with the result also catches stray cells far from the
    // stroke. Pairs are (column, row), the reverse of the wallMap[row][column] index order.
    static std::set<Cell> CellsOf(int wallType)
    {
        std::set<Cell> cells;
        for (int cy = 0; cy < YCELLS; cy++)
            for (int cx = 0; cx < XCELLS; cx++)
                if (sim->wallMap[cy][cx] == wallType)
                    cells.insert({cx, cy});
        return cells;
    }
};

TEST_F(WallDrawingTest, RadiusCoversWholeCellsAroundTheCentre)
{
    // The radius is turned into whole cells before it is applied: 7 / 4 = 1 cell either side of
    // cell 2, giving columns 1 to 3. Taking pixels 3 to 17 instead would give columns 0 to 4.
    EXPECT_EQ(sim->DrawWalls(10, 10, 7, 0, WL_WALL, nullptr), 1);
    EXPECT_EQ(CellsOf(WL_WALL), (std::set<Cell>{{1, 2}, {2, 2}, {3, 2}}));

    // A brush's radius replaces the one given.
    Brush brush({4, 8});
    sim->DrawWalls(100, 100, 0, 0, WL_EWALL, &brush);
    std::set<Cell> expected;
    // Centre pixel 100 is cell 25. Radius 4 reaches 1 cell sideways and radius 8 reaches 2 cells
    // up and down, hence 3 x 5 cells.
    for (int cx = 24; cx <= 26; cx++)
        for (int cy = 23; cy <= 27; cy++)
            expected.insert({cx, cy});
    EXPECT_EQ(CellsOf(WL_EWALL), expected);
}

TEST_F(WallDrawingTest, CellsOutsideTheGridAreSkipped)
{
    sim->DrawWalls(0, 0, 8, 8, WL_WALL, nullptr);
    EXPECT_EQ(CellsOf(WL_WALL).size(), 9u); // cells 0..2 by 0..2
    // The last pixel lies in cell (399, 224). With a radius of 2 cells, columns 397 to 399 and
    // rows 222 to 224 remain, 9 more cells that don't overlap the first 9.
    sim->DrawWalls(1599, 899, 8, 8, WL_WALL, nullptr);
    EXPECT_EQ(CellsOf(WL_WALL).size(), 18u);
}

TEST_F(WallDrawingTest, HugeExtentsAreCutToTheGrid)
{
    // The largest 32-bit int: adding it to a centre of 800 would overflow, so extents have to be
    // cut before they are added to the position.
    const int huge = 2147483647;
    sim->DrawWalls(800, 450, huge, huge, WL_WALL, nullptr);
    EXPECT_EQ(CellsOf(WL_WALL).size(), std::size_t(XCELLS * YCELLS));
    sim->DrawWallBox(-huge, -huge, huge, huge, WL_ALLOWGAS);
    EXPECT_EQ(CellsOf(WL_ALLOWGAS).size(), std::size_t(XCELLS * YCELLS));
    // Pixels -3..-1 belong to cell 0.
    Reset(*sim);
    sim->DrawWallBox(-3, 5, -1, 5, WL_WALL);
    EXPECT_EQ(CellsOf(WL_WALL), (std::set<Cell>{{0, 1}}));
}

TEST_F(WallDrawingTest, StreamlineSetsOnlyTheCentreAndNeverNextToAnother)
{
    Brush brush({20, 20});
    sim->DrawWalls(200, 200, 0, 0, WL_STREAM, &brush);
    EXPECT_EQ(CellsOf(WL_STREAM), (std::set<Cell>{{50, 50}}));
    // Pixel 204 is cell 51, directly beside the streamline in cell 50, so nothing is drawn. Pixel
    // 208 below is cell 52, which leaves cell 51 free between them and is accepted.
    sim->DrawWalls(204, 200, 0, 0, WL_STREAM, &brush);
    EXPECT_EQ(CellsOf(WL_STREAM), (std::set<Cell>{{50, 50}}));
    sim->DrawWalls(208, 200, 0, 0, WL_STREAM, nullptr);
    EXPECT_EQ(CellsOf(WL_STREAM), (std::set<Cell>{{50, 50}, {52, 50}}));
}

TEST_F(WallDrawingTest, StreamlineBoxLeavesAFreeCellBetweenCells)
{
    // Pixels 0 to 39 span columns 0 to 9 of row 0. Every second one is kept, starting at the box's
    // low edge.
    sim->DrawWallBox(0, 0, 39, 3, WL_STREAM);
    EXPECT_EQ(CellsOf(WL_STREAM), (std::set<Cell>{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}));
}

TEST_F(WallDrawingTest, BoxCoversEveryCellOfItsPixels)
{
    // The corners are given high to low, and the order must not matter. Pixels 5 to 13 touch
    // columns 1 to 3, and pixels 2 to 9 touch rows 0 to 2, partly covered cells included.
    sim->DrawWallBox(13, 9, 5, 2, WL_ALLOWGAS);
    EXPECT_EQ(CellsOf(WL_ALLOWGAS),
              (std::set<Cell>{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST_F(WallDrawingTest, GravityWallChangesRaiseTheFlag)
{
    sim->DrawWalls(40, 40, 0, 0, WL_WALL, nullptr);
    EXPECT_FALSE(sim->gravityWallChanged);
    sim->DrawWalls(40, 40, 0, 0, WL_GRAV, nullptr);
    EXPECT_TRUE(sim->gravityWallChanged);
    // Lowered by hand so that the next check proves the erase raises it again. Removing a gravity
    // wall counts as a change just as drawing one does.
    sim->gravityWallChanged = false;
    sim->DrawWalls(40, 40, 0, 0, WL_ERASE, nullptr);
    EXPECT_TRUE(sim->gravityWallChanged);
    EXPECT_EQ(sim->wallMap[10][10], 0);
}

TEST_F(WallDrawingTest, FanClearsTheFanVelocity)
{
    sim->fanVelocityX[5][5] = 1.5f;
    sim->fanVelocityY[5][5] = -2.0f;
    sim->DrawWalls(20, 20, 0, 0, WL_FAN, nullptr);
    EXPECT_EQ(sim->wallMap[5][5], WL_FAN);
    EXPECT_EQ(sim->fanVelocityX[5][5], 0.0f);
    EXPECT_EQ(sim->fanVelocityY[5][5], 0.0f);
}

TEST_F(WallDrawingTest, EraseAllRemovesTheParticlesOfTheCell)
{
    editing_test::DefineEditingElements(*sim);
    // Cell (3, 2) covers pixels 12 to 15 by 8 to 11. The particles below sit on its first pixel,
    // on its last pixel and just past its right side.
    sim->wallMap[2][3] = WL_WALL;
    const int dust = PlaceParticle(*sim, PT_DUST, 12, 8);
    const int photon = PlaceParticle(*sim, PT_PHOT, 15, 11);
    const int under = PlaceParticle(*sim, PT_DUST, 15, 11);
    const int beside = PlaceParticle(*sim, PT_DUST, 16, 8);
    sim->DrawWalls(13, 9, 0, 0, WL_ERASEALL, nullptr);
    EXPECT_EQ(sim->wallMap[2][3], 0);
    EXPECT_EQ(sim->parts[dust].type, 0);
    // One particle per pixel: the photon goes, the particle beneath it stays.
    EXPECT_EQ(sim->parts[photon].type, 0);
    EXPECT_EQ(sim->parts[under].type, PT_DUST);
    EXPECT_EQ(sim->parts[beside].type, PT_DUST);
}

TEST_F(WallDrawingTest, EraseAllRemovesSignsOnTheCellAndItsFarEdges)
{
    sim->wallMap[2][3] = WL_WALL;
    // Signs are matched against 12 to 16 by 8 to 12, one pixel further right and down than the
    // cell itself. So x = 16 and y = 12 still go, while x = 17 and y = 7 stay.
    sim->signs = {Sign("left edge", 12, 9, 0), Sign("right edge", 16, 8, 0), Sign("bottom edge", 13, 12, 0),
                  Sign("beyond", 17, 9, 0), Sign("above", 13, 7, 0)};
    sim->DrawWalls(13, 9, 0, 0, WL_ERASEALL, nullptr);
    EXPECT_EQ(sim->wallMap[2][3], 0);
    // An assertion, not an expectation, because the lines below index the list. The survivors keep
    // their original order.
    ASSERT_EQ(sim->signs.size(), 2u);
    EXPECT_EQ(sim->signs[0].text, "beyond");
    EXPECT_EQ(sim->signs[1].text, "above");
}

TEST_F(WallDrawingTest, LineStampsEveryDiagonalStepWhateverTheRadius)
{
    // The minor step at pixel 3 crosses into cell row 1 before the major one crosses
    // into cell column 1; the extra stamp at (3, 4) joins the two cells diagonally.
    Brush brush({1, 1});
    EXPECT_EQ(sim->DrawWallLine(0, 3, 7, 4, 0, 0, WL_WALL, &brush), 1);
    EXPECT_EQ(CellsOf(WL_WALL), (std::set<Cell>{{0, 0}, {0, 1}, {1, 1}}));
}

TEST_F(WallDrawingTest, FillOfEmptyCellsStopsAtWalls)
{
    // A closed ring of WALL cells around cells 11..13 by 11..12.
    for (int cx = 10; cx <= 14; cx++)
        sim->wallMap[10][cx] = sim->wallMap[13][cx] = WL_WALL;
    for (int cy = 10; cy <= 13; cy++)
        sim->wallMap[cy][10] = sim->wallMap[cy][14] = WL_WALL;
    // Starts in cell (12, 11) inside the ring. With -1 as the type to replace, a fill takes empty
    // cells and an erase takes the type found under the start.
    EXPECT_EQ(sim->FloodWalls(12 * 4 + 1, 11 * 4 + 2, WL_ALLOWLIQUID, -1), 1);
    EXPECT_EQ(CellsOf(WL_ALLOWLIQUID),
              (std::set<Cell>{{11, 11}, {12, 11}, {13, 11}, {11, 12}, {12, 12}, {13, 12}}));
    // A start on a wall is refused when filling.
    EXPECT_EQ(sim->FloodWalls(40, 40, WL_ALLOWGAS, -1), 1);
    EXPECT_TRUE(CellsOf(WL_ALLOWGAS).empty());
}

TEST_F(WallDrawingTest, EraseFillTakesTheFourConnectedRegion)
{
    for (int cx = 5; cx <= 9; cx++)
        sim->wallMap[5][cx] = WL_WALL;
    sim->wallMap[6][9] = WL_WALL;
    sim->wallMap[7][10] = WL_WALL; // only diagonal to the region
    sim->wallMap[6][5] = WL_EWALL; // another type
    // Starts in cell (5, 5), runs along row 5 and steps down to (9, 6). Cell (10, 7) touches that
    // only at a corner, so it must survive.
    EXPECT_EQ(sim->FloodWalls(22, 21, WL_ERASE, -1), 1);
    EXPECT_EQ(CellsOf(WL_WALL), (std::set<Cell>{{10, 7}}));
    EXPECT_EQ(CellsOf(WL_EWALL), (std::set<Cell>{{5, 6}}));
}

TEST_F(WallDrawingTest, FillReachesTheBorderCells)
{
    for (int cy = 0; cy < YCELLS; cy++)
        sim->wallMap[cy][1] = WL_WALL;
    EXPECT_EQ(sim->FloodWalls(2, 450, WL_ALLOWAIR, -1), 1);
    EXPECT_EQ(CellsOf(WL_ALLOWAIR).size(), std::size_t(YCELLS)); // the whole column 0
    EXPECT_EQ(sim->wallMap[0][0], WL_ALLOWAIR);
    EXPECT_EQ(sim->wallMap[YCELLS - 1][0], WL_ALLOWAIR);
}

TEST_F(WallDrawingTest, FanLineHelperFloodsTheFanRegion)
{
    // Pixels 100 to 140 are columns 25 to 35 and pixels 100 to 103 are row 25, so the line has 11
    // cells.
    sim->DrawWallBox(100, 100, 140, 103, WL_FAN);
    sim->wallMap[30][40] = WL_FAN; // apart from the line
    EXPECT_EQ(sim->FloodWalls(101, 101, WL_FLOODHELPER, WL_FAN), 1);
    EXPECT_EQ(CellsOf(WL_FLOODHELPER).size(), 11u);
    EXPECT_EQ(CellsOf(WL_FAN), (std::set<Cell>{{40, 30}}));
    // With replaceWall given the start must hold it.
    EXPECT_EQ(sim->FloodWalls(400, 400, WL_WALL, WL_FAN), 1);
    EXPECT_TRUE(CellsOf(WL_WALL).empty());
}

TEST_F(WallDrawingTest, FillsThatWouldChangeNothingAreRefused)
{
    sim->DrawWallBox(0, 0, 80, 80, WL_WALL);
    const std::set<Cell> walls = CellsOf(WL_WALL);
    // Replacing a type with itself would leave each visited cell still matching, so a fill that
    // relies on changed cells to stop could run forever. It is turned down at the start.
    EXPECT_EQ(sim->FloodWalls(40, 40, WL_WALL, WL_WALL), 1);
    EXPECT_EQ(sim->FloodWalls(400, 400, WL_ERASE, -1), 0);
    EXPECT_EQ(sim->FloodWalls(400, 400, WL_ERASEALL, -1), 0);
    EXPECT_EQ(sim->FloodWalls(400, 400, WL_ERASE, 0), 0);
    EXPECT_EQ(sim->FloodWalls(400, 400, WL_ERASEALL, 0), 0);
    EXPECT_EQ(sim->EraseWallRegion(400, 400, -1), 0);
    EXPECT_EQ(sim->EraseWallRegion(400, 400, 0), 0);
    EXPECT_EQ(CellsOf(WL_WALL), walls);
}

TEST_F(WallDrawingTest, FillsStartedOutsideTheAreaAreRefused)
{
    // Both sides of each limit's far end are tried. In C++ -1 / 4 is 0, so a range check made only
    // on the divided cell number would let pixel -1 through as cell 0.
    for (auto [x, y] : {std::pair{-1, 10}, {10, -1}, {1600, 10}, {10, 900}, {-400000, 5}})
    {
        EXPECT_EQ(sim->FloodWalls(x, y, WL_WALL, -1), 1) << x << "," << y;
        EXPECT_EQ(sim->FloodWalls(x, y, WL_ERASE, -1), 1) << x << "," << y;
        EXPECT_EQ(sim->EraseWallRegion(x, y, -1), 1) << x << "," << y;
    }
    EXPECT_TRUE(CellsOf(WL_WALL).empty());
}

TEST_F(WallDrawingTest, StreamlineFillEnds)
{
    // Streamline draws one cell per stroke and none next to another, so most of the
    // region stays empty; the fill must still end.
    for (int cx = 0; cx < XCELLS; cx++)
        sim->wallMap[20][cx] = WL_WALL;
    // Progress can't be judged by which cells changed, since refused streamline cells stay empty
    // and still match. Only the end of the call and a non-empty result are checked, not the
    // pattern.
    EXPECT_EQ(sim->FloodWalls(40, 40, WL_STREAM, -1), 1);
    EXPECT_FALSE(CellsOf(WL_STREAM).empty());
}

TEST_F(WallDrawingTest, LongWindingRegionFillsWithoutDeepRecursion)
{
    // A one-cell-wide corridor winding up and down every column pair: one span per
    // cell, each reached from the one before.
    for (int cx = 1; cx < XCELLS; cx += 2)
        for (int cy = 0; cy < YCELLS; cy++)
        {
            // Walls stand in odd columns with one gap each. Column 1 opens at the bottom, column 3
            // at the top, column 5 at the bottom again, so the path runs down column 0, up column
            // 2 and so on.
            const bool gapAtBottom = (cx / 2) % 2 == 0;
            if (gapAtBottom ? cy != YCELLS - 1 : cy != 0)
                sim->wallMap[cy][cx] = WL_WALL;
        }
    const std::size_t walls = CellsOf(WL_WALL).size();
    EXPECT_EQ(sim->FloodWalls(0, 0, WL_ALLOWPOWDER, -1), 1);
    EXPECT_EQ(CellsOf(WL_ALLOWPOWDER).size(), std::size_t(XCELLS * YCELLS) - walls);
    EXPECT_EQ(sim->FloodWalls(0, 0, WL_ERASE, -1), 1);
    EXPECT_TRUE(CellsOf(WL_ALLOWPOWDER).empty());
}
} // namespace
