// Rays: the ray emitter with its points, filters and stores, the particle ray and the
// duplicator ray, and the colours of ray points.
#include <gtest/gtest.h>

#include <cstring>

#include "simulation/elements/ElectricityFixture.h"
#include "simulation/elements/Element_CRAY.h"

namespace
{
// Most tests place an emitter at (X, Y) with a spark beside it, call Update for the emitter
// instead of stepping a frame, and then read the pixels along the beam. The beam leaves on the
// side opposite the spark. Fighters need a lookup through the particle array, because the map does
// not show a new one yet.
class RayTest : public ElectricityTest
{
protected:
    // An emitter of the type at (X, Y) fired by a spark on the conductor at (X + dx, Y + dy).
    static int Emitter(int type, int conductor = PT_METL, int dx = -1, int dy = 0)
    {
        const int e = Place(type, X, Y);
        // With the default offset the spark is on the left and the beam goes right. An offset of
        // (-1, 1) sends it up and to the right, as y grows downwards.
        SparkOn(conductor, X + dx, Y + dy);
        return e;
    }

    // The fighter other than this one (fighters enter the map only at the next rebuild).
    static int OtherFighter(int known)
    {
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (i != known && P(i).type == PT_FIGH)
                return i;
        // Callers assert that the result is not negative before they use it as an index.
        return -1;
    }

    // Both ends of the range are included. A range longer than the expected beam therefore also
    // catches particles placed too far.
    static int CountType(int type, int x1, int x2, int y)
    {
        int n = 0;
        for (int x = x1; x <= x2; x++)
            n += TypeAt(x, y) == type;
        return n;
    }
};

TEST_F(RayTest, SparkOnTheLeftFiresRightUpToTheFirstObstacleAndSparksIt)
{
    const int aray = Emitter(PT_ARAY);
    // The emitter gets a temperature of its own, so the check below shows that ray points take it
    // over from the emitter.
    P(aray).temp = 320.0f;
    const int wall = Place(PT_METL, X + 10, Y);
    EXPECT_EQ(Update(aray), 0);
    for (int x = X + 1; x < X + 10; x++)
    {
        // An assertion, because the lines after it read the particle at this pixel and need one to
        // be there.
        ASSERT_EQ(TypeAt(x, Y), PT_BRAY) << x;
        EXPECT_EQ(At(x, Y).tmp, 0);
        EXPECT_EQ(At(x, Y).life, 30);
        EXPECT_FLOAT_EQ(At(x, Y).temp, 320.0f);
    }
    EXPECT_EQ(P(wall).type, PT_SPRK);
    EXPECT_EQ(TypeAt(X + 11, Y), 0);
}

TEST_F(RayTest, SparkAtTheLowerLeftFiresUpAndRight)
{
    const int aray = Emitter(PT_ARAY, PT_METL, -1, 1);
    Update(aray);
    for (int k = 1; k <= 20; k++)
        EXPECT_EQ(TypeAt(X + k, Y - k), PT_BRAY) << k;
    // The pixel straight to the right stays empty, so the beam left along the diagonal alone.
    EXPECT_EQ(TypeAt(X + 1, Y), 0);
}

TEST_F(RayTest, EmitterThatIsRestingDoesNotFire)
{
    const int aray = Emitter(PT_ARAY);
    // Any life left on the emitter means it is still resting, even a single unit, and the spark
    // beside it is ignored.
    P(aray).life = 1;
    Update(aray);
    EXPECT_EQ(TypeAt(X + 1, Y), 0);
}

// Two shots along the same row. The first meets an ordinary point at X + 5, turns it into a
// collision point (tmp 1, life 1020) and ends there. The second finds a collision point, renews
// its life and goes on to spark the wall at X + 10.
TEST_F(RayTest, RayMeetingAnotherLeavesACollisionPointThatLaterRaysPassAndRefresh)
{
    const int aray = Emitter(PT_ARAY);
    const int point = Place(PT_BRAY, X + 5, Y); // left by a crossing ray
    const int wall = Place(PT_METL, X + 10, Y);
    Update(aray);
    EXPECT_EQ(P(point).tmp, 1);
    EXPECT_EQ(P(point).life, 1020);
    EXPECT_EQ(TypeAt(X + 6, Y), 0) << "the ray stopped at the point";
    EXPECT_EQ(P(wall).type, PT_METL);

    // The first shot left ordinary points at X + 1 to X + 4. If they stayed, the second ray would
    // meet one of them first and stop there, just as the first ray stopped at the placed point.
    for (int x = X + 1; x < X + 5; x++)
        sim->KillPart(ID(sim->pmap[Y][x]));
    // Lowered by hand, so that 1020 after the second shot proves the life was renewed and not
    // merely kept.
    P(point).life = 500;
    Update(aray);
    EXPECT_EQ(P(point).life, 1020);
    EXPECT_EQ(P(point).tmp, 1);
    EXPECT_EQ(TypeAt(X + 6, Y), PT_BRAY) << "passed through";
    EXPECT_EQ(P(wall).type, PT_SPRK);
}

// The same metal that is sparked ten pixels away is left alone when it touches the emitter.
TEST_F(RayTest, RayStopsNextToTheEmitterWithoutSparking)
{
    const int aray = Emitter(PT_ARAY);
    const int wall = Place(PT_METL, X + 1, Y);
    Update(aray);
    EXPECT_EQ(P(wall).type, PT_METL);
    EXPECT_EQ(TypeAt(X + 2, Y), 0);
}

TEST_F(RayTest, RaysPassInsulatedWireWirelessAndOnSwitches)
{
    const int aray = Emitter(PT_ARAY);
    Place(PT_INWR, X + 2, Y);
    Place(PT_WIFI, X + 3, Y);
    P(Place(PT_SWCH, X + 4, Y)).life = 10;
    const int off = Place(PT_SWCH, X + 6, Y);
    P(off).life = 0;
    Update(aray);
    // X + 5 is the one empty pixel between the three passable particles and the off switch, so a
    // point here means the ray crossed all three.
    EXPECT_EQ(TypeAt(X + 5, Y), PT_BRAY);
    EXPECT_EQ(TypeAt(X + 7, Y), 0) << "an off switch stops the ray";
}

// A ray fired through PT_PSCN lays points of tmp 2 with life 2. A point already in its way becomes
// tmp 2 with life 1 and does not stop it. A store loses its contents without releasing them, in
// contrast to RayReleasesAStoredParticleAndGoesOn.
TEST_F(RayTest, PscnRayErasesPointsAndEmptiesStores)
{
    const int aray = Emitter(PT_ARAY, PT_PSCN);
    const int point = Place(PT_BRAY, X + 3, Y);
    const int store = Place(PT_STOR, X + 5, Y);
    P(store).tmp = PT_DUST;
    P(store).life = 3;
    const int wall = Place(PT_METL, X + 8, Y);
    Update(aray);
    EXPECT_EQ(P(point).tmp, 2);
    EXPECT_EQ(P(point).life, 1);
    EXPECT_EQ(P(store).tmp, 0);
    EXPECT_EQ(P(store).life, 0);
    EXPECT_EQ(At(X + 1, Y).tmp, 2);
    EXPECT_EQ(At(X + 1, Y).life, 2);
    EXPECT_EQ(TypeAt(X + 7, Y), PT_BRAY);
    EXPECT_EQ(P(wall).type, PT_METL) << "erasing rays spark nothing";
    // The metal is not sparked, but it still ends the ray.
    EXPECT_EQ(TypeAt(X + 9, Y), 0);
}

// The colour travels in ctype, one bit per wavelength. The ray starts with 0, takes 0x3F from the
// first filter and keeps it through the second. The third leaves 0x3F & 0x3F000 = 0, and a ray
// that loses its last bit in a filter ends there.
TEST_F(RayTest, FiltersColourTheRayModeSixKeepsItAndAClearingFilterStopsIt)
{
    const int aray = Emitter(PT_ARAY);
    const int colour = Place(PT_FILT, X + 2, Y);
    P(colour).tmp = 0;
    P(colour).ctype = 0x3F;
    const int keep = Place(PT_FILT, X + 4, Y);
    P(keep).tmp = 6;
    // A different colour from the first filter's, so a filter that replaced the colour would show
    // up at X + 5.
    P(keep).ctype = 0x3F000;
    const int clear = Place(PT_FILT, X + 6, Y);
    P(clear).tmp = 1; // keeps only its own wavelengths, which the ray lacks
    P(clear).ctype = 0x3F000;
    Update(aray);
    EXPECT_EQ(At(X + 1, Y).ctype, 0) << "before any filter";
    EXPECT_EQ(At(X + 3, Y).ctype, 0x3F);
    EXPECT_EQ(At(X + 5, Y).ctype, 0x3F) << "mode 6 passes the colour";
    EXPECT_EQ(TypeAt(X + 7, Y), 0) << "no wavelength left";
    // A filter that the ray crosses is marked with life 4.
    EXPECT_EQ(P(colour).life, 4);
    EXPECT_EQ(P(keep).life, 4);
}

TEST_F(RayTest, BlackFilterDecoratesThePointsAfterIt)
{
    const int aray = Emitter(PT_ARAY);
    const int filter = Place(PT_FILT, X + 2, Y);
    P(filter).ctype = 0x3F;
    P(filter).dcolour = 0xFF000000;
    Update(aray);
    // Points laid before the filter keep no decoration; the colour is carried forwards from the
    // filter on.
    EXPECT_EQ(At(X + 1, Y).dcolour, 0u);
    EXPECT_EQ(At(X + 3, Y).dcolour, 0xFF000000u);
}

TEST_F(RayTest, RayReleasesAStoredParticleAndGoesOn)
{
    const int aray = Emitter(PT_ARAY);
    const int store = Place(PT_STOR, X + 5, Y);
    // A store keeps its particle spread over its own fields. On release tmp becomes the type, tmp2
    // the life, pavg0 the tmp and pavg1 the ctype, while the temperature is handed over as it is.
    // The values 7, 3 and PT_WATR differ, so swapped fields would be noticed.
    P(store).tmp = PT_DUST;
    P(store).tmp2 = 7;
    P(store).pavg0 = 3.0f;
    P(store).pavg1 = float(PT_WATR);
    P(store).temp = 400.0f;
    Update(aray);
    ASSERT_EQ(TypeAt(X + 5, Y + 1), PT_DUST) << "the row below first";
    const Particle &dust = At(X + 5, Y + 1);
    EXPECT_EQ(dust.life, 7);
    EXPECT_EQ(dust.tmp, 3);
    EXPECT_EQ(dust.ctype, PT_WATR);
    EXPECT_FLOAT_EQ(dust.temp, 400.0f);
    EXPECT_EQ(P(store).tmp, 0);
    // The emptied store is given life 10, whereas an erasing ray leaves it at 0.
    EXPECT_EQ(P(store).life, 10);
    EXPECT_EQ(TypeAt(X + 6, Y), PT_BRAY);
}

// A fighter's tmp is the index of its record in sim->fighters. The stored value is 0, which the
// first fighter is using. Copying it as for dust would make two fighters share a record, so the
// released one must get record 1.
TEST_F(RayTest, FighterReleasedFromAStoreKeepsARecordOfItsOwn)
{
    const int first = Place(PT_FIGH, X + 40, Y + 20);
    ASSERT_EQ(P(first).tmp, 0);
    const int aray = Emitter(PT_ARAY);
    const int store = Place(PT_STOR, X + 5, Y);
    P(store).tmp = PT_FIGH;
    P(store).tmp2 = 100;
    P(store).pavg0 = 0.0f; // the record of the first fighter
    Update(aray);
    const int released = OtherFighter(first);
    ASSERT_GE(released, 0);
    EXPECT_FLOAT_EQ(P(released).x, float(X + 5));
    EXPECT_FLOAT_EQ(P(released).y, float(Y + 1));
    EXPECT_EQ(P(released).tmp, 1);
    EXPECT_EQ(sim->fighterCount, 2);
    // Both are removed to show that each frees its own record. The count has to return to 0 with
    // neither record still marked as spawned.
    sim->KillPart(first);
    sim->KillPart(released);
    EXPECT_EQ(sim->fighterCount, 0);
    EXPECT_FALSE(sim->fighters[0].spawned);
    EXPECT_FALSE(sim->fighters[1].spawned);
}

TEST_F(RayTest, ParticleRayLearnsAndShootsItsCountFromTheGap)
{
    const int cray = Place(PT_CRAY, X, Y);
    const int water = Place(PT_WATR, X, Y - 1);
    P(water).temp = 300.0f;
    // No spark is present yet. This update just takes the type and temperature of the water above
    // the emitter; the spark is added afterwards for the shot.
    Update(cray);
    EXPECT_EQ(P(cray).ctype, PT_WATR);
    EXPECT_FLOAT_EQ(P(cray).temp, 300.0f);
    // tmp is the number of particles to shoot and tmp2 the pixels to skip first. With 3 and 2, X +
    // 1 and X + 2 stay empty and X + 3 to X + 5 are filled.
    P(cray).tmp = 3;
    P(cray).tmp2 = 2;
    SparkOn(PT_METL, X - 1, Y);
    Update(cray);
    EXPECT_EQ(TypeAt(X + 1, Y), 0);
    EXPECT_EQ(TypeAt(X + 2, Y), 0);
    for (int x = X + 3; x <= X + 5; x++)
    {
        ASSERT_EQ(TypeAt(x, Y), PT_WATR) << x;
        EXPECT_FLOAT_EQ(At(x, Y).temp, 300.0f);
    }
    EXPECT_EQ(TypeAt(X + 6, Y), 0);
}

TEST_F(RayTest, ParticleRayWithoutACountShoots255)
{
    const int cray = Emitter(PT_CRAY);
    P(cray).ctype = PT_DUST;
    Update(cray);
    // The range runs to X + 400, well past the expected end at X + 255, so a beam that is too long
    // would raise the count.
    EXPECT_EQ(CountType(PT_DUST, X + 1, X + 400, Y), 255);
    EXPECT_EQ(TypeAt(X + 255, Y), PT_DUST);
    EXPECT_EQ(TypeAt(X + 256, Y), 0);
}

// The two diamonds are passed without using up the count of 2, so both dust particles still
// appear, at X + 3 and X + 4.
TEST_F(RayTest, InstFiredParticleRayPassesEverything)
{
    const int cray = Emitter(PT_CRAY, PT_INST);
    P(cray).ctype = PT_DUST;
    P(cray).tmp = 2;
    Place(PT_DMND, X + 1, Y);
    Place(PT_DMND, X + 2, Y);
    Update(cray);
    EXPECT_EQ(TypeAt(X + 3, Y), PT_DUST);
    EXPECT_EQ(TypeAt(X + 4, Y), PT_DUST);
    EXPECT_EQ(TypeAt(X + 5, Y), 0);
}

// The gold is removed and its pixel left empty, with dust following from X + 2. The count of 5
// would allow more, but the diamond at X + 3 stops the beam.
TEST_F(RayTest, PscnFiredParticleRayDestroysButNeverDiamond)
{
    const int cray = Emitter(PT_CRAY, PT_PSCN);
    P(cray).ctype = PT_DUST;
    P(cray).tmp = 5;
    Place(PT_GOLD, X + 1, Y);
    Place(PT_DMND, X + 3, Y);
    Update(cray);
    EXPECT_EQ(TypeAt(X + 1, Y), 0) << "destroyed";
    EXPECT_EQ(TypeAt(X + 2, Y), PT_DUST);
    EXPECT_EQ(TypeAt(X + 3, Y), PT_DMND);
    EXPECT_EQ(TypeAt(X + 4, Y), 0) << "the diamond ended the beam";
}

TEST_F(RayTest, ParticleRayTakesAFiltersColour)
{
    const int cray = Emitter(PT_CRAY);
    P(cray).ctype = PT_DUST;
    P(cray).tmp = 2;
    const int filter = Place(PT_FILT, X + 1, Y);
    P(filter).tmp = 0;
    P(filter).ctype = 0x3FFFFFFF;
    Update(cray);
    // The expected colour comes from the same conversion that WavelengthsToColourLimitsEachChannel
    // checks against fixed values.
    EXPECT_EQ(At(X + 2, Y).dcolour, unsigned(Element_CRAY::WavelengthsToColour(0x3FFFFFFF)));
    EXPECT_EQ(P(filter).life, 4);
}

// tmp is the length to copy and tmp2 the gap. With 3 and 2 each copy lands five pixels beyond its
// source: X + 1 to X + 3 go to X + 6 to X + 8. Three different types show that the order is kept.
TEST_F(RayTest, DuplicatorCopiesTheLineAfterTheGap)
{
    const int dray = Emitter(PT_DRAY);
    P(dray).tmp = 3;
    P(dray).tmp2 = 2;
    const int types[] = {PT_GOLD, PT_DMND, PT_TTAN};
    for (int k = 0; k < 3; k++)
        Place(types[k], X + 1 + k, Y);
    Update(dray);
    EXPECT_EQ(TypeAt(X + 4, Y), 0);
    EXPECT_EQ(TypeAt(X + 5, Y), 0);
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(TypeAt(X + 6 + k, Y), types[k]) << k;
    EXPECT_EQ(TypeAt(X + 9, Y), 0);
}

// The first empty pixel is X + 5, so the length found is 4. With no gap set, the copies fill X + 5
// to X + 8 directly behind the sources.
TEST_F(RayTest, DuplicatorWithoutALengthCopiesUpToTheFirstEmptyPixel)
{
    const int dray = Emitter(PT_DRAY);
    for (int k = 1; k <= 4; k++)
        Place(PT_GOLD, X + k, Y);
    Update(dray);
    EXPECT_EQ(CountType(PT_GOLD, X + 5, X + 20, Y), 4);
    EXPECT_EQ(TypeAt(X + 5, Y), PT_GOLD);
}

TEST_F(RayTest, CopiedSparkEqualsItsSourceButForItsPosition)
{
    const int dray = Emitter(PT_DRAY);
    P(dray).tmp = 1;
    const int source = SparkOn(PT_METL, X + 1, Y, 2);
    // Unusual values, so that a copy created with defaults instead of the source's fields would
    // fail the comparison.
    P(source).tmp = 7;
    P(source).temp = 350.0f;
    Update(dray);
    ASSERT_EQ(TypeAt(X + 2, Y), PT_SPRK);
    Particle copy = At(X + 2, Y);
    EXPECT_FLOAT_EQ(copy.x, float(X + 2));
    // Source and copy lie in the same row, so x is the one field that may differ. It is evened out
    // in a local copy, and then all bytes must match.
    copy.x = P(source).x;
    EXPECT_EQ(std::memcmp(&copy, &P(source), sizeof(Particle)), 0);
}

TEST_F(RayTest, FighterCopiedByTheDuplicatorKeepsARecordOfItsOwn)
{
    const int dray = Emitter(PT_DRAY);
    P(dray).tmp = 1;
    const int source = Place(PT_FIGH, X + 1, Y);
    // The duplicator finds its sources by pixel, so the fighter has to be in the map before the
    // emitter runs.
    sim->RebuildParticleMaps(false); // the fighter enters the map
    ASSERT_EQ(TypeAt(X + 1, Y), PT_FIGH);
    Update(dray);
    const int copy = OtherFighter(source);
    ASSERT_GE(copy, 0);
    EXPECT_FLOAT_EQ(P(copy).x, float(X + 2));
    // Both tmp values index sim->fighters. If they were equal, removing one fighter would also
    // free the record of the other.
    EXPECT_NE(P(copy).tmp, P(source).tmp);
    EXPECT_EQ(sim->fighterCount, 2);
    sim->KillPart(source);
    sim->KillPart(copy);
    EXPECT_EQ(sim->fighterCount, 0);
    EXPECT_FALSE(sim->fighters[0].spawned);
    EXPECT_FALSE(sim->fighters[1].spawned);
}

TEST_F(RayTest, WavelengthsToColourLimitsEachChannel)
{
    EXPECT_EQ(unsigned(Element_CRAY::WavelengthsToColour(0x3FFFFFFF)), 0xFFC0C0C0u);
    // RayPointGraphicsByKind expects 0, 117 and 468 for the same wavelengths. Here 117 is 0x75,
    // and 468 is limited to 0xFF so that it fits its byte.
    EXPECT_EQ(unsigned(Element_CRAY::WavelengthsToColour(0xFFF)), 0xFF0075FFu);
    EXPECT_EQ(unsigned(Element_CRAY::WavelengthsToColour(0)), 0xFF000000u);
}

// One row of the table: the fields of the point that is drawn, then the alpha and colour expected
// from it.
struct PointCase
{
    int tmp, life, ctype;
    int alpha, r, g, b;
};

TEST_F(RayTest, RayPointGraphicsByKind)
{
    // The alphas depend on tmp. For tmp 0 they fit 7 per unit of life up to 255: life 10 gives 70.
    // For tmp 1 they fit a quarter of the life: 400 gives 100 and a new collision point's 1020
    // gives 255. For tmp 2 they fit 100 per unit. Colours of 1, 2, 3 mean the starting values were
    // left alone, and tmp 2 keeps its fixed colour even with a ctype.
    const PointCase cases[] = {
        {0, 10, 0, 70, 1, 2, 3},        {0, 100, 0xFFF, 255, 0, 117, 468}, {1, 1020, 0, 255, 1, 2, 3},
        {1, 400, 0, 100, 1, 2, 3},      {2, 1, 0, 100, 255, 150, 50},     {2, 2, 0xFFF, 200, 255, 150, 50},
        {3, 5, 0xFFF, 255, 1, 2, 3},
    };
    for (const PointCase &c : cases)
    {
        Particle p{};
        p.type = PT_BRAY;
        p.tmp = c.tmp;
        p.life = c.life;
        p.ctype = c.ctype;
        int mode = PMODE_FLAT | NO_DECO, a = 0, r = 1, g = 2, b = 3, fa = 0, fr = 0, fg = 0, fb = 0;
        EXPECT_EQ(sim->elements[PT_BRAY].Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
        // NO_DECO survives from the starting mode, while PMODE_FLAT is replaced by blending and
        // glow.
        EXPECT_EQ(mode, NO_DECO | PMODE_BLEND | PMODE_GLOW);
        EXPECT_EQ(a, c.alpha) << c.tmp << " " << c.life;
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
}
} // namespace
