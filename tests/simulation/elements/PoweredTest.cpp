// Powered materials: block switching, pumps, the delay, liquid crystal, the powered
// pipe's command flood and the graphics of them all.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "graphics/Renderer.h"
#include "simulation/elements/ElectricityFixture.h"
#include "simulation/elements/Element_PPIP.h"

namespace
{
class PoweredTest : public ElectricityTest
{
};

// The on state has to travel from the last pump to the first, against the order in which the
// particles were created. Twelve frames are enough for twenty pumps. Switching off needs longer,
// since each life also has to count down from 10 to 0.
TEST_F(PoweredTest, PumpBlockFollowsOneEndAndAnNscnSparkSwitchesItOff)
{
    const int length = 20;
    int pumps[length];
    for (int k = 0; k < length; k++)
    {
        pumps[k] = Place(PT_PUMP, X + k, Y);
        P(pumps[k]).life = 0;
    }
    P(pumps[length - 1]).life = 10;
    Frames(12);
    for (int k = 0; k < length; k++)
        EXPECT_EQ(P(pumps[k]).life, 10) << k;

    SparkOn(PT_NSCN, X - 1, Y, 4);
    Frames(30);
    for (int k = 0; k < length; k++)
        EXPECT_EQ(P(pumps[k]).life, 0) << k;
}

TEST_F(PoweredTest, PscnSparkSwitchesAPumpOn)
{
    const int pump = Place(PT_PUMP, X + 1, Y);
    P(pump).life = 0;
    const int spark = SparkOn(PT_PSCN, X, Y);
    // It is the spark's own update that switches the pump; the pump itself is not updated here.
    Update(spark);
    EXPECT_EQ(P(pump).life, 10);
}

TEST_F(PoweredTest, PumpPullsFiveCellsTowardItsTemperature)
{
    const int x = 102, y = 102; // the middle of cell (25, 25)
    const int pump = Place(PT_PUMP, x, y);
    P(pump).temp = 295.15f;
    Update(pump);
    const int cx = x / CELL, cy = y / CELL;
    // A pump acts on its own cell and the four beside it, but not on the diagonal ones, which the
    // check on (cx + 1, cy + 1) confirms.
    const int cells[5][2] = {{cx, cy}, {cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
    for (const auto &cell : cells)
        EXPECT_NEAR(sim->pressure[cell[1]][cell[0]], 2.2f, 1e-4) << cell[0] << "," << cell[1];
    EXPECT_FLOAT_EQ(sim->pressure[cy + 1][cx + 1], 0.0f);
    P(pump).temp = 600.0f;
    Update(pump);
    // The temperature itself is limited to 256 degrees either side of 273.15 K, so 600 becomes
    // 529.15 and 10 becomes 17.15.
    EXPECT_FLOAT_EQ(P(pump).temp, 529.15f);
    P(pump).temp = 10.0f;
    Update(pump);
    EXPECT_FLOAT_EQ(P(pump).temp, 17.15f);
}

TEST_F(PoweredTest, PumpThatIsOffDoesNothing)
{
    const int pump = Place(PT_PUMP, X, Y);
    // A newly placed pump is already on, as the pressure test above relies on, so life has to be
    // cleared by hand.
    P(pump).life = 0;
    P(pump).temp = 400.0f;
    Update(pump);
    EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], 0.0f);
}

TEST_F(PoweredTest, GravityPumpSetsTheMassOfItsCell)
{
    ASSERT_NE(sim->massMap, nullptr);
    const int pump = Place(PT_GPMP, X, Y);
    // A reference into the map, which is stored row by row, so the checks below see what each
    // update writes without another lookup.
    float &mass = sim->massMap[(Y / CELL) * XCELLS + X / CELL];
    // Starting from 5 shows that the pump sets the mass and does not add to it: at 273.15 K the
    // result must be 0. At 9000 K the limit of 256 degrees applies, and a fifth of that is 51.2.
    mass = 5.0f;
    P(pump).temp = 273.15f;
    Update(pump);
    EXPECT_FLOAT_EQ(mass, 0.0f);
    P(pump).temp = 9000.0f;
    Update(pump);
    EXPECT_NEAR(mass, 51.2f, 1e-4);
    mass = 0.0f;
}

TEST_F(PoweredTest, HeatSwitchBlockSwitchesAndCountsDown)
{
    const int a = Place(PT_HSWC, X, Y);
    const int b = Place(PT_HSWC, X + 2, Y);
    P(a).life = 10;
    P(b).life = 0;
    Update(a);
    EXPECT_EQ(P(b).life, 10);
    // A neighbour below 10 is on its way off and pulls a switch that is fully on along with it: a
    // goes to 9, then counts down by itself to 8. A switch at 10 instead raises a neighbour that
    // is at 0, even two pixels away.
    P(b).life = 5;
    Update(a);
    EXPECT_EQ(P(a).life, 9);
    Update(a);
    EXPECT_EQ(P(a).life, 8);
}

TEST_F(PoweredTest, PoweredVoidFollowsSparksAndNeighbours)
{
    const int a = Place(PT_PVOD, X, Y);
    const int b = Place(PT_PVOD, X + 1, Y);
    const int spark = SparkOn(PT_PSCN, X - 2, Y);
    Update(a);
    EXPECT_EQ(P(a).life, 10);
    Update(b);
    EXPECT_EQ(P(b).life, 10) << "pulled along";
    // The same spark now counts as one on NSCN, because its ctype names the conductor. PSCN
    // switches the void on and NSCN starts its countdown; b follows a both times.
    P(spark).ctype = PT_NSCN;
    Update(a);
    EXPECT_EQ(P(a).life, 9);
    Update(b);
    EXPECT_EQ(P(b).life, 9);
}

// One delay temperature with the number of frames it should last. The wait is the temperature
// above 273.15 K, one frame per degree, and never less than one: 277.15 gives 4, and 250 still
// gives 1.
struct DelayCase
{
    float temp;
    int frames; // after the frame the PSCN spark is seen
};

TEST_F(PoweredTest, DelaySparksTouchingNscnAfterItsDelay)
{
    for (const DelayCase &c : {DelayCase{277.15f, 4}, DelayCase{274.15f, 1}, DelayCase{250.0f, 1}})
    {
        // Runs the fixture's setup again so that each temperature starts from a new scene, without
        // the spark and the target of the case before.
        SetUp();
        SCOPED_TRACE(std::to_string(c.temp));
        SparkOn(PT_PSCN, X - 2, Y, 4);
        const int delay = Place(PT_DLAY, X, Y);
        P(delay).temp = c.temp;
        const int target = Place(PT_NSCN, X + 2, Y);
        StepFrame(); // the spark is seen
        // For four frames this loop checks three in which the target is still plain NSCN, and the
        // step after it must bring the spark. Both an early and a late spark therefore fail.
        for (int k = 1; k < c.frames; k++)
        {
            StepFrame();
            EXPECT_EQ(P(target).type, PT_NSCN) << "frame " << k;
        }
        StepFrame();
        EXPECT_EQ(P(target).type, PT_SPRK);
    }
}

TEST_F(PoweredTest, DelayDoesNotSparkThroughAnInsulator)
{
    SparkOn(PT_PSCN, X - 2, Y, 4);
    Place(PT_DLAY, X, Y);
    // The insulator fills the pixel between the delay and a target that it would otherwise reach,
    // as in the test above. The target must stay unsparked for all eight frames.
    Place(PT_INSL, X + 1, Y);
    const int target = Place(PT_NSCN, X + 2, Y);
    Frames(8);
    EXPECT_EQ(P(target).type, PT_NSCN);
}

TEST_F(PoweredTest, DelayBlockCountsInStep)
{
    const int a = Place(PT_DLAY, X, Y);
    const int b = Place(PT_DLAY, X + 1, Y);
    // Only a is given a count. Both must stand at 4 after one frame, so that the whole block runs
    // out together.
    P(a).life = 5;
    StepFrame();
    EXPECT_EQ(P(a).life, 4);
    EXPECT_EQ(P(b).life, 4) << "the later particle took a's count and counts down itself";
}

TEST_F(PoweredTest, LiquidCrystalChargesInFiveFramesThenIsOn)
{
    const int lcry = Place(PT_LCRY, X, Y);
    // State 2 is charging. Life gains 2 per frame and reaches 10 after five, with tmp2 following
    // it for the graphics. The state changes to 3, on, only in the next frame, when the crystal
    // finds itself full.
    P(lcry).tmp = 2;
    Frames(5);
    EXPECT_EQ(P(lcry).life, 10);
    EXPECT_EQ(P(lcry).tmp2, 10);
    EXPECT_EQ(P(lcry).tmp, 2);
    StepFrame();
    EXPECT_EQ(P(lcry).tmp, 3);
}

TEST_F(PoweredTest, LiquidCrystalPanelFollowsSparks)
{
    int panel[5];
    for (int k = 0; k < 5; k++)
        panel[k] = Place(PT_LCRY, X + 1 + k, Y);
    SparkOn(PT_PSCN, X, Y, 4);
    // The spark touches only the first crystal, so the others have to learn of it from their
    // neighbours and then charge as well. Twelve frames cover both the spreading and the charging
    // for a panel of five.
    Frames(12);
    for (int k = 0; k < 5; k++)
    {
        EXPECT_EQ(P(panel[k]).tmp, 3) << k;
        EXPECT_EQ(P(panel[k]).life, 10) << k;
    }
    // An NSCN spark discharges the panel.
    SparkOn(PT_NSCN, X + 1, Y - 1, 4);
    Frames(12);
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(P(panel[k]).life, 0) << k;
}

TEST_F(PoweredTest, LiquidCrystalWithABadStateResets)
{
    const int lcry = Place(PT_LCRY, X, Y);
    // A saved particle may hold a state that means nothing. It goes back to state 0 with no
    // charge, so the stale life of 6 must not survive either.
    P(lcry).tmp = 7;
    P(lcry).life = 6;
    Update(lcry);
    EXPECT_EQ(P(lcry).tmp, 0);
    EXPECT_EQ(P(lcry).life, 0);
}

TEST_F(PoweredTest, PscnSparkMarksEveryConnectedPoweredPipe)
{
    std::vector<int> pipe;
    for (int x = X + 1; x <= X + 20; x++)
        pipe.push_back(Place(PT_PPIP, x, Y));
    for (int y = Y + 1; y <= Y + 10; y++)
        pipe.push_back(Place(PT_PPIP, X + 21, y)); // joined through the corner
    const int apart = Place(PT_PPIP, X + 40, Y);
    SparkOn(PT_PSCN, X, Y, 4);
    // The frame is run in its separate steps because the command passes through two stages. During
    // the update the flood sets the top bit in tmp and raises ppipChanged; the next BeginFrame
    // turns that bit into 0x10000000 and lowers the flag. Between the two steps the pending bit
    // can be read.
    sim->BeginFrame();
    sim->UpdateParticleRange(0, NPART);
    sim->EndFrame();
    EXPECT_TRUE(sim->ppipChanged);
    // tmp is a signed int and the PSCN command uses its sign bit, hence the cast before masking.
    // The mask keeps the three command bits, of which only the PSCN one may be set.
    for (int i : pipe)
        EXPECT_EQ(unsigned(P(i).tmp) & 0xE0000000u, 0x80000000u) << i;
    EXPECT_EQ(P(apart).tmp, 0);
    sim->BeginFrame();
    EXPECT_FALSE(sim->ppipChanged);
    for (int i : pipe)
        EXPECT_EQ(unsigned(P(i).tmp), 0x10000000u) << i;
}

TEST_F(PoweredTest, FloodTriggerIgnoresOtherConductorsAndMarkedPipes)
{
    const int pipe = Place(PT_PPIP, X, Y);
    // Metal gives no command. NSCN sets 0x40000000 and INST adds 0x20000000 to it, so commands
    // waiting for the same pipe are combined rather than replaced.
    Element_PPIP::FloodTrigger(sim, X, Y, PT_METL);
    EXPECT_EQ(P(pipe).tmp, 0);
    EXPECT_FALSE(sim->ppipChanged);
    Element_PPIP::FloodTrigger(sim, X, Y, PT_NSCN);
    EXPECT_EQ(unsigned(P(pipe).tmp), 0x40000000u);
    EXPECT_TRUE(sim->ppipChanged);
    // The flag is lowered by hand to see whether the next call raises it. It is raised only when
    // some pipe gains a bit, so repeating the same command on a marked pipe must leave it down.
    sim->ppipChanged = false;
    Element_PPIP::FloodTrigger(sim, X, Y, PT_NSCN);
    EXPECT_FALSE(sim->ppipChanged) << "no pipe gained a bit";
    Element_PPIP::FloodTrigger(sim, X, Y, PT_INST);
    EXPECT_EQ(unsigned(P(pipe).tmp), 0x60000000u);
}

TEST_F(PoweredTest, PipeFloodInOneSimulationLeavesAnotherUntouched)
{
    auto other = std::make_unique<Simulation>();
    const int theirs = other->CreatePart(-3, X, Y, PT_PPIP);
    // The other simulation gets a pending bit but no raised flag. If the flag were shared between
    // simulations, the flood in the first would make this BeginFrame carry the bit out and change
    // it to 0x10000000.
    other->parts[theirs].tmp = int(0x80000000u);
    Place(PT_PPIP, X, Y);
    Element_PPIP::FloodTrigger(sim, X, Y, PT_PSCN);
    EXPECT_TRUE(sim->ppipChanged);
    EXPECT_FALSE(other->ppipChanged);
    other->BeginFrame();
    EXPECT_EQ(unsigned(other->parts[theirs].tmp), 0x80000000u) << "no command for the other simulation";
}

// A particle state and the amounts by which its graphics function should raise red, green and
// blue.
struct ColourCase
{
    const char *name;
    int type;
    int life;
    float temp;
    int dr, dg, db;
};

TEST_F(PoweredTest, GraphicsAddTheStateToTheColour)
{
    // A pump gains 19 of blue per unit of life, so 4 gives 76, and life counts up to 10 at most,
    // so 25 gives the same 190 as 10. The delay shows its count as a share of its full wait: 5 of
    // 10 degrees above freezing makes 50. At freezing point that wait is zero, and no division may
    // take place.
    const ColourCase cases[] = {
        {"pump on", PT_PUMP, 10, 273.15f, 0, 0, 190},
        {"pump past on", PT_PUMP, 25, 273.15f, 0, 0, 190},
        {"pump switching", PT_PUMP, 4, 273.15f, 0, 0, 76},
        {"gravity pump", PT_GPMP, 5, 273.15f, 0, 95, 95},
        {"heat switch", PT_HSWC, 10, 295.15f, 190, 0, 0},
        {"powered void", PT_PVOD, 10, 295.15f, 160, 0, 0},
        {"powered clone", PT_PCLN, 10, 295.15f, 100, 100, 0},
        {"breakable clone", PT_PBCN, 10, 295.15f, 100, 50, 0},
        {"delay", PT_DLAY, 5, 283.15f, 50, 50, 50},
        {"delay at its freezing point", PT_DLAY, 5, 273.15f, 0, 0, 0},
        // 1000 / 0.00003 × 100 is far past an int.
        {"delay a hair above it", PT_DLAY, 1000, 273.15002f, 0, 0, 0},
    };
    Renderer ren(nullptr, sim);
    for (const ColourCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        Particle p{};
        p.type = c.type;
        p.life = c.life;
        p.temp = c.temp;
        // The base colour is 10 in each channel instead of 0, so a function that replaced the
        // colour rather than adding to it would be caught.
        int mode = PMODE_FLAT, a = 255, r = 10, g = 10, b = 10, fa = 0, fr = 0, fg = 0, fb = 0;
        EXPECT_EQ(sim->elements[c.type].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
        EXPECT_EQ(r, 10 + c.dr);
        EXPECT_EQ(g, 10 + c.dg);
        EXPECT_EQ(b, 10 + c.db);
    }
}

TEST_F(PoweredTest, GraphicsOfExtremeSavedValuesStayDefined)
{
    // Saves and scripts may hold any int and float; the sanitizer build checks the
    // arithmetic, this test that each function still answers.
    Renderer ren(nullptr, sim);
    // Together with the dcolour set below, this makes the branches that use decorations run too.
    ren.decorationsEnabled = 1;
    const int types[] = {PT_PUMP, PT_GPMP, PT_HSWC, PT_PVOD, PT_LCRY, PT_DLAY, PT_PCLN,
                         PT_PBCN, PT_EMP,  PT_BRAY, PT_INVIS, PT_SPRK};
    for (int type : types)
        for (int value : {INT_MIN, -1, INT_MAX})
            for (float temp : {273.15f, -1e30f, std::numeric_limits<float>::quiet_NaN()})
            {
                Particle p{};
                p.type = type;
                p.life = p.tmp = p.tmp2 = p.ctype = value;
                p.temp = temp;
                p.dcolour = 0xFF102030;
                int mode = PMODE_FLAT, a = 255, r = 10, g = 10, b = 10, fa = 0, fr = 0, fg = 0, fb = 0;
                const int result =
                    sim->elements[type].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
                // Of these types only the spark reports a look that may be cached; the others give
                // 0 for every value tried.
                EXPECT_EQ(result, type == PT_SPRK ? 1 : 0) << type;
            }
}

TEST_F(PoweredTest, UpdatesOfExtremeSavedValuesStayDefined)
{
    // Every electronic element with the extreme fields a save may hold, side by side,
    // for a few frames; the sanitizer build checks the arithmetic.
    const int types[] = {PT_SPRK, PT_BTRY, PT_NTCT, PT_PTCT, PT_ETRD, PT_PUMP, PT_GPMP, PT_HSWC,
                         PT_PVOD, PT_LCRY, PT_DLAY, PT_DTEC, PT_LSNS, PT_PSNS, PT_INVIS, PT_PCLN,
                         PT_PBCN, PT_ARAY, PT_CRAY, PT_DRAY, PT_EMP,  PT_TESC, PT_PPIP};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int row = 0;
    // Two integers and three temperatures make six rows, six pixels apart. Within a row the
    // elements stand three pixels apart, each with metal at its right side, so they also meet
    // conductors and one another while updating.
    for (int value : {INT_MIN, INT_MAX})
        for (float temp : {-1e30f, 1e30f, nan})
        {
            int x = 20;
            for (int type : types)
            {
                const int i = Place(PT_DMND, x, 40 + 6 * row);
                sim->ChangePartType(i, x, 40 + 6 * row, type);
                Particle &p = P(i);
                p.life = p.tmp = p.tmp2 = p.ctype = value;
                // Pumps write their temperature into the air; a NaN there is the air's matter.
                p.temp = std::isnan(temp) && (type == PT_PUMP || type == PT_GPMP) ? 1e30f : temp;
                Place(PT_METL, x + 1, 40 + 6 * row);
                x += 3;
            }
            row++;
        }
    Frames(3);
    // A modest check that the scene is still populated after the three frames. The real purpose is
    // to run the updates to their end.
    EXPECT_GT(sim->liveParticleCount, 0);
}

TEST_F(PoweredTest, LiquidCrystalGraphicsByChargeAndDecoration)
{
    Renderer ren(nullptr, sim);
    Particle p{};
    p.type = PT_LCRY;
    p.tmp2 = 4;
    int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
    ren.decorationsEnabled = 1;
    sim->elements[PT_LCRY].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    // The undecorated grey fits 80 + 10 per unit of tmp2, counted up to 10: 4 gives 120, and 12
    // gives 180 at the end of this test.
    EXPECT_EQ(r, 120);
    EXPECT_EQ(g, 120);
    EXPECT_EQ(b, 120);
    // NO_DECO tells the renderer not to lay the decoration over the result, since this function
    // has already dealt with it.
    EXPECT_EQ(mode, PMODE_FLAT | NO_DECO);

    p.dcolour = 0xFF6090C0;
    sim->elements[PT_LCRY].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    // A decoration is dimmed by the charge that is lacking: with tmp2 at 4 each channel is divided
    // by 10 - 4 = 6. From 10 upwards the divisor is 1, so that a full crystal shows the colour
    // unchanged, as the 3 further down does.
    EXPECT_EQ(r, 0x60 / 6);
    EXPECT_EQ(g, 0x90 / 6);
    EXPECT_EQ(b, 0xC0 / 6);

    ren.blackDecorations = true; // a thumbnail: only near-black decorations count
    sim->elements[PT_LCRY].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    EXPECT_EQ(r, 120);
    p.dcolour = 0xFF030303;
    p.tmp2 = 12;
    sim->elements[PT_LCRY].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    EXPECT_EQ(r, 3);

    // With decorations off the dcolour still set on the particle is ignored, and the plain grey
    // for a full charge comes back.
    ren.decorationsEnabled = 0;
    sim->elements[PT_LCRY].Graphics(&ren, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
    EXPECT_EQ(r, 180);
}
} // namespace
