/*
 * Checks the air simulation in two ways: against the cell-by-cell AirReference, bit for bit, and
 * against small hand-made scenes with known results. The comparison tests reset the shared
 * simulation, add walls and a seeded flow, snapshot that state into the model, step both sides
 * equally often and compare the grids. The scenes write directly into the grids and block maps,
 * run a step or more and look at chosen cells. As the simulation is shared, state set by one case
 * lasts until it is reset or restored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "simulation/Air.h"
#include "simulation/AirReference.h"
#include "simulation/Random.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class AirTest : public SharedSimulationTest
{
protected:
    void SetUp() override { Reset(); }

    // Also called inside tests that loop over several set-ups, since walls and grids would
    // otherwise carry over from one round to the next. It puts the air mode back to full, so a
    // test must choose its own mode afterwards.
    static void Reset()
    {
        sim->Clear();
        sim->gravityMode = 0;
        air().airMode = AIR_MODE_FULL;
        // Set before ResetHeat; HeatBlockingCellsKeepHeatOut relies on finding 295.15 outside its
        // box without writing it.
        air().ambientAirTemp = 295.15f;
        air().ResetHeat();
        std::memset(air().airBlock, 0, sizeof(air().airBlock));
        std::memset(air().heatBlock, 0, sizeof(air().heatBlock));
    }

    static Air &air() { return *sim->air; }

    // Runs check with the sweeps of every lane count this machine has.
    template <typename Check> static void ForEachSweepWidth(Check check)
    {
        // The switch is static and would otherwise stay changed for later tests.
        const bool saved = Air::wideSweeps;
        for (bool wide : {false, true})
        {
            // A machine without wide sweeps runs the check once, with four lanes.
            if (wide && !Air::WideSweepsSupported())
                continue;
            Air::wideSweeps = wide;
            SCOPED_TRACE(wide ? "eight lanes" : "four lanes");
            check();
        }
        Air::wideSweeps = saved;
    }

    // Smooth swirls with some noise over the whole grid, strong enough that many
    // cells trace back through walls, clamp, and leave the grid.
    static void Stir(float strength, unsigned seed)
    {
        // The fixed seed gives each sweep width and each run the same noise.
        SimulationRandom().Seed(seed);
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
            {
                const float u = float(x) * 0.05f, v = float(y) * 0.07f;
                auto noise = [] { return float(RandomInt() % 2001 - 1000) / 1000.0f; };
                // Strength scales pressure and velocity but not heat. At strength 40 the swirl
                // term alone reaches 800, far beyond the clamp at 256.
                air().pressure[y][x] = strength * (20.0f * std::sin(u) * std::cos(v) + 5.0f * noise());
                air().velocityX[y][x] = strength * (3.0f * std::cos(u + v) + noise());
                air().velocityY[y][x] = strength * (3.0f * std::sin(u - 2.0f * v) + noise());
                air().ambientHeat[y][x] =
                    295.15f + 300.0f * std::sin(0.5f * u) * std::sin(v) + 50.0f * noise();
            }
    }

    // Keeps the block maps in step with the wall map by hand, because the comparison tests do not
    // call ComputeBlockMaps. WL_GRAV blocks heat but lets air through, and WL_FAN blocks neither.
    static void PutWall(int x, int y, int wall)
    {
        sim->wallMap[y][x] = (unsigned char)wall;
        air().airBlock[y][x] = wall == WL_WALL || wall == WL_WALLELEC || wall == WL_BLOCKAIR;
        air().heatBlock[y][x] = air().airBlock[y][x] || wall == WL_GRAV ? HEAT_BLOCKED : 0;
    }

    // Walls in the middle, on the edges and in corners, a fan line and a few
    // insulator counts below the heat-blocking bit.
    static void BuildObstacles()
    {
        for (int y = 40; y < 180; y++)
            PutWall(120, y, WL_WALL);
        for (int x = 150; x < 260; x++)
            PutWall(x, 100, WL_BLOCKAIR);
        // Every third diagonal is walled, starting at (0, 0), so open and blocked cells alternate
        // right where the edge rules apply.
        for (int y = 0; y < 12; y++)
            for (int x = 0; x < 12; x++)
                if ((x + y) % 3 == 0)
                    PutWall(x, y, WL_WALLELEC);
        // A diagonal wall from (399, 200) down to (375, 224), crossing the right and bottom
        // borders.
        for (int y = 200; y < YCELLS; y++)
            PutWall(XCELLS - 1 - (y - 200), y, WL_WALL);
        for (int x = 300; x < 340; x++)
            PutWall(x, 60, WL_GRAV);
        for (int y = 20; y < 200; y++)
        {
            PutWall(350, y, WL_FAN);
            sim->fanVelocityX[y][350] = 2.5f;
            sim->fanVelocityY[y][350] = -1.5f;
        }
        // Gives the values 0 to 7, which leave the blocking bit clear; a sweep that tested for
        // nonzero would differ from the model here.
        for (int x = 200; x < 220; x++)
            air().heatBlock[150][x] = (unsigned char)(x % 8);
    }

    // Copies the current state, so it must be called after the whole set-up, modes included, and
    // before the first step. The copies use the sizes of the real arrays, so the model's grids
    // must have the same number of cells.
    static AirReference Reference()
    {
        AirReference ref;
        ref.airMode = air().airMode;
        ref.gravityMode = sim->gravityMode;
        ref.ambientAirTemp = air().ambientAirTemp;
        std::memcpy(ref.kernel, air().kernel, sizeof(ref.kernel));
        std::memcpy(ref.vx.data(), air().velocityX, sizeof(air().velocityX));
        std::memcpy(ref.vy.data(), air().velocityY, sizeof(air().velocityY));
        std::memcpy(ref.p.data(), air().pressure, sizeof(air().pressure));
        std::memcpy(ref.h.data(), air().ambientHeat, sizeof(air().ambientHeat));
        std::memcpy(ref.airBlock.data(), air().airBlock, sizeof(air().airBlock));
        std::memcpy(ref.heatBlock.data(), air().heatBlock, sizeof(air().heatBlock));
        std::memcpy(ref.walls.data(), sim->wallMap, sizeof(sim->wallMap));
        std::memcpy(ref.fanX.data(), sim->fanVelocityX, sizeof(sim->fanVelocityX));
        std::memcpy(ref.fanY.data(), sim->fanVelocityY, sizeof(sim->fanVelocityY));
        return ref;
    }

    // The first cell where a grid differs from the model's, bit for bit.
    static void ExpectSameGrid(const char *name, const float (*grid)[XCELLS], const AirReference::Grid &model)
    {
        // Comparing bytes is stricter than ==: it tells -0.0 from 0.0 and accepts a NaN only if
        // its bits match.
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
                if (std::memcmp(&grid[y][x], &model[AirReference::At(x, y)], sizeof(float)) != 0)
                {
                    ADD_FAILURE() << name << " differs at (" << x << ", " << y << "): " << grid[y][x]
                                  << " vs " << model[AirReference::At(x, y)];
                    // One report a grid is enough; a broken sweep could otherwise print up to
                    // 90,000 of them.
                    return;
                }
    }

    // All four grids are compared after either step, so a step that touches a grid it should leave
    // alone is caught too.
    static void ExpectSameAsReference(const AirReference &ref)
    {
        ExpectSameGrid("velocityX", air().velocityX, ref.vx);
        ExpectSameGrid("velocityY", air().velocityY, ref.vy);
        ExpectSameGrid("pressure", air().pressure, ref.p);
        ExpectSameGrid("ambientHeat", air().ambientHeat, ref.h);
    }
};

TEST_F(AirTest, KernelIsTheNormalisedGaussian)
{
    // The weights fall as exp(-2 * r * r) from the centre. Four corners, four edges and the centre
    // add up to 1: 0.04537 + 0.33528 + 0.61935.
    const float expected[3] = {0.01134374f, 0.08381951f, 0.61934703f}; // corner, edge, centre
    float sum = 0.0f;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
        {
            const int kind = dx == 0 && dy == 0 ? 2 : (dx == 0 || dy == 0 ? 1 : 0);
            EXPECT_NEAR(air().kernel[dy + 1][dx + 1], expected[kind], 1e-7) << dx << "," << dy;
            sum += air().kernel[dy + 1][dx + 1];
        }
    // With a sum of 1, smoothing keeps a uniform field as it is. The tolerance is wider than for
    // one weight because nine roundings add up.
    EXPECT_NEAR(sum, 1.0f, 1e-6);
}

// The fast sweeps must give the bits of the cell-by-cell rules, in every air
// mode, with walls, edges, fans and clamping in play.
TEST_F(AirTest, PressureVelocityStepMatchesTheCellByCellRules)
{
    ForEachSweepWidth(
        []
        {
            for (int mode : {AIR_MODE_FULL, AIR_MODE_NO_PRESSURE, AIR_MODE_NO_VELOCITY, AIR_MODE_OFF,
                             AIR_MODE_NO_UPDATE})
                for (float strength : {0.3f, 1.0f, 40.0f})
                {
                    SCOPED_TRACE(testing::Message() << "mode " << mode << ", strength " << strength);
                    Reset();
                    BuildObstacles();
                    Stir(strength, 11);
                    // Set after Reset, which would undo it, and before Reference, which copies it
                    // into the model.
                    air().airMode = mode;
                    AirReference ref = Reference();
                    // Each step starts from the result of the one before, so a difference in an
                    // early step can spread and still show at the end.
                    for (int step = 0; step < 3; step++)
                    {
                        air().UpdatePressureVelocity();
                        ref.UpdatePressureVelocity();
                    }
                    ExpectSameAsReference(ref);
                }
        });
}

TEST_F(AirTest, HeatStepMatchesTheCellByCellRules)
{
    ForEachSweepWidth(
        []
        {
            // Gentle air keeps the back-traces within a cell; stirred air scatters
            // them over a few cells, many of them next to the walls; gales send them
            // across the grid.
            for (int gravityMode : {0, 1, 2})
                for (float strength : {0.5f, 1.0f, 3.0f, 30.0f})
                {
                    SCOPED_TRACE(testing::Message()
                                 << "gravity mode " << gravityMode << ", strength " << strength);
                    Reset();
                    BuildObstacles();
                    Stir(strength, 23);
                    sim->gravityMode = gravityMode;
                    // Differs from the 295.15 around which Stir spreads the heat, so refilling the
                    // border with the wrong temperature would show.
                    air().ambientAirTemp = 280.0f;
                    AirReference ref = Reference();
                    for (int step = 0; step < 3; step++)
                    {
                        air().UpdateHeat();
                        ref.UpdateHeat();
                    }
                    ExpectSameAsReference(ref);
                }
        });
}

TEST_F(AirTest, PressureIsClampedToItsRange)
{
    // A block of five cells gives its centre only neighbours of equal pressure. Smoothing
    // therefore leaves about 299.97 there, which the clamp must cut to 256.
    for (int y = 100; y < 105; y++)
        for (int x = 100; x < 105; x++)
        {
            air().pressure[y][x] = 300.0f;
            air().pressure[y][x + 100] = -300.0f;
        }
    air().UpdatePressureVelocity();
    EXPECT_EQ(air().pressure[102][102], 256.0f);
    EXPECT_EQ(air().pressure[102][202], -256.0f);
}

TEST_F(AirTest, AirModesHoldTheirGrids)
{
    BuildObstacles();
    Stir(1.0f, 5);
    air().airMode = AIR_MODE_NO_UPDATE;
    // A copy of the whole Air, so that every byte of the three grids can be compared after the
    // step.
    const auto before = std::make_unique<Air>(*sim->air);
    air().UpdatePressureVelocity();
    EXPECT_EQ(std::memcmp(before->pressure, air().pressure, sizeof(air().pressure)), 0);
    EXPECT_EQ(std::memcmp(before->velocityX, air().velocityX, sizeof(air().velocityX)), 0);
    EXPECT_EQ(std::memcmp(before->velocityY, air().velocityY, sizeof(air().velocityY)), 0);

    // The grids still hold the stirred air, so this shows that a single step clears them.
    air().airMode = AIR_MODE_OFF;
    air().UpdatePressureVelocity();
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            ASSERT_TRUE(air().pressure[y][x] == 0.0f && air().velocityX[y][x] == 0.0f &&
                        air().velocityY[y][x] == 0.0f)
                << x << "," << y;
}

TEST_F(AirTest, SealedBoxKeepsItsPressureInside)
{
    constexpr int left = 150, right = 170, top = 90, bottom = 110;
    for (int x = left; x <= right; x++)
    {
        PutWall(x, top, WL_WALL);
        PutWall(x, bottom, WL_WALL);
    }
    for (int y = top; y <= bottom; y++)
    {
        PutWall(left, y, WL_WALL);
        PutWall(right, y, WL_WALL);
    }
    for (int y = top + 1; y < bottom; y++)
        for (int x = left + 1; x < right; x++)
            air().pressure[y][x] = 10.0f;
    // Inside there is no pressure difference and the walls stop any flow, so only the decay of
    // 0.9999 a step is left: 10 becomes about 9.98 after 20 steps.
    for (int step = 0; step < 20; step++)
        air().UpdatePressureVelocity();
    for (int y = top + 1; y < bottom; y++)
        for (int x = left + 1; x < right; x++)
            ASSERT_NEAR(air().pressure[y][x], 10.0f * std::pow(0.9999f, 20.0f), 1e-3) << x << "," << y;
    // Nothing leaks out: the cells around the box never see the pressure.
    for (int x = left - 1; x <= right + 1; x++)
    {
        // The ring outside the walls is checked, not the walls themselves, because a wall cell
        // does take up pressure from its open neighbours in the smoothing.
        EXPECT_EQ(air().pressure[top - 1][x], 0.0f) << x;
        EXPECT_EQ(air().pressure[bottom + 1][x], 0.0f) << x;
    }
    for (int y = top - 1; y <= bottom + 1; y++)
    {
        EXPECT_EQ(air().pressure[y][left - 1], 0.0f) << y;
        EXPECT_EQ(air().pressure[y][right + 1], 0.0f) << y;
    }
}

// A back-trace running towards the positive directions stops at a wall, so the
// cell never draws air from the far side; a negative one is not checked.
TEST_F(AirTest, PositiveBackTraceStopsAtAWallNegativeDoesNot)
{
    constexpr int wall = 200, row = 100, reach = 40;
    // Fills the side the air comes from with farSide and the rest with flow, then runs one step.
    // Two calls that differ only in farSide show whether the far side reaches a cell.
    auto stepWith = [&](float flow, float farSide)
    {
        Reset();
        // The wall is much taller than the strip of moving air, so the flow cannot get round its
        // ends.
        for (int y = row - reach; y <= row + reach; y++)
            PutWall(wall, y, WL_WALL);
        for (int y = row - 10; y <= row + 10; y++)
            for (int x = wall - reach; x <= wall + reach; x++)
            {
                const bool far = flow > 0 ? x < wall : x > wall;
                air().velocityX[y][x] = far ? farSide : flow;
            }
        air().UpdatePressureVelocity();
    };
    // Cells five columns from the wall whose back-traces reach about 20 cells
    // across it.
    stepWith(30.0f, -5.0f);
    // The smoothed flow is about 30, so the source lies 0.7 * 30 = 21 columns back, near column
    // 184 and beyond the wall at 200. The walk stops at column 201, so farSide has no effect.
    const float positiveA = air().velocityX[row][wall + 5];
    stepWith(30.0f, 7.0f);
    const float positiveB = air().velocityX[row][wall + 5];
    EXPECT_EQ(positiveA, positiveB);

    stepWith(-30.0f, -5.0f);
    // Here the source lies near column 216, past the wall, and is used as it is. The result is
    // about -21 + 0.3 * -5 = -22.5 in the first run and -21 + 0.3 * 7 = -18.9 in the second.
    const float negativeA = air().velocityX[row][wall - 5];
    stepWith(-30.0f, 7.0f);
    const float negativeB = air().velocityX[row][wall - 5];
    EXPECT_NE(negativeA, negativeB);
}

TEST_F(AirTest, FanAddsItsVelocity)
{
    PutWall(200, 100, WL_FAN);
    sim->fanVelocityX[100][200] = 4.0f;
    sim->fanVelocityY[100][200] = -2.0f;
    air().UpdatePressureVelocity();
    // The air was at rest, so the fan's own velocity is all there is.
    EXPECT_FLOAT_EQ(air().velocityX[100][200], 4.0f);
    EXPECT_FLOAT_EQ(air().velocityY[100][200], -2.0f);
    // The fan acts after the smoothing, so its neighbour feels nothing until the next step.
    EXPECT_EQ(air().velocityX[100][201], 0.0f);
}

TEST_F(AirTest, HeatEdgesStartEachStepFresh)
{
    for (auto &row : air().ambientHeat)
        for (float &cell : row)
            cell = 1000.0f;
    air().ambientAirTemp = 300.0f;
    air().UpdateHeat();
    // The outermost cells see only fresh air (their inner neighbours are reset
    // too, their outer ones do not count); the next ones in mix with the inside.
    for (int y : {0, 112, 223, 224})
        for (int x : {0, 398, 399})
            EXPECT_NEAR(air().ambientHeat[y][x], 300.0f, 1e-3) << x << "," << y;
    for (int x : {0, 200, 399})
        for (int y : {0, 223, 224})
            EXPECT_NEAR(air().ambientHeat[y][x], 300.0f, 1e-3) << x << "," << y;
    // Column 1 starts at 300 and has three neighbours at 1000 in column 2. Their weights add up to
    // about 0.1065, which gives roughly 374.6.
    EXPECT_GT(air().ambientHeat[112][1], 300.5f);
    EXPECT_LT(air().ambientHeat[112][1], 999.0f);
    EXPECT_NEAR(air().ambientHeat[112][200], 1000.0f, 1e-3);
}

TEST_F(AirTest, HotAirBelowCoolerAirLiftsOnlyUnderVerticalGravity)
{
    for (int x = 0; x < XCELLS; x++)
        air().ambientHeat[100][x] = 400.0f;
    for (int mode : {0, 1, 2})
    {
        sim->gravityMode = mode;
        std::memset(air().velocityY, 0, sizeof(air().velocityY));
        for (int x = 0; x < XCELLS; x++)
        {
            // Both rows are written again for each mode, because the heat step before has blurred
            // them.
            air().ambientHeat[100][x] = 400.0f;
            air().ambientHeat[101][x] = 295.15f;
        }
        air().UpdateHeat();
        // Row 101 lies under the hotter row 100, so it gets -104.85 * 0.0002, about -0.021. In the
        // other modes no cell may move at all.
        if (mode == 0)
            EXPECT_FLOAT_EQ(air().velocityY[101][200], -(400.0f - 295.15f) * 0.0002f);
        else
            for (int y = 0; y < YCELLS; y++)
                for (int x = 0; x < XCELLS; x++)
                    ASSERT_EQ(air().velocityY[y][x], 0.0f) << "mode " << mode << " at " << x << "," << y;
    }
}

TEST_F(AirTest, HeatBlockingCellsKeepHeatOut)
{
    for (int x = 190; x <= 210; x++)
        for (int y = 90; y <= 110; y++)
            if (x == 190 || x == 210 || y == 90 || y == 110)
                PutWall(x, y, WL_GRAV);
    for (int x = 191; x < 210; x++)
        for (int y = 91; y < 110; y++)
            air().ambientHeat[y][x] = 1000.0f;
    for (int step = 0; step < 50; step++)
        air().UpdateHeat();
    EXPECT_NEAR(air().ambientHeat[100][200], 1000.0f, 1e-2);
    // One cell outside the right wall and one above the top wall; both must keep the starting
    // temperature through 50 steps.
    EXPECT_NEAR(air().ambientHeat[100][211], 295.15f, 1e-2);
    EXPECT_NEAR(air().ambientHeat[89][200], 295.15f, 1e-2);
}

TEST_F(AirTest, InvertNegatesPressureAndVelocity)
{
    air().pressure[10][20] = 3.0f;
    air().velocityX[10][20] = -2.0f;
    air().velocityY[10][20] = 1.5f;
    air().ambientHeat[10][20] = 400.0f;
    air().Invert();
    EXPECT_EQ(air().pressure[10][20], -3.0f);
    EXPECT_EQ(air().velocityX[10][20], 2.0f);
    EXPECT_EQ(air().velocityY[10][20], -1.5f);
    // Heat has no opposite sign to turn to and must stay as it was.
    EXPECT_EQ(air().ambientHeat[10][20], 400.0f);
}

TEST_F(AirTest, BlockMapsAfterALoadMarkSealersAndInsulators)
{
    // Writes a particle straight into its slot. The slot is cleared first, so that nothing from an
    // earlier particle influences the block maps.
    auto place = [](int i, int type, float x, float y, int life)
    {
        Particle &p = sim->parts[i];
        std::memset(&p, 0, sizeof(p));
        p.type = type;
        p.x = x;
        p.y = y;
        p.life = life;
    };
    // The element table is shared with other tests, so the values are kept and put back at the
    // end.
    const unsigned char dustConduct = sim->elements[PT_DUST].HeatConduct;
    const unsigned char stoneConduct = sim->elements[PT_STNE].HeatConduct;
    sim->elements[PT_DUST].HeatConduct = 0;   // every draw insulates
    sim->elements[PT_STNE].HeatConduct = 250; // no draw insulates
    int i = 0;
    // A cell is 4 positions wide: 41.6 rounds to 42, and 42 / 4 gives 10.
    place(i++, PT_TTAN, 41.6f, 42.4f, 0); // rounds into cell (10, 10)
    for (int n = 0; n < 3; n++)
        place(i++, PT_HSWC, 80.0f, 80.0f, 0); // cell (20, 20), three insulators
    place(i++, PT_HSWC, 120.0f, 80.0f, 10);   // cell (30, 20), a powered HSWC conducts
    for (int n = 0; n < 12; n++)
        place(i++, PT_DUST, 160.0f, 80.0f, 0); // cell (40, 20), counts stop at 8
    place(i++, PT_STNE, 200.0f, 80.0f, 0);     // cell (50, 20)
    i++;                                       // a free slot is skipped
    place(i, PT_DUST, 240.0f, 80.0f, 0);       // cell (60, 20)
    // The index is inclusive and i still names the last particle. Its cell (60, 20) shows that the
    // scan passes the free slot and reaches the end.
    sim->highestLiveIndex = i;

    air().ComputeBlockMaps();
    EXPECT_EQ(air().airBlock[10][10], 1);
    EXPECT_EQ(air().heatBlock[10][10], HEAT_BLOCKED);
    EXPECT_EQ(air().heatBlock[20][20], 3);
    // Insulators only count towards heat; they leave the air free to pass.
    EXPECT_EQ(air().airBlock[20][20], 0);
    EXPECT_EQ(air().heatBlock[20][30], 0);
    // The count has to stop at the blocking value: running on to 16 would clear the 0x8 bit and
    // let heat through again.
    EXPECT_EQ(air().heatBlock[20][40], HEAT_BLOCKED);
    EXPECT_EQ(air().heatBlock[20][50], 0);
    EXPECT_EQ(air().heatBlock[20][60], 1);

    // The checks above are EXPECT, which carry on after a failure, so this is reached even when
    // one of them fails.
    sim->elements[PT_DUST].HeatConduct = dustConduct;
    sim->elements[PT_STNE].HeatConduct = stoneConduct;
}
} // namespace
