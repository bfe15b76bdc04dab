// Black and white holes feeding the mass map, and the singularity's pull, eating and
// burst.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// The tests run a hole's or a singularity's update directly and compare the mass map, the pressure
// field and the particles around it before and after. Mass and pressure are kept per cell while
// particles sit at pixels, so the helpers translate between the two. A singularity's life sets its
// pull and decides between eating, converting and bursting, and its tmp counts what was eaten;
// most tests therefore pin one of these and watch the other. The last test lets whole frames run
// it from creation to burst.
constexpr int X = 402, Y = 402; // cell (100, 100), away from cell edges
constexpr int CX = X / CELL, CY = Y / CELL;

class HolesTest : public FrameTest
{
protected:
    // Takes pixel positions and indexes a flat array row by row, whereas the pressure helper below
    // takes cell offsets from the centre.
    static float &Mass(int x, int y) { return sim->massMap[(y / CELL) * XCELLS + x / CELL]; }
    static float &Pressure(int dx, int dy) { return sim->pressure[CY + dy][CX + dx]; }

    static int Count(int type)
    {
        int count = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            count += P(i).type == type;
        return count;
    }
};

TEST_F(HolesTest, HolesAddAndRemoveMassByTheirStrength)
{
    struct Case
    {
        int tmp;
        float mass;
    };
    // The strength is tmp / 1000, held between 0.1 and 51.2: 1000 gives 1.0, 50 would give 0.05
    // and is raised to 0.1, as is a negative value, and 100000 is cut to 51.2.
    for (const Case c : {Case{0, 0.1f}, Case{1000, 1.0f}, Case{100000, 51.2f}, Case{50, 0.1f}, Case{-7, 0.1f}})
        for (const int type : {PT_NBHL, PT_NWHL})
        {
            SetUp();
            SCOPED_TRACE(testing::Message() << type << " tmp " << c.tmp);
            const int hole = Place(type, X, Y);
            P(hole).tmp = c.tmp;
            Mass(X, Y) = 3.0f;
            EXPECT_EQ(CallUpdate(*sim, hole), 0);
            // Removal is not stopped at zero: the strongest white hole leaves 3.0 - 51.2 = -48.2.
            EXPECT_NEAR(Mass(X, Y), 3.0f + (type == PT_NBHL ? c.mass : -c.mass), 1e-5f);
        }
}

TEST_F(HolesTest, ASingularityPullsItsSidesAndLiftsItsColumnOnlyBelowMinusLife)
{
    const int sing = Place(PT_SING, X, Y);
    P(sing).life = 80;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            Pressure(dx, dy) = 0.0f;
    // One cell of the column starts below -life, which is -80, and the others above it, so both
    // sides of the condition are covered.
    Pressure(0, 1) = -100.0f;
    CallUpdate(*sim, sing);
    EXPECT_FLOAT_EQ(Pressure(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Pressure(0, -1), 0.0f);
    // Cells move a tenth of the way towards -80: from -100 that is a rise of 2.
    EXPECT_FLOAT_EQ(Pressure(0, 1), -98.0f);
    // The same tenth from 0 gives -8. Only these four side cells are pulled; the two remaining
    // corners, checked below, keep their pressure.
    for (const auto &side : {std::pair{1, 0}, {1, 1}, {-1, 0}, {-1, -1}})
        EXPECT_FLOAT_EQ(Pressure(side.first, side.second), -8.0f) << side.first << "," << side.second;
    EXPECT_FLOAT_EQ(Pressure(1, -1), 0.0f);
    EXPECT_FLOAT_EQ(Pressure(-1, 1), 0.0f);
}

TEST_F(HolesTest, ASingularityEatsNeighboursButNeverDiamond)
{
    const int sing = Place(PT_SING, X, Y);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(rx < 0 ? PT_DMND : PT_SAND, X + rx, Y + ry);
    for (int k = 0; k < 200; k++)
    {
        // Eating may change the life, so it is put back to keep every update under the same
        // conditions.
        P(sing).life = 80;
        CallUpdate(*sim, sing);
    }
    EXPECT_EQ(Count(PT_DMND), 3);
    EXPECT_EQ(Count(PT_SAND), 0);
    // One for each sand particle eaten.
    EXPECT_EQ(P(sing).tmp, 5);
}

TEST_F(HolesTest, TwoSingularitiesMergeTheirLivesAndTemperatures)
{
    const int sing = Place(PT_SING, X, Y);
    const int other = Place(PT_SING, X + 1, Y);
    P(sing).life = 50;
    P(other).life = 60;
    P(sing).temp = P(other).temp = 6000.0f;
    // The neighbour is picked by chance, so the merge may take several updates; the limit ends the
    // loop if it never comes.
    for (int k = 0; k < 100 && P(other).type; k++)
        CallUpdate(*sim, sing);
    EXPECT_EQ(P(other).type, 0);
    EXPECT_EQ(P(sing).life, 110);
    // The temperatures add up to 12000 and are cut to 9999.
    EXPECT_EQ(P(sing).temp, 9999.0f);
    // Taking in another singularity is not counted as eating.
    EXPECT_EQ(P(sing).tmp, 0);
}

TEST_F(HolesTest, AFullSingularityTurnsNeighboursIntoSingularityAboutOneInThreeHundred)
{
    const int sing = Place(PT_SING, X, Y);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(PT_SAND, X + rx, Y + ry);
    constexpr int updates = 3000;
    int converted = 0;
    for (int k = 0; k < updates; k++)
    {
        // Near the top of its range the life makes the update convert neighbours instead of eating
        // them, and tmp staying 0 at the end confirms it.
        P(sing).life = 253;
        CallUpdate(*sim, sing);
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                const int r = sim->pmap[Y + ry][X + rx];
                if ((rx || ry) && TYP(r) == PT_SING)
                {
                    // A converted neighbour gets a life from the same range as a newly placed
                    // singularity.
                    EXPECT_GE(P(ID(r)).life, 60);
                    EXPECT_LE(P(ID(r)).life, 109);
                    converted++;
                    sim->KillPart(ID(r));
                    // Sand goes back into the cell so that all eight neighbours are present in
                    // every update.
                    Place(PT_SAND, X + rx, Y + ry);
                }
            }
    }
    EXPECT_EQ(P(sing).tmp, 0);
    // 8 neighbours x 3000 updates / 300: about 80.
    EXPECT_GT(converted, 40);
    EXPECT_LT(converted, 130);
}

struct BurstCase
{
    int eaten;
    int particles;
};

TEST_F(HolesTest, ABurstMakesParticlesByWhatWasEatenAndAddsItToNineCells)
{
    // The counts fit pi × (|tmp| / 8)² with an integer division: 7 / 8 = 0 gives none, 40 / 8 = 5
    // gives 78, and 255 / 8 = 31 gives 3019, which is also the cap for larger values.
    for (const BurstCase c : {BurstCase{0, 0}, BurstCase{7, 0}, BurstCase{40, 78}, BurstCase{-40, 78},
                              BurstCase{255, 3019}, BurstCase{1000, 3019}})
    {
        SetUp();
        SCOPED_TRACE(c.eaten);
        const int sing = Place(PT_SING, X, Y);
        P(sing).life = 0;
        P(sing).tmp = c.eaten;
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++)
                Pressure(dx, dy) = 0.0f;
        EXPECT_EQ(CallUpdate(*sim, sing), 1);
        // A burst particle may already occupy the cell, so only the singularity's absence is
        // required.
        EXPECT_NE(TYP(sim->pmap[Y][X]), PT_SING);
        int made = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
        {
            const Particle &p = P(i);
            if (!p.type)
                continue;
            made++;
            EXPECT_TRUE(p.type == PT_NEUT || p.type == PT_ELEC || p.type == PT_PHOT) << p.type;
            EXPECT_EQ(p.temp, 4999.0f);
            EXPECT_LE(std::hypot(p.vx, p.vy), 5.0f + 1e-4f);
            EXPECT_GE(p.life, 0);
            EXPECT_LT(p.life, 300);
        }
        EXPECT_EQ(made, c.particles);
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++)
            {
                const bool near = std::abs(dx) <= 1 && std::abs(dy) <= 1;
                // The pressure receives tmp with its sign and without the cap that limits the
                // particles: -40 lowers the nine cells and 1000 raises them by 1000.
                EXPECT_FLOAT_EQ(Pressure(dx, dy), near ? float(c.eaten) : 0.0f) << dx << "," << dy;
            }
    }
}

TEST_F(HolesTest, TheSmallestIntBurstsWithAtMost3019Particles)
{
    const int sing = Place(PT_SING, X, Y);
    P(sing).life = 0;
    // The magnitude of this value does not fit in an int, so no exact count is expected, only one
    // that is above zero and within the cap.
    P(sing).tmp = INT_MIN;
    EXPECT_EQ(CallUpdate(*sim, sing), 1);
    const int made = Count(PT_NEUT) + Count(PT_ELEC) + Count(PT_PHOT);
    EXPECT_GT(made, 0);
    EXPECT_LE(made, 3019);
}

TEST_F(HolesTest, ASingularityLivesOutItsLifeInTheLoopThenBursts)
{
    const int sing = Place(PT_SING, X, Y);
    ASSERT_GE(P(sing).life, 60);
    ASSERT_LE(P(sing).life, 109);
    // A floor of diamond, which a singularity cannot eat, keeps it from falling away.
    for (int x = X - 3; x <= X + 3; x++)
        Place(PT_DMND, x, Y + 1);
    // With nothing eaten the burst would make no particles and the last check could not hold.
    P(sing).tmp = 40;
    int frames = 0;
    while (P(sing).type == PT_SING && frames < 200)
    {
        StepFrame();
        frames++;
    }
    EXPECT_GE(frames, 60);
    // The longest starting life is 109, and two more frames are allowed for the burst.
    EXPECT_LE(frames, 111);
    EXPECT_GT(Count(PT_NEUT) + Count(PT_ELEC) + Count(PT_PHOT), 0);
}
} // namespace
