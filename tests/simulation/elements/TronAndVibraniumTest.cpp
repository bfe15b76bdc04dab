// TRON light trails and vibranium.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Renderer.h"
#include "simulation/elements/ElectricityFixture.h"
#include "simulation/elements/Element_TRON.h"

namespace
{
// Drives TRON heads and vibranium through whole frames or single updates and checks the state they
// leave. A TRON packs its flags and direction into tmp, its remaining time into life and its trail
// length into tmp2; vibranium keeps its charge in tmp and its countdown in life. StepFrame is used
// where the frame's own lowering of life matters, Update where one particle's step is examined
// alone. Random turns would make the paths unpredictable, so Head sets this bit in tmp to switch
// them off.
constexpr int TRON_NORANDOM = 0x10000;

class TronAndVibraniumTest : public ElectricityTest
{
protected:
    // A new TRON head at (x, y) heading in this direction, without random turns.
    static int Head(int x, int y, int direction)
    {
        const int i = sim->CreatePart(-1, x, y, PT_TRON);
        EXPECT_GE(i, 0);
        // Bits 5 and 6 hold the direction, so the old value is masked out before the new one goes
        // in: direction 2, to the right, becomes 0x40. The other flags from creation stay.
        P(i).tmp = (P(i).tmp & ~0x60) | (direction << 5) | TRON_NORANDOM;
        return i;
    }

    // The position of the only TRON head, or (-1, -1).
    static std::pair<int, int> HeadPosition()
    {
        // Bit 0 of tmp tells the head from the bodies behind it. The first match is returned, so
        // this is meaningful only with a single head.
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type == PT_TRON && (P(i).tmp & 1))
                return {int(P(i).x + 0.5f), int(P(i).y + 0.5f)};
        return {-1, -1};
    }
};

// --- TRON ---

TEST_F(TronAndVibraniumTest, AHeadMovesOneCellAFrameLeavingBodiesThatLastFourFrames)
{
    Head(X, Y, 2);
    for (int frame = 1; frame <= 6; frame++)
    {
        StepFrame();
        EXPECT_EQ(HeadPosition(), std::pair(X + frame, Y)) << "frame " << frame;
        EXPECT_EQ(TypeAt(X, Y), frame <= 4 ? PT_TRON : 0) << "frame " << frame;
    }
    // After six frames the head is at X + 6 and this body was left by the last move, so it still
    // has its full life of 4.
    EXPECT_EQ(At(X + 5, Y).life, 4);
    EXPECT_EQ(At(X + 5, Y).tmp & 1, 0);
}

// Each frame lowers life by one, yet the head gains one net per move. On reaching 100 it restarts
// at 7 and the trail grows from 4 to 5, unless bit 0x2 of tmp forbids growth.
TEST_F(TronAndVibraniumTest, AHeadsLifeRisesAMoveAndAtOneHundredTheTrailGrows)
{
    const int head = Head(X, Y, 2);
    const int startLife = P(head).life;
    for (int frame = 0; frame < 3; frame++)
        StepFrame();
    EXPECT_EQ(At(X + 3, Y).life, startLife + 3);

    for (const bool noGrowth : {false, true})
    {
        sim->Clear();
        const int i = Head(X, Y, 2);
        P(i).life = 101; // 100 when the frame has lowered it
        if (noGrowth)
            P(i).tmp |= 0x2;
        StepFrame();
        const Particle &next = At(X + 1, Y);
        EXPECT_EQ(next.tmp2, noGrowth ? 4 : 5);
        EXPECT_EQ(next.life, 7);
        EXPECT_EQ(P(i).life, noGrowth ? 4 : 5); // the body lasts the trail's length
    }
}

TEST_F(TronAndVibraniumTest, AHeadFacingAWallTurnsToTheSideWithMoreRoom)
{
    struct Case
    {
        const char *name;
        bool blockUp, blockDown;
        int expectedX, expectedY;
    };
    // Heading right, with a wall ahead; without random turns the sides are weighed
    // down first, then up.
    for (const Case c : {Case{"room up only", false, true, X, Y - 1}, Case{"room down only", true, false, X, Y + 1},
                         Case{"equal room", false, false, X, Y + 1}})
    {
        SCOPED_TRACE(c.name);
        sim->Clear();
        const int i = Head(X, Y, 2);
        Place(PT_DMND, X + 1, Y);
        if (c.blockUp)
            Place(PT_DMND, X, Y - 1);
        if (c.blockDown)
            Place(PT_DMND, X, Y + 1);
        // One update is enough: the head turns and moves in the same step, so the new head must
        // already stand in the chosen side cell.
        Update(i);
        EXPECT_EQ(TypeAt(c.expectedX, c.expectedY), PT_TRON);
        EXPECT_EQ(At(c.expectedX, c.expectedY).tmp & 1, 1);
    }
}

// The expected values show what each step ahead adds with a length of 4: 5, 3, 1 and 1 cells, 10
// in all. A block at the second step leaves 5, at the third 5 + 3 = 8 and at the fourth 9. A trail
// cell counts as free if its life runs out before the head would get there: life 1 is gone by the
// third step but not by the second.
TEST_F(TronAndVibraniumTest, CountFreePathForATableOfObstacles)
{
    struct Case
    {
        const char *name;
        int type, dx, life, tmp2;
        int expected;
    };
    // Heading right with a trail of 4: the straight path and its side branches hold 10 cells.
    for (const Case c : {Case{"open", 0, 0, 0, 0, 10}, Case{"diamond ahead", PT_DMND, 1, 0, 0, 0},
                         Case{"diamond three ahead", PT_DMND, 3, 0, 0, 8},
                         Case{"switch on", PT_SWCH, 1, 10, 0, 10}, Case{"switch off", PT_SWCH, 1, 0, 0, 0},
                         Case{"see-through wall", PT_INVIS, 1, 0, 1, 10}, Case{"closed wall", PT_INVIS, 1, 0, 0, 0},
                         Case{"trail gone in time", PT_TRON, 3, 1, 0, 10},
                         Case{"trail still there", PT_TRON, 2, 1, 0, 5}})
    {
        SCOPED_TRACE(c.name);
        sim->Clear();
        if (c.type)
        {
            const int j = Place(c.type, X + c.dx, Y);
            P(j).life = c.life;
            P(j).tmp2 = c.tmp2;
            // Clears what creation may have set, so that a placed TRON is a plain body and neither
            // a head nor an endless one.
            P(j).tmp = 0;
        }
        EXPECT_EQ(Element_TRON::CountFreePath(sim, X, Y, 2, 4), c.expected);
    }
    sim->Clear();
    EXPECT_EQ(Element_TRON::CountFreePath(sim, X, Y, 2, 0), 0);
    SetWall((X + 4) / CELL, Y / CELL, WL_WALL);
    EXPECT_EQ(Element_TRON::CountFreePath(sim, X, Y, 2, 4), 9);
    EXPECT_EQ(Element_TRON::CountFreePath(sim, XRES - 6, Y, 2, 4), 5); // the edge of the area
}

TEST_F(TronAndVibraniumTest, AHeadThatCannotMoveDiesAsAFlare)
{
    const int i = Head(X, Y, 2);
    for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        Place(PT_DMND, X + dx, Y + dy);
    Update(i);
    // The head bit is cleared and the dying bit 0x10 is set in its place; the particle stays for
    // its last 4 frames to be drawn as a flare.
    EXPECT_EQ(P(i).tmp & 0x11, 0x10);
    EXPECT_EQ(P(i).life, 4);
    Renderer ren(nullptr, sim);
    int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
    sim->elements[PT_TRON].Graphics(&ren, &P(i), X, Y, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    EXPECT_TRUE(mode & PMODE_FLARE);
    EXPECT_EQ(fa, 255);
}

TEST_F(TronAndVibraniumTest, AHeadMadeAheadOfTheLoopWaitsAndEndlessBodiesStay)
{
    const int i = Head(X, Y, 2);
    EXPECT_EQ(Element_TRON::NewHead(sim, X + 1, Y, i, 2), 1);
    const int j = ID(sim->pmap[Y][X + 1]);
    // The new head has a higher index, so the running particle loop would still reach it in this
    // frame and move it twice. Bit 0x4 makes it skip that one update.
    ASSERT_GT(j, i);
    EXPECT_TRUE(P(j).tmp & 0x4);
    Update(j);
    EXPECT_FALSE(P(j).tmp & 0x4);
    EXPECT_EQ(TypeAt(X + 2, Y), 0); // waited instead of moving

    sim->Clear();
    const int body = Place(PT_TRON, X, Y);
    // Bit 0x8 keeps a body from dying out: with a life of 3 it would otherwise be gone well before
    // the 20 frames are over.
    P(body).tmp = 0x8;
    P(body).life = 3;
    for (int frame = 0; frame < 20; frame++)
        StepFrame();
    EXPECT_EQ(TypeAt(X, Y), PT_TRON);
}

// --- Vibranium ---

TEST_F(TronAndVibraniumTest, VibraniumChargesFromHeatUntilNearFreezing)
{
    const int warm = Place(PT_VIBR, X, Y);
    P(warm).temp = 295.15f;
    Update(warm);
    EXPECT_EQ(P(warm).tmp, 1);
    EXPECT_NEAR(P(warm).temp, 292.15f, 1e-3);
    for (int k = 0; k < 20; k++)
        Update(warm);
    EXPECT_EQ(P(warm).tmp, 7);
    EXPECT_NEAR(P(warm).temp, 274.15f, 1e-3);

    const int cold = Place(PT_VIBR, 300, Y);
    P(cold).temp = 260.0f;
    P(cold).tmp = 10;
    for (int k = 0; k < 10; k++)
        Update(cold);
    EXPECT_EQ(P(cold).tmp, 6);
    EXPECT_NEAR(P(cold).temp, 272.0f, 1e-3);
}

// High pressure adds 7 charge and low pressure takes 2, never going below zero, and each time the
// pressure moves one step towards zero. A mild pressure of 2 does nothing.
TEST_F(TronAndVibraniumTest, PressureChargesVibraniumAndIsRelieved)
{
    struct Case
    {
        float pressure;
        int tmp, expectedTmp;
        float expectedPressure;
    };
    for (const Case c : {Case{5.0f, 0, 7, 4.0f}, Case{2.0f, 0, 0, 2.0f}, Case{-5.0f, 10, 8, -4.0f},
                         Case{-5.0f, 1, 0, -4.0f}})
    {
        sim->Clear();
        const int i = Place(PT_VIBR, X, Y);
        P(i).tmp = c.tmp;
        SetPressure(X, Y, c.pressure);
        Update(i);
        EXPECT_EQ(P(i).tmp, c.expectedTmp) << c.pressure;
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], c.expectedPressure) << c.pressure;
    }
}

TEST_F(TronAndVibraniumTest, FullChargeExplodes749FramesAfterTheCountdownStarts)
{
    const int i = Place(PT_VIBR, X, Y);
    P(i).tmp = 1001;
    StepFrame();
    ASSERT_EQ(P(i).life, 750);
    // This loop runs 748 frames, and the step after it is the 749th: it brings life from 750 down
    // to 1, where the countdown ends.
    for (int frame = 1; frame < 749; frame++)
        StepFrame();
    ASSERT_EQ(TypeAt(X, Y), PT_VIBR);
    StepFrame();
    EXPECT_EQ(TypeAt(X, Y), PT_EXOT);
    EXPECT_GT(At(X, Y).temp, 7000.0f); // 9000 K, shared with what it threw out at 7000 K
}

TEST_F(TronAndVibraniumTest, ColdFlameDefusesTheCountdown)
{
    const int i = Place(PT_VIBR, X, Y);
    P(i).tmp = 500;
    P(i).life = 600;
    const int flame = Place(PT_CFLM, X + 1, Y);
    Update(i);
    EXPECT_EQ(P(i).tmp2, 1);
    EXPECT_EQ(P(i).tmp, 0);
    // With the flame gone, only the mark in tmp2 can tell the end of the countdown that it was
    // defused. Life 1 then ends in a reset to 273.15 and not in an explosion.
    sim->KillPart(flame);
    P(i).life = 1;
    EXPECT_EQ(Update(i), 0);
    EXPECT_EQ(P(i).type, PT_VIBR);
    EXPECT_EQ(P(i).tmp2, 0);
    EXPECT_FLOAT_EQ(P(i).temp, 273.15f);
}

TEST_F(TronAndVibraniumTest, TheCountdownSparksConductorsAndDumpsItsChargeAsHeat)
{
    const int i = Place(PT_VIBR, X, Y);
    for (int dx = -3; dx <= 3; dx++)
        for (int dy = -3; dy <= 3; dy++)
            if (dx || dy)
                Place(PT_METL, X + dx, Y + dy);
    P(i).life = 200;
    P(i).tmp = 100;
    // Sparks and heat go to neighbours picked by chance, so the update is repeated until the
    // charge is gone, 20 times at most.
    for (int k = 0; k < 20 && P(i).tmp; k++)
        Update(i);
    EXPECT_EQ(P(i).tmp, 0);
    int sparks = 0, heated = 0;
    for (int dx = -3; dx <= 3; dx++)
        for (int dy = -3; dy <= 3; dy++)
        {
            sparks += TypeAt(X + dx, Y + dy) == PT_SPRK;
            heated += At(X + dx, Y + dy).temp > 500.0f;
        }
    EXPECT_GE(sparks, 1);
    // The whole charge goes into one neighbour as heat instead of being spread, so exactly one
    // particle is hot.
    EXPECT_EQ(heated, 1);
}

TEST_F(TronAndVibraniumTest, AnarTurnsVibraniumBrokenAndBrokenVibraniumBehavesTheSame)
{
    const int i = Place(PT_VIBR, X, Y);
    Place(PT_ANAR, X + 1, Y);
    Update(i);
    EXPECT_EQ(P(i).type, PT_BVBR);
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], -1.0f);

    const int broken = Place(PT_BVBR, 300, Y);
    P(broken).temp = 295.15f;
    Update(broken);
    EXPECT_EQ(P(broken).tmp, 1);
    EXPECT_EQ(sim->elements[PT_BVBR].Graphics, sim->elements[PT_VIBR].Graphics);
}

TEST_F(TronAndVibraniumTest, VibraniumSharesItsChargeWithPoorerVibranium)
{
    const int rich = Place(PT_VIBR, X, Y);
    const int poor = Place(PT_VIBR, X + 1, Y);
    P(rich).tmp = 400;
    // Stops at the first transfer, so the checks below see one share only: nothing is lost from
    // the 400, and the poorer one receives at most half.
    for (int k = 0; k < 50 && P(poor).tmp == 0; k++)
        Update(rich);
    EXPECT_EQ(P(rich).tmp + P(poor).tmp, 400);
    EXPECT_LE(P(poor).tmp, 200);
    EXPECT_GT(P(poor).tmp, 0);
}
} // namespace
