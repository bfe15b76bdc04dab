// Powered clones: learning, switching, cloning photons, life and lightning, and the
// breakable clone's end.
#include <gtest/gtest.h>

#include "simulation/elements/ElectricityFixture.h"

namespace
{
// Adds a count over the clone's surroundings, the place where the powered clones in these tests
// put what they make.
class CloneTest : public ElectricityTest
{
protected:
    // Particles of the type in the 3 x 3 block around (X, Y).
    static int CountAround(int type, bool photons = false)
    {
        int n = 0;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                n += TYP((photons ? sim->photons : sim->pmap)[Y + dy][X + dx]) == type;
        return n;
    }
};

TEST_F(CloneTest, LearnsWaterWhileOffAndClonesItOnceSwitchedOn)
{
    const int clone = Place(PT_PCLN, X, Y);
    Place(PT_WATR, X + 1, Y);
    Update(clone);
    EXPECT_EQ(P(clone).ctype, PT_WATR);
    EXPECT_EQ(P(clone).life, 0);
    EXPECT_EQ(CountAround(PT_WATR), 1) << "off: nothing made";

    // The spark sits two pixels from the clone, so it can switch it on without taking one of the
    // eight neighbouring pixels needed for the copies.
    const int spark = SparkOn(PT_PSCN, X - 2, Y);
    Update(clone);
    EXPECT_EQ(P(clone).life, 10);
    // One water particle was placed by hand, so one frame can bring the count to 2 at most. The
    // try picks a spot at random and may fail, which is why 1 is accepted too.
    EXPECT_LE(CountAround(PT_WATR), 2) << "one try a frame";
    P(spark).life = 0; // spent: the clone stays on by itself
    for (int k = 0; k < 50; k++)
        Update(clone);
    EXPECT_EQ(P(clone).life, 10);
    EXPECT_GT(CountAround(PT_WATR), 4);
}

TEST_F(CloneTest, NeverLearnsClonesOrSparks)
{
    for (int type : {PT_PCLN, PT_CLNE, PT_BCLN, PT_PBCN, PT_PSCN, PT_NSCN})
    {
        // Clears the field for each type. Otherwise the clone and neighbour of the previous round
        // would still occupy the same pixels.
        SetUp();
        const int clone = Place(PT_PCLN, X, Y);
        Place(type, X + 1, Y);
        Update(clone);
        EXPECT_EQ(P(clone).ctype, 0) << type;
    }
    SetUp();
    const int clone = Place(PT_PCLN, X, Y);
    SparkOn(PT_METL, X + 1, Y);
    Update(clone);
    EXPECT_EQ(P(clone).ctype, 0) << "a spark";
}

TEST_F(CloneTest, ClonesPhotonsInAllEightDirectionsAtSpeedThree)
{
    const int clone = Place(PT_PCLN, X, Y);
    P(clone).ctype = PT_PHOT;
    P(clone).life = 10;
    Update(clone);
    ASSERT_EQ(CountAround(PT_PHOT, true), 8);
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
        {
            if (!dx && !dy)
                continue;
            const int n = ID(sim->photons[Y + dy][X + dx]);
            // Speed is 3 along each axis, not along the path: a photon going diagonally gets (3,
            // 3) and so covers more distance than one going straight.
            EXPECT_FLOAT_EQ(P(n).vx, 3.0f * dx);
            EXPECT_FLOAT_EQ(P(n).vy, 3.0f * dy);
            // A photon with a higher index than the clone would still have its turn in the same
            // pass over the particles. The flag holds it back for that turn, so it doesn't move in
            // the frame it is made.
            EXPECT_EQ((P(n).flags & FLAG_SKIPMOVE) != 0, n > clone);
        }
}

TEST_F(CloneTest, LifeFillsTheBlockWithItsLifeType)
{
    const int clone = Place(PT_PCLN, X, Y);
    P(clone).ctype = PT_LIFE;
    // The clone keeps the life type in tmp, and the new particles carry it in ctype. One update
    // fills all eight pixels around the clone.
    P(clone).tmp = 3;
    P(clone).life = 10;
    Update(clone);
    EXPECT_EQ(CountAround(PT_LIFE), 8);
    EXPECT_EQ(At(X + 1, Y + 1).ctype, 3);
}

TEST_F(CloneTest, LightningIsClonedAboutOnceIn30Frames)
{
    const int clone = Place(PT_PCLN, X, Y);
    P(clone).ctype = PT_LIGH;
    P(clone).life = 10;
    int bolts = 0;
    const int updates = 3000;
    for (int k = 0; k < updates; k++)
    {
        Update(clone);
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (TYP(sim->pmap[Y + dy][X + dx]) == PT_LIGH)
                {
                    // Each bolt is removed at once, so it is counted only once and its pixel is
                    // free for the next try.
                    sim->KillPart(ID(sim->pmap[Y + dy][X + dx]));
                    bolts++;
                }
    }
    // 3000 / 30 = 100, less the tries that land on the clone itself (1 in 9).
    EXPECT_GT(bolts, 55);
    EXPECT_LT(bolts, 140);
}

TEST_F(CloneTest, LavaClonesRememberWhatTheyMeltFrom)
{
    const int clone = Place(PT_PCLN, X, Y);
    Place(PT_LAVA, X + 1, Y);
    sim->parts[ID(sim->pmap[Y][X + 1])].ctype = PT_METL;
    Update(clone);
    // Lava needs two values: the clone stores lava itself in ctype and the metal it came from in
    // tmp. Copies get the metal back as their own ctype.
    ASSERT_EQ(P(clone).ctype, PT_LAVA);
    EXPECT_EQ(P(clone).tmp, PT_METL);
    P(clone).life = 10;
    for (int k = 0; k < 30; k++)
        Update(clone);
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx || dy) && TYP(sim->pmap[Y + dy][X + dx]) == PT_LAVA)
            {
                EXPECT_EQ(At(X + dx, Y + dy).ctype, PT_METL);
            }
}

// The delay before breaking varies, so five runs are checked against the range and not against one
// number.
TEST_F(CloneTest, BreakableCloneBreaksWithin80To119FramesUnderPressure)
{
    for (int run = 0; run < 5; run++)
    {
        SetUp();
        const int clone = Place(PT_PBCN, X, Y);
        SetPressure(X, Y, 5.0f);
        int frames = 0;
        // The update that breaks the clone returns 1 and isn't counted. Breaking in update 80
        // gives 79 frames, and breaking in update 119 gives 118. The limit of 200 ends the loop if
        // it never breaks.
        while (frames < 200 && Update(clone) == 0)
            frames++;
        EXPECT_GE(frames, 79) << run;
        EXPECT_LE(frames, 118) << run;
        EXPECT_EQ(P(clone).type, 0);
        EXPECT_EQ(sim->pmap[Y][X], 0);
    }
}

TEST_F(CloneTest, BreakableCloneStaysAtPressureFour)
{
    const int clone = Place(PT_PBCN, X, Y);
    SetPressure(X, Y, 4.0f);
    // Pressure 4 itself is not enough. 200 updates are well past the 119 that the longest delay
    // takes, and tmp2 still at 0 shows that no countdown began.
    for (int k = 0; k < 200; k++)
        ASSERT_EQ(Update(clone), 0);
    EXPECT_EQ(P(clone).tmp2, 0);
}

TEST_F(CloneTest, BreakableCloneWithAnUnusableLifeTypeLearnsAgain)
{
    const int clone = Place(PT_PBCN, X, Y);
    P(clone).ctype = PT_LIFE;
    // With 30 as the life type there is nothing usable to clone, so the stored LIFE counts as not
    // learned and the dust beside it takes its place.
    P(clone).tmp = 30;
    Place(PT_DUST, X + 1, Y);
    Update(clone);
    EXPECT_EQ(P(clone).ctype, PT_DUST);
}

TEST_F(CloneTest, BreakableCloneBlockSwitchesLikeAPump)
{
    const int a = Place(PT_PBCN, X, Y);
    const int b = Place(PT_PBCN, X + 2, Y);
    P(a).life = 10;
    Update(a);
    EXPECT_EQ(P(b).life, 10);
    // The spark is next to b but three pixels from a, so its update lowers only b, from 10 to 9.
    // Then a finds the 9 in its neighbour and takes it over, which is how switching off travels
    // through a block.
    const int spark = SparkOn(PT_NSCN, X + 3, Y);
    Update(spark);
    EXPECT_EQ(P(b).life, 9);
    Update(a);
    EXPECT_EQ(P(a).life, 9);
}
} // namespace
