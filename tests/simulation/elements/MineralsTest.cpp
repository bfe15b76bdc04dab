// Glass and quartz that shatter on pressure changes, quartz growing from salt water,
// ceramic crumbling under suction, and the looks of quartz, ceramic and brick.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_COAL.h"
#include "simulation/elements/Element_QRTZ.h"

namespace
{
using MineralsTest = ElementUpdateTest;

// Glass reacts to the change in pressure since its last update, not to the level. A thousand
// updates at an unchanged pressure must therefore leave it whole.
TEST_F(MineralsTest, GlassBreaksOnlyOnAPressureStepBeyondAQuarter)
{
    const int still = Place(PT_GLAS, 100, 100);
    for (int k = 0; k < 1000; k++)
        RunUpdate(still);
    EXPECT_EQ(P(still).type, PT_GLAS);

    struct Case
    {
        float step;
        int becomes;
    };
    // The bound is exclusive in both directions. 2.0, 2.25 and 1.75 are exact as floats, so the
    // two quarter steps land precisely on the limit and are not blurred by rounding.
    for (const Case c : {Case{0.3f, PT_BGLA}, Case{0.25f, PT_GLAS}, Case{-0.3f, PT_BGLA}, Case{-0.25f, PT_GLAS}})
    {
        SCOPED_TRACE(c.step);
        EmptyScene();
        SetPressure(200, 100, 2.0f);
        const int glass = Place(PT_GLAS, 200, 100);
        // This first update runs at 2.0, so the second one sees only the step and not the rise
        // from an empty scene.
        RunUpdate(glass);
        SetPressure(200, 100, 2.0f + c.step);
        RunUpdate(glass);
        EXPECT_EQ(P(glass).type, c.becomes);
    }
}

TEST_F(MineralsTest, QuartzShattersWhenThePressureJumpsBeyondItsTemperaturesLimit)
{
    struct Case
    {
        float temp, jump;
        bool shatters;
    };
    // The pairs bracket a limit of temp / 60: 295.15 / 60 is about 4.92, 60 / 60 is 1 and 1000 /
    // 60 is about 16.67. The negative jump shows that its size counts, not its sign.
    const Case cases[] = {{295.15f, 4.9f, false}, {295.15f, 4.95f, true}, {295.15f, -4.95f, true},
                          {60.0f, 0.99f, false},  {60.0f, 1.01f, true},   {1000.0f, 16.6f, false},
                          {1000.0f, 16.8f, true}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.temp << " K, jump " << c.jump);
        EmptyScene();
        const int quartz = Place(PT_QRTZ, 100, 100);
        P(quartz).temp = c.temp;
        P(quartz).life = 9;
        SetPressure(100, 100, c.jump);
        RunUpdate(quartz);
        EXPECT_EQ(P(quartz).type, c.shatters ? PT_PQRT : PT_QRTZ);
        // The starting life of 9 comes back as 5 on both paths, so shattering must not skip that
        // part of the update.
        EXPECT_EQ(P(quartz).life, 5);
    }
    // Broken quartz runs the same update without the cracking.
    EmptyScene();
    const int powder = Place(PT_PQRT, 100, 100);
    P(powder).tmp = -1;
    SetPressure(100, 100, 50.0f);
    RunUpdate(powder);
    EXPECT_EQ(P(powder).type, PT_PQRT);
}

TEST_F(MineralsTest, BrokenQuartzThatGrowsACrystalBecomesQuartzAgain)
{
    const int powder = Place(PT_PQRT, 100, 100);
    P(powder).tmp = 3;
    P(powder).tmp2 = 7;
    P(powder).life = 0;
    P(powder).vx = P(powder).vy = 0.0f;
    // Growth depends on chance, so several updates are allowed. Stopping at the first conversion
    // keeps the grown crystals at one for the count below.
    for (int k = 0; k < 20 && P(powder).type == PT_PQRT; k++)
        RunUpdate(powder);
    ASSERT_EQ(P(powder).type, PT_QRTZ);
    int crystals = 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx || dy) && TypeAt(100 + dx, 100 + dy) == PT_QRTZ)
            {
                crystals++;
                // The crystal takes over the shade value of the powder it grew from.
                EXPECT_EQ(At(100 + dx, 100 + dy).tmp2, 7);
            }
    EXPECT_EQ(crystals, 1);
}

TEST_F(MineralsTest, QuartzTakesSaltWaterOneTimeInFiveHundred)
{
    int taken = 0;
    CountTrials(
        4000,
        []
        {
            Particle &quartz = P(Place(PT_QRTZ, 100, 100));
            // Starting from zero makes tmp afterwards equal to the number of salt water pixels
            // taken in this one update.
            quartz.tmp = 0;
            quartz.life = 5; // no growth into the emptied pixels
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if (dx || dy)
                        Place(PT_SLTW, 100 + dx, 100 + dy);
        },
        [&]
        {
            RunUpdate(ID(sim->pmap[100][100]));
            taken += At(100, 100).tmp;
            // The result is gathered in taken, because one update can take several pixels and a
            // yes or no would lose that.
            return false;
        });
    // Eight neighbours in 4000 trials at 1 in 500 give 64 on average. The spread is about 8, so
    // the bounds lie roughly four deviations away.
    EXPECT_GT(taken, 64 - 30);
    EXPECT_LT(taken, 64 + 35);
}

TEST_F(MineralsTest, CeramicHoldsUnderPressureAndCrumblesBelowMinusThirty)
{
    struct Case
    {
        float pressure;
        int becomes;
    };
    for (const Case c : {Case{256.0f, PT_CRMC}, Case{0.0f, PT_CRMC}, Case{-29.9f, PT_CRMC}, Case{-30.5f, PT_CLST}})
    {
        SCOPED_TRACE(c.pressure);
        EmptyScene();
        const int ceramic = Place(PT_CRMC, 100, 100);
        SetPressure(100, 100, c.pressure);
        // Even the update that crumbles the ceramic returns 0: the particle changes type in place
        // and is not removed.
        EXPECT_EQ(RunUpdate(ceramic), 0);
        EXPECT_EQ(TypeAt(100, 100), c.becomes);
    }
}

TEST_F(MineralsTest, QuartzAndCeramicShadesFollowTmp2)
{
    struct Case
    {
        int type, tmp2, change;
    };
    // Quartz and its powder shift each channel by (tmp2 - 5) * 16, so tmp2 3 gives -32. Ceramic
    // shifts by (tmp2 - 2) * 8, so tmp2 4 gives 16.
    const Case cases[] = {{PT_QRTZ, 0, -80}, {PT_QRTZ, 5, 0},  {PT_QRTZ, 10, 80}, {PT_PQRT, 3, -32},
                          {PT_CRMC, 0, -16}, {PT_CRMC, 2, 0}, {PT_CRMC, 4, 16}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " tmp2 " << c.tmp2);
        Particle p{};
        p.type = c.type;
        p.tmp2 = c.tmp2;
        const int colour = sim->elements[c.type].Colour;
        const Look look = Draw(p);
        EXPECT_EQ(look.colourR, ((colour >> 16) & 0xFF) + c.change);
        EXPECT_EQ(look.colourG, ((colour >> 8) & 0xFF) + c.change);
        EXPECT_EQ(look.colourB, (colour & 0xFF) + c.change);
        EXPECT_EQ(look.pixelMode, PMODE_FLAT);
        EXPECT_EQ(look.cached, 0);
    }
}

TEST_F(MineralsTest, ExtremeSavedShadesSaturateInsteadOfOverflowing)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. Plain
    // 32-bit arithmetic would wrap: (2147483647 - 5) * 16 ends up as -96 and would darken a shade
    // that has to come out far too bright.
    for (const int type : {PT_QRTZ, PT_CRMC})
        for (const int tmp2 : {2147483647, -2147483647 - 1})
        {
            SCOPED_TRACE(testing::Message() << "type " << type << " tmp2 " << tmp2);
            Particle p{};
            p.type = type;
            p.tmp2 = tmp2;
            const Look look = Draw(p);
            if (tmp2 > 0)
            {
                EXPECT_GT(look.colourR, 255);
            }
            else
            {
                EXPECT_LT(look.colourR, 0);
            }
        }
}

TEST_F(MineralsTest, BricksLaidByARunningPipeGlowBlue)
{
    Particle brick{};
    brick.type = PT_BRCK;
    brick.tmp = 1;
    const Look lit = Draw(brick);
    EXPECT_EQ(lit.pixelMode, PMODE_FLAT | FIRE_ADD);
    // The blue boost goes into both the pixel and its glow, so each reaches 228 while red and
    // green stay at 128.
    EXPECT_EQ(lit.colourB, 0x80 + 100);
    EXPECT_EQ(lit.fireA, 40);
    EXPECT_EQ(lit.fireR, 0x80);
    EXPECT_EQ(lit.fireG, 0x80);
    EXPECT_EQ(lit.fireB, 0x80 + 100);
    brick.tmp = 0;
    const Look plain = Draw(brick);
    EXPECT_EQ(plain.pixelMode, PMODE_FLAT);
    EXPECT_EQ(plain.colourB, 0x80);
    EXPECT_EQ(plain.fireA, 0);
}

TEST_F(MineralsTest, BrokenFormsRunTheirWholeFormsUpdateAndGraphics)
{
    EXPECT_EQ(sim->elements[PT_PQRT].Update, &Element_QRTZ::Update);
    EXPECT_EQ(sim->elements[PT_PQRT].Graphics, &Element_QRTZ::Graphics);
    EXPECT_EQ(sim->elements[PT_QRTZ].Update, &Element_QRTZ::Update);
    EXPECT_EQ(sim->elements[PT_BCOL].Update, &Element_COAL::Update);
    EXPECT_EQ(sim->elements[PT_BCOL].Graphics, &Element_COAL::Graphics);
    EXPECT_EQ(sim->elements[PT_COAL].Graphics, &Element_COAL::Graphics);
}
} // namespace
