// Force emitters: accelerators and decelerators, the repeller, the force ray, the
// gravity bomb and the damage element.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Numeric.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementGraphicsCall.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Checks elements that act on their surroundings through velocity, the gravity mass map or
// pressure. Most tests call the emitter's update directly, so velocities build up while the
// particles keep their places and can be found again through pmap. The test of the bomb's lifetime
// steps whole frames instead, because it needs movement and ageing. Where a state is visible, the
// drawing mode is checked from the same particle after its update.
constexpr int X = 200, Y = 200;

class ForceEmittersTest : public FrameTest
{
protected:
    static int Spark(int x, int y)
    {
        const int i = Place(PT_METL, x, y);
        P(i).type = PT_SPRK;
        P(i).ctype = PT_METL;
        P(i).life = 4;
        // The pmap entry packs the type with the index, so changing the particle's type alone
        // would leave neighbours seeing metal here.
        sim->pmap[y][x] = PMAP(i, PT_SPRK);
        return i;
    }

    // Returns a reference into the row-major cell map, so a test can preset the mass at a pixel as
    // well as read it.
    static float &Mass(int x, int y) { return sim->massMap[(y / CELL) * XCELLS + x / CELL]; }
};

struct FactorCase
{
    int type, life;
    float factor;
};

TEST_F(ForceEmittersTest, AcceleratorsAndDeceleratorsScaleTouchingVelocitiesByTheirLife)
{
    // Life 0 stands for the default factor of 1.1, or its inverse for DCEL. Otherwise life is a
    // percentage added or taken away: 50 gives 1.5 and 30 gives 0.7. The extremes show the limits:
    // 5000 stops at 11, -5 counts as no change, and a DCEL life of 200 stops at 0 instead of
    // reversing the motion.
    const FactorCase cases[] = {{PT_ACEL, 0, 1.1f},       {PT_ACEL, 50, 1.5f},         {PT_ACEL, 5000, 11.0f},
                                {PT_ACEL, -5, 1.0f},      {PT_DCEL, 0, 1.0f / 1.1f}, {PT_DCEL, 100, 0.0f},
                                {PT_DCEL, 200, 0.0f},     {PT_DCEL, 30, 0.7f}};
    for (const FactorCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.type << " life " << c.life);
        const int emitter = Place(c.type, X, Y);
        P(emitter).life = c.life;
        const int water = Place(PT_WATR, X, Y + 1);
        const int photon = Place(PT_PHOT, X - 1, Y);
        P(water).vx = 1.0f;
        P(water).vy = -2.0f;
        P(photon).vx = 3.0f;
        P(photon).vy = 0.0f;
        CallUpdate(*sim, emitter);
        EXPECT_NEAR(P(water).vx, c.factor, 1e-4f);
        EXPECT_NEAR(P(water).vy, -2.0f * c.factor, 1e-4f);
        EXPECT_NEAR(P(photon).vx, 3.0f * c.factor, 1e-4f);
        // tmp records that something was touched in this update, and the glow is drawn from it.
        EXPECT_EQ(P(emitter).tmp, 1);
        EXPECT_TRUE(DrawParticle(*sim, nullptr, P(emitter)).mode & PMODE_GLOW);
    }
}

TEST_F(ForceEmittersTest, AnAcceleratorTouchingOnlySolidsStaysDark)
{
    const int emitter = Place(PT_ACEL, X, Y);
    // Starts as if lit, so the 0 below proves that the update resets the mark when it finds
    // nothing to move.
    P(emitter).tmp = 1;
    Place(PT_DMND, X + 1, Y);
    Place(PT_SAND, X + 1, Y + 1); // diagonal: not touched
    CallUpdate(*sim, emitter);
    EXPECT_EQ(P(emitter).tmp, 0);
    const GraphicsOutputs o = DrawParticle(*sim, nullptr, P(emitter));
    EXPECT_FALSE(o.mode & PMODE_GLOW);
    EXPECT_EQ(o.result, 0);
}

// Each particle of a filled block around the repeller gained whole hits of 10 along
// the signs of its offset (the same count on both axes).
struct RepelCase
{
    float temp;
    float perHit; // velocity per hit, away from the repeller
};

TEST_F(ForceEmittersTest, TheRepellerPushesOrPullsByTemperatureTenPerHit)
{
    // The push per hit is a tenth of the degrees above 273.15: 373.15 gives 10, 173.15 gives a
    // pull of 10, and 273.15 gives nothing.
    for (const RepelCase c : {RepelCase{373.15f, 10.0f}, RepelCase{173.15f, -10.0f}, RepelCase{273.15f, 0.0f}})
    {
        SetUp();
        SCOPED_TRACE(c.temp);
        const int repeller = Place(PT_RPEL, X, Y);
        P(repeller).temp = c.temp;
        for (int dy = -10; dy <= 10; dy++)
            for (int dx = -10; dx <= 10; dx++)
                if (dx || dy)
                    Place(PT_DUST, X + dx, Y + dy);
        // One update reaches only some of the cells, so several are run to collect enough hits.
        for (int frame = 0; frame < 20; frame++)
            CallUpdate(*sim, repeller);
        float moved = 0.0f;
        for (int dy = -10; dy <= 10; dy++)
            for (int dx = -10; dx <= 10; dx++)
            {
                if (!dx && !dy)
                    continue;
                const Particle &p = P(ID(sim->pmap[Y + dy][X + dx]));
                moved += std::fabs(p.vx) + std::fabs(p.vy);
                // Must come before the division below, where a push of 0 would make the divisor 0
                // for any nonzero offset.
                if (c.perHit == 0.0f)
                {
                    EXPECT_NEAR(p.vx, 0.0f, 1e-3f);
                    EXPECT_NEAR(p.vy, 0.0f, 1e-3f);
                    continue;
                }
                // Divides the velocity by one signed hit: at dx = -3 with 10 per hit the divisor
                // is -10, so a vx of -20 means 2 hits. When dx is 0 the added 1 keeps the divisor
                // from being 0, and the other axis supplies the count.
                const float hitsX = p.vx / (c.perHit * float(FloatSign(float(dx))) + (dx ? 0.0f : 1.0f));
                const float hitsY = p.vy / (c.perHit * float(FloatSign(float(dy))) + (dy ? 0.0f : 1.0f));
                const float hits = dx ? hitsX : hitsY;
                EXPECT_NEAR(hits, std::round(hits), 1e-3f) << dx << "," << dy;
                EXPECT_GE(hits, -1e-3f);
                if (dx && dy)
                {
                    EXPECT_NEAR(hitsX, hitsY, 1e-3f);
                }
                if (!dx)
                {
                    EXPECT_EQ(p.vx, 0.0f);
                }
                if (!dy)
                {
                    EXPECT_EQ(p.vy, 0.0f);
                }
            }
        if (c.perHit != 0.0f)
        {
            // A hit adds 10 on an axis or 20 off it, so about 220 hits sum to at least 2200. The
            // limit of 1000 leaves room for chance.
            EXPECT_GE(moved, 200.0f * 10.0f * 0.5f) << "about 220 hits";
        }
    }
}

TEST_F(ForceEmittersTest, ARepellerWithACtypeMovesOnlyThatType)
{
    const int repeller = Place(PT_RPEL, X, Y);
    P(repeller).temp = 373.15f;
    P(repeller).ctype = PT_WATR;
    // Lays a checkerboard of 220 water and 220 dust particles. An odd negative sum has remainder
    // -1, which still counts as true, so the pattern holds on both sides of the repeller.
    for (int dy = -10; dy <= 10; dy++)
        for (int dx = -10; dx <= 10; dx++)
            if (dx || dy)
                Place((dx + dy) % 2 ? PT_WATR : PT_DUST, X + dx, Y + dy);
    for (int frame = 0; frame < 20; frame++)
        CallUpdate(*sim, repeller);
    int movedWater = 0;
    for (int dy = -10; dy <= 10; dy++)
        for (int dx = -10; dx <= 10; dx++)
        {
            if (!dx && !dy)
                continue;
            const Particle &p = P(ID(sim->pmap[Y + dy][X + dx]));
            const bool moved = p.vx != 0.0f || p.vy != 0.0f;
            if (p.type == PT_DUST)
            {
                EXPECT_FALSE(moved) << dx << "," << dy;
            }
            movedWater += moved;
        }
    EXPECT_GT(movedWater, 50);
}

TEST_F(ForceEmittersTest, AForceRayPushesNonSolidsInElevenPixelsAwayFromTheSpark)
{
    const int ray = Place(PT_FRAY, X, Y);
    P(ray).temp = 373.15f;
    // The spark on the left sets the direction: the ray leaves on the opposite side, to the right.
    Spark(X - 1, Y);
    for (int d = 1; d <= 12; d++)
        Place(d == 5 ? PT_DMND : PT_DUST, X + d, Y);
    Place(PT_DUST, X, Y + 1); // off the ray
    CallUpdate(*sim, ray);
    for (int d = 1; d <= 12; d++)
    {
        const Particle &p = P(ID(sim->pmap[Y][X + d]));
        // The diamond at 5 stays still but does not stop the ray, as 6 to 11 are pushed too. The
        // dust at 12 is just out of reach.
        EXPECT_NEAR(p.vx, d <= 11 && d != 5 ? 10.0f : 0.0f, 1e-3f) << d;
        EXPECT_EQ(p.vy, 0.0f);
    }
    EXPECT_EQ(P(ID(sim->pmap[Y + 1][X])).vx, 0.0f);
}

TEST_F(ForceEmittersTest, AGravityBombTriggersOnAnythingButDiamondBombsAndClones)
{
    struct Case
    {
        int under;
        bool triggers;
    };
    for (const Case c : {Case{PT_DMND, false}, Case{PT_GBMB, false}, Case{PT_CLNE, false}, Case{PT_PCLN, false},
                         Case{PT_BOMB, false}, Case{PT_SAND, true}, Case{PT_WATR, true}})
    {
        SetUp();
        SCOPED_TRACE(c.under);
        const int bomb = Place(PT_GBMB, X, Y);
        Place(c.under, X - 1, Y + 1);
        Mass(X, Y) = 0.0f;
        CallUpdate(*sim, bomb);
        EXPECT_EQ(P(bomb).life, c.triggers ? 60 : 0);
        // The update that triggers the bomb also writes the first mass, so no second call is
        // needed.
        EXPECT_EQ(Mass(X, Y), c.triggers ? 20.0f : 0.0f);
        EXPECT_TRUE(DrawParticle(*sim, nullptr, P(bomb)).mode & (c.triggers ? PMODE_SPARK : PMODE_FLARE));
    }
}

TEST_F(ForceEmittersTest, ATriggeredBombWritesTwentyThenMinusEighty)
{
    const int bomb = Place(PT_GBMB, X, Y);
    // The lives sit on both sides of the switch: 60 down to 21 write 20, and 20 down to 1 write
    // -80.
    for (const auto &[life, mass] : {std::pair{60, 20.0f}, {21, 20.0f}, {20, -80.0f}, {1, -80.0f}})
    {
        P(bomb).life = life;
        // A value that is neither result shows that the bomb overwrites the mass; adding to it
        // would give 25 or -75.
        Mass(X, Y) = 5.0f;
        CallUpdate(*sim, bomb);
        EXPECT_EQ(Mass(X, Y), mass) << life;
    }
}

TEST_F(ForceEmittersTest, ATriggeredBombHoldsStillAndLivesSixtyFrames)
{
    for (int x = X - 3; x <= X + 3; x++)
        Place(PT_DMND, x, Y + 2);
    // The stone sets off the bomb, since the diamond floor alone would not. The floor keeps the
    // stone from falling away.
    Place(PT_STNE, X, Y + 1);
    const int bomb = Place(PT_GBMB, X, Y);
    int frames = 0;
    // The limit of 100 ends the loop even if the bomb never dies, and the range check below then
    // fails.
    while (P(bomb).type == PT_GBMB && frames < 100)
    {
        StepFrame();
        frames++;
        if (P(bomb).type == PT_GBMB)
        {
            // Adding a half before the cast rounds to the nearest pixel, so drift of less than
            // half a pixel is allowed.
            EXPECT_EQ(int(P(bomb).y + 0.5f), Y);
        }
    }
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
}

TEST_F(ForceEmittersTest, DamageAmongOnlyResistantTypesStays)
{
    const int damage = Place(PT_DMG, X, Y);
    // Six kinds fill eight neighbours, so the first two appear twice. DMG is among them because
    // one damage particle must not set off another.
    const int kinds[] = {PT_DMG, PT_EMBR, PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN};
    int k = 0;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                Place(kinds[k++ % 6], X + rx, Y + ry);
    EXPECT_EQ(CallUpdate(*sim, damage), 0);
    EXPECT_EQ(P(damage).type, PT_DMG);
    EXPECT_EQ(DrawParticle(*sim, nullptr, P(damage)).result, 1);
}

TEST_F(ForceEmittersTest, DamageBreaksWhatLiesWithinRadiusTwentyFiveAndRaisesThePressure)
{
    const int damage = Place(PT_DMG, X, Y);
    struct Piece
    {
        int type, dx, dy, broken;
        int ctype;
    };
    // The two pieces of wood straddle the edge: 17, 17 lies 24.04 away and breaks, 19, 19 lies
    // 26.87 away and does not. Tungsten turns into broken metal that keeps its origin in ctype,
    // and stone stays stone although it is pushed.
    const Piece pieces[] = {{PT_GLAS, 1, 0, PT_BGLA, 0},  {PT_BMTL, 0, -10, PT_BRMT, 0},
                            {PT_COAL, -12, 12, PT_BCOL, 0}, {PT_QRTZ, 25, 0, PT_PQRT, 0},
                            {PT_TUNG, 0, 20, PT_BRMT, PT_TUNG}, {PT_WOOD, 17, 17, PT_SAWD, 0},
                            {PT_WOOD, 19, 19, PT_WOOD, 0},  {PT_STNE, -5, 0, PT_STNE, 0}};
    int indices[8];
    for (int k = 0; k < 8; k++)
        indices[k] = Place(pieces[k].type, X + pieces[k].dx, Y + pieces[k].dy);
    // Read before the update, because the check at the end is on the rise of 1 and not on an
    // absolute pressure.
    const float pressure = sim->pressure[Y / CELL][(X - 5) / CELL];
    EXPECT_EQ(CallUpdate(*sim, damage), 1);
    EXPECT_EQ(P(damage).type, 0);
    for (int k = 0; k < 8; k++)
    {
        const Piece &c = pieces[k];
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const Particle &p = P(indices[k]);
        EXPECT_EQ(p.type, c.broken);
        if (c.ctype)
        {
            EXPECT_EQ(p.ctype, c.ctype);
        }
        // The distance is cut to a whole number before the comparison, so 25.9 would still be
        // inside while 26.87 becomes 26 and is outside.
        const bool inside = int(std::sqrt(float(c.dx * c.dx + c.dy * c.dy))) < 26;
        if (inside)
        {
            const float angle = std::atan2(float(c.dy), float(c.dx));
            // The push has a fixed strength of 7 straight away from the centre, whatever the
            // distance: the stone at -5, 0 gets -7, 0.
            EXPECT_NEAR(p.vx, 7.0f * std::cos(angle), 1e-4f);
            EXPECT_NEAR(p.vy, 7.0f * std::sin(angle), 1e-4f);
        }
        else
        {
            EXPECT_EQ(p.vx, 0.0f);
        }
    }
    EXPECT_NEAR(sim->pressure[Y / CELL][(X - 5) / CELL], pressure + 1.0f, 1e-5f);
}
} // namespace
