/*
 * Checks that a simulation can be written to a save and read back, whole, as a rectangle, or as a
 * stamp placed at an offset. One simulation builds the scene and, for round trips, a second one
 * loads it, so nothing left in the first can hide a loss; other tests load hand-made saves whose
 * contents a normal scene would not give. Loading fills the particle store and the grids but
 * leaves the particle maps to the next frame. The tests therefore compare live particles from the
 * store, along with the records of figures, spawn points and fighters that must stay in step with
 * it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/SceneParticles.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// The shared simulation, and a second one that loads what the first saved.
class SimulationSavesTest : public SharedSimulationTest
{
protected:
    // This hides the base's function of the same name, so the base's must be called here or sim
    // would stay null.
    static void SetUpTestSuite()
    {
        SharedSimulationTest::SetUpTestSuite();
        other = std::make_unique<Simulation>().release();
    }
    static void TearDownTestSuite()
    {
        delete other;
        other = nullptr;
        SharedSimulationTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        for (Simulation *s : {sim, other})
        {
            // Both simulations outlive the single test, so each test begins by emptying them. The
            // edge mode is put back by hand because the round trip below changes it.
            s->edgeMode = 0;
            s->Clear();
        }
    }

    // A particle with every field set to a value of its own.
    static int PlaceFull(Simulation &s, int type, float x, float y, int seed)
    {
        // AddParticle starts from a blank particle, so the fields are filled in afterwards. Each
        // is scaled or offset by the seed: seed 2 gives life 12, vx 0.5, vy -1 and temperature
        // 302, so a mixed-up field or particle shows in a comparison.
        const int i = AddParticle(s, type, x, y);
        Particle &p = s.parts[i];
        p.life = 10 + seed;
        p.ctype = 0;
        p.vx = 0.25f * seed;
        p.vy = -0.5f * seed;
        p.temp = 300.0f + seed;
        p.pavg0 = 1.5f * seed;
        p.pavg1 = -2.5f * seed;
        p.flags = 0x100u * seed;
        p.tmp = 7 * seed;
        p.tmp2 = 11 * seed;
        p.dcolour = 0xFF102030u + seed;
        return i;
    }

    // A hand-made save of w by h cells holding the given particles.
    static std::unique_ptr<GameSave> MakeSave(int w, int h, const std::vector<Particle> &particles,
                                              std::vector<std::pair<std::string, int>> palette = {})
    {
        auto save = std::make_unique<GameSave>(w, h);
        for (std::size_t n = 0; n < particles.size(); n++)
            save->particles[n] = particles[n];
        // The count has to be set by hand, since writing the entries does not change it; entries
        // from 0 up to it are the ones held.
        save->particlesCount = int(particles.size());
        save->palette = std::move(palette);
        return save;
    }

    // A particle as a save holds it, with its position in pixels from the save's top left corner.
    // Fields not named here are 0.
    static Particle Saved(int type, float x, float y)
    {
        Particle p{};
        p.type = type;
        p.x = x;
        p.y = y;
        p.temp = 300.0f;
        return p;
    }

    // The live particles of the store, in slot order.
    static std::vector<Particle> Live(const Simulation &s)
    {
        // Type 0 marks an unused slot, and the highest live index is included in the walk. The
        // order by slot lets tests compare two stores entry by entry.
        std::vector<Particle> live;
        for (int i = 0; i <= s.highestLiveIndex; i++)
            if (s.parts[i].type)
                live.push_back(s.parts[i]);
        return live;
    }

    static int Count(const Simulation &s, int type)
    {
        int n = 0;
        for (const Particle &p : Live(s))
            n += p.type == type;
        return n;
    }

    static inline Simulation *other = nullptr;
};

TEST_F(SimulationSavesTest, WholeAreaRoundTripKeepsEverything)
{
    PlaceFull(*sim, PT_DUST, 100.25f, 200.75f, 1);
    PlaceFull(*sim, PT_WATR, 1595.4f, 895.4f, 2);
    PlaceFull(*sim, PT_PHOT, 4.0f, 4.0f, 3);
    // The map has room for one particle per pixel and now names only this one. The first is still
    // in the store, so a save that walked the map would lose it.
    PlaceFull(*sim, PT_DUST, 100.25f, 200.75f, 4); // stacked on the first
    sim->wallMap[10][20] = 5;
    sim->fanVelocityX[10][20] = 0.5f;
    sim->fanVelocityY[10][20] = -0.75f;
    sim->air->pressure[30][40] = 12.0f;
    sim->air->velocityX[30][40] = 1.0f;
    sim->air->velocityY[30][40] = -1.0f;
    sim->air->ambientHeat[30][40] = 350.0f;
    sim->signs.push_back(Sign("hello", 50, 60, 2));
    sim->signs.push_back(Sign("", 70, 80, 0)); // empty signs are not saved
    // The options get values other than the defaults, so one that is not saved shows up below.
    sim->gravityMode = 2;
    sim->air->airMode = 3;
    sim->edgeMode = 2;
    sim->legacyEnable = 1;
    sim->waterEEnabled = 1;
    sim->aheatEnable = 1;
    const std::vector<Particle> before = Live(*sim);

    std::unique_ptr<GameSave> save(sim->SaveAll(true));
    EXPECT_EQ(save->blockWidth, XCELLS);
    EXPECT_EQ(save->blockHeight, YCELLS);
    EXPECT_EQ(save->particlesCount, 4);
    // One entry for each type in use; the two DUST particles share theirs.
    const std::vector<std::pair<std::string, int>> palette = {
        {"DEFAULT_PT_DUST", PT_DUST}, {"DEFAULT_PT_WATR", PT_WATR}, {"DEFAULT_PT_PHOT", PT_PHOT}};
    EXPECT_EQ(save->palette, palette);
    EXPECT_EQ(save->gravityMode, 2);
    EXPECT_EQ(save->airMode, 3);
    EXPECT_EQ(save->edgeMode, 2);
    EXPECT_TRUE(save->legacyEnable && save->waterEEnabled && save->aheatEnable);
    EXPECT_FALSE(save->gravityEnable || save->paused);
    EXPECT_TRUE(save->hasAmbientHeat);

    ASSERT_EQ(other->LoadSave(save.get(), true), 0);
    const std::vector<Particle> after = Live(*other);
    ASSERT_EQ(after.size(), before.size());
    // Compares whole particles byte for byte, so positions and every field must come back exactly.
    // Entry n of one list matches entry n of the other because loading keeps the saved order.
    for (std::size_t n = 0; n < before.size(); n++)
        EXPECT_EQ(std::memcmp(&before[n], &after[n], sizeof(Particle)), 0) << n;
    EXPECT_EQ(other->elementCount[PT_DUST], 2);
    EXPECT_EQ(other->elementCount[PT_PHOT], 1);
    EXPECT_EQ(other->wallMap[10][20], 5);
    EXPECT_FLOAT_EQ(other->fanVelocityX[10][20], 0.5f);
    EXPECT_FLOAT_EQ(other->fanVelocityY[10][20], -0.75f);
    EXPECT_FLOAT_EQ(other->pressure[30][40], 12.0f);
    EXPECT_FLOAT_EQ(other->velocityX[30][40], 1.0f);
    EXPECT_FLOAT_EQ(other->velocityY[30][40], -1.0f);
    EXPECT_FLOAT_EQ(other->ambientHeat[30][40], 350.0f);
    ASSERT_EQ(other->signs.size(), 1u);
    EXPECT_EQ(other->signs[0].text, "hello");
    EXPECT_EQ(other->signs[0].x, 50);
    EXPECT_EQ(other->signs[0].justification, 2);
    // Loading leaves this bound at the end of the store, and the next frame narrows it to the last
    // live slot.
    EXPECT_EQ(other->highestLiveIndex, NPART - 1);
    // These flags ask for work that follows a load: the check for stacked particles and the
    // renewal of the gravity walls.
    EXPECT_TRUE(other->stackingCheckRequested);
    EXPECT_TRUE(other->gravityWallChanged);
    EXPECT_TRUE(other->ppipChanged) << "raised in the simulation that loaded";
    EXPECT_FALSE(sim->ppipChanged);
    other->ppipChanged = false;
    EXPECT_EQ(other->edgeMode, 0) << "options are the caller's to apply";
}

TEST_F(SimulationSavesTest, SerialisedRoundTripLoadsTheSameScene)
{
    const int dust = AddParticle(*sim, PT_DUST, 300.0f, 400.0f);
    sim->parts[dust].temp = 400.0f;
    sim->wallMap[100][100] = 8;
    sim->signs.push_back(Sign("label", 300, 390, 1));
    std::unique_ptr<GameSave> save(sim->SaveAll(true));
    const std::vector<char> bytes = save->Serialise();
    ASSERT_FALSE(bytes.empty());
    // Built from bytes, the save is still collapsed; LoadSave expands it itself.
    GameSave read(bytes);
    ASSERT_EQ(other->LoadSave(&read, true), 0);
    const std::vector<Particle> live = Live(*other);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].type, PT_DUST);
    EXPECT_FLOAT_EQ(live[0].x, 300.0f);
    EXPECT_FLOAT_EQ(live[0].y, 400.0f);
    // A whole degree of leeway, because the byte form need not keep the temperature exactly.
    EXPECT_NEAR(live[0].temp, 400.0f, 1.0f);
    EXPECT_EQ(other->wallMap[100][100], 8);
    ASSERT_EQ(other->signs.size(), 1u);
    EXPECT_EQ(other->signs[0].text, "label");
}

TEST_F(SimulationSavesTest, AreaSaveCoversTheCellsOfTheRectangle)
{
    // Position 5.4 rounds to pixel 5, which is inside. Pixel 6 lies in the same cell but outside
    // the rectangle, so the cell is saved without that particle.
    AddParticle(*sim, PT_DUST, 5.4f, 5.4f);
    AddParticle(*sim, PT_DUST, 6.0f, 5.0f); // outside the one-pixel rectangle
    sim->signs.push_back(Sign("in", 5, 5, 0));
    sim->signs.push_back(Sign("out", 6, 5, 0));
    std::unique_ptr<GameSave> save(sim->SaveArea(5, 5, 5, 5, false));
    EXPECT_EQ(save->blockWidth, 1);
    EXPECT_EQ(save->blockHeight, 1);
    ASSERT_EQ(save->particlesCount, 1);
    // Saved positions count from the corner of the first cell, pixel 4, and not from the
    // rectangle's corner at 5: 5.4 - 4 = 1.4. The sign moves from 5 to 1 in the same way.
    EXPECT_FLOAT_EQ(save->particles[0].x, 1.4f);
    EXPECT_FLOAT_EQ(save->particles[0].y, 1.4f);
    ASSERT_EQ(save->signs.size(), 1u);
    EXPECT_EQ(save->signs[0].x, 1);
    EXPECT_FALSE(save->hasAmbientHeat);

    // Corners in either order; the save starts at the first cell's corner.
    std::unique_ptr<GameSave> swapped(sim->SaveArea(17, 30, 9, 10, false));
    // From x = 9 to 17 the save covers cells 2 to 4, so 21 / 4 - 9 / 4 = 5 - 2 = 3 cells. From y =
    // 10 to 30 it covers cells 2 to 7, so 8 - 2 = 6.
    EXPECT_EQ(swapped->blockWidth, (17 + 4) / 4 - 9 / 4);
    EXPECT_EQ(swapped->blockHeight, (30 + 4) / 4 - 10 / 4);

    std::unique_ptr<GameSave> empty(sim->SaveArea(400, 400, 500, 500, true));
    EXPECT_EQ(empty->particlesCount, 0);
    EXPECT_TRUE(empty->palette.empty());
}

TEST_F(SimulationSavesTest, AreaSaveReachingPastTheGridReadsOnlyItsCells)
{
    // The grids after the wall map hold values that an overrun would copy.
    std::memset(sim->electricityMap, 9, sizeof(sim->electricityMap));
    sim->wallMap[0][0] = 3;
    sim->wallMap[YCELLS - 1][XCELLS - 1] = 4;
    AddParticle(*sim, PT_DUST, 10.0f, 10.0f);
    std::unique_ptr<GameSave> save(sim->SaveArea(-100, -100, 2000, 1000, true));
    // The first cell is -25 both ways, so the save is 501 + 25 = 526 cells wide and 251 + 25 = 276
    // high, far more than the grid holds.
    const int bx = -100 / 4;
    const int by = -100 / 4;
    ASSERT_EQ(save->blockWidth, (2000 + 4) / 4 - bx);
    ASSERT_EQ(save->blockHeight, (1000 + 4) / 4 - by);
    for (int j = 0; j < save->blockHeight; j++)
        for (int i = 0; i < save->blockWidth; i++)
        {
            // Cell i of the save stands for cell bx + i of the grid. Inside the grid the wall is
            // copied; outside it the save must hold 0.
            const int cx = bx + i;
            const int cy = by + j;
            const bool inGrid = cx >= 0 && cx < XCELLS && cy >= 0 && cy < YCELLS;
            ASSERT_EQ(save->blockMap[j][i], inGrid ? sim->wallMap[cy][cx] : 0) << i << "," << j;
            if (!inGrid)
            {
                ASSERT_EQ(save->ambientHeat[j][i], 0.0f) << i << "," << j;
            }
        }
    ASSERT_EQ(save->particlesCount, 1);
    // The save begins 100 pixels left of the area, so x = 10 becomes 110.
    EXPECT_FLOAT_EQ(save->particles[0].x, 10.0f - 4 * bx);

    // Corners at the ends of the int range give a bounded save of everything.
    std::unique_ptr<GameSave> huge(sim->SaveArea(INT_MIN, INT_MIN, INT_MAX, INT_MAX, false));
    EXPECT_EQ(huge->particlesCount, 1);
    EXPECT_LE(huge->blockWidth, 3 * XCELLS + 1);
}

TEST_F(SimulationSavesTest, StampsLandOnTheNearestCell)
{
    struct Case
    {
        int x, y;
        float pixelX, pixelY;
    };
    // The load point is rounded to a cell corner by (v + 2) / 4 * 4: 5 gives 4, 6 gives 8 and 1601
    // gives 1600. Integer division drops towards zero, so -5 gives -3 / 4 = 0.
    const Case cases[] = {{5, 5, 4, 4}, {6, 6, 8, 8}, {0, 1, 0, 0}, {1601, 2, 1600, 4}, {-5, -2, 0, 0}};
    for (const Case &c : cases)
    {
        sim->Clear();
        auto save = MakeSave(2, 2, {Saved(PT_DUST, 1.0f, 2.0f)});
        // The wall is in the save's second row and column, so it must land one cell beyond the
        // load corner both ways.
        save->blockMap[1][1] = 8;
        save->signs.push_back(Sign("s", 3, 3, 0));
        ASSERT_EQ(sim->LoadSaveAt(c.x, c.y, save.get(), false), 0);
        const std::vector<Particle> live = Live(*sim);
        const int cx = int(c.pixelX) / 4 + 1;
        const int cy = int(c.pixelY) / 4 + 1;
        // With the corner at 1600 the particle would stand at 1601, past the last column, and
        // nothing may be placed.
        if (c.pixelX + 1 < XRES)
        {
            ASSERT_EQ(live.size(), 1u) << c.x;
            EXPECT_FLOAT_EQ(live[0].x, c.pixelX + 1.0f) << c.x;
            EXPECT_FLOAT_EQ(live[0].y, c.pixelY + 2.0f) << c.y;
            EXPECT_EQ(sim->wallMap[cy][cx], 8) << c.x;
            ASSERT_EQ(sim->signs.size(), 1u);
            EXPECT_EQ(sim->signs[0].x, int(c.pixelX) + 3);
        }
        else
        {
            EXPECT_TRUE(live.empty()) << "placed past the right edge";
            EXPECT_TRUE(sim->signs.empty());
        }
    }
}

TEST_F(SimulationSavesTest, LoadsPastEveryEdgeStayInsideTheArea)
{
    // A full save with a particle, a wall and a sign in every corner cell.
    auto save =
        MakeSave(XCELLS, YCELLS,
                 {Saved(PT_DUST, 1.0f, 1.0f), Saved(PT_DUST, 1598.0f, 1.0f), Saved(PT_DUST, 1.0f, 898.0f),
                  Saved(PT_DUST, 1598.0f, 898.0f), Saved(PT_DUST, 800.0f, 450.0f)});
    for (auto [cx, cy] : {std::pair{0, 0}, {XCELLS - 1, 0}, {0, YCELLS - 1}, {XCELLS - 1, YCELLS - 1}})
    {
        // The grids are indexed by row first, so cy comes before cx.
        save->blockMap[cy][cx] = 8;
        save->pressure[cy][cx] = 5.0f;
    }
    for (auto [x, y] : {std::pair{1, 1}, {1598, 1}, {1, 898}, {1598, 898}})
        save->signs.push_back(Sign("corner", x, y, 0));

    // The first four push the save about half out over one side, the next two over a corner, and
    // the last one far away, where nothing can land.
    const std::pair<int, int> offsets[] = {{-802, 0},      {802, 0},     {0, -452},        {0, 452},
                                           {-1000, -1000}, {1000, 1000}, {-100000, 100000}};
    for (auto [x, y] : offsets)
    {
        sim->Clear();
        const float untouched = 123.0f;
        // The grid of next pressures is filled with a value the save does not hold, so any write
        // that strays into it is seen.
        std::fill(&sim->air->pressureNext[0][0], &sim->air->pressureNext[0][0] + XCELLS * YCELLS, untouched);
        ASSERT_EQ(sim->LoadSaveAt(x, y, save.get(), true), 0);
        // The same rounding as the loader's: -802 becomes -800, and 802 becomes 804.
        const int dx = (x + 2) / 4 * 4;
        const int dy = (y + 2) / 4 * 4;
        int expected = 0;
        for (int n = 0; n < save->particlesCount; n++)
        {
            // A particle counts when its nearest pixel is inside. For the offset (-802, 0) the two
            // at x = 1598 land on 798 and the one at 800 lands on 0, so three are expected.
            const int px = int(save->particles[n].x + dx + 0.5f);
            const int py = int(save->particles[n].y + dy + 0.5f);
            expected += InArea(px, py);
        }
        const std::vector<Particle> live = Live(*sim);
        EXPECT_EQ(int(live.size()), expected) << x << "," << y;
        for (const Particle &p : live)
            EXPECT_TRUE(InArea(int(p.x + 0.5f), int(p.y + 0.5f))) << p.x << "," << p.y;
        for (const Sign &sign : sim->signs)
            EXPECT_TRUE(InArea(sign.x, sign.y)) << sign.x << "," << sign.y;
        int walls = 0;
        for (int cy = 0; cy < YCELLS; cy++)
            for (int cx = 0; cx < XCELLS; cx++)
            {
                walls += sim->wallMap[cy][cx] == 8;
                ASSERT_EQ(sim->electricityMap[cy][cx], 0) << "written past the wall map";
                ASSERT_EQ(sim->air->pressureNext[cy][cx], untouched) << "written past the pressure grid";
            }
        // The save has four walls, so more than four would mean that one was written twice or
        // wrapped into another row.
        EXPECT_LE(walls, 4);
    }
}

TEST_F(SimulationSavesTest, PaletteMapsTypesAndTheirReferences)
{
    // The writing program numbered WATR 50 and SAND 60.
    const std::vector<std::pair<std::string, int>> palette = {
        {"DEFAULT_PT_WATR", 50},        {"DEFAULT_PT_SAND", 60}, {"SCRIPT_PT_GONE", 70},
        {"DEFAULT_PT_FUTURE", PT_STNE}, {"DEFAULT_PT_DUST", 0},  {"DEFAULT_PT_DUST", 300}};
    // A clone keeps the type it makes in ctype, which is numbered like the particle types and must
    // go through the palette too: 50 becomes WATR.
    Particle clone = Saved(PT_CLNE, 10, 10);
    clone.ctype = 50;
    Particle pipe = Saved(PT_PIPE, 11, 10);
    // The pipe's stored type is in the low byte of tmp, here 60. Only that byte may be mapped; the
    // bits above it must come through unchanged.
    pipe.tmp = 0x12345600 | 60;
    Particle virus = Saved(PT_VIRS, 12, 10);
    // The virus keeps a type in tmp2, so that field is mapped as well.
    virus.tmp2 = 50;
    Particle lava = Saved(PT_LAVA, 13, 10);
    lava.ctype = 300; // out of range: kept
    auto save = MakeSave(10, 10,
                         {Saved(50, 5, 5), Saved(60, 6, 5), Saved(70, 7, 5), Saved(PT_STNE, 8, 5), clone,
                          pipe, virus, lava, Saved(-1, 9, 5), Saved(256, 9, 6)},
                         palette);
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    EXPECT_EQ(TYP(sim->pmap[5][5]), 0) << "loads do not enter the maps";
    std::vector<int> types;
    for (const Particle &p : Live(*sim))
        types.push_back(p.type);
    // Type 70 is dropped because its script element is not found, while STNE keeps its number
    // although its palette name is unknown. The palette numbers 0 and 300 must have no effect, and
    // particles of type -1 and 256 are left out.
    EXPECT_EQ(types, (std::vector<int>{PT_WATR, PT_SAND, PT_STNE, PT_CLNE, PT_PIPE, PT_VIRS, PT_LAVA}));
    const std::vector<Particle> live = Live(*sim);
    EXPECT_EQ(live[3].ctype, PT_WATR);
    EXPECT_EQ(live[4].tmp, 0x12345600 | PT_SAND);
    EXPECT_EQ(live[5].tmp2, PT_WATR);
    EXPECT_EQ(live[6].ctype, 300);
    EXPECT_EQ(sim->elementCount[PT_WATR], 1);
    // The counts must be raised for the mapped type and not for the number in the save.
    EXPECT_EQ(sim->elementCount[50], 0);
}

TEST_F(SimulationSavesTest, PaletteTakesTheHighestMatchingEnabledType)
{
    // Now two enabled types carry the same identifier, and the name alone no longer decides which
    // one a saved WATR becomes.
    sim->elements[200] = sim->elements[PT_WATR];
    auto save = MakeSave(2, 2, {Saved(PT_WATR, 1, 1)}, {{"DEFAULT_PT_WATR", PT_WATR}});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    // The element table is shared with the other tests, so the copy is removed before the checks
    // that can end this one early.
    sim->elements[200] = Element();
    ASSERT_EQ(Live(*sim).size(), 1u);
    EXPECT_EQ(Live(*sim)[0].type, 200);
}

TEST_F(SimulationSavesTest, UnplaceableParticlesAreDropped)
{
    // The first two are refused for their type and the last two for their position. NaN and
    // infinity have no int value, so they must be turned away before a pixel is computed.
    auto save = MakeSave(
        2, 2, {Saved(PT_146, 1, 1), Saved(250, 2, 2), Saved(PT_DUST, NAN, 3), Saved(PT_DUST, 3, INFINITY)});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    EXPECT_TRUE(Live(*sim).empty());
}

TEST_F(SimulationSavesTest, FiguresAndSpawnPointsAreNotDuplicated)
{
    auto save = MakeSave(10, 10,
                         {Saved(PT_STKM, 5, 5), Saved(PT_STKM, 6, 5), Saved(PT_SPAWN, 7, 5),
                          Saved(PT_SPAWN, 8, 5), Saved(PT_STKM2, 9, 5), Saved(PT_SPAWN2, 10, 5)});
    // Values left from an earlier figure; placing the new one must reset them to DUST and no jets.
    sim->player.element = PT_WATR;
    sim->player.jetsEnabled = 1;
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    EXPECT_EQ(Count(*sim, PT_STKM), 1);
    EXPECT_EQ(Count(*sim, PT_SPAWN), 1);
    EXPECT_EQ(sim->player.spawned, 1);
    EXPECT_EQ(sim->player.element, PT_DUST);
    EXPECT_EQ(sim->player.jetsEnabled, 0);
    EXPECT_FLOAT_EQ(sim->player.legs[0], 4.0f) << "legs reset around the figure at (5, 5)";
    // The legs start on either side of the figure: 5 - 1 = 4 and 5 + 6 = 11.
    EXPECT_FLOAT_EQ(sim->player.legs[1], 11.0f);
    EXPECT_EQ(sim->player2.spawned, 1);
    // The player's record must name the slot the spawn point really got, since that index is how
    // it is found again.
    EXPECT_EQ(sim->parts[sim->player.spawnIndex].type, PT_SPAWN);
    EXPECT_EQ(sim->parts[sim->player2.spawnIndex].type, PT_SPAWN2);

    // A second load into the same simulation brings no second figure or spawn point.
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    EXPECT_EQ(Count(*sim, PT_STKM), 1);
    EXPECT_EQ(Count(*sim, PT_STKM2), 1);
    EXPECT_EQ(Count(*sim, PT_SPAWN), 1);
    EXPECT_EQ(Count(*sim, PT_SPAWN2), 1);
}

TEST_F(SimulationSavesTest, FightersTakeFreeRecordsAndTheHundredAndFirstIsDropped)
{
    for (int k = 0; k < 100; k += 2)
        sim->fighters[k].spawned = 1; // every even record in use
    // The count has to agree with the records marked above.
    sim->fighterCount = 50;
    std::vector<Particle> saved;
    for (int n = 0; n < 51; n++)
    {
        Particle fighter = Saved(PT_FIGH, float(10 + n), 10);
        // In a fighter tmp is the index of its record. The saved value cannot be used as it
        // stands, or two fighters would share record 0.
        fighter.tmp = 0; // names a record already in use
        saved.push_back(fighter);
    }
    auto save = MakeSave(20, 20, saved);
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    const std::vector<Particle> live = Live(*sim);
    // Fifty of the hundred records are free, so 50 of the 51 fighters are placed and the last one
    // is dropped.
    ASSERT_EQ(live.size(), 50u);
    for (int n = 0; n < 50; n++)
    {
        // Free records are taken in rising order: the first fighter gets 1, the second 3 and the
        // fiftieth 99.
        EXPECT_EQ(live[n].tmp, 2 * n + 1) << n;
        EXPECT_EQ(sim->fighters[2 * n + 1].spawned, 1);
        EXPECT_EQ(sim->fighters[2 * n + 1].element, PT_DUST);
    }
    EXPECT_EQ(sim->fighterCount, 100);
}

TEST_F(SimulationSavesTest, OverwrittenResidentsGiveUpTheirRecords)
{
    // Residents in the maps: a spawn point, a fighter and a stick figure.
    const int spawn = AddParticle(*sim, PT_SPAWN, 20, 20);
    // The links between particle and record are set by hand, because AddParticle only fills the
    // store, the map and the counts.
    sim->player.spawnIndex = spawn;
    const int fighter = AddParticle(*sim, PT_FIGH, 21, 20);
    sim->parts[fighter].tmp = 4;
    sim->fighters[4].spawned = 1;
    sim->fighterCount = 1;
    const int figure = AddParticle(*sim, PT_STKM2, 22, 20);
    sim->player2.spawned = 1;
    // Read after the residents are placed, so any slot taken from the free list during the load
    // would change it.
    const int head = sim->freeListHead;

    // One DUST on the pixel of each resident.
    auto save = MakeSave(10, 10, {Saved(PT_DUST, 20, 20), Saved(PT_DUST, 21, 20), Saved(PT_DUST, 22, 20)});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    for (int i : {spawn, fighter, figure})
        EXPECT_EQ(sim->parts[i].type, PT_DUST) << "the slot is reused";
    EXPECT_EQ(sim->freeListHead, head) << "no slot taken from the free list";
    // A record that still named its old slot would treat the DUST there as a spawn point, fighter
    // or figure, so each must be released when its particle is overwritten.
    EXPECT_EQ(sim->player.spawnIndex, -1);
    EXPECT_EQ(sim->fighters[4].spawned, 0);
    EXPECT_EQ(sim->fighterCount, 0);
    EXPECT_EQ(sim->player2.spawned, 0);
    EXPECT_EQ(sim->elementCount[PT_SPAWN], 0);
    EXPECT_EQ(sim->elementCount[PT_DUST], 3);
    // The entry is cleared and not pointed at the DUST, since maps are filled again by the next
    // frame.
    EXPECT_EQ(sim->pmap[20][20], 0);
}

TEST_F(SimulationSavesTest, ParticlesOnOnePixelAllSurvive)
{
    // The first saved particle takes the resident's slot and the map entry is cleared, so the
    // second finds no resident and gets a slot of its own. Were the entry kept, SAND would
    // overwrite the DUST just loaded.
    const int resident = AddParticle(*sim, PT_STNE, 30, 30);
    auto save = MakeSave(10, 10, {Saved(PT_DUST, 30, 30), Saved(PT_SAND, 30, 30)});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    EXPECT_EQ(sim->parts[resident].type, PT_DUST);
    EXPECT_EQ(Count(*sim, PT_SAND), 1);
    EXPECT_EQ(Count(*sim, PT_STNE), 0);
}

TEST_F(SimulationSavesTest, AirIsWrittenOnlyWithThePressureFlag)
{
    sim->air->pressure[5][5] = 9.0f;
    sim->air->ambientHeat[5][5] = 400.0f;
    // The save covers the whole grid, cell (5, 5) included, and its pressures are all 0.
    auto save = MakeSave(XCELLS, YCELLS, {});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    // This is the same grid that was set through sim->air above, and without the flag the load
    // leaves it alone.
    EXPECT_FLOAT_EQ(sim->pressure[5][5], 9.0f);
    ASSERT_EQ(sim->LoadSave(save.get(), true), 0);
    EXPECT_FLOAT_EQ(sim->pressure[5][5], 0.0f) << "the save's zero grid";
    EXPECT_FLOAT_EQ(sim->ambientHeat[5][5], 400.0f) << "the save holds no ambient heat";
}

TEST_F(SimulationSavesTest, NextFrameRebuildsTheMapsAndShiftsLoadedPipeBits)
{
    Particle pipe = Saved(PT_PPIP, 10, 10);
    pipe.tmp = int(0x20000000u | PT_DUST); // a command bit and a stored DUST
    auto save = MakeSave(10, 10, {pipe, Saved(PT_DUST, 12, 10)});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    sim->paused = 0;
    sim->BeginFrame();
    // Down from the end of the store to the last of the two particles, which took slots 0 and 1.
    EXPECT_EQ(sim->highestLiveIndex, 1);
    EXPECT_EQ(sim->pmap[10][10], PMAP(0, PT_PPIP));
    EXPECT_EQ(sim->pmap[10][12], PMAP(1, PT_DUST));
    // The command bit moves three places to the right, from 0x20000000 to 0x04000000, while the
    // stored DUST in the low bits stays where it is.
    EXPECT_EQ(unsigned(sim->parts[0].tmp), 0x04000000u | PT_DUST);
    // The frame lowers the flag once the bits are moved; left raised, it would have them shifted
    // again in the next frame.
    EXPECT_FALSE(sim->ppipChanged);
}

TEST_F(SimulationSavesTest, LoadMarksTheAirBlockMaps)
{
    // Pixel (41, 42) lies in cell (10, 10). The load itself must mark the cell, since no frame
    // runs before the check.
    sim->air->airBlock[10][10] = 0;
    auto save = MakeSave(20, 20, {Saved(PT_TTAN, 41, 42)});
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    EXPECT_EQ(sim->air->airBlock[10][10], 1);
}

TEST_F(SimulationSavesTest, SignsStopAtSixteen)
{
    for (int n = 0; n < 15; n++)
        sim->signs.push_back(Sign("old", n, 0, 0));
    auto save = MakeSave(4, 4, {});
    // One place is left. The empty sign is skipped without using it, "first" takes it, and
    // "second" finds the list full.
    save->signs = {Sign("", 1, 1, 0), Sign("first", 2, 2, 0), Sign("second", 3, 3, 0)};
    ASSERT_EQ(sim->LoadSave(save.get(), false), 0);
    ASSERT_EQ(sim->signs.size(), 16u);
    EXPECT_EQ(sim->signs[15].text, "first");
}

TEST_F(SimulationSavesTest, UnreadableSavesChangeNothing)
{
    EXPECT_EQ(sim->LoadSave(nullptr, true), 1);
    AddParticle(*sim, PT_DUST, 50, 50);
    std::unique_ptr<GameSave> save(sim->SaveAll(true));
    std::vector<char> bytes = save->Serialise();
    GameSave read(bytes);
    // The bytes have not been expanded yet, so the damage below comes to light only inside
    // LoadSave.
    ASSERT_TRUE(read.Collapsed());
    read.sourceData.resize(20); // the header survives, the body is gone
    sim->Clear();
    // Lowered so that the check at the end can tell a load that stopped early from one that had
    // already raised the flag.
    sim->gravityWallChanged = false;
    EXPECT_EQ(sim->LoadSave(&read, true), 1);
    EXPECT_TRUE(Live(*sim).empty());
    EXPECT_FALSE(sim->gravityWallChanged);
}
} // namespace
