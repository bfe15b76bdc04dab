// Clones and the converter: the capture scan, cloning, the breakable clone and
// conversion with its filter, LIFE rules and refused figures.
#include <gtest/gtest.h>

#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Drives one clone or converter at a fixed pixel through single CallUpdate steps, then reads back
// what it stored and what it made. A clone keeps the captured type in ctype and a detail of it in
// tmp: what lava is molten from, or the LIFE rule. A converter has its filter in tmp, so it packs
// the LIFE rule into ctype instead. Tests with several cases call SetUp again for each, because
// every case places particles on the same pixels.
constexpr int X = 300, Y = 300;

class ClonesTest : public FrameTest
{
protected:
    // A stick figure entered into pmap at once (creation leaves that to the rebuild).
    static int Figure(int type, int x, int y)
    {
        const int i = Place(type, x, y);
        // Without this entry the neighbour scan would not find the figure, and a test that expects
        // it to be refused would pass for the wrong reason.
        sim->pmap[y][x] = PMAP(i, type);
        return i;
    }

    static int Count(int type)
    {
        int count = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            count += P(i).type == type;
        return count;
    }
};

TEST_F(ClonesTest, ACloneTouchingOnlyClonesAndFiguresCapturesNothing)
{
    const int clone = Place(PT_CLNE, X, Y);
    Place(PT_CLNE, X - 1, Y - 1);
    Place(PT_BCLN, X - 1, Y);
    Place(PT_PCLN, X - 1, Y + 1);
    Place(PT_PBCN, X, Y - 1);
    Figure(PT_STKM, X, Y + 1);
    Figure(PT_STKM2, X + 1, Y);
    for (int k = 0; k < 3; k++)
        CallUpdate(*sim, clone);
    EXPECT_EQ(P(clone).ctype, 0);
}

// With x in the outer loop the left pixel (299, 301) is visited before the right one (301, 299);
// row by row it would be the other way round. Swapping the two types between the cases shows that
// position decides, not type.
TEST_F(ClonesTest, TheLaterCapturableNeighbourInVisitingOrderWins)
{
    struct Case
    {
        int left, right, captured;
    };
    for (const Case c : {Case{PT_SAND, PT_WATR, PT_WATR}, Case{PT_WATR, PT_SAND, PT_SAND}})
    {
        SetUp();
        const int clone = Place(PT_CLNE, X, Y);
        Place(c.left, X - 1, Y + 1);
        Place(c.right, X + 1, Y - 1);
        CallUpdate(*sim, clone);
        EXPECT_EQ(P(clone).ctype, c.captured);
    }
}

TEST_F(ClonesTest, APhotonOverTheClonesPixelIsCaptured)
{
    const int clone = Place(PT_CLNE, X, Y);
    // The clone already fills this pixel in pmap. Photons have a map of their own, so the scan has
    // to look there, and at its own pixel too.
    Place(PT_PHOT, X, Y);
    CallUpdate(*sim, clone);
    EXPECT_EQ(P(clone).ctype, PT_PHOT);
}

TEST_F(ClonesTest, CapturedLavaRemembersWhatItIsMoltenFrom)
{
    const int clone = Place(PT_CLNE, X, Y);
    const int lava = Place(PT_LAVA, X + 1, Y);
    P(lava).ctype = PT_STNE;
    CallUpdate(*sim, clone);
    ASSERT_EQ(P(clone).ctype, PT_LAVA);
    ASSERT_EQ(P(clone).tmp, PT_STNE);
    // From here on only lava made by the clone can be counted.
    sim->KillPart(lava);
    for (int k = 0; k < 30 && Count(PT_LAVA) == 0; k++)
        CallUpdate(*sim, clone);
    int made = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (P(i).type == PT_LAVA)
        {
            EXPECT_EQ(P(i).ctype, PT_STNE);
            made++;
        }
    // Without this check the loop above would pass with no lava at all.
    EXPECT_GT(made, 0);
}

TEST_F(ClonesTest, ACloneOfADisabledElementCapturesAnew)
{
    const int clone = Place(PT_CLNE, X, Y);
    P(clone).ctype = PT_WATR;
    // The stored ctype is set already, so it is the disabled record that makes the clone look for
    // a new element.
    sim->elements[PT_WATR].Enabled = 0;
    Place(PT_SAND, X, Y + 1);
    CallUpdate(*sim, clone);
    EXPECT_EQ(P(clone).ctype, PT_SAND);
}

TEST_F(ClonesTest, ACloneMakesItsElementInTheBlockAroundIt)
{
    const int clone = Place(PT_CLNE, X, Y);
    P(clone).ctype = PT_WATR;
    // With one pick among nine pixels per update, a given pixel stays unpicked through 100 updates
    // with chance (8/9)^100, about 8 in a million, so all eight free ones should be filled.
    for (int k = 0; k < 100; k++)
        CallUpdate(*sim, clone);
    int made = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (P(i).type == PT_WATR)
        {
            EXPECT_LE(std::abs(int(P(i).x) - X), 1);
            EXPECT_LE(std::abs(int(P(i).y) - Y), 1);
            made++;
        }
    EXPECT_EQ(made, 8);
}

TEST_F(ClonesTest, ALifeCloneMakesCellsOfItsRuleAndABadRuleCapturesAnew)
{
    const int clone = Place(PT_CLNE, X, Y);
    const int cell = Place(PT_LIFE, X + 1, Y + 1);
    P(cell).ctype = 5;
    CallUpdate(*sim, clone);
    ASSERT_EQ(P(clone).ctype, PT_LIFE);
    ASSERT_EQ(P(clone).tmp, 5);
    for (int k = 0; k < 40; k++)
        CallUpdate(*sim, clone);
    EXPECT_EQ(Count(PT_LIFE), 8);
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (P(i).type == PT_LIFE)
        {
            EXPECT_EQ(P(i).ctype, 5);
        }
    P(clone).tmp = 24;
    // The seven cells the clone made stay in place, so sand can win only if this corner is visited
    // after them.
    sim->KillPart(cell);
    Place(PT_SAND, X + 1, Y + 1);
    CallUpdate(*sim, clone);
    EXPECT_EQ(P(clone).ctype, PT_SAND);
}

TEST_F(ClonesTest, ALightningCloneFiresAboutOnceInThirtyUpdates)
{
    const int clone = Place(PT_CLNE, X, Y);
    P(clone).ctype = PT_LIGH;
    constexpr int updates = 3000;
    int made = 0;
    for (int k = 0; k < updates; k++)
    {
        const int before = Count(PT_LIGH);
        CallUpdate(*sim, clone);
        made += Count(PT_LIGH) > before;
        // A bolt left behind would block its pixel and lower the count of the following updates.
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type == PT_LIGH)
                sim->KillPart(i);
    }
    // 1 in 30, on one of the eight free pixels of nine: about 89.
    EXPECT_GT(made, 40);
    // The standard deviation is about 9, so both bounds lie more than five deviations from 89.
    EXPECT_LT(made, 150);
}

TEST_F(ClonesTest, ABreakableCloneBreaksLooseOnlyAboveFour)
{
    const int clone = Place(PT_BCLN, X, Y);
    // Exactly 4.0 is still held: neither life nor the air's velocity reaches the clone.
    SetPressure(X, Y, 4.0f);
    sim->velocityX[Y / CELL][X / CELL] = 2.0f;
    CallUpdate(*sim, clone);
    EXPECT_EQ(P(clone).life, 0);
    EXPECT_EQ(P(clone).vx, 0.0f);
    SetPressure(X, Y, 4.5f);
    CallUpdate(*sim, clone);
    EXPECT_GE(P(clone).life, 80);
    EXPECT_LE(P(clone).life, 119);
    // A tenth of the air velocity is taken over: 0.1 * 2.0.
    EXPECT_NEAR(P(clone).vx, 0.2f, 1e-6f);
}

TEST_F(ClonesTest, ALooseBreakableCloneIsGoneWhenItsLifeRunsOut)
{
    for (int x = X - 3; x <= X + 3; x++)
        Place(PT_DMND, x, Y + 1);
    const int clone = Place(PT_BCLN, X, Y);
    SetPressure(X, Y, 10.0f);
    CallUpdate(*sim, clone);
    // The life is drawn at random when the clone breaks loose, so the expected frame count has to
    // be read here.
    const int life = P(clone).life;
    int frames = 0;
    // The cap ends the loop if the clone never goes; 200 frames then fail the upper bound, since
    // life is at most 119.
    while (P(clone).type == PT_BCLN && frames < 200)
    {
        StepFrame();
        frames++;
    }
    EXPECT_GE(frames, life - 1);
    EXPECT_LE(frames, life + 1);
}

TEST_F(ClonesTest, AConverterSparesDiamondAndConverters)
{
    const int converter = Place(PT_CONV, X, Y);
    P(converter).ctype = PT_SAND;
    const int diamond = Place(PT_DMND, X - 1, Y);
    const int other = Place(PT_CONV, X + 1, Y);
    const int water = Place(PT_WATR, X, Y + 1);
    const int photon = Place(PT_PHOT, X, Y - 1);
    CallUpdate(*sim, converter);
    EXPECT_EQ(P(diamond).type, PT_DMND);
    EXPECT_EQ(P(other).type, PT_CONV);
    EXPECT_EQ(P(water).type, PT_SAND);
    EXPECT_EQ(P(photon).type, PT_SAND);
    EXPECT_EQ(P(converter).type, PT_CONV);
}

TEST_F(ClonesTest, AConverterWithAFilterConvertsOnlyThatType)
{
    const int converter = Place(PT_CONV, X, Y);
    P(converter).ctype = PT_WATR;
    // A type in tmp limits conversion to that type; the test above leaves tmp alone, and water and
    // photon both convert.
    P(converter).tmp = PT_SAND;
    const int sand = Place(PT_SAND, X - 1, Y);
    const int stone = Place(PT_STNE, X + 1, Y);
    CallUpdate(*sim, converter);
    EXPECT_EQ(P(sand).type, PT_WATR);
    EXPECT_EQ(P(stone).type, PT_STNE);
}

TEST_F(ClonesTest, AConverterCapturesAndSpreadsALifeRule)
{
    const int converter = Place(PT_CONV, X, Y);
    const int cell = Place(PT_LIFE, X + 1, Y);
    P(cell).ctype = 5;
    CallUpdate(*sim, converter);
    // Rule 5 adds 5 * 256 = 1280 to the type number; the second update must split the two again to
    // give the new cell its ctype.
    ASSERT_EQ(P(converter).ctype, PT_LIFE + 256 * 5);
    sim->KillPart(cell);
    const int sand = Place(PT_SAND, X, Y + 1);
    CallUpdate(*sim, converter);
    EXPECT_EQ(P(sand).type, PT_LIFE);
    EXPECT_EQ(P(sand).ctype, 5);
}

TEST_F(ClonesTest, AConverterNeverCapturesAConverterAndRecapturesABadLifeRule)
{
    const int converter = Place(PT_CONV, X, Y);
    Place(PT_CONV, X + 1, Y);
    CallUpdate(*sim, converter);
    EXPECT_EQ(P(converter).ctype, 0);
    // The type part is valid but 24 is refused as a rule, so the whole stored value is dropped and
    // the scan runs again.
    P(converter).ctype = PT_LIFE + 256 * 24;
    Place(PT_SAND, X - 1, Y);
    CallUpdate(*sim, converter);
    EXPECT_EQ(P(converter).ctype, PT_SAND);
}

TEST_F(ClonesTest, AConverterToFightersLeavesTheSandWhenNoFighterRecordIsFree)
{
    for (bool full : {true, false})
    {
        SetUp();
        SCOPED_TRACE(full);
        // The case with free records comes second and needs SetUp to undo what is filled here.
        if (full)
        {
            for (StickmanState &fighter : sim->fighters)
                fighter.spawned = 1;
            sim->fighterCount = 100;
        }
        const int converter = Place(PT_CONV, X, Y);
        P(converter).ctype = PT_FIGH;
        const int sand = Place(PT_SAND, X + 1, Y);
        CallUpdate(*sim, converter);
        // A refused fighter must leave the sand as it was, so the converter may not remove its
        // target before creation has succeeded.
        EXPECT_EQ(P(sand).type, full ? PT_SAND : PT_FIGH);
        EXPECT_EQ(P(converter).type, PT_CONV);
    }
}
} // namespace
