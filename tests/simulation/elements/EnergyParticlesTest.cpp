// Neutrons, electrons, protons and gravitons: what each does to the matter it meets,
// the fusion burst they share, and how each is drawn.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Each test builds a tiny scene around one pixel, calls a single particle's update or graphics
// function directly, and checks the particle store, the maps and the air pressure afterwards. No
// frame runs, so nothing moves between placing and checking, and repeated calls meet the same
// neighbours. In the results checked here an update returns 1 when its particle was used up and 0
// when it lives on. Tests that walk through scenes of different content call SetUp again before
// each one, so pressure and leftover particles do not carry over. Random effects are checked by
// counting many trials against wide bounds.
constexpr int X = 400, Y = 400;

using EnergyParticlesTest = FrameTest;

// Counts in the particle store and not in the maps, because a map holds one entry per pixel while
// a burst can stack hundreds of particles on one. The scan includes highestLiveIndex itself.
int CountOf(int type)
{
    int count = 0;
    for (int i = 0; i <= FrameTest::sim->highestLiveIndex; i++)
        count += FrameTest::P(i).type == type;
    return count;
}

// --- Neutrons ---

TEST_F(EnergyParticlesTest, YeastAroundAndUnderANeutronAlwaysDies)
{
    for (int trial = 0; trial < 10; trial++)
    {
        // The fixture has already run SetUp once for the test; calling it again gives each trial
        // an empty scene, so the nine yeast pixels are free again.
        SetUp();
        std::vector<int> yeast;
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                yeast.push_back(Place(PT_YEST, X + rx, Y + ry));
        // Placed after the yeast on the same pixel: the neutron does not displace the ninth yeast,
        // which the loop below also expects to die.
        const int neutron = Place(PT_NEUT, X, Y);
        EXPECT_EQ(CallUpdate(*sim, neutron), 0);
        for (const int i : yeast)
            EXPECT_EQ(P(i).type, PT_DYST);
    }
}

// One neutron stays in place while a single neighbour is exposed to it again and again. A changed
// target is replaced at once, so each call is an independent trial on an unchanged element and the
// number of changes estimates the chance per call.
TEST_F(EnergyParticlesTest, NeutronsTransmuteTheirNeighboursAtTheirRates)
{
    struct Case
    {
        int target;
        // The exact set of products, not a list of allowed ones: refrigerant must be seen turning
        // into both PT_GAS and PT_CAUS over the run.
        std::set<int> becomes;
        double chance;
    };
    const Case cases[] = {
        {PT_DUST, {PT_FWRK}, 1.0 / 20},  {PT_WATR, {PT_DSTW}, 3.0 / 20},           {PT_OIL, {PT_GAS}, 3.0 / 200},
        {PT_PLNT, {PT_WOOD}, 1.0 / 20},  {PT_ACID, {PT_ISOZ}, 1.0 / 20},           {PT_BCOL, {PT_SAWD}, 1.0 / 20},
        {PT_DYST, {PT_YEST}, 3.0 / 200}, {PT_RFRG, {PT_GAS, PT_CAUS}, 1.0},
    };
    // Enough calls for the rarest case, 3 in 200, to give about 30 changes.
    constexpr int TRIALS = 2000;
    for (const Case &c : cases)
    {
        SetUp();
        SCOPED_TRACE(sim->elements[c.target].Name);
        const int neutron = Place(PT_NEUT, X, Y);
        int target = Place(c.target, X + 1, Y);
        std::set<int> seen;
        int changed = 0;
        for (int trial = 0; trial < TRIALS; trial++)
        {
            CallUpdate(*sim, neutron);
            if (P(target).type != c.target)
            {
                changed++;
                seen.insert(P(target).type);
                // The product has to go first to free the pixel. The new target may get another
                // slot, so its index is taken again.
                sim->KillPart(target);
                target = Place(c.target, X + 1, Y);
            }
        }
        EXPECT_EQ(seen, c.becomes);
        // Half to 1.6 times the expected count leaves room for chance. Dust at 1 in 20 expects 100
        // changes and passes with roughly 50 to 161. For refrigerant, which changes on every call,
        // only the lower bound can fail.
        EXPECT_GE(changed, int(0.5 * c.chance * TRIALS));
        EXPECT_LE(changed, int(1.6 * c.chance * TRIALS) + 1);
    }
}

TEST_F(EnergyParticlesTest, WaterAndIceSlowANeutron)
{
    for (const int slowing : {PT_WATR, PT_ICEI, PT_SNOW})
    {
        SetUp();
        const int neutron = Place(PT_NEUT, X, Y);
        P(neutron).vx = 2.0f;
        P(neutron).vy = -1.0f;
        // A single slowing neighbour, so the factor 0.995 is applied exactly once to each velocity
        // component; a second one in reach would spoil the expected values.
        Place(slowing, X - 1, Y - 1);
        CallUpdate(*sim, neutron);
        EXPECT_FLOAT_EQ(P(neutron).vx, 2.0f * 0.995f) << sim->elements[slowing].Name;
        EXPECT_FLOAT_EQ(P(neutron).vy, -0.995f) << sim->elements[slowing].Name;
    }
}

TEST_F(EnergyParticlesTest, PlutoniumSplitsAboutThreeTimesInAThousandAtRest)
{
    const int neutron = Place(PT_NEUT, X, Y);
    int plutonium = Place(PT_PLUT, X, Y); // the pixel the neutron passes through counts
    int splits = 0;
    std::set<int> products;
    for (int trial = 0; trial < 20000; trial++)
    {
        // A split raises the pressure of this cell by 10 and pressure affects the odds, so it is
        // set back before every call. Otherwise later trials would no longer be at rest, and the
        // exact check for 10 would fail from the second split on.
        sim->pressure[Y / CELL][X / CELL] = 0.0f;
        CallUpdate(*sim, neutron);
        if (P(plutonium).type != PT_PLUT)
        {
            splits++;
            products.insert(P(plutonium).type);
            EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 10.0f);
            // The heat of 9999 is expected only of the products that are matter; a neutron's
            // temperature is left unchecked.
            if (P(plutonium).type != PT_NEUT)
            {
                EXPECT_FLOAT_EQ(P(plutonium).temp, 9999.0f);
            }
            if (P(plutonium).type == PT_LAVA)
            {
                EXPECT_EQ(P(plutonium).ctype, PT_PLUT);
                EXPECT_EQ(P(plutonium).tmp, 100);
            }
            sim->KillPart(plutonium);
            plutonium = Place(PT_PLUT, X, Y);
        }
    }
    // At 3 in 1000, 20000 calls give about 60 splits; 30 to 100 allows for chance.
    EXPECT_GE(splits, 30);
    EXPECT_LE(splits, 100);
    EXPECT_TRUE(products.count(PT_NEUT)) << "two splits in three give a neutron";
    for (const int product : products)
        EXPECT_TRUE(product == PT_NEUT || product == PT_LAVA || product == PT_URAN) << product;
}

// The expected values follow from the life: one neutron for every 50, at least 1 and at most 340,
// and 500 degrees for each unit, kept within 0 to 9999. Life 100 gives 2 neutrons; 20000 would
// give 400 and is held at 340. Life 10 gives 295.15 + 5000 = 5295.15, while -7 falls below zero
// and ends at 0.
TEST_F(EnergyParticlesTest, DeuteriumFusesIntoNeutronsByItsLife)
{
    struct Case
    {
        int life;
        int neutrons;
        float temp;
    };
    for (const Case c : {Case{20000, 340, 9999.0f}, Case{49, 1, 9999.0f}, Case{10, 1, 5295.15f}, Case{100, 2, 9999.0f},
                         Case{-7, 1, 0.0f}})
    {
        SetUp();
        SCOPED_TRACE(c.life);
        // A pressure of 1000 beats every rand() % 1000: the burst always comes.
        sim->pressure[Y / CELL][X / CELL] = 1000.0f;
        const int deut = Place(PT_DEUT, X, Y);
        P(deut).life = c.life;
        P(deut).temp = 295.15f;
        const int neutron = Place(PT_NEUT, X, Y);
        CallUpdate(*sim, neutron);
        EXPECT_EQ(P(deut).type, 0);
        // The extra one is the neutron that set off the burst, which survives it.
        EXPECT_EQ(CountOf(PT_NEUT), 1 + c.neutrons);
        EXPECT_EQ(CountOf(PT_DEUT), 0);
        for (int i = 0; i <= sim->highestLiveIndex; i++)
        {
            if (P(i).type == PT_NEUT && i != neutron)
            {
                EXPECT_FLOAT_EQ(P(i).temp, c.temp);
            }
        }
        // Each neutron of the burst adds 6 to the pressure, so life 100 ends at 1012.
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 1000.0f + 6.0f * float(c.neutrons));
    }
}

TEST_F(EnergyParticlesTest, AFusionBurstStopsWhenTheStoreIsFull)
{
    sim->pressure[Y / CELL][X / CELL] = 1000.0f;
    const int deut = Place(PT_DEUT, X, Y);
    P(deut).life = 20000;
    // The last placement must come before the free list is cut, or it would take one of the three
    // slots counted on below.
    const int neutron = Place(PT_NEUT, X, Y);
    // Leave only three free slots.
    int slot = sim->freeListHead;
    // Free slots are chained through their life field, with -1 as the end. Two steps from the head
    // reach the third free slot, and ending the chain there leaves exactly three.
    for (int k = 0; k < 2; k++)
        slot = P(slot).life;
    P(slot).life = -1;
    CallUpdate(*sim, neutron);
    // Three and not four: the deuterium's own slot does not serve the burst, although the
    // deuterium is gone afterwards.
    EXPECT_EQ(CountOf(PT_NEUT), 1 + 3);
    EXPECT_EQ(P(deut).type, 0);
    // The pressure counts the full burst of 340, not the three neutrons that found room.
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 1000.0f + 6.0f * 340.0f);
}

// --- Electrons ---

TEST_F(EnergyParticlesTest, AnElectronUsedUpByOneTargetActsOnNoLaterOne)
{
    const int crystal = Place(PT_LCRY, X - 2, Y); // not used up: acts, scan goes on
    // The targets stand in columns from left to right in the order they are scanned. Water ends
    // the electron, so the deuterium must keep its life and the metal must stay unsparked.
    const int water = Place(PT_WATR, X - 1, Y);
    const int deut = Place(PT_DEUT, X + 1, Y);
    P(deut).life = 10;
    const int metal = Place(PT_METL, X + 2, Y + 2);
    const int electron = Place(PT_ELEC, X, Y);
    EXPECT_EQ(CallUpdate(*sim, electron), 1);
    EXPECT_EQ(P(electron).type, 0);
    EXPECT_GE(P(crystal).tmp2, 5);
    EXPECT_LT(P(crystal).tmp2, 10);
    EXPECT_TRUE(P(water).type == PT_H2 || P(water).type == PT_O2) << P(water).type;
    EXPECT_EQ(P(deut).life, 10);
    EXPECT_EQ(P(metal).type, PT_METL);
}

TEST_F(EnergyParticlesTest, AnElectronSparksNobleGasOnlyBelow2273Kelvin)
{
    for (const float temp : {2000.0f, 2273.14f, 2273.15f, 3000.0f})
    {
        SetUp();
        SCOPED_TRACE(temp);
        const int gas = Place(PT_NBLE, X + 1, Y - 2);
        const int electron = Place(PT_ELEC, X, Y);
        P(electron).temp = temp;
        // The limit itself is excluded: 2273.14 still sparks, 2273.15 does not. An electron that
        // makes no spark is not used up.
        const bool sparks = temp < 2273.15f;
        EXPECT_EQ(CallUpdate(*sim, electron), sparks ? 1 : 0);
        EXPECT_EQ(P(gas).type, sparks ? PT_SPRK : PT_NBLE);
        EXPECT_EQ(P(electron).type, sparks ? 0 : PT_ELEC);
    }
}

TEST_F(EnergyParticlesTest, ElectronsMeetingGlassNeutronsDeuteriumAndProtons)
{
    // Glass throws embers into the free pixels around it.
    const int glass = Place(PT_GLAS, X + 2, Y);
    const int electron = Place(PT_ELEC, X, Y);
    P(electron).temp = 500.0f;
    EXPECT_EQ(CallUpdate(*sim, electron), 1);
    EXPECT_EQ(P(glass).type, PT_GLAS);
    // Eight embers are the full ring around the glass; the electron two pixels away lies outside
    // it.
    EXPECT_EQ(CountOf(PT_EMBR), 8);
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (P(i).type == PT_EMBR)
        {
            EXPECT_EQ(P(i).life, 50);
            EXPECT_FLOAT_EQ(P(i).temp, 400.0f);
            EXPECT_GE(P(i).vx, -10.0f);
            EXPECT_LT(P(i).vx, 10.0f);
        }

    struct Case
    {
        int target;
        // Decides the outcome for a proton: with 0 it joins the electron into hydrogen, with 1
        // both are left as they were.
        int tmp2;
        int becomes;
        bool usedUp;
    };
    for (const Case c : {Case{PT_NEUT, 0, PT_H2, true}, Case{PT_PROT, 0, PT_H2, true},
                         Case{PT_PROT, 1, PT_PROT, false}, Case{PT_DEUT, 0, PT_DEUT, true}})
    {
        SetUp();
        SCOPED_TRACE(std::string(sim->elements[c.target].Name) + " tmp2 " + std::to_string(c.tmp2));
        const int target = Place(c.target, X - 1, Y + 2);
        P(target).tmp2 = c.tmp2;
        // Nonzero leftovers, so that the checks for zero below prove the change to hydrogen clears
        // them. For deuterium the 7 is the start of the count that must reach 8.
        P(target).life = 7;
        P(target).ctype = 5;
        P(target).temp = 300.0f;
        const int e = Place(PT_ELEC, X, Y);
        EXPECT_EQ(CallUpdate(*sim, e), c.usedUp ? 1 : 0);
        EXPECT_EQ(P(target).type, c.becomes);
        if (c.becomes == PT_H2)
        {
            EXPECT_EQ(P(target).life, 0);
            EXPECT_EQ(P(target).ctype, 0);
            // Neutrons and protons are not kept in pmap, but hydrogen is matter, so the change
            // must also enter it there under its existing index.
            EXPECT_EQ(sim->pmap[Y + 2][X - 1], PMAP(target, PT_H2));
        }
        if (c.target == PT_DEUT)
        {
            EXPECT_EQ(P(target).life, 8);
            EXPECT_FLOAT_EQ(P(target).temp, 0.0f);
        }
    }
}

// --- Protons ---

TEST_F(EnergyParticlesTest, AProtonsLifeCountsDownOnlyInEmptySpaceAndZeroIsUnlimited)
{
    struct Case
    {
        int life;
        int after; // -1: removed
    };
    for (const Case c : {Case{0, 0}, Case{3, 2}, Case{1, -1}})
    {
        SetUp();
        const int proton = Place(PT_PROT, X, Y);
        P(proton).life = c.life;
        EXPECT_EQ(CallUpdate(*sim, proton), c.after < 0 ? 1 : 0);
        if (c.after < 0)
        {
            EXPECT_EQ(P(proton).type, 0);
        }
        else
        {
            EXPECT_EQ(P(proton).life, c.after);
        }
        // The pressure drops by the same small amount in all three cases, even when the proton is
        // removed in that call.
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], -0.003f);
    }
    // Over matter it keeps its life and shares a quarter of the heat difference.
    SetUp();
    const int stone = Place(PT_STNE, X, Y);
    P(stone).temp = 300.0f;
    const int proton = Place(PT_PROT, X, Y);
    // A life of 1 would end the proton in empty space, so its survival shows that matter
    // underneath stops the countdown.
    P(proton).life = 1;
    P(proton).temp = 700.0f;
    EXPECT_EQ(CallUpdate(*sim, proton), 0);
    EXPECT_EQ(P(proton).life, 1);
    // A quarter of 700 - 300 is 100, which takes the stone from 300 to 400.
    EXPECT_FLOAT_EQ(P(stone).temp, 400.0f);
}

TEST_F(EnergyParticlesTest, AProtonsGatheredEnergyBecomesMatter)
{
    struct Case
    {
        int tmp;
        int type;
        float temp;
    };
    // The values sit on both sides of several limits, such as 50 and 51, 700 and 701, 500000 and
    // 500001. The temperature is 100 times tmp kept within 0 to 9999: 51 gives 5100, 101 is capped
    // and -3 gives 0. INT_MAX guards the multiplication, since a product wrapped to 32 bits would
    // be -100 and come out as 0.
    const Case cases[] = {
        {50, PT_NBLE, 5000.0f},     {51, PT_CO2, 5100.0f},   {-3, PT_NBLE, 0.0f},       {101, PT_O2, 9999.0f},
        {251, PT_PLSM, 9999.0f},    {311, PT_POLO, 9999.0f}, {700, PT_URAN, 9999.0f},   {701, PT_PLUT, 9999.0f},
        {500000, PT_PLUT, 9999.0f}, {500001, PT_SING, 9999.0f}, {INT_MAX, PT_SING, 9999.0f},
    };
    for (const Case &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.tmp);
        const int proton = Place(PT_PROT, X, Y);
        P(proton).tmp = c.tmp;
        EXPECT_EQ(CallUpdate(*sim, proton), 1);
        EXPECT_EQ(P(proton).type == PT_PROT, false);
        // The new matter need not lie on the proton's own pixel or in its slot, so the 3 by 3
        // block is searched for the expected type.
        int made = -1;
        for (int ry = -1; ry <= 1; ry++)
            for (int rx = -1; rx <= 1; rx++)
                if (TYP(sim->pmap[Y + ry][X + rx]) == c.type)
                    made = ID(sim->pmap[Y + ry][X + rx]);
        // Stops the test here, because -1 would be used as an index on the next line.
        ASSERT_GE(made, 0);
        EXPECT_FLOAT_EQ(P(made).temp, c.temp);
    }
}

TEST_F(EnergyParticlesTest, ProtonsMeetingHeadOnAndFastMerge)
{
    struct Case
    {
        const char *name;
        float vx, vy, otherVx, otherVy;
        int otherTmp;
        bool merges;
        int tmpAfter;
    };
    // The other proton flies at -3.0 radians, about 172 degrees from the first one's direction:
    // close to head-on, yet not close enough to merge.
    const float c3 = 3.0f * std::cos(3.0f), s3 = 3.0f * std::sin(3.0f);
    const Case cases[] = {
        {"crossing at 3.0 radians", 3.0f, 0.0f, c3, -s3, 0, false, 0},
        {"nearly opposite and fast", 3.0f, 0.0f, -3.0f, 0.001f, 0, true, 18},
        {"opposite but slow", 1.0f, 0.0f, -1.0f, 0.0f, 0, false, 0},
        {"the sum saturates", 3.0f, 0.0f, -3.0f, 0.0f, INT_MAX - 5, true, INT_MAX},
    };
    for (const Case &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        const int proton = Place(PT_PROT, X, Y);
        P(proton).vx = c.vx;
        P(proton).vy = c.vy;
        const int other = Place(PT_PROT, X, Y); // the one the photon map holds
        P(other).vx = c.otherVx;
        P(other).vy = c.otherVy;
        P(other).tmp = c.otherTmp;
        EXPECT_EQ(CallUpdate(*sim, proton), c.merges ? 1 : 0);
        EXPECT_EQ(P(proton).type, c.merges ? 0 : PT_PROT);
        EXPECT_EQ(P(other).tmp, c.merges ? c.tmpAfter : c.otherTmp);
    }
    // Merging again into a saturated proton stays saturated.
    SetUp();
    const int again = Place(PT_PROT, X, Y);
    P(again).vx = 3.0f;
    P(again).vy = 0.0f;
    const int full = Place(PT_PROT, X, Y);
    P(full).vx = -3.0f;
    P(full).vy = 0.0f;
    P(full).tmp = INT_MAX;
    EXPECT_EQ(CallUpdate(*sim, again), 1);
    EXPECT_EQ(P(full).tmp, INT_MAX);
}

TEST_F(EnergyParticlesTest, AProtonTakesTheSparkOffAConductor)
{
    const int metal = Place(PT_METL, X, Y);
    // The spark changes the metal in place, so the index taken above stays valid; the next line
    // makes sure of that before anything depends on it.
    ASSERT_GE(sim->CreatePart(-1, X, Y, PT_SPRK), 0);
    ASSERT_EQ(P(metal).type, PT_SPRK);
    // Read before the update, because the proton's effect is checked as an increase of 44 over the
    // life the spark had.
    const int life = P(metal).life;
    const int proton = Place(PT_PROT, X, Y);
    CallUpdate(*sim, proton);
    EXPECT_EQ(P(metal).type, PT_METL);
    EXPECT_EQ(P(metal).ctype, 0);
    EXPECT_EQ(P(metal).life, life + 44);
}

// --- Gravitons ---

TEST_F(EnergyParticlesTest, AGravitonWritesItsClampedStrengthIntoItsMassCell)
{
    struct Case
    {
        int tmp, kept;
        float mass;
    };
    for (const Case c : {Case{1000, 100, 20.0f}, Case{100, 100, 20.0f}, Case{99, 99, 19.8f}, Case{-5, -5, -1.0f},
                         Case{-1000, -100, -20.0f}, Case{0, 0, 0.0f}})
    {
        SetUp();
        // The mass map is one flat array stored row by row, so the cell row is multiplied by
        // XCELLS. The reference lets the check below see what the update wrote.
        float &cell = sim->newtonianGravity->massMap[(Y / CELL) * XCELLS + X / CELL];
        cell = 7.0f; // assigned, not added
        const int graviton = Place(PT_GRVT, X, Y);
        P(graviton).tmp = c.tmp;
        // The strength is first limited to -100 to 100 and kept that way, then a fifth of it
        // becomes the mass: 1000 is cut to 100 and gives 20, 99 gives 19.8. A strength of 0 must
        // still overwrite the 7.
        EXPECT_EQ(CallUpdate(*sim, graviton), 0);
        EXPECT_EQ(P(graviton).tmp, c.kept);
        EXPECT_FLOAT_EQ(cell, c.mass) << c.tmp;
    }
}

TEST_F(EnergyParticlesTest, EnergyParticlesDrawTheirFire)
{
    Renderer ren(nullptr, sim);
    struct Case
    {
        int type, result, fireA, fireR, fireG, fireB, addedMode;
    };
    for (const Case c : {Case{PT_NEUT, 1, 120, 10, 80, 120, FIRE_ADD}, Case{PT_ELEC, 0, 70, 11, 22, 33, FIRE_ADD},
                         Case{PT_PROT, 1, 7, 250, 170, 170, FIRE_BLEND}, Case{PT_GRVT, 1, 5, 0, 250, 170, FIRE_BLEND}})
    {
        SCOPED_TRACE(sim->elements[c.type].Name);
        // A bare particle outside the store is enough, since graphics functions get the particle
        // by pointer.
        Particle p{};
        p.type = c.type;
        // Three different colour channels show where the fire colour comes from: the electron
        // repeats 11, 22, 33, while the other types set their own values.
        int mode = PMODE_FLAT, ca = 255, r = 11, g = 22, b = 33, fa = 0, fr = 0, fg = 0, fb = 0;
        EXPECT_EQ(sim->elements[c.type].Graphics(&ren, &p, 0, 0, &mode, &ca, &r, &g, &b, &fa, &fr, &fg, &fb),
                  c.result);
        // The fire flag must be added to the flat mode already there, not replace it.
        EXPECT_EQ(mode, PMODE_FLAT | c.addedMode);
        EXPECT_EQ(fa, c.fireA);
        EXPECT_EQ(fr, c.fireR);
        EXPECT_EQ(fg, c.fireG);
        EXPECT_EQ(fb, c.fireB);
        EXPECT_EQ(r, 11);
    }
}
} // namespace
