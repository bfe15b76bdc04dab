// Turning, flipping and moving saves: the new area, particles, walls, fans, air maps and signs.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "client/GameSave.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

using namespace savetest;

namespace
{
// The four numbers are a, b, c, d of x' = a*x + b*y, y' = c*x + d*y. With this matrix only the
// translation handed to Transform moves anything.
constexpr Matrix2 Identity = {1, 0, 0, 1};
// (x, y) -> (-y, x): a quarter turn clockwise on the screen.
constexpr Matrix2 QuarterTurn = {0, -1, 1, 0};

Particle Moving(int type, float x, float y, float vx, float vy)
{
    Particle p = MakeParticle(type, x, y);
    p.vx = vx;
    p.vy = vy;
    return p;
}

// A save is measured in cells of 4 x 4 pixels, so 10 x 10 cells hold x from 0 to 39, and a shift
// of 8 pixels moves the cell maps by exactly two cells.
TEST(SaveTransformTest, TranslationKeepsTheSizeAndDropsWhatLeaves)
{
    GameSave save(10, 10);
    // One dust particle for each pixel column of row 3, so a particle's index is also its starting
    // x, which the checks below depend on.
    for (int x = 0; x < 40; x++)
        AddParticle(save, MakeParticle(PT_DUST, float(x), 3));
    save.blockMap[1][0] = WL_WALL;
    save.blockMap[2][7] = WL_FAN;
    save.fanVelocityX[2][7] = 0.5f;
    save.pressure[1][0] = 7;
    save.velocityX[1][0] = -2;
    save.ambientHeat[1][0] = 300;
    save.blockMap[0][9] = WL_WALL; // moves out

    save.Transform(Identity, MakeVector(8, 0));
    EXPECT_EQ(save.blockWidth, 10);
    EXPECT_EQ(save.blockHeight, 10);
    // A particle that leaves keeps its slot and only its type becomes 0, so the count and the
    // indexes of the others do not change.
    EXPECT_EQ(save.particlesCount, 40);
    for (int n = 0; n < 40; n++)
    {
        const Particle &p = save.particles[n];
        // Particle 31 lands on x = 39, the last column inside; particle 32 would land on 40 and is
        // dropped.
        if (n < 32)
        {
            EXPECT_EQ(p.type, PT_DUST) << n;
            EXPECT_EQ(p.x, float(n + 8)) << n;
            EXPECT_EQ(p.y, 3.0f) << n;
        }
        else
            EXPECT_EQ(p.type, 0) << n;
    }
    // The wall's old cell must be empty after the move, or the save would hold both the old and
    // the new wall.
    EXPECT_EQ(save.blockMap[1][0], 0);
    EXPECT_EQ(save.blockMap[1][2], WL_WALL);
    EXPECT_EQ(save.blockMap[2][9], WL_FAN);
    EXPECT_EQ(save.fanVelocityX[2][9], 0.5f);
    EXPECT_EQ(save.pressure[1][2], 7.0f);
    EXPECT_EQ(save.velocityX[1][2], -2.0f);
    EXPECT_EQ(save.ambientHeat[1][2], 300.0f);
    EXPECT_EQ(save.pressure[1][0], 0.0f);
    // The wall of cell (9, 0) would go to column 11. It must vanish and not be held at the last
    // column, where the fan from column 7 now stands in row 2.
    for (int y = 0; y < 10; y++)
        EXPECT_NE(save.blockMap[y][9], WL_WALL) << y;
}

TEST(SaveTransformTest, QuarterTurnSwapsTheSidesAndTurnsVelocities)
{
    const int w = 6, h = 3;
    GameSave save(w, h);
    // One particle on each corner, in the order top left, top right, bottom left, bottom right;
    // the two top ones also carry a velocity along one axis.
    AddParticle(save, Moving(PT_DUST, 0, 0, 1, 0));
    AddParticle(save, Moving(PT_WATR, w * 4 - 1, 0, 0, 2));
    AddParticle(save, MakeParticle(PT_SAND, 0, h * 4 - 1));
    AddParticle(save, MakeParticle(PT_STNE, w * 4 - 1, h * 4 - 1));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            save.blockMap[y][x] = WL_FAN;
            // The two fan components follow different axes and x + 1 is never 0, so a swapped or
            // unturned component shows. The air velocity 10 * y + x differs from cell to cell, so
            // a misplaced cell shows too.
            save.fanVelocityX[y][x] = float(x + 1);
            save.fanVelocityY[y][x] = float(y);
            save.velocityX[y][x] = float(10 * y + x);
            save.velocityY[y][x] = 1;
        }

    // The turn alone gives negative x: (0, 11) goes to (-11, 0). The result is moved back so that
    // its smallest corner is at (0, 0), which puts the particle from (0, 0) at x = 11.
    save.Transform(QuarterTurn, MakeVector(0, 0));
    // Sizes are asserted, not just expected, because the loops below index the maps by the swapped
    // width and height.
    ASSERT_EQ(save.blockWidth, h);
    ASSERT_EQ(save.blockHeight, w);
    // The corners of the content land on the corners of the new area.
    const float right = h * 4 - 1, bottom = w * 4 - 1;
    EXPECT_EQ(save.particles[0].x, right);
    EXPECT_EQ(save.particles[0].y, 0.0f);
    // Velocities turn with the matrix but take no offset: (1, 0) becomes (0, 1), and (0, 2) of the
    // next particle becomes (-2, 0).
    EXPECT_EQ(save.particles[0].vx, 0.0f);
    EXPECT_EQ(save.particles[0].vy, 1.0f);
    EXPECT_EQ(save.particles[1].x, right);
    EXPECT_EQ(save.particles[1].y, bottom);
    EXPECT_EQ(save.particles[1].vx, -2.0f);
    EXPECT_EQ(save.particles[1].vy, 0.0f);
    EXPECT_EQ(save.particles[2].x, 0.0f);
    EXPECT_EQ(save.particles[2].y, 0.0f);
    EXPECT_EQ(save.particles[3].x, 0.0f);
    EXPECT_EQ(save.particles[3].y, bottom);
    // Cell (x, y) goes to (h - 1 - y, x): fan velocities turned, air velocities only moved.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            const int nx = h - 1 - y, ny = x;
            EXPECT_EQ(save.blockMap[ny][nx], WL_FAN);
            EXPECT_EQ(save.fanVelocityX[ny][nx], -float(y)) << x << "," << y;
            EXPECT_EQ(save.fanVelocityY[ny][nx], float(x + 1)) << x << "," << y;
            EXPECT_EQ(save.velocityX[ny][nx], float(10 * y + x)) << x << "," << y;
            EXPECT_EQ(save.velocityY[ny][nx], 1.0f);
        }
}

// Doubling 300 x 200 cells would give 600 x 400; the result is held to 400 x 225 cells, which is
// 1600 x 900 pixels.
TEST(SaveTransformTest, GrowingMatrixIsCutToTheSimulationArea)
{
    GameSave save(300, 200);
    AddParticle(save, MakeParticle(PT_DUST, 100, 100));
    // Inside the save's 1200 pixels now, but x = 1000 doubles to 2000, past 1600. The next
    // particle leaves downwards instead: y = 500 becomes 1000, past 900.
    AddParticle(save, MakeParticle(PT_DUST, 1000, 100));
    AddParticle(save, MakeParticle(PT_DUST, 100, 500));
    // Doubled, this wall would be at cell (500, 20), beyond the 400 columns that remain.
    save.blockMap[10][250] = WL_WALL;
    save.Transform({2, 0, 0, 2}, MakeVector(0, 0));
    EXPECT_EQ(save.blockWidth, 400);
    EXPECT_EQ(save.blockHeight, 225);
    EXPECT_EQ(save.particles[0].type, PT_DUST);
    EXPECT_EQ(save.particles[0].x, 200.0f);
    EXPECT_EQ(save.particles[1].type, 0);
    EXPECT_EQ(save.particles[2].type, 0);
    EXPECT_EQ(save.particlesCount, 3);
}

TEST(SaveTransformTest, EdgePixelsBeyondTheLastWholeCellStay)
{
    // A slight stretch gives 42 pixels: 10 cells and two columns more.
    GameSave save(10, 1);
    AddParticle(save, MakeParticle(PT_DUST, 39, 0));
    save.Transform({1.05f, 0, 0, 1}, MakeVector(0, 0));
    EXPECT_EQ(save.blockWidth, 10);
    EXPECT_EQ(save.particles[0].type, PT_DUST);
    // 39 * 1.05 = 40.95 is rounded to 41. That is past the 40 pixels of the ten whole cells, yet
    // within the 42 of the stretched area, so the particle is kept.
    EXPECT_EQ(save.particles[0].x, 41.0f);
}

TEST(SaveTransformTest, ShrinkingLandsSeveralCellsOnOneAndTheLastWins)
{
    // Cells (0..1, 0..1) land on (0, 0), cells (2..3, 0..1) on (1, 0); row 1 comes last.
    GameSave save(4, 2);
    save.blockMap[0][0] = WL_WALL; // the later cells have no wall: they do not clear the target
    // The last value wins, not the largest: 1 then 2 leaves 2 in the first target cell, 5 then 3
    // leaves 3 in the second. The zero pressures of row 0 are written earlier and replaced.
    const float pressures[] = {1, 2, 5, 3};
    for (int x = 0; x < 4; x++)
        save.pressure[1][x] = pressures[x];
    save.Transform({0.5f, 0, 0, 0.5f}, MakeVector(0, 0));
    ASSERT_EQ(save.blockWidth, 2);
    ASSERT_EQ(save.blockHeight, 1);
    EXPECT_EQ(save.blockMap[0][0], WL_WALL);
    EXPECT_EQ(save.pressure[0][0], 2.0f);
    EXPECT_EQ(save.pressure[0][1], 3.0f);
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F tests share one suite name.
class SaveTransformLoadTest : public SharedSimulationTest
{
};

TEST_F(SaveTransformLoadTest, SignPushedOutIsNotShownAfterLoading)
{
    GameSave save(10, 10);
    // Moved by 8, the first sign goes from x = 2 to 10, while the second would be at 43, outside
    // the 40 pixels.
    save.signs = {Sign("stays", 2, 2, 0), Sign("leaves", 35, 2, 1)};
    save.Transform(Identity, MakeVector(8, 0));
    ASSERT_EQ(save.signs.size(), 2u);
    EXPECT_EQ(save.signs[0].x, 10);
    // A sign that leaves is not moved or erased. Only its first character is overwritten with a
    // zero, so the text still has the 6 characters of its old length, and code that asks whether
    // it is removed has to look at text[0], not at empty().
    EXPECT_EQ(save.signs[1].x, 35);
    EXPECT_EQ(save.signs[1].text[0], '\0');
    EXPECT_EQ(save.signs[1].text.size(), 6u);

    sim->Clear();
    ASSERT_EQ(sim->LoadSave(&save, true), 0);
    // Loading passes over the sign whose text starts with a zero, so one sign reaches the
    // simulation.
    ASSERT_EQ(sim->signs.size(), 1u);
    EXPECT_EQ(sim->signs[0].text, "stays");
    EXPECT_EQ(sim->signs[0].x, 10);
    sim->Clear();

    // Written and read again, the removed sign is gone too.
    const auto back = RoundTrip(save);
    for (const Sign &sign : back->signs)
        EXPECT_EQ(sign.text.find("leaves"), std::string::npos);
}

TEST(SaveTransformTest, CollapsedSaveIsExpandedFirstAndStaysExpanded)
{
    GameSave original(5, 5);
    AddParticle(original, MakeParticle(PT_DUST, 4, 1));
    original.palette = {{"DEFAULT_PT_DUST", PT_DUST}};
    // Output is captured and thrown away, so that anything printed while the bytes are written and
    // read stays out of the test log.
    testing::internal::CaptureStdout();
    GameSave save(Serialise(original));
    testing::internal::GetCapturedStdout();
    // A save made from bytes holds no unpacked content yet; Transform has to expand it before
    // there are particles to turn.
    ASSERT_TRUE(save.Collapsed());
    save.Transform(QuarterTurn, MakeVector(0, 0));
    EXPECT_FALSE(save.Collapsed());
    ASSERT_EQ(save.particlesCount, 1);
    // Five cells are 20 pixels: (4, 1) turns to (-1, 4), and the shift of 19 brings it to (18, 4).
    EXPECT_EQ(save.particles[0].x, 18.0f);
    EXPECT_EQ(save.particles[0].y, 4.0f);
    // Transform changes the unpacked content and not the bytes the save came from. Collapsing
    // therefore loses the turn, and expanding reads the particle at x = 4 again.
    save.Collapse();
    save.Expand();
    EXPECT_EQ(save.particles[0].x, 4.0f); // collapsing gives back the source bytes' content
}
} // namespace
