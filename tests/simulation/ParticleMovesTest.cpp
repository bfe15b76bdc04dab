/*
 * Checks what happens when one particle tries to enter a pixel: whether it may, what it does to
 * the particle already there, and how both maps are kept in step. `TryMove` decides and applies
 * the effects of the meeting but leaves the mover's position alone; `DoMove` also carries out the
 * move and returns 1 for moved, 0 for not moved and -1 for removed at the edge. Matter is recorded
 * in `pmap` and energy particles in `photons`, both indexed row first, so one of each can share a
 * pixel. Tests that redefine an element must rebuild the move table, before the moves and again
 * after restoring it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulation/MoveTestFixture.h"
#include "simulation/PlacedParticles.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class ParticleMovesTest : public MoveTest
{
};

TEST_F(ParticleMovesTest, MovesToTheOwnPixelOrOffTheAreaAreAllowed)
{
    const int i = PlaceParticle(*sim, PT_DUST, 100, 100);
    EXPECT_EQ(sim->TryMove(i, 100, 100, 100, 100), 1);
    // Column 1600 is the first one outside. `TryMove` lets such moves through, and the edge is
    // dealt with in `DoMove`.
    EXPECT_EQ(sim->TryMove(i, 100, 100, 1600, 100), 1);
    EXPECT_EQ(sim->TryMove(i, 100, 100, 100, -1), 1);
    EXPECT_EQ(sim->parts[i].x, 100.0f);
}

TEST_F(ParticleMovesTest, HeavierMoverDisplacesTheOccupantByTheOppositeMove)
{
    const int sand = PlaceParticle(*sim, PT_SAND, 100, 100);
    const int water = PlaceParticle(*sim, PT_WATR, 100, 101);
    // The sand moves by (0, +1), so the water is moved by (0, -1) into the pixel the sand has
    // left, and both map entries are rewritten.
    EXPECT_EQ(sim->DoMove(sand, 100, 100, 100.0f, 101.0f), 1);
    EXPECT_EQ(sim->parts[sand].y, 101.0f);
    EXPECT_EQ(sim->parts[water].y, 100.0f);
    EXPECT_EQ(sim->pmap[101][100], PMAP(sand, PT_SAND));
    EXPECT_EQ(sim->pmap[100][100], PMAP(water, PT_WATR));

    // The lighter one bounces.
    EXPECT_EQ(sim->DoMove(water, 100, 100, 100.0f, 101.0f), 0);
    EXPECT_EQ(sim->parts[water].y, 100.0f);
}

TEST_F(ParticleMovesTest, EnergyParticlesMoveInThePhotonMap)
{
    const int phot = PlaceParticle(*sim, PT_PHOT, 200, 200);
    // The destination is rounded to the pixel for the map, (202.3, 199.6) to (202, 200), while the
    // particle keeps the exact coordinates.
    EXPECT_EQ(sim->DoMove(phot, 200, 200, 202.3f, 199.6f), 1);
    EXPECT_EQ(sim->photons[200][202], PMAP(phot, PT_PHOT));
    EXPECT_EQ(sim->photons[200][200], 0);
    EXPECT_EQ(sim->pmap[200][202], 0);
    EXPECT_EQ(sim->parts[phot].x, 202.3f);
}

// One move near the border. The end position is checked for removed particles too: their slot
// still holds the destination they were sent to.
struct EdgeCase
{
    int edgeMode;
    float fromX, fromY, toX, toY;
    int expected;
    float endX, endY;
};

TEST_F(ParticleMovesTest, EdgeModeWrapsOrRemovesAtTheBorder)
{
    // Wrapping shifts by 1600 - 8 = 1592 across and 900 - 8 = 892 down, so 1596 becomes 4, 3
    // becomes 1595, 896.5 becomes 4.5 and 2 becomes 894. In modes 0 and 1 the same border removes
    // the particle, even where the destination is still inside the area, as at x 3.
    const EdgeCase cases[] = {
        {2, 1595.4f, 300.0f, 1596.0f, 300.0f, 1, 4.0f, 300.0f},
        {2, 4.0f, 300.0f, 3.0f, 300.0f, 1, 1595.0f, 300.0f},
        {2, 300.0f, 895.0f, 300.0f, 896.5f, 1, 300.0f, 4.5f},
        {2, 300.0f, 4.2f, 300.0f, 2.0f, 1, 300.0f, 894.0f},
        {0, 1595.4f, 300.0f, 1596.0f, 300.0f, -1, 1596.0f, 300.0f},
        {0, 300.0f, 4.0f, 300.0f, -3.0f, -1, 300.0f, -3.0f},
        {1, 5.0f, 5.0f, 3.0f, 5.0f, -1, 3.0f, 5.0f},
    };
    for (const EdgeCase &c : cases)
    {
        sim->Clear();
        sim->edgeMode = c.edgeMode;
        // Pixels are positions rounded to the nearest whole number: 1595.4 belongs to 1595, the
        // last column before the border. The particle is placed on the pixel first and given its
        // fraction afterwards.
        const int x = int(c.fromX + 0.5f), y = int(c.fromY + 0.5f);
        const int i = PlaceParticle(*sim, PT_DUST, x, y);
        sim->parts[i].x = c.fromX;
        sim->parts[i].y = c.fromY;
        EXPECT_EQ(sim->DoMove(i, x, y, c.toX, c.toY), c.expected) << "mode " << c.edgeMode << " to " << c.toX;
        EXPECT_EQ(sim->parts[i].x, c.endX) << "mode " << c.edgeMode << " to " << c.toX;
        EXPECT_EQ(sim->parts[i].y, c.endY) << "mode " << c.edgeMode << " to " << c.toY;
        EXPECT_EQ(sim->pmap[y][x], 0) << "the old pixel is cleared";
        const int nx = int(c.endX + 0.5f), ny = int(c.endY + 0.5f);
        if (c.expected == 1)
        {
            EXPECT_EQ(sim->pmap[ny][nx], PMAP(i, PT_DUST));
        }
        else
        {
            EXPECT_EQ(sim->parts[i].type, 0) << "a particle at the border is freed";
            // Some destinations are off the map, such as y -3, and must not be used as an index.
            if (InArea(nx, ny))
            {
                EXPECT_EQ(sim->pmap[ny][nx], 0) << "a removed particle leaves no entry";
            }
        }
    }
}

TEST_F(ParticleMovesTest, ADestinationThatIsNoNumberRemovesTheParticle)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Every comparison with NaN is false, so a range check can let it pass, and turning NaN or
    // infinity into an int is undefined. Both edge modes are tried, as wrapping also calculates
    // with the value. The dust has a bad x and the photon a bad y, which covers both axes and both
    // maps.
    for (int edgeMode : {0, 2})
        for (float bad : {nan, inf, -inf})
        {
            sim->Clear();
            sim->edgeMode = edgeMode;
            const int i = PlaceParticle(*sim, PT_DUST, 50, 50);
            EXPECT_EQ(sim->DoMove(i, 50, 50, bad, 50.0f), -1) << edgeMode << " " << bad;
            EXPECT_EQ(sim->pmap[50][50], 0);
            EXPECT_EQ(sim->parts[i].type, 0);
            const int j = PlaceParticle(*sim, PT_PHOT, 60, 50);
            EXPECT_EQ(sim->DoMove(j, 60, 50, 61.0f, bad), -1) << edgeMode << " " << bad;
            EXPECT_EQ(sim->photons[50][60], 0);
        }
    // A far but finite destination leaves the area like any other.
    sim->Clear();
    sim->edgeMode = 0;
    const int i = PlaceParticle(*sim, PT_DUST, 50, 50);
    // 3e30 is a valid float but far beyond an int, so it has to be recognised as outside before it
    // is converted.
    EXPECT_EQ(sim->DoMove(i, 50, 50, 3e30f, 50.0f), -1);
    EXPECT_EQ(sim->pmap[50][50], 0);
}

TEST_F(ParticleMovesTest, AFreeSlotDoesNotMove)
{
    // Nothing has been placed, so slot 5 is free. The call must not write a map entry for it,
    // since that entry would point to a particle that does not exist.
    EXPECT_EQ(sim->DoMove(5, 10, 10, 11.0f, 10.0f), 0);
    EXPECT_EQ(sim->pmap[10][11], 0);
}

TEST_F(ParticleMovesTest, PhotonStoredInC5WithACancellingOffsetKeepsAFiniteVelocity)
{
    const int c5 = PlaceParticle(*sim, PT_C5, 101, 100);
    Particle &store = sim->parts[c5];
    // A `life` of 1 marks the store as full. `tmp` packs the offset into two signed 16-bit halves,
    // x in the low one and y in the high one. Here -3 * 255 = -765, masked to 0xFD03; the mask
    // keeps the minus sign from spreading into the y half.
    store.life = 1;
    store.ctype = 0x3FFFFFC0;
    // The stored offset is (-3, 0) pixels a frame in 1/255ths: exactly against the photon.
    store.tmp = -3 * 255 & 0xFFFF;
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    Particle &p = sim->parts[phot];
    p.vx = 3.0f;
    p.ctype = 0x3FFFFFFF;
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 1);
    // 3 + (-3) leaves a zero vector, which cannot be scaled back to the photon's speed; dividing
    // by its length would give NaN.
    EXPECT_EQ(p.vx, 0.0f);
    EXPECT_EQ(p.vy, 0.0f);
    // The photon takes the stored `ctype` shifted right by six bits, 0x00FFFFFF, and the store is
    // empty afterwards.
    EXPECT_EQ(p.ctype, 0x3FFFFFC0 >> 6);
    EXPECT_EQ(store.life, 0);
    EXPECT_EQ(store.ctype, 0);
}

TEST_F(ParticleMovesTest, PhotonLeavingC5TurnsByTheStoredOffsetAtItsOwnSpeed)
{
    const int c5 = PlaceParticle(*sim, PT_C5, 101, 100);
    Particle &store = sim->parts[c5];
    store.life = 1;
    store.ctype = 0x3FFFFFC0;
    store.tmp = (3 * 255) << 16; // (0, +3)
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    Particle &p = sim->parts[phot];
    p.vx = 3.0f;
    p.ctype = 0x3FFFFFFF;
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 1);
    // Adding (0, 3) to (3, 0) gives (3, 3), of length 3 * sqrt(2). Scaled back to the photon's
    // speed of 3, each part is about 2.12: the store changes the direction, not the speed.
    EXPECT_NEAR(p.vx, 3.0f / std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(p.vy, 3.0f / std::sqrt(2.0f), 1e-5);
}

TEST_F(ParticleMovesTest, EmptyC5StoresThePhotonsColourAndVelocity)
{
    const int c5 = PlaceParticle(*sim, PT_C5, 101, 100);
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    Particle &p = sim->parts[phot];
    p.x = 100.2f;
    p.vx = 2.0f;
    p.vy = -1.0f;
    p.ctype = 0x3FFFFFFF;
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 1);
    const Particle &store = sim->parts[c5];
    EXPECT_EQ(store.ctype, 0x3FFFFFFF);
    EXPECT_EQ(store.life, 1);
    // In 1/255ths the velocity is 2 * 255 = 510 and -1 * 255 = -255, which is 0xFF01 in 16 bits.
    EXPECT_EQ(store.tmp, int(0xFF010000u | 510u));      // vy -1 in the high half, vx 2 in the low
    // The position within the pixel is packed likewise. As a float 100.2 is slightly less than
    // that, so the product is just under 51 and is cut to 50; the test repeats the calculation to
    // get the same result.
    EXPECT_EQ(store.tmp2, int((100.2f - 100) * 255.0)); // no vertical offset

    // A speed beyond the 16-bit field is stored saturated, not through an undefined
    // conversion.
    const int c5b = PlaceParticle(*sim, PT_C5, 201, 100);
    const int fast = PlaceParticle(*sim, PT_PHOT, 200, 100);
    sim->parts[fast].vy = 1e9f;
    sim->parts[fast].ctype = 0x3FFFFFFF;
    EXPECT_EQ(sim->TryMove(fast, 200, 100, 201, 100), 1);
    // 0x7FFF is 32767, the largest value of the signed high half. The low half is zero because the
    // photon has no horizontal speed.
    EXPECT_EQ(sim->parts[c5b].tmp, int(0x7FFF0000u));
}

TEST_F(ParticleMovesTest, HolesAndVoidsSwallowTheMover)
{
    const int bhol = PlaceParticle(*sim, PT_BHOL, 101, 100);
    sim->parts[bhol].temp = 100.0f;
    const int dust = PlaceParticle(*sim, PT_DUST, 100, 100);
    sim->parts[dust].temp = 300.0f;
    EXPECT_EQ(sim->TryMove(dust, 100, 100, 101, 100), 0);
    // The hole gains half of the mover's temperature: 100 + 300 / 2 = 250.
    EXPECT_EQ(sim->parts[bhol].temp, 250.0f);

    // In legacy mode the hole is not heated.
    sim->legacyEnable = 1;
    const int phot = PlaceParticle(*sim, PT_PHOT, 102, 100);
    // Half of 5000 would be easy to see in the hole's temperature if it were still added.
    sim->parts[phot].temp = 5000.0f;
    EXPECT_EQ(sim->TryMove(phot, 102, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[bhol].temp, 250.0f);
    sim->legacyEnable = 0;

    PlaceParticle(*sim, PT_VOID, 101, 200);
    const int water = PlaceParticle(*sim, PT_WATR, 100, 200);
    EXPECT_EQ(sim->TryMove(water, 100, 200, 101, 200), 0);
}

TEST_F(ParticleMovesTest, ElectronsChargeDeuteriumUpTo6000)
{
    const int deut = PlaceParticle(*sim, PT_DEUT, 101, 100);
    sim->parts[deut].temp = 400.0f;
    // One below the limit, so the first electron reaches 6000 and the second shows that the count
    // stops there. A hit also sets the temperature to 0.
    sim->parts[deut].life = 5999;
    const int elec = PlaceParticle(*sim, PT_ELEC, 100, 100);
    EXPECT_EQ(sim->TryMove(elec, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[deut].life, 6000);
    EXPECT_EQ(sim->parts[deut].temp, 0.0f);
    const int elec2 = PlaceParticle(*sim, PT_ELEC, 100, 100);
    EXPECT_EQ(sim->TryMove(elec2, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[deut].life, 6000);
}

TEST_F(ParticleMovesTest, EnergyAbsorbedByVibraniumCharges)
{
    const int vibr = PlaceParticle(*sim, PT_VIBR, 101, 100);
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 0);
    // One hit of an energy particle adds 20 to `tmp`, though the move itself is refused.
    EXPECT_EQ(sim->parts[vibr].tmp, 20);
}

TEST_F(ParticleMovesTest, LightHittingMatterSharesItsHeat)
{
    const int metl = PlaceParticle(*sim, PT_METL, 101, 100);
    sim->parts[metl].temp = 300.0f;
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    sim->parts[phot].temp = 1000.0f;
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 0);
    // Both end at the mean, (300 + 1000) / 2 = 650. The photon is refused but not freed by
    // `TryMove`, which is why it can be used again below.
    EXPECT_EQ(sim->parts[metl].temp, 650.0f);
    EXPECT_EQ(sim->parts[phot].temp, 650.0f);

    // An unpowered heat switch takes none.
    const int hswc = PlaceParticle(*sim, PT_HSWC, 101, 200);
    sim->parts[hswc].temp = 300.0f;
    const int phot2 = PlaceParticle(*sim, PT_PHOT, 100, 200);
    sim->parts[phot2].temp = 1000.0f;
    EXPECT_EQ(sim->TryMove(phot2, 100, 200, 101, 200), 0);
    EXPECT_EQ(sim->parts[hswc].temp, 300.0f);

    // Nor does anything in legacy mode.
    sim->legacyEnable = 1;
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 0);
    // Both were at 650 by now, so sharing would not have shown. With 2000 the metal would rise to
    // 1325 if heat were still shared.
    sim->parts[phot].temp = 2000.0f;
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[metl].temp, 650.0f);
}

TEST_F(ParticleMovesTest, ClonersLearnTheEnergyParticleThatHitsThem)
{
    const int clne = PlaceParticle(*sim, PT_CLNE, 101, 100);
    const int elec = PlaceParticle(*sim, PT_ELEC, 100, 100);
    EXPECT_EQ(sim->TryMove(elec, 100, 100, 101, 100), 0);
    // A cloner that has no type set takes that of the particle hitting it, even though the
    // particle does not get in.
    EXPECT_EQ(sim->parts[clne].ctype, PT_ELEC);
}

TEST_F(ParticleMovesTest, PortalStoresEnergyByChannelAndDirection)
{
    const int prti = PlaceParticle(*sim, PT_PRTI, 101, 100);
    // Channel 4; the photon is as warm, so sharing heat on impact keeps the channel.
    sim->parts[prti].temp = 423.15f;
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    sim->parts[phot].temp = 423.15f;
    sim->parts[phot].ctype = 0x1234;
    // The result is 0 although the photon has gone: it now exists only as a copy in the portal's
    // storage, and its own slot is free.
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[prti].tmp, 4);
    // Arriving from the left (x - nx = -1, y - ny = 0) is direction 7.
    const Particle &kept = sim->portalParts[4][7][0];
    EXPECT_EQ(kept.type, PT_PHOT);
    EXPECT_EQ(kept.ctype, 0x1234);
    EXPECT_EQ(sim->parts[phot].type, 0);

    // With every slot of that channel and direction taken, the particle stays.
    for (Particle &slot : sim->portalParts[4][7])
        slot.type = PT_PHOT;
    const int phot2 = PlaceParticle(*sim, PT_PHOT, 100, 100);
    sim->parts[phot2].temp = 423.15f;
    EXPECT_EQ(sim->TryMove(phot2, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[phot2].type, PT_PHOT);
}

TEST_F(ParticleMovesTest, NeutronPushesPenetrableMatterThroughItself)
{
    // Over an empty pixel, the neutron and the plutonium change places.
    const int plut = PlaceParticle(*sim, PT_PLUT, 101, 100);
    const int neut = PlaceParticle(*sim, PT_NEUT, 100, 100);
    // `TryMove` moves the plutonium to (100, 100) itself, while the neutron has yet to be moved.
    // The pixel at x 101 ends up empty in `pmap`, because neutrons are recorded in `photons`.
    EXPECT_EQ(sim->TryMove(neut, 100, 100, 101, 100), 1);
    EXPECT_EQ(sim->parts[plut].x, 100.0f);
    EXPECT_EQ(sim->pmap[100][100], PMAP(plut, PT_PLUT));
    EXPECT_EQ(sim->pmap[100][101], 0);

    // Over matter without PROP_NEUTPENETRATE, nothing is exchanged.
    const int plut2 = PlaceParticle(*sim, PT_PLUT, 101, 200);
    const int dust = PlaceParticle(*sim, PT_DUST, 100, 200);
    const int neut2 = PlaceParticle(*sim, PT_NEUT, 100, 200);
    EXPECT_EQ(sim->TryMove(neut2, 100, 200, 101, 200), 1);
    // The dust already holds the neutron's pixel in `pmap`, and a pixel has room for one entry.
    // The neutron may still pass, but the plutonium stays.
    EXPECT_EQ(sim->parts[plut2].x, 101.0f);
    EXPECT_EQ(sim->parts[dust].x, 100.0f);
    EXPECT_EQ(sim->pmap[200][101], PMAP(plut2, PT_PLUT));
    EXPECT_EQ(sim->pmap[200][100], PMAP(dust, PT_DUST));
}

TEST_F(ParticleMovesTest, UnpoweredEholeHoldsWhatIsInside)
{
    // Cell 25 covers pixels 100 to 103, so going to 104 leaves the hole and going to 102 does not.
    // A value above zero in `electricityMap` powers the cell and lets the dust out.
    sim->wallMap[25][25] = WL_EHOLE;
    const int dust = PlaceParticle(*sim, PT_DUST, 103, 100);
    EXPECT_EQ(sim->TryMove(dust, 103, 100, 104, 100), 0);
    EXPECT_EQ(sim->TryMove(dust, 103, 100, 102, 100), 1);
    sim->electricityMap[25][25] = 3;
    EXPECT_EQ(sim->TryMove(dust, 103, 100, 104, 100), 1);
}

TEST_F(ParticleMovesTest, ConcreteDoesNotSinkIntoConcrete)
{
    DefineElement(*sim, PT_CNCT, TYPE_PART, 55, 1);
    // The move table is built from the element definitions, so a changed type or weight has no
    // effect until it is rebuilt.
    sim->InitMoveTable();
    const int cnct = PlaceParticle(*sim, PT_CNCT, 100, 100);
    PlaceParticle(*sim, PT_CNCT, 100, 101);
    // The pixel at (101, 101) is free; the move is refused because of the concrete directly below
    // the mover. A step sideways on the same row is allowed.
    EXPECT_EQ(sim->TryMove(cnct, 100, 100, 101, 101), 0);
    EXPECT_EQ(sim->TryMove(cnct, 100, 100, 101, 100), 1);
    DefineElement(*sim, PT_CNCT, TYPE_SOLID, 100);
    sim->InitMoveTable();
}
TEST_F(ParticleMovesTest, DeletePartAtRemovesThePhotonBeforeTheMatterUnderIt)
{
    const int glas = PlaceParticle(*sim, PT_GLAS, 300, 300);
    const int phot = PlaceParticle(*sim, PT_PHOT, 300, 300);
    // Both particles are on this pixel, one in each map. A call removes one of them, so it takes
    // two to empty the pixel.
    sim->DeletePartAt(300, 300);
    EXPECT_EQ(sim->parts[phot].type, 0);
    EXPECT_EQ(sim->photons[300][300], 0);
    EXPECT_EQ(sim->parts[glas].type, PT_GLAS);
    EXPECT_EQ(sim->pmap[300][300], PMAP(glas, PT_GLAS));
    sim->DeletePartAt(300, 300);
    EXPECT_EQ(sim->parts[glas].type, 0);
    EXPECT_EQ(sim->pmap[300][300], 0);

    // An empty pixel and pixels off the area are left alone.
    const int head = sim->freeListHead;
    sim->DeletePartAt(300, 300);
    sim->DeletePartAt(-1, 5);
    sim->DeletePartAt(1600, 5);
    sim->DeletePartAt(5, 900);
    EXPECT_EQ(sim->freeListHead, head);
}

TEST_F(ParticleMovesTest, FastMoversShredWoodEvenWhileBouncing)
{
    const int wood = PlaceParticle(*sim, PT_WOOD, 101, 100);
    const int slow = PlaceParticle(*sim, PT_DUST, 100, 100);
    // Wood breaks only above a speed of 5, measured over both axes. Exactly 5 leaves it whole,
    // while (4, 3.1) gives 16 + 9.61 = 25.61, just over 5 squared.
    sim->parts[slow].vx = 5;
    EXPECT_EQ(sim->TryMove(slow, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[wood].type, PT_WOOD);
    sim->parts[slow].vx = 4;
    sim->parts[slow].vy = 3.1f;
    EXPECT_EQ(sim->TryMove(slow, 100, 100, 101, 100), 0);
    EXPECT_EQ(sim->parts[wood].type, PT_SAWD);
    // The wood keeps its slot and changes its type. The map entry contains the type as well as the
    // slot, so it has to be rewritten.
    EXPECT_EQ(sim->pmap[100][101], PMAP(wood, PT_SAWD));
}

TEST_F(ParticleMovesTest, EnergyParticlesTransmuteInWhatTheyPass)
{
    // Redefined for this test only, so that light can enter it; the definition and the table are
    // put back at the end.
    DefineElement(*sim, PT_BIZR, TYPE_LIQUID, 30);
    sim->InitMoveTable();
    struct
    {
        int mover, target, becomes;
    } cases[] = {
        {PT_PHOT, PT_BIZR, PT_ELEC},  // bizarre matter turns light into electrons
        {PT_PHOT, PT_INVIS, PT_NEUT}, // closed INVIS turns light into neutrons
        {PT_ELEC, PT_GLOW, PT_PHOT},  // electrons in GLOW give light
        {PT_PROT, PT_INVIS, PT_NEUT}, // protons in INVIS become neutrons
        {PT_PHOT, PT_GPMP, PT_GRVT},  // an idle gravity pump turns light into gravitons
    };
    for (const auto &c : cases)
    {
        sim->Clear();
        PlaceParticle(*sim, c.target, 101, 100);
        const int i = PlaceParticle(*sim, c.mover, 100, 100);
        sim->parts[i].ctype = 0x1234;
        EXPECT_EQ(sim->TryMove(i, 100, 100, 101, 100), 1) << c.mover << " into " << c.target;
        EXPECT_EQ(sim->parts[i].type, c.becomes) << c.mover << " into " << c.target;
        // The mover changes type in its own slot, and its entry in `photons` must carry the new
        // type. The entry is still at the old pixel, because `TryMove` does not move it.
        EXPECT_EQ(sim->photons[100][100], PMAP(i, c.becomes)) << c.mover << " into " << c.target;
    }
    DefineElement(*sim, PT_BIZR, TYPE_SOLID, 100);
    sim->InitMoveTable();
}

TEST_F(ParticleMovesTest, LightSplitsHydrogenIntoAProtonAndAnElectron)
{
    const int h2 = PlaceParticle(*sim, PT_H2, 101, 100);
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 100);
    EXPECT_EQ(sim->TryMove(phot, 100, 100, 101, 100), 1);
    // No new slot is needed: the photon becomes the proton and the hydrogen becomes the electron,
    // which is moved to the photon's pixel. As an energy particle it leaves `pmap`, so the
    // hydrogen's old pixel is empty there.
    EXPECT_EQ(sim->parts[phot].type, PT_PROT);
    EXPECT_EQ(sim->parts[phot].tmp2, 1);
    EXPECT_EQ(sim->parts[h2].type, PT_ELEC);
    EXPECT_EQ(sim->parts[h2].x, 100.0f);
    EXPECT_EQ(sim->pmap[100][101], 0);
}

TEST_F(ParticleMovesTest, SwallowedAndStoredParticlesAreRemoved)
{
    PlaceParticle(*sim, PT_BHOL, 101, 100);
    const int dust = PlaceParticle(*sim, PT_DUST, 100, 100);
    // A result of 0 does not mean the mover still exists. Code that goes on using the particle has
    // to look at its type, here and after the C5 case below, where the result is 1.
    EXPECT_EQ(sim->DoMove(dust, 100, 100, 101.0f, 100.0f), 0);
    EXPECT_EQ(sim->parts[dust].type, 0);
    EXPECT_EQ(sim->pmap[100][100], 0);

    // A neutron meeting an absorber is gone.
    PlaceParticle(*sim, PT_COAL, 101, 200);
    const int neut = PlaceParticle(*sim, PT_NEUT, 100, 200);
    EXPECT_EQ(sim->TryMove(neut, 100, 200, 101, 200), 0);
    EXPECT_EQ(sim->parts[neut].type, 0);

    // A photon stored in C5 leaves the simulation, though the move reports 1.
    PlaceParticle(*sim, PT_C5, 101, 300);
    const int phot = PlaceParticle(*sim, PT_PHOT, 100, 300);
    sim->parts[phot].ctype = 0x3FFFFFFF;
    EXPECT_EQ(sim->DoMove(phot, 100, 300, 101.0f, 300.0f), 1);
    EXPECT_EQ(sim->parts[phot].type, 0);
    EXPECT_EQ(sim->photons[300][100], 0);
    EXPECT_EQ(sim->photons[300][101], 0);
}
} // namespace
