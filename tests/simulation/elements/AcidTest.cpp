// ACID: dissolving by Hardness, weak acid dying on contact, glass in between,
// explosives, sharing strength, and the strength-dependent colour.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"

namespace
{
using AcidTest = ElementUpdateTest;

// An update returns 0 while the particle lives on and 1 once it has died. Full strength 75
// outlasts 300 updates beside stone that can't dissolve, while strength 50 dies in the first one
// and leaves the stone alone.
TEST_F(AcidTest, HardnessZeroNeverDissolvesAndWeakAcidDiesOnContact)
{
    sim->elements[PT_STNE].Hardness = 0;
    const int acid = Place(PT_ACID, 100, 100);
    const int stone = Place(PT_STNE, 101, 101);
    EXPECT_EQ(P(acid).life, 75);
    for (int k = 0; k < 300; k++)
        ASSERT_EQ(RunUpdate(acid), 0);
    EXPECT_EQ(P(acid).life, 75);
    EXPECT_FLOAT_EQ(P(acid).temp, 295.15f);
    EXPECT_EQ(P(stone).type, PT_STNE);

    P(acid).life = 50;
    EXPECT_EQ(RunUpdate(acid), 1);
    EXPECT_EQ(P(acid).type, 0);
    EXPECT_EQ(TypeAt(100, 100), 0);
    EXPECT_EQ(P(stone).type, PT_STNE);
}

TEST_F(AcidTest, DissolvesWithChanceHardnessInAThousandAndWarms)
{
    sim->elements[PT_STNE].Hardness = 50;
    int unchanged = 0;
    // The stone is two pixels away, which is still within reach. Hardness 50 gives 50 in 1000, so
    // about 200 of 4000 trials should dissolve it; the bounds of 100 and 400 leave room for
    // chance.
    const int dissolved = CountTrials(
        4000, [] { Place(PT_ACID, 100, 100); Place(PT_STNE, 98, 100); },
        [&]
        {
            Particle &acid = At(100, 100);
            RunUpdate(ID(sim->pmap[100][100]));
            if (TypeAt(98, 100) == PT_STNE)
            {
                // Counts failed rolls that left strength and temperature exactly as they were. The
                // sum at the end then proves that no failed roll had a side effect.
                unchanged += acid.life == 75 && acid.temp == 295.15f;
                return false;
            }
            EXPECT_EQ(acid.life, 74);
            EXPECT_FLOAT_EQ(acid.temp, 295.15f + 70.0f); // (60 - 50) × 7
            return true;
        });
    EXPECT_GT(dissolved, 4000 * 50 / 1000 / 2);
    EXPECT_LT(dissolved, 4000 * 50 / 1000 * 2);
    EXPECT_EQ(unchanged + dissolved, 4000);
}

TEST_F(AcidTest, GlassExactlyBetweenStopsDissolving)
{
    // Hardness 1000 makes every roll succeed; glass itself is left alone here.
    sim->elements[PT_STNE].Hardness = 1000;
    sim->elements[PT_GLAS].Hardness = 0;
    const int acid = Place(PT_ACID, 100, 100);
    const int stone = Place(PT_STNE, 102, 100);
    Place(PT_GLAS, 101, 100);
    RunUpdate(acid);
    EXPECT_EQ(P(stone).type, PT_STNE);
    EXPECT_EQ(P(acid).life, 75);

    sim->KillPart(ID(sim->pmap[100][101]));
    RunUpdate(acid);
    EXPECT_EQ(TypeAt(102, 100), 0);
    EXPECT_EQ(P(acid).life, 74);
    EXPECT_FLOAT_EQ(P(acid).temp, 295.15f); // nothing for Hardness of 60 or more
}

TEST_F(AcidTest, ExplosivesTurnBothToFireWhichLaterMatterPutsOut)
{
    const int acid = Place(PT_ACID, 100, 100);
    const int powder = Place(PT_GUNP, 99, 100);
    // Returns 0 although the acid is gone as a type: the particle itself lives on as fire in the
    // same slot.
    EXPECT_EQ(RunUpdate(acid), 0);
    for (const int i : {acid, powder})
    {
        EXPECT_EQ(P(i).type, PT_FIRE) << i;
        EXPECT_EQ(P(i).life, 4) << i;
    }

    ClearAround(100, 100, 2);
    const int second = Place(PT_ACID, 100, 100);
    const int nitro = Place(PT_NITR, 99, 100);
    Place(PT_STNE, 101, 100); // later in the scan
    // The scan doesn't stop at the explosive. The acid becomes fire at x = 99, goes on to the
    // stone at x = 101 and is removed there, so this update returns 1. The explosive still burns.
    EXPECT_EQ(RunUpdate(second), 1);
    EXPECT_EQ(P(second).type, 0);
    EXPECT_EQ(P(nitro).type, PT_FIRE);
}

TEST_F(AcidTest, StrengthSharingMovesHalfTheDifferenceOrSwapsByOne)
{
    struct Case
    {
        int own, other;
        int oneDrawOwn, oneDrawOther; // after one successful draw
        int twoDrawsOwn, twoDrawsOther;
    };
    // From 75 and 70 the difference is 5, so 5 / 2 = 2 moves and gives 73 and 72. A second draw
    // finds a difference of 1, whose half is 0, and moves 1 instead: 72 and 73. From 71 and 70 one
    // draw gives 70 and 71, and a second changes nothing, since the acid no longer has the larger
    // share.
    for (const Case c : {Case{75, 70, 73, 72, 72, 73}, Case{71, 70, 70, 71, 70, 71}})
    {
        SCOPED_TRACE(c.own);
        int shared = 0;
        CountTrials(
            3000, [] { Place(PT_ACID, 100, 100); Place(PT_ACID, 101, 100); },
            [&]
            {
                Particle &self = At(100, 100), &other = At(101, 100);
                self.life = c.own;
                other.life = c.other;
                RunUpdate(ID(sim->pmap[100][100]));
                const bool none = self.life == c.own && other.life == c.other;
                const bool one = self.life == c.oneDrawOwn && other.life == c.oneDrawOther;
                const bool two = self.life == c.twoDrawsOwn && other.life == c.twoDrawsOther;
                EXPECT_TRUE(none || one || two) << self.life << " " << other.life;
                shared += !none;
                // The trial counter's own result isn't used here; shared does the counting. About
                // 3000 * 2 / 25 = 240 trials should share, with 120 to 480 accepted.
                return false;
            });
        // Each of the two draws lands on the neighbour with chance 1 in 25.
        EXPECT_GT(shared, 3000 * 2 / 25 / 2);
        EXPECT_LT(shared, 3000 * 2 / 25 * 2);
    }
}

TEST_F(AcidTest, ColourGrowsWithStrength)
{
    struct Case
    {
        int life, r, g, b;
    };
    // The added amounts fit s = 3 x (life - 49), with red 4s, green s and blue 2s. Life 60 gives s
    // = 33, so 132, 33 and 66. Life counts up to 75, where s = 78, and s doesn't fall below 1,
    // which is why 30 and -5 look the same.
    for (const Case c : {Case{75, 312, 78, 156}, Case{200, 312, 78, 156}, Case{60, 132, 33, 66},
                         Case{30, 4, 1, 2}, Case{-5, 4, 1, 2}})
    {
        SCOPED_TRACE(c.life);
        Particle p{};
        p.type = PT_ACID;
        p.life = c.life;
        const Look look = Draw(p);
        EXPECT_EQ(look.colourR, 0xED + c.r);
        EXPECT_EQ(look.colourG, 0x55 + c.g);
        EXPECT_EQ(look.colourB, 0xFF + c.b);
        EXPECT_EQ(look.pixelMode, PMODE_FLAT | PMODE_BLUR);
        // The look depends on the particle's life, so one result can't be kept and reused for the
        // whole type.
        EXPECT_EQ(look.cached, 0);
    }
}
} // namespace
