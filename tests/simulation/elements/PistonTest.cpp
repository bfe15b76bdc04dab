// Pistons and frames: the trigger, the walk, extending and retracting, stack limits
// and frames moved as one.
#include <gtest/gtest.h>

#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementGraphicsCall.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Bases stand side by side on row Y, a spark is set near one of them, and that base's update is
// called directly. Bases have life 0 and arm pixels life 1, which is how the helpers tell them
// apart. The update walks from the sparked base along the row and acts at its far end, growing or
// shrinking the arm together with the stack in front. Directly entered sparks do not age between
// calls, so one spark triggers every call; the test with real sparks runs whole frames instead.
constexpr int Y = 94;

class PistonTest : public FrameTest
{
protected:
    // A spark of this conductor at (x, y), its life as given, entered directly.
    static int Spark(int conductor, int x, int y, int life = 3)
    {
        const int i = Place(conductor, x, y);
        P(i).type = PT_SPRK;
        P(i).ctype = conductor;
        P(i).life = life;
        // The map entry carries the type as well as the index, so it has to be rewritten after the
        // particle was changed by hand.
        sim->pmap[y][x] = PMAP(i, PT_SPRK);
        return i;
    }

    // Bases at x .. x + count - 1 on row Y; returns the first.
    static int Bases(int x, int count)
    {
        int first = -1;
        for (int k = 0; k < count; k++)
        {
            const int i = Place(PT_PSTN, x + k, Y);
            first = k ? first : i;
        }
        return first;
    }

    static int TypeAt(int x, int y) { return TYP(sim->pmap[y][x]); }

    static bool IsArm(int x, int y)
    {
        return TypeAt(x, y) == PT_PSTN && P(ID(sim->pmap[y][x])).life == 1;
    }

    // Scans the particle list instead of the row, so an arm grown in a wrong place is counted too.
    static int Arms()
    {
        int count = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            count += P(i).type == PT_PSTN && P(i).life;
        return count;
    }
};

TEST_F(PistonTest, ALoneBaseNeverActs)
{
    const int base = Place(PT_PSTN, 100, Y);
    Place(PT_SAND, 101, Y);
    Spark(PT_PSCN, 100, Y + 1);
    EXPECT_EQ(CallUpdate(*sim, base), 0);
    EXPECT_EQ(Arms(), 0);
    EXPECT_EQ(TypeAt(101, Y), PT_SAND);
}

TEST_F(PistonTest, EachPscnSparkGrowsTheArmOnePixelAndPushesTheStack)
{
    const int base = Bases(100, 2);
    for (int x = 102; x < 105; x++)
        Place(PT_SAND, x, Y);
    Spark(PT_PSCN, 100, Y + 1);
    for (int spark = 1; spark <= 3; spark++)
    {
        SCOPED_TRACE(spark);
        EXPECT_EQ(CallUpdate(*sim, base), 0);
        EXPECT_EQ(Arms(), spark);
        // After n calls the arm covers 102 to 101 + n and the three grains sit right behind it,
        // with the pixel after them empty.
        for (int k = 0; k < spark; k++)
            EXPECT_TRUE(IsArm(102 + k, Y));
        for (int x = 102 + spark; x < 105 + spark; x++)
            EXPECT_EQ(TypeAt(x, Y), PT_SAND) << x;
        EXPECT_EQ(TypeAt(105 + spark, Y), 0);
    }
}

TEST_F(PistonTest, SparkingTheOtherBaseGrowsTheArmTheOtherWay)
{
    Bases(100, 2);
    // From base 101 the walk crosses base 100 and comes out at 99, so the arm grows to the left.
    const int other = ID(sim->pmap[Y][101]);
    Place(PT_SAND, 99, Y);
    Spark(PT_PSCN, 101, Y - 1);
    CallUpdate(*sim, other);
    EXPECT_TRUE(IsArm(99, Y));
    EXPECT_EQ(TypeAt(98, Y), PT_SAND);
    EXPECT_EQ(Arms(), 1);
}

TEST_F(PistonTest, AWarmerBaseExtendsFurther)
{
    const int base = Bases(100, 2);
    P(base).temp = 303.15f; // 3 instead of 1
    Spark(PT_PSCN, 100, Y + 1);
    CallUpdate(*sim, base);
    // Each base adds its share and one is taken off the sum. At the default temperature two bases
    // therefore reach 1 pixel and four reach 3, while a single base reaches 0 and never acts.
    EXPECT_EQ(Arms(), 3); // -1 + 3 + 1
}

TEST_F(PistonTest, ARetractSparkPullsTheArmInAndDragsTheTouchingStack)
{
    const int base = Bases(100, 2);
    for (int x = 102; x < 105; x++)
        Place(PT_SAND, x, Y);
    const int spark = Spark(PT_PSCN, 100, Y + 1);
    CallUpdate(*sim, base);
    CallUpdate(*sim, base); // arm 102..103, sand 104..106
    // The same spark now reads as NSCN and retracts. The arm shrinks by one pixel and the three
    // grains follow to 103 to 105, leaving 106 empty.
    P(spark).ctype = PT_NSCN;
    CallUpdate(*sim, base);
    EXPECT_EQ(Arms(), 1);
    EXPECT_TRUE(IsArm(102, Y));
    for (int x = 103; x < 106; x++)
        EXPECT_EQ(TypeAt(x, Y), PT_SAND) << x;
    EXPECT_EQ(TypeAt(106, Y), 0);
}

TEST_F(PistonTest, OnlyASparkOfLifeThreeTriggers)
{
    const int base = Bases(100, 2);
    for (int life : {4, 2, 1})
    {
        SCOPED_TRACE(life);
        // The spark is two pixels below the base, a distance from which the frame test further
        // down does extend, so here its life alone prevents the action.
        const int spark = Spark(PT_PSCN, 100, Y + 2, life);
        CallUpdate(*sim, base);
        EXPECT_EQ(Arms(), 0);
        sim->KillPart(spark);
    }
}

// A tmp of zero means the default limit, which lets 31 grains through and stops 32; another value
// replaces it, so 3 lets three through and stops four. A refused push moves nothing at all.
struct BlockedCase
{
    const char *name;
    int tmp;        // the piston's stack limit
    int sand;       // sand cells in a row from the front
    int wallX;      // a WALL cell holding this pixel; 0 none
    int blockAfter; // a STNE after the sand, with the piston's ctype STNE; 0 none
    bool pushed;
};

TEST_F(PistonTest, StacksTooLongBlockedByWallsOrTheBlockTypeAreNotPushed)
{
    const BlockedCase cases[] = {
        {"31 grains by default", 0, 31, 0, 0, true},
        {"32 grains by default", 0, 32, 0, 0, false},
        {"3 grains with tmp 3", 3, 3, 0, 0, true},
        {"4 grains with tmp 3", 3, 4, 0, 0, false},
        {"a wall before a gap", 0, 2, 104, 0, false},
        {"the block type before a gap", 0, 2, 0, PT_STNE, false},
    };
    for (const BlockedCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        const int base = Bases(100, 2);
        P(base).tmp = c.tmp;
        for (int x = 102; x < 102 + c.sand; x++)
            Place(PT_SAND, x, Y);
        // With two grains at 102 and 103, the wall or the block type stands right behind them at
        // 104. There is free room beyond, so a refusal comes from the obstacle and not from a lack
        // of space.
        if (c.wallX)
            SetWall(c.wallX / CELL, Y / CELL, WL_WALL);
        if (c.blockAfter)
        {
            Place(c.blockAfter, 102 + c.sand, Y);
            P(base).ctype = c.blockAfter;
        }
        Spark(PT_PSCN, 100, Y + 1);
        CallUpdate(*sim, base);
        EXPECT_EQ(Arms(), c.pushed ? 1 : 0);
        EXPECT_EQ(TypeAt(102, Y), c.pushed ? PT_PSTN : PT_SAND);
    }
}

TEST_F(PistonTest, AWalkReachingTheAreaEdgeDoesNothingThatWay)
{
    // The bases fill the row up to the last pixel, so the walk finds no end to grow from. The
    // particle count shows that nothing was created elsewhere.
    constexpr int left = XRES - 6;
    for (int x = left; x < XRES; x++)
        Place(PT_PSTN, x, Y);
    Spark(PT_PSCN, left, Y + 1);
    const int before = sim->elementCount[PT_PSTN];
    CallUpdate(*sim, ID(sim->pmap[Y][left]));
    EXPECT_EQ(Arms(), 0);
    EXPECT_EQ(sim->elementCount[PT_PSTN], before);
    EXPECT_EQ(TypeAt(left - 1, Y), 0);
}

TEST_F(PistonTest, AFrameLineMovesAsOneByTheSmallestDistanceItsStacksAllow)
{
    const int base = Bases(100, 4); // extends 3 a spark
    for (int y = Y - 2; y <= Y + 2; y++)
        Place(PT_FRME, 104, y);
    Place(PT_SAND, 105, Y);
    Place(PT_SAND, 105, Y + 2);
    Place(PT_SAND, 106, Y + 2);
    // The piston wants 3 pixels and row Y has room for them, but on row Y + 2 the grains at 105
    // and 106 have just 107 before the wall. The whole frame therefore moves by 1. The assertion
    // below makes sure that the wall's cell does not reach into row Y + 1.
    SetWall(108 / CELL, (Y + 2) / CELL, WL_WALL); // one free pixel ahead of row Y + 2
    ASSERT_NE((Y + 1) / CELL, (Y + 2) / CELL);
    Spark(PT_PSCN, 100, Y + 1);
    CallUpdate(*sim, base);
    for (int y = Y - 2; y <= Y + 2; y++)
    {
        EXPECT_EQ(TypeAt(104, y), y == Y ? PT_PSTN : 0) << y;
        EXPECT_EQ(TypeAt(105, y), PT_FRME) << y;
    }
    EXPECT_EQ(TypeAt(106, Y), PT_SAND);
    EXPECT_EQ(TypeAt(106, Y + 2), PT_SAND);
    EXPECT_EQ(TypeAt(107, Y + 2), PT_SAND);
    EXPECT_EQ(Arms(), 1);
}

TEST_F(PistonTest, ANonStickyFrameLeavesWhatIsInFrontBehindAStickyOneDragsIt)
{
    for (int frameTmp : {0, 1})
    {
        SetUp();
        SCOPED_TRACE(frameTmp);
        const int base = Bases(100, 2);
        for (int y = Y - 1; y <= Y + 1; y++)
            P(Place(PT_FRME, 102, y)).tmp = frameTmp;
        Place(PT_SAND, 103, Y);
        const int spark = Spark(PT_PSCN, 100, Y + 2);
        CallUpdate(*sim, base);
        ASSERT_EQ(TypeAt(103, Y), PT_FRME);
        ASSERT_EQ(TypeAt(104, Y), PT_SAND);
        P(spark).ctype = PT_NSCN;
        CallUpdate(*sim, base);
        EXPECT_EQ(Arms(), 0);
        for (int y = Y - 1; y <= Y + 1; y++)
            EXPECT_EQ(TypeAt(102, y), PT_FRME) << y;
        EXPECT_EQ(TypeAt(103, Y), frameTmp == 0 ? PT_SAND : 0);
        EXPECT_EQ(TypeAt(104, Y), frameTmp == 0 ? 0 : PT_SAND);
    }
}

struct LoopSparkCase
{
    int conductor;
    bool extends;
};

// Real sparks through the particle loop: each reaches life 3 once and acts once.
TEST_F(PistonTest, RealSparksOnPscnExtendAndOnNscnOrMetalRetract)
{
    for (const LoopSparkCase c : {LoopSparkCase{PT_PSCN, true}, LoopSparkCase{PT_NSCN, false},
                                  LoopSparkCase{PT_METL, false}})
    {
        SetUp();
        SCOPED_TRACE(c.conductor);
        Bases(100, 2);
        // Frames really run here, so the sand needs a floor to stay on row Y.
        for (int x = 101; x < 110; x++)
            Place(PT_DMND, x, Y + 1);
        if (!c.extends)
            P(Place(PT_PSTN, 102, Y)).life = 1;
        Place(PT_SAND, c.extends ? 102 : 103, Y);
        Place(c.conductor, 100, Y + 1);
        ASSERT_GE(sim->CreatePart(-1, 100, Y + 1, PT_SPRK), 0);
        // Twelve frames let the spark pass through life 3. Exactly one arm, or none left, shows
        // that it acted a single time.
        for (int frame = 0; frame < 12; frame++)
            StepFrame();
        EXPECT_EQ(Arms(), c.extends ? 1 : 0);
        EXPECT_EQ(TypeAt(c.extends ? 103 : 102, Y), PT_SAND);
        EXPECT_EQ(TypeAt(c.extends ? 102 : 103, Y), c.extends ? PT_PSTN : 0);
    }
}

TEST_F(PistonTest, ArmsDrawDarkerAndNonStickyFramesBrighter)
{
    struct Case
    {
        int type, life, tmp, r, g, b;
    };
    for (const Case c : {Case{PT_PSTN, 0, 0, 100, 100, 100}, Case{PT_PSTN, 1, 0, 40, 40, 100},
                         Case{PT_FRME, 0, 0, 100, 100, 100}, Case{PT_FRME, 0, 1, 130, 130, 130}})
    {
        // A bare record is enough, as the expected colours depend on type, life and tmp. An arm
        // loses red and green but keeps its blue of 100.
        Particle p{};
        p.type = c.type;
        p.life = c.life;
        p.tmp = c.tmp;
        const GraphicsOutputs o = DrawParticle(*sim, nullptr, p);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.r, c.r);
        EXPECT_EQ(o.g, c.g);
        EXPECT_EQ(o.b, c.b);
    }
}

TEST_F(PistonTest, EveryArmTakesTheBaseDecorationDarkened)
{
    const int base = Bases(100, 2);
    P(base).dcolour = 0x80FF3010;
    Spark(PT_PSCN, 100, Y + 1);
    CallUpdate(*sim, base);
    ASSERT_TRUE(IsArm(102, Y));
    // Each colour channel drops by 0x3C and stops at zero: FF becomes C3, while 30 and 10 become
    // 00. The alpha byte 80 is kept.
    EXPECT_EQ(P(ID(sim->pmap[Y][102])).dcolour, 0x80C30000u);
}
} // namespace
