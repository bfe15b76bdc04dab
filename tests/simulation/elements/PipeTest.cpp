// The pipe update: laying bricks, waiting for an exit, building along the pipe, the
// flow of stored particles, PPIP switching and reversal, and pushes into portals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_PIPE.h"
#include "simulation/elements/Element_SOAP.h"

namespace
{
// Scenes are driven in two ways: Frames() and StepFrame() run the whole simulation, which counts
// life down and lets bricks and phases appear, while RunUpdate() runs one particle's update and
// isolates a single step. A pipe's ctype is 1 while it waits for an exit and 2, 3 or 4 once built.
// The low byte of its tmp is the type of the stored particle, zero when empty, and the bits above
// it are flags and directions. A transfer may need several updates to succeed, so tests repeat the
// call up to a fixed number of tries and assert afterwards.
class PipeTest : public ElementUpdateTest
{
protected:
    static void Frames(int n)
    {
        for (int k = 0; k < n; k++)
            StepFrame();
    }

    // The square includes its centre: radius 2 covers 25 pixels, so 24 bricks around a lone pipe
    // mean that every pixel but the pipe's own is filled.
    static int CountAround(int type, int x, int y, int radius)
    {
        int count = 0;
        for (int py = y - radius; py <= y + radius; py++)
            for (int px = x - radius; px <= x + radius; px++)
                count += TypeAt(px, py) == type;
        return count;
    }

    // A built pipe of the phase, in its flow step (life 0).
    static Particle &BuiltPipe(int type, int x, int y, int phase)
    {
        Particle &pipe = P(Place(type, x, y));
        pipe.ctype = phase;
        pipe.life = 0;
        return pipe;
    }

    // The pipe keeps the particle's life in tmp2, its tmp in pavg0 and its ctype in pavg1, the
    // last two as floats. Just the type byte of tmp is replaced, so flags set before this call
    // survive.
    static void Store(Particle &pipe, int type, float temp, int life, float tmp, float ctype)
    {
        pipe.tmp = (pipe.tmp & ~0xFF) | type;
        pipe.temp = temp;
        pipe.tmp2 = life;
        pipe.pavg0 = tmp;
        pipe.pavg1 = ctype;
    }

    // Occupied neighbours are left as they are, so the order of calls matters when two
    // surroundings overlap: the first one keeps the shared pixels.
    static void Surround(int type, int x, int y)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if ((rx || ry) && !sim->pmap[y + ry][x + rx])
                    Place(type, x + rx, y + ry);
    }

    // A straight pipe of PIPE from (x0, y) to (x1, y), drawn as the brush draws, left to
    // wait inside its bricks.
    static void DrawStraightPipe(int x0, int x1, int y)
    {
        // A failed ASSERT leaves this helper alone, not the test that called it.
        for (int x = x0; x <= x1; x++)
            ASSERT_GE(sim->CreatePart(-1, x, y, PT_PIPE), 0);
        // A drawn pipe starts at life 60, so 60 frames take it past the bricklaying at life 10 and
        // down to zero.
        Frames(60);
    }
};

TEST_F(PipeTest, PhaseFunctions)
{
    struct Case
    {
        int phase, next, previous;
    } cases[] = {{2, 3, 4}, {3, 4, 2}, {4, 2, 3}};
    // The phases form a ring, 2 to 3 to 4 and back to 2, and the two functions must undo each
    // other.
    for (const Case &c : cases)
    {
        EXPECT_EQ(Element_PIPE::NextPhase(c.phase), c.next) << c.phase;
        EXPECT_EQ(Element_PIPE::PreviousPhase(c.phase), c.previous) << c.phase;
        EXPECT_EQ(Element_PIPE::NextPhase(Element_PIPE::PreviousPhase(c.phase)), c.phase);
    }
}

TEST_F(PipeTest, LonePipeLaysBricksWaitsAndBuildsAfterAnExitOpens)
{
    const int pipe = sim->CreatePart(-1, 100, 100, PT_PIPE);
    ASSERT_GE(pipe, 0);
    EXPECT_EQ(P(pipe).life, 60);
    // The loop stops at life 11, the last frame without bricks; the next step reaches 10 and lays
    // them all at once.
    while (P(pipe).life > 11)
        StepFrame();
    EXPECT_EQ(CountAround(PT_BRCK, 100, 100, 3), 0);
    StepFrame();
    EXPECT_EQ(P(pipe).life, 10);
    EXPECT_EQ(CountAround(PT_BRCK, 100, 100, 2), 24);
    EXPECT_EQ(CountAround(PT_BRCK, 100, 100, 3), 24) << "only within two pixels";
    Frames(30);
    EXPECT_EQ(P(pipe).ctype, 1) << "waiting";
    EXPECT_EQ(P(pipe).life, 0);

    sim->KillPart(ID(sim->pmap[100][101]));
    StepFrame();
    EXPECT_EQ(P(pipe).life, 50) << "the exit test found the opening";
    // Life falls by one a frame, so 50 is down to 2 on the 48th frame, when the pipe takes phase 2
    // and a new life of 6. Stopping at 47 first pins the exact frame.
    Frames(47);
    EXPECT_EQ(P(pipe).ctype, 1);
    StepFrame();
    EXPECT_EQ(P(pipe).ctype, 2) << "built 48 frames after the exit test";
    EXPECT_EQ(P(pipe).life, 6);
    const Look look = Draw(P(pipe));
    EXPECT_EQ(look.colourR, 50);
    EXPECT_EQ(look.colourG, 1);
    EXPECT_EQ(look.colourB, 1);
    EXPECT_EQ(look.cached, 0);
}

TEST_F(PipeTest, WallsAndUnpoweredEwallAreNoExit)
{
    struct Case
    {
        int wall;
        bool powered;
        bool opens;
    } cases[] = {{0, false, true},
                 {WL_WALL, false, false},
                 {WL_WALLELEC, false, false},
                 {WL_ALLOWAIR, false, false},
                 {WL_EWALL, false, false},
                 {WL_EWALL, true, true},
                 {WL_FAN, false, true}};
    for (const Case &c : cases)
    {
        EmptyScene();
        std::memset(sim->electricityMap, 0, sizeof(sim->electricityMap));
        Particle &pipe = P(Place(PT_PIPE, 102, 102));
        pipe.ctype = 1;
        pipe.life = 0;
        Surround(PT_BRCK, 102, 102);
        // The opening must lie in the cell that receives the wall, since the wall is what decides
        // whether this otherwise free pixel counts as an exit.
        sim->KillPart(ID(sim->pmap[102][103])); // cell (25, 25)
        SetWall(25, 25, c.wall);
        sim->electricityMap[25][25] = c.powered ? 8 : 0;
        RunUpdate(ID(sim->pmap[102][102]));
        EXPECT_EQ(pipe.life, c.opens ? 50 : 0) << "wall " << c.wall << " powered " << c.powered;
    }
    std::memset(sim->electricityMap, 0, sizeof(sim->electricityMap));
}

TEST_F(PipeTest, StraightPipeBuildsInTurningPhases)
{
    DrawStraightPipe(100, 109, 100);
    sim->KillPart(ID(sim->pmap[100][99]));
    Frames(100);
    // Phases are listed from the exit inwards, and each pixel has the PreviousPhase of the one
    // nearer the exit: 2, then 4, then 3, then 2 again. The rows of red follow this same order, so
    // its second row is the blue of phase 4, not of phase 3.
    const int phases[3] = {2, 4, 3};
    const int red[3][3] = {{50, 1, 1}, {1, 1, 50}, {1, 50, 1}};
    for (int k = 0; k < 10; k++)
    {
        const Particle &pipe = At(100 + k, 100);
        EXPECT_EQ(pipe.ctype, phases[k % 3]) << "pixel " << k;
        const Look look = Draw(pipe);
        EXPECT_EQ(look.colourR, red[k % 3][0]) << "pixel " << k;
        EXPECT_EQ(look.colourG, red[k % 3][1]) << "pixel " << k;
        EXPECT_EQ(look.colourB, red[k % 3][2]) << "pixel " << k;
    }
}

TEST_F(PipeTest, SandTravelsThroughAndComesOutWithItsStoredFields)
{
    sim->elements[PT_SAND].HeatConduct = 0; // keeps the bricks from warming it
    DrawStraightPipe(100, 109, 100);
    sim->KillPart(ID(sim->pmap[100][99]));
    Frames(100);
    // The far end is opened after the pipe has been built; opened earlier, it would have been a
    // second exit.
    sim->KillPart(ID(sim->pmap[100][110]));
    const int sand = sim->CreatePart(-1, 110, 100, PT_SAND);
    ASSERT_GE(sand, 0);
    P(sand).temp = 400.0f;
    P(sand).life = 33;
    P(sand).tmp = 7;
    P(sand).ctype = 5;
    // Neither tmp2 nor the decoration has a place in the pipe, whose own tmp2 carries the life, so
    // both must come out as zero.
    P(sand).tmp2 = 9;
    P(sand).dcolour = 0xFF112233;

    Particle &exit = At(100, 100);
    int frames = 0;
    while ((exit.tmp & 0xFF) != PT_SAND && frames < 400)
    {
        StepFrame();
        frames++;
    }
    ASSERT_EQ(exit.tmp & 0xFF, PT_SAND) << "the sand reached the first pipe pixel";
    EXPECT_EQ(CountAround(PT_SAND, 105, 100, 8), 0) << "inside the pipe, nowhere else";

    int tries = 0;
    // From here just the exit pipe is updated. Whole frames would also update the released sand,
    // which could fall away from (99, 100) before its fields are read.
    while (TypeAt(99, 100) != PT_SAND && tries++ < 500)
        RunUpdate(ID(sim->pmap[100][100]));
    ASSERT_EQ(TypeAt(99, 100), PT_SAND);
    const Particle &out = At(99, 100);
    EXPECT_FLOAT_EQ(out.temp, 400.0f);
    EXPECT_EQ(out.life, 33);
    EXPECT_EQ(out.tmp, 7);
    EXPECT_EQ(out.ctype, 5);
    EXPECT_EQ(out.tmp2, 0);
    EXPECT_EQ(out.flags, 0u);
    EXPECT_EQ(out.dcolour, 0u);
    EXPECT_EQ(out.vx, 0.0f);
    EXPECT_EQ(out.vy, 0.0f);
    EXPECT_EQ(exit.tmp & 0xFF, 0);
}

TEST_F(PipeTest, PhotonWithAllWavelengthsComesOutWhole)
{
    Particle &pipe = BuiltPipe(PT_PIPE, 100, 100, 2);
    // A float has 24 significant bits and cannot hold thirty ones, so the value rounds up to 2^30.
    // As an integer that is bit 30 alone, with no wavelength in it, so the release has to turn it
    // back into the full mask.
    Store(pipe, PT_PHOT, 500.0f, 50, 0.0f, float(0x3FFFFFFF)); // 2^30 as a float
    ASSERT_EQ(pipe.pavg1, 1073741824.0f);
    int tries = 0;
    while ((pipe.tmp & 0xFF) && tries++ < 200)
        RunUpdate(ID(sim->pmap[100][100]));
    ASSERT_EQ(pipe.tmp & 0xFF, 0);
    int found = 0;
    // Photons are entered in the photons map, not in pmap, so the search around the pipe reads
    // that map.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (TYP(sim->photons[100 + ry][100 + rx]) == PT_PHOT)
            {
                const Particle &photon = P(ID(sim->photons[100 + ry][100 + rx]));
                EXPECT_EQ(photon.ctype, 0x3FFFFFFF);
                EXPECT_EQ(photon.life, 50);
                EXPECT_NEAR(std::hypot(photon.vx, photon.vy), 3.0f, 1e-4f) << "the velocity of a new PHOT";
                found++;
            }
    EXPECT_EQ(found, 1);
}

TEST_F(PipeTest, SoapLosesItsBondsOnIntake)
{
    Particle &pipe = BuiltPipe(PT_PIPE, 100, 100, 2);
    Surround(PT_BRCK, 100, 100);
    sim->KillPart(ID(sim->pmap[100][101]));
    const int soap = Place(PT_SOAP, 101, 100);
    const int partner = Place(PT_SOAP, 103, 100);
    P(soap).ctype = P(partner).ctype = 1; // bubbles
    Element_SOAP::BondPair(sim->parts, soap, partner);
    // The bond must exist beforehand, or the final check would pass without the intake having done
    // anything. The partner at x = 103 is out of the pipe's reach, so its bits change through the
    // bond alone.
    ASSERT_TRUE(P(partner).ctype & 0x4);
    int tries = 0;
    while (!(pipe.tmp & 0xFF) && tries++ < 400)
        RunUpdate(ID(sim->pmap[100][100]));
    ASSERT_EQ(pipe.tmp & 0xFF, PT_SOAP);
    EXPECT_EQ(P(soap).type, 0);
    EXPECT_EQ(P(partner).ctype & 0x6, 0) << "the partner's bond bits are cleared";
}

TEST_F(PipeTest, PipeWithNowhereToGoKeepsItsParticle)
{
    Particle &pipe = BuiltPipe(PT_PIPE, 100, 100, 2);
    Surround(PT_BRCK, 100, 100);
    Store(pipe, PT_SAND, 300.0f, 0, 0.0f, 0.0f);
    for (int k = 0; k < 300; k++)
        RunUpdate(ID(sim->pmap[100][100]));
    EXPECT_EQ(pipe.tmp & 0xFF, PT_SAND);
}

TEST_F(PipeTest, DisabledStoredElementIsDropped)
{
    Particle &pipe = BuiltPipe(PT_PIPE, 100, 100, 2);
    Surround(PT_BRCK, 100, 100);
    Store(pipe, PT_WATR, 300.0f, 0, 0.0f, 0.0f);
    // The flag is there to show that dropping the content clears the type byte and nothing else.
    // The first update, with water still enabled, is the control.
    pipe.tmp |= PIPE_LEAD;
    RunUpdate(ID(sim->pmap[100][100]));
    EXPECT_EQ(pipe.tmp & 0xFF, PT_WATR);
    sim->elements[PT_WATR].Enabled = 0;
    RunUpdate(ID(sim->pmap[100][100]));
    EXPECT_EQ(pipe.tmp, PIPE_LEAD) << "emptied, the other bits kept";
}

TEST_F(PipeTest, PipeTakesTheContentOfAStor)
{
    Particle &pipe = BuiltPipe(PT_PIPE, 100, 100, 2);
    Surround(PT_STOR, 100, 100);
    // All eight neighbours are STOR but this one alone has content, so the pipe must pass over the
    // empty ones. The content moves out and the STOR itself remains.
    Particle &stor = At(101, 100);
    stor.tmp = PT_WATR;
    stor.temp = 280.0f;
    stor.tmp2 = 12;
    int tries = 0;
    while (!(pipe.tmp & 0xFF) && tries++ < 400)
        RunUpdate(ID(sim->pmap[100][100]));
    EXPECT_EQ(pipe.tmp & 0xFF, PT_WATR);
    EXPECT_EQ(stor.tmp, 0);
    EXPECT_EQ(stor.type, PT_STOR);
    EXPECT_FLOAT_EQ(pipe.temp, 280.0f);
    EXPECT_EQ(pipe.tmp2, 12);
}

TEST_F(PipeTest, HeldPowerPipeNeitherTakesInNorPushes)
{
    // No bricks surround either pipe: the full one has free pixels to push into and the empty one
    // has water beside it. The held flag is thus the one thing that stops both transfers.
    Particle &full = BuiltPipe(PT_PPIP, 100, 100, 2);
    full.tmp |= PPIP_HELD;
    Store(full, PT_SAND, 300.0f, 0, 0.0f, 0.0f);
    Particle &empty = BuiltPipe(PT_PPIP, 200, 100, 2);
    empty.tmp |= PPIP_HELD;
    Place(PT_WATR, 201, 100);
    for (int k = 0; k < 200; k++)
    {
        RunUpdate(ID(sim->pmap[100][100]));
        RunUpdate(ID(sim->pmap[100][200]));
    }
    EXPECT_EQ(full.tmp & 0xFF, PT_SAND);
    EXPECT_EQ(CountAround(PT_SAND, 100, 100, 1), 0);
    EXPECT_EQ(empty.tmp & 0xFF, 0);
    EXPECT_EQ(TypeAt(201, 100), PT_WATR);
}

TEST_F(PipeTest, SwitchingRequestsMarkTheBricksOnlyWhenTheHeldStateChanges)
{
    // Seven is neither of the values a switch writes, 1 for running and 0 for held, so a brick
    // that was not marked can be recognised.
    constexpr int untouched = 7;
    struct Case
    {
        bool held;
        int request;
        bool heldAfter;
        int brick;
    } cases[] = {
        {true, PPIP_ASK_RUN, false, 1},
        {false, PPIP_ASK_HOLD, true, 0},
        {false, PPIP_ASK_RUN, false, untouched},
        {true, PPIP_ASK_HOLD, true, untouched},
        {true, PPIP_ASK_RUN | PPIP_ASK_HOLD, false, 1},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        Particle &pipe = BuiltPipe(PT_PPIP, 100, 100, 3);
        // When both requests are present, the last case shows that running wins.
        pipe.tmp = (c.held ? PPIP_HELD : 0) | c.request;
        const int near = Place(PT_BRCK, 102, 98);
        const int far = Place(PT_BRCK, 103, 100);
        P(near).tmp = P(far).tmp = untouched;
        RunUpdate(ID(sim->pmap[100][100]));
        EXPECT_EQ(bool(pipe.tmp & PPIP_HELD), c.heldAfter) << c.request;
        EXPECT_EQ(pipe.tmp & PPIP_ASK_BITS, 0) << "requests are consumed";
        EXPECT_EQ(P(near).tmp, c.brick) << c.held << " " << c.request;
        EXPECT_EQ(P(far).tmp, untouched) << "three pixels away";
    }
}

TEST_F(PipeTest, SparkCommandReachesThePipeThroughTheFrameStart)
{
    const int pipe = sim->CreatePart(-1, 100, 100, PT_PPIP);
    P(pipe).ctype = 2;
    P(pipe).tmp = PPIP_HELD | int(0x80000000u); // PSCN's command
    // With the flag raised, a single frame turns the spark command into a request and carries it
    // out, so held, request and spark bits are all gone afterwards and the brick reads 1.
    sim->ppipChanged = true;
    const int brick = Place(PT_BRCK, 101, 101);
    StepFrame();
    EXPECT_EQ(P(pipe).tmp & (PPIP_HELD | PPIP_ASK_BITS | int(PPIP_SPARK_BITS)), 0);
    EXPECT_EQ(P(brick).tmp, 1);
}

TEST_F(PipeTest, ReversalSwapsOuterPhasesAndTheFixedDirections)
{
    // The direction out sits from bit 10 and the direction back from bit 14. A reversal exchanges
    // the two, 3 and 4 here, in a pipe marked PIPE_LEAD; the plain pipe below keeps its direction
    // and changes phase alone. Swapping phases 2 and 4 is enough to turn the ring around: the step
    // from 2 to 3 becomes one from 4 to 3.
    const int lead = PIPE_LEAD | PIPE_FIXEDOUT | (3 << 10) | PIPE_FIXEDBACK | (4 << 14);
    const int leadSwapped = PIPE_LEAD | PIPE_FIXEDOUT | (4 << 10) | PIPE_FIXEDBACK | (3 << 14);
    const int plain = PIPE_FIXEDOUT | (3 << 10);
    struct Case
    {
        int ctype, tmp;
        int ctypeAfter, tmpAfter;
    } cases[] = {
        {2, 0, 4, 0},         {4, 0, 2, 0}, {3, 0, 3, 0}, {1, 0, 1, 0}, {2, lead, 4, leadSwapped},
        {4, plain, 2, plain},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        Particle &pipe = BuiltPipe(PT_PPIP, 100, 100, c.ctype);
        Surround(PT_BRCK, 100, 100);
        pipe.tmp = c.tmp | PPIP_ASK_FLIP;
        pipe.life = 20; // no build scan
        RunUpdate(ID(sim->pmap[100][100]));
        EXPECT_EQ(pipe.ctype, c.ctypeAfter) << c.ctype;
        EXPECT_EQ(pipe.tmp, c.tmpAfter | PPIP_FLIPPED) << std::hex << c.tmp;
    }
}

TEST_F(PipeTest, PushIntoAPortalUsesTheHopCountAsDirection)
{
    // First hop: every neighbour is a portal of channel 3.
    Particle &pipe = BuiltPipe(PT_PIPE, 100, 100, 2);
    Surround(PT_PRTI, 100, 100);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if (rx || ry)
                At(100 + rx, 100 + ry).tmp = 3;
    Store(pipe, PT_SAND, 300.0f, 4, 0.0f, 0.0f);
    RunUpdate(ID(sim->pmap[100][100]));
    // The second index is the hop count, zero for a push straight from the first pipe, and the
    // stored tmp2 of 4 is a life again.
    EXPECT_EQ(sim->portalParts[3][0][0].type, PT_SAND);
    EXPECT_EQ(sim->portalParts[3][0][0].life, 4);
    EXPECT_EQ(sim->portalParts[3][1][0].type, 0) << "later tries found the pipe empty";
    EXPECT_EQ(pipe.tmp & 0xFF, 0);

    // Second hop: a fixed push into a pipe whose other neighbours are portals.
    int second = 0;
    for (int trial = 0; trial < 20; trial++)
    {
        EmptyScene();
        std::memset(sim->portalParts, 0, sizeof(sim->portalParts));
        Particle &from = BuiltPipe(PT_PIPE, 100, 100, 2);
        from.tmp = PIPE_FIXEDOUT | (1 << 10); // towards direction 6, (+1, 0)
        Particle &to = BuiltPipe(PT_PIPE, 101, 100, 3);
        // Portals go first and take the pixels that both surroundings share; the bricks then fill
        // the column x = 99. The first pipe touches portals too, but its fixed direction sends the
        // sand into the second pipe, from where the next push counts as hop 1.
        Surround(PT_PRTI, 101, 100);
        Surround(PT_BRCK, 100, 100);
        for (int rx = 0; rx <= 2; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if (TypeAt(100 + rx, 100 + ry) == PT_PRTI)
                    At(100 + rx, 100 + ry).tmp = 3;
        Store(from, PT_SAND, 300.0f, 4, 0.0f, 0.0f);
        Element_PIPE::MoveStoredAlong(sim, ID(sim->pmap[100][100]), 0, ID(sim->pmap[100][100]));
        EXPECT_EQ(from.tmp & 0xFF, 0);
        EXPECT_EQ(sim->portalParts[3][0][0].type, 0);
        // The second push need not find a portal every time, and then the sand rests in the second
        // pipe. More than ten successes in twenty trials are required in the end.
        EXPECT_TRUE(sim->portalParts[3][1][0].type == PT_SAND || (to.tmp & 0xFF) == PT_SAND);
        second += sim->portalParts[3][1][0].type == PT_SAND;
    }
    EXPECT_GT(second, 10);
    std::memset(sim->portalParts, 0, sizeof(sim->portalParts));
}

TEST_F(PipeTest, PushFlagsPipesLaterInTheLoop)
{
    // A pipe pushing into a higher index flags it; into a lower one it does not.
    for (int first = 0; first < 2; first++)
    {
        EmptyScene();
        const int a = Place(PT_PIPE, 100, 100);
        const int b = Place(PT_PIPE, 101, 100);
        // Sender and receiver are picked by index, not by position, so the test does not depend on
        // which index Place hands out first.
        const int from = first ? std::max(a, b) : std::min(a, b);
        const int to = first ? std::min(a, b) : std::max(a, b);
        const int towardsTo = PixelOf(P(to).x) > PixelOf(P(from).x) ? 1 : 6; // 7 - j: (+1, 0) or (-1, 0)
        P(from).ctype = 2;
        P(to).ctype = 3; // phase B(2) = 4 only would refuse
        P(from).tmp = PIPE_FIXEDOUT | (towardsTo << 10) | PT_SAND;
        P(to).tmp = PIPE_FIXEDOUT | ((7 - towardsTo) << 10); // back again: refused by phase
        Surround(PT_BRCK, 100, 100);
        Surround(PT_BRCK, 101, 100);
        Element_PIPE::MoveStoredAlong(sim, from, 0, from);
        EXPECT_EQ(P(to).tmp & 0xFF, PT_SAND) << first;
        // A receiver with a higher index has its own update still to come in the same pass; the
        // flag marks it so that the sand is not carried on twice in one frame. A lower index has
        // had its turn and needs no mark.
        EXPECT_EQ(bool(P(to).flags & FLAG_PIPESKIP), to > from) << first;
    }
}
} // namespace
