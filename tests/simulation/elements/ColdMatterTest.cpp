// FRZZ, FRZW and SNOW updates, and the record transitions of the cold types.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"

namespace
{
using ColdMatterTest = ElementUpdateTest;

// Each trial surrounds a powder with eight waters. At the one in twenty of the next test, an
// update converts one with chance 1 - 0.95^8, about 0.34, so ten updates nearly always suffice and
// the 200 trials are only a reserve.
TEST_F(ColdMatterTest, FreezePowderConvertsOneWaterAndGoes)
{
    int converted = 0;
    for (int trial = 0; trial < 200 && !converted; trial++)
    {
        ClearAround(100, 100, 2);
        const int powder = Place(PT_FRZZ, 100, 100);
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if (rx || ry)
                    Place(PT_WATR, 100 + rx, 100 + ry);
        // The loop must stop at the first conversion, because the powder is gone then and its
        // index no longer stands for it.
        for (int k = 0; k < 10 && !converted; k++)
        {
            const int result = RunUpdate(powder);
            int frozen = 0;
            for (int rx = -1; rx <= 1; rx++)
                for (int ry = -1; ry <= 1; ry++)
                    if ((rx || ry) && TypeAt(100 + rx, 100 + ry) == PT_FRZW)
                    {
                        frozen++;
                        // Converted water starts with the same life as placed freeze water.
                        EXPECT_EQ(At(100 + rx, 100 + ry).life, 100);
                    }
            ASSERT_LE(frozen, 1);
            // The update returns 1 exactly when the powder was used up, and 0 while it lives.
            EXPECT_EQ(result, frozen);
            EXPECT_EQ(P(powder).type, frozen ? 0 : PT_FRZZ);
            converted = frozen;
        }
    }
    EXPECT_EQ(converted, 1);

    // Without water it stays.
    ClearAround(100, 100, 2);
    const int dry = Place(PT_FRZZ, 100, 100);
    for (int k = 0; k < 500; k++)
        ASSERT_EQ(RunUpdate(dry), 0);
}

// 4000 trials at 1 in 20 give about 200. The index is read from pmap in each trial, since the
// setup places a new particle every time.
TEST_F(ColdMatterTest, FreezePowderTakesWaterOnceInTwenty)
{
    const int converted = CountTrials(
        4000, [] { Place(PT_FRZZ, 100, 100); Place(PT_WATR, 100, 101); },
        [] { return RunUpdate(ID(sim->pmap[100][100])) == 1 && TypeAt(100, 101) == PT_FRZW; });
    EXPECT_GT(converted, 200 / 2);
    EXPECT_LT(converted, 200 * 2);
}

TEST_F(ColdMatterTest, FreshFreezeWaterNeverFreezesSpentFreezeWaterDoes)
{
    const int fresh = Place(PT_FRZW, 100, 100);
    EXPECT_EQ(P(fresh).life, 100);
    // Life 100 holds the freezing back; the second half sets life to 0 and the same type turns to
    // ice.
    for (int k = 0; k < 5000; k++)
        RunUpdate(fresh);
    EXPECT_EQ(P(fresh).type, PT_FRZW);

    const int spent = Place(PT_FRZW, 200, 100);
    P(spent).life = 0;
    int updates = 0;
    while (P(spent).type == PT_FRZW && updates < 20000)
    {
        RunUpdate(spent);
        updates++;
    }
    EXPECT_EQ(P(spent).type, PT_ICEI);
    // The ice keeps its origin in ctype.
    EXPECT_EQ(P(spent).ctype, PT_FRZW);
    EXPECT_EQ(P(spent).temp, 0.0f); // 120 K less 200, clamped
}

// 2800 trials at 1 in 14 give about 200; the water sits on a diagonal, so corners count as
// neighbours.
TEST_F(ColdMatterTest, FreezeWaterSpreadsThroughWater)
{
    const int spread = CountTrials(
        2800, [] { Place(PT_FRZW, 100, 100); Place(PT_WATR, 101, 99); },
        []
        {
            RunUpdate(ID(sim->pmap[100][100]));
            return TypeAt(101, 99) == PT_FRZW;
        });
    EXPECT_GT(spread, 200 / 2);
    EXPECT_LT(spread, 200 * 2);
}

TEST_F(ColdMatterTest, SnowFromFreezeWaterCoolsToZero)
{
    const int snow = Place(PT_SNOW, 100, 100);
    P(snow).ctype = PT_FRZW;
    P(snow).temp = 5.0f;
    // One kelvin goes per update. The two further zeros show that the temperature stops there
    // instead of turning negative.
    for (const float expected : {4.0f, 3.0f, 2.0f, 1.0f, 0.0f, 0.0f, 0.0f})
    {
        RunUpdate(snow);
        EXPECT_FLOAT_EQ(P(snow).temp, expected);
    }
    // The same snow with another origin keeps its 5 K, so ctype decides about the cooling.
    P(snow).ctype = PT_WATR;
    P(snow).temp = 5.0f;
    RunUpdate(snow);
    EXPECT_FLOAT_EQ(P(snow).temp, 5.0f);
}

TEST_F(ColdMatterTest, SnowAndSaltTurnToSaltwaterOnceIn333)
{
    const int dissolved = CountTrials(
        20000, [] { Place(PT_SNOW, 100, 100); Place(PT_SALT, 99, 99); },
        []
        {
            RunUpdate(ID(sim->pmap[100][100]));
            const bool both = TypeAt(100, 100) == PT_SLTW && TypeAt(99, 99) == PT_SLTW;
            // When the snow has dissolved the salt must have too: a trial in which only the snow
            // changed fails here instead of just being left out of the count.
            EXPECT_EQ(both, TypeAt(100, 100) == PT_SLTW);
            return both;
        });
    EXPECT_GT(dissolved, 60 / 2);
    EXPECT_LT(dissolved, 60 * 2);
}

TEST_F(ColdMatterTest, RecordTransitionsOfTheColdTypes)
{
    // A case sets temperature in kelvin and pressure, then names the type expected afterwards; 0
    // means the particle is gone.
    struct Case
    {
        const char *what;
        int type;
        float temp, pressure;
        int becomes;
    };
    const Case cases[] = {
        {"liquid nitrogen warmed above 77 K", PT_LNTG, 80.0f, 0.0f, 0},
        {"liquid nitrogen cooled below 63 K", PT_LNTG, 60.0f, 0.0f, PT_NICE},
        {"liquid oxygen boiling", PT_LO2, 100.0f, 0.0f, PT_O2},
        {"freeze powder melting", PT_FRZZ, 280.0f, 0.0f, PT_FRZW},
        {"freeze powder compressed", PT_FRZZ, 253.15f, 2.0f, PT_SNOW},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        EmptyScene();
        const int i = Place(c.type, 100, 100);
        P(i).temp = c.temp;
        SetPressure(100, 100, c.pressure);
        // Heat transitions wait for a frame in which the particle conducts.
        for (int k = 0; k < 200 && P(i).type == c.type; k++)
            UpdateOne(i);
        EXPECT_EQ(P(i).type, c.becomes);
    }
}
} // namespace
