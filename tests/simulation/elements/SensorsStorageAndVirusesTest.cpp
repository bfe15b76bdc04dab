// The temperature sensor, the one-particle store and the three phases of the virus.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "simulation/elements/ElectricityFixture.h"

namespace
{
using SensorsStorageAndVirusesTest = ElectricityTest;

// --- Temperature sensor ---

TEST_F(SensorsStorageAndVirusesTest, ASensorSparksTheStepAfterAHotterParticleAppears)
{
    const int sensor = Place(PT_TSNS, X, Y);
    // The diamond below is placed two pixels away, so the default radius has to be exactly 2 for
    // it to lie on the last pixel in reach.
    ASSERT_EQ(P(sensor).tmp2, 2);
    const int metal = Place(PT_METL, X + 1, Y);
    Update(sensor);
    // With only metal in reach nothing is detected, so the change of life further down can come
    // only from the diamond.
    EXPECT_EQ(P(sensor).life, 0);
    P(Place(PT_DMND, X, Y + 2)).temp = P(sensor).temp + 1.0f;
    Update(sensor);
    // Detection and sparking take two updates: the first only sets life to 1, which is why the
    // metal is still metal here, and the next one acts on it.
    EXPECT_EQ(P(sensor).life, 1);
    EXPECT_EQ(P(metal).type, PT_METL);
    Update(sensor);
    EXPECT_EQ(P(metal).type, PT_SPRK);
    EXPECT_EQ(P(metal).ctype, PT_METL);
    EXPECT_EQ(P(metal).life, 4);
}

TEST_F(SensorsStorageAndVirusesTest, WhatASensorDetects)
{
    struct Case
    {
        const char *name;
        int type, dx, radius;
        // dx is the distance to the right of the sensor, and radius is written to the sensor's
        // tmp2 before the update.
        bool detected;
    };
    for (const Case c : {Case{"diamond beside", PT_DMND, 1, 2, true}, Case{"metal", PT_METL, 1, 2, false},
                         Case{"another sensor", PT_TSNS, 1, 2, false}, Case{"photon", PT_PHOT, 2, 2, true},
                         Case{"beyond the radius", PT_DMND, 3, 2, false},
                         Case{"radius 100 reaches 25", PT_DMND, 25, 100, true},
                         Case{"radius 100 stops at 25", PT_DMND, 26, 100, false},
                         Case{"radius 0", PT_DMND, 1, 0, false},
                         Case{"the most negative radius", PT_DMND, 1, INT_MIN, false}})
    {
        SCOPED_TRACE(c.name);
        sim->Clear();
        const int sensor = Place(PT_TSNS, X, Y);
        P(sensor).tmp2 = c.radius;
        const int hot = Place(c.type, X + c.dx, Y);
        // The particle is made far hotter than the sensor, so that a case can fail to detect only
        // through its type, its distance or the radius.
        P(hot).temp = 2000.0f;
        Update(sensor);
        EXPECT_EQ(P(sensor).life, c.detected ? 1 : 0);
        // A radius above 25 is cut to 25 and written back, so 100 finds a particle 25 pixels away
        // and misses one at 26. Zero and INT_MIN are left as they are and find nothing, not even
        // the adjacent pixel.
        EXPECT_EQ(P(sensor).tmp2, c.radius > 25 ? 25 : c.radius);
    }
}

TEST_F(SensorsStorageAndVirusesTest, WhatASensorSparks)
{
    struct Case
    {
        int type;
        bool insulated, sparked;
    };
    for (const Case c : {Case{PT_METL, false, true}, Case{PT_PSCN, false, true}, Case{PT_METL, true, false},
                         Case{PT_WATR, false, false}, Case{PT_SLTW, false, false}, Case{PT_NTCT, false, false},
                         Case{PT_PTCT, false, false}, Case{PT_INWR, false, false}, Case{PT_DMND, false, false}})
    {
        SCOPED_TRACE(std::string(sim->elements[c.type].Name) + (c.insulated ? " insulated" : ""));
        sim->Clear();
        const int sensor = Place(PT_TSNS, X, Y);
        // Life 1 is the state a detection leaves behind, so the sparking half can be tested
        // without a hot particle in the scene.
        P(sensor).life = 1;
        const int target = Place(c.type, X + 2, Y);
        // The insulator takes the one pixel between the sensor and its target, which must block a
        // spark that plain metal at the same distance receives.
        if (c.insulated)
            Place(PT_INSL, X + 1, Y);
        Update(sensor);
        EXPECT_EQ(P(target).type, c.sparked ? PT_SPRK : c.type);
        // The sensor drops back to 0 whether or not it found something to spark, because nothing
        // hotter is near to set it again.
        EXPECT_EQ(P(sensor).life, 0);
    }
}

// --- Storage ---

TEST_F(SensorsStorageAndVirusesTest, WhatAStoreCaptures)
{
    struct Case
    {
        int ctype, neighbour;
        bool captured;
    };
    // A ctype of 0 accepts different types, though not diamond or another store, while a ctype of
    // water turns oil away.
    for (const Case c : {Case{PT_WATR, PT_WATR, true}, Case{PT_WATR, PT_OIL, false}, Case{0, PT_OIL, true},
                         Case{0, PT_DMND, false}, Case{0, PT_STOR, false}, Case{0, PT_SOAP, true}})
    {
        SCOPED_TRACE(std::string(sim->elements[c.neighbour].Name) + " into ctype " + std::to_string(c.ctype));
        sim->Clear();
        const int store = Place(PT_STOR, X, Y);
        P(store).ctype = c.ctype;
        const int j = Place(c.neighbour, X + 2, Y + 1);
        // Four different values, so that a mix-up between the store's fields shows: temp stays
        // temp, life goes to tmp2, tmp to pavg0 and ctype to pavg1.
        P(j).temp = 330.0f;
        P(j).life = 7;
        P(j).tmp = 3;
        P(j).ctype = 5;
        Update(store);
        EXPECT_EQ(TypeAt(X + 2, Y + 1), c.captured ? 0 : c.neighbour);
        // The store's tmp holds the type it has taken in, and 0 means that it is empty.
        EXPECT_EQ(P(store).tmp, c.captured ? c.neighbour : 0);
        if (c.captured && c.neighbour != PT_SOAP) // breaking its bonds changes a soap's fields
        {
            EXPECT_FLOAT_EQ(P(store).temp, 330.0f);
            EXPECT_EQ(P(store).tmp2, 7);
            EXPECT_FLOAT_EQ(P(store).pavg0, 3.0f);
            EXPECT_FLOAT_EQ(P(store).pavg1, 5.0f);
        }
    }
}

TEST_F(SensorsStorageAndVirusesTest, ASparkOfPscnReleasesOneParticleBelowTheStore)
{
    const int store = Place(PT_STOR, X, Y);
    // The store is filled by hand with the same field layout that a capture writes, and the
    // release has to undo it: tmp2 back to life, pavg0 to tmp and pavg1 to ctype.
    P(store).tmp = PT_WATR;
    P(store).temp = 350.0f;
    P(store).tmp2 = 7;
    P(store).pavg0 = 3.0f;
    P(store).pavg1 = 5.0f;
    SparkOn(PT_PSCN, X + 2, Y, 3);
    Update(store);
    ASSERT_EQ(TypeAt(X, Y + 1), PT_WATR);
    const Particle &released = At(X, Y + 1);
    EXPECT_FLOAT_EQ(released.temp, 350.0f);
    EXPECT_EQ(released.life, 7);
    EXPECT_EQ(released.tmp, 3);
    EXPECT_EQ(released.ctype, 5);
    EXPECT_EQ(P(store).tmp, 0);
    // A release empties the store and sets its life to 10, the wait during which it captures
    // nothing. Without it the store could take back the particle it has just let go.
    EXPECT_EQ(P(store).life, 10);
    int waters = 0;
    // The whole 5 by 5 square is counted, so a second water particle released anywhere near the
    // store would show.
    for (int dx = -2; dx <= 2; dx++)
        for (int dy = -2; dy <= 2; dy++)
            waters += TypeAt(X + dx, Y + dy) == PT_WATR;
    EXPECT_EQ(waters, 1);
}

TEST_F(SensorsStorageAndVirusesTest, AStoreWithNoFreePlaceKeepsItsParticle)
{
    const int store = Place(PT_STOR, X, Y);
    P(store).tmp = PT_WATR;
    // All eight neighbours are filled, while the spark sits two pixels away, outside that ring,
    // and so does not need one of the places.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                Place(PT_DMND, X + dx, Y + dy);
    SparkOn(PT_PSCN, X + 2, Y, 3);
    Update(store);
    EXPECT_EQ(P(store).tmp, PT_WATR);
    // A release that finds no room must not start the wait either, or the store would be held up
    // without having let anything go.
    EXPECT_EQ(P(store).life, 0);
}

TEST_F(SensorsStorageAndVirusesTest, AStoreWaitsAfterAReleaseAndForgetsADisabledType)
{
    const int store = Place(PT_STOR, X, Y);
    P(store).life = 10;
    Place(PT_WATR, X + 2, Y);
    // From life 10, nine updates leave the water alone and the tenth takes it.
    for (int step = 1; step < 10; step++)
    {
        Update(store);
        ASSERT_EQ(P(store).tmp, 0) << "step " << step;
    }
    Update(store);
    EXPECT_EQ(P(store).tmp, PT_WATR);

    // A stored type can be switched off while the store holds it. The next update then clears tmp,
    // so that no disabled particle can be released.
    sim->elements[PT_WATR].Enabled = 0;
    Update(store);
    EXPECT_EQ(P(store).tmp, 0);
}

TEST_F(SensorsStorageAndVirusesTest, AFighterReleasedByAStoreHasARecordOfItsOwn)
{
    const int store = Place(PT_STOR, X, Y);
    const int fighter = sim->CreatePart(-1, X + 2, Y, PT_FIGH);
    ASSERT_GE(fighter, 0);
    ASSERT_EQ(sim->fighterCount, 1);
    sim->RebuildParticleMaps(false); // a new figure enters the map here
    Update(store);
    ASSERT_EQ(P(store).tmp, PT_FIGH);
    // Capturing a fighter kills it, which frees its record as well as its place in the map.
    EXPECT_EQ(sim->fighterCount, 0);

    // Another fighter takes the record the captured one gave up.
    const int other = sim->CreatePart(-1, 300, 100, PT_FIGH);
    ASSERT_GE(other, 0);
    // The low byte of a fighter's tmp is the index of its record in sim->fighters.
    const int otherRecord = P(other).tmp & 0xFF;
    SparkOn(PT_PSCN, X - 2, Y, 3);
    Update(store);
    sim->RebuildParticleMaps(false);
    ASSERT_EQ(TypeAt(X, Y + 1), PT_FIGH);
    const int released = ID(sim->pmap[Y + 1][X]);
    // The record the captured fighter once had now belongs to the other one, so the release must
    // get a new record instead of reusing the old index.
    EXPECT_NE(P(released).tmp & 0xFF, otherRecord);
    EXPECT_EQ(sim->fighterCount, 2);
    // If both shared a record, killing the released fighter would also free the other's. The count
    // must fall from 2 to 1 and the other record stay spawned.
    sim->KillPart(released);
    EXPECT_EQ(sim->fighterCount, 1);
    EXPECT_TRUE(sim->fighters[otherRecord].spawned);
}

// --- Viruses ---

TEST_F(SensorsStorageAndVirusesTest, AnInfectedParticleKeepsItsTypeAndLivesOneStepLonger)
{
    struct Case
    {
        float temperature;
        int phase;
    };
    // The temperature of the victim, not that of the virus, picks the phase it turns into.
    for (const Case c : {Case{300.0f, PT_VRSS}, Case{400.0f, PT_VIRS}, Case{700.0f, PT_VRSG}})
    {
        SCOPED_TRACE(c.temperature);
        sim->Clear();
        const int virus = Place(PT_VIRS, X, Y);
        ASSERT_FLOAT_EQ(P(virus).pavg1, 250.0f);
        P(virus).pavg1 = 250.0f;
        const int sand = Place(PT_SAND, X + 1, Y);
        P(sand).temp = c.temperature;
        // Infection happens by chance, so the virus gets up to 500 updates. Stopping at the first
        // change keeps both particles as they were at the moment of infection.
        for (int k = 0; k < 500 && P(sand).type == PT_SAND; k++)
            Update(virus);
        EXPECT_EQ(P(sand).type, c.phase);
        // The old type is kept in tmp2, which is what a cure later turns the particle back into.
        EXPECT_EQ(P(sand).tmp2, PT_SAND);
        // Compared with the virus's present value and not with 250, because the virus may have
        // lost life while the loop ran: one at 249 gives its victim 250.
        EXPECT_FLOAT_EQ(P(sand).pavg1, P(virus).pavg1 + 1.0f);
        EXPECT_FLOAT_EQ(P(sand).pavg0, 0.0f);
    }
}

TEST_F(SensorsStorageAndVirusesTest, AVirusLivesAbout2000StepsUnlessUnlimited)
{
    long total = 0;
    constexpr int viruses = 10;
    for (int k = 0; k < viruses; k++)
    {
        const int virus = Place(PT_VIRS, X, Y);
        // Counting starts at 1 because the update that kills the virus returns non-zero and ends
        // the loop without being counted.
        int steps = 1;
        while (Update(virus) == 0)
            steps++;
        EXPECT_EQ(TypeAt(X, Y), 0);
        total += steps;
    }
    // Lifetimes are random, so the mean of ten is tested, within a fifth of 2000 on either side.
    EXPECT_GT(total / viruses, 1600);
    EXPECT_LT(total / viruses, 2400);

    const int immortal = Place(PT_VIRS, X, Y);
    // A pavg1 of 0 means unlimited life, not a life that has run out. The 5000 updates are more
    // than twice the longest mean accepted above.
    P(immortal).pavg1 = 0;
    for (int k = 0; k < 5000; k++)
        ASSERT_EQ(Update(immortal), 0);
    EXPECT_EQ(TypeAt(X, Y), PT_VIRS);
}

TEST_F(SensorsStorageAndVirusesTest, ProtonsBesideAVirusOrDiamondMakeItImmortal)
{
    for (const int neighbour : {PT_VIRS, PT_DMND, PT_SAND})
    {
        sim->Clear();
        const int virus = Place(PT_VIRS, X, Y);
        const int j = Place(neighbour, X + 1, Y);
        P(j).pavg1 = 0;
        // The proton shares the neighbour's pixel, so the virus meets both at the same offset.
        // Only the neighbour's type differs between the cases, and sand must not give immortality.
        Place(PT_PROT, X + 1, Y);
        Update(virus);
        EXPECT_EQ(P(virus).pavg1 == 0, neighbour != PT_SAND) << sim->elements[neighbour].Name;
    }
}

TEST_F(SensorsStorageAndVirusesTest, DiamondIsNeverInfected)
{
    const int virus = Place(PT_VIRS, X, Y);
    // Unlimited life keeps the virus active for all 1000 updates, each of them a chance to infect
    // the diamond.
    P(virus).pavg1 = 0;
    Place(PT_DMND, X + 1, Y);
    for (int k = 0; k < 1000; k++)
        Update(virus);
    EXPECT_EQ(TypeAt(X + 1, Y), PT_DMND);
}

TEST_F(SensorsStorageAndVirusesTest, SoapStartsACureThatSpreadsAndReturnsEachParticleToItsType)
{
    int soapUsed = 0;
    for (int k = 0; k < 2000; k++)
    {
        EmptyAround();
        const int virus = Place(PT_VIRS, X, Y);
        Place(PT_SOAP, X + 1, Y);
        Update(virus);
        // Contact sets pavg0 to 10 in each trial, whether or not the soap is used up, which is a
        // separate draw.
        ASSERT_FLOAT_EQ(P(virus).pavg0, 10.0f);
        soapUsed += TypeAt(X + 1, Y) == 0;
    }
    EXPECT_GT(soapUsed, 400); // 1 in 4: about 500
    EXPECT_LT(soapUsed, 600);

    bool added[3] = {};
    for (int k = 0; k < 200; k++)
    {
        EmptyAround();
        const int virus = Place(PT_VIRS, X, Y);
        P(Place(PT_VIRS, X + 1, Y)).pavg0 = 5.0f;
        Update(virus);
        // The neighbour's cure stands at 5, so 6 gives a gain of 1 and 7 a gain of 2. The
        // assertion comes before the gain is used as an index into added.
        const int gained = int(P(virus).pavg0) - 5;
        ASSERT_TRUE(gained == 1 || gained == 2) << gained;
        added[gained] = true;
    }
    EXPECT_TRUE(added[1] && added[2]);

    for (const int stored : {PT_SAND, 0})
    {
        EmptyAround();
        const int virus = Place(PT_VRSS, X, Y);
        P(virus).tmp2 = stored;
        // The cure is put near its end. The loop below allows it up to 100 updates and stops once
        // the type changes.
        P(virus).pavg0 = 1.0f;
        int result = 0;
        for (int k = 0; k < 100 && P(virus).type == PT_VRSS; k++)
            result = Update(virus);
        EXPECT_EQ(TypeAt(X, Y), stored);
        // With a stored type the particle lives on and the update returns 0. With none there is
        // nothing to return to, so it is removed and the update returns 1.
        EXPECT_EQ(result, stored ? 0 : 1);
        if (stored)
        {
            // The restored sand must not keep the virus's bookkeeping in its own fields.
            EXPECT_EQ(P(virus).tmp2, 0);
            EXPECT_FLOAT_EQ(P(virus).pavg0, 0.0f);
            EXPECT_FLOAT_EQ(P(virus).pavg1, 0.0f);
        }
    }
}

TEST_F(SensorsStorageAndVirusesTest, PlasmaBurnsAVirusOnlyWithAnEmptyNeighbour)
{
    for (const bool enclosed : {true, false})
    {
        sim->Clear();
        const int virus = Place(PT_VIRS, X, Y);
        // Without a limit on its life the virus cannot die of age during the 300 updates, so only
        // the plasma can remove it.
        P(virus).pavg1 = 0;
        // Enclosed fills all eight neighbours, with plasma on the right and diamond elsewhere.
        // Open fills only the right-hand column and leaves five places empty.
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if ((dx || dy) && (enclosed || dx == 1))
                    Place(dx == 1 && dy == 0 ? PT_PLSM : PT_DMND, X + dx, Y + dy);
        int burnt = 0;
        for (int k = 0; k < 300 && !burnt; k++)
            burnt = Update(virus);
        EXPECT_EQ(TypeAt(X, Y), enclosed ? PT_VIRS : PT_PLSM) << (enclosed ? "enclosed" : "open");
    }
}
} // namespace
