// CLST, ANAR, GRAV, BRMT and BREC updates, and the CLST and GRAV looks.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"

namespace
{
using ReactivePowdersTest = ElementUpdateTest;

// The shade moves by 16 for each step of tmp away from 5, equally in all three channels: tmp 0
// gives (0 - 5) * 16 = -80 and tmp 6 gives +16.
TEST_F(ReactivePowdersTest, ClayIsShadedByTmp)
{
    struct Case
    {
        int tmp, shift;
    };
    for (const Case c : {Case{5, 0}, Case{0, -80}, Case{6, 16}})
    {
        SCOPED_TRACE(c.tmp);
        Particle p{};
        p.type = PT_CLST;
        p.tmp = c.tmp;
        const Look look = Draw(p);
        EXPECT_EQ(look.colourR, 0xE4 + c.shift);
        EXPECT_EQ(look.colourG, 0xA4 + c.shift);
        EXPECT_EQ(look.colourB, 0xA4 + c.shift);
        EXPECT_EQ(look.pixelMode, PMODE_FLAT);
        EXPECT_EQ(look.cached, 0);
    }
}

TEST_F(ReactivePowdersTest, ClayDrawsClayMoreStronglyWhenCold)
{
    struct Case
    {
        float temp, pull;
    };
    // One temperature from each of four bands, with the pull falling from 0.1 to 0.01 as the clay
    // gets warmer.
    for (const Case c : {Case{100.0f, 0.1f}, Case{250.0f, 0.03f}, Case{300.0f, 0.02f}, Case{400.0f, 0.01f}})
    {
        SCOPED_TRACE(c.temp);
        // Clears the pair of the previous case, which would otherwise pull on the new one.
        EmptyScene();
        const int left = Place(PT_CLST, 100, 100);
        const int right = Place(PT_CLST, 102, 100);
        P(left).temp = P(right).temp = c.temp;
        RunUpdate(left);
        RunUpdate(right);
        // Both particles have been updated, yet each has moved by a single pull. An update
        // therefore changes the speed of its own particle and leaves its neighbour's alone.
        EXPECT_FLOAT_EQ(P(left).vx, c.pull);
        EXPECT_FLOAT_EQ(P(right).vx, -c.pull);
        EXPECT_EQ(P(left).vy, 0.0f);
    }
}

// 45000 trials at one in 1500 give about 30 pastes, and the limits allow half to double that. The
// water is two pixels away on both axes, so the corner of the reach is covered.
TEST_F(ReactivePowdersTest, ClayAndWaterMakePasteOnceIn1500)
{
    const int pasted = CountTrials(
        45000, [] { Place(PT_CLST, 100, 100); Place(PT_WATR, 102, 102); },
        []
        {
            EXPECT_EQ(RunUpdate(ID(sim->pmap[100][100])), 0);
            const bool paste = TypeAt(100, 100) == PT_PSTS;
            // The two changes go together: the water disappears in exactly those trials in which
            // the clay becomes paste.
            EXPECT_EQ(paste, TypeAt(102, 102) == 0);
            return paste;
        });
    EXPECT_GT(pasted, 30 / 2);
    EXPECT_LT(pasted, 30 * 2);
}

TEST_F(ReactivePowdersTest, ClayAndNitroMakeTnt)
{
    const int clay = Place(PT_CLST, 100, 100);
    const int nitro = Place(PT_NITR, 99, 102);
    // A single update is enough here. Unlike the paste this reaction is not left to a rare chance,
    // and both particles change in it.
    EXPECT_EQ(RunUpdate(clay), 0);
    EXPECT_EQ(P(clay).type, PT_BANG);
    EXPECT_EQ(P(nitro).type, PT_BANG);
}

TEST_F(ReactivePowdersTest, AntiAirMeetingColdFlameFreezesBoth)
{
    int rolls = 0;
    const int anar = Place(PT_ANAR, 100, 100);
    const int flame = Place(PT_CFLM, 101, 100);
    P(flame).temp = 50.0f;
    SetPressure(100, 100, 1.0f);
    // The reaction is random, so the update is repeated until it happens. The limit of 200 keeps
    // the loop finite, and the assertion after it fails if the limit was reached.
    while (P(anar).type == PT_ANAR && rolls < 200)
    {
        RunUpdate(anar);
        rolls++;
    }
    ASSERT_EQ(P(anar).type, PT_CFLM);
    EXPECT_EQ(P(anar).temp, 0.0f);
    EXPECT_EQ(P(flame).temp, 0.0f);
    EXPECT_GE(P(anar).life, 50);
    EXPECT_LT(P(anar).life, 200);
    // Just one drop, from 1.0 to 0.5. The updates that did not react have left the pressure alone.
    EXPECT_FLOAT_EQ(sim->pressure[100 / CELL][100 / CELL], 0.5f);
}

TEST_F(ReactivePowdersTest, HotBrokenMetalMakesThermiteWithBrokenElectronics)
{
    // At or below 523.15 K nothing happens, however long.
    const int metal = Place(PT_BRMT, 100, 100);
    Place(PT_BREC, 101, 100);
    P(metal).temp = 523.15f;
    // At the rate tested further down, 20000 updates would give about ten reactions, so none at
    // all shows that the threshold itself is excluded.
    for (int k = 0; k < 20000; k++)
        RunUpdate(metal);
    EXPECT_EQ(TypeAt(100, 100), PT_BRMT);
    EXPECT_EQ(TypeAt(101, 100), PT_BREC);

    // At 1023.15 K one chance in 2000 per update, landing on either particle.
    int metalTurned = 0;
    // 60000 trials at one in 2000 give about 30. Each trial changes one particle at most.
    // metalTurned counts those that hit the metal, and it must end up between 0 and the total, so
    // both sides are seen to change.
    const int turned = CountTrials(
        60000, [] { Place(PT_BRMT, 100, 100); Place(PT_BREC, 101, 100); },
        [&]
        {
            At(100, 100).temp = 1023.15f;
            RunUpdate(ID(sim->pmap[100][100]));
            const bool self = TypeAt(100, 100) == PT_THRM, other = TypeAt(101, 100) == PT_THRM;
            EXPECT_FALSE(self && other);
            metalTurned += self;
            return self || other;
        });
    EXPECT_GT(turned, 30 / 2);
    EXPECT_LT(turned, 30 * 2);
    EXPECT_GT(metalTurned, 0);
    EXPECT_LT(metalTurned, turned);
}

TEST_F(ReactivePowdersTest, SparkedElectronicsHeatUnderPressure)
{
    struct Case
    {
        int life;
        float pressure, warming;
    };
    // The warming is an eighth of the pressure: 20 gives 2.5 and 11 gives 1.375. It needs some
    // life left and a pressure above 10, so exactly 10 gives nothing, and neither does life 0 at
    // pressure 20.
    for (const Case c : {Case{3, 20.0f, 2.5f}, Case{3, 10.0f, 0.0f}, Case{0, 20.0f, 0.0f}, Case{1, 11.0f, 1.375f}})
    {
        SCOPED_TRACE(testing::Message() << "life " << c.life << " pressure " << c.pressure);
        EmptyScene();
        const int brec = Place(PT_BREC, 100, 100);
        P(brec).life = c.life;
        SetPressure(100, 100, c.pressure);
        RunUpdate(brec);
        EXPECT_FLOAT_EQ(P(brec).temp, 295.15f + c.warming);
        EXPECT_EQ(P(brec).type, PT_BREC);
    }

    // Far past the clamp of the core: the warming is not limited.
    const int hot = Place(PT_BREC, 200, 100);
    P(hot).life = 3;
    P(hot).temp = 9999.0f;
    SetPressure(200, 100, 20.0f);
    RunUpdate(hot);
    EXPECT_FLOAT_EQ(P(hot).temp, 10001.5f);
}

TEST_F(ReactivePowdersTest, GravityDustShowsItsMotion)
{
    struct Case
    {
        float vx, vy;
        int tick, r, g, b;
    };
    // At rest the dust is 20 in every channel, and motion adds to that by direction and tick.
    // Speed 1 to the right adds 60 to red and blue at tick 0, but 60 to green alone at tick 60.
    // Speed 1 to the left at tick 30 adds 30 to all three.
    const Case cases[] = {
        {0.0f, 0.0f, 0, 20, 20, 20},    {1.0f, 0.0f, 0, 80, 20, 80},   {1.0f, 0.0f, 60, 20, 80, 20},
        {0.0f, 1.0f, 0, 20, 80, 80},    {-1.0f, 0.0f, 30, 50, 50, 50}, {0.0f, -0.5f, 0, 35, 20, 35},
        {0.5f, 0.5f, 90, 50, 50, 50},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.vx << "," << c.vy << " tick " << c.tick);
        sim->currentTick = c.tick;
        Particle p{};
        p.type = PT_GRAV;
        p.vx = c.vx;
        p.vy = c.vy;
        const Look look = Draw(p);
        EXPECT_EQ(look.colourR, c.r);
        EXPECT_EQ(look.colourG, c.g);
        EXPECT_EQ(look.colourB, c.b);
        EXPECT_EQ(look.pixelMode, PMODE_ADD);
        EXPECT_EQ(look.cached, 0);
    }

    sim->currentTick = 0;
    Particle flash{};
    flash.type = PT_GRAV;
    // Speed 2 at tick 0 doubles the addition, so red is 20 + 2 * 60 = 140. The fire colours fit
    // three times the pixel colours: green 3 * 20 = 60, and red 420 limited to 255.
    flash.vx = 2.0f;
    flash.life = 10;
    const Look look = Draw(flash);
    EXPECT_EQ(look.pixelMode, FIRE_ADD | PMODE_ADD | PMODE_FLARE | PMODE_GLOW);
    EXPECT_EQ(look.colourR, 140);
    EXPECT_EQ(look.fireR, 255);
    EXPECT_EQ(look.fireG, 60);
    EXPECT_EQ(look.colourA, 100);
    EXPECT_EQ(look.fireA, 100);
}

TEST_F(ReactivePowdersTest, MovingGravityDustFlashesNowAndThen)
{
    int flashes = 0;
    const int dust = Place(PT_GRAV, 100, 100);
    for (int k = 0; k < 25600; k++)
    {
        // Cleared before each update, so a flash is counted in the round that starts it and not
        // again later.
        P(dust).life = 0;
        P(dust).vx = k % 2 ? 0.3f : 0.4f; // speed² 0.09 and 0.16: only the second may flash
        RunUpdate(dust);
        if (P(dust).life)
        {
            EXPECT_EQ(P(dust).life, 48);
            EXPECT_FLOAT_EQ(P(dust).vx, 0.4f);
            flashes++;
        }
    }
    // Half of the 25600 updates run at the faster speed, and about 25 flashes are expected from
    // those 12800, or one in 512.
    EXPECT_GT(flashes, 25 / 2);
    EXPECT_LT(flashes, 25 * 2);
}
} // namespace
