// DoMoveQuick answers the commonest moves of the motion without the full move; it
// must agree with DoMove in result and effects for every move. Two simulations are
// built alike, one moves through each, and everything the move can touch is compared.
#include "SameFrames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/FloatConversion.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int MOVER_TYPES[] = {PT_SAND, PT_WATR, PT_DUST, PT_OIL,  PT_GAS,  PT_CNCT, PT_GBMB, PT_PHOT,
                               PT_NEUT, PT_ANAR, PT_STKM, PT_SAWD, PT_LAVA, PT_BCOL, PT_ELEC};
constexpr int OCCUPANT_TYPES[] = {PT_SAND, PT_WATR, PT_DMND, PT_WOOD,  PT_GAS,  PT_CNCT, PT_BHOL, PT_VOID,
                                  PT_GLAS, PT_OIL,  PT_SAWD, PT_INVIS, PT_FILT, PT_BMTL, PT_DEUT, PT_PHOT};
constexpr int WALLS[] = {0,
                         0,
                         0,
                         0,
                         WL_WALL,
                         WL_EHOLE,
                         WL_EWALL,
                         WL_STREAM,
                         WL_ALLOWLIQUID,
                         WL_ALLOWPOWDER,
                         WL_DESTROYALL,
                         WL_ALLOWGAS};

// Empties what the last trial left, then fills a 7 by 7 patch around (cx, cy) and
// returns the mover. Every step draws from the simulation stream, so two
// simulations built from the same seed come out alike, slot numbers included.
int BuildTrial(Simulation &sim, int cx, int cy)
{
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        if (sim.parts[i].type)
            sim.KillPart(i);
    for (int y = cy - 4; y <= cy + 4; y++)
        for (int x = cx - 4; x <= cx + 4; x++)
            if (InArea(x, y))
                sim.pmap[y][x] = sim.photons[y][x] = 0;
    std::memset(sim.wallMap, 0, sizeof(sim.wallMap));
    std::memset(sim.electricityMap, 0, sizeof(sim.electricityMap));
    sim.edgeMode = RandomInt() % 3 == 0 ? 2 : 0;
    for (int y = cy / CELL - 1; y <= cy / CELL + 1; y++)
        for (int x = cx / CELL - 1; x <= cx / CELL + 1; x++)
            if (x >= 0 && y >= 0 && x < XCELLS && y < YCELLS && RandomInt() % 4 == 0)
            {
                sim.wallMap[y][x] = WALLS[RandomInt() % std::size(WALLS)];
                sim.electricityMap[y][x] = RandomInt() % 2 ? 0 : 5;
            }
    const int mover = sim.CreatePart(-3, cx, cy, MOVER_TYPES[RandomInt() % std::size(MOVER_TYPES)], -1);
    for (int y = cy - 3; y <= cy + 3; y++)
        for (int x = cx - 3; x <= cx + 3; x++)
            if ((x != cx || y != cy) && InArea(x, y) && RandomInt() % 2)
                sim.CreatePart(-3, x, y, OCCUPANT_TYPES[RandomInt() % std::size(OCCUPANT_TYPES)], -1);
    Particle &p = sim.parts[mover];
    p.vx = float(RandomInt() % 17 - 8);
    p.vy = float(RandomInt() % 17 - 8);
    p.life = RandomInt() % 3;
    return mover;
}

void ExpectSameState(const Simulation &a, const Simulation &b, int cx, int cy, int trial)
{
    ASSERT_EQ(a.highestLiveIndex, b.highestLiveIndex) << "trial " << trial;
    ASSERT_EQ(a.freeListHead, b.freeListHead) << "trial " << trial;
    for (int i = 0; i <= a.highestLiveIndex; i++)
        ASSERT_EQ(std::memcmp(&a.parts[i], &b.parts[i], sizeof(Particle)), 0)
            << "trial " << trial << " slot " << i;
    for (int y = cy - 6; y <= cy + 6; y++)
        for (int x = cx - 6; x <= cx + 6; x++)
            if (InArea(x, y))
            {
                ASSERT_EQ(a.pmap[y][x], b.pmap[y][x]) << "trial " << trial << " at " << x << "," << y;
                ASSERT_EQ(a.photons[y][x], b.photons[y][x]) << "trial " << trial << " at " << x << "," << y;
            }
    ASSERT_EQ(std::memcmp(a.elementCount, b.elementCount, sizeof(a.elementCount)), 0) << "trial " << trial;
}

TEST(QuickMoveTest, AgreesWithTheFullMoveInResultAndEffects)
{
    auto quick = std::make_unique<Simulation>();
    auto full = std::make_unique<Simulation>();
    const int centres[][2] = {{200, 200}, {5, 300}, {1594, 896}, {802, 451}};
    for (int trial = 0; trial < 3000; trial++)
    {
        const int cx = centres[trial % 4][0], cy = centres[trial % 4][1];
        SimulationRandom().Seed(trial);
        const int i = BuildTrial(*quick, cx, cy);
        SimulationRandom().Seed(trial);
        ASSERT_EQ(BuildTrial(*full, cx, cy), i);
        ExpectSameState(*quick, *full, cx, cy, trial);

        SimulationRandom().Seed(trial + 100000);
        const float nxf = float(cx) + float(RandomInt() % 9 - 4) * 0.5f + 0.25f * float(RandomInt() % 2);
        const float nyf = float(cy) + float(RandomInt() % 9 - 4) * 0.5f;
        const int x = PixelOf(quick->parts[i].x), y = PixelOf(quick->parts[i].y);

        SimulationRandom().Seed(trial + 200000);
        const int quickResult = quick->DoMoveQuick(i, x, y, nxf, nyf, PixelOf(nxf), PixelOf(nyf));
        SimulationRandom().Seed(trial + 200000);
        const int fullResult = full->DoMove(i, x, y, nxf, nyf);
        ASSERT_EQ(quickResult, fullResult) << "trial " << trial;
        ExpectSameState(*quick, *full, cx, cy, trial);
    }
}

// Whole frames: the loop's shortcuts (the quick answers, the mover's cached facts,
// the repeated blocked attempt, the float pixel conversion, powder wedged in a pile)
// against every move taking the full rule, on a random scene of falling, flowing and
// blocking matter with walls, beside piles of one powder each and a pool with
// streamline walls in it, on a floor.
void BuildMixedScene(Simulation &sim)
{
    for (int cx = 210; cx < 390; cx++)
        sim.wallMap[150][cx] = WL_WALL;
    for (int cy = 130; cy < 150; cy += 4)
        sim.wallMap[cy][340] = WL_STREAM;
    for (int y = 500; y < 600; y++)
        for (int x = 850; x < 1190; x++)
            sim.CreatePart(-1, x, y, x < 1020 ? PT_SAND : PT_SAWD, -1);
    for (int y = 520; y < 600; y++)
        for (int x = 1200; x < 1550; x++)
            sim.CreatePart(-1, x, y, PT_WATR, -1);
    for (int cy = 20; cy < 120; cy++)
        for (int cx = 20; cx < 200; cx++)
            if (RandomInt() % 40 == 0)
                sim.wallMap[cy][cx] = WALLS[RandomInt() % std::size(WALLS)];
    for (int y = 90; y < 470; y++)
        for (int x = 90; x < 790; x++)
        {
            const int r = RandomInt() % 100;
            if (r >= 55)
                continue;
            const int type = r < 40 ? MOVER_TYPES[RandomInt() % std::size(MOVER_TYPES)]
                                    : OCCUPANT_TYPES[RandomInt() % std::size(OCCUPANT_TYPES)];
            if (type == PT_STKM)
                continue;
            const int i = sim.CreatePart(-1, x, y, type, -1);
            if (i >= 0 && RandomInt() % 4 == 0)
            {
                sim.parts[i].vx = float(RandomInt() % 13 - 6) * 0.5f;
                sim.parts[i].vy = float(RandomInt() % 13 - 6) * 0.5f;
            }
        }
}

TEST(QuickMoveTest, FramesWithTheShortcutsEndAsFramesWithTheFullRule)
{
    auto quick = std::make_unique<Simulation>();
    auto full = std::make_unique<Simulation>();
    StepBothWays(*quick, *full, BuildMixedScene, 40);
    ASSERT_GT(quick->liveParticleCount, 50000);
    ExpectSameFrames(*quick, *full);
}

// An update in the manner of a script's hook: it changes the type through the API at
// the truncated position, moves the particle by writing its position (leaving the map
// entry where it was), kills it after such a move or converts it in place.
int RetypingUpdate(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[XRES])
{
    Particle &p = parts[i];
    switch ((i * 7 + x * 3 + y + sim->currentTick) % 23)
    {
    case 0:
        sim->ChangePartType(i, int(p.x), int(p.y), PT_SAND);
        break;
    case 1:
        p.x += 1.6f;
        sim->ChangePartType(i, int(p.x), int(p.y), PT_WATR);
        break;
    case 2:
        p.y -= 2.0f;
        break;
    case 3:
        p.x -= 2.3f;
        sim->KillPart(i);
        return 1;
    case 4:
        sim->CreatePart(i, x, y, PT_STNE);
        break;
    default:
        break;
    }
    return 0;
}

// Types that change in the middle of frames, with matter falling onto the particles
// that change: sparks running along wires under falling sand, snow and water meeting
// lava, burning wood, clones and acid, and dust whose update retypes, moves and kills.
void BuildRetypingScene(Simulation &sim)
{
    sim.elements[PT_DUST].Update = RetypingUpdate;
    for (int cx = 10; cx < 390; cx++)
        sim.wallMap[200][cx] = WL_WALL;
    for (int cy = 20; cy < 200; cy++)
        sim.wallMap[cy][10] = sim.wallMap[cy][389] = WL_WALL;
    for (int y = 600; y < 660; y += 3)
    {
        sim.CreatePart(-1, 99, y, PT_BTRY, -1);
        for (int x = 100; x < 500; x++)
            sim.CreatePart(-1, x, y, PT_METL, -1);
    }
    for (int y = 650; y < 700; y++)
        for (int x = 600; x < 900; x++)
        {
            const int i = sim.CreatePart(-1, x, y, PT_LAVA, -1);
            if (i >= 0)
                sim.parts[i].temp = 2000.0f;
        }
    for (int y = 600; y < 700; y++)
        for (int x = 1000; x < 1100; x++)
            sim.CreatePart(-1, x, y, PT_WOOD, -1);
    for (int x = 1000; x < 1100; x += 5)
        sim.CreatePart(-1, x, 599, PT_FIRE, -1);
    for (int y = 690; y < 700; y++)
        for (int x = 1250; x < 1500; x++)
            sim.CreatePart(-1, x, y, PT_METL, -1);
    for (int x = 1250; x < 1500; x += 10)
    {
        const int clone = sim.CreatePart(-1, x, 400, x % 20 ? PT_CLNE : PT_BCLN, -1);
        if (clone >= 0)
            sim.parts[clone].ctype = x % 20 ? PT_SAND : PT_ACID;
    }
    for (int y = 100; y < 590; y++)
        for (int x = 100; x < 1500; x++)
        {
            const int r = RandomInt() % 100;
            if (r >= 40)
                continue;
            const bool overLava = x >= 600 && x < 900;
            const int type = r < 20 ? PT_DUST : overLava ? (r < 30 ? PT_SNOW : PT_WATR) : (r < 30 ? PT_SAND : PT_WATR);
            sim.CreatePart(-1, x, y, type, -1);
        }
}

TEST(QuickMoveTest, FramesWhereTypesChangeMidFrameEndAsFramesWithTheFullRule)
{
    auto quick = std::make_unique<Simulation>();
    auto full = std::make_unique<Simulation>();
    StepBothWays(*quick, *full, BuildRetypingScene, 60);
    ASSERT_GT(quick->elementCount[PT_SPRK] + quick->elementCount[PT_STNE] + quick->elementCount[PT_WTRV], 0);
    ExpectSameFrames(*quick, *full);
}
} // namespace
