// The photon's own update (vanishing, igniting, quartz, broken glass, isotopes and the
// jittering filter) and its colour.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Tests place particles around the pixel (X, Y), call the photon's update directly through
// CallUpdate instead of running frames, then read back fields and maps. As no frame runs, nothing
// moves or falls between calls, so one scene can serve many trials. Random behaviour is judged by
// counting outcomes against wide bounds. Tests that change the scene per case call SetUp() again
// or kill their particles, so that no case starts on the remains of the last one. The colour test
// instead hands a bare record to the Graphics function.
constexpr int X = 200, Y = 200;

using PhotonTest = FrameTest;

// The default velocity (2, 1) has speed 2.236, which differs from the 3 that quartz sets, so a
// rescaled photon can be told from an untouched one. Life stays as Place leaves it; tests that
// depend on it set it afterwards.
int Photon(int ctype, float vx = 2.0f, float vy = 1.0f)
{
    const int i = FrameTest::Place(PT_PHOT, X, Y);
    FrameTest::P(i).ctype = ctype;
    FrameTest::P(i).vx = vx;
    FrameTest::P(i).vy = vy;
    return i;
}

TEST_F(PhotonTest, AnEmptyMaskVanishesWhateverItsLife)
{
    // None of these masks has one of the thirty wavelength bits 0x3FFFFFFF: the second holds bit
    // 30 alone, the third bits 30 and 31. Bits above the wavelengths must not keep a photon alive.
    for (const int ctype : {0, 0x40000000, int(0xC0000000u)})
        for (const int life : {0, 5, 680})
        {
            SetUp();
            const int i = Photon(ctype);
            P(i).life = life;
            EXPECT_EQ(CallUpdate(*sim, i), 1) << ctype << " " << life;
            EXPECT_EQ(P(i).type, 0);
            EXPECT_EQ(sim->photons[Y][X], 0);
        }
}

TEST_F(PhotonTest, OnlyAPhotonHotterThan506KelvinIgnitesOneUpdateInTen)
{
    // At this pressure every rand() % 1000 is below the wood's threshold, so each burn
    // call ignites it: the count of ignitions is the count of burn calls.
    for (int y = Y - 2; y <= Y + 2; y++)
        for (int x = X - 2; x <= X + 2; x++)
            SetPressure(x, y, 200.0f);
    struct Case
    {
        float temp;
        int low, high;
    };
    // 506 itself must never ignite, which pins a strict comparison. At one call in ten, 1000
    // trials give 100 ignitions with a standard deviation of about 9.5, so 60 and 145 each lie
    // over four deviations away.
    for (const Case c : {Case{506.0f, 0, 0}, Case{507.0f, 60, 145}})
    {
        const int i = Photon(0x3FFFFFFF);
        P(i).temp = c.temp;
        int wood = Place(PT_WOOD, X + 1, Y);
        int ignitions = 0;
        for (int trial = 0; trial < 1000; trial++)
        {
            CallUpdate(*sim, i);
            if (P(wood).type == PT_FIRE)
            {
                // Fresh wood replaces the fire at once; otherwise the burning pixel would be
                // counted again on the next trial.
                ignitions++;
                sim->KillPart(wood);
                wood = Place(PT_WOOD, X + 1, Y);
            }
        }
        EXPECT_GE(ignitions, c.low) << c.temp;
        EXPECT_LE(ignitions, c.high) << c.temp;
        sim->KillPart(i);
        sim->KillPart(wood);
    }
}

TEST_F(PhotonTest, QuartzScattersWhiteLightIntoOneOfTwentySixBands)
{
    Place(PT_QRTZ, X, Y);
    std::set<int> bands;
    for (int trial = 0; trial < 600; trial++)
    {
        const int i = Photon(0x3FFFFFFF);
        P(i).life = 0;
        EXPECT_EQ(CallUpdate(*sim, i), 0);
        const int mask = P(i).ctype;
        // The trailing zeros give the band's lowest bit. Five adjacent bits must fit into thirty,
        // so the highest shift is 25: 0x1F << 25 is 0x3E000000, which ends at bit 29. Shifts 0 to
        // 25 make the 26 bands.
        const int shift = std::countr_zero(unsigned(mask));
        EXPECT_EQ(mask, 0x1F << shift);
        EXPECT_LE(shift, 25);
        bands.insert(shift);
        EXPECT_NEAR(std::hypot(P(i).vx, P(i).vy), 3.0f, 1e-5f);
        EXPECT_EQ(P(i).life, 0) << "unlimited life stays unlimited";
        sim->KillPart(i);
    }
    EXPECT_EQ(bands.size(), 26u);

    // Bits 5 to 9 are already a colour, so quartz leaves the mask alone. A limited life gains one,
    // 7 to 8, where the zero life above had to stay zero.
    const int coloured = Photon(0x3E0);
    P(coloured).life = 7;
    CallUpdate(*sim, coloured);
    EXPECT_EQ(P(coloured).ctype, 0x3E0);
    EXPECT_EQ(P(coloured).life, 8);
}

TEST_F(PhotonTest, QuartzAndBrokenGlassActOnlyOnThePhotonsOwnPixel)
{
    for (const int type : {PT_QRTZ, PT_PQRT, PT_BGLA})
    {
        SetUp();
        SCOPED_TRACE(sim->elements[type].Name);
        // The diagonal neighbour touches the photon but does not share its pixel, so velocity and
        // mask must stay exactly equal.
        Place(type, X + 1, Y + 1);
        const int beside = Photon(0x3FFFFFFF, 2.0f, 1.0f);
        CallUpdate(*sim, beside);
        EXPECT_EQ(P(beside).vx, 2.0f);
        EXPECT_EQ(P(beside).vy, 1.0f);
        EXPECT_EQ(P(beside).ctype, 0x3FFFFFFF);
    }
    // Broken glass bends by at most 0.05 radians and keeps the speed.
    SetUp();
    Place(PT_BGLA, X, Y);
    for (int trial = 0; trial < 100; trial++)
    {
        // Starting along the x axis makes atan2 of the new velocity the bend itself. A new photon
        // per trial keeps bends from adding up.
        const int i = Photon(0x3FFFFFFF, 3.0f, 0.0f);
        CallUpdate(*sim, i);
        EXPECT_NEAR(std::hypot(P(i).vx, P(i).vy), 3.0f, 1e-5f);
        EXPECT_LE(std::fabs(std::atan2(P(i).vy, P(i).vx)), 0.0501f);
        EXPECT_EQ(P(i).ctype, 0x3FFFFFFF);
        sim->KillPart(i);
    }
}

TEST_F(PhotonTest, IsotopesGiveOffPhotonsOneUpdateInFourHundred)
{
    for (const int isotope : {PT_ISOZ, PT_ISZS})
    {
        SetUp();
        SCOPED_TRACE(sim->elements[isotope].Name);
        // The limits come to about 2.008 for ISOZ and 2.795 for ISZS.
        const float maxSpeed = float(isotope == PT_ISOZ ? 255 : 355) * 0.007874016f;
        int source = Place(isotope, X - 1, Y + 1);
        int knocked = 0;
        for (int trial = 0; trial < 8000; trial++)
        {
            const int i = Photon(0x3FFFFFFF, 2.0f, 1.0f);
            CallUpdate(*sim, i);
            // The isotope turns into the photon in place, under the same index, which is why its
            // velocity is read through source.
            if (P(source).type == PT_PHOT)
            {
                knocked++;
                EXPECT_FLOAT_EQ(P(i).vx, 1.8f);
                EXPECT_FLOAT_EQ(P(i).vy, 0.9f);
                const float speed = std::hypot(P(source).vx, P(source).vy);
                EXPECT_GE(speed, 1.0f - 1e-5f);
                EXPECT_LE(speed, maxSpeed + 1e-5f);
                EXPECT_EQ(sim->photons[Y + 1][X - 1], PMAP(source, PT_PHOT));
                sim->KillPart(source);
                source = Place(isotope, X - 1, Y + 1);
            }
            sim->KillPart(i);
        }
        // 8000 trials at one in 400 give 20 on average. Each release takes 15 from the pressure in
        // the cell of the photon's pixel, and the drops add up because no frame evens them out.
        EXPECT_GE(knocked, 8);
        EXPECT_LE(knocked, 40);
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], -15.0f * float(knocked));
    }
}

TEST_F(PhotonTest, AFilterOfModeNineJittersTheVelocity)
{
    for (const int mode : {9, 0})
    {
        SetUp();
        const int filter = Place(PT_FILT, X + 1, Y - 1);
        P(filter).tmp = mode;
        const int i = Photon(0x3FFFFFFF, 2.0f, 1.0f);
        bool moved = false;
        for (int trial = 0; trial < 10; trial++)
        {
            CallUpdate(*sim, i);
            // One changed component in ten calls is enough for mode 9, while mode 0 must keep the
            // exact velocity through all ten.
            moved = moved || P(i).vx != 2.0f || P(i).vy != 1.0f;
        }
        EXPECT_EQ(moved, mode == 9);
    }
}

TEST_F(PhotonTest, TheColourCountsTheBandsOfTheMask)
{
    Renderer ren(nullptr, sim);
    struct Case
    {
        int ctype;
        unsigned flags;
        int r, g, b, mode;
    };
    const int lit = PMODE_ADD | NO_DECO | FIRE_ADD;
    // Channels are not capped at 255: the five lowest bits alone give 520 blue, the five highest
    // 520 red, and the full mask balances at 192 each. FLAG_PHOTDECO takes NO_DECO out of the
    // mode.
    const Case cases[] = {
        {0x3FFFFFFF, 0, 192, 192, 192, lit},
        {0x1F, 0, 0, 0, 520, lit},
        {0x3E000000, 0, 520, 0, 0, lit},
        {0x3FFFFFFF, FLAG_PHOTDECO, 192, 192, 192, PMODE_ADD | FIRE_ADD},
    };
    for (const Case &c : cases)
    {
        Particle p{};
        p.type = PT_PHOT;
        p.ctype = c.ctype;
        p.flags = c.flags;
        // The mode starts with two bits so that the last check can show PMODE_FLAT being replaced
        // while the unrelated PMODE_BLUR survives.
        int mode = PMODE_FLAT | PMODE_BLUR, ca = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
        EXPECT_EQ(sim->elements[PT_PHOT].Graphics(&ren, &p, 0, 0, &mode, &ca, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
        EXPECT_EQ(r, c.r) << std::hex << c.ctype;
        EXPECT_EQ(g, c.g) << std::hex << c.ctype;
        EXPECT_EQ(b, c.b) << std::hex << c.ctype;
        EXPECT_EQ(fr, c.r);
        EXPECT_EQ(fg, c.g);
        EXPECT_EQ(fb, c.b);
        EXPECT_EQ(fa, 100);
        EXPECT_EQ(mode, c.mode | PMODE_BLUR) << std::hex << c.ctype;
    }
}
} // namespace
