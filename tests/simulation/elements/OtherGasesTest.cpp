// BOYL, CAUS, FOG, the refrigerant and smoke.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"
#include "simulation/elements/Element_SMKE.h"

namespace
{
constexpr int X = 602, Y = 302; // inside cell (150, 75)

class OtherGasesTest : public FrameTest
{
protected:
    static int Update(int i) { return CallUpdate(*sim, i); }

    // The offsets count cells, not pixels. A reference is returned so that tests can set a cell as
    // well as read it.
    static float &CellPressure(int dx, int dy) { return sim->pressure[Y / CELL + dy][X / CELL + dx]; }
};

TEST_F(OtherGasesTest, BoylRaisesItsColumnAndPullsTheSideCellsBothWays)
{
    struct CellCase
    {
        int dx, dy;
        bool bothWays;
    };
    const CellCase cells[] = {{0, 0, false}, {0, 1, false}, {0, -1, false}, {1, 0, true},
                              {1, 1, true},  {-1, 0, true}, {-1, -1, true}};
    for (const float start : {0.0f, 5.0f})
    {
        SetUp();
        // A ring wider than the cells the gas touches is filled, so the two untouched corners have
        // a known value to keep.
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++)
                CellPressure(dx, dy) = start;
        const int boyl = Place(PT_BOYL, X, Y);
        P(boyl).temp = 300.0f; // level 3
        EXPECT_EQ(Update(boyl), 0);
        for (const CellCase &c : cells)
        {
            SCOPED_TRACE(testing::Message() << start << " at " << c.dx << "," << c.dy);
            // Each cell moves a thousandth of the way to the level: from 0 to 0.003, and from 5 to
            // 4.998. The column cells only ever rise, so from 5 they stay put.
            const float moved = start + (3.0f - start) * 0.001f;
            EXPECT_FLOAT_EQ(CellPressure(c.dx, c.dy), start < 3.0f || c.bothWays ? moved : start);
        }
        EXPECT_FLOAT_EQ(CellPressure(-1, 1), start) << "not one of its cells";
        EXPECT_FLOAT_EQ(CellPressure(1, -1), start) << "not one of its cells";
    }
}

TEST_F(OtherGasesTest, BoylTurnsWaterToFogAndOxygenToWater)
{
    const int boyl = Place(PT_BOYL, X, Y);
    P(boyl).temp = 0.0f; // keeps the pressure put
    const int water = Place(PT_WATR, X + 1, Y);
    int fogs = 0;
    for (int k = 0; k < 1500; k++)
    {
        Update(boyl);
        if (P(water).type == PT_FOG)
        {
            fogs++;
            // The fog goes back to water in the same slot, so the index stays valid for the
            // following rounds. 1500 rounds at 1 in 30 give 50.
            sim->ChangePartType(water, X + 1, Y, PT_WATR);
        }
    }
    EXPECT_NEAR(fogs, 50, 22); // 1 in 30
    sim->KillPart(water);
    int reactions = 0;
    for (int k = 0; k < 450; k++)
    {
        const int o2 = Place(PT_O2, X, Y - 1);
        Update(boyl);
        if (!P(o2).type)
        {
            reactions++;
            // Both partners take part: the oxygen is gone and the gas itself is the water, so it
            // must be turned back before the next round.
            EXPECT_EQ(P(boyl).type, PT_WATR);
            sim->ChangePartType(boyl, X, Y, PT_BOYL);
        }
        else
            sim->KillPart(o2);
    }
    EXPECT_NEAR(reactions, 50, 22); // 1 in 9
}

TEST_F(OtherGasesTest, CausticGasTurnsCompressedGasAndItselfIntoRefrigerant)
{
    for (const auto &[pressure, reacts] : {std::pair{4.0f, true}, std::pair{3.0f, false}})
    {
        SetUp();
        const int caus = Place(PT_CAUS, X, Y);
        const int gas = Place(PT_GAS, X + 1, Y);
        // The limit lies between 3 and 4. Both pixels belong to the same pressure cell, as 602 / 4
        // and 603 / 4 are both 150.
        SetPressure(X + 1, Y, pressure);
        Update(caus);
        EXPECT_EQ(P(gas).type, reacts ? PT_RFRG : PT_GAS) << pressure;
        EXPECT_EQ(P(caus).type, reacts ? PT_RFRG : PT_CAUS) << pressure;
    }
}

TEST_F(OtherGasesTest, WeakCausticGasDiesOnContact)
{
    // Diamond has Hardness 0: the roll always fails.
    for (const auto &[life, survives] : {std::pair{51, true}, std::pair{50, false}})
    {
        SetUp();
        const int caus = Place(PT_CAUS, X, Y);
        P(caus).life = life;
        // Two pixels away still counts as contact, so the gas need not touch the diamond directly.
        Place(PT_DMND, X, Y + 2);
        EXPECT_EQ(Update(caus), survives ? 0 : 1) << life;
        EXPECT_EQ(P(caus).type, survives ? PT_CAUS : 0) << life;
    }
}

TEST_F(OtherGasesTest, CausticGasNeverDissolvesThroughGlass)
{
    for (const bool glass : {true, false})
    {
        SetUp();
        SCOPED_TRACE(glass);
        const int caus = Place(PT_CAUS, X, Y);
        if (glass)
            Place(PT_GLAS, X + 1, Y);
        // The wood is within reach at two pixels, and the glass stands exactly between it and the
        // gas.
        const int wood = Place(PT_WOOD, X + 2, Y);
        int dissolved = 0;
        for (int k = 0; k < 2000; k++)
        {
            // Dissolving costs life and adds heat, so both are reset to keep the rounds alike.
            P(caus).life = 75;
            P(caus).temp = 295.0f;
            Update(caus);
            if (!P(wood).type)
            {
                dissolved++;
                EXPECT_EQ(P(caus).life, 74);
                // Softer material gives more heat: (60 - 15) * 7 is 315, which takes the gas from
                // 295 to 610.
                EXPECT_FLOAT_EQ(P(caus).temp, 295.0f + (60 - 15) * 7);
                Place(PT_WOOD, X + 2, Y);
            }
        }
        // 2000 rounds at 15 in 1000 give 30 on average.
        if (glass)
            EXPECT_EQ(dissolved, 0);
        else
            EXPECT_NEAR(dissolved, 30, 18); // Hardness 15 in 1000
    }
}

TEST_F(OtherGasesTest, FogFreezesOnSolidsOnlyAtLifeZero)
{
    for (const auto &[life, freezes] : {std::pair{0, true}, std::pair{3, false}})
    {
        SetUp();
        SCOPED_TRACE(life);
        Place(PT_BRCK, X, Y + 1);
        int frozen = 0;
        for (int k = 0; k < 1000; k++)
        {
            // A new fog is placed in every round, because a frozen one has become rime and would
            // not run this update again.
            const int fog = Place(PT_FOG, X, Y);
            P(fog).life = life;
            Update(fog);
            frozen += P(fog).type == PT_RIME;
            sim->KillPart(fog);
        }
        if (freezes)
            EXPECT_NEAR(frozen, 100, 35); // 1 in 10
        else
            EXPECT_EQ(frozen, 0);
    }
}

TEST_F(OtherGasesTest, FogNeverFreezesOnClonesAndSparksLengthenIt)
{
    const int fog = Place(PT_FOG, X, Y);
    const int clone = Place(PT_CLNE, X + 1, Y);
    for (int k = 0; k < 300; k++)
        Update(fog);
    EXPECT_EQ(P(fog).type, PT_FOG);
    sim->KillPart(clone);
    // Kept above life 0, so that it never freezes on the sparked metal.
    const int metal = Place(PT_METL, X - 1, Y);
    // Creating a spark on the index of the metal turns that metal into a spark in place.
    sim->CreatePart(metal, X - 1, Y, PT_SPRK);
    P(fog).life = 1;
    for (int k = 0; k < 50 && P(fog).type == PT_FOG; k++)
        Update(fog);
    EXPECT_EQ(P(fog).type, PT_FOG);
    // The life started at 1, so more than 100 can only come from the spark.
    EXPECT_GT(P(fog).life, 100);
}

TEST_F(OtherGasesTest, RefrigerantWarmsWithThePressure)
{
    for (const int type : {PT_RFRG, PT_RFGL})
    {
        SetUp();
        SCOPED_TRACE(type);
        const int i = Place(type, X, Y);
        P(i).temp = 300.0f;
        // tmp holds the bits of the previous pressure as a float, not a rounded number, so it must
        // be read and written with bit_cast.
        P(i).tmp = std::bit_cast<int>(0.0f);
        SetPressure(X, Y, 10.0f);
        Update(i);
        // The temperature scales with pressure plus 257: going from 0 to 10 multiplies it by 267 /
        // 257, so 300 becomes about 311.7.
        EXPECT_FLOAT_EQ(P(i).temp, 300.0f * 267.0f / 257.0f);
        EXPECT_EQ(P(i).tmp, std::bit_cast<int>(10.0f));
    }
}

TEST_F(OtherGasesTest, RefrigerantWithAnImpossiblePreviousPressureKeepsItsTemperature)
{
    // -257 would make the divisor 0, lower values make it negative, and NaN or infinity would
    // spoil the temperature. Scaling is skipped for them.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), -257.0f, -1e30f,
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const float previous : bad)
    {
        SetUp();
        SCOPED_TRACE(previous);
        const int i = Place(PT_RFRG, X, Y);
        P(i).temp = 300.0f;
        P(i).tmp = std::bit_cast<int>(previous);
        SetPressure(X, Y, 10.0f);
        Update(i);
        EXPECT_FLOAT_EQ(P(i).temp, 300.0f);
        // The current pressure is stored even when the scaling was skipped, so the next update
        // starts from a usable value.
        EXPECT_EQ(P(i).tmp, std::bit_cast<int>(10.0f));
    }
}

TEST_F(OtherGasesTest, SmokeGraphics)
{
    Particle p{};
    // The mode starts with other flags set, so ending at FIRE_BLEND alone shows that it is
    // replaced and not added to.
    int mode = PMODE_FLAT | PMODE_GLOW, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
    EXPECT_EQ(Element_SMKE::Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 1);
    EXPECT_EQ(mode, FIRE_BLEND);
    EXPECT_EQ(r, 55);
    EXPECT_EQ(g, 55);
    EXPECT_EQ(b, 55);
    EXPECT_EQ(fa, 75);
    EXPECT_EQ(fr, 55);
    EXPECT_EQ(fg, 55);
    EXPECT_EQ(fb, 55);
}
} // namespace
