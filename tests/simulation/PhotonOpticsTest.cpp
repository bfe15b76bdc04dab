/*
 * Checks how light and neutrons travel: the direction and wavelength helpers, the surface normals,
 * the photons created inside GLOW and glass, and the complete energy move. The optics tests call
 * the Simulation functions directly on blocks of matter laid out with Fill. The move tests place a
 * particle and pass its position plus velocity to MoveEnergyParticle, as the motion does. Random
 * draws are made predictable by seeding: a test seeds, reads the next draw, seeds again with the
 * same value and then calls the code, which sees that same draw.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/MoveTestFixture.h"
#include "simulation/PlacedParticles.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// The top bit asks for glass mode and the low bits still hold the particle type. The value is
// built as unsigned because it does not fit a positive int; converting it yields a negative number
// with the same bits.
constexpr int GLASS_MODE = int(0x80000000u | unsigned(PT_PHOT));

class PhotonOpticsTest : public MoveTest
{
protected:
    void SetUp() override
    {
        MoveTest::SetUp();
        // Seeded after the base set-up, so draws made there cannot shift the sequence a test sees.
        SimulationRandom().Seed(1234);
    }
};

// Bit k stands for the k-th of eight directions, 45 degrees apart: 0 is right, 2 down, 4 left, 6
// up. A bit is set when the direction's dot product with the vector is not negative. For (2, 1),
// direction 7, (1, -1), gives 1 and is in, while direction 3, (-1, 1), gives -1 and is out, hence
// 0x87. A zero vector is against nothing, so all bits are set.
TEST_F(PhotonOpticsTest, DirectionMaskHoldsTheDirectionsNotAgainstTheVector)
{
    const struct
    {
        float vx, vy;
        int mask;
    } cases[] = {
        {0, 0, 0xFF}, {1, 0, 0xC7},   {0, 1, 0x1F}, {-1, 0, 0x7C},    {0, -1, 0xF1},
        {1, 1, 0x8F}, {-1, -1, 0xF8}, {2, 1, 0x87}, {-0.0f, 0, 0xFF}, {0.5f, -3, 0xE1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Simulation::DirectionMask(c.vx, c.vy), c.mask) << c.vx << "," << c.vy;
}

TEST_F(PhotonOpticsTest, NarrowBandsAreKeptAndWideOnesNarrowed)
{
    const struct
    {
        int mask;
        // The sum of the lowest and highest set bit among bits 0 to 29, or -1 if none is set. 0x1C
        // has bits 2 to 4 and gives 6. In 0xC0000011 the two top bits are ignored, leaving 0 + 4 =
        // 4, but they survive in the mask.
        int band;
    } fixed[] = {{0, -1},       {0x40000000, -1},     {0x1C, 6}, {0x1F, 4}, {0x1, 0},
                 {0x3E000, 30}, {int(0xC0000011u), 4}};
    for (const auto &c : fixed)
    {
        int mask = c.mask;
        EXPECT_EQ(Simulation::PickWavelengthBand(&mask), c.band) << std::hex << c.mask;
        EXPECT_EQ(mask, c.mask) << std::hex << c.mask;
    }

    // White light: one draw q picks a band of 5 (odd q) or 4 (even q) bits at
    // s = lo + (q >> 1) % (hi - lo - 4); the result is twice the band's centre.
    bool sawFour = false, sawFive = false;
    for (int seed = 0; seed < 64; seed++)
    {
        SimulationRandom().Seed(seed);
        // Reads ahead the draw that the function will make after the second seeding.
        const int q = RandomInt();
        SimulationRandom().Seed(seed);
        int mask = 0x3FFFFFFF;
        const int band = Simulation::PickWavelengthBand(&mask);
        // White light spans bits 0 to 29, so the modulus is 29 - 0 - 4 = 25. A draw of 7 is odd
        // and gives s = 3: five bits, 3 to 7, and the band 2 * 3 + 4 = 10.
        const int s = (q >> 1) % 25;
        const int width = q & 1 ? 5 : 4;
        EXPECT_EQ(mask, ((1 << width) - 1) << s) << seed;
        EXPECT_EQ(band, 2 * s + width - 1) << seed;
        sawFour = sawFour || width == 4;
        sawFive = sawFive || width == 5;
    }
    // Guards the loop itself: the 64 seeds must have exercised both widths.
    EXPECT_TRUE(sawFour && sawFive);
}

TEST_F(PhotonOpticsTest, OrbitBytesPackIntoTwoWordsAndBack)
{
    const int first[4] = {1, 2, 3, 255};
    // Two values do not fit a byte. 300 is 0x12C and keeps only 0x2C, which is 44; -1 becomes 0xFF
    // and comes back as 255.
    const int second[4] = {16, 0, 300, -1};
    int a = 0, b = 0;
    Simulation::PackOrbit(&a, &b, first, second);
    // The first element goes into the lowest byte, so the array reads from right to left in the
    // hexadecimal word.
    EXPECT_EQ(unsigned(a), 0xFF030201u);
    EXPECT_EQ(unsigned(b), 0xFF2C0010u);
    int firstOut[4], secondOut[4];
    Simulation::UnpackOrbit(a, b, firstOut, secondOut);
    const int expectedSecond[4] = {16, 0, 44, 255};
    for (int k = 0; k < 4; k++)
    {
        EXPECT_EQ(firstOut[k], first[k]) << k;
        EXPECT_EQ(secondOut[k], expectedSecond[k]) << k;
    }
}

TEST_F(PhotonOpticsTest, FlatSurfaceNormalPointsOutOfTheSolid)
{
    Fill(PT_METL, 400, 600, 500, 520);
    float nx = 0, ny = 0;
    ASSERT_EQ(sim->SurfaceNormal(PT_PHOT, 500, 500, 0, 1, &nx, &ny), 1);
    EXPECT_FLOAT_EQ(nx, 0);
    // y grows downwards, so a normal pointing up out of the top face has ny = -1.
    EXPECT_FLOAT_EQ(ny, -1);
    // From underneath, the bottom face.
    ASSERT_EQ(sim->SurfaceNormal(PT_PHOT, 500, 520, 0.3f, -1, &nx, &ny), 1);
    EXPECT_FLOAT_EQ(nx, 0);
    EXPECT_FLOAT_EQ(ny, 1);
    // A side face, met moving right.
    ASSERT_EQ(sim->SurfaceNormal(PT_PHOT, 400, 510, 1, 0, &nx, &ny), 1);
    EXPECT_FLOAT_EQ(nx, -1);
    EXPECT_FLOAT_EQ(ny, 0);
}

TEST_F(PhotonOpticsTest, DiagonalSurfaceNormalIsDiagonal)
{
    // Solid below the line y = x - 100.
    for (int y = 300; y <= 500; y++)
        for (int x = 400; x <= 600; x++)
            if (y - x >= -100)
                PlaceParticle(*sim, PT_METL, x, y);
    float nx = 0, ny = 0;
    // (500, 400) lies exactly on the edge, as 400 - 500 = -100. The open side is up and to the
    // right, so nx is positive and ny negative.
    ASSERT_EQ(sim->SurfaceNormal(PT_PHOT, 500, 400, 0, 1, &nx, &ny), 1);
    EXPECT_FLOAT_EQ(nx, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(ny, -std::sqrt(0.5f));
}

TEST_F(PhotonOpticsTest, NoNormalWithoutASurfaceToTrace)
{
    // The 7s are markers. A failed call must leave both outputs alone, which the last two checks
    // confirm.
    float nx = 7, ny = 7;
    PlaceParticle(*sim, PT_METL, 300, 300);
    EXPECT_EQ(sim->SurfaceNormal(PT_PHOT, 300, 300, 0, 1, &nx, &ny), 0) << "a lone pixel";
    Fill(PT_METL, 400, 600, 500, 520);
    EXPECT_EQ(sim->SurfaceNormal(PT_PHOT, 500, 500, 0, 0, &nx, &ny), 0) << "no direction";
    EXPECT_EQ(sim->SurfaceNormal(PT_PHOT, 500, 499, 0, 1, &nx, &ny), 0) << "an open pixel";
    EXPECT_EQ(sim->SurfaceNormal(PT_PHOT, 500, 510, 0, 1, &nx, &ny), 0) << "inside the solid";
    EXPECT_EQ(nx, 7);
    EXPECT_EQ(ny, 7);
}

TEST_F(PhotonOpticsTest, GlassModeSeesOnlyGlass)
{
    Fill(PT_GLAS, 400, 600, 500, 520);
    Fill(PT_METL, 400, 600, 480, 499);
    // A boundary pixel is one that is solid in the given mode and has an open neighbour. The same
    // two rows, 499 and 500, are thus each a surface in one mode and open space in the other.
    EXPECT_EQ(sim->IsBoundary(GLASS_MODE, 500, 500), 1) << "metal above the glass is open";
    EXPECT_EQ(sim->IsBoundary(PT_PHOT, 500, 499), 1) << "for light the glass below the metal is open";
    EXPECT_EQ(sim->IsBoundary(PT_PHOT, 500, 490), 0);
    float nx = 0, ny = 0;
    ASSERT_EQ(sim->SurfaceNormal(GLASS_MODE, 500, 500, 0, 1, &nx, &ny), 1);
    EXPECT_FLOAT_EQ(ny, -1);
    EXPECT_EQ(sim->SurfaceNormal(GLASS_MODE, 500, 490, 0, 1, &nx, &ny), 0) << "metal is no glass";
}

TEST_F(PhotonOpticsTest, InterpolatedNormalWalksToTheSurface)
{
    Fill(PT_METL, 400, 600, 500, 520);
    float nx = 0, ny = 0;
    // Sixteenths of (0, 16): one pixel a step, ten steps to the surface.
    ASSERT_EQ(sim->InterpolatedNormal(PT_PHOT, 500.0f, 490.0f, 0, 16, &nx, &ny), 1);
    EXPECT_FLOAT_EQ(nx, 0);
    EXPECT_FLOAT_EQ(ny, -1);
    // Twenty steps of (0, 0.5) fall short of it.
    EXPECT_EQ(sim->InterpolatedNormal(PT_PHOT, 500.0f, 480.0f, 0, 8, &nx, &ny), 0);
}

TEST_F(PhotonOpticsTest, LightOnPscnTouchingNscnSparksIt)
{
    const int pscn = PlaceParticle(*sim, PT_PSCN, 300, 300);
    PlaceParticle(*sim, PT_NSCN, 300, 301);
    // Has no NSCN beside it, so light must leave its life at 0.
    const int lone = PlaceParticle(*sim, PT_PSCN, 320, 300);
    sim->PhotoelectricSpark(320, 300);
    EXPECT_EQ(sim->parts[lone].life, 0);
    sim->parts[pscn].life = 2;
    sim->PhotoelectricSpark(300, 300);
    EXPECT_EQ(sim->parts[pscn].life, 2) << "a PSCN still cooling down";
    sim->parts[pscn].life = 0;
    sim->PhotoelectricSpark(300, 300);
    // Sparking stores the old type in ctype and sets life to 4.
    EXPECT_EQ(sim->parts[pscn].ctype, PT_PSCN);
    EXPECT_EQ(sim->parts[pscn].life, 4);
    // Edges of the area are never read outside it.
    sim->PhotoelectricSpark(-1, 0);
    sim->PhotoelectricSpark(1600, 899);
    // Column 1600 is one past the last, 1599, and (5, 5) is empty; both return 0.
    EXPECT_EQ(sim->SparkConductorAt(1600, 5, PT_METL), 0);
    EXPECT_EQ(sim->SparkConductorAt(5, 5, 0), 0);
}

TEST_F(PhotonOpticsTest, GainPhotonAppearsBesideThePhotonInsideGlow)
{
    Fill(PT_GLOW, 295, 305, 295, 305);
    for (int y = 295; y <= 305; y++)
        for (int x = 295; x <= 305; x++)
            sim->parts[ID(sim->pmap[y][x])].temp = 373.0f;
    const int phot = PlaceParticle(*sim, PT_PHOT, 300, 300);
    sim->parts[phot].vx = 3;
    // The head of the free chain is the slot the next creation takes, so the new photon can be
    // found there.
    const int j = sim->freeListHead;
    SimulationRandom().Seed(5);
    const bool odd = RandomInt() & 1;
    SimulationRandom().Seed(5);
    sim->CreateGainPhoton(phot);
    const Particle &p = sim->parts[j];
    EXPECT_EQ(p.type, PT_PHOT);
    EXPECT_EQ(p.life, 680);
    // The photon flies along x, so the offset of 0.9 goes to the side, along y. An odd draw gives
    // 300.9, which rounds to pixel 301; an even one gives 299.1 and pixel 299.
    EXPECT_FLOAT_EQ(p.y, odd ? 300.9f : 299.1f);
    EXPECT_EQ(p.vx, 3.0f);
    EXPECT_EQ(p.ctype, 0x3E000000) << "hot GLOW gives the reddest band";
    EXPECT_EQ(sim->photons[odd ? 301 : 299][300], PMAP(j, PT_PHOT));
    // Exactly one slot was taken from the chain.
    EXPECT_EQ(sim->freeListHead, j + 1);

    // Outside GLOW, or with a full store, nothing is made.
    const int outside = PlaceParticle(*sim, PT_PHOT, 200, 200);
    sim->parts[outside].vx = 3;
    const int head = sim->freeListHead;
    sim->CreateGainPhoton(outside);
    EXPECT_EQ(sim->freeListHead, head);
    sim->freeListHead = -1;
    sim->CreateGainPhoton(phot);
    EXPECT_EQ(sim->freeListHead, -1);
}

TEST_F(PhotonOpticsTest, CherenkovPhotonLeavesAFastNeutronInGlass)
{
    Fill(PT_GLAS, 295, 305, 295, 305);
    const int neut = PlaceParticle(*sim, PT_NEUT, 300, 300);
    sim->parts[neut].vx = 2;
    // As above, this is the slot the new photon will take.
    const int j = sim->freeListHead;
    sim->CreateCherenkovPhoton(neut);
    const Particle &p = sim->parts[j];
    ASSERT_EQ(p.type, PT_PHOT);
    EXPECT_EQ(p.ctype, 0xF80);
    EXPECT_NEAR(std::hypot(p.vx, p.vy), 1.269f, 1e-5);
    // The photon leaves at an angle whose sides are 2 along the flight and 5 across it, and sqrt(4
    // + 25) = sqrt(29) scales it to the speed 1.269. The side is not fixed, so vy is checked by
    // magnitude.
    EXPECT_NEAR(p.vx, 2 * 1.269f / std::sqrt(29.0f), 1e-5);
    EXPECT_NEAR(std::fabs(p.vy), 5 * 1.269f / std::sqrt(29.0f), 1e-5);

    // A slow neutron makes none.
    sim->parts[neut].vx = 1;
    sim->parts[neut].vy = 1;
    const int head = sim->freeListHead;
    sim->CreateCherenkovPhoton(neut);
    EXPECT_EQ(sim->freeListHead, head);
}

// Adds helpers that place a photon at a fractional position and carry out one step. Tests choose
// the fractions so that rounding puts start and destination on the intended sides of a surface.
class EnergyMoveTest : public PhotonOpticsTest
{
protected:
    static int Photon(float x, float y, float vx, float vy, int ctype)
    {
        // The map entry goes to the rounded pixel, the same one that Move later passes as the
        // start. The exact position is written afterwards, since placement knows only whole
        // pixels.
        const int i = PlaceParticle(*sim, PT_PHOT, PixelOf(x), PixelOf(y));
        Particle &p = sim->parts[i];
        p.x = x;
        p.y = y;
        p.vx = vx;
        p.vy = vy;
        p.ctype = ctype;
        return i;
    }
    // The energy move as the particle motion starts it: destination = position + v.
    static int Move(int i)
    {
        Particle &p = sim->parts[i];
        const float fx = p.x + p.vx, fy = p.y + p.vy;
        // A result of 1 means the step is settled, whether the particle moved, stayed or was
        // removed. 0 reports a failed move that the caller must deal with.
        return sim->MoveEnergyParticle(i, p.type, p.flags, PixelOf(p.x), PixelOf(p.y), fx, fy, PixelOf(fx),
                                       PixelOf(fy));
    }
};

TEST_F(EnergyMoveTest, LightEnteringGlassBendsByTheSquaredIndex)
{
    Fill(PT_GLAS, 400, 600, 500, 520);
    // Bits 13..17: a band of five with value 30, the middle of the spectrum.
    const int i = Photon(500.0f, 498.6f, 1, 1, 0x3E000);
    EXPECT_EQ(Move(i), 1);
    // The surface is horizontal, so only vx, the part along it, is divided by 3.61, the square of
    // 1.9. The part across it, vy, keeps its value.
    EXPECT_FLOAT_EQ(sim->parts[i].vx, 1 / 3.61f);
    EXPECT_FLOAT_EQ(sim->parts[i].vy, 1);
    EXPECT_EQ(sim->parts[i].ctype, 0x3E000);
    // This step still uses the old velocity: 500 + 1 = 501, and 498.6 + 1 = 499.6 rounds to row
    // 500, the first row of glass.
    EXPECT_EQ(sim->photons[500][501], PMAP(i, PT_PHOT));
}

TEST_F(EnergyMoveTest, GrazingLightLeavingGlassIsTotallyReflected)
{
    Fill(PT_GLAS, 400, 600, 500, 520);
    // 499.6 rounds to row 500, inside the glass, and 499.4 rounds to 499, outside, so the step
    // crosses the surface from within.
    const int i = Photon(500.0f, 499.6f, 3, -0.2f, 0x3FFFFFFF);
    EXPECT_EQ(Move(i), 1);
    const Particle &p = sim->parts[i];
    EXPECT_FLOAT_EQ(p.vx, 3);
    // Only the part across the surface turns round. The position stays as it was for this step.
    EXPECT_FLOAT_EQ(p.vy, 0.2f);
    EXPECT_EQ(p.x, 500.0f);
    EXPECT_EQ(p.y, 499.6f);
    // White light has been narrowed to one band of four or five bits before the reflection, as the
    // index depends on the wavelength.
    const int bits = std::popcount(unsigned(p.ctype));
    EXPECT_TRUE(bits == 4 || bits == 5) << std::hex << p.ctype;
}

TEST_F(EnergyMoveTest, LightInsideGlassGoesStraight)
{
    Fill(PT_GLAS, 400, 600, 500, 520);
    const int i = Photon(500.0f, 505.0f, 2, 1, 0x3FFFFFFF);
    EXPECT_EQ(Move(i), 1);
    EXPECT_EQ(sim->parts[i].vx, 2);
    EXPECT_EQ(sim->parts[i].vy, 1);
    // Without a change of medium no band is picked, so white light stays white.
    EXPECT_EQ(sim->parts[i].ctype, 0x3FFFFFFF);
    EXPECT_EQ(sim->parts[i].x, 502.0f);
}

TEST_F(EnergyMoveTest, LightReflectsOffMatterAndIsFilteredByIt)
{
    Fill(PT_METL, 400, 600, 500, 520);
    sim->elements[PT_METL].PhotonReflectWavelengths = 0x0FFFFFFF;
    const int i = Photon(500.0f, 498.0f, 0, 3, 0x3FFFFFFF);
    EXPECT_EQ(Move(i), 1);
    // Set back straight after the move: sim is shared by the tests, and the element table belongs
    // to it.
    sim->elements[PT_METL].PhotonReflectWavelengths = 0x3FFFFFFF;
    Particle &p = sim->parts[i];
    EXPECT_FLOAT_EQ(p.vx, 0);
    EXPECT_FLOAT_EQ(p.vy, -3);
    // The colour is the bitwise AND of the light's mask and the metal's: 0x3FFFFFFF & 0x0FFFFFFF.
    EXPECT_EQ(p.ctype, 0x0FFFFFFF);
    EXPECT_TRUE(p.flags & FLAG_STAGNANT);
    EXPECT_EQ(p.y, 498.0f) << "a reflected photon stays this step";

    // Stagnant next time, it goes straight to its destination pixel.
    p.vy = 1;
    EXPECT_EQ(Move(i), 1);
    EXPECT_EQ(p.y, 499.0f);
}

TEST_F(EnergyMoveTest, SkippedPhotonStaysOneStep)
{
    const int i = Photon(300.0f, 300.0f, 3, 0, 0x3FFFFFFF);
    sim->parts[i].flags = FLAG_SKIPMOVE | FLAG_STAGNANT | 0x100;
    EXPECT_EQ(Move(i), 1);
    EXPECT_EQ(sim->parts[i].x, 300.0f);
    // Both move flags are used up by the skipped step, while the unrelated bit 0x100 is kept.
    EXPECT_EQ(sim->parts[i].flags, 0x100u);
}

TEST_F(EnergyMoveTest, EmptyPipeTakesTheParticleIn)
{
    const int pipe = PlaceParticle(*sim, PT_PIPE, 300, 301);
    // The low byte of tmp holds the type of the contents, so 0x300 is an empty pipe whose higher
    // bits must survive.
    sim->parts[pipe].tmp = 0x300;
    sim->parts[pipe].temp = 400; // as warm as the photon: sharing heat on impact changes nothing
    const int i = Photon(300.0f, 300.0f, 0, 1, 0x1234);
    sim->parts[i].life = 77;
    sim->parts[i].tmp = 5;
    sim->parts[i].temp = 400;
    EXPECT_EQ(Move(i), 1);
    const Particle &stored = sim->parts[pipe];
    EXPECT_EQ(stored.tmp, 0x300 | PT_PHOT);
    EXPECT_EQ(stored.temp, 400.0f);
    // The pipe keeps the particle's state in its own fields: life in tmp2, tmp in pavg0 and ctype
    // in pavg1. The last is a float, which holds 0x1234 exactly.
    EXPECT_EQ(stored.tmp2, 77);
    EXPECT_EQ(stored.pavg0, 5.0f);
    EXPECT_EQ(stored.pavg1, float(0x1234));
}
TEST_F(EnergyMoveTest, LightWithNothingLeftOfItsColourDisappears)
{
    Fill(PT_METL, 400, 600, 500, 520);
    sim->elements[PT_METL].PhotonReflectWavelengths = 0x0000FFFF;
    // The light has bits 16 to 29 and the metal reflects bits 0 to 15. Nothing is common to both,
    // so the photon is removed together with its map entry.
    const int i = Photon(500.0f, 498.0f, 0, 3, 0x3FFF0000);
    EXPECT_EQ(Move(i), 1);
    sim->elements[PT_METL].PhotonReflectWavelengths = 0x3FFFFFFF;
    EXPECT_EQ(sim->parts[i].type, 0);
    EXPECT_EQ(sim->photons[498][500], 0);
}

TEST_F(EnergyMoveTest, WithoutASurfaceLightIsLostButNeutronsStay)
{
    // A single metal pixel has no surface to trace.
    PlaceParticle(*sim, PT_METL, 300, 301);
    const int phot = Photon(300.0f, 300.0f, 0, 1, 0x3FFFFFFF);
    EXPECT_EQ(Move(phot), 1);
    EXPECT_EQ(sim->parts[phot].type, 0);

    PlaceParticle(*sim, PT_METL, 400, 301);
    const int neut = PlaceParticle(*sim, PT_NEUT, 400, 300);
    sim->parts[neut].vy = 1;
    // A neutron that meets a surface has one chance in ten to vanish: pick a draw
    // that keeps it.
    int seed = 0;
    for (;; seed++)
    {
        SimulationRandom().Seed(seed);
        // Draws whose remainder is below 100 out of 1000 make the neutron vanish. The first seed
        // that avoids them is set again below, so that the move starts from the same draw.
        if (RandomInt() % 1000 >= 100)
            break;
    }
    SimulationRandom().Seed(seed);
    EXPECT_EQ(Move(neut), 1);
    EXPECT_EQ(sim->parts[neut].type, PT_NEUT);
    // The surviving neutron is marked stagnant, so its next step is a direct move.
    EXPECT_TRUE(sim->parts[neut].flags & FLAG_STAGNANT);
}

TEST_F(EnergyMoveTest, LightMeetingGlassWithoutASurfaceIsLost)
{
    // One glass pixel has no edge to trace, so there is no normal to refract by. Neither the start
    // pixel nor the glass pixel may keep an entry.
    PlaceParticle(*sim, PT_GLAS, 301, 300);
    const int i = Photon(300.0f, 300.0f, 1, 0, 0x3FFFFFFF);
    EXPECT_EQ(Move(i), 1);
    EXPECT_EQ(sim->parts[i].type, 0);
    EXPECT_EQ(sim->photons[300][300], 0);
    EXPECT_EQ(sim->photons[300][301], 0);
}

TEST_F(EnergyMoveTest, AFailedDirectMoveIsReportedToTheMotion)
{
    Fill(PT_METL, 400, 600, 500, 520);
    const int i = Photon(500.0f, 499.0f, 0, 1, 0x3FFFFFFF);
    // The flag selects the direct move, which skips reflection. Its destination, row 500, is
    // metal, so the move fails and returns 0 with the photon still alive.
    sim->parts[i].flags = FLAG_STAGNANT;
    EXPECT_EQ(Move(i), 0);
    EXPECT_EQ(sim->parts[i].type, PT_PHOT) << "the motion removes it";
}
} // namespace
