// GEL: water content, absorbing, trading and the pull; MERC: the temperature ceiling,
// merging and releasing, and the amount kept while it does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ElementUpdateFixture.h"

namespace
{
using GelTest = ElementUpdateTest;
using MercuryTest = ElementUpdateTest;

// The content in tmp decides everything a gel does here. One set to 150 is cut to 100, and at that
// level it leaves the water beside it alone and gives neither itself nor the sand any speed. The
// second half repeats the scene with a dry gel, to show that the missing pull came from the
// content and not from the layout.
TEST_F(GelTest, AFullGelIsClampedAbsorbsNothingAndPullsNothing)
{
    const int gel = Place(PT_GEL, 100, 100);
    const int water = Place(PT_WATR, 101, 100);
    const int sand = Place(PT_SAND, 101, 101);
    P(gel).tmp = 150;
    RunUpdate(gel);
    EXPECT_EQ(P(gel).tmp, 100);
    EXPECT_EQ(P(water).type, PT_WATR);
    for (const int i : {gel, sand})
    {
        EXPECT_EQ(P(i).vx, 0.0f) << i;
        EXPECT_EQ(P(i).vy, 0.0f) << i;
    }
    const Look look = Draw(P(gel));
    // The colour follows the content: 100 gives (70, 71, 173), while the dry gel below gives (255,
    // 186, 0).
    EXPECT_EQ(look.colourR, 70);
    EXPECT_EQ(look.colourG, 71);
    EXPECT_EQ(look.colourB, 173);
    EXPECT_EQ(look.pixelMode, PMODE_FLAT | PMODE_BLUR);
    EXPECT_EQ(look.cached, 0);

    // A dry gel pulls the powder towards itself and moves towards it.
    ClearAround(100, 100, 2);
    const int dry = Place(PT_GEL, 100, 100);
    const int grain = Place(PT_SAND, 101, 101);
    RunUpdate(dry);
    // The grain lies to the right, so the gel gains positive vx and the grain negative vx.
    EXPECT_GT(P(dry).vx, 0.0f);
    EXPECT_LT(P(grain).vx, 0.0f);
    const Look dryLook = Draw(P(dry));
    EXPECT_EQ(dryLook.colourR, 255);
    EXPECT_EQ(dryLook.colourG, 186);
    EXPECT_EQ(dryLook.colourB, 0);
}

TEST_F(GelTest, ADryGelTakesWaterInEveryUpdate)
{
    const int gel = Place(PT_GEL, 100, 100);
    for (int k = 1; k <= 30; k++)
    {
        // The offset (2, -1) checks that water is taken from two cells away, not only from direct
        // neighbours.
        Place(PT_WATR, 102, 99);
        RunUpdate(gel);
        EXPECT_EQ(TypeAt(102, 99), 0) << k;
        ASSERT_EQ(P(gel).tmp, 1);
        // The chance of absorbing falls as the content rises: certain at 0, half at 50, nothing at
        // 100. Emptying the gel keeps each of the 30 rounds certain.
        P(gel).tmp = 0;
    }
}

TEST_F(GelTest, HalfFullGelTakesWaterHalfTheTime)
{
    // The first function builds the scene for a trial and the second tells whether that trial
    // counts.
    const int absorbed = CountTrials(
        4000, [] { Place(PT_GEL, 100, 100); Place(PT_WATR, 101, 100); },
        []
        {
            At(100, 100).tmp = 50;
            // The index is looked up through the map because the function that placed the gel does
            // not hand it on.
            RunUpdate(ID(sim->pmap[100][100]));
            return TypeAt(101, 100) == 0 && At(100, 100).tmp == 51;
        });
    // The mean is 2000 and the standard deviation about 32, so bounds 200 away practically never
    // fail by chance.
    EXPECT_GT(absorbed, 1800);
    EXPECT_LT(absorbed, 2200);
}

TEST_F(GelTest, NeighbouringGelsEvenOutOneUnitAtATime)
{
    const int wet = Place(PT_GEL, 100, 100);
    const int dry = Place(PT_GEL, 102, 100);
    P(wet).tmp = 10;
    P(dry).tmp = 5;
    struct After
    {
        int wet, dry;
    };
    // Only the wetter gel is updated. 10 and 5 become 9 and 6, then 8 and 7, and there it stops:
    // moving a unit across a difference of one would only swap the two values. The sum stays 15
    // throughout.
    for (const After a : {After{9, 6}, After{8, 7}, After{8, 7}})
    {
        RunUpdate(wet);
        EXPECT_EQ(P(wet).tmp, a.wet);
        EXPECT_EQ(P(dry).tmp, a.dry);
    }
}

TEST_F(GelTest, SpongeAndGelTradeWater)
{
    const int gel = Place(PT_GEL, 100, 100);
    const int sponge = Place(PT_SPNG, 101, 100);
    P(gel).tmp = 10;
    P(sponge).life = 20;
    RunUpdate(gel);
    // The sponge holds more, 20 against 10, so one unit goes to the gel and the sum stays 30.
    EXPECT_EQ(P(gel).tmp, 11);
    EXPECT_EQ(P(sponge).life, 19);

    // Now the gel holds more, 30 against 19, and the unit goes back the other way.
    P(gel).tmp = 30;
    RunUpdate(gel);
    EXPECT_EQ(P(gel).tmp, 29);
    EXPECT_EQ(P(sponge).life, 20);
}

// MERC particles and their tmp, summed over the whole store.
long long MercuryAmount()
{
    // A particle counts as one unit and its tmp as further units inside it. Merging two particles
    // of tmp 10 must therefore give tmp 21, as 11 + 11 = 1 + 21.
    long long amount = 0;
    for (int i = 0; i <= FrameTest::sim->highestLiveIndex; i++)
        if (FrameTest::P(i).type == PT_MERC)
            amount += 1 + FrameTest::P(i).tmp;
    return amount;
}

// Unlike the amount, this number changes when particles merge or split, which lets a test tell
// that something happened at all.
int MercuryCount()
{
    int count = 0;
    for (int i = 0; i <= FrameTest::sim->highestLiveIndex; i++)
        count += FrameTest::P(i).type == PT_MERC;
    return count;
}

TEST_F(MercuryTest, TheCeilingFallsWithTemperature)
{
    // The amount is what must remain after the update. It equals 1 + tmp except where tmp is
    // clamped first: 20000 is cut to 10000, one above the cold ceiling of 9999, so one particle is
    // released and 10001 units remain.
    struct Case
    {
        const char *what;
        float temp;
        int tmp;
        int released; // new particles after one update in free surroundings
        long long amount;
    };
    // With a ceiling of 0 each free neighbour cell can receive one unit. A tmp of 20 fills all
    // eight and keeps 12, while a tmp of 3 runs out after three.
    const Case cases[] = {
        {"hot, ceiling 0", 9999.0f, 20, 8, 21},
        {"hot, a little", 9999.0f, 3, 3, 4},
        {"cold, at the ceiling", 0.0f, 9999, 0, 10000},
        {"cold, one above", 0.0f, 10000, 1, 10001},
        {"clamped first", 0.0f, 20000, 1, 10001},
        {"negative tmp clamped", 0.0f, -50, 0, 1},
        {"below zero counts as zero", -1.0f, 10000, 1, 10001},
        {"far below zero", -1.5f, 9999, 0, 10000},
        {"very cold", -1e30f, 10000, 1, 10001},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 10000, 1, 10001},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        EmptyScene();
        const int merc = Place(PT_MERC, 100, 100);
        P(merc).temp = c.temp;
        P(merc).dcolour = 0xFF112233;
        P(merc).tmp = c.tmp;
        RunUpdate(merc);
        EXPECT_EQ(MercuryCount(), 1 + c.released);
        EXPECT_EQ(MercuryAmount(), c.amount);
        for (int i = 0; i <= sim->highestLiveIndex; i++)
        {
            if (i != merc && P(i).type == PT_MERC)
            {
                EXPECT_EQ(P(i).dcolour, 0xFF112233u);
                // NaN compares unequal to itself, so that case is let through by looking at the
                // expected value instead.
                EXPECT_TRUE(P(i).temp == c.temp || std::isnan(c.temp));
            }
        }
    }
}

TEST_F(MercuryTest, CoolMercurySwallowsItsNeighboursUpToTheCeiling)
{
    // At 295.15 K the ceiling is 32 or 33: a new particle (tmp 10) takes neighbours of
    // tmp 10 while the sum stays below it, and shares with those left.
    const int merc = Place(PT_MERC, 100, 100);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(PT_MERC, 100 + rx, 100 + ry);
    // Nine particles of tmp 10 make 9 × 11 = 99 units.
    const long long before = MercuryAmount();
    for (int k = 0; k < 50; k++)
        RunUpdate(merc);
    EXPECT_EQ(MercuryAmount(), before);
    // Fewer than nine particles left proves that merging took place; the unchanged amount alone
    // would also hold if nothing had happened.
    EXPECT_LT(MercuryCount(), 9);
    EXPECT_LE(P(merc).tmp, 33);
}

TEST_F(MercuryTest, MergingAndSplittingKeepTheAmount)
{
    // Walls are set by cell, not by pixel. Two sides and a floor form a trough around the mercury,
    // so that it stays in the area while it falls and spreads for 60 frames.
    for (int cy = 20; cy <= 60; cy++)
    {
        SetWall(20, cy, WL_WALL);
        SetWall(60, cy, WL_WALL);
    }
    for (int cx = 20; cx <= 60; cx++)
        SetWall(cx, 60, WL_WALL);
    for (int y = 180; y < 220; y++)
        for (int x = 120; x < 200; x += 2)
        {
            const int i = Place(PT_MERC, x, y);
            P(i).tmp = (x + y) % 23;
            // The left half is cool and has a high ceiling, so it merges; the hot right half has a
            // low one and splits. Both happen in the same frames.
            P(i).temp = x < 160 ? 295.15f : 2000.0f;
        }
    const long long amount = MercuryAmount();
    const int count = MercuryCount();
    for (int frame = 0; frame < 60; frame++)
    {
        StepFrame();
        // Checked in every frame and fatal, so a failure names the first frame in which units were
        // lost or gained.
        ASSERT_EQ(MercuryAmount(), amount) << "frame " << frame;
    }
    // Guards the test itself: the amount would also be kept if no particle ever merged or split.
    EXPECT_NE(MercuryCount(), count);
}
} // namespace
