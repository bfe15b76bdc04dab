// Nuclear, exotic and anti matter: plutonium, the isotopes, polonium, deuterium,
// antimatter and exotic matter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementGraphicsCall.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
constexpr int X = 502, Y = 502;

class NuclearTest : public FrameTest
{
protected:
    // The scan includes highestLiveIndex itself. Emptied slots have type 0, so they don't match a
    // real element.
    static int Count(int type)
    {
        int count = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            count += P(i).type == type;
        return count;
    }

    // Updates a fresh particle of this type trials times (made anew after each
    // conversion) and counts how often it turned into into.
    static int Conversions(int type, int into, int trials)
    {
        int converted = 0;
        for (int k = 0; k < trials; k++)
        {
            int i = ID(sim->pmap[Y][X]);
            if (TYP(sim->pmap[Y][X]) != type && TYP(sim->photons[Y][X]) != type)
            {
                sim->KillPart(ID(sim->photons[Y][X]));
                i = Place(type, X, Y);
            }
            CallUpdate(*sim, i);
            converted += P(i).type == into;
        }
        return converted;
    }

    // The DEUT volume around (X, Y): each particle stands for itself and its life.
    static long Volume()
    {
        long volume = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type == PT_DEUT)
                volume += 1 + P(i).life;
        return volume;
    }
};

struct ChanceCase
{
    int type;
    float pressure;
    int into;
    // Both bounds at 0 demand that no conversion happens at all; the other rows allow for the
    // scatter of a random process.
    int low, high; // bounds on the conversions in 4000 trials
};

TEST_F(NuclearTest, PlutoniumAndIsotopesConvertOnlyUnderTheirPressure)
{
    const ChanceCase cases[] = {
        {PT_PLUT, 0.0f, PT_NEUT, 0, 0},     {PT_PLUT, -50.0f, PT_NEUT, 0, 0},
        {PT_PLUT, 200.0f, PT_NEUT, 20, 70}, // 1 in 100: about 40
        {PT_ISOZ, 0.0f, PT_PHOT, 0, 0},     {PT_ISOZ, 50.0f, PT_PHOT, 0, 0},
        {PT_ISOZ, -250.0f, PT_PHOT, 7, 40}, // 1 in 200: about 20
        {PT_ISZS, -250.0f, PT_PHOT, 7, 40},
    };
    for (const ChanceCase &c : cases)
    {
        // Called by hand for each case, so that pressure and particles left by the previous one
        // cannot affect this one.
        SetUp();
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.pressure);
        SetPressure(X, Y, c.pressure);
        Place(c.type, X, Y);
        const int converted = Conversions(c.type, c.into, 4000);
        EXPECT_GE(converted, c.low);
        EXPECT_LE(converted, c.high);
    }
}

TEST_F(NuclearTest, AnIsotopeDecaysIntoAMovingPhoton)
{
    SetPressure(X, Y, -256.0f);
    const int isotope = Place(PT_ISOZ, X, Y);
    // At a chance near 1 in 200 per update, 5000 updates without a decay are practically
    // impossible, so the assertion below does not fail by bad luck.
    for (int k = 0; k < 5000 && P(isotope).type == PT_ISOZ; k++)
        CallUpdate(*sim, isotope);
    ASSERT_EQ(P(isotope).type, PT_PHOT);
    const float speed = std::hypot(P(isotope).vx, P(isotope).vy);
    // The factor is 1 / 127, so the speed lies between 128 / 127, about 1.008, and 355 / 127,
    // about 2.795. The small margin absorbs float rounding.
    EXPECT_GE(speed, 128 * 0.007874016f - 1e-4f);
    EXPECT_LE(speed, 355 * 0.007874016f + 1e-4f);
}

TEST_F(NuclearTest, PoloniumWarmsAndASpentOneStillAbsorbsProtons)
{
    const int polonium = Place(PT_POLO, X, Y);
    P(polonium).temp = 300.0f;
    // A tmp of 5 marks the polonium as spent, which keeps its own neutrons out of the count
    // further down.
    P(polonium).tmp = 5;
    CallUpdate(*sim, polonium);
    EXPECT_NEAR(P(polonium).temp, 300.2f, 1e-4f);
    P(polonium).temp = 388.15f;
    CallUpdate(*sim, polonium);
    // Exact equality is meant: at 388.15 the step of 0.2 is no longer added.
    EXPECT_EQ(P(polonium).temp, 388.15f);

    for (int proton = 1; proton <= 10; proton++)
    {
        // Each update swallows one proton and adds one to tmp2, so a fresh proton is needed in
        // every round.
        const int p = Place(PT_PROT, X, Y);
        EXPECT_EQ(CallUpdate(*sim, polonium), 0);
        EXPECT_EQ(P(p).type, 0);
        EXPECT_EQ(P(polonium).tmp2, proton);
    }
    EXPECT_EQ(Count(PT_NEUT), 0);
    // The tenth proton only completes the count. The conversion comes with the next update, which
    // needs no proton and returns 1 because the type has changed.
    EXPECT_EQ(CallUpdate(*sim, polonium), 1);
    EXPECT_EQ(P(polonium).type, PT_PLUT);
    // The new temperature is the mean of the old one and 600, here 494.075.
    EXPECT_NEAR(P(polonium).temp, (388.15f + 600.0f) / 2.0f, 1e-3f);
}

TEST_F(NuclearTest, PoloniumWithoutAPhotonEmitsOnlyWhileFresh)
{
    struct Case
    {
        int tmp;
        bool emits;
    };
    for (const Case c : {Case{0, true}, Case{1, false}})
    {
        SetUp();
        SCOPED_TRACE(c.tmp);
        const int polonium = Place(PT_POLO, X, Y);
        int emitted = 0;
        for (int k = 0; k < 60000 && !emitted; k++)
        {
            // An update may change tmp and life, so both are put back to give each attempt the
            // same starting state.
            P(polonium).tmp = c.tmp;
            P(polonium).life = 0;
            CallUpdate(*sim, polonium);
            emitted = Count(PT_NEUT);
        }
        EXPECT_EQ(emitted > 0, c.emits);
        if (c.emits)
        {
            // The loop ends on the first neutron before the reset can run again, so these are the
            // values the emission itself wrote.
            EXPECT_EQ(P(polonium).tmp, 1);
            EXPECT_EQ(P(polonium).life, 15);
        }
    }
}

TEST_F(NuclearTest, PoloniumGreysOnceSpent)
{
    Particle p{};
    p.type = PT_POLO;
    // 5 is the first spent value: at 4 the particle still glows and keeps its own colour.
    p.tmp = 5;
    GraphicsOutputs o = DrawParticle(*sim, nullptr, p);
    EXPECT_EQ(o.r, 112);
    EXPECT_EQ(o.g, 112);
    EXPECT_EQ(o.b, 112);
    EXPECT_FALSE(o.mode & PMODE_GLOW);
    p.tmp = 4;
    o = DrawParticle(*sim, nullptr, p);
    EXPECT_TRUE(o.mode & PMODE_GLOW);
    EXPECT_EQ(o.r, 100);
    EXPECT_EQ(o.result, 0);
}

struct DeuteriumCase
{
    float temp;
    int life;
    // The bounds follow from life minus capacity. Life 40 against 32 or 33 releases 8 or 7, and
    // life 12 against 10 or 9 releases 2 or 3. Life 30 at 999 K has at least 20 to give, but only
    // eight neighbouring pixels to put it in.
    int lowNew, highNew; // DEUT particles made
};

TEST_F(NuclearTest, DeuteriumSpreadsWhatItCannotHoldKeepingTheVolume)
{
    // 293.15 K holds 32 or 33; 999 K holds 9 or 10; at most eight neighbours a frame.
    for (const DeuteriumCase c : {DeuteriumCase{293.15f, 40, 7, 8}, DeuteriumCase{293.15f, 32, 0, 0},
                                  DeuteriumCase{999.0f, 12, 2, 3}, DeuteriumCase{999.0f, 30, 8, 8}})
    {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.temp << " K, life " << c.life);
        const int deut = Place(PT_DEUT, X, Y);
        P(deut).temp = c.temp;
        P(deut).life = c.life;
        CallUpdate(*sim, deut);
        const int made = Count(PT_DEUT) - 1;
        EXPECT_GE(made, c.lowNew);
        EXPECT_LE(made, c.highNew);
        // A new particle counts 1 and costs its maker 1 life. With life 40 and seven made, the
        // maker keeps 33, and 34 + 7 is again 41.
        EXPECT_EQ(Volume(), 1 + c.life);
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type == PT_DEUT && i != deut)
            {
                // Spreading must not change the temperature, since the capacity of the new
                // particles depends on it.
                EXPECT_EQ(P(i).temp, c.temp);
            }
    }
}

TEST_F(NuclearTest, DeuteriumBelowItsCapacityContractsBeforeItShares)
{
    const int deut = Place(PT_DEUT, X, Y);
    const int other = Place(PT_DEUT, X + 1, Y);
    P(deut).life = 10;
    P(other).life = 0;
    // The neighbour is not sure to be met in one update, hence the repeats; the loop stops once it
    // has been absorbed.
    for (int k = 0; k < 40 && P(other).type; k++)
        CallUpdate(*sim, deut);
    EXPECT_EQ(P(other).type, 0);
    // The neighbour brings itself and its life: 10 + 1 + 0 is 11, which is still below the
    // capacity at this temperature.
    EXPECT_EQ(P(deut).life, 11);
}

TEST_F(NuclearTest, DeuteriumAtItsCapacitySharesWithALesserNeighbour)
{
    // At 9999 K nothing is held, and diamond all round leaves no room to spread.
    struct Case
    {
        int life, after, otherAfter;
    };
    // Half the difference moves across: (10 - 0) / 2 is 5. A difference of 1 would halve to 0, yet
    // the one unit still goes over, leaving 0 and 1.
    for (const Case c : {Case{10, 5, 5}, Case{1, 0, 1}})
    {
        SetUp();
        SCOPED_TRACE(c.life);
        // The block reaches one column further to the right because the second particle sits at X
        // + 1. Only the two pixels used below stay free.
        for (int rx = -3; rx <= 4; rx++)
            for (int ry = -3; ry <= 3; ry++)
                if ((rx || ry) && (rx != 1 || ry))
                    Place(PT_DMND, X + rx, Y + ry);
        const int deut = Place(PT_DEUT, X, Y);
        const int other = Place(PT_DEUT, X + 1, Y);
        P(deut).temp = 9999.0f;
        P(deut).life = c.life;
        P(other).life = 0;
        // It stops at the first transfer, so the values checked below come from a single exchange.
        for (int k = 0; k < 200 && P(other).life == 0; k++)
            CallUpdate(*sim, deut);
        EXPECT_EQ(P(deut).life, c.after);
        EXPECT_EQ(P(other).life, c.otherAfter);
    }
}

TEST_F(NuclearTest, DeuteriumBelowZeroKelvinOrNotANumberDoesNotFail)
{
    // The capacity is computed from the temperature, and converting a NaN or a huge float to an
    // int is undefined in C++. These inputs therefore have to be caught before any such
    // conversion.
    for (float temp : {-5.0f, -1.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), 1e30f})
    {
        SetUp();
        SCOPED_TRACE(temp);
        const int deut = Place(PT_DEUT, X, Y);
        P(deut).temp = temp;
        P(deut).life = 10;
        EXPECT_EQ(CallUpdate(*sim, deut), 0);
        EXPECT_EQ(P(deut).type, PT_DEUT);
    }
}

TEST_F(NuclearTest, FullDeuteriumGlowsWhiteAndFillingDeuteriumIsTinted)
{
    Particle p{};
    p.type = PT_DEUT;
    p.life = 240;
    GraphicsOutputs o = DrawParticle(*sim, nullptr, p);
    // Channels above 255 are expected here, as the graphics function hands them on without
    // clamping.
    EXPECT_EQ(o.r, 355);
    EXPECT_EQ(o.g, 355);
    EXPECT_EQ(o.b, 355);
    EXPECT_EQ(o.fireA, 60);
    EXPECT_EQ(o.fireR, 355);
    EXPECT_EQ(o.mode, PMODE_FLAT | FIRE_ADD | PMODE_GLOW);
    p.life = 100;
    o = DrawParticle(*sim, nullptr, p);
    EXPECT_EQ(o.r, 200);
    EXPECT_EQ(o.g, 300);
    EXPECT_EQ(o.b, 400);
    EXPECT_EQ(o.mode, PMODE_FLAT | PMODE_BLUR);
    EXPECT_EQ(o.result, 0);
}

// --- Antimatter ---

TEST_F(NuclearTest, AntimatterInSandRemovesThreeGrainsAndIsGone)
{
    const int amtr = Place(PT_AMTR, X, Y);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(PT_SAND, X + rx, Y + ry);
    // Cleared after the placing and just before the update, so that the -6 below comes from the
    // update alone.
    SetPressure(X, Y, 0.0f);
    EXPECT_EQ(CallUpdate(*sim, amtr), 1);
    EXPECT_EQ(P(amtr).type, 0);
    // Three of the eight grains go before the antimatter itself does. Each contact lowers the
    // pressure by 2, which makes -6, and may leave a photon behind.
    EXPECT_EQ(Count(PT_SAND), 5);
    EXPECT_LE(Count(PT_PHOT), 3);
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], -6.0f);
    EXPECT_EQ(DrawParticle(*sim, nullptr, Particle{PT_AMTR, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).result, 1);
}

TEST_F(NuclearTest, AntimatterNeverTouchesItsExceptions)
{
    // There are nine kinds but only eight neighbours. Starting at 0 leaves out the last and
    // starting at 1 the first, so the two passes together cover them all.
    const int kinds[] = {PT_DMND, PT_CLNE, PT_PCLN, PT_VOID, PT_BHOL, PT_NBHL, PT_PRTI, PT_PRTO, PT_AMTR};
    for (int start : {0, 1})
    {
        SetUp();
        const int amtr = Place(PT_AMTR, X, Y);
        int k = start;
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if (rx || ry)
                    Place(kinds[k++], X + rx, Y + ry);
        EXPECT_EQ(CallUpdate(*sim, amtr), 0);
        // life counts the contacts, so a 0 shows that none of the neighbours was even counted.
        EXPECT_EQ(P(amtr).life, 0);
        k = start;
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if (rx || ry)
                {
                    // The loops must run in the same order as those that placed the neighbours, as
                    // k pairs each pixel with its kind.
                    EXPECT_EQ(TYP(sim->pmap[Y + ry][X + rx]), kinds[k++]);
                }
    }
}

TEST_F(NuclearTest, AntimatterMakesAPhotonAboutOneContactInTen)
{
    const int amtr = Place(PT_AMTR, X, Y);
    constexpr int contacts = 3000;
    int photons = 0;
    for (int k = 0; k < contacts; k++)
    {
        // Without this reset the antimatter would be used up after a few contacts and the trials
        // would end early.
        P(amtr).life = 0;
        const int sand = Place(PT_SAND, X + 1, Y);
        CallUpdate(*sim, amtr);
        // The photon takes over the slot of the grain, so the same index tells both outcomes
        // apart. It is killed to clear the pixel for the next grain.
        if (P(sand).type == PT_PHOT)
        {
            photons++;
            sim->KillPart(sand);
        }
        else
        {
            EXPECT_EQ(P(sand).type, 0);
        }
    }
    // A tenth of 3000 is 300, with a spread of about 16, so the bounds leave ample room for
    // chance.
    EXPECT_GT(photons, 200);
    EXPECT_LT(photons, 420);
}

// --- Exotic matter ---

struct TransmuteCase
{
    int life, tmp;
    bool transmutes;
};

TEST_F(NuclearTest, ExcitedExoticMatterTakesTheFirstEligibleNeighboursType)
{
    // Both conditions must hold. A life of 1500 is enough and 1337 is not; a tmp of 246 is enough
    // and 245 is not.
    for (const TransmuteCase c : {TransmuteCase{1000, 244, false}, TransmuteCase{1500, 246, true},
                                  TransmuteCase{1500, 250, true}, TransmuteCase{1500, 245, false},
                                  TransmuteCase{1337, 248, false}})
    {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.life << " " << c.tmp);
        const int exot = Place(PT_EXOT, X, Y);
        P(exot).life = c.life;
        P(exot).tmp = c.tmp;
        // Diamond and clone come first in the scan, which runs column by column, but are not
        // eligible. The sand at X - 1 is then met before the water at X + 1, so the result has to
        // be sand.
        Place(PT_DMND, X - 2, Y - 2);
        Place(PT_CLNE, X - 2, Y);
        Place(PT_SAND, X - 1, Y + 1);
        Place(PT_WATR, X + 1, Y);
        EXPECT_EQ(CallUpdate(*sim, exot), c.transmutes ? 1 : 0);
        EXPECT_EQ(P(exot).type, c.transmutes ? PT_SAND : PT_EXOT);
    }
}

TEST_F(NuclearTest, FreshExoticMatterNeverTransmutes)
{
    const int exot = Place(PT_EXOT, X, Y);
    ASSERT_EQ(P(exot).life, 1000);
    ASSERT_EQ(P(exot).tmp, 244);
    Place(PT_SAND, X + 1, Y);
    // 600 updates take tmp from 244 down through its range and round again, so the wrap past its
    // low end is covered too.
    for (int k = 0; k < 600; k++)
        ASSERT_EQ(CallUpdate(*sim, exot), 0);
    EXPECT_EQ(P(exot).type, PT_EXOT);
    EXPECT_GE(P(exot).tmp, 1);
    EXPECT_LE(P(exot).tmp, 250);
}

TEST_F(NuclearTest, ExoticMatterBesideASpawnedFigureStaysExotic)
{
    const int figure = Place(PT_STKM, X + 1, Y);
    // The map entry is written by hand so that the neighbour scan finds the figure at this pixel.
    sim->pmap[Y][X + 1] = PMAP(figure, PT_STKM);
    ASSERT_TRUE(sim->player.spawned);
    const int exot = Place(PT_EXOT, X, Y);
    P(exot).life = 1500;
    P(exot).tmp = 248;
    // Life and tmp would allow the change, but a second figure is refused while one is spawned.
    // The update must then return 0 and not report a change of type.
    EXPECT_EQ(CallUpdate(*sim, exot), 0);
    EXPECT_EQ(P(exot).type, PT_EXOT);
    EXPECT_EQ(P(exot).tmp, 247) << "the update went on after the refusal";
}

struct ChargeCase
{
    int life, tmp2;
    int type, tmp2After;
};

TEST_F(NuclearTest, OverchargedExoticMatterBecomesWarpUnlessExcited)
{
    // At 6001 the charge only drops by one. At 6002 it tips over: ordinary matter turns into warp,
    // while excited matter stays and has its charge set to 10000. An uncharged particle gains one.
    for (const ChargeCase c : {ChargeCase{1000, 6001, PT_EXOT, 6000}, ChargeCase{1000, 6002, PT_WARP, 10000},
                               ChargeCase{1500, 6002, PT_EXOT, 10000}, ChargeCase{1000, 0, PT_EXOT, 1}})
    {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.life << " " << c.tmp2);
        const int exot = Place(PT_EXOT, X, Y);
        P(exot).life = c.life;
        P(exot).tmp2 = c.tmp2;
        EXPECT_EQ(CallUpdate(*sim, exot), c.type == PT_WARP ? 1 : 0);
        EXPECT_EQ(P(exot).type, c.type);
        // The charge is compared only where the particle stays exotic.
        if (c.type == PT_EXOT)
        {
            EXPECT_EQ(P(exot).tmp2, c.tmp2After);
        }
    }
}

TEST_F(NuclearTest, ColdExoticMatterStandsStillAndCountsTwiceAsFast)
{
    const int exot = Place(PT_EXOT, X, Y);
    P(exot).temp = 250.0f;
    P(exot).vx = 1.0f;
    P(exot).vy = -1.0f;
    P(exot).tmp = 200;
    CallUpdate(*sim, exot);
    EXPECT_EQ(P(exot).vx, 0.0f);
    EXPECT_EQ(P(exot).vy, 0.0f);
    // Two steps are taken in one update, where warmer matter goes from 248 to 247.
    EXPECT_EQ(P(exot).tmp, 198);
}

TEST_F(NuclearTest, ProtonTaggedExoticMatterCoolsToColdFlame)
{
    const int exot = Place(PT_EXOT, X, Y);
    P(exot).ctype = PT_PROT;
    const int neighbour = Place(PT_EXOT, X + 1, Y);
    EXPECT_EQ(CallUpdate(*sim, exot), 0);
    EXPECT_NEAR(P(exot).temp, 292.15f, 1e-3f);
    // The neighbour picks the tag up during its own update, so it is the neighbour that has to be
    // run here.
    CallUpdate(*sim, neighbour);
    EXPECT_EQ(P(neighbour).ctype, PT_PROT) << "the tag spreads";
    P(exot).temp = 49.0f;
    EXPECT_EQ(CallUpdate(*sim, exot), 1);
    EXPECT_EQ(P(exot).type, PT_CFLM);
}

TEST_F(NuclearTest, ExoticMatterBesideGoldLavaLeavesVibranium)
{
    const int exot = Place(PT_EXOT, X, Y);
    const int lava = Place(PT_LAVA, X + 2, Y + 1);
    P(lava).ctype = PT_GOLD;
    // The reaction is left to chance, so it gets up to 200 updates.
    for (int k = 0; k < 200 && P(exot).type == PT_EXOT; k++)
        CallUpdate(*sim, exot);
    EXPECT_EQ(P(exot).type, 0);
    // The exotic particle is consumed, and only the lava's ctype records what it has become.
    EXPECT_EQ(P(lava).ctype, PT_VIBR);
}

TEST_F(NuclearTest, ExoticGraphicsDrawFromTheRenderersStreamNeverTheSimulations)
{
    Renderer ren(nullptr, sim);
    Particle p{};
    p.type = PT_EXOT;
    p.life = 1500;
    p.tmp = 60;
    p.temp = 0.0f;
    // A copy of the generator's state. If drawing took even one number from the simulation's
    // stream, the next values compared at the end would differ, and a scene would depend on how
    // often it was drawn.
    const RandomGenerator before = SimulationRandom();
    GraphicsOutputs o = DrawParticle(*sim, &ren, p);
    // The sine gives about -35.5, the second term about 20.7 and the base 80, together 65 after
    // truncation.
    const int grey = int(std::sin(6.0) * 127 + 60 * 10.0 / 29.0 + 80);
    EXPECT_EQ(o.r, grey);
    EXPECT_EQ(o.g, grey);
    EXPECT_EQ(o.b, grey);
    EXPECT_EQ(o.colourA, 10);
    EXPECT_EQ(o.fireA, 10);
    EXPECT_EQ(o.fireR, grey);
    EXPECT_EQ(o.mode, PMODE_FLAT | FIRE_ADD | PMODE_BLUR);
    EXPECT_EQ(o.result, 0);

    // A charged one flickers: a share of draws by tmp2, with or without a renderer.
    p.life = 1000;
    p.tmp2 = 501;
    int flares = 0;
    for (int k = 0; k < 2000; k++)
        flares += (DrawParticle(*sim, k % 2 ? &ren : nullptr, p).mode & PMODE_FLARE) != 0;
    // A tmp2 of 501 gives a flare in about half of the draws, so about 1000 of 2000. Alternating
    // the renderer with null covers both sources of random numbers.
    EXPECT_GT(flares, 800);
    EXPECT_LT(flares, 1200);
    RandomGenerator after = SimulationRandom();
    RandomGenerator expected = before;
    // Next is called on copies, so the comparison leaves the simulation's own stream where it was.
    EXPECT_EQ(after.Next(), expected.Next());
}
} // namespace
