// Shields growing around sparks and levelling, corroding iron and metal, gold that
// restores it and takes far sparks, and the heat conductor with its insulated paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_HEAC.h"

namespace
{
using ShieldsTest = ElementUpdateTest;
using MetalsTest = ElementUpdateTest;

// A METL particle at (x, y) sparked, with the spark's life set.
int Spark(int x, int y, int life = 3)
{
    const int i = FrameTest::Place(PT_METL, x, y);
    // Sparking an occupied pixel converts the metal in place, so the same index must come back.
    // Callers rely on it to reach the spark.
    EXPECT_EQ(FrameTest::sim->CreatePart(-1, x, y, PT_SPRK), i);
    // Set after the conversion, because creating the spark gives it a life of its own.
    FrameTest::P(i).life = life;
    return i;
}

int CountAround(int x, int y, int type)
{
    int count = 0;
    // The comparison yields 0 or 1, so the sum runs from 0 to 8. The centre is left out because it
    // holds the particle under test.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            count += (dx || dy) && ElementUpdateTest::TypeAt(x + dx, y + dy) == type;
    return count;
}

TEST_F(ShieldsTest, ASparkBesideAResetShieldFillsItsSquareWhateverTheSparksLife)
{
    for (const int sparkLife : {0, 1, 4, 30})
    {
        SCOPED_TRACE(sparkLife);
        EmptyScene();
        const int shield = Place(PT_SHLD1, 100, 100);
        Spark(101, 100, sparkLife);
        for (int update = 0; update < 3; update++)
        {
            // Remove what the last fill made, then fill again while the shield is reset.
            for (int dx = 0; dx <= 2; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if ((dy || dx == 2) && sim->pmap[100 + dy][100 + dx])
                        sim->KillPart(ID(sim->pmap[100 + dy][100 + dx]));
            // The spark may have raised the shield to level two in the last round, so both its
            // type and its life are put back before it is updated again.
            sim->ChangePartType(shield, 100, 100, PT_SHLD1);
            P(shield).life = 0;
            EXPECT_EQ(RunUpdate(shield), 0);
            // The square is centred on the spark at (101, 100), not on the shield, which is why dx
            // runs from 0 to 2.
            for (int dx = 0; dx <= 2; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    EXPECT_NE(TypeAt(100 + dx, 100 + dy), 0) << dx << "," << dy;
            EXPECT_EQ(At(102, 101).type, PT_SHLD1);
            // The new shields start with life 0, that is, reset and ready to react to a spark
            // themselves.
            EXPECT_EQ(At(102, 101).life, 0);
        }
        // A shield in its cooldown leaves the spark alone.
        ClearAround(101, 100, 2);
        const int cooling = Place(PT_SHLD1, 100, 100);
        Spark(101, 100);
        // The same layout as before except for the shield's life, so the pixel beyond the spark
        // stays empty because of the cooldown alone.
        P(cooling).life = 3;
        RunUpdate(cooling);
        EXPECT_EQ(TypeAt(102, 100), 0);
        EXPECT_EQ(P(cooling).type, PT_SHLD1);
    }
}

TEST_F(ShieldsTest, LevelThreeRaisesLevelOneNeighboursOnlyWhileItsLifeIsAboveThree)
{
    // Lives 3 and 4 lie on either side of the threshold.
    for (const int life : {0, 3, 4, 7})
    {
        SCOPED_TRACE(life);
        EmptyScene();
        const int shield = Place(PT_SHLD3, 100, 100);
        P(shield).life = life;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx || dy)
                    Place(PT_SHLD1, 100 + dx, 100 + dy);
        RunUpdate(shield);
        // One update raises all eight neighbours or none, so no chance is involved.
        EXPECT_EQ(CountAround(100, 100, PT_SHLD2), life > 3 ? 8 : 0);
        if (life > 3)
        {
            // A raised shield gets life 7, which is above zero and so lets it grow into empty
            // neighbours in its turn.
            EXPECT_EQ(At(99, 99).life, 7);
        }
        EXPECT_EQ(P(shield).type, PT_SHLD3);
    }
}

TEST_F(ShieldsTest, LevelTwoGrowsIntoEveryEmptyNeighbourWhileItsLifeIsAboveZero)
{
    // Lives 0 and 1 lie on either side of the threshold, and 7 is the life a newly raised shield
    // gets.
    for (const int life : {0, 1, 7})
    {
        SCOPED_TRACE(life);
        EmptyScene();
        const int shield = Place(PT_SHLD2, 100, 100);
        P(shield).life = life;
        RunUpdate(shield);
        // Growth produces level one shields, not copies of the level two shield that made them.
        EXPECT_EQ(CountAround(100, 100, PT_SHLD1), life > 0 ? 8 : 0);
        if (life > 0)
        {
            EXPECT_EQ(At(101, 101).life, 0);
        }
    }
}

TEST_F(ShieldsTest, EachLevelIsRemovedAboveItsOwnPressureThroughTheLoop)
{
    struct Case
    {
        int type;
        float limit;
    };
    for (const Case c : {Case{PT_SHLD1, 7}, Case{PT_SHLD2, 15}, Case{PT_SHLD3, 25}, Case{PT_SHLD4, 40}})
    {
        SCOPED_TRACE(c.type);
        EmptyScene();
        // Two shields of the same type stand 100 pixels apart, so that the pressure set for one
        // does not reach the other.
        const int holds = Place(c.type, 100, 100);
        const int breaks = Place(c.type, 200, 100);
        // Half a unit on either side of the limit: level one must hold at 6.5 and be gone at 7.5.
        SetPressure(100, 100, c.limit - 0.5f);
        SetPressure(200, 100, c.limit + 0.5f);
        UpdateOne(holds);
        UpdateOne(breaks);
        EXPECT_EQ(P(holds).type, c.type);
        EXPECT_EQ(TypeAt(200, 100), 0);
    }
}

TEST_F(ShieldsTest, AResetLevelOneTakesLevelTwoFromASparkElevenTimesInForty)
{
    // Each trial runs the first lambda to build the scene and counts the second one's result. The
    // comma drops what RunUpdate returns, so the trial counts when the shield has become level
    // two.
    const int raised = CountTrials(
        4000, [] { Place(PT_SHLD1, 100, 100), Spark(101, 100); },
        [] { return RunUpdate(ID(sim->pmap[100][100])), TypeAt(100, 100) == PT_SHLD2; });
    // 4000 trials at 11 in 40 give 1100. The margin of 150 is more than five standard deviations,
    // so chance alone should hardly ever fail the test.
    EXPECT_GT(raised, 1100 - 150);
    EXPECT_LT(raised, 1100 + 150);
}

TEST_F(MetalsTest, IronCorrodesAtOnceBesideLiquidOxygenUnlessASparkLeftItsLife)
{
    // The conversion must succeed in each of the 50 trials. They are repeated because the counter
    // it sets varies from 20 to 29.
    for (int trial = 0; trial < 50; trial++)
    {
        ClearAround(100, 100, 2);
        const int iron = Place(PT_IRON, 100, 100);
        Place(PT_LO2, 101, 101);
        EXPECT_EQ(RunUpdate(iron), 0);
        ASSERT_EQ(P(iron).type, PT_BMTL);
        EXPECT_GE(P(iron).tmp, 20);
        EXPECT_LE(P(iron).tmp, 29);
    }
    ClearAround(100, 100, 2);
    const int sparked = Place(PT_IRON, 100, 100);
    // A life above 0 is what a spent spark leaves on a conductor, and it must keep the oxygen from
    // corroding the iron.
    P(sparked).life = 2;
    Place(PT_LO2, 101, 101);
    RunUpdate(sparked);
    EXPECT_EQ(P(sparked).type, PT_IRON);
}

TEST_F(MetalsTest, CorrodingMetalHandsOnALowerCounterAndBelowEightEndsTheChain)
{
    struct Case
    {
        int counter, lowest, highest; // the neighbour's counter once converted
    };
    // The counter drops by one before it is handed on: 25 becomes 24 and the neighbour gets 20 to
    // 24, while 12 becomes 11 and gives 7 to 11. From 8 it becomes 7, which is below eight, so the
    // neighbour gets 1.
    for (const Case c : {Case{25, 20, 24}, Case{12, 7, 11}, Case{8, 1, 1}})
    {
        SCOPED_TRACE(c.counter);
        int converted = 0;
        // CountTrials is used here only to repeat the scene. The second lambda returns false and
        // the conversions are counted in converted instead.
        CountTrials(
            300,
            [&]
            {
                P(Place(PT_BMTL, 100, 100)).tmp = c.counter;
                // An odd dx + dy marks the four neighbours on the axes, which get iron, and the
                // diagonals get metal, so the corrosion can spread to both.
                for (int dx = -1; dx <= 1; dx++)
                    for (int dy = -1; dy <= 1; dy++)
                        if (dx || dy)
                            Place((dx + dy) % 2 ? PT_IRON : PT_METL, 100 + dx, 100 + dy);
            },
            [&]
            {
                Particle &self = At(100, 100);
                RunUpdate(ID(sim->pmap[100][100]));
                const bool chainEnds = c.counter - 1 < 8;
                // The particle's own counter falls to 1 only if the chain ended by converting a
                // neighbour. From 8 it is then 1, but 7 when no neighbour was converted.
                EXPECT_EQ(self.tmp, chainEnds && CountAround(100, 100, PT_BMTL) ? 1 : c.counter - 1);
                for (int dx = -1; dx <= 1; dx++)
                    for (int dy = -1; dy <= 1; dy++)
                        if ((dx || dy) && TypeAt(100 + dx, 100 + dy) == PT_BMTL)
                        {
                            // No BMTL was placed around the centre, so any found there was
                            // converted by this one update.
                            converted++;
                            EXPECT_GE(At(100 + dx, 100 + dy).tmp, c.lowest);
                            EXPECT_LE(At(100 + dx, 100 + dy).tmp, c.highest);
                        }
                return false;
            });
        // Spreading is a matter of chance, and without this check the ranges above would pass even
        // if nothing had ever been converted.
        EXPECT_GT(converted, 5);
    }
}

TEST_F(MetalsTest, GoldRestoresCorrodedMetalOnItsAxesAndLeavesTheRest)
{
    const int gold = Place(PT_GOLD, 100, 100);
    // Four pixels along an axis is the furthest distance restored. The particle at five and the
    // one off the axes must stay as they are.
    const int far = Place(PT_BMTL, 104, 100);
    const int near = Place(PT_BMTL, 100, 98);
    const int plain = Place(PT_BMTL, 97, 100);
    const int diagonal = Place(PT_BMTL, 102, 102);
    const int beyond = Place(PT_BMTL, 100, 105);
    // The plain particle gets no counter: it lies on an axis within reach, so only the missing
    // corrosion protects it.
    for (const int corroded : {far, near, diagonal, beyond})
        P(corroded).tmp = 5;
    // Restoring happens by chance, so the many updates let it reach the two in range and also give
    // the other three ample opportunity to change wrongly.
    for (int k = 0; k < 300; k++)
        RunUpdate(gold);
    EXPECT_EQ(P(far).type, PT_IRON);
    EXPECT_EQ(P(far).tmp, 0);
    EXPECT_EQ(P(near).type, PT_IRON);
    EXPECT_EQ(P(plain).type, PT_BMTL);
    EXPECT_EQ(P(diagonal).type, PT_BMTL);
    EXPECT_EQ(P(beyond).type, PT_BMTL);
}

TEST_F(MetalsTest, ASparkFourPixelsAwayOnAnAxisSparksGoldAtLifeOneToThree)
{
    for (const int dir : {0, 1, 2, 3})
        for (const int sparkLife : {0, 1, 3, 4})
        {
            SCOPED_TRACE(testing::Message() << "direction " << dir << " life " << sparkLife);
            EmptyScene();
            const int gold = Place(PT_GOLD, 100, 100);
            // Directions 0 to 3 stand for left, right, up and down, each four pixels from the
            // gold.
            const int dx = dir == 0 ? -4 : dir == 1 ? 4 : 0, dy = dir == 2 ? -4 : dir == 3 ? 4 : 0;
            Spark(100 + dx, 100 + dy, sparkLife);
            RunUpdate(gold);
            // Lives 0 and 4 lie just outside the range on either side.
            const bool sparks = sparkLife >= 1 && sparkLife <= 3;
            EXPECT_EQ(P(gold).type, sparks ? PT_SPRK : PT_GOLD);
            if (sparks)
            {
                // The new spark starts at 4, outside the accepted range, so another gold four
                // pixels further on cannot take it until its life has dropped to 3.
                EXPECT_EQ(P(gold).life, 4);
                EXPECT_EQ(P(gold).ctype, PT_GOLD);
            }
        }
    // Gold still cooling from a spark takes none.
    EmptyScene();
    const int cooling = Place(PT_GOLD, 100, 100);
    // The spark at life 2 would be taken by gold at rest, so only the gold's own life of 1 stops
    // it.
    P(cooling).life = 1;
    Spark(96, 100, 2);
    RunUpdate(cooling);
    EXPECT_EQ(P(cooling).type, PT_GOLD);
}

TEST_F(MetalsTest, GoldGraphicsSparklesWithinMinusFiveToFourAndLeavesTheSimulationStream)
{
    Particle gold{};
    gold.type = PT_GOLD;
    gold.x = gold.y = 100;
    const int base[3] = {0xDC, 0xAD, 0x2C};
    // Both extremes start far outside any possible difference, so the first drawing replaces them.
    int lowest[3] = {999, 999, 999}, highest[3] = {-999, -999, -999};
    SimulationRandom().Seed(99);
    // A second generator with the same seed foretells the first number of the simulation stream.
    // Had drawing used up even one number, RandomInt at the end would return a later one.
    const int expected = RandomGenerator(99).Next();
    for (int k = 0; k < 3000; k++)
    {
        const Look look = Draw(gold);
        // The look must not be cached, because a stored colour would freeze the sparkle at its
        // first value.
        EXPECT_EQ(look.cached, 0);
        const int channels[3] = {look.colourR, look.colourG, look.colourB};
        for (int c = 0; c < 3; c++)
        {
            lowest[c] = std::min(lowest[c], channels[c] - base[c]);
            highest[c] = std::max(highest[c], channels[c] - base[c]);
        }
    }
    EXPECT_EQ(RandomInt(), expected) << "drawing drew from the simulation stream";
    for (int c = 0; c < 3; c++)
    {
        // The ends are tested for equality: 3000 drawings over the ten steps from -5 to 4 should
        // reach both.
        EXPECT_EQ(lowest[c], -5);
        EXPECT_EQ(highest[c], 4);
    }
}

TEST_F(MetalsTest, HeatConductorAveragesItsSamplePointsUnlessThePathIsInsulated)
{
    struct Case
    {
        int blocker, blockerLife; // on the path to the cold side, 0 for none
        bool coldCounts;
    };
    // A heat switch on the path lets heat through at life 10 and blocks it at 9 as well as at 0,
    // so it has to be fully on.
    for (const Case c : {Case{0, 0, true}, Case{PT_INSL, 0, false}, Case{PT_SHLD1, 0, false},
                         Case{PT_HSWC, 10, true}, Case{PT_HSWC, 0, false}, Case{PT_HSWC, 9, false}})
    {
        SCOPED_TRACE(testing::Message() << "blocker " << c.blocker << " life " << c.blockerLife);
        EmptyScene();
        const int heac = Place(PT_HEAC, 100, 100);
        const int hot = Place(PT_METL, 96, 100);
        const int cold = Place(PT_METL, 104, 100);
        P(heac).temp = 500.0f;
        P(hot).temp = 1000.0f;
        P(cold).temp = 300.0f;
        // The blocker stands halfway between the conductor and the cold sample point. The hot side
        // stays open in each case.
        if (c.blocker)
            P(Place(c.blocker, 102, 100)).life = c.blockerLife;
        EXPECT_EQ(RunUpdate(heac), 0);
        // With the cold side the mean is 1800 / 3 = 600, without it 1500 / 2 = 750.
        const float mean = c.coldCounts ? (500.0f + 1000.0f + 300.0f) / 3.0f : (500.0f + 1000.0f) / 2.0f;
        EXPECT_FLOAT_EQ(P(heac).temp, mean);
        EXPECT_FLOAT_EQ(P(hot).temp, mean);
        // A blocked point is left out of both halves of the exchange: it adds nothing to the mean
        // and does not receive it.
        EXPECT_FLOAT_EQ(P(cold).temp, c.coldCounts ? mean : 300.0f);
    }
}

// Here the switches are the sample points themselves and not blockers on the way to one.
TEST_F(MetalsTest, HeatConductorSkipsNonConductingAndSwitchedOffSamplePoints)
{
    const int heac = Place(PT_HEAC, 100, 100);
    const int off = Place(PT_HSWC, 100, 104);
    const int on = Place(PT_HSWC, 100, 96);
    P(heac).temp = 400.0f;
    P(off).temp = 1000.0f;
    P(on).temp = 200.0f;
    P(on).life = 10;
    RunUpdate(heac);
    // Only the conductor and the switch at life 10 count: (400 + 200) / 2 = 300. Including the
    // other switch would give about 533.
    EXPECT_FLOAT_EQ(P(heac).temp, 300.0f);
    EXPECT_FLOAT_EQ(P(on).temp, 300.0f);
    EXPECT_FLOAT_EQ(P(off).temp, 1000.0f);
}

TEST_F(MetalsTest, HeatConductorAtTheMapsEdgeSkipsThePointsBeyondIt)
{
    // Called directly at y 2 and x 2 (the particle loop never updates it there).
    const int heac = Place(PT_HEAC, 2, 2);
    const int right = Place(PT_METL, 6, 2);
    const int below = Place(PT_METL, 2, 6);
    P(heac).temp = 300.0f;
    P(right).temp = 600.0f;
    P(below).temp = 900.0f;
    // Left and up the sample points would lie at -2, outside the map, and must be skipped before
    // anything is looked up there.
    RunUpdate(heac);
    // The two points inside the map still count: (300 + 600 + 900) / 3 = 600.
    EXPECT_FLOAT_EQ(P(heac).temp, 600.0f);
    EXPECT_FLOAT_EQ(P(right).temp, 600.0f);
    EXPECT_FLOAT_EQ(P(below).temp, 600.0f);
}

TEST_F(MetalsTest, PathInsulatedTestsBothEndsOfAxisPathsInEitherDirection)
{
    struct Case
    {
        int x1, y1, x2, y2, insulatorX, insulatorY;
        bool insulated;
    };
    // Either end counts as part of the path, as does a path of a single pixel. An insulator one
    // pixel past the end, at 105, or one beside the path, at (101, 102), does not count.
    const Case cases[] = {
        {100, 100, 104, 100, 0, 0, false},     {100, 100, 104, 100, 100, 100, true},
        {100, 100, 104, 100, 104, 100, true},  {104, 100, 100, 100, 102, 100, true},
        {100, 100, 104, 100, 105, 100, false}, {100, 100, 100, 96, 100, 96, true},
        {100, 96, 100, 100, 100, 98, true},    {100, 100, 100, 104, 101, 102, false},
        {100, 100, 104, 104, 102, 102, true},  {100, 100, 100, 100, 100, 100, true},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " insulator "
                                        << c.insulatorX << "," << c.insulatorY);
        EmptyScene();
        Place(PT_METL, 102, 101); // conducting particles never insulate
        // An insulatorX of 0 marks the case without an insulator.
        if (c.insulatorX)
            Place(PT_INSL, c.insulatorX, c.insulatorY);
        EXPECT_EQ(Element_HEAC::PathInsulated(sim, c.x1, c.y1, c.x2, c.y2), c.insulated);
    }
}

TEST_F(MetalsTest, ChancesOfRustGoldAndCrumblingMatchTheirRates)
{
    // Salt rusts iron in about 1 of 47 updates, so 4700 trials should give 100.
    const int rusted = CountTrials(
        4700, [] { Place(PT_IRON, 100, 100), Place(PT_SALT, 99, 100); },
        [] { return RunUpdate(ID(sim->pmap[100][100])), TypeAt(100, 100) == PT_BMTL; });
    EXPECT_GT(rusted, 100 - 45);
    EXPECT_LT(rusted, 100 + 45);

    // A counter of 1 is where corrosion ends, and from there about 1 update in 1000 crumbles the
    // metal: 20 in 20000 trials. With so few events the margin is wide compared with the mean.
    const int crumbled = CountTrials(
        20000, [] { P(Place(PT_BMTL, 100, 100)).tmp = 1; },
        [] { return RunUpdate(ID(sim->pmap[100][100])), TypeAt(100, 100) == PT_BRMT; });
    EXPECT_GT(crumbled, 20 - 14);
    EXPECT_LT(crumbled, 20 + 18);

    // The neutron shares the gold's pixel and is looked up in the photons map, where an empty
    // entry means it was absorbed. At 1 in 7, 1400 trials give 200.
    const int eaten = CountTrials(
        1400, [] { Place(PT_GOLD, 100, 100), Place(PT_NEUT, 100, 100); },
        [] { return RunUpdate(ID(sim->pmap[100][100])), sim->photons[100][100] == 0; });
    EXPECT_GT(eaten, 200 - 60);
    EXPECT_LT(eaten, 200 + 60);
}
} // namespace
