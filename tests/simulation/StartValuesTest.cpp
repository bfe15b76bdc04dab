// The start values CreatePart gives new particles of some types. Random ones are
// checked by replaying the seeded stream: the draws and their order are part of
// the behaviour.
#include <cmath>
#include <functional>

#include "LifecycleFixture.h"
#include "simulation/elements/Element_FILT.h"

namespace
{
constexpr int X = 321;
constexpr int Y = 123;
// The number itself has no meaning; it has to be the same for the creation and for the replay.
constexpr std::uint64_t SEED = 99;

class StartValuesTest : public LifecycleTest
{
protected:
    // The particle as step 8 leaves it, before any start value.
    static Particle Fresh(int type)
    {
        // Value initialisation sets every field to zero, so a row that forgets a start value fails
        // instead of comparing leftovers.
        Particle p{};
        p.type = type;
        p.x = float(X);
        p.y = float(Y);
        p.temp = sim->elements[type].Temperature;
        return p;
    }

    // Compares field by field so that a failure names the field. Floats are compared exactly,
    // which means that the expected values must be computed with the same constants and float
    // arithmetic as the real ones.
    static void ExpectSame(const Particle &actual, const Particle &expected)
    {
        EXPECT_EQ(actual.type, expected.type);
        EXPECT_EQ(actual.life, expected.life);
        EXPECT_EQ(actual.ctype, expected.ctype);
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.vx, expected.vx);
        EXPECT_EQ(actual.vy, expected.vy);
        EXPECT_EQ(actual.temp, expected.temp);
        EXPECT_EQ(actual.pavg0, expected.pavg0);
        EXPECT_EQ(actual.pavg1, expected.pavg1);
        EXPECT_EQ(actual.flags, expected.flags);
        EXPECT_EQ(actual.tmp, expected.tmp);
        EXPECT_EQ(actual.tmp2, expected.tmp2);
        EXPECT_EQ(actual.dcolour, expected.dcolour);
    }
};

// Takes exactly one number from the stream, so the calls in a row can be counted as draws.
int Draw()
{
    return RandomInt();
}

// Takes speed and angle already computed, which keeps the order of the draws in the hands of the
// caller.
void Heading(Particle &p, float speed, float angle)
{
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
}

TEST_F(StartValuesTest, NewParticlesGetTheirTypesStartValues)
{
    // The row in golRules is the life type plus one, and tmp starts at the state count less one:
    // type 5 reads row 6 and gets 4 - 1 = 3.
    sim->golRules[6][9] = 4; // life type 5 has 4 states
    // Row 0 serves a LIFE particle created without a type: value -1 leads to row -1 + 1 = 0, so
    // tmp becomes 2 - 1 = 1.
    sim->golRules[0][9] = 2;
    struct Case
    {
        const char *what;
        int type;
        int value;
        // Applies the expected start values, drawing from the replayed stream.
        std::function<void(Particle &)> start;
    };
    // The value rows test the limits. LIFE accepts -1 and 5, while 24 and -7 leave the particle
    // without start values. TESC stores 120 unchanged but cuts 301 down to 300. Rows with an empty
    // function also assert that the type draws no random number.
    const Case cases[] = {
        {"DUST", PT_DUST, -1, [](Particle &) {}},
        {"FIRE", PT_FIRE, -1, [](Particle &p) { p.life = Draw() % 50 + 120; }},
        {"LAVA", PT_LAVA, -1, [](Particle &p) { p.life = Draw() % 120 + 240; }},
        {"ICEI", PT_ICEI, -1, [](Particle &p) { p.ctype = PT_WATR; }},
        {"NEUT", PT_NEUT, -1,
         [](Particle &p)
         {
             // Gives 128 to 255 times the factor, a speed from about 1.008 to 2.008. Speed, angle
             // and life are drawn in this order, and each has its own statement because swapping
             // two draws would change all the values.
             const float speed = float(Draw() % 128 + 128) * 0.007874016f;
             const float angle = float(Draw() % 360) * 0.01745328f;
             p.life = Draw() % 480 + 480;
             Heading(p, speed, angle);
         }},
        {"ACID", PT_ACID, -1, [](Particle &p) { p.life = 75; }},
        {"CAUS", PT_CAUS, -1, [](Particle &p) { p.life = 75; }},
        {"PHOT", PT_PHOT, -1,
         [](Particle &p)
         {
             // One of eight directions, 0.7854 being a quarter of pi, or 45 degrees. This is the
             // sole draw, as the speed is fixed.
             const float angle = float(Draw() % 8) * 0.7854f;
             p.life = 680;
             p.ctype = 0x3FFFFFFF;
             Heading(p, 3.0f, angle);
         }},
        {"PLSM", PT_PLSM, -1, [](Particle &p) { p.life = Draw() % 150 + 50; }},
        {"CFLM", PT_CFLM, -1, [](Particle &p) { p.life = Draw() % 150 + 50; }},
        {"NBLE", PT_NBLE, -1, [](Particle &) {}},
        {"COAL", PT_COAL, -1, [](Particle &p) { p.life = 110, p.tmp = 50; }},
        {"FUSE", PT_FUSE, -1, [](Particle &p) { p.life = 50, p.tmp = 50; }},
        {"FSEP", PT_FSEP, -1, [](Particle &p) { p.life = 50; }},
        {"EMBR", PT_EMBR, -1, [](Particle &p) { p.life = 50; }},
        {"BCOL", PT_BCOL, -1, [](Particle &p) { p.life = 110; }},
        {"MORT", PT_MORT, -1, [](Particle &p) { p.vx = 2.0f; }},
        {"LIFE 5", PT_LIFE, 5, [](Particle &p) { p.ctype = 5, p.tmp = 3; }},
        {"LIFE none", PT_LIFE, -1, [](Particle &p) { p.ctype = -1, p.tmp = 1; }},
        {"LIFE 24", PT_LIFE, 24, [](Particle &) {}},
        {"LIFE -7", PT_LIFE, -7, [](Particle &) {}},
        {"TESC 120", PT_TESC, 120, [](Particle &p) { p.tmp = 120; }},
        {"TESC 301", PT_TESC, 301, [](Particle &p) { p.tmp = 300; }},
        {"TESC none", PT_TESC, -1, [](Particle &p) { p.tmp = -1; }},
        {"DEUT", PT_DEUT, -1, [](Particle &p) { p.life = 10; }},
        {"PUMP", PT_PUMP, -1, [](Particle &p) { p.life = 10; }},
        {"GPMP", PT_GPMP, -1, [](Particle &p) { p.life = 10; }},
        {"WARP", PT_WARP, -1, [](Particle &p) { p.life = Draw() % 95 + 70; }},
        {"PIPE", PT_PIPE, -1, [](Particle &p) { p.life = 60; }},
        {"PPIP", PT_PPIP, -1, [](Particle &p) { p.life = 60; }},
        {"FRZW", PT_FRZW, -1, [](Particle &p) { p.life = 100; }},
        {"BIZR", PT_BIZR, -1, [](Particle &p) { p.ctype = 0x47FFFF; }},
        {"BIZRG", PT_BIZRG, -1, [](Particle &p) { p.ctype = 0x47FFFF; }},
        {"BIZRS", PT_BIZRS, -1, [](Particle &p) { p.ctype = 0x47FFFF; }},
        {"VINE", PT_VINE, -1, [](Particle &p) { p.tmp = 1; }},
        {"FILT 7", PT_FILT, 7, [](Particle &p) { p.tmp = 7; }},
        {"BRAY", PT_BRAY, -1, [](Particle &p) { p.life = 30; }},
        {"SING", PT_SING, -1, [](Particle &p) { p.life = Draw() % 50 + 60; }},
        {"QRTZ", PT_QRTZ, -1, [](Particle &p) { p.tmp2 = Draw() % 11; }},
        {"PQRT", PT_PQRT, -1, [](Particle &p) { p.tmp2 = Draw() % 11; }},
        {"ELEC", PT_ELEC, -1,
         [](Particle &p)
         {
             // A whole number of degrees from 0 to 359, turned into radians.
             const float angle = float(Draw() % 360) * 0.017453279f;
             p.life = 680;
             Heading(p, 2.0f, angle);
         }},
        {"IGNT", PT_IGNT, -1, [](Particle &p) { p.life = 3; }},
        {"TRON", PT_TRON, -1,
         [](Particle &p)
         {
             // The draws are kept in named variables because the first one ends up in the higher
             // bits and the second in the lower ones.
             const int r1 = Draw();
             const int r2 = Draw();
             // Bit 0 is set, the second draw fills bits 5 and 6, and the first starts at bit 7.
             // With r1 = 361 and r2 = 6 this gives 1 + (2 << 5) + (1 << 7) = 193.
             p.tmp = 1 | ((r2 % 4) << 5) | ((r1 % 360) << 7);
             p.tmp2 = 4;
             p.life = 5;
         }},
        {"EXOT", PT_EXOT, -1, [](Particle &p) { p.life = 1000, p.tmp = 244; }},
        {"SOAP", PT_SOAP, -1, [](Particle &p) { p.tmp = -1, p.tmp2 = -1; }},
        {"MERC", PT_MERC, -1, [](Particle &p) { p.tmp = 10; }},
        {"CLST", PT_CLST, -1, [](Particle &p) { p.tmp = Draw() % 7; }},
        {"DTEC", PT_DTEC, -1, [](Particle &p) { p.tmp2 = 2; }},
        {"TSNS", PT_TSNS, -1, [](Particle &p) { p.tmp2 = 2; }},
        {"LSNS", PT_LSNS, -1, [](Particle &p) { p.tmp2 = 2; }},
        {"PROT", PT_PROT, -1,
         [](Particle &p)
         {
             // 36 directions in steps of 0.17453 radians, or 10 degrees, so coarser than the steps
             // for ELEC and GRVT.
             const float angle = float(Draw() % 36) * 0.17453f;
             p.life = 680;
             Heading(p, 2.0f, angle);
         }},
        {"VIRS", PT_VIRS, -1, [](Particle &p) { p.pavg1 = 250.0f; }},
        {"VRSS", PT_VRSS, -1, [](Particle &p) { p.pavg1 = 250.0f; }},
        {"VRSG", PT_VRSG, -1, [](Particle &p) { p.pavg1 = 250.0f; }},
        {"GRVT", PT_GRVT, -1,
         [](Particle &p)
         {
             const float angle = float(Draw() % 360) * 0.017453279f;
             // Drawn after the angle; taking the life first would give both fields different
             // numbers.
             p.life = Draw() % 200 + 250;
             Heading(p, 2.0f, angle);
             p.tmp = 7;
         }},
        {"CRMC", PT_CRMC, -1, [](Particle &p) { p.tmp2 = Draw() % 5; }},
        {"LIGH none", PT_LIGH, -1,
         [](Particle &p)
         {
             // The temperature follows the life at 150 degrees per unit: 30 * 150 = 4500.
             p.life = 30, p.temp = 4500.0f, p.tmp2 = 4;
             // With a draw of 0 to 39 the result runs from 250 to 289, a spread of 20 degrees
             // either way around 270. The added 340 keeps the sum positive, so % cannot give a
             // negative heading.
             p.tmp = (-90 + Draw() % 40 + 340) % 360; // straight up against gravity
         }},
        {"LIGH 20", PT_LIGH, 20,
         [](Particle &p)
         {
             // A given value replaces the default life, and the temperature follows: 20 * 150 =
             // 3000.
             p.life = 20, p.temp = 3000.0f, p.tmp2 = 4;
             p.tmp = (-90 + Draw() % 40 + 340) % 360;
         }},
        {"LIGH 99", PT_LIGH, 99,
         [](Particle &p)
         {
             // The life is capped at 55, and the temperature uses the capped life: 55 * 150 =
             // 8250, not 99 * 150.
             p.life = 55, p.temp = 8250.0f, p.tmp2 = 4;
             p.tmp = (-90 + Draw() % 40 + 340) % 360;
         }},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        SimulationRandom().Seed(SEED);
        const int i = sim->CreatePart(-3, X, Y, c.type, c.value);
        ASSERT_GE(i, 0);
        // The number after the creation's last draw. It matches the one after the replay just when
        // both sides drew equally often, which also catches a draw whose result goes unused.
        const int next = RandomInt();

        SimulationRandom().Seed(SEED);
        // Built after reseeding, so the row's function receives the same numbers that CreatePart
        // did.
        Particle expected = Fresh(c.type);
        c.start(expected);
        ExpectSame(sim->parts[i], expected);
        EXPECT_EQ(RandomInt(), next) << "a different number of draws";
        // The rows share one pixel, so it has to be empty again before the next type is created
        // there.
        sim->KillPart(i);
    }
}

TEST_F(StartValuesTest, LightningHeadsAgainstTheGravityOfItsSurroundings)
{
    struct Case
    {
        const char *what;
        int gravityMode;
        int x, y;
        // Includes the 340 that the formula adds, so the expected value needs just the draw and
        // the modulo.
        int base; // heading before the random spread of 0..39 degrees
    };
    // The base follows the pull at the position: downwards gives -90, leftwards from the right of
    // the centre 180, and upwards from below it 90. After the modulo the headings lie in 250 to
    // 289, 160 to 199 and 70 to 109.
    const Case cases[] = {
        {"vertical", 0, X, Y, -90 + 340},
        {"radial, right of the centre", 2, 1200, 450, 180 + 340},
        {"radial, below the centre", 2, 800, 700, 90 + 340},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        sim->gravityMode = c.gravityMode;
        SimulationRandom().Seed(SEED);
        const int i = sim->CreatePart(-3, c.x, c.y, PT_LIGH);
        SimulationRandom().Seed(SEED);
        EXPECT_EQ(sim->parts[i].tmp, (c.base + RandomInt() % 40) % 360);
        sim->KillPart(i);
    }

    // Without gravity the heading gets a random nudge first: one more draw.
    for (int mode : {1, 2})
    {
        SCOPED_TRACE(mode);
        sim->gravityMode = mode;
        SimulationRandom().Seed(SEED);
        // Mode 1 has no pull anywhere, so any position will do; mode 2 has none at its centre,
        // (800, 450).
        const int i = sim->CreatePart(-3, mode == 2 ? 800 : X, mode == 2 ? 450 : Y, PT_LIGH);
        const int next = RandomInt();
        SimulationRandom().Seed(SEED);
        // Skips the two draws that the creation used, the nudge and the spread. The third must
        // then equal the number drawn after it.
        RandomInt();
        RandomInt();
        EXPECT_EQ(RandomInt(), next);
        // The heading depends on the nudge, so just its range is checked: it must be a valid angle
        // from 0 to 359.
        EXPECT_GE(sim->parts[i].tmp, 0);
        EXPECT_LT(sim->parts[i].tmp, 360);
        sim->KillPart(i);
    }
}

TEST_F(StartValuesTest, NewGravityFieldTurnsLightning)
{
    // Mode 1 has no pull of its own, which leaves the field set below as the one influence on the
    // heading.
    sim->gravityMode = 1;
    // The field has one entry per cell, row after row, so the pixel position is divided by CELL
    // first.
    sim->gravityX[(Y / CELL) * XCELLS + X / CELL] = 1.0f; // pulls to the right
    SimulationRandom().Seed(SEED);
    const int i = sim->CreatePart(-3, X, Y, PT_LIGH);
    SimulationRandom().Seed(SEED);
    // The base is 0 here, so the result is 340 to 359 or 0 to 19. A single draw is replayed,
    // because a field that pulls makes the nudge unnecessary.
    EXPECT_EQ(sim->parts[i].tmp, (0 + RandomInt() % 40 + 340) % 360);
}

TEST_F(StartValuesTest, PhotonOnAFilterTakesTheFiltersColour)
{
    // The photon has to share the pixel with the filter, so it is given the energy type before it
    // is created.
    SetProperties(PT_PHOT, TYPE_ENERGY);
    // The filter must come first: the photon looks at the pixel at the moment of its own creation.
    const int filter = sim->CreatePart(-3, X, Y, PT_FILT);
    const int photon = sim->CreatePart(-3, X, Y, PT_PHOT);
    // The mask is applied to 0x3FFFFFFF, the ctype a photon starts with on a free pixel.
    EXPECT_EQ(sim->parts[photon].ctype, Element_FILT::WavelengthMask(sim->parts[filter], 0x3FFFFFFF));
}

TEST_F(StartValuesTest, ElectrodesCountTheirIdleOnes)
{
    const int a = sim->CreatePart(-3, X, Y, PT_ETRD);
    sim->CreatePart(-3, X + 1, Y, PT_ETRD);
    // Both electrodes start with life 0, so creation counts them at once.
    EXPECT_EQ(sim->etrdLife0Count, 2);
    sim->KillPart(a);
    EXPECT_EQ(sim->etrdLife0Count, 1);
    // Writing life directly does not touch the counter, and the removal that follows leaves it at
    // 1 because the electrode is no longer idle.
    sim->parts[1].life = 3; // a busy electrode is not counted
    sim->KillPart(1);
    EXPECT_EQ(sim->etrdLife0Count, 1);
}

TEST_F(StartValuesTest, PrettyPowdersGetARandomShadeOfTheirColour)
{
    SetProperties(PT_DUST, TYPE_PART);
    SetProperties(PT_METL, TYPE_SOLID);
    // The three channels lie far apart, so a mix-up of their order shows, and 0x0A is close to the
    // lower limit.
    sim->elements[PT_DUST].Colour = 0xF0800A;
    sim->prettyPowder = 1;
    sim->sandColourShift = 20;
    SimulationRandom().Seed(SEED);
    const int i = sim->CreatePart(-3, X, Y, PT_DUST);

    SimulationRandom().Seed(SEED);
    int channels[3];
    const int colour[3] = {0xF0, 0x80, 0x0A};
    for (int k = 0; k < 3; k++)
    {
        // Two draws for each channel, red first, then one for the alpha: seven in all, and their
        // order decides the shade.
        const int a = RandomInt() % 40;
        const int b = RandomInt() % 30;
        // The shift counts 1.3 times, so 20 adds 26. With a = 10 and b = 5, red becomes 10 + 5 +
        // 26 - 35 + 240 = 246. The largest draws would give 299, which the clamp cuts to 255.
        channels[k] = std::clamp(int(a + b + 20 * 1.3 - 35 + colour[k]), 0, 255);
    }
    const unsigned alpha = unsigned(RandomInt() % 150);
    EXPECT_EQ(sim->parts[i].dcolour, (alpha << 24) | (unsigned(channels[0]) << 16) |
                                         (unsigned(channels[1]) << 8) | unsigned(channels[2]));

    // Metal is no powder, so it stays undecorated although prettyPowder is still on.
    EXPECT_EQ(sim->parts[sim->CreatePart(-3, X, Y, PT_METL)].dcolour, 0u);
    sim->prettyPowder = 0;
    EXPECT_EQ(sim->parts[sim->CreatePart(-3, X, Y, PT_DUST)].dcolour, 0u);
}

TEST_F(StartValuesTest, PrettyPowderChannelsStayInAByte)
{
    SetProperties(PT_DUST, TYPE_PART);
    sim->prettyPowder = 1;
    for (int colour : {0xFFFFFF, 0x000000})
    {
        sim->elements[PT_DUST].Colour = colour;
        // The shift pushes each colour towards its own limit. White reaches 246 to 314 before
        // clamping, black -61 to 7, so both need the clamp.
        sim->sandColourShift = colour ? 20 : -20;
        for (int k = 0; k < 50; k++)
        {
            const unsigned dcolour = sim->parts[sim->CreatePart(-3, X, Y, PT_DUST)].dcolour;
            // The alpha is below 150 by itself; a larger number here would mean that a channel
            // outside 0 to 255 had spilled into the top byte.
            EXPECT_LT(dcolour >> 24, 150u);
            const unsigned rgb = dcolour & 0xFFFFFF;
            // White must not wrap round to black, nor black to white.
            EXPECT_TRUE(colour ? rgb != 0 : rgb != 0xFFFFFF) << std::hex << dcolour;
        }
    }
}
} // namespace
