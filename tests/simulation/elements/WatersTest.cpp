// DSTW, SLTW and CBNW: fizzing and the CO2 it releases, rubidium fire, fire put out
// or left burning, and the carbonated shimmer.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"

namespace
{
using WatersTest = ElementUpdateTest;

// Checks how the updates of three waters turn them into CO2 or fire, and how drawing colours CBNW.
// Most tests place particles around (100, 100), set the pressure there, run one particle's update
// and read back its type, ctype, tmp or the pressure. Where the outcome is random, CountTrials
// repeats a setup and an update thousands of times, and the count is held against wide limits
// around the expected number. PressureAt divides a particle position by CELL, row first, to find
// its pressure cell.
float PressureAt(int x, int y)
{
    return FrameTest::sim->pressure[y / CELL][x / CELL];
}

TEST_F(WatersTest, CarbonatedWaterReleasesCo2AtLowPressureOnly)
{
    const int water = Place(PT_CBNW, 100, 100);
    SetPressure(100, 100, -1.0f);
    RunUpdate(water);
    EXPECT_EQ(P(water).type, PT_CO2);
    EXPECT_EQ(P(water).ctype, 5);
    EXPECT_FLOAT_EQ(PressureAt(100, 100), -0.5f);

    // The first half left CO2 on this spot and raised the pressure, so the calm case clears the
    // place and sets both again.
    ClearAround(100, 100, 1);
    const int calm = Place(PT_CBNW, 100, 100);
    SetPressure(100, 100, 4.0f);
    for (int k = 0; k < 20000; k++)
        RunUpdate(calm);
    EXPECT_EQ(P(calm).type, PT_CBNW);
    EXPECT_FLOAT_EQ(PressureAt(100, 100), 4.0f);
}

TEST_F(WatersTest, TheLastFizzFrameUsuallyReleasesCo2AndAlwaysEndsTheCountdown)
{
    // Three releases in four are expected, 1500 of 2000. The spread is about 19, so a margin of
    // 150 holds for practically any random sequence.
    int released = 0;
    CountTrials(
        2000, [] { Place(PT_CBNW, 100, 100); },
        [&]
        {
            SetPressure(100, 100, 4.0f); // above 3: no release by pressure
            Particle &water = At(100, 100);
            water.tmp = 1;
            RunUpdate(ID(sim->pmap[100][100]));
            EXPECT_EQ(water.tmp, 0);
            if (water.type == PT_CO2)
            {
                released++;
                EXPECT_EQ(water.ctype, 5);
                EXPECT_FLOAT_EQ(PressureAt(100, 100), 4.2f);
            }
            // The result of CountTrials is not used here; the releases are counted in the captured
            // variable.
            return false;
        });
    EXPECT_GT(released, 2000 * 3 / 4 - 150);
    EXPECT_LT(released, 2000 * 3 / 4 + 150);
}

// Releases in 6000 updates of CBNW surrounded by eight particles of one type.
int ReleasesAmong(int type)
{
    // The first lambda builds a full ring around the water, the second runs one update and tells
    // whether it released. Starting each trial at -0.4 keeps the small pressure chance the same
    // for each type, so only the neighbours make a difference.
    return ElementUpdateTest::CountTrials(
        6000,
        [type]
        {
            FrameTest::Place(PT_CBNW, 100, 100);
            for (int rx = -1; rx <= 1; rx++)
                for (int ry = -1; ry <= 1; ry++)
                    if (rx || ry)
                        FrameTest::Place(type, 100 + rx, 100 + ry);
            FrameTest::SetPressure(100, 100, -0.4f);
        },
        []
        {
            ElementUpdateTest::RunUpdate(ID(FrameTest::sim->pmap[100][100]));
            return ElementUpdateTest::TypeAt(100, 100) == PT_CO2;
        });
}

TEST_F(WatersTest, DiamondAndGlassNeverFizzOtherSolidsDo)
{
    // Left: only the 1 in 4000 of the pressure step, about 1.5 in 6000 updates. Brick adds
    // 3 in 6667 for each of the eight, about 23.
    EXPECT_LE(ReleasesAmong(PT_DMND), 8);
    EXPECT_LE(ReleasesAmong(PT_GLAS), 8);
    EXPECT_GE(ReleasesAmong(PT_BRCK), 10);
}

TEST_F(WatersTest, APowderNeighbourStartsACountdown)
{
    int started = 0;
    CountTrials(
        8300, [] { Place(PT_CBNW, 100, 100); Place(PT_SAND, 101, 100); },
        [&]
        {
            SetPressure(100, 100, 4.0f);
            RunUpdate(ID(sim->pmap[100][100]));
            const int countdown = At(100, 100).tmp;
            EXPECT_GE(countdown, 0);
            EXPECT_LT(countdown, 25);
            // A drawn countdown of 0 looks the same as no start, so it is not counted: 8300 / 83 *
            // 24 / 25 gives about 96.
            started += countdown > 0;
            return false;
        });
    // 1 in 83, and the countdown drawn is 0 in 1 of 25 of those.
    EXPECT_GT(started, 100 / 2);
    EXPECT_LT(started, 100 * 2);
}

TEST_F(WatersTest, RubidiumBurnsTheWatersAboveTheirThresholds)
{
    struct Case
    {
        int water;
        float temp;
        int legacy;
        bool burns;
        int fireCtype;
    };
    // The pairs bracket each threshold: DSTW burns at 20 but not at 10, SLTW at 290 but not at 20.
    // With legacy on, both burn even at the lower value. Only DSTW leaves fire with ctype 0.
    const Case cases[] = {
        {PT_DSTW, 20.0f, 0, true, 0},       {PT_DSTW, 10.0f, 0, false, 0},
        {PT_DSTW, 10.0f, 1, true, 0},       {PT_SLTW, 20.0f, 0, false, 0},
        {PT_SLTW, 20.0f, 1, true, PT_WATR}, {PT_SLTW, 290.0f, 0, true, PT_WATR},
        {PT_CBNW, 290.0f, 0, true, PT_WATR},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.water << " at " << c.temp << " legacy " << c.legacy);
        sim->legacyEnable = c.legacy;
        const int fires = CountTrials(
            3000,
            [&]
            {
                Place(c.water, 100, 100);
                Place(PT_RBDM, 101, 100);
                At(100, 100).temp = c.temp;
            },
            [&]
            {
                // High pressure keeps CBNW from turning into CO2 by the pressure step, which would
                // hide the fire.
                SetPressure(100, 100, 4.0f);
                RunUpdate(ID(sim->pmap[100][100]));
                const Particle &water = At(100, 100);
                if (water.type != PT_FIRE)
                    return false;
                EXPECT_EQ(water.life, 4);
                EXPECT_EQ(water.ctype, c.fireCtype);
                return true;
            });
        if (c.burns)
        {
            // Integer division makes this 18 / 2, so at least 10 fires are needed where about 18
            // are expected.
            EXPECT_GT(fires, 3000 / 166 / 2);
        }
        else
        {
            EXPECT_EQ(fires, 0);
        }
    }
}

TEST_F(WatersTest, SaltwaterPutsOutFireButNotWaterBorneFire)
{
    const int salt = Place(PT_SLTW, 100, 100);
    const int fire = Place(PT_FIRE, 101, 100);
    P(fire).ctype = PT_WATR;
    for (int k = 0; k < 500; k++)
        ASSERT_EQ(RunUpdate(salt), 0);
    EXPECT_EQ(P(fire).type, PT_FIRE);

    // The same fire without the water mark goes out in a single update, which shows that ctype
    // alone protected it above.
    P(fire).ctype = 0;
    RunUpdate(salt);
    EXPECT_EQ(TypeAt(101, 100), 0);
}

TEST_F(WatersTest, CarbonatedShimmerShiftsTheColour)
{
    struct Case
    {
        int tmp2, r, g, b;
    };
    // A tmp2 of 20 gives the base colour. Each step away from it shifts red by 1, green by 2 and
    // blue by 8, so 39 adds 19, 38 and 152. Blue then reaches 360, expected here without clamping.
    for (const Case c : {Case{20, 0x20, 0x30, 0xD0}, Case{0, 0x20 - 20, 0x30 - 40, 0xD0 - 160},
                         Case{39, 0x20 + 19, 0x30 + 38, 0xD0 + 152}})
    {
        SCOPED_TRACE(c.tmp2);
        Particle p{};
        p.type = PT_CBNW;
        p.tmp2 = c.tmp2;
        const Look look = Draw(p);
        EXPECT_EQ(look.colourR, c.r);
        EXPECT_EQ(look.colourG, c.g);
        EXPECT_EQ(look.colourB, c.b);
        EXPECT_EQ(look.pixelMode, PMODE_FLAT);
        EXPECT_EQ(look.cached, 0);
    }
}
} // namespace
