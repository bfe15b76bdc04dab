/*
 * Checks what the legacy heat update does to one particle, both the type changes it makes and the
 * number of random draws it takes. A test places a few particles, seeds the simulation's
 * generator, and gives a second generator the same seed to work out the expected outcome. After
 * the update, the next draw from both must agree, which shows that the code under test took
 * exactly as many draws as the replica. The simulation is shared and emptied before each test, but
 * the seed has to be set by each test that depends on it.
 */
#include <gtest/gtest.h>

#include "simulation/Element.h"
#include "simulation/Random.h"
#include "simulation/SceneParticles.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class LegacyHeatTest : public SharedSimulationTest
{
protected:
    void SetUp() override { sim->Clear(); }

    // The update wants the pixel as well as the index, so the position is rounded to the nearest
    // pixel here. The neighbours are found through the map, so they must be placed before this
    // call.
    static int Run(int i)
    {
        const int x = int(sim->parts[i].x + 0.5f);
        const int y = int(sim->parts[i].y + 0.5f);
        return Element::LegacyModeUpdate(sim, i, x, y, 0, 0, sim->parts, sim->pmap);
    }

    // Pressure is kept per cell of CELL by CELL pixels, so this sets it for every pixel sharing
    // the cell, not for one pixel alone.
    static void SetPressure(int x, int y, float value) { sim->pressure[y / CELL][x / CELL] = value; }

    // The draw that follows the call, so a test can tell how many draws it took.
    static int NextDraw() { return RandomInt(); }

    // The first seed from 1 up whose stream satisfies the test.
    template <typename Test> static int SeedWhere(Test test)
    {
        // There is no upper bound, so a condition that no seed meets would loop for good. Each
        // seed gets a fresh generator, passed by reference so that the condition can take several
        // draws in the order the update takes them.
        for (int seed = 1;; seed++)
        {
            RandomGenerator stream(seed);
            if (test(stream))
                return seed;
        }
    }
};

struct PressureCase
{
    int type;
    float pressure;
    int becomes;
};

TEST_F(LegacyHeatTest, PressureRulesCompareStrictly)
{
    // Each threshold comes as a pair, one value exactly on it that must change nothing and one
    // just past it that must. Water and stone have no pressure rule here, so even 100 and -100
    // leave them as they are.
    const PressureCase cases[] = {
        {PT_GAS, 6.0f, PT_GAS},      {PT_GAS, 6.01f, PT_OIL},   {PT_OIL, -6.0f, PT_OIL},
        {PT_OIL, -6.01f, PT_GAS},    {PT_DESL, 12.0f, PT_DESL}, {PT_DESL, 12.01f, PT_FIRE},
        {PT_WTRV, 4.0f, PT_WTRV},    {PT_WTRV, 4.01f, PT_DSTW}, {PT_WATR, 100.0f, PT_WATR},
        {PT_STNE, -100.0f, PT_STNE},
    };
    for (const PressureCase &c : cases)
    {
        sim->Clear();
        const int i = AddParticle(*sim, c.type, 100.0f, 100.0f);
        SetPressure(100, 100, c.pressure);
        EXPECT_EQ(Run(i), 0);
        EXPECT_EQ(sim->parts[i].type, c.becomes) << c.type << " at " << c.pressure;
    }
}

TEST_F(LegacyHeatTest, IgnitedDieselGetsAFireLife)
{
    const int i = AddParticle(*sim, PT_DESL, 100.0f, 100.0f);
    SetPressure(100, 100, 13.0f);
    SimulationRandom().Seed(7);
    RandomGenerator replica(7);
    Run(i);
    EXPECT_EQ(sim->parts[i].type, PT_FIRE);
    // One draw sets the life, as 120 plus a remainder below 50. It must be the first draw after
    // seeding, or the replica gives another number.
    EXPECT_EQ(sim->parts[i].life, replica.Next() % 50 + 120);
}

TEST_F(LegacyHeatTest, TopRowIsNeverScanned)
{
    // Fire beside water in row 0 would be a contact with a draw; it is never looked at.
    const int water = AddParticle(*sim, PT_WATR, 100.0f, 0.0f);
    AddParticle(*sim, PT_FIRE, 101.0f, 0.0f);
    AddParticle(*sim, PT_FIRE, 98.0f, 0.0f);
    // Both fires are within two columns of the water, so only their row keeps them from being
    // looked at. If either cost a draw, the next value would be the second of the stream, not the
    // first.
    SimulationRandom().Seed(11);
    RandomGenerator replica(11);
    Run(water);
    EXPECT_EQ(NextDraw(), replica.Next()) << "no draw was taken";
    EXPECT_EQ(sim->parts[water].type, PT_WATR);

    // Rows 1 and 2 are: one draw for a fire one row down.
    AddParticle(*sim, PT_FIRE, 100.0f, 2.0f);
    // Seeding again restarts the stream for the second run. The fire now sits two rows below the
    // water and costs one draw, which the replica skips, while the two fires in row 0 still add
    // none.
    SimulationRandom().Seed(11);
    Run(water);
    replica.Seed(11);
    replica.Next();
    EXPECT_EQ(NextDraw(), replica.Next());
}

TEST_F(LegacyHeatTest, SaltWaterDrawsForSaltOnlyAfterTheContactChance)
{
    // Seeds 1 and 2 are plain samples, and the two searched ones force a hit ending in salt and a
    // hit ending in steam. The second draw sits behind the && so that it is taken only after a
    // hit, as in the update.
    for (int seed :
         {1, 2, SeedWhere([](RandomGenerator &r) { return r.Next() % 10 == 0 && (r.Next() & 3) == 0; }),
          SeedWhere([](RandomGenerator &r) { return r.Next() % 10 == 0 && (r.Next() & 3) != 0; })})
    {
        sim->Clear();
        const int i = AddParticle(*sim, PT_SLTW, 100.0f, 100.0f);
        AddParticle(*sim, PT_LAVA, 101.0f, 101.0f);
        SimulationRandom().Seed(seed);
        RandomGenerator replica(seed);
        int expected = PT_SLTW;
        if (replica.Next() % 10 == 0)
            expected = (replica.Next() & 3) == 0 ? PT_SALT : PT_WTRV;
        Run(i);
        EXPECT_EQ(sim->parts[i].type, expected) << seed;
        EXPECT_EQ(NextDraw(), replica.Next()) << seed;
    }
}

TEST_F(LegacyHeatTest, SnowDrawsTwicePerWaterNeighbour)
{
    for (int seed :
         {1, 2, 3, SeedWhere([](RandomGenerator &r) { return r.Next() % 1000 == 0; }),
          SeedWhere([](RandomGenerator &r) { return r.Next() % 1000 != 0 && r.Next() % 1000 < 15; })})
    {
        sim->Clear();
        const int snow = AddParticle(*sim, PT_SNOW, 100.0f, 100.0f);
        const int water = AddParticle(*sim, PT_WATR, 99.0f, 100.0f);
        AddParticle(*sim, PT_STNE, 101.0f, 100.0f); // no rule, no draw
        SimulationRandom().Seed(seed);
        RandomGenerator replica(seed);
        int snowBecomes = PT_SNOW;
        int waterBecomes = PT_WATR;
        // Both draws are taken whatever the first one gives. If both hit, the second overrides the
        // first for the snow alone: the water turns to ice and the snow ends as water.
        if (replica.Next() % 1000 == 0)
            snowBecomes = waterBecomes = PT_ICEI;
        if (replica.Next() % 1000 < 15)
            snowBecomes = PT_WATR;
        Run(snow);
        EXPECT_EQ(sim->parts[snow].type, snowBecomes) << seed;
        EXPECT_EQ(sim->parts[water].type, waterBecomes) << seed;
        EXPECT_EQ(NextDraw(), replica.Next()) << seed;
    }
}

TEST_F(LegacyHeatTest, SteamMeltsSnowOnlyAfterCondensing)
{
    // Seeds whose first draw misses, and seeds whose first draw hits with the second missing or hitting.
    const int seeds[] = {
        1, SeedWhere([](RandomGenerator &r) { return r.Next() % 1000 == 0; }),
        SeedWhere([](RandomGenerator &r) { return r.Next() % 1000 == 0 && r.Next() % 1000 == 0; })};
    for (int seed : seeds)
    {
        sim->Clear();
        const int steam = AddParticle(*sim, PT_WTRV, 100.0f, 100.0f);
        const int snow = AddParticle(*sim, PT_SNOW, 100.0f, 102.0f);
        SimulationRandom().Seed(seed);
        RandomGenerator replica(seed);
        int steamBecomes = PT_WTRV;
        int snowBecomes = PT_SNOW;
        // The second draw is nested because it is taken only when the first one hits. Two hits in
        // a row come up about once in a million, so the seed search for that case is the longest
        // one here.
        if (replica.Next() % 1000 == 0)
        {
            steamBecomes = PT_WATR;
            if (replica.Next() % 1000 == 0)
                snowBecomes = PT_WATR;
        }
        Run(steam);
        EXPECT_EQ(sim->parts[steam].type, steamBecomes) << seed;
        EXPECT_EQ(sim->parts[snow].type, snowBecomes) << seed;
        EXPECT_EQ(NextDraw(), replica.Next()) << seed;
    }
}

TEST_F(LegacyHeatTest, SteamUnderPressureAlwaysEndsAsDistilledWater)
{
    for (int seed = 1; seed <= 3; seed++)
    {
        sim->Clear();
        const int steam = AddParticle(*sim, PT_WTRV, 100.0f, 100.0f);
        // The water on both sides gives the steam contacts to handle, but 5.0 is past the 4.0
        // threshold, so distilled water must be the final type for each seed.
        for (int dx = -2; dx <= 2; dx++)
            if (dx)
                AddParticle(*sim, PT_WATR, float(100 + dx), 100.0f);
        SetPressure(100, 100, 5.0f);
        SimulationRandom().Seed(seed);
        Run(steam);
        EXPECT_EQ(sim->parts[steam].type, PT_DSTW) << seed;
    }
}

TEST_F(LegacyHeatTest, IceFreezesTouchingWater)
{
    const int seeds[] = {1, SeedWhere([](RandomGenerator &r) { return r.Next() % 1000 == 0; })};
    for (int seed : seeds)
    {
        sim->Clear();
        const int ice = AddParticle(*sim, PT_ICEI, 100.0f, 100.0f);
        // The water is two columns and two rows away, at the corner of the area that is searched.
        // One draw in a thousand freezes it, and the ice itself never changes.
        const int water = AddParticle(*sim, PT_DSTW, 102.0f, 98.0f);
        SimulationRandom().Seed(seed);
        RandomGenerator replica(seed);
        const bool freezes = replica.Next() % 1000 == 0;
        Run(ice);
        EXPECT_EQ(sim->parts[ice].type, PT_ICEI);
        EXPECT_EQ(sim->parts[water].type, freezes ? PT_ICEI : PT_DSTW) << seed;
    }
}
} // namespace
