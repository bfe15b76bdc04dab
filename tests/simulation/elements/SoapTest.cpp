// SOAP: entering the bubble state, bonding, popping, contact breaks, springs, OIL
// dragging, the decoration wash, and indices from saves that point anywhere.
#include <gtest/gtest.h>

#include <climits>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_SOAP.h"

namespace
{
using SoapTest = ElementUpdateTest;

constexpr int RING = 7; // bubble flag, forward and backward bonds

int PlaceSoap(int x, int y, int ctype, int tmp, int tmp2, int life)
{
    const int i = FrameTest::Place(PT_SOAP, x, y);
    FrameTest::P(i).ctype = ctype;
    FrameTest::P(i).tmp = tmp;
    FrameTest::P(i).tmp2 = tmp2;
    FrameTest::P(i).life = life;
    return i;
}

// A closed ring of three: a at (x, y), the other two far away, each leading to the next.
struct Ring
{
    int a, b, c;
};

Ring PlaceRing(int x, int y, int life)
{
    Ring ring{PlaceSoap(x, y, RING, 0, 0, life), PlaceSoap(x + 100, y, RING, 0, 0, life),
              PlaceSoap(x + 200, y, RING, 0, 0, life)};
    FrameTest::P(ring.a).tmp = ring.b;
    FrameTest::P(ring.b).tmp = ring.c;
    FrameTest::P(ring.c).tmp = ring.a;
    FrameTest::P(ring.a).tmp2 = ring.c;
    FrameTest::P(ring.b).tmp2 = ring.a;
    FrameTest::P(ring.c).tmp2 = ring.b;
    return ring;
}

TEST_F(SoapTest, StillAirNeverStartsBubblesAndPressureDoes)
{
    const int a = Place(PT_SOAP, 100, 100);
    const int b = Place(PT_SOAP, 101, 100);
    EXPECT_EQ(P(a).tmp, -1);
    EXPECT_EQ(P(a).tmp2, -1);
    for (int k = 0; k < 30; k++)
    {
        RunUpdate(a);
        RunUpdate(b);
    }
    EXPECT_EQ(P(a).ctype, 0);
    EXPECT_EQ(P(b).ctype, 0);

    struct Case
    {
        float pressure;
        bool starts;
    };
    for (const Case c : {Case{0.6f, true}, Case{-0.6f, true}, Case{0.5f, false}, Case{-0.5f, false}})
    {
        SCOPED_TRACE(c.pressure);
        P(a).ctype = 0;
        P(a).life = 0;
        SetPressure(100, 100, c.pressure);
        RunUpdate(a);
        EXPECT_EQ(P(a).ctype, c.starts ? 1 : 0);
        EXPECT_EQ(P(a).life, c.starts ? 10 : 0);
    }
}

TEST_F(SoapTest, PartnerOutOfRangeResetsTheStateAndWashesNothing)
{
    struct Case
    {
        int tmp, tmp2;
    };
    for (const Case c : {Case{-1, -1}, Case{-1, 0}, Case{0, NPART}, Case{INT_MIN, INT_MAX}})
    {
        SCOPED_TRACE(testing::Message() << c.tmp << " " << c.tmp2);
        ClearAround(100, 100, 3);
        const int soap = PlaceSoap(100, 100, RING, c.tmp, c.tmp2, 0);
        const int water = Place(PT_WATR, 101, 100);
        P(water).dcolour = 0xFFFFFFFF;
        EXPECT_EQ(RunUpdate(soap), 0);
        EXPECT_EQ(P(soap).ctype, 0);
        EXPECT_EQ(P(soap).tmp, 0);
        EXPECT_EQ(P(soap).tmp2, 0);
        EXPECT_EQ(P(water).dcolour, 0xFFFFFFFFu);
    }
}

TEST_F(SoapTest, FreeBubbleParticlesFollowTheOneThatBondsThem)
{
    const int a = PlaceSoap(100, 100, 1, 0, 0, 10);
    const int b = PlaceSoap(101, 100, 1, 0, 0, 10);
    const int c = PlaceSoap(100, 102, 1, 0, 0, 10);
    const int taken = PlaceSoap(99, 100, 1 | 4, 99, 99, 10); // already has a backward bond
    RunUpdate(a);
    EXPECT_EQ(P(a).ctype, 1 | 2);
    EXPECT_EQ(P(a).tmp, b); // the last bonded in scan order: (0, 2) comes before (1, 0)
    for (const int n : {b, c})
    {
        EXPECT_EQ(P(n).ctype, 1 | 4) << n;
        EXPECT_EQ(P(n).tmp2, a) << n;
    }
    EXPECT_EQ(P(taken).ctype, 1 | 4);
    EXPECT_EQ(P(taken).tmp, 99);
    EXPECT_EQ(P(taken).tmp2, 99);
}

TEST_F(SoapTest, ARingOfTwoPopsOnceLifeRunsOut)
{
    // Three pixels apart: out of each other's bonding reach, at the spring's rest length.
    const int a = PlaceSoap(100, 100, RING, 0, 0, 1);
    const int b = PlaceSoap(103, 100, RING, a, a, 1);
    P(a).tmp = P(a).tmp2 = b;
    RunUpdate(a);
    RunUpdate(b);
    EXPECT_EQ(P(a).ctype, RING);
    EXPECT_EQ(P(b).ctype, RING);

    P(a).life = P(b).life = 0;
    RunUpdate(a);
    RunUpdate(b);
    EXPECT_EQ(P(a).ctype & 6, 0);
    EXPECT_EQ(P(b).ctype & 6, 0);
}

TEST_F(SoapTest, AnOpenChainEndBreaksItsPartner)
{
    const int end = PlaceSoap(100, 100, 1 | 2, 0, 0, 0);
    const int middle = PlaceSoap(103, 100, RING, 0, end, 0);
    const int next = PlaceSoap(106, 100, 1 | 4, 0, middle, 0);
    P(end).tmp = middle;
    P(middle).tmp = next;
    RunUpdate(end);
    EXPECT_EQ(P(end).ctype, 0);
    EXPECT_EQ(P(middle).ctype, 0);
    EXPECT_EQ(P(next).ctype, 1);
}

TEST_F(SoapTest, AWarmRingMemberBreaksOnWallsAndMatterButNotOnGlassOrGas)
{
    struct Case
    {
        const char *what;
        int type, rx, ry; // a particle at this offset (type 0: none)
        bool wall;        // a wall in the cell of that offset instead
        bool breaks;
    };
    const Case cases[] = {
        {"empty surroundings", 0, 0, 0, false, false},
        {"water two away", PT_WATR, -2, -2, false, true},
        {"water beside", PT_WATR, 1, 0, false, true},
        {"stone", PT_STNE, 0, 2, false, true},
        {"glass", PT_GLAS, 1, 1, false, false},
        {"oxygen", PT_O2, -1, 0, false, false},
        {"smoke", PT_SMKE, 2, 2, false, false},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        EmptyScene();
        const Ring ring = PlaceRing(201, 201, 0);
        if (c.type)
            Place(c.type, 201 + c.rx, 201 + c.ry);
        RunUpdate(ring.a);
        EXPECT_EQ(P(ring.a).ctype, c.breaks ? 0 : RING);
        EXPECT_EQ(P(ring.b).ctype, c.breaks ? 1 | 2 : RING);
        EXPECT_EQ(P(ring.c).ctype, c.breaks ? 1 | 4 : RING);
    }

    // A wall in the cell of any of the 24 pixels breaks the bonds.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            SCOPED_TRACE(testing::Message() << "wall at " << rx << "," << ry);
            EmptyScene();
            const Ring ring = PlaceRing(202, 202, 0);
            SetWall((202 + rx) / CELL, (202 + ry) / CELL, WL_WALL);
            RunUpdate(ring.a);
            EXPECT_EQ(P(ring.a).ctype, 0);
        }
}

TEST_F(SoapTest, AtAndBelowTheFreezingMarkNothingBreaksOrIsDamped)
{
    struct Case
    {
        float temp;
        bool frozen;
    };
    for (const Case c : {Case{248.15f, true}, Case{200.0f, true}, Case{248.2f, false}})
    {
        SCOPED_TRACE(c.temp);
        EmptyScene();
        const Ring ring = PlaceRing(200, 200, 0);
        Place(PT_WATR, 201, 200);
        P(ring.a).temp = c.temp;
        P(ring.a).vx = 1.0f;
        RunUpdate(ring.a);
        EXPECT_EQ(P(ring.a).ctype, c.frozen ? RING : 0);
        // Frozen: undamped, pulled by the spring towards b, 100 pixels to the right, and
        // as the third particle ahead of b by the stiffening spring. Warm: damped, and
        // with the bonds broken no spring.
        const float dx = -100.0f, h = 9.0f / (dx * dx + 9.0f) - 0.5f, k = 81.0f / (dx * dx + 81.0f) - 0.5f;
        EXPECT_FLOAT_EQ(P(ring.a).vx, c.frozen ? 1.0f + dx * h + 0.5f * dx * k : 0.5f);
    }
}

TEST_F(SoapTest, JoiningInsertsFreeBubbleParticlesAndSplicesRings)
{
    // A free bubble particle beside a ring member goes in after it.
    Ring ring = PlaceRing(200, 200, 0);
    const int free = PlaceSoap(201, 200, 1, 0, 0, 10);
    RunUpdate(ring.a);
    EXPECT_EQ(P(ring.a).tmp, free);
    EXPECT_EQ(P(free).tmp, ring.b);
    EXPECT_EQ(P(free).tmp2, ring.a);
    EXPECT_EQ(P(free).ctype, RING);
    EXPECT_EQ(P(ring.b).tmp2, free);

    // A member of another ring is spliced in: a -> m, and the old ring closes around.
    EmptyScene();
    ring = PlaceRing(200, 300, 0);
    const Ring other = PlaceRing(200, 310, 0);
    sim->KillPart(other.a); // its place in the other ring goes to m, beside ring.a
    const int m = PlaceSoap(200, 302, RING, other.b, other.c, 0);
    P(other.b).tmp2 = m;
    P(other.c).tmp = m;
    P(other.b).ctype = P(other.c).ctype = RING;
    RunUpdate(ring.a);
    EXPECT_EQ(P(ring.a).tmp, m);
    EXPECT_EQ(P(m).tmp2, ring.a);
    EXPECT_EQ(P(ring.b).tmp2, other.c);
    EXPECT_EQ(P(other.c).tmp, ring.b);
}

TEST_F(SoapTest, TheSpringRestsAtThreePixels)
{
    struct Case
    {
        int distance;
        float partnerVx; // sign of the push on the partner
    };
    for (const Case c : {Case{3, 0.0f}, Case{2, 1.0f}, Case{5, -1.0f}})
    {
        SCOPED_TRACE(c.distance);
        EmptyScene();
        const int b = PlaceSoap(100 + c.distance, 100, 1 | 4, 0, 0, 10);
        const int a = PlaceSoap(100, 100, 1 | 2, b, b, 10);
        P(b).tmp2 = a;
        RunUpdate(a);
        EXPECT_EQ(P(b).vy, 0.0f);
        if (c.partnerVx == 0.0f)
            EXPECT_EQ(P(b).vx, 0.0f);
        else
            EXPECT_GT(P(b).vx * c.partnerVx, 0.0f);
    }
}

TEST_F(SoapTest, TheWashFadesEveryDecorationByteOfOtherMatter)
{
    const int soap = Place(PT_SOAP, 100, 100);
    const int water = Place(PT_WATR, 102, 98);
    const int otherSoap = Place(PT_SOAP, 99, 100);
    P(water).dcolour = 0xFFFFFFFF;
    P(otherSoap).dcolour = 0xFFFFFFFF;
    RunUpdate(soap);
    EXPECT_EQ(P(water).dcolour, 0xD8D8D8D8u); // 216 a byte
    RunUpdate(soap);
    EXPECT_EQ(P(water).dcolour, 0xB7B7B7B7u); // 183
    EXPECT_EQ(P(otherSoap).dcolour, 0xFFFFFFFFu);
}

TEST_F(SoapTest, FreeSoapAndOilMoveTogether)
{
    const int soap = Place(PT_SOAP, 100, 100);
    const int oil = Place(PT_OIL, 101, 100);
    RunUpdate(soap);
    for (const int i : {soap, oil})
    {
        EXPECT_EQ(P(i).vx, 0.0f);
        EXPECT_FLOAT_EQ(P(i).vy, -0.025f);
    }
}

TEST(SoapBondPairTest, LinksTheFreeSideOfTheSecondParticle)
{
    struct Case
    {
        int bCtype;
        int aCtype, aTmp, aTmp2, bCtypeAfter, bTmp, bTmp2;
    };
    // a = 0 starts with ctype 1, tmp 5, tmp2 6; b = 1 with tmp 7, tmp2 8.
    const Case cases[] = {
        {1, 1 | 2, 1, 6, 1 | 4, 7, 0},     // b's backward side is free: a leads to b
        {1 | 4, 1 | 4, 5, 1, 7, 0, 8},     // only b's forward side is free: b leads to a
        {1 | 2 | 4, 1, 5, 6, 7, 7, 8},     // both taken: nothing
        {0, 1 | 2, 1, 6, 4, 7, 0},         // b need not be in the bubble state
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.bCtype);
        Particle parts[2] = {};
        parts[0].ctype = 1;
        parts[0].tmp = 5;
        parts[0].tmp2 = 6;
        parts[1].ctype = c.bCtype;
        parts[1].tmp = 7;
        parts[1].tmp2 = 8;
        Element_SOAP::BondPair(parts, 0, 1);
        EXPECT_EQ(parts[0].ctype, c.aCtype);
        EXPECT_EQ(parts[0].tmp, c.aTmp);
        EXPECT_EQ(parts[0].tmp2, c.aTmp2);
        EXPECT_EQ(parts[1].ctype, c.bCtypeAfter);
        EXPECT_EQ(parts[1].tmp, c.bTmp);
        EXPECT_EQ(parts[1].tmp2, c.bTmp2);
    }
}

TEST_F(SoapTest, BondsFromASaveMayPointAnywhere)
{
    // Partners out of range, at free slots, at other types and at themselves: the
    // frames run and every particle stays where it may be.
    const int values[] = {-7, 0, 1, 2, 5, 50, NPART - 1, NPART, INT_MAX, INT_MIN};
    int k = 0;
    for (int y = 100; y < 110; y++)
        for (int x = 100; x < 110; x++, k++)
        {
            const int i = Place((x + y) % 5 ? PT_SOAP : PT_WATR, x, y);
            P(i).ctype = k % 8;
            P(i).tmp = values[k % 10];
            P(i).tmp2 = values[(k / 10 + k) % 10];
        }
    SetPressure(104, 104, 1.0f);
    for (int frame = 0; frame < 40; frame++)
        StepFrame();
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (P(i).type == PT_SOAP)
        {
            EXPECT_EQ(P(i).ctype & ~7, 0) << i;
        }
}
} // namespace
