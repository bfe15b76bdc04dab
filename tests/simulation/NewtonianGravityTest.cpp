// Test labels: threads
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "ThreadCount.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
// A point mass for the tests, placed in grid cells rather than pixels. The mass may be negative,
// which pushes instead of pulls.
struct Mass
{
    int x, y;
    float m;
};

// The field at cell (X, Y) summed directly over the masses: each pulls with
// 0.6673 m / d^2 towards itself.
std::pair<double, double> DirectField(const std::vector<Mass> &masses, int X, int Y)
{
    // The sum is kept in double so that rounding here stays far below the tolerances used on the
    // float grids.
    double gx = 0.0, gy = 0.0;
    for (const Mass &mass : masses)
    {
        // The offset runs from the mass to the cell, so the minus sign below turns it into a pull.
        // A mass of 100 at x = 200 gives the cell 40 to its right -0.6673 * 100 * 40 / 64000,
        // about -0.0417.
        const double dx = X - mass.x, dy = Y - mass.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        // A mass adds nothing to its own cell, which also avoids dividing by zero.
        if (d == 0.0)
            continue;
        gx += -0.6673 * mass.m * dx / (d * d * d);
        gy += -0.6673 * mass.m * dy / (d * d * d);
    }
    return {gx, gy};
}

// Gives each test an empty wall grid and a stopped NewtonianGravity that reads it. Tests either
// call ComputeField directly on the thread-side arrays or start the worker and drive it through
// StepUntil.
class NewtonianGravityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // make_unique zeroes the array, so a test starts without walls.
        walls = std::make_unique<unsigned char[][XCELLS]>(YCELLS);
        gravity = std::make_unique<NewtonianGravity>();
        gravity->walls = walls.get();
        // The mask is derived from the walls, so the pointer must be set first, and a test that
        // changes walls has to build the mask again.
        gravity->BuildMask();
    }

    static int Cell(int x, int y) { return y * XCELLS + x; }

    // Draws only the outline, corners included, and leaves the inside as it was. Nothing is
    // clipped, so the corners must lie inside the grid, and the caller still has to run BuildMask.
    void Box(int left, int top, int right, int bottom, int wall = WL_GRAV)
    {
        for (int x = left; x <= right; x++)
            walls[top][x] = walls[bottom][x] = (unsigned char)wall;
        for (int y = top; y <= bottom; y++)
            walls[y][left] = walls[y][right] = (unsigned char)wall;
    }

    // Frames of the main thread: exchange with the worker, then put this frame's
    // masses in, until the field satisfies ready. The wait is bounded; no
    // timing is asserted.
    bool StepUntil(const std::vector<Mass> &masses, const std::function<bool()> &ready)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // The exchange comes before the check, so ready sees what the worker has just
            // delivered. On success the loop leaves before adding masses again.
            gravity->ExchangeWithThread();
            if (ready())
                return true;
            // Adding instead of assigning lets several masses share a cell, as in DirectField.
            for (const Mass &mass : masses)
                gravity->massMap[Cell(mass.x, mass.y)] += mass.m;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Running out of time is reported to the caller, which asserts on it, so a stuck worker
        // fails the test instead of hanging it.
        return false;
    }

    float FieldX(int x, int y) const { return gravity->gravityX[Cell(x, y)]; }
    float FieldY(int x, int y) const { return gravity->gravityY[Cell(x, y)]; }

    // The field grids against the direct sum, relative to the local strength.
    static void ExpectField(const float *fieldX, const float *fieldY, const std::vector<Mass> &masses, int x,
                            int y, double tolerance)
    {
        const auto [gx, gy] = DirectField(masses, x, y);
        // The floor keeps the allowed error from shrinking to nothing where pulls cancel. With a
        // tolerance of 2e-3, a strength of 0.5 allows 1e-3, and any strength under 1e-3 allows
        // 2e-6.
        const double scale = std::max(std::hypot(gx, gy), 1e-3);
        EXPECT_NEAR(fieldX[Cell(x, y)], gx, tolerance * scale) << x << "," << y;
        EXPECT_NEAR(fieldY[Cell(x, y)], gy, tolerance * scale) << x << "," << y;
    }

    // Declared before gravity, which keeps a raw pointer to this array. Members are destroyed in
    // reverse order, so the walls outlive the object and its worker.
    std::unique_ptr<unsigned char[][XCELLS]> walls;
    std::unique_ptr<NewtonianGravity> gravity;
};

TEST_F(NewtonianGravityTest, ComputedFieldIsTheInverseSquareSum)
{
    // No worker runs in this test. The workspace has to exist before ComputeField is called from
    // the test's own thread.
    gravity->BuildWorkspace();
    // The negative mass sits right beside the heaviest one, so the result must be a signed sum and
    // not merely the pull of the strongest mass.
    const std::vector<Mass> masses = {
        {200, 112, 50.0f}, {20, 10, 5.0f}, {390, 220, 20.0f}, {201, 112, -8.0f}};
    for (const Mass &mass : masses)
        gravity->threadMass[Cell(mass.x, mass.y)] += mass.m;
    gravity->ComputeField();
    ASSERT_EQ(gravity->resultChanged, 1);
    // The probes cover grid corners, distant cells and close ones. (21, 10) is one cell right of
    // the mass of 5, which alone gives about -0.6673 * 5 = -3.34 in x.
    for (auto [x, y] : {std::pair{0, 0}, {399, 224}, {0, 224}, {150, 60}, {205, 112}, {21, 10}, {300, 200}})
        ExpectField(gravity->threadGravityX, gravity->threadGravityY, masses, x, y, 2e-3);
    const float gx = gravity->threadGravityX[Cell(150, 60)], gy = gravity->threadGravityY[Cell(150, 60)];
    // The magnitude is held against the computed components rather than the direct sum, so this
    // checks that the three grids agree with each other.
    EXPECT_NEAR(gravity->threadGravityMagnitude[Cell(150, 60)], std::sqrt(gx * gx + gy * gy), 1e-6);

    // The same masses again: nothing to transform.
    gravity->ComputeField();
    EXPECT_EQ(gravity->resultChanged, 0);
}

TEST_F(NewtonianGravityTest, FieldOfAPointMassPointsAtItAndVanishesAtItsCell)
{
    const std::vector<Mass> mass = {{200, 112, 100.0f}};
    gravity->StartThread();
    // Any non-zero value at a cell the mass must pull on shows that a computed field has arrived.
    // Before that, the probes below would read zeros.
    ASSERT_TRUE(StepUntil(mass, [&] { return FieldX(240, 112) != 0.0f; }));
    for (auto [x, y] : {std::pair{240, 112}, {160, 112}, {200, 150}, {200, 80}, {230, 140}, {170, 90}})
    {
        // Here the offset runs from the cell to the mass, the opposite of DirectField, so a pull
        // gives a positive dot product.
        const double dx = 200 - x, dy = 112 - y, d = std::hypot(dx, dy);
        const double gx = FieldX(x, y), gy = FieldY(x, y), g = std::hypot(gx, gy);
        // The dot product divided by both lengths is the cosine of the angle between field and
        // direction, and 1 means they are parallel.
        EXPECT_NEAR((gx * dx + gy * dy) / (g * d), 1.0, 1e-4) << x << "," << y; // towards the mass
        EXPECT_NEAR(g, 0.6673 * 100.0 / (d * d), 0.01 * g) << x << "," << y;    // falling with d^2
    }
    EXPECT_NEAR(FieldX(200, 112), 0.0f, 1e-3);
    EXPECT_NEAR(FieldY(200, 112), 0.0f, 1e-3);
    gravity->StopThread();
}

TEST_F(NewtonianGravityTest, ClosedGravityWallBoxIsMaskedBothWays)
{
    Box(90, 50, 130, 90);
    gravity->BuildMask();
    // The mask is indexed row first. Zero marks a blocked cell and all bits set an open one.
    EXPECT_EQ(gravity->gravityMask[70][110], 0u);
    EXPECT_EQ(gravity->gravityMask[50][100], 0u); // the wall itself
    EXPECT_EQ(gravity->gravityMask[40][110], ~0u);

    // One mass inside the box, one outside: the inside one contributes nothing and
    // nothing inside the box feels the outside one.
    const std::vector<Mass> masses = {{110, 70, 80.0f}, {250, 150, 40.0f}};
    gravity->StartThread();
    // The waiting cell lies on the row of the outside mass, 50 cells to its right, so that mass
    // alone is enough to end the wait.
    ASSERT_TRUE(StepUntil(masses, [&] { return FieldX(300, 150) != 0.0f; }));
    const std::vector<Mass> outside = {masses[1]};
    // At (150, 70) a leak would be plain: the inside mass would add 0.6673 * 80 / 1600, about
    // 0.033, while the outside one gives only about 0.0016.
    for (auto [x, y] : {std::pair{300, 150}, {150, 70}, {110, 30}, {60, 70}})
        ExpectField(gravity->gravityX, gravity->gravityY, outside, x, y, 1e-2);
    // The range includes the walls, and the comparison is exact because masked cells must hold
    // zero, not merely a small value.
    for (int y = 50; y <= 90; y++)
        for (int x = 90; x <= 130; x++)
            ASSERT_TRUE(FieldX(x, y) == 0.0f && FieldY(x, y) == 0.0f) << x << "," << y;
    gravity->StopThread();
}

TEST_F(NewtonianGravityTest, GapInTheBoxLeavesItOpen)
{
    Box(90, 50, 130, 90);
    // A single missing cell halfway down the right wall is enough to connect the inside with the
    // rest of the grid.
    walls[70][130] = WL_ERASE;
    gravity->BuildMask();
    for (int y = 51; y < 90; y++)
        for (int x = 91; x < 130; x++)
            ASSERT_EQ(gravity->gravityMask[y][x], ~0u) << x << "," << y;
    // Opening the region does not unmask the remaining wall cells.
    EXPECT_EQ(gravity->gravityMask[50][100], 0u);
}

// Regions reaching any edge of the grid are open; those touching none are closed.
TEST_F(NewtonianGravityTest, RegionsAgainstAnyGridEdgeAreOpen)
{
    struct Case
    {
        const char *name;
        int left, top, right, bottom; // the wall rectangle; parts beyond the grid are left out
    };
    const Case cases[] = {
        {"left", -1, 50, 40, 90},          {"right", 360, 50, XCELLS, 90},  {"top", 100, -1, 140, 40},
        {"bottom", 100, 180, 140, YCELLS}, {"enclosed", 100, 60, 140, 100},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one wall grid, so the previous rectangle has to go first.
        std::memset(walls.get(), 0, sizeof(unsigned char) * XCELLS * YCELLS);
        for (int y = c.top; y <= c.bottom; y++)
            for (int x = c.left; x <= c.right; x++)
            {
                const bool edge = x == c.left || x == c.right || y == c.top || y == c.bottom;
                if (edge && x >= 0 && x < XCELLS && y >= 0 && y < YCELLS)
                    walls[y][x] = WL_GRAV;
            }
        gravity->BuildMask();
        // Picks a cell safely within the region even when the rectangle starts off the grid. For
        // "left" it is column max(0, 0) + 2 = 2 and row 51 + 2 = 53.
        const int cx = std::max(c.left + 1, 0) + 2, cy = std::max(c.top + 1, 0) + 2;
        const bool enclosed = std::string(c.name) == "enclosed";
        EXPECT_EQ(gravity->gravityMask[cy][cx], enclosed ? 0u : ~0u);
    }
}

// A closed corridor winding through the whole grid in one-cell-wide columns:
// tens of thousands of spans for the region flood, masked as one region.
TEST_F(NewtonianGravityTest, LongSerpentineRegionIsFloodedAsOne)
{
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            walls[y][x] = WL_GRAV;
    for (int x = 1; x < XCELLS - 1; x += 2)
    {
        for (int y = 1; y < YCELLS - 1; y++)
            walls[y][x] = WL_ERASE;
        // The joins alternate between bottom and top, which makes the path wind. Column 1 joins
        // column 3 at the bottom, column 3 joins column 5 at the top.
        const int joinRow = (x / 2) % 2 == 0 ? YCELLS - 2 : 1;
        // The last column has no successor, and a join there would cut into the closing wall.
        if (x + 2 < XCELLS - 1)
            walls[joinRow][x + 1] = WL_ERASE;
    }
    gravity->BuildMask();
    // The two cells lie in the first and last columns, so they agree only if the flood follows the
    // whole corridor.
    EXPECT_EQ(gravity->gravityMask[100][1], 0u);
    EXPECT_EQ(gravity->gravityMask[100][XCELLS - 3], 0u);

    walls[100][0] = WL_ERASE; // open the corridor's first column to the edge
    gravity->BuildMask();
    EXPECT_EQ(gravity->gravityMask[100][1], ~0u);
    EXPECT_EQ(gravity->gravityMask[100][XCELLS - 3], ~0u);
    EXPECT_EQ(gravity->gravityMask[0][5], 0u);
}

TEST_F(NewtonianGravityTest, StopAndStartClearTheFieldWhichComesBack)
{
    const std::vector<Mass> mass = {{100, 100, 30.0f}};
    gravity->StartThread();
    EXPECT_EQ(gravity->enabled, 1);
    ASSERT_TRUE(StepUntil(mass, [&] { return FieldX(120, 100) != 0.0f; }));

    gravity->StopThread();
    EXPECT_EQ(gravity->enabled, 0);
    EXPECT_EQ(FieldX(120, 100), 0.0f);
    EXPECT_EQ(gravity->gravityMagnitude[Cell(120, 100)], 0.0f);
    gravity->ExchangeWithThread(); // does nothing while stopped
    EXPECT_EQ(FieldX(120, 100), 0.0f);

    gravity->StartThread();
    // The restart must not bring back the old field; it stays zero until the worker delivers a new
    // one.
    EXPECT_EQ(FieldX(120, 100), 0.0f);
    ASSERT_TRUE(StepUntil(mass, [&] { return FieldX(120, 100) != 0.0f; }));
    EXPECT_LT(FieldX(120, 100), 0.0f); // towards the mass on the left

    gravity->StartThread(); // a running worker restarts
    EXPECT_EQ(gravity->enabled, 1);
    EXPECT_EQ(FieldX(120, 100), 0.0f);
    gravity->StopThread();
    gravity->StopThread(); // a stopped worker stays stopped
    EXPECT_EQ(gravity->enabled, 0);
}

// Destroying the object while its worker computes stops and joins the worker.
TEST_F(NewtonianGravityTest, DestroyingARunningWorkerDoesNotHang)
{
    // Lets threads left from earlier work finish, so the counts below are not disturbed by them.
    SettleThreadCount();
    for (int round = 0; round < 5; round++)
    {
        const int threadsBefore = ThreadCount();
        auto running = std::make_unique<NewtonianGravity>();
        running->walls = walls.get();
        running->BuildMask();
        running->StartThread();
        // The round number sets how far the worker has got: round 0 destroys it straight after the
        // start, round 4 after four exchanges.
        for (int frame = 0; frame < round; frame++)
        {
            running->ExchangeWithThread();
            // Each frame puts its mass in a different cell, so the worker is given changed input.
            running->massMap[Cell(10 * frame, 50)] = 5.0f;
        }
        // StopThread is deliberately not called, leaving the whole shutdown to the destructor.
        running.reset();
        EXPECT_TRUE(ThreadCountFallsTo(threadsBefore)) << "the worker is gone with its object";
    }
}

TEST_F(NewtonianGravityTest, ResampleBilinearMixesTheNearestSamples)
{
    const float row[2] = {0.0f, 10.0f};
    float wide[4];
    // Output column i reads input position i * 2 / 4, so the positions are 0, 0.5, 1 and 1.5.
    // Position 0.5 mixes 0 and 10 into 5.
    NewtonianGravity::ResampleBilinear(row, wide, 2, 1, 4, 1);
    EXPECT_FLOAT_EQ(wide[0], 0.0f);
    EXPECT_FLOAT_EQ(wide[1], 5.0f);
    EXPECT_FLOAT_EQ(wide[2], 10.0f);
    EXPECT_FLOAT_EQ(wide[3], 10.0f); // the ceiling is clamped to the last column

    const float grid[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
    float half[2][2];
    // Halving reads positions 0 and 2 on each axis, which fall exactly on samples, so the values
    // are picked without mixing.
    NewtonianGravity::ResampleBilinear(&grid[0][0], &half[0][0], 4, 4, 2, 2);
    EXPECT_FLOAT_EQ(half[0][0], 0.0f);
    EXPECT_FLOAT_EQ(half[0][1], 2.0f);
    EXPECT_FLOAT_EQ(half[1][0], 8.0f);
    EXPECT_FLOAT_EQ(half[1][1], 10.0f);
}

// Plants known field values by hand, so GravityAt can be checked without running the gravity
// worker.
class GravityAtTest : public SharedSimulationTest
{
protected:
    void SetUp() override
    {
        sim->gravityMode = 0;
        // Clearing first makes every other cell read zero, which the checks away from the planted
        // cells rely on.
        sim->newtonianGravity->Clear();
        sim->newtonianGravity->gravityX[(450 / CELL) * XCELLS + 800 / CELL] = 0.5f;
        sim->newtonianGravity->gravityY[(450 / CELL) * XCELLS + 800 / CELL] = -0.25f;
        sim->newtonianGravity->gravityX[(450 / CELL) * XCELLS + 900 / CELL] = 0.5f;
    }
};

TEST_F(GravityAtTest, AddsTheElementGravityByGravityMode)
{
    float gx = 0.0f, gy = 0.0f;
    // The fourth argument scales the Newtonian part only: 0.5 * 2 = 1 in x and -0.25 * 2 + 0.2 =
    // -0.3 in y.
    sim->GravityAt(801, 451, 0.2f, 2.0f, &gx, &gy); // same cell as (800, 450)
    EXPECT_FLOAT_EQ(gx, 1.0f);
    EXPECT_FLOAT_EQ(gy, -0.5f + 0.2f);

    sim->gravityMode = 1;
    // In this mode the element's 0.2 is left out. The outputs are overwritten, not added to the
    // earlier results.
    sim->GravityAt(800, 450, 0.2f, 1.0f, &gx, &gy);
    EXPECT_FLOAT_EQ(gx, 0.5f);
    EXPECT_FLOAT_EQ(gy, -0.25f);

    sim->gravityMode = 2;
    sim->GravityAt(800, 450, 0.2f, 1.0f, &gx, &gy); // the centre: only the Newtonian part
    EXPECT_FLOAT_EQ(gx, 0.5f);
    EXPECT_FLOAT_EQ(gy, -0.25f);
    sim->GravityAt(900, 450, 0.2f, 1.0f, &gx, &gy); // pulled back towards the centre
    EXPECT_FLOAT_EQ(gx, 0.5f - 0.2f);
    EXPECT_FLOAT_EQ(gy, 0.0f);
    // A factor of 0 removes the Newtonian part, leaving the pull from above the centre down to it,
    // which is positive y.
    sim->GravityAt(800, 350, 0.2f, 0.0f, &gx, &gy);
    EXPECT_FLOAT_EQ(gx, 0.0f);
    EXPECT_FLOAT_EQ(gy, 0.2f);

    sim->gravityMode = 7; // anything else is vertical
    sim->GravityAt(10, 10, 0.3f, 1.0f, &gx, &gy);
    EXPECT_FLOAT_EQ(gx, 0.0f);
    EXPECT_FLOAT_EQ(gy, 0.3f);
}
} // namespace
