// Burning: the shared burn update of FIRE, PLSM and LAVA (and its callers' types),
// legacy burning, embers and the flame graphics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"
#include "simulation/elements/Element_FIRE.h"

namespace
{
// Tests how hot particles change their surroundings, then how flames and embers are drawn. For
// burning, Source puts the acting particle at (X, Y), a fuel is placed within the 5 by 5 block
// that the update scans, and one update runs, either the shared BurnUpdate through Burn or the
// element's own through CallUpdate. High block pressure makes ignition certain, so one update is
// enough to judge the rule. Table tests call SetUp before each case because all of them work on
// one shared simulation.
constexpr int X = 100, Y = 100;

class FireTest : public FrameTest
{
protected:
    // The pressure of every cell the 5 × 5 block around (X, Y) touches.
    static void SetBlockPressure(float value)
    {
        // Pressure is stored per cell and not per pixel, so several of the 25 pixels write the
        // same cell. Going through each pixel covers every cell without working out where the
        // borders run.
        for (int y = Y - 2; y <= Y + 2; y++)
            for (int x = X - 2; x <= X + 2; x++)
                SetPressure(x, y, value);
    }

    // Fills the eight direct neighbours of (X, Y) with diamond, which never burns.
    static void Enclose()
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if (rx || ry)
                    Place(PT_DMND, X + rx, Y + ry);
    }

    // A particle of this type at (X, Y), entered under that type whatever its
    // creation rules (a spark needs no conductor here).
    static int Source(int type)
    {
        const int i = Place(PT_DMND, X, Y);
        // Place has entered the diamond in pmap. That entry must go first, because particles of
        // the energy kind belong in the photon map and would otherwise be listed in both.
        sim->pmap[Y][X] = 0;
        P(i).type = type;
        if (sim->elements[type].Properties & TYPE_ENERGY)
            sim->MapPhoton(X, Y, PMAP(i, type));
        else
            sim->pmap[Y][X] = PMAP(i, type);
        return i;
    }

    // Calls the shared update directly, so that kinds with a different update of their own, such
    // as sparks and photons, go through the same rule.
    static void Burn(int source) { CallUpdate(*sim, source, &Element_FIRE::BurnUpdate); }
};

struct IgnitionCase
{
    const char *name;
    float pressure;
    bool enclosed; // no empty direct neighbour
    int fuel;
    bool ignites;
};

TEST_F(FireTest, IgnitionFollowsFlammabilityPressureAndRoom)
{
    // Enough pressure makes ignition certain and low pressure rules it out, so no row depends on
    // chance. Enclosure stops wood but not gunpowder, since an explosive needs no empty pixel
    // beside the flame.
    const IgnitionCase cases[] = {
        {"wood at high pressure", 100.0f, false, PT_WOOD, true},
        {"enclosed wood", 100.0f, true, PT_WOOD, false},
        {"enclosed gunpowder (explosive)", 100.0f, true, PT_GUNP, true},
        {"insulator from a flame", 100.0f, false, PT_INSL, true},
        {"rubidium at low pressure", -100.0f, false, PT_RBDM, false},
        {"wood at low pressure", -150.0f, false, PT_WOOD, false},
        {"stone never", 200.0f, false, PT_STNE, false},
    };
    for (const IgnitionCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        SetBlockPressure(c.pressure);
        if (c.enclosed)
            Enclose();
        const int fire = Source(PT_FIRE);
        P(fire).life = 100;
        // The fuel is two columns away, outside the ring that Enclose fills but still inside the
        // scanned block.
        const int fuel = Place(c.fuel, X + 2, Y - 1);
        Burn(fire);
        EXPECT_EQ(P(fuel).type, c.ignites ? PT_FIRE : c.fuel);
        if (!c.ignites)
            continue;
        // The division is done on integers, so an odd flammability loses its half before the
        // flame's default temperature is added. The sum is then capped at 9999.
        const float expected = float(sim->elements[c.fuel].Flammable / 2) + sim->elements[PT_FIRE].Temperature;
        EXPECT_FLOAT_EQ(P(fuel).temp, std::min(expected, 9999.0f));
        EXPECT_GE(P(fuel).life, 180);
        EXPECT_LT(P(fuel).life, 260);
        EXPECT_EQ(P(fuel).ctype, 0);
        EXPECT_EQ(P(fuel).tmp, 0);
        // An explosive fuel pushes the air of the burning particle's own cell.
        const float push = sim->elements[c.fuel].Explosive ? 0.25f : 0.0f;
        // The flame's cell gains 0.25 on top of the pressure set above, and only for an explosive
        // fuel. Wood must leave it unchanged.
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], c.pressure + push);
    }
}

TEST_F(FireTest, EveryFlammableNeighbourOfTheBlockCatchesAtHighPressure)
{
    SetBlockPressure(120.0f);
    const int fire = Source(PT_FIRE);
    P(fire).life = 100;
    // The outer ring of the block; the flame's direct neighbours stay empty.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
            if (std::abs(rx) == 2 || std::abs(ry) == 2)
                Place(PT_WOOD, X + rx, Y + ry);
    Burn(fire);
    int burning = 0;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
            burning += (rx || ry) && TYP(sim->pmap[Y + ry][X + rx]) == PT_FIRE;
    // The 5 by 5 block minus its inner 3 by 3 leaves 25 - 9 = 16 pixels, and a single update must
    // light them all.
    EXPECT_EQ(burning, 16);
}

TEST_F(FireTest, LavaInsideAPoolStillBurnsWhatReachesItsBlock)
{
    SetBlockPressure(150.0f);
    const int lava = Source(PT_LAVA);
    // The corner at (2, -2) is left free for the gunpowder, so that it is the only neighbour that
    // is not lava.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
            if ((rx || ry) && !(rx == 2 && ry == -2))
                Place(PT_LAVA, X + rx, Y + ry);
    // Enclosed, the lava sets only explosives alight.
    const int gunpowder = Place(PT_GUNP, X + 2, Y - 2);
    CallUpdate(*sim, lava);
    // An update that gives up as soon as its direct neighbours are all lava would miss this
    // corner, which is why the shortcut may only apply when the whole block is lava.
    EXPECT_EQ(P(gunpowder).type, PT_FIRE);
    // Surrounded by its own kind alone, nothing changes.
    const int quiet = Place(PT_LAVA, X + 20, Y);
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
            if (rx || ry)
                Place(PT_LAVA, X + 20 + rx, Y + ry);
    // The whole particle is copied and compared byte by byte, so a change to any field would be
    // noticed, not just one of type or temperature.
    const Particle before = P(quiet);
    EXPECT_EQ(CallUpdate(*sim, quiet), 0);
    EXPECT_EQ(std::memcmp(&before, &P(quiet), sizeof(Particle)), 0);
}

struct ExclusionCase
{
    int source;
    int fuel;
    int fuelLife;
    bool ignites;
};

TEST_F(FireTest, SparksPhotonsAndWetSpongesAreExcluded)
{
    // Each refusal has a counterpart that burns: a spark spares insulator but lights wood, a
    // photon spares insulator but lights rubidium, and a sponge burns only once its life is 0.
    // This shows that the pair is excluded and not that the setup fails to ignite.
    const ExclusionCase cases[] = {
        {PT_SPRK, PT_RBDM, 0, false}, {PT_SPRK, PT_LRBD, 0, false}, {PT_SPRK, PT_INSL, 0, false},
        {PT_SPRK, PT_WOOD, 0, true},  {PT_PHOT, PT_INSL, 0, false}, {PT_PHOT, PT_RBDM, 0, true},
        {PT_FIRE, PT_INSL, 0, true},  {PT_FIRE, PT_SPNG, 5, false}, {PT_FIRE, PT_SPNG, 0, true},
    };
    for (const ExclusionCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(std::string(sim->elements[c.source].Name) + " on " + sim->elements[c.fuel].Name);
        SetBlockPressure(150.0f);
        const int source = Source(c.source);
        P(source).life = 100;
        const int fuel = Place(c.fuel, X - 1, Y + 2);
        P(fuel).life = c.fuelLife;
        Burn(source);
        EXPECT_EQ(P(fuel).type, c.ignites ? PT_FIRE : c.fuel);
    }
}

struct EndCase
{
    const char *name;
    int type, life, tmp, ctype;
    float temp;
    int becomes;
};

TEST_F(FireTest, AFlameOnItsLastFrameLeavesWhatItBurntAndStillIgnites)
{
    // A flame ends at life 1 or below, so life 2 stays fire. Fire at 600 K turns to smoke while
    // 700 K is still too hot for it. Water needs both low bits of tmp: 3 has them, 1 does not, and
    // 7 counts like 3. For plasma a noble gas in ctype comes first, even though its tmp is also 3.
    const EndCase cases[] = {
        {"cool fire", PT_FIRE, 1, 0, 0, 600.0f, PT_SMKE},
        {"hot fire", PT_FIRE, 1, 0, 0, 700.0f, PT_FIRE},
        {"hydrogen and oxygen fire", PT_FIRE, 0, 3, 0, 900.0f, PT_DSTW},
        {"hydrogen fire", PT_FIRE, 1, 1, 0, 900.0f, PT_FIRE},
        {"young fire", PT_FIRE, 2, 0, 0, 600.0f, PT_FIRE},
        {"noble plasma", PT_PLSM, 1, 3, PT_NBLE, 5000.0f, PT_NBLE},
        {"hydrogen and oxygen plasma", PT_PLSM, 1, 7, 0, 5000.0f, PT_DSTW},
        {"plain plasma", PT_PLSM, 1, 0, 0, 300.0f, PT_PLSM},
    };
    for (const EndCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        SetBlockPressure(150.0f);
        const int flame = Source(c.type);
        P(flame).life = c.life;
        P(flame).tmp = c.tmp;
        P(flame).ctype = c.ctype;
        P(flame).temp = c.temp;
        const int wood = Place(PT_WOOD, X + 1, Y + 1);
        // The change of type happens in place, so the update returns 0 as for a particle that
        // lives on, and pmap must be given the new type as well.
        EXPECT_EQ(CallUpdate(*sim, flame), 0);
        EXPECT_EQ(P(flame).type, c.becomes);
        EXPECT_EQ(TYP(sim->pmap[Y][X]), c.becomes);
        if (c.becomes == PT_SMKE)
        {
            // Smoke gets a fresh random life from 250 to 269; the flame's own life of 1 would let
            // it vanish almost at once.
            EXPECT_GE(P(flame).life, 250);
            EXPECT_LT(P(flame).life, 270);
        }
        if (c.becomes == PT_DSTW)
        {
            EXPECT_EQ(P(flame).life, 0);
            // The water remembers in ctype that it came from fire.
            EXPECT_EQ(P(flame).ctype, PT_FIRE);
        }
        if (c.becomes == PT_NBLE)
        {
            EXPECT_EQ(P(flame).life, 0);
        }
        // The flame may already be smoke or water by now. The wood still burns, because the scan
        // goes on with the type the particle had when its update began.
        EXPECT_EQ(P(wood).type, PT_FIRE) << "the scan runs as for the flame";
    }
}

TEST_F(FireTest, ThermiteTouchingFirePlasmaOrLavaIsMoltenAtOnce)
{
    for (int source : {PT_FIRE, PT_PLSM, PT_LAVA})
    {
        // What the melt remembers is chosen at random, so a few trials give both outcomes a chance
        // to appear; either one is accepted. No pressure is set here, which shows that melting
        // does not depend on the ignition roll.
        for (int trial = 0; trial < 5; trial++)
        {
            SetUp();
            SCOPED_TRACE(sim->elements[source].Name);
            const int hot = Source(source);
            P(hot).life = 100;
            const int thermite = Place(PT_THRM, X - 2, Y + 2);
            CallUpdate(*sim, hot);
            EXPECT_EQ(P(thermite).type, PT_LAVA);
            EXPECT_FLOAT_EQ(P(thermite).temp, 3500.0f);
            EXPECT_TRUE(P(thermite).ctype == PT_THRM || P(thermite).ctype == PT_BMTL) << P(thermite).ctype;
        }
    }
    // A spark treats it by the ignition rule, and thermite is not flammable.
    SetUp();
    // With this pressure a flammable neighbour would catch fire, so thermite staying as it is can
    // only come from the rule.
    SetBlockPressure(150.0f);
    const int spark = Source(PT_SPRK);
    const int thermite = Place(PT_THRM, X + 1, Y);
    Burn(spark);
    EXPECT_EQ(P(thermite).type, PT_THRM);
}

TEST_F(FireTest, QuartzLavaMeetingClayLavaHotEnoughMakesCeramic)
{
    for (float temp : {9999.0f, 1000.0f})
    {
        SetUp();
        const int quartz = Source(PT_LAVA);
        P(quartz).ctype = PT_QRTZ;
        P(quartz).temp = temp;
        const int clay = Place(PT_LAVA, X, Y + 2);
        P(clay).ctype = PT_CLST;
        CallUpdate(*sim, quartz);
        // The limit is taken from the element table, so the test follows a change to the melting
        // point of ceramic. Only the temperature of the updated quartz lava is set, and one update
        // converts both partners.
        const bool hot = temp >= sim->elements[PT_CRMC].HighTemperature + 50.0f;
        EXPECT_EQ(P(quartz).ctype, hot ? PT_CRMC : PT_QRTZ) << temp;
        EXPECT_EQ(P(clay).ctype, hot ? PT_CRMC : PT_CLST) << temp;
    }
}

TEST_F(FireTest, LegacyBurningRunsOnlyInLegacyModeAndNeverFromASpark)
{
    struct Case
    {
        int source;
        int legacy;
        bool quenched;
    };
    // The first two rows differ only in the legacy switch, so they isolate its effect. The third
    // has it on but starts from a spark, and both particles must stay.
    for (const Case c : {Case{PT_FIRE, 0, false}, Case{PT_FIRE, 1, true}, Case{PT_SPRK, 1, false}})
    {
        SetUp();
        SCOPED_TRACE(std::string(sim->elements[c.source].Name) + (c.legacy ? " in legacy mode" : ""));
        sim->legacyEnable = c.legacy;
        const int source = Source(c.source);
        P(source).life = 100;
        const int water = Place(PT_WATR, X + 2, Y);
        CallUpdate(*sim, source, &Element_FIRE::BurnUpdate);
        // Water puts the flame out and goes with it.
        EXPECT_EQ(P(water).type, c.quenched ? 0 : PT_WATR);
        EXPECT_EQ(P(source).type, c.quenched ? 0 : c.source);
    }
}

TEST_F(FireTest, LegacyLavaMeltsSandIntoGlassLavaAndIsQuenchedIntoStone)
{
    sim->legacyEnable = 1;
    SetBlockPressure(250.0f); // 250 × Meltable 5 beats every rand() % 1000
    const int lava = Source(PT_LAVA);
    P(lava).life = 100;
    P(lava).ctype = PT_IRON;
    const int sand = Place(PT_SAND, X - 1, Y);
    CallUpdate(*sim, lava);
    // Sand becomes lava that remembers glass and not sand, so the origin of the melt decides its
    // ctype. The iron in the first lava plays no part.
    EXPECT_EQ(P(sand).type, PT_LAVA);
    EXPECT_EQ(P(sand).ctype, PT_GLAS);
    EXPECT_GE(P(sand).life, 240);
    EXPECT_LT(P(sand).life, 360);

    SetUp();
    // The switch has to be set again because SetUp starts the simulation afresh.
    sim->legacyEnable = 1;
    const int quenched = Source(PT_LAVA);
    P(quenched).life = 100;
    P(quenched).ctype = PT_IRON;
    const int water = Place(PT_WATR, X, Y - 2);
    EXPECT_EQ(Element_FIRE::LegacyBurn(sim, quenched, X, Y, 8, 8, sim->parts, sim->pmap), 0);
    EXPECT_EQ(P(water).type, 0);
    // Unlike a flame, which vanishes together with the water, quenched lava stays behind as stone.
    // Its ctype of iron is dropped, and life must return to 0 so that nothing of the lava's
    // countdown is carried over.
    EXPECT_EQ(P(quenched).type, PT_STNE);
    EXPECT_EQ(P(quenched).ctype, 0);
    EXPECT_EQ(P(quenched).life, 0);
}

TEST_F(FireTest, EmbersGoOutOnMatterButNotBesideTheirOwnKind)
{
    struct Case
    {
        int neighbour; // 0: none
        bool survives;
    };
    // Surviving neighbours include a bomb, other embers, gas and light; a powder, a liquid and a
    // metal put the ember out. The return value 1 reports that the ember was removed during its
    // own update.
    for (const Case c : {Case{0, true}, Case{PT_BOMB, true}, Case{PT_EMBR, true}, Case{PT_GAS, true},
                         Case{PT_PHOT, true}, Case{PT_SAND, false}, Case{PT_WATR, false}, Case{PT_METL, false}})
    {
        SetUp();
        SCOPED_TRACE(c.neighbour ? sim->elements[c.neighbour].Name : "nothing");
        const int ember = Place(PT_EMBR, X, Y);
        if (c.neighbour)
            Place(c.neighbour, X + 1, Y - 1);
        EXPECT_EQ(CallUpdate(*sim, ember), c.survives ? 0 : 1);
        EXPECT_EQ(P(ember).type, c.survives ? PT_EMBR : 0);
    }
}

// --- Graphics ---

struct Outputs
{
    // The colour starts as 1, 2, 3, three different values that are easy to recognise, so a result
    // that keeps them shows the function did not set a colour.
    int mode = PMODE_FLAT, colourA = 255, r = 1, g = 2, b = 3, fireA = 0, fireR = 0, fireG = 0, fireB = 0;
    // Minus one stands for a function that has not run, since the tests expect 0.
    int result = -1;
};

Outputs Draw(Renderer &ren, const Particle &p)
{
    Outputs o;
    // The graphics function takes a pointer it could write through, so it is given a copy and the
    // caller's particle stays constant.
    Particle copy = p;
    o.result = ren.simulation->elements[p.type].Graphics(&ren, &copy, 10, 10, &o.mode, &o.colourA, &o.r, &o.g, &o.b,
                                                         &o.fireA, &o.fireR, &o.fireG, &o.fireB);
    return o;
}

TEST_F(FireTest, FlamesTakeTheirColourFromTheirLife)
{
    Renderer ren(nullptr, sim);
    struct Case
    {
        int type;
        const unsigned char *table; // null: the cold flame ramp, checked by its rows
        int mode;
    };
    // Both kinds drop the flat mode passed in, and plasma adds a glow to the fire.
    for (const Case c : {Case{PT_FIRE, ren.fireGradient, FIRE_ADD},
                         Case{PT_PLSM, ren.plasmaGradient, FIRE_ADD | PMODE_ADD | PMODE_GLOW}})
        for (const int life : {-5, 0, 1, 100, 198, 199, 200, 5000})
        {
            SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " life " + std::to_string(life));
            Particle p{};
            p.type = c.type;
            p.life = life;
            const Outputs o = Draw(ren, p);
            // The table holds three bytes per step for 200 steps. Life -5 reads step 0, and 200 or
            // 5000 read step 199, whose bytes are 597 to 599; without the limit the read would
            // leave the table.
            const int k = std::clamp(life, 0, 199);
            EXPECT_EQ(o.result, 0);
            EXPECT_EQ(o.mode, c.mode);
            EXPECT_EQ(o.r, c.table[3 * k]);
            EXPECT_EQ(o.g, c.table[3 * k + 1]);
            EXPECT_EQ(o.b, c.table[3 * k + 2]);
            EXPECT_EQ(o.fireA, 255);
            EXPECT_EQ(o.fireR, o.r);
            EXPECT_EQ(o.fireG, o.g);
            EXPECT_EQ(o.fireB, o.b);
        }
}

TEST_F(FireTest, ColdFlamesRunThroughTheTellingRowsOfTheirRamp)
{
    Renderer ren(nullptr, sim);
    struct Row
    {
        int index, r, g, b;
    };
    const Row rows[] = {{0, 0, 0, 0},        {25, 13, 12, 34},    {50, 33, 31, 78},
                        {75, 49, 56, 113},   {100, 64, 89, 138},  {125, 75, 123, 157},
                        {150, 84, 150, 174}, {175, 90, 176, 188}, {199, 94, 193, 196}};
    for (const Row &row : rows)
    {
        Particle p{};
        p.type = PT_CFLM;
        // An odd life checks the rounding as well: life 51 must read row 25, just as 50 does, and
        // life 399 reads the last row, 199.
        p.life = 2 * row.index + 1; // half the life, rounded down
        const Outputs o = Draw(ren, p);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.mode, FIRE_ADD);
        EXPECT_EQ(o.fireA, 255);
        EXPECT_EQ(o.r, row.r) << row.index;
        EXPECT_EQ(o.g, row.g) << row.index;
        EXPECT_EQ(o.b, row.b) << row.index;
        EXPECT_EQ(o.fireB, row.b) << row.index;
    }
    // Between the rows the ramp climbs smoothly; a negative or long life saturates.
    Outputs previous;
    for (int k = 0; k < 200; k++)
    {
        Particle p{};
        p.type = PT_CFLM;
        p.life = 2 * k;
        const Outputs o = Draw(ren, p);
        // The first step has no predecessor, so comparisons begin at k = 1.
        if (k)
        {
            for (const auto &[now, before] : {std::pair{o.r, previous.r}, {o.g, previous.g}, {o.b, previous.b}})
            {
                EXPECT_GE(now, before) << k;
                // At most 3 per step keeps the colour free of visible jumps, and since it may not
                // fall either, one wrong value between the listed rows would show.
                EXPECT_LE(now - before, 3) << k;
            }
        }
        previous = o;
    }
    Particle cold{};
    cold.type = PT_CFLM;
    cold.life = -40;
    EXPECT_EQ(Draw(ren, cold).b, 0);
    cold.life = 1000;
    // Half of 1000 is 500, which is limited to row 199 with its blue of 196.
    EXPECT_EQ(Draw(ren, cold).b, 196);
}

TEST_F(FireTest, EmbersDrawTheirColourLookAndDecoration)
{
    Renderer ren(nullptr, sim);
    struct Case
    {
        const char *name;
        int ctype, tmp, life;
        unsigned dcolour;
        int decorations;
        int r, g, b, mode, colourA, fireA;
    };
    // Spark alpha is four times the life: 30 gives 120, and 64 would give 256 but is capped at
    // 255. The dark colour (16, 32, 48) is scaled by 60/48 to (20, 40, 60), which lifts its
    // brightest part to 60. Decoration red at alpha 128 over blue gives 128 × 255 / 256 = 127 for
    // red and 127 × 255 / 256 = 126 for blue, both rounded down. The last row repeats it with
    // decorations off and keeps pure blue.
    const Case cases[] = {
        // The handed-in colour is (1, 2, 3), alpha 255, fire alpha 0.
        {"plain spark", 0, 0, 30, 0, 0, 1, 2, 3, PMODE_SPARK | PMODE_ADD, 120, 0},
        {"long-lived spark", 0, 0, 64, 0, 0, 1, 2, 3, PMODE_SPARK | PMODE_ADD, 255, 0},
        {"coloured spark", 0xFF8000, 0, 10, 0, 0, 255, 128, 0, PMODE_SPARK | PMODE_ADD, 40, 0},
        {"dark colour brightened", 0x102030, 0, 10, 0, 0, 20, 40, 60, PMODE_SPARK | PMODE_ADD, 40, 0},
        {"glow", 0, 1, 20, 0, 0, 255, 255, 255, FIRE_ADD | PMODE_BLEND | PMODE_GLOW, 140, 20},
        {"flat fire", 0, 2, 20, 0, 0, 255, 255, 255, PMODE_FLAT | FIRE_ADD, 255, 255},
        {"decorated", 0x0000FF, 0, 70, 0x80FF0000u, 1, 127, 0, 126, PMODE_SPARK | PMODE_ADD, 255, 0},
        {"decoration off", 0x0000FF, 0, 70, 0x80FF0000u, 0, 0, 0, 255, PMODE_SPARK | PMODE_ADD, 255, 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        // One renderer serves all cases, so the switch is set every time; otherwise the decorated
        // row would leave it on for the next.
        ren.decorationsEnabled = c.decorations;
        Particle p{};
        p.type = PT_EMBR;
        p.ctype = c.ctype;
        p.tmp = c.tmp;
        p.life = c.life;
        p.dcolour = c.dcolour;
        const Outputs o = Draw(ren, p);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.r, c.r);
        EXPECT_EQ(o.g, c.g);
        EXPECT_EQ(o.b, c.b);
        // The fire colour follows the final colour, after brightening and decoration, even in rows
        // where the fire alpha is 0.
        EXPECT_EQ(o.fireR, c.r);
        EXPECT_EQ(o.fireG, c.g);
        EXPECT_EQ(o.fireB, c.b);
        EXPECT_EQ(o.mode, c.mode);
        EXPECT_EQ(o.colourA, c.colourA);
        EXPECT_EQ(o.fireA, c.fireA);
    }
}
} // namespace
