// FUSE, its powder FSEP and the ignition cord IGNT.
#include <gtest/gtest.h>

#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Each test sets up a small scene around one fixed point and runs a single particle's update by
// hand, so counters such as life and tmp change only through the function under test. The
// exception is the burning cord segment, which goes through whole frames to show its countdown and
// removal. Behaviour that depends on chance is repeated hundreds of times, with the state restored
// before each trial, and the hits are compared with the expected share within a wide tolerance.
constexpr int X = 300, Y = 300;

class FusesTest : public FrameTest
{
protected:
    static int Update(int i) { return CallUpdate(*sim, i); }

    // A spark on a metal particle at (x, y).
    static int Spark(int x, int y)
    {
        const int metal = Place(PT_METL, x, y);
        // Creating the spark on the metal's own index turns that particle into the spark in place,
        // so the index returned stays valid for the caller.
        EXPECT_EQ(sim->CreatePart(metal, x, y, PT_SPRK), metal);
        return metal;
    }
};

TEST_F(FusesTest, AFuseTouchedByASparkLightsInThatUpdateEveryTime)
{
    // The offset (2, -2) is a corner of the five by five block around the fuse, the farthest place
    // from which a spark must still light it.
    Spark(X + 2, Y - 2);
    for (int trial = 0; trial < 50; trial++)
    {
        const int fuse = Place(PT_FUSE, X, Y);
        EXPECT_EQ(Update(fuse), 0);
        // Lit means a life below 40; the next test shows that 40 itself is inert.
        EXPECT_EQ(P(fuse).life, 39);
        // Only the fuse is replaced. The spark is never updated here, so it does not fade between
        // trials.
        sim->KillPart(fuse);
    }
}

TEST_F(FusesTest, AFuseOfLifeFortyNeitherLightsNorBurnsDown)
{
    Spark(X + 1, Y);
    const int fuse = Place(PT_FUSE, X, Y);
    P(fuse).life = 40;
    // Both ways of lighting are offered at once, a spark beside the fuse and great heat, so that
    // only the life of 40 can be holding it back.
    P(fuse).temp = 2000.0f;
    for (int k = 0; k < 200; k++)
        Update(fuse);
    EXPECT_EQ(P(fuse).type, PT_FUSE);
    EXPECT_EQ(P(fuse).life, 40);
}

TEST_F(FusesTest, ALitFuseBurnsDownIntoPlasma)
{
    const int fuse = Place(PT_FUSE, X, Y);
    P(fuse).life = 39;
    int updates = 0;
    while (P(fuse).type == PT_FUSE && updates < 100)
    {
        // Counted before the call, so that the update which converts the fuse is included although
        // it ends the loop.
        updates++;
        if (Update(fuse))
            break;
    }
    EXPECT_EQ(updates, 40); // 39 updates counting down, then the conversion
    EXPECT_EQ(P(fuse).type, PT_PLSM);
    EXPECT_EQ(P(fuse).life, 50);
}

TEST_F(FusesTest, OneFrameOfPressureCrumblesAFuseFortyFramesLater)
{
    const int fuse = Place(PT_FUSE, X, Y);
    SetPressure(X, Y, 3.0f);
    Update(fuse);
    EXPECT_EQ(P(fuse).tmp, 39);
    // With the pressure gone, the countdown in tmp has to carry on by itself.
    SetPressure(X, Y, 0.0f);
    int later = 0;
    while (P(fuse).type == PT_FUSE && later < 100)
    {
        later++;
        Update(fuse);
    }
    // 39 updates bring tmp from 39 to 0 and one more turns the fuse into powder.
    EXPECT_EQ(later, 40);
    EXPECT_EQ(P(fuse).type, PT_FSEP);
}

TEST_F(FusesTest, AHotFuseLightsOnlyWithSomethingBesideIt)
{
    const int fuse = Place(PT_FUSE, X, Y);
    P(fuse).temp = 973.15f;
    for (int k = 0; k < 300; k++)
        Update(fuse);
    // Heat alone does nothing in an empty neighbourhood: the chance to light is taken per
    // neighbour, and there is none yet.
    EXPECT_EQ(P(fuse).life, 50);
    Place(PT_STNE, X - 2, Y + 2);
    int lit = 0;
    for (int trial = 0; trial < 400; trial++)
    {
        // A fuse that lit in the last trial would go on burning down, so each trial starts from an
        // unlit life again.
        P(fuse).life = 50;
        Update(fuse);
        lit += P(fuse).life == 39;
    }
    // 400 trials at 1 in 20 give 20 on average.
    EXPECT_NEAR(lit, 20, 12); // 1 in 20 for the one neighbour
}

TEST_F(FusesTest, HotPowderWithNothingNearNeverLightsButDoesBesideAParticle)
{
    const int powder = Place(PT_FSEP, X, Y);
    P(powder).temp = 673.15f;
    for (int k = 0; k < 500; k++)
        EXPECT_EQ(Update(powder), 0);
    EXPECT_EQ(P(powder).life, 50);
    Place(PT_STNE, X + 2, Y);
    int lit = 0;
    for (int trial = 0; trial < 600; trial++)
    {
        // Undoes a lighting in the trial before, as 600 independent tries at 1 in 15 are needed
        // for the expected 40.
        P(powder).life = 50;
        Update(powder);
        lit += P(powder).life == 39;
    }
    EXPECT_NEAR(lit, 40, 20); // 1 in 15
}

TEST_F(FusesTest, BurningPowderThrowsPlasmaAndEndsAsPlasma)
{
    const int powder = Place(PT_FSEP, X, Y);
    int thrown = 0;
    for (int trial = 0; trial < 500; trial++)
    {
        // Held at 20, the powder keeps burning through all the trials and never reaches the
        // conversion at 0.
        P(powder).life = 20;
        Update(powder);
        EXPECT_EQ(P(powder).life, 19);
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if (TYP(sim->pmap[Y + ry][X + rx]) == PT_PLSM)
                {
                    thrown++;
                    EXPECT_EQ(P(ID(sim->pmap[Y + ry][X + rx])).life, 50);
                    // Removing the plasma frees the cell for later throws and keeps the same
                    // particle from being counted again in the next trial.
                    sim->KillPart(ID(sim->pmap[Y + ry][X + rx]));
                }
    }
    EXPECT_NEAR(thrown, 50, 25); // 1 in 10
    // At life 0 the next update converts the powder and reports it by returning 1.
    P(powder).life = 0;
    EXPECT_EQ(Update(powder), 1);
    EXPECT_EQ(P(powder).type, PT_PLSM);
}

TEST_F(FusesTest, ACordSegmentLightsTheNextOnlyInItsLastBurningUpdate)
{
    for (const auto &[life, lights] : {std::pair{3, false}, std::pair{2, false}, std::pair{1, true}})
    {
        // The framework calls this once per test, so it is repeated by hand to give each life its
        // own scene.
        SetUp();
        SCOPED_TRACE(life);
        const int burning = Place(PT_IGNT, X, Y);
        P(burning).tmp = 1;
        P(burning).life = life;
        const int next = Place(PT_IGNT, X + 1, Y);
        // Only the unlit segment is updated: it lights itself by looking at its neighbour, whose
        // life therefore stays exactly as set.
        Update(next);
        EXPECT_EQ(P(next).tmp, lights ? 1 : 0);
    }
}

TEST_F(FusesTest, ACordSegmentBurnsThreeFramesAndIsRemoved)
{
    // Walled in by diamond, so that the fire it throws lands nowhere.
    const int cord = Place(PT_IGNT, X, Y);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(PT_DMND, X + rx, Y + ry);
    P(cord).tmp = 1;
    for (int frame = 1; frame <= 3; frame++)
    {
        StepFrame();
        ASSERT_EQ(P(cord).type, PT_IGNT);
        // The life reads 2, 1 and 0 after the three frames; at 0 the segment is still in its slot
        // until the next frame begins.
        EXPECT_EQ(P(cord).life, 3 - frame);
    }
    // Burnt out: removed as the next frame starts.
    sim->BeginFrame();
    EXPECT_EQ(P(cord).type, 0);
}

TEST_F(FusesTest, ABurningCordThrowsEmbersTwiceInThreeAndFireOtherwise)
{
    const int cord = Place(PT_IGNT, X, Y);
    P(cord).tmp = 1;
    int embers = 0, fires = 0;
    for (int trial = 0; trial < 900; trial++)
    {
        P(cord).life = 3;
        Update(cord);
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                const int r = sim->pmap[Y + ry][X + rx];
                if (TYP(r) == PT_EMBR)
                {
                    embers++;
                    EXPECT_EQ(P(ID(r)).life, 30);
                    EXPECT_FLOAT_EQ(P(ID(r)).temp, P(cord).temp + 126.85f);
                }
                fires += TYP(r) == PT_FIRE;
                // The cord's own cell is spared, while whatever was thrown is removed so that
                // every neighbour cell is free for the next trial.
                if ((rx || ry) && r)
                    sim->KillPart(ID(r));
            }
    }
    // The pick may land on the cord itself, where nothing is made (1 in 9).
    EXPECT_NEAR(embers, 900 * 2 / 3 * 8 / 9, 60);
    // Evaluated from left to right in integers: 300 fires, of which 8 in 9 find a free cell, make
    // 266. The embers come to 533 in the same way.
    EXPECT_NEAR(fires, 900 / 3 * 8 / 9, 45);
}
} // namespace
