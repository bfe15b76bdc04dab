// The filter: its own mask, its twelve modes as light meets them (a photon moving onto
// a filter, a photon made on one), its colour and its mode names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/Element_FILT.h"

namespace
{
// Runs one table of filter settings through two routes, a photon stepping onto a filter and a
// photon created on one, and expects the same mask arithmetic from both. Mode 9 is random, so it
// has its own test that calls WavelengthMask directly and collects the spread of results. The
// remaining tests cover the colour the filter draws for its own mask and the names of its modes.
constexpr int X = 300, Y = 300;

using FilterTest = FrameTest;

struct ModeCase
{
    const char *name;
    int ctype;
    float temp;
    int mode;
    int wavelength;
    int result;
};

// Thirty set bits, one for each wavelength band; bit 0 is the bluest and bit 29 the reddest.
constexpr int WHITE = 0x3FFFFFFF;

// A filter without low bands in ctype uses five adjacent bands placed by temperature: at 400 K
// they start at band 3, giving 0x1F << 3, and a negative band counts as 0. The plain shifts move
// by that band but at least 1, and 32 wraps to no shift. The variable shifts multiply or divide by
// the lowest set bit of the mask: 0x3E0 has 0x20, so 0x1F × 0x20 = 0x3E0. A division of
// 0x80000000, which is negative as an int, by 0x2000000 gives -64, and its low 30 bits are
// 0x3FFFFFC0.
const ModeCase MODE_CASES[] = {
    {"default filter sets its five bluest bands", 0, 295.15f, 0, WHITE, 0x1F},
    {"hot filter's five reddest bands", 0, 1273.15f, 0, WHITE, 0x3E000000},
    {"band -1 at 200 K", 0, 200.0f, 0, WHITE, 0x1F},
    {"band 0 at 250 K", 0, 250.0f, 0, WHITE, 0x1F},
    {"band 3 at 400 K", 0, 400.0f, 0, WHITE, 0x1F << 3},
    {"no low band: the temperature decides", 0x40000000, 295.15f, 0, WHITE, 0x1F},
    {"a low band keeps the whole ctype", 0x4000001F, 295.15f, 0, WHITE, 0x4000001F},
    {"AND sharing no band", 0x3E0, 295.15f, 1, 0x1F, 0},
    {"AND", 0x3E0, 295.15f, 1, 0x3FF, 0x3E0},
    {"OR", 0x3E0, 295.15f, 2, 0x1F, 0x3FF},
    {"subtract", 0x3E0, 295.15f, 3, 0x3FF, 0x1F},
    {"red shift by at least 1", 0, 295.15f, 4, 0x1F, 0x3E},
    {"red shift by band 25", 0, 1273.15f, 4, 0x1F, 0x3E000000},
    {"red shift by band 32 is none", 0, 1560.0f, 4, 0x1F, 0x1F},
    {"blue shift by at least 1", 0, 295.15f, 5, 0x3E, 0x1F},
    {"blue shift by band 25", 0, 1273.15f, 5, 0x3E000000, 0x1F},
    {"blue shift is arithmetic", 0, 400.0f, 5, int(0x80000000u), 0x30000000},
    {"no effect", 0x3E0, 295.15f, 6, 0x12345, 0x12345},
    {"XOR", 0x3E0, 295.15f, 7, 0x3FF, 0x1F},
    {"NOT of white", 0, 295.15f, 8, WHITE, 0},
    {"NOT", 0, 295.15f, 8, 0x1F, 0x3FFFFFE0},
    {"variable red shift", 0x3E0, 295.15f, 10, 0x1F, 0x3E0},
    {"variable red shift wraps", 0x20000000, 295.15f, 10, WHITE, 0x20000000},
    {"variable blue shift by 1", 0x1F, 295.15f, 11, 0x3E0, 0x3E0},
    {"variable blue shift by 0x2000000", 0x3E000000, 295.15f, 11, 0x3E000000, 0x1F},
    {"variable blue shift truncates toward zero", 0x3E000000, 295.15f, 11, int(0x80000000u), 0x3FFFFFC0},
    {"mode 12 sets the colour", 0, 295.15f, 12, WHITE, 0x1F},
    {"mode -1 sets the colour", 0x3E0, 295.15f, -1, 0x1F, 0x3E0},
};

int Filter(const ModeCase &c, int x, int y)
{
    const int i = FrameTest::Place(PT_FILT, x, y);
    FrameTest::P(i).ctype = c.ctype;
    FrameTest::P(i).temp = c.temp;
    FrameTest::P(i).tmp = c.mode;
    return i;
}

TEST_F(FilterTest, APhotonMovingOntoAFilterLeavesWithTheModesResult)
{
    for (const ModeCase &c : MODE_CASES)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        Filter(c, X + 1, Y);
        const int photon = Place(PT_PHOT, X, Y);
        P(photon).ctype = c.wavelength;
        P(photon).vx = 1.0f;
        P(photon).vy = 0.0f;
        // The move reports 1 in every row, including those where the filter leaves no band at all.
        EXPECT_EQ(sim->TryMove(photon, X, Y, X + 1, Y), 1);
        EXPECT_EQ(P(photon).ctype, c.result) << std::hex << P(photon).ctype;
    }
}

TEST_F(FilterTest, APhotonMadeOnAFilterTakesItsResultForWhiteLight)
{
    for (const ModeCase &c : MODE_CASES)
    {
        // A new photon starts out white, so only the rows with white input predict its result.
        if (c.wavelength != WHITE)
            continue;
        SetUp();
        SCOPED_TRACE(c.name);
        Filter(c, X, Y);
        const int photon = sim->CreatePart(-1, X, Y, PT_PHOT);
        ASSERT_GE(photon, 0);
        EXPECT_EQ(P(photon).ctype, c.result) << std::hex << P(photon).ctype;
    }
}

TEST_F(FilterTest, OldQuartzScatteringMovesEachLowByteByUpToTwo)
{
    Particle filter{};
    filter.type = PT_FILT;
    filter.tmp = 9;
    filter.temp = 295.15f;
    std::set<int> offsets[3];
    for (int trial = 0; trial < 300; trial++)
    {
        // Each low byte starts at 0x80, in the middle of its range, so a change of 2 cannot carry
        // into the next byte and the three offsets can be read separately. The top byte must stay
        // 0x10.
        const int w = Element_FILT::WavelengthMask(filter, 0x10808080);
        EXPECT_EQ(w >> 24, 0x10);
        for (int k = 0; k < 3; k++)
        {
            const int offset = ((w >> (8 * k)) & 0xFF) - 0x80;
            EXPECT_GE(offset, -2);
            EXPECT_LE(offset, 2);
            offsets[k].insert(offset);
        }
    }
    for (const auto &seen : offsets)
        EXPECT_EQ(seen.size(), 5u);
    // A byte pushed below 0 spills into the bits above it, unmasked.
    bool spilled = false;
    for (int trial = 0; trial < 100 && !spilled; trial++)
        spilled = Element_FILT::WavelengthMask(filter, 0) < 0;
    EXPECT_TRUE(spilled);
}

TEST_F(FilterTest, TheColourShowsTheOwnMaskAndFlashesAfterARay)
{
    Renderer ren(nullptr, sim);
    struct Case
    {
        int ctype;
        float temp;
        int life;
        int alpha, r, g, b;
    };
    // Each step of life adds 30 to the alpha of 127, so life 4 gives 247, while life 5 is back at
    // 127. A single group of five bands yields 520, beyond the usual 255, so the function leaves
    // limiting the colour to its caller.
    const Case cases[] = {
        {0, 295.15f, 0, 127, 0, 0, 520}, {0, 295.15f, 4, 247, 0, 0, 520},      {0, 295.15f, 5, 127, 0, 0, 520},
        {0, 295.15f, 1, 157, 0, 0, 520}, {0, 1273.15f, 0, 127, 520, 0, 0},     {WHITE, 295.15f, 0, 127, 192, 192, 192},
    };
    for (const Case &c : cases)
    {
        Particle p{};
        p.type = PT_FILT;
        p.ctype = c.ctype;
        p.temp = c.temp;
        p.life = c.life;
        int mode = PMODE_FLAT | PMODE_GLOW | NO_DECO | FIRE_ADD, ca = 255, r = 0, g = 0, b = 0;
        int fa = 9, fr = 9, fg = 9, fb = 9;
        EXPECT_EQ(sim->elements[PT_FILT].Graphics(&ren, &p, 0, 0, &mode, &ca, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
        EXPECT_EQ(ca, c.alpha) << c.life;
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
        // The pixel modes are replaced by blending, but the decoration and fire bits survive. The
        // fire values keep their marker 9, which proves they are left alone.
        EXPECT_EQ(mode, NO_DECO | FIRE_ADD | PMODE_BLEND);
        EXPECT_EQ(fa, 9);
    }
}

TEST_F(FilterTest, ModesHaveTheirShownNames)
{
    const char *const names[] = {"set colour", "AND",       "OR",  "subtract colour",     "red shift",
                                 "blue shift", "no effect", "XOR", "NOT", "old QRTZ scattering",
                                 "variable red shift",      "variable blue shift"};
    for (int mode = 0; mode < 12; mode++)
        EXPECT_STREQ(Element_FILT::ModeName(mode), names[mode]);
    // Modes -1 and 12 colour light like mode 0, yet they have no name of their own. The leading
    // space is part of the text.
    for (const int mode : {-1, 12, 1000})
        EXPECT_STREQ(Element_FILT::ModeName(mode), " (unknown mode)");
}
} // namespace
