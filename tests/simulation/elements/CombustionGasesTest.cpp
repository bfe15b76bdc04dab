// Hydrogen, oxygen, noble gas and carbon dioxide: burning, fusion and carbonation.
#include <gtest/gtest.h>

#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"
#include "simulation/elements/Element_FIRE.h"

namespace
{
// Places one gas particle at a fixed pixel, sets pressure, temperature and neighbours, and checks
// what a single update turns them into. Flames carry their fuel as bits in tmp, 1 for hydrogen and
// 2 for oxygen, while bit 4 marks plasma born of fusion. Reactions that depend on chance are
// either counted over many trials or repeated until they happen. Fusion changes the pressure and
// leaves particles behind, so repeated trials have to restore the scene.
constexpr int X = 500, Y = 300;

class CombustionGasesTest : public FrameTest
{
protected:
    static int Update(int i) { return CallUpdate(*sim, i); }

    // Pressure is kept per air cell, not per pixel. Writing all 25 pixels sets each cell the 5 x 5
    // block touches, even where the block crosses a cell border.
    static void SetBlockPressure(float value)
    {
        for (int y = Y - 2; y <= Y + 2; y++)
            for (int x = X - 2; x <= X + 2; x++)
                SetPressure(x, y, value);
    }

    // Live particles of a type (elementCount keeps the old type of an in-place
    // conversion until its next recount).
    static int Count(int type)
    {
        int n = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            n += P(i).type == type;
        return n;
    }
};

// The limit itself still burns: 45 does, 46 does not. The fire stands two pixels away, so the
// outer ring of the block counts.
TEST_F(CombustionGasesTest, HydrogenBesideFireBurnsUpToPressure45)
{
    for (const auto &[pressure, burns] : {std::pair{45.0f, true}, std::pair{46.0f, false}})
    {
        SetUp();
        SCOPED_TRACE(pressure);
        SetBlockPressure(pressure);
        const int h2 = Place(PT_H2, X, Y);
        Place(PT_FIRE, X + 2, Y);
        EXPECT_EQ(Update(h2), burns ? 1 : 0);
        EXPECT_EQ(P(h2).type, burns ? PT_FIRE : PT_H2);
        if (burns)
        {
            EXPECT_EQ(P(h2).tmp & 1, 1);
        }
    }
}

// Without the mark in tmp the plasma would burn the gas, as the second case of each pair shows,
// and fusion would set fire to its own fuel.
TEST_F(CombustionGasesTest, FusionPlasmaLightsNeitherHydrogenNorOxygen)
{
    for (const int gas : {PT_H2, PT_O2})
        for (const auto &[plasmaTmp, burns] : {std::pair{4, false}, std::pair{0, true}})
        {
            SetUp();
            SCOPED_TRACE(testing::Message() << gas << " " << plasmaTmp);
            const int g = Place(gas, X, Y);
            const int plasma = Place(PT_PLSM, X - 1, Y - 2);
            P(plasma).tmp = plasmaTmp;
            Update(g);
            EXPECT_EQ(P(g).type, burns ? PT_FIRE : gas);
        }
}

TEST_F(CombustionGasesTest, LavaLightsHydrogenUnlessItIsMoltenBrokenMetal)
{
    for (const auto &[ctype, burns] : {std::pair{PT_STNE, true}, std::pair{PT_BMTL, false}})
    {
        SetUp();
        const int h2 = Place(PT_H2, X, Y);
        const int lava = Place(PT_LAVA, X, Y + 1);
        // What the lava is molten from decides: stone lights the hydrogen, BMTL does not.
        P(lava).ctype = ctype;
        Update(h2);
        EXPECT_EQ(P(h2).type, burns ? PT_FIRE : PT_H2) << ctype;
    }
}

TEST_F(CombustionGasesTest, AFlameFedOxygenThenHydrogenBurnsHotAndEndsAsWater)
{
    const int fire = Place(PT_FIRE, X, Y);
    const int o2 = Place(PT_O2, X + 1, Y);
    Update(o2);
    // Both sides get the oxygen bit: the old flame and the one the gas turned into.
    EXPECT_EQ(P(fire).tmp, 2);
    EXPECT_EQ(P(o2).type, PT_FIRE);
    EXPECT_EQ(P(o2).tmp & 2, 2);
    const int h2 = Place(PT_H2, X - 1, Y); // meets the first flame before the new one
    Update(h2);
    // Hydrogen adds its bit to the oxygen already there, 2 | 1 = 3, and the mixture gets the
    // higher temperature.
    EXPECT_EQ(P(fire).tmp, 3);
    EXPECT_FLOAT_EQ(P(fire).temp, 3473.0f);
    // Life 1 brings the flame to its end at once; with both bits set it leaves water instead of
    // just vanishing.
    P(fire).life = 1;
    CallUpdate(*sim, fire, &Element_FIRE::BurnUpdate);
    EXPECT_EQ(P(fire).type, PT_DSTW);
}

TEST_F(CombustionGasesTest, AFlameFedOnlyHydrogenIsSetTo2473K)
{
    const int fire = Place(PT_FIRE, X, Y);
    // The corner of the 5 x 5 block is within reach. Without the oxygen bit the flame gets 1000 K
    // less than in the test above.
    const int h2 = Place(PT_H2, X + 2, Y + 2);
    Update(h2);
    EXPECT_FLOAT_EQ(P(fire).temp, 2473.15f);
    EXPECT_EQ(P(fire).tmp, 1);
}

TEST_F(CombustionGasesTest, DieselBesideCompressedHydrogenBecomesWaterAndTheHydrogenOil)
{
    // The pressure has to be above 8, not equal to it.
    for (const auto &[pressure, reacts] : {std::pair{8.5f, true}, std::pair{8.0f, false}})
    {
        SetUp();
        SCOPED_TRACE(pressure);
        SetBlockPressure(pressure);
        const int h2 = Place(PT_H2, X, Y);
        const int diesel = Place(PT_DESL, X - 2, Y + 1);
        EXPECT_EQ(Update(h2), reacts ? 1 : 0);
        EXPECT_EQ(P(h2).type, reacts ? PT_OIL : PT_H2);
        EXPECT_EQ(P(diesel).type, reacts ? PT_WATR : PT_DESL);
    }
}

TEST_F(CombustionGasesTest, HotCompressedHydrogenFusesIntoNobleGasOneInFive)
{
    SetBlockPressure(60.0f);
    int fused = 0;
    for (int trial = 0; trial < 500; trial++)
    {
        const int h2 = Place(PT_H2, X, Y);
        P(h2).temp = 3000.0f;
        const int result = Update(h2);
        if (P(h2).type == PT_NBLE)
        {
            fused++;
            EXPECT_EQ(result, 1);
            EXPECT_EQ(P(h2).tmp, 1);
            // Fusion heats the gas by 750 to 1250 K over the 3000 K set above.
            EXPECT_GE(P(h2).temp, 3750.0f);
            EXPECT_LT(P(h2).temp, 4250.0f);
            EXPECT_EQ(TYP(sim->photons[Y][X]) != 0, true);
        }
        // Fusion leaves other particles besides the noble gas; they must go before the next trial
        // places hydrogen on the same pixel.
        for (int k = 0; k <= sim->highestLiveIndex; k++)
            if (P(k).type)
                sim->KillPart(k);
        // A fusion raises the pressure, so without this later trials would run under other
        // conditions.
        SetBlockPressure(60.0f);
    }
    // 500 trials at 1 in 5 give 100, with a standard deviation of about 9.
    EXPECT_NEAR(fused, 100, 35);
}

TEST_F(CombustionGasesTest, FusionMakesNeutronsPhotonsAndMarkedPlasma)
{
    SetBlockPressure(60.0f);
    const int h2 = Place(PT_H2, X, Y);
    P(h2).temp = 3000.0f;
    // At 1 in 5 the chance of no fusion in 100 updates is 0.8^100, far below one in a billion.
    for (int k = 0; k < 100 && P(h2).type == PT_H2; k++)
        Update(h2);
    ASSERT_EQ(P(h2).type, PT_NBLE);
    EXPECT_EQ(Count(PT_NEUT), 1);
    EXPECT_EQ(Count(PT_PHOT), 1);
    for (int i = 0; i <= sim->highestLiveIndex; i++)
    {
        if (P(i).type == PT_PHOT)
        {
            EXPECT_EQ(P(i).ctype, 0x7C0000);
            EXPECT_EQ(P(i).tmp, 1);
            // The photon leaves with the temperature the hydrogen had before fusing, while the
            // noble gas itself gets hotter.
            EXPECT_FLOAT_EQ(P(i).temp, 3000.0f);
        }
        if (P(i).type == PT_PLSM)
        {
            EXPECT_EQ(P(i).tmp & 4, 4);
        }
    }
    // One fusion adds 30 to the 60 set at the start.
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 90.0f);
}

TEST_F(CombustionGasesTest, OxygenFusesOnlyInAStrongNewtonianField)
{
    SetBlockPressure(300.0f);
    const int o2 = Place(PT_O2, X, Y);
    // Heat and pressure alone do nothing in 300 updates; the same loop with a field added is what
    // fuses the gas.
    for (int k = 0; k < 300; k++)
    {
        P(o2).temp = 9999.0f;
        EXPECT_EQ(Update(o2), 0);
    }
    EXPECT_EQ(P(o2).type, PT_O2);
    // The gravity arrays are flat, row after row, unlike the pressure, which is indexed by row and
    // column.
    const int cell = (Y / CELL) * XCELLS + X / CELL;
    sim->newtonianGravity->gravityX[cell] = 15.0f;
    // The negative component shows that the direction of the field does not matter, only its
    // strength.
    sim->newtonianGravity->gravityY[cell] = -6.5f;
    for (int k = 0; k < 300 && P(o2).type == PT_O2; k++)
        EXPECT_EQ(Update(o2), 0);
    EXPECT_EQ(P(o2).type, PT_BRMT);
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 256.0f);
    EXPECT_EQ(Count(PT_GRVT), 1);
    // The simulation is shared between tests, so the field is cleared here by hand.
    sim->newtonianGravity->gravityX[cell] = 0.0f;
    sim->newtonianGravity->gravityY[cell] = 0.0f;
}

// Together with the tests above this gives the chain from hydrogen to NBLE, CO2, O2 and BRMT, each
// step needing more heat and pressure than the one before.
TEST_F(CombustionGasesTest, NobleGasAndCarbonDioxideFuseFurtherDownTheChain)
{
    struct ChainCase
    {
        int gas;
        float temp, pressure;
        int product;
        bool marked; // NBLE marks itself as fusing
    };
    for (const ChainCase c : {ChainCase{PT_NBLE, 5300.0f, 101.0f, PT_CO2, true},
                              ChainCase{PT_CO2, 9800.0f, 201.0f, PT_O2, false}})
    {
        SetUp();
        SCOPED_TRACE(c.gas);
        SetBlockPressure(c.pressure);
        const int g = Place(c.gas, X, Y);
        for (int k = 0; k < 200 && P(g).type == c.gas; k++)
        {
            P(g).temp = c.temp;
            EXPECT_EQ(Update(g), 0);
            // The mark is set even by updates that do not fuse, so it is checked only while the
            // particle is still the same gas.
            if (c.marked && P(g).type == c.gas)
            {
                EXPECT_EQ(P(g).tmp & 1, 1);
            }
        }
        EXPECT_EQ(P(g).type, c.product);
        EXPECT_EQ(Count(PT_NEUT), 1);
    }
}

TEST_F(CombustionGasesTest, CarbonDioxideCarbonatesWaterOneInFifty)
{
    struct CarbonateCase
    {
        int ctype;
        int becomes; // 0: removed
    };
    // With ctype 0 the gas is used up and the update returns 1. With ctype 5 it turns to water,
    // lives on and returns 0.
    for (const CarbonateCase c : {CarbonateCase{0, 0}, CarbonateCase{5, PT_WATR}})
    {
        SetUp();
        SCOPED_TRACE(c.ctype);
        const int water = Place(PT_WATR, X + 1, Y);
        int carbonated = 0;
        for (int trial = 0; trial < 1500; trial++)
        {
            const int co2 = Place(PT_CO2, X, Y);
            P(co2).ctype = c.ctype;
            const int result = Update(co2);
            if (P(water).type == PT_CBNW)
            {
                carbonated++;
                EXPECT_EQ(result, c.becomes ? 0 : 1);
                EXPECT_EQ(P(co2).type, c.becomes);
                P(water).type = PT_WATR;
                // The pmap entry holds the type as well as the index. Restoring only the particle
                // would let the next scan still see carbonated water.
                sim->pmap[Y][X + 1] = PMAP(water, PT_WATR);
            }
            // A gas that was used up already has type 0; one that remains must free the pixel for
            // the next trial.
            if (P(co2).type)
                sim->KillPart(co2);
        }
        EXPECT_NEAR(carbonated, 30, 15);
    }
}

TEST_F(CombustionGasesTest, CarbonDioxidePutsOutFire)
{
    const int co2 = Place(PT_CO2, X, Y);
    const int fire = Place(PT_FIRE, X, Y - 1);
    Update(co2);
    EXPECT_EQ(P(fire).type, 0);
}
} // namespace
