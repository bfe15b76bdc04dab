// FIRW and FWRK rockets, their burst and the palette.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"
#include "simulation/elements/Element_FIRW.h"

namespace
{
// Places rockets by hand and calls their update function directly, so a test sets the stage of
// flight itself and reads the particle back afterwards. For FIRW the stage is in tmp: 0 waits, 1
// rises, 2 bursts. FWRK is followed through life, where 0 means waiting. Both kinds of burst are
// measured by the same ember scan, and the colour table behind the FIRW embers is checked on its
// own.
constexpr int X = 400, Y = 400;

class FireworksTest : public FrameTest
{
protected:
    static int Update(int i) { return CallUpdate(*sim, i); }

    static float Speed(const Particle &p) { return std::sqrt(p.vx * p.vx + p.vy * p.vy); }

    // Checks the embers of one burst around (X, Y) and returns how many there are.
    static int Embers(std::set<int> *colours = nullptr)
    {
        int n = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
        {
            const Particle &p = P(i);
            if (p.type != PT_EMBR)
                continue;
            n++;
            EXPECT_EQ(p.tmp, 1);
            EXPECT_GE(p.life, 70);
            EXPECT_LT(p.life, 110);
            EXPECT_GE(p.temp, 5750.0f);
            EXPECT_LT(p.temp, 6250.0f);
            EXPECT_GE(Speed(p), 2.0f - 1e-4f);
            // The 1e-4 margins on both speed limits absorb the rounding of the square root.
            EXPECT_LE(Speed(p), 4.95f + 1e-4f);
            if (colours)
                colours->insert(p.ctype);
        }
        return n;
    }
};

struct LaunchCase
{
    const char *name;
    int neighbour;
    bool launches;
};

TEST_F(FireworksTest, FirwLaunchesInTheUpdateAFlameTouchesIt)
{
    const LaunchCase cases[] = {{"fire", PT_FIRE, true},
                                {"plasma", PT_PLSM, true},
                                {"lava", PT_LAVA, false},
                                {"stone", PT_STNE, false}};
    for (const LaunchCase &c : cases)
    {
        // Every case uses the same pixels, so the fixture is set up again before the rocket is
        // placed.
        SetUp();
        SCOPED_TRACE(c.name);
        const int rocket = Place(PT_FIRW, X, Y);
        // The neighbour sits on a diagonal, so a launch here also shows that corner contact
        // counts.
        Place(c.neighbour, X - 1, Y + 1);
        EXPECT_EQ(Update(rocket), 0);
        if (!c.launches)
        {
            EXPECT_EQ(P(rocket).tmp, 0);
            continue;
        }
        EXPECT_EQ(P(rocket).tmp, 1);
        EXPECT_GE(P(rocket).life, 20);
        EXPECT_LE(P(rocket).life, 29);
        // Straight up, 8 to 9.8 pixels a frame.
        EXPECT_FLOAT_EQ(P(rocket).vx, 0.0f);
        // Life and speed come from one draw: life 20 gives 40 * 0.2 = 8 and life 29 gives 49 * 0.2
        // = 9.8. The minus sign is there because y grows downwards.
        EXPECT_NEAR(-P(rocket).vy, (P(rocket).life - 20 + 40) * 0.2f, 1e-4f);
    }
}

TEST_F(FireworksTest, WithoutGravityARocketFliesOffInARandomDirectionAtTheUsualSpeed)
{
    sim->gravityMode = 1;
    std::set<int> directions;
    for (int trial = 0; trial < 20; trial++)
    {
        const int rocket = Place(PT_FIRW, X, Y);
        const int fire = Place(PT_FIRE, X, Y + 1);
        Update(rocket);
        ASSERT_EQ(P(rocket).tmp, 1);
        EXPECT_NEAR(Speed(P(rocket)), (P(rocket).life - 20 + 40) * 0.2f, 1e-3f);
        // Sorts the angle into steps of a tenth of a radian, from -31 to 31, so nearly equal
        // directions count once. More than 10 different steps in 20 trials rules out a fixed
        // direction.
        directions.insert(int(std::atan2(P(rocket).vy, P(rocket).vx) * 10));
        // Both particles go, so the next trial finds the two pixels free again.
        sim->KillPart(rocket);
        sim->KillPart(fire);
    }
    EXPECT_GT(directions.size(), 10u);
}

TEST_F(FireworksTest, RocketsWithNoGravityAtAllStayWaiting)
{
    // Gravity 0 (a script can set it) and no field: no direction to fly in.
    sim->elements[PT_FIRW].Gravity = 0.0f;
    sim->elements[PT_FWRK].Gravity = 0.0f;
    const int firw = Place(PT_FIRW, X, Y);
    Place(PT_FIRE, X, Y + 1);
    const int fwrk = Place(PT_FWRK, X + 20, Y);
    P(fwrk).ctype = PT_DUST;
    EXPECT_EQ(Update(firw), 0);
    EXPECT_EQ(Update(fwrk), 0);
    EXPECT_EQ(P(firw).tmp, 0);
    EXPECT_EQ(P(fwrk).life, 0);
    for (const int i : {firw, fwrk})
    {
        // Scaling a direction of zero length to a speed would divide by zero, and the NaN would
        // show up here.
        EXPECT_TRUE(std::isfinite(P(i).vx));
        EXPECT_TRUE(std::isfinite(P(i).vy));
        EXPECT_FLOAT_EQ(P(i).vx, 0.0f);
    }
}

TEST_F(FireworksTest, ARisingFirwKeepsItsStagnantFlagClearAndTurnsToBursting)
{
    const int rocket = Place(PT_FIRW, X, Y);
    P(rocket).tmp = 1;
    P(rocket).life = 5;
    // Set beforehand, so finding it clear afterwards proves that the update clears it.
    P(rocket).flags |= FLAG_STAGNANT;
    Update(rocket);
    EXPECT_EQ(P(rocket).flags & FLAG_STAGNANT, 0u);
    // An expired life does not burst at once: this update only moves tmp from 1 to 2, and the next
    // one makes the embers, removes the rocket and returns 1.
    P(rocket).life = 0;
    Update(rocket);
    EXPECT_EQ(P(rocket).tmp, 2);
    EXPECT_EQ(Update(rocket), 1);
    EXPECT_EQ(P(rocket).type, 0);
    std::set<int> colours;
    EXPECT_EQ(Embers(&colours), 40);
    ASSERT_EQ(colours.size(), 1u);
    bool fromPalette = false;
    // Packs each row as 0xRRGGBB, the form of an ember's ctype; 255, 0, 255 becomes 0xFF00FF.
    for (const auto &row : FireworkColours)
        fromPalette |= *colours.begin() == ((row[0] << 16) | (row[1] << 8) | row[2]);
    EXPECT_TRUE(fromPalette);
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 8.0f);
}

TEST_F(FireworksTest, FwrkEnclosedLaunchesOnlyOnTheDustSignal)
{
    // Diamond all round, water above it (which it may push aside).
    const int rocket = Place(PT_FWRK, X, Y);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(ry < 0 && !rx ? PT_WATR : PT_DMND, X + rx, Y + ry);
    // At this heat a free rocket launches with a chance of 234 in 100000 per update, so 3000
    // updates would give about 7 launches. A life still at 0 therefore shows that the enclosure
    // holds back the launch by heat.
    P(rocket).temp = 9000.0f;
    for (int k = 0; k < 3000; k++)
        Update(rocket);
    EXPECT_EQ(P(rocket).life, 0);
    P(rocket).ctype = PT_DUST;
    EXPECT_EQ(Update(rocket), 0);
    EXPECT_GE(P(rocket).life, 18);
    EXPECT_LE(P(rocket).life, 27);
    // The launch uses up the dust signal.
    EXPECT_EQ(P(rocket).ctype, 0);
    EXPECT_LT(P(rocket).vy, -10.0f);
}

TEST_F(FireworksTest, FwrkUnderASolidCeilingStaysWaiting)
{
    const int rocket = Place(PT_FWRK, X, Y);
    Place(PT_DMND, X, Y - 1);
    P(rocket).ctype = PT_DUST;
    for (int k = 0; k < 20; k++)
        EXPECT_EQ(Update(rocket), 0);
    EXPECT_EQ(P(rocket).life, 0);
    EXPECT_FLOAT_EQ(P(rocket).vy, 0.0f);
}

TEST_F(FireworksTest, HotFwrkLaunchesByChance)
{
    const int rocket = Place(PT_FWRK, X, Y);
    // 20000 updates at 0.00234 give 46.8 expected launches. The spread is about 7, so the margin
    // of 25 leaves random runs ample room.
    P(rocket).temp = 9000.0f; // 234 in 100000 per update
    int launches = 0;
    for (int k = 0; k < 20000; k++)
    {
        Update(rocket);
        if (P(rocket).life)
        {
            launches++;
            // Puts the rocket back to waiting, so each launch is counted once and the next update
            // draws again.
            P(rocket).life = 0;
            P(rocket).vx = P(rocket).vy = 0.0f;
        }
    }
    EXPECT_NEAR(launches, 47, 25);
}

TEST_F(FireworksTest, FwrkBurstsIntoOneColourAndResetsALongLife)
{
    const int rocket = Place(PT_FWRK, X, Y);
    // A life this long is neither a flight nor a burst: the update sets it back to 0 and the
    // rocket stays. The life of 2 set below does burst.
    P(rocket).life = 45;
    Update(rocket);
    EXPECT_EQ(P(rocket).life, 0);
    P(rocket).life = 2;
    EXPECT_EQ(Update(rocket), 1);
    std::set<int> colours;
    EXPECT_EQ(Embers(&colours), 40);
    ASSERT_EQ(colours.size(), 1u);
    for (const int shift : {16, 8, 0})
    {
        // Takes red, green and blue in turn out of the packed ember colour.
        const int channel = (*colours.begin() >> shift) & 0xFF;
        EXPECT_GE(channel, 11);
        EXPECT_LE(channel, 255);
    }
}

TEST_F(FireworksTest, WithSlotsRunningOutABurstMakesFewerEmbersAndStillRemovesTheRocket)
{
    const int rocket = Place(PT_FIRW, X, Y);
    P(rocket).tmp = 2;
    std::vector<int> filler;
    // Creates particles until CreatePart returns a negative index, which means that no slot is
    // left.
    for (;;)
    {
        const int i = sim->CreatePart(-3, 10, 10, PT_DMND);
        if (i < 0)
            break;
        filler.push_back(i);
    }
    for (int k = 0; k < 12; k++)
        sim->KillPart(filler[k]);
    EXPECT_EQ(Update(rocket), 1);
    EXPECT_EQ(P(rocket).type, 0);
    // The burst wants 40 embers but only 12 slots are free. A count of 12 and not 13 also shows
    // that the rocket's own slot is not given to an ember.
    EXPECT_EQ(Embers(), 12);
}

TEST_F(FireworksTest, PaletteRows)
{
    struct Row
    {
        int index, r, g, b;
    };
    // The samples run from magenta through blue, green and yellow to red. Rows 0 and 1 are the
    // same colour.
    for (const Row row : {Row{0, 255, 0, 255}, Row{1, 255, 0, 255}, Row{20, 135, 0, 255}, Row{40, 1, 0, 255},
                          Row{60, 0, 124, 255}, Row{80, 0, 254, 255}, Row{100, 0, 255, 128}, Row{120, 0, 255, 0},
                          Row{140, 130, 255, 0}, Row{160, 255, 253, 0}, Row{180, 255, 121, 0}, Row{199, 255, 0, 0}})
    {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(FireworkColours[row.index][0], row.r);
        EXPECT_EQ(FireworkColours[row.index][1], row.g);
        EXPECT_EQ(FireworkColours[row.index][2], row.b);
    }
    for (const auto &c : FireworkColours)
    {
        // One channel full and another empty in each row keeps the colours fully saturated.
        EXPECT_TRUE(c[0] == 255 || c[1] == 255 || c[2] == 255);
        EXPECT_TRUE(c[0] == 0 || c[1] == 0 || c[2] == 0);
    }
}

TEST_F(FireworksTest, FirwGlowsOnceLit)
{
    Particle p{};
    int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
    // The simulation pointer is null, so the glow has to be decided from the particle alone.
    EXPECT_EQ(Element_FIRW::Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
    EXPECT_EQ(mode, PMODE_FLAT);
    p.tmp = 1;
    Element_FIRW::Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    EXPECT_EQ(mode, PMODE_FLAT | PMODE_GLOW);
}
} // namespace
