// Sensors: the detector, the life and pressure sensors, the shared sensor sparking and
// the invisible wall's state.
#include <gtest/gtest.h>

#include <string>

#include "simulation/elements/ElectricityFixture.h"

namespace
{
// Detector builds the scene that the detector tests share and hands back two indices: the sensor
// as its result and the conductor through the reference. Tests that loop over cases call SetUp
// again for each one, because they place their particles on the same pixels every time.
class SensorTest : public ElectricityTest
{
protected:
    // A detector at (X, Y) for the type, with a METL conductor below it.
    static int Detector(int type, int radius, int &conductor)
    {
        const int d = Place(PT_DTEC, X, Y);
        // ctype names the type to look for and tmp2 holds the radius.
        P(d).ctype = type;
        P(d).tmp2 = radius;
        conductor = Place(PT_METL, X, Y + 1);
        return d;
    }
};

TEST_F(SensorTest, DetectorSeesWithinItsRadiusAndSparksTheNextFrame)
{
    int metal;
    const int d = Detector(PT_WATR, 3, metal);
    const int water = Place(PT_WATR, X + 4, Y);
    Update(d);
    EXPECT_EQ(P(d).life, 0) << "four pixels away";
    sim->KillPart(water);
    Place(PT_WATR, X + 3, Y);
    Update(d);
    EXPECT_EQ(P(d).life, 1);
    EXPECT_EQ(P(metal).type, PT_METL) << "not in the frame it saw";
    // The detector's life carries the result from one update to the next. The previous call set it
    // to 1, and this one acts on it by sparking the metal. It then sees the water again, so the
    // life is 1 once more.
    Update(d);
    EXPECT_EQ(P(metal).type, PT_SPRK);
    EXPECT_EQ(P(metal).ctype, PT_METL);
    EXPECT_EQ(P(d).life, 1) << "still seeing";
}

TEST_F(SensorTest, EmptyPixelsAreNeverDetected)
{
    int metal;
    // Type 0 is also what an empty pixel reads as, so a plain comparison of types would match all
    // the free space around the detector.
    const int d = Detector(0, 5, metal);
    Update(d);
    EXPECT_EQ(P(d).life, 0);
}

TEST_F(SensorTest, DetectorFiltersLifeByItsType)
{
    // The wanted kind is stored in the detector's tmp and compared with the ctype of the PT_LIFE
    // particle. A wanted value of 0 accepts kind 3 as well, so it works as no filter.
    const struct
    {
        int want, lifeType;
        bool seen;
    } cases[] = {{5, 3, false}, {5, 5, true}, {0, 3, true}};
    for (const auto &c : cases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(c.want) + " sees " + std::to_string(c.lifeType));
        int metal;
        const int d = Detector(PT_LIFE, 3, metal);
        P(d).tmp = c.want;
        const int life = Place(PT_DMND, X + 2, Y);
        sim->ChangePartType(life, X + 2, Y, PT_LIFE);
        P(life).ctype = c.lifeType;
        Update(d);
        EXPECT_EQ(P(d).life, c.seen ? 1 : 0);
    }
}

TEST_F(SensorTest, PhotonNearADetectorColoursTheFilterLine)
{
    int metal;
    const int d = Detector(PT_DMND, 3, metal);
    const int photon = Place(PT_PHOT, X + 2, Y + 2);
    P(photon).ctype = 0x3F;
    int filters[3];
    // The filters form an unbroken line from X - 1 to X - 3. The photon's wavelengths run along it
    // and stop at the empty pixel X - 4, so the filter at X - 5 keeps its 0.
    for (int k = 0; k < 3; k++)
        filters[k] = Place(PT_FILT, X - 1 - k, Y);
    const int beyond = Place(PT_FILT, X - 5, Y); // after a gap
    Update(d);
    for (int f : filters)
        EXPECT_EQ(P(f).ctype, 0x3F);
    EXPECT_EQ(P(beyond).ctype, 0);
    EXPECT_EQ(P(d).life, 0) << "light is not the detected type";
}

TEST_F(SensorTest, RadiusAbove25IsStoredAs25)
{
    for (int type : {PT_DTEC, PT_LSNS})
    {
        SetUp();
        const int s = Place(type, X, Y);
        P(s).tmp2 = 40;
        Update(s);
        // The limit is written back into the particle, so the oversized radius is gone after one
        // update.
        EXPECT_EQ(P(s).tmp2, 25) << type;
    }
}

TEST_F(SensorTest, LifeSensorReactsToLifeAboveItsTemperature)
{
    for (int life : {3, 4})
    {
        SetUp();
        const int s = Place(PT_LSNS, X, Y);
        // The two cases depend on this default. 277.15 K is 4 degrees Celsius, which puts the
        // limit between life 3, which is ignored, and life 4, which is noticed.
        ASSERT_FLOAT_EQ(P(s).temp, 277.15f);
        const int q = Place(PT_DMND, X + 1, Y);
        P(q).life = life;
        Update(s);
        EXPECT_EQ(P(s).life, life == 4 ? 1 : 0) << life;
    }
}

TEST_F(SensorTest, PressureSensorSparksAbovePressureFour)
{
    for (float pressure : {4.0f, 4.1f})
    {
        SetUp();
        const int s = Place(PT_PSNS, X, Y);
        const int metal = Place(PT_METL, X + 1, Y);
        SetPressure(X, Y, pressure);
        Update(s);
        // Exactly 4.0 does not trigger the sensor. Unlike the detector it sparks the metal in the
        // very update that measures the pressure.
        EXPECT_EQ(P(metal).type == PT_SPRK, pressure > 4.0f) << pressure;
    }
}

// The pressure of 10 is well above the limit, so the result depends on the neighbour alone. Metal
// sparks at life 0 but not at life 2, while it is still cooling.
TEST_F(SensorTest, SensorSparkingSkipsWaterSemiconductorsInsulatedWireAndCoolingConductors)
{
    const struct
    {
        int type;
        int life;
        bool sparked;
    } cases[] = {{PT_METL, 0, true},  {PT_GOLD, 0, true},  {PT_WATR, 0, false}, {PT_SLTW, 0, false},
                 {PT_NTCT, 0, false}, {PT_PTCT, 0, false}, {PT_INWR, 0, false}, {PT_INST, 0, false},
                 {PT_METL, 2, false}, {PT_DMND, 0, false}};
    for (const auto &c : cases)
    {
        SetUp();
        SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " life " + std::to_string(c.life));
        const int s = Place(PT_PSNS, X, Y);
        SetPressure(X, Y, 10.0f);
        const int q = Place(c.type, X + 2, Y + 2); // corners included
        P(q).life = c.life;
        Update(s);
        EXPECT_EQ(P(q).type == PT_SPRK, c.sparked);
    }
}

TEST_F(SensorTest, SensorSparkingIsStoppedByAnInsulatorHalfway)
{
    const int s = Place(PT_PSNS, X, Y);
    SetPressure(X, Y, 10.0f);
    const int q = Place(PT_METL, X + 2, Y);
    // This is the pixel midway between the sensor and the metal. The distance of two is no
    // obstacle by itself, as the test before sparks metal at (X + 2, Y + 2).
    Place(PT_INSL, X + 1, Y);
    Update(s);
    EXPECT_EQ(P(q).type, PT_METL);
}

TEST_F(SensorTest, InvisibleWallRecordsPressureOutsideItsBand)
{
    const struct
    {
        int band;
        float pressure;
        int open;
    } cases[] = {{0, 4.5f, 1}, {0, -4.5f, 1}, {0, 4.0f, 0}, {0, -4.0f, 0}, {10, 8.0f, 0}, {10, 10.5f, 1}};
    for (const auto &c : cases)
    {
        SetUp();
        const int s = Place(PT_INVIS, X, Y);
        P(s).tmp = c.band;
        SetPressure(X, Y, c.pressure);
        Update(s);
        EXPECT_EQ(P(s).tmp2, c.open) << c.band << " at " << c.pressure;
    }
}

TEST_F(SensorTest, InvisibleWallGraphicsShowsItsState)
{
    Particle p{};
    p.type = PT_INVIS;
    int mode = PMODE_FLAT | NO_DECO, a = 255, r = 0, g = 204, b = 204, fa = 0, fr = 0, fg = 0, fb = 0;
    EXPECT_EQ(sim->elements[PT_INVIS].Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
    EXPECT_EQ(mode, PMODE_FLAT | NO_DECO);
    EXPECT_EQ(g, 204);
    p.tmp2 = 1;
    sim->elements[PT_INVIS].Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    // The open state replaces the whole mode, so NO_DECO is lost as well. In the closed state the
    // mode was left exactly as it came in.
    EXPECT_EQ(mode, PMODE_BLEND);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(r, 15);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 150);
}
} // namespace
