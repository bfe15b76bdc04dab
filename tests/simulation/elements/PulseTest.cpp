// The electromagnetic pulse: firing EMP with a spark, the pulse pass over active
// electronics, its area and its chances.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "simulation/elements/ElectricityFixture.h"
#include "simulation/elements/Element_EMP.h"

namespace
{
// So many EMPs that every chance of the pass is all but certain.
constexpr int Storm = 100000;

// Adds to the electricity fixture a way to copy particle state, so a test can compare the array
// before and after a pulse. The firing tests step whole frames. The pulse tests call
// Element_EMP::ApplyPulse directly with a number of EMPs, which leaves the firing out.
class PulseTest : public ElectricityTest
{
protected:
    static std::vector<Particle> Snapshot()
    {
        // highestLiveIndex is itself a valid index, hence the + 1. Free slots below it are copied
        // too, so a particle that appears or vanishes there shows up in a comparison.
        return std::vector<Particle>(sim->parts, sim->parts + sim->highestLiveIndex + 1);
    }
};

TEST_F(PulseTest, SparkFiresTheEmpOnceAndBrightensTheFlash)
{
    SparkOn(PT_PSCN, X, Y, 4);
    const int emp = Place(PT_EMP, X + 2, Y + 2);
    StepFrame();
    EXPECT_EQ(P(emp).life, 220);
    EXPECT_EQ(sim->empFlash, 3);
    EXPECT_EQ(sim->empTrigger, 0) << "consumed by the frame's end";
    // Still recharging: a second spark does not fire it.
    P(emp).life = 100;
    const int again = SparkOn(PT_PSCN, X + 4, Y + 2);
    P(again).life = 4;
    StepFrame();
    // Recharging counts down by one a frame, from 100 to 99. Had the second spark fired the EMP,
    // its life would be back at 220.
    EXPECT_EQ(P(emp).life, 99);
}

// The first test leaves a flash of 3 for one EMP. Twenty at that rate would come to about 60, so a
// result of exactly 40 shows the limit at work.
TEST_F(PulseTest, FlashIsCappedAt40)
{
    for (int k = 0; k < 20; k++)
    {
        // Each conductor touches its own EMP, and pairs are six pixels apart: the EMP at 51 is
        // five pixels from the next conductor at 56.
        SparkOn(PT_PSCN, 50 + 6 * k, Y, 4);
        Place(PT_EMP, 51 + 6 * k, Y);
    }
    StepFrame();
    EXPECT_EQ(sim->empFlash, 40);
}

// Everything placed here can carry electricity but is idle. A switch at life 10 or 0 is settled,
// unlike the one at life 5 in TemperaturesStayWithinRange, which counts as active.
TEST_F(PulseTest, NothingActiveChangesNothing)
{
    Place(PT_METL, X, Y);
    Place(PT_BMTL, X + 1, Y);
    Place(PT_WIFI, X + 2, Y);
    Place(PT_DLAY, X + 3, Y);
    Place(PT_ARAY, X, Y + 1);
    P(Place(PT_SWCH, X + 1, Y + 1)).life = 10;
    P(Place(PT_SWCH, X + 2, Y + 1)).life = 0;
    P(Place(PT_WIRE, X + 3, Y + 1)).ctype = 0;
    const std::vector<Particle> before = Snapshot();
    EXPECT_EQ(Element_EMP::ApplyPulse(sim, Storm), 0);
    const std::vector<Particle> after = Snapshot();
    // The sizes must agree before memcmp runs, since it reads after.size() particles from both
    // copies.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(Particle)), 0);
}

// A spark on PT_METL is active but is not broken itself, and the plain metals and the WIFI beside
// it stay as they were. Delays, emitters and switches react to it all the same.
TEST_F(PulseTest, MetalSparkIsNotElectronicButStillHitsDelaysEmittersAndSwitches)
{
    const int spark = SparkOn(PT_METL, X, Y);
    const float sparkTemp = P(spark).temp;
    const int metal = Place(PT_METL, X + 1, Y);
    const int broken = Place(PT_BMTL, X - 1, Y);
    const int wifi = Place(PT_WIFI, X, Y + 1);
    const int delay = Place(PT_DLAY, X + 2, Y);
    const int emitter = Place(PT_ARAY, X, Y - 1);
    const int sw = Place(PT_SWCH, X + 1, Y + 1);
    Element_EMP::ApplyPulse(sim, Storm);
    EXPECT_EQ(P(spark).type, PT_SPRK);
    EXPECT_FLOAT_EQ(P(spark).temp, sparkTemp);
    EXPECT_EQ(P(metal).type, PT_METL);
    EXPECT_FLOAT_EQ(P(metal).temp, 295.15f);
    EXPECT_EQ(P(broken).type, PT_BMTL);
    EXPECT_EQ(P(wifi).type, PT_WIFI);
    EXPECT_FLOAT_EQ(P(wifi).temp, sim->elements[PT_WIFI].Temperature);
    EXPECT_EQ(P(delay).type, PT_DLAY);
    // The delay keeps its type but gets a temperature that varies from run to run, so the test
    // checks a range: 273.15 up to 255 degrees more.
    EXPECT_GE(P(delay).temp, 273.15f);
    EXPECT_LE(P(delay).temp, 273.15f + 255.0f);
    EXPECT_EQ(P(emitter).type, PT_BREC);
    // The expected value starts from the default of PT_BREC, the type the emitter has turned into,
    // and adds one step of 1000.
    EXPECT_FLOAT_EQ(P(emitter).temp, sim->elements[PT_BREC].Temperature + 1000.0f);
    EXPECT_EQ(P(sw).type, PT_BREC);
    EXPECT_FLOAT_EQ(P(sw).temp, 9999.0f) << "five heat steps of 2000, clamped";
}

// The targets sit on both sides of the area's edges. Sideways it is lopsided: -2 is hit and -3 is
// not, while 3 is hit and 4 is not. Downwards 2 is hit and 3 is not.
TEST_F(PulseTest, ElectronicSparkBreaksAndHitsTheOffsetArea)
{
    const int spark = SparkOn(PT_PSCN, X, Y);
    struct Target
    {
        int dx, dy;
        int type;
        bool hit;
        // Left out of the initialisers below, so it stays -1 until the placing loop stores the
        // particle's index.
        int index = -1;
    } targets[] = {
        {3, 0, PT_METL, true},  {-2, 0, PT_METL, true},  {-3, 0, PT_METL, false}, {0, -2, PT_METL, true},
        {0, 3, PT_METL, false}, {3, 2, PT_METL, true},   {4, 0, PT_METL, false},  {1, 1, PT_WIFI, true},
        {2, -1, PT_BMTL, true},
    };
    for (Target &t : targets)
        t.index = Place(t.type, X + t.dx, Y + t.dy);
    Element_EMP::ApplyPulse(sim, Storm);
    EXPECT_TRUE(P(spark).type == PT_BREC || P(spark).type == PT_NTCT) << P(spark).type;
    EXPECT_FLOAT_EQ(P(spark).temp, 9999.0f);
    for (const Target &t : targets)
    {
        SCOPED_TRACE(std::to_string(t.dx) + "," + std::to_string(t.dy));
        const Particle &p = P(t.index);
        if (!t.hit)
        {
            EXPECT_EQ(p.type, t.type);
            continue;
        }
        if (t.type == PT_WIFI)
            EXPECT_EQ(p.type, PT_BREC);
        else
            EXPECT_EQ(p.type, PT_BRMT);
        EXPECT_GE(p.temp, 0.0f);
        EXPECT_LE(p.temp, 9999.0f);
    }
}

TEST_F(PulseTest, TemperaturesStayWithinRange)
{
    const int spark = SparkOn(PT_NSCN, X, Y);
    const int cold = Place(PT_METL, X + 1, Y);
    P(cold).temp = 0.0f;
    const int sw = Place(PT_SWCH, X - 1, Y);
    P(sw).life = 5; // switching: active as well
    for (int k = 0; k < 5; k++)
    {
        // Repeated passes heat the same particles again, so a missing upper limit would show after
        // a few rounds. The metal starts at 0 to test the lower end.
        Element_EMP::ApplyPulse(sim, Storm);
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type)
            {
                EXPECT_GE(P(i).temp, 0.0f) << i;
                EXPECT_LE(P(i).temp, 9999.0f) << i;
            }
    }
    EXPECT_NE(P(spark).type, PT_SPRK);
}

TEST_F(PulseTest, OneEmpBreaksAnActiveSiliconSparkAboutOnceIn48)
{
    const int spark = SparkOn(PT_PSCN, X, Y);
    const int pulses = 20000;
    int breaks = 0, brec = 0, heated = 0;
    for (int k = 0; k < pulses; k++)
    {
        P(spark).temp = 295.15f;
        Element_EMP::ApplyPulse(sim, 1);
        // Every round starts at 295.15, so passing 3000 takes one large heating step within this
        // single pulse.
        heated += P(spark).temp > 3000.0f;
        if (P(spark).type != PT_SPRK)
        {
            breaks++;
            brec += P(spark).type == PT_BREC;
            // The broken spark is restored so that each round is a fresh trial. This has to follow
            // the count of PT_BREC above, which reads the broken type. The ctype must name PT_PSCN
            // again, because a spark on plain metal does not break.
            sim->ChangePartType(spark, X, Y, PT_SPRK);
            P(spark).ctype = PT_PSCN;
        }
    }
    // 1/48 of 20000 is 417; BREC takes 2 of every 5 breaks; 1 % are heated.
    EXPECT_GT(breaks, 330);
    // The count is random with a standard deviation of about 20, so 330 and 510 lie more than four
    // deviations from the expected 417. The heated count expects 200 with a deviation of about 14.
    EXPECT_LT(breaks, 510);
    EXPECT_GT(brec, breaks * 3 / 10);
    EXPECT_LT(brec, breaks * 5 / 10);
    EXPECT_GT(heated, 120);
    EXPECT_LT(heated, 290);
}

TEST_F(PulseTest, GraphicsBrightWhileRecharging)
{
    Particle p{};
    p.type = PT_EMP;
    p.life = 100;
    int mode = PMODE_FLAT, a = 255, r = 1, g = 2, b = 3, fa = 0, fr = 0, fg = 0, fb = 0;
    EXPECT_EQ(Element_EMP::Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
    EXPECT_EQ(r, 150);
    EXPECT_EQ(g, 150);
    EXPECT_EQ(b, 100);
    p.life = 0;
    // The first call overwrote the colours, so they are set again. Their sum of 6 then shows that
    // the second call added nothing.
    r = 1, g = 2, b = 3;
    Element_EMP::Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    EXPECT_EQ(r + g + b, 6) << "ready: left as the renderer set it";
}
} // namespace
