// GLOW: pressure and motion into its colour, water into DEUT; BIZR, BIZRG and BIZRS:
// painting their decoration around and the wavelength colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_BIZR.h"

namespace
{
using GlowTest = ElementUpdateTest;
using BizarreTest = ElementUpdateTest;

// The update writes what it senses into the particle, pressure into ctype and motion into tmp, and
// the graphics function turns those two and the temperature into colours. The test therefore runs
// the update first and draws afterwards, once at rest and once with values that reach the limits.
TEST_F(GlowTest, PressureAndMotionSetItsColour)
{
    const int glow = Place(PT_GLOW, 100, 100);
    SetPressure(100, 100, 2.5f);
    EXPECT_EQ(RunUpdate(glow), 0);
    // Pressure counts sixteenfold: 2.5 × 16 = 40, and further down -20 × 16 = -320.
    EXPECT_EQ(P(glow).ctype, 40);
    EXPECT_EQ(P(glow).tmp, 0);
    const Look look = Draw(P(glow));
    EXPECT_EQ(look.colourR, 72); // 315.15 - 243.13, truncated
    // Green is ctype + 64 and blue is tmp + 64, here 40 + 64 and 0 + 64.
    EXPECT_EQ(look.colourG, 104);
    EXPECT_EQ(look.colourB, 64);
    EXPECT_EQ(look.fireR, 0);
    EXPECT_EQ(look.fireG, 0); // 40 × 0.02
    EXPECT_EQ(look.fireB, 0);
    EXPECT_EQ(look.pixelMode, PMODE_FLAT | FIRE_ADD);
    EXPECT_EQ(look.cached, 0);

    // Moving through moving air: |(int)(0.75 × 64)| + |(int)(-1.5 × 16)|.
    P(glow).vx = 0.5f;
    P(glow).vy = 0.25f;
    // Air and particle speeds are added. Across, -2.0 + 0.5 = -1.5 has the weight 16 and gives 24;
    // down, 0.5 + 0.25 = 0.75 has the weight 64 and gives 48.
    sim->velocityX[100 / CELL][100 / CELL] = -2.0f;
    sim->velocityY[100 / CELL][100 / CELL] = 0.5f;
    SetPressure(100, 100, -20.0f);
    P(glow).temp = 600.0f;
    RunUpdate(glow);
    EXPECT_EQ(P(glow).ctype, -320);
    EXPECT_EQ(P(glow).tmp, 48 + 24);
    const Look hot = Draw(P(glow));
    // 600 - 243.13 lies above 255 and is cut to it, and green, -320 + 64, is cut to 0.
    EXPECT_EQ(hot.colourR, 255);
    EXPECT_EQ(hot.colourG, 0);
    EXPECT_EQ(hot.colourB, 136);
    EXPECT_EQ(hot.fireR, 2);
    EXPECT_EQ(hot.fireG, 0);
    // 72 × 0.02 = 1.44, truncated.
    EXPECT_EQ(hot.fireB, 1);
}

TEST_F(GlowTest, WaterTurnsIntoDeuteriumOnceInFourHundred)
{
    const int turned = CountTrials(
        16000, [] { Place(PT_GLOW, 100, 100); Place(PT_WATR, 99, 101); },
        []
        {
            const int glow = ID(sim->pmap[100][100]);
            // A nonzero return marks the rare trial in which the glow is used up; the checks below
            // apply to that trial only.
            if (!RunUpdate(glow))
                return false;
            EXPECT_EQ(P(glow).type, 0);
            EXPECT_EQ(TypeAt(100, 100), 0);
            EXPECT_EQ(TypeAt(99, 101), PT_DEUT);
            EXPECT_EQ(At(99, 101).life, 10);
            return true;
        });
    // 16000 trials at 1 in 400 give 40 on average, and the bounds allow half to double that.
    EXPECT_GT(turned, 40 / 2);
    EXPECT_LT(turned, 40 * 2);
}

TEST_F(BizarreTest, TheThreeTypesShareOneUpdateAndOneLook)
{
    for (const int type : {PT_BIZR, PT_BIZRG, PT_BIZRS})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(sim->elements[type].Update, &Element_BIZR::Update);
        EXPECT_EQ(sim->elements[type].Graphics, &Element_BIZR::Graphics);
        const int i = Place(type, 100, 100);
        EXPECT_EQ(P(i).ctype, 0x47FFFF);
        const Look look = Draw(P(i));
        EXPECT_EQ(look.colourR, 48);
        EXPECT_EQ(look.colourG, 240);
        EXPECT_EQ(look.colourB, 288); // the renderer clamps it
        EXPECT_EQ(look.pixelMode, PMODE_FLAT | PMODE_BLUR);
        EXPECT_EQ(look.cached, 0);

        // Without a wavelength in ctype the look falls back to the element's own colour, which
        // differs between the three types.
        P(i).ctype = 0;
        const Look plain = Draw(P(i));
        const int colour = sim->elements[type].Colour;
        EXPECT_EQ(plain.colourR, (colour >> 16) & 0xFF);
        EXPECT_EQ(plain.colourG, (colour >> 8) & 0xFF);
        EXPECT_EQ(plain.colourB, colour & 0xFF);

        // Moving, it glows by its speed.
        P(i).ctype = 0x47FFFF;
        P(i).vx = -1.0f;
        P(i).vy = 1.5f;
        const Look moving = Draw(P(i));
        EXPECT_EQ(moving.fireA, 255);
        // Each glow channel is half of the resting colour at this speed: 48, 240 and 288 become
        // 24, 120 and 144.
        EXPECT_EQ(moving.fireR, 24);
        EXPECT_EQ(moving.fireG, 120);
        EXPECT_EQ(moving.fireB, 144);
        EXPECT_EQ(moving.pixelMode, PMODE_FLAT | PMODE_BLUR | FIRE_ADD);
        // Frees the cell for the next type, since all three use the same place.
        ClearAround(100, 100, 0);
    }
}

TEST_F(BizarreTest, PaintSpreadsAWentiethAtATimeAndNeverOntoBizarreMatter)
{
    const int bizarre = Place(PT_BIZR, 100, 100);
    const int water = Place(PT_WATR, 102, 101);
    const int gas = Place(PT_BIZRG, 99, 100);
    const int solid = Place(PT_BIZRS, 100, 98);
    P(water).dcolour = 0x11223344;
    // The painter has no decoration of its own yet, so the water must keep its colour rather than
    // be blended towards nothing.
    RunUpdate(bizarre);
    EXPECT_EQ(P(water).dcolour, 0x11223344u); // no paint, nothing painted

    P(bizarre).dcolour = 0xFF0000FF;
    P(water).dcolour = 0;
    std::vector<int> alpha;
    for (int k = 0; k < 200; k++)
    {
        RunUpdate(bizarre);
        alpha.push_back(int(P(water).dcolour >> 24));
        ASSERT_EQ(P(water).dcolour & 0x00FFFF00u, 0u);
        // Alpha and blue both start at 0 and move towards 255, so they have to stay equal at every
        // step.
        ASSERT_EQ(P(water).dcolour & 0xFF, P(water).dcolour >> 24);
    }
    // Each step keeps 95 percent and adds 255 × 0.05 = 12.75, then truncates: 12, then 24.15 to
    // 24, 35.55 to 35, and 46.
    EXPECT_EQ(std::vector<int>(alpha.begin(), alpha.begin() + 4), (std::vector<int>{12, 24, 35, 46}));
    // Truncation stops the climb short of 255: 236 × 0.95 + 12.75 = 236.95, which is 236 again.
    EXPECT_EQ(alpha.back(), 236);
    EXPECT_EQ(*std::max_element(alpha.begin(), alpha.end()), 236);
    EXPECT_EQ(P(gas).dcolour, 0u);
    EXPECT_EQ(P(solid).dcolour, 0u);
}
} // namespace
