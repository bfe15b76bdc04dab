// PRTI and PRTO: channels, intake by direction, release on the far side, sparks,
// velocities, and the orbit dots.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_PRTI.h"

namespace
{
class PortalTest : public ElementUpdateTest
{
protected:
    // Counts the occupied slots for one channel and one direction d, the side on which the
    // particle stood when it was taken in. A slot is free when its type is 0.
    static int SlotsUsed(int channel, int d)
    {
        int used = 0;
        for (const Particle &slot : sim->portalParts[channel][d])
            used += slot.type != 0;
        return used;
    }
};

TEST_F(PortalTest, ChannelFollowsTemperature)
{
    struct Case
    {
        float temp;
        int channel;
    } cases[] = {{295.15f, 3}, {400.0f, 4}, {10.0f, 0}, {9973.15f, 100}, {20000.0f, 100}, {173.5f, 2}};
    // The values fit (temp - 73.15) / 100 + 1, cut to an int: 295.15 K gives 3.22 and so channel
    // 3, and 173.5 K lies just past the edge of channel 2. Hotter than 9973.15 K stays in channel
    // 100, which keeps the index inside the table. Portals left at their usual temperature
    // therefore meet in channel 3, the one the tests below look at.
    for (const Case &c : cases)
        EXPECT_EQ(Element_PRTI::Channel(c.temp), c.channel) << c.temp;
    const int i = Place(PT_PRTI, 100, 100);
    RunUpdate(i);
    EXPECT_EQ(P(i).tmp, 3);
}

TEST_F(PortalTest, ParticleFromTheLeftLeavesOnTheFarSide)
{
    // Tallies the side on which the sand came out. It went in from the left, d = 7, and a
    // neighbour d draws from d + 3, d + 4 or d + 5 modulo 8, so only sides 2, 3 and 4 can receive
    // it.
    int counts[8] = {};
    for (int trial = 0; trial < 60; trial++)
    {
        EmptyScene();
        const int in = Place(PT_PRTI, 100, 100);
        const int sand = Place(PT_SAND, 99, 100);
        P(sand).life = 77;
        RunUpdate(in);
        ASSERT_EQ(TypeAt(99, 100), 0);
        ASSERT_EQ(SlotsUsed(3, 7), 1);
        const int out = Place(PT_PRTO, 300, 300);
        // Each try of a neighbour draws its source side anew: the one slot may wait.
        for (int k = 0; k < 40 && SlotsUsed(3, 7); k++)
            RunUpdate(out);
        for (int d = 0; d < 8; d++)
        {
            const int x = 300 + sim->portalDirectionX[d], y = 300 + sim->portalDirectionY[d];
            if (TypeAt(x, y) == PT_SAND)
            {
                counts[d]++;
                EXPECT_EQ(At(x, y).life, 77);
                EXPECT_FLOAT_EQ(At(x, y).x, float(x));
            }
        }
        EXPECT_EQ(SlotsUsed(3, 7), 0);
    }
    // One sand per trial gives exactly 60 in total, so none was lost, doubled or released on
    // another side. The three sides share them evenly on average, about 20 each, and more than 5
    // each shows that all of them are used.
    EXPECT_EQ(counts[2] + counts[3] + counts[4], 60);
    for (int d : {2, 3, 4})
        EXPECT_GT(counts[d], 5) << d;
}

TEST_F(PortalTest, OtherChannelReceivesNothing)
{
    const int in = Place(PT_PRTI, 100, 100);
    Place(PT_SAND, 101, 100);
    RunUpdate(in);
    const int out = Place(PT_PRTO, 300, 300);
    // 400 K puts this exit in channel 4, while the sand waits in channel 3. It must still be in
    // its slot after the update.
    P(out).temp = 400.0f;
    RunUpdate(out);
    EXPECT_EQ(P(out).tmp, 4);
    EXPECT_EQ(SlotsUsed(3, 3), 1);
}

TEST_F(PortalTest, AtMostOneParticlePerEmptyNeighbour)
{
    // Every direction of channel 3 gets twenty particles, 160 in all, so whichever source side a
    // neighbour draws, something is waiting there. Only the number of empty neighbours can then
    // limit the release, to seven.
    for (int k = 0; k < 20; k++)
        for (int e = 0; e < 8; e++)
        {
            Particle &slot = sim->portalParts[3][e][k];
            slot = Particle();
            slot.type = PT_DUST;
            slot.temp = 300.0f;
        }
    const int out = Place(PT_PRTO, 300, 300);
    Place(PT_DMND, 301, 300); // one neighbour taken
    RunUpdate(out);
    int created = 0;
    for (int d = 0; d < 8; d++)
        created += TypeAt(300 + sim->portalDirectionX[d], 300 + sim->portalDirectionY[d]) == PT_DUST;
    EXPECT_EQ(created, 7);
    int left = 0;
    for (int e = 0; e < 8; e++)
        left += SlotsUsed(3, e);
    EXPECT_EQ(left, 160 - 7);
}

TEST_F(PortalTest, SparkTravelsAndConductorStays)
{
    const int in = Place(PT_PRTI, 100, 100);
    const int metal = Place(PT_METL, 100, 101);
    sim->ChangePartType(metal, 100, 101, PT_SPRK);
    // ctype names the conductor that carries the spark. The portal needs it to put the metal back
    // after taking the spark away.
    P(metal).ctype = PT_METL;
    P(metal).life = 4;
    const int dmnd = Place(PT_DMND, 99, 100);
    RunUpdate(in);
    EXPECT_EQ(TypeAt(100, 101), PT_METL);
    EXPECT_EQ(TypeAt(99, 100), PT_DMND) << "solids stay";
    EXPECT_EQ(P(dmnd).type, PT_DMND);
    ASSERT_EQ(SlotsUsed(3, 5), 1);
    // Conductors on seven sides; the empty one above (d = 1) draws from 4, 5 or 6.
    const int out = Place(PT_PRTO, 300, 300);
    for (int d = 0; d < 8; d++)
        if (d != 1)
            Place(PT_METL, 300 + sim->portalDirectionX[d], 300 + sim->portalDirectionY[d]);
    // The empty side finds direction 5 in one draw out of three, hence the repeated updates. Once
    // the spark is released, all seven conductors round the exit must be lit by it.
    for (int k = 0; k < 30 && SlotsUsed(3, 5); k++)
        RunUpdate(out);
    EXPECT_EQ(SlotsUsed(3, 5), 0);
    for (int d = 0; d < 8; d++)
    {
        if (d != 1)
        {
            EXPECT_EQ(TypeAt(300 + sim->portalDirectionX[d], 300 + sim->portalDirectionY[d]), PT_SPRK) << d;
        }
    }
}

TEST_F(PortalTest, PhotonOverASolidIsTakenAndFiguresAreNot)
{
    const int in = Place(PT_PRTI, 100, 100);
    Place(PT_GLAS, 101, 100);
    // The photon shares its pixel with the glass, and TypeAt goes on reporting the glass. The
    // portal has to find the photon separately and take it without touching the solid beneath. The
    // check on its index comes first because a failed creation could not be used with P().
    const int phot = Place(PT_PHOT, 101, 100);
    ASSERT_GE(phot, 0);
    const int figure = Place(PT_STKM, 99, 100);
    RunUpdate(in);
    EXPECT_EQ(P(figure).type, PT_STKM);
    EXPECT_EQ(TypeAt(101, 100), PT_GLAS);
    EXPECT_EQ(P(phot).type, 0);
    EXPECT_EQ(SlotsUsed(3, 3), 1);
}

TEST_F(PortalTest, VelocityKeptUnlessStoredAtRest)
{
    Particle &moving = sim->portalParts[3][4][0];
    moving = Particle();
    moving.type = PT_WATR;
    moving.vx = 1.5f;
    moving.vy = -0.5f;
    moving.temp = 300.0f;
    const int out = Place(PT_PRTO, 300, 300);
    // Seven diamonds leave one side open, and that side cannot draw from direction 4. This shows
    // that a waiting particle is held back rather than sent out on a wrong side.
    Place(PT_DMND, 299, 299);
    Place(PT_DMND, 300, 299);
    Place(PT_DMND, 301, 299);
    Place(PT_DMND, 301, 300);
    Place(PT_DMND, 301, 301);
    Place(PT_DMND, 299, 301);
    Place(PT_DMND, 299, 300);
    RunUpdate(out); // only (300, 301), d = 5, draws from 0, 1 or 2: the slot stays
    EXPECT_EQ(SlotsUsed(3, 4), 1);
    sim->KillPart(ID(sim->pmap[299][299])); // d = 0 draws from 3, 4 or 5
    for (int k = 0; k < 20 && SlotsUsed(3, 4); k++)
        RunUpdate(out);
    ASSERT_EQ(TypeAt(299, 299), PT_WATR);
    EXPECT_FLOAT_EQ(At(299, 299).vx, 1.5f);
    EXPECT_FLOAT_EQ(At(299, 299).vy, -0.5f);
}

TEST_F(PortalTest, DotsRunWhileActiveAndStopWhenIdle)
{
    const int in = Place(PT_PRTI, 100, 100);
    RunUpdate(in);
    EXPECT_NE(P(in).life, 0);
    // With diamonds on all eight sides there is nothing to take in and no empty neighbour, and a
    // single update must then clear both life and ctype, which hold the dots.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                Place(PT_DMND, 100 + dx, 100 + dy);
    RunUpdate(in);
    EXPECT_EQ(P(in).life, 0);
    EXPECT_EQ(P(in).ctype, 0);
}

TEST_F(PortalTest, GraphicsAddWithGravityEffects)
{
    const int in = Place(PT_PRTI, 100, 100);
    const int out = Place(PT_PRTO, 110, 100);
    const Look a = Draw(P(in)), b = Draw(P(out));
    // The two ends differ in the gravity effect and in the colour of their glow, red for the
    // entrance and blue for the exit. A cached result of 1 lets one look serve for all particles
    // of the type.
    EXPECT_EQ(a.pixelMode, PMODE_ADD | EFFECT_GRAVIN | EFFECT_DBGLINES);
    EXPECT_EQ(b.pixelMode, PMODE_ADD | EFFECT_GRAVOUT | EFFECT_DBGLINES);
    EXPECT_EQ(a.fireR, 255);
    EXPECT_EQ(b.fireB, 255);
    EXPECT_EQ(a.fireA, 8);
    EXPECT_EQ(a.cached, 1);
}
} // namespace

namespace
{
TEST_F(PortalTest, FullDirectionLeavesTheParticleOutside)
{
    // Fills every slot for the right-hand side. The sand placed there has nowhere to be stored and
    // must remain in the scene instead of being lost, and the diamonds on the other sides are not
    // taken in either.
    for (Particle &slot : sim->portalParts[3][3])
        slot.type = PT_DUST;
    const int in = Place(PT_PRTI, 100, 100);
    for (int d = 0; d < 8; d++)
        if (d != 3)
            Place(PT_DMND, 100 + sim->portalDirectionX[d], 100 + sim->portalDirectionY[d]);
    const int sand = Place(PT_SAND, 101, 100);
    RunUpdate(in);
    EXPECT_EQ(P(sand).type, PT_SAND);
    EXPECT_EQ(TypeAt(101, 100), PT_SAND);
    EXPECT_EQ(P(in).life, 0) << "nothing taken and no empty neighbour: the dots stop";
}
} // namespace
