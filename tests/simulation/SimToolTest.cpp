/*
 * Checks the simulation tools (heat, cool, air, vacuum, gravity and mixing), first on single
 * points and then through brushes, lines and boxes. A tool is named by its position in the list
 * from BuildSimToolList, and ApplyTool returns 1 where it acted and 0 where it did not. Heat and
 * mixing work on particles, while the pressure and gravity tools work on cells of 4 by 4 pixels,
 * so several pixels of one stroke can change the same cell. The mixing tests draw at random and
 * rest on many tries from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screens/game/Brush.h"
#include "screens/game/EllipseBrush.h"
#include "simulation/EditingFixture.h"
#include "simulation/Random.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"

namespace
{

// Positions in the list BuildSimToolList returns, which is what ApplyTool takes. The order must
// stay that of the rows in the list test below; MIX is 6, so 7 is the first index refused.
enum ToolIndex
{
    HEAT,
    COOL,
    AIR,
    VAC,
    PGRV,
    NGRV,
    MIX
};

class SimToolTest : public EditingTest
{
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // A fixed seed makes the random draws the same in each run, so the mixing tests do not
        // pass or fail by chance.
        SimulationRandom().Seed(7);
    }

    // The mass map is one flat array, row after row, so pixel (100, 100) is entry 25 * XCELLS +
    // 25. A reference is returned so that tests can also set the mass.
    static float &MassAt(int x, int y) { return sim->massMap[(y / 4) * XCELLS + x / 4]; }
};

TEST(SimToolListTest, SevenToolsInButtonOrder)
{
    struct Row
    {
        std::string identifier, name;
        int colour;
        std::string description;
    };
    const std::vector<Row> rows = {
        {"DEFAULT_TOOL_HEAT", "HEAT", 0xFFDD00, "Heats the targeted element."},
        {"DEFAULT_TOOL_COOL", "COOL", 0x00DDFF, "Cools the targeted element."},
        {"DEFAULT_TOOL_AIR", "AIR", 0xFFFFFF, "Air, creates airflow and pressure."},
        {"DEFAULT_TOOL_VAC", "VAC", 0x303030, "Vacuum, reduces air pressure."},
        {"DEFAULT_TOOL_PGRV", "PGRV", 0xCCCCFF, "Creates a short-lasting gravity well."},
        {"DEFAULT_TOOL_NGRV", "NGRV", 0xAACCFF, "Creates a short-lasting negative gravity well."},
        {"DEFAULT_TOOL_MIX", "MIX", 0xFFD090, "Mixes particles."},
    };
    // The caller owns the tools, so the loop deletes each one after its checks.
    std::vector<SimTool *> tools = BuildSimToolList();
    ASSERT_EQ(tools.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); k++)
    {
        EXPECT_EQ(tools[k]->Identifier, rows[k].identifier) << k;
        EXPECT_EQ(tools[k]->Name, rows[k].name) << k;
        EXPECT_EQ(tools[k]->Colour, rows[k].colour) << k;
        EXPECT_EQ(tools[k]->Description, rows[k].description) << k;
        delete tools[k];
    }

    SimTool base;
    EXPECT_STREQ(base.Identifier, "DEFAULT_TOOL_INVALID");
    EXPECT_STREQ(base.Description, "NULL Tool, does NOTHING");
    EXPECT_EQ(base.Colour, 0xFFFFFF);
    // The base tool returns 0 without touching the simulation or the particle, so null pointers
    // are fine here.
    EXPECT_EQ(base.Perform(nullptr, nullptr, 0, 0, 1.0f), 0);
}

TEST_F(SimToolTest, HeatAndCoolStepAndClamp)
{
    const int water = PlaceParticle(*sim, PT_WATR, 10, 10);
    const int pump = PlaceParticle(*sim, PT_PUMP, 20, 10);
    sim->parts[water].temp = 300.0f;
    sim->parts[pump].temp = 300.0f;
    EXPECT_EQ(sim->ApplyTool(10, 10, HEAT, 1.0f), 1);
    EXPECT_EQ(sim->ApplyTool(20, 10, HEAT, 1.0f), 1);
    // At strength 1 water gains 2 degrees but the pump only 0.1.
    EXPECT_FLOAT_EQ(sim->parts[water].temp, 302.0f);
    EXPECT_FLOAT_EQ(sim->parts[pump].temp, 300.1f);
    sim->ApplyTool(10, 10, COOL, 0.1f);
    // The step scales with strength: 302 - 2 * 0.1 = 301.8.
    EXPECT_FLOAT_EQ(sim->parts[water].temp, 301.8f);

    // A step of 20 would give 10010, and below, 5 - 20 would give -15; both must stop exactly at
    // the limit.
    sim->parts[water].temp = 9990.0f;
    sim->ApplyTool(10, 10, HEAT, 10.0f);
    EXPECT_EQ(sim->parts[water].temp, MAX_TEMP);
    sim->parts[water].temp = 5.0f;
    sim->ApplyTool(10, 10, COOL, 10.0f);
    EXPECT_EQ(sim->parts[water].temp, MIN_TEMP);

    EXPECT_EQ(sim->ApplyTool(30, 10, HEAT, 1.0f), 0); // nothing there
    EXPECT_EQ(sim->ApplyTool(30, 10, COOL, 1.0f), 0);
}

TEST_F(SimToolTest, HeatReachesAPhotonWhenNoParticleIsThere)
{
    // No ordinary particle lies at (40, 40), so the tool takes the photon and heats it by the same
    // 2 degrees.
    const int photon = PlaceParticle(*sim, PT_PHOT, 40, 40);
    sim->parts[photon].temp = 300.0f;
    EXPECT_EQ(sim->ApplyTool(40, 40, HEAT, 1.0f), 1);
    EXPECT_FLOAT_EQ(sim->parts[photon].temp, 302.0f);
}

TEST_F(SimToolTest, PressureToolsStepAndClamp)
{
    // Pixel (9, 11) is in cell (2, 2). One step adds 0.05, and 255.98 + 0.05 would pass the upper
    // limit.
    sim->pressure[2][2] = 255.98f;
    EXPECT_EQ(sim->ApplyTool(9, 11, AIR, 1.0f), 1);
    EXPECT_EQ(sim->pressure[2][2], MAX_PRESSURE);
    sim->pressure[3][3] = 0.0f;
    EXPECT_EQ(sim->ApplyTool(12, 12, VAC, 10.0f), 1);
    EXPECT_FLOAT_EQ(sim->pressure[3][3], -0.5f);
    sim->pressure[3][3] = -256.0f;
    sim->ApplyTool(12, 12, VAC, 10.0f);
    EXPECT_EQ(sim->pressure[3][3], MIN_PRESSURE);
}

TEST_F(SimToolTest, GravityToolsSetTheMassNotAddToIt)
{
    // A mass left from before shows the difference: setting gives 10 * 5 = 50, adding would give
    // 53.
    MassAt(100, 100) = 3.0f;
    EXPECT_EQ(sim->ApplyTool(100, 100, PGRV, 10.0f), 1);
    EXPECT_EQ(MassAt(100, 100), 50.0f);
    // 101 / 4 and 102 / 4 are both 25, so this reaches the cell already set and must leave it at
    // 50.
    sim->ApplyTool(101, 102, PGRV, 10.0f); // same cell
    EXPECT_EQ(MassAt(100, 100), 50.0f);
    EXPECT_EQ(sim->ApplyTool(100, 100, NGRV, 1.0f), 1);
    EXPECT_EQ(MassAt(100, 100), -5.0f);
    MassAt(100, 100) = 0.0f;
}

// Every offset a MIX application at (x, y) swapped its particle with, over many tries;
// a draw of the particle itself (offset 0, 0) counts as a swap but is left out here.
std::set<std::pair<int, int>> MixPartners(Simulation &sim, float strength, int tries)
{
    std::set<std::pair<int, int>> offsets;
    const int x = 100;
    const int y = 100;
    for (int t = 0; t < tries; t++)
    {
        // Read before the tool runs, because a swap puts another particle on this pixel.
        const int source = ID(sim.pmap[y][x]);
        if (sim.ApplyTool(x, y, MIX, strength))
        {
            // After a swap the source stands where its partner was, so its new position minus (x,
            // y) is the partner's offset.
            const Particle &moved = sim.parts[source];
            if (int(moved.x) != x || int(moved.y) != y)
                offsets.insert({int(moved.x) - x, int(moved.y) - y});
            // The map must follow the swap, or the next try would start from the wrong particle.
            EXPECT_EQ(ID(sim.pmap[int(moved.y)][int(moved.x)]), source);
        }
    }
    return offsets;
}

// Fills 41 by 41 pixels centred on (100, 100), so a partner is at most 20 pixels away in either
// direction.
void FillBlock(Simulation &sim, int type)
{
    for (int y = 80; y <= 120; y++)
        for (int x = 80; x <= 120; x++)
            PlaceParticle(sim, type, x, y);
}

TEST_F(SimToolTest, MixSwapsWithinItsRange)
{
    FillBlock(*sim, PT_DUST);
    // The possible offsets form a 10 by 10 square, so 40000 tries are plenty to reach its
    // outermost rows and columns.
    std::set<std::pair<int, int>> partners = MixPartners(*sim, 1.0f, 40000);
    ASSERT_FALSE(partners.empty());
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (auto [dx, dy] : partners)
    {
        minX = std::min(minX, dx);
        maxX = std::max(maxX, dx);
        minY = std::min(minY, dy);
        maxY = std::max(maxY, dy);
    }
    // The span is uneven: a range of 10 reaches five pixels back but only four forward.
    EXPECT_EQ(minX, -5);
    EXPECT_EQ(maxX, 4);
    EXPECT_EQ(minY, -5);
    EXPECT_EQ(maxY, 4);

    // Strength 0.1: range 3, partners one step away at most.
    for (auto [dx, dy] : MixPartners(*sim, 0.1f, 20000))
    {
        EXPECT_LE(std::abs(dx), 1);
        EXPECT_LE(std::abs(dy), 1);
    }
}

TEST_F(SimToolTest, MixKeepsToParticlesOfTheSameState)
{
    // A powder among liquids never swaps; a solid never acts.
    FillBlock(*sim, PT_WATR);
    // The type is held both in the store and in the map entry, so both are changed; the particle's
    // index stays the same.
    sim->parts[ID(sim->pmap[100][100])].type = PT_DUST;
    sim->pmap[100][100] = PMAP(ID(sim->pmap[100][100]), PT_DUST);
    EXPECT_TRUE(MixPartners(*sim, 1.0f, 5000).empty());
    sim->parts[ID(sim->pmap[100][100])].type = PT_METL;
    sim->pmap[100][100] = PMAP(ID(sim->pmap[100][100]), PT_METL);
    EXPECT_TRUE(MixPartners(*sim, 1.0f, 5000).empty());
    // Liquids of different types mix.
    sim->parts[ID(sim->pmap[100][100])].type = PT_OIL;
    sim->pmap[100][100] = PMAP(ID(sim->pmap[100][100]), PT_OIL);
    EXPECT_FALSE(MixPartners(*sim, 1.0f, 5000).empty());
}

TEST_F(SimToolTest, MixWithoutARangeDoesNothing)
{
    // None of these strengths gives a range of even one pixel. NaN and negative infinity have no
    // int value at all, so they must be caught before any conversion.
    FillBlock(*sim, PT_DUST);
    for (float strength : {0.0f, 0.005f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                           -std::numeric_limits<float>::infinity()})
        EXPECT_TRUE(MixPartners(*sim, strength, 5000).empty()) << strength;
    // A huge range finds partners rarely, but never outside the area or the block.
    for (auto [dx, dy] : MixPartners(*sim, std::numeric_limits<float>::infinity(), 5000))
    {
        // The block ends 20 pixels from its centre, and beyond it there is nothing to swap with.
        EXPECT_LE(std::abs(dx), 20);
        EXPECT_LE(std::abs(dy), 20);
    }
}

TEST_F(SimToolTest, BrushAppliesTheToolToItsSetCells)
{
    // Water on the 5 by 5 pixels around (12, 12), which is the size of the brush's bitmap.
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++)
            sim->parts[PlaceParticle(*sim, PT_WATR, 10 + x, 10 + y)].temp = 300.0f;
    EllipseBrush brush({2, 2});
    // The brush form returns 0 even though it heated particles, so its result does not tell
    // whether anything changed.
    EXPECT_EQ(sim->ApplyToolBrush(12, 12, HEAT, &brush, 1.0f), 0);
    const unsigned char *bitmap = brush.GetBitmap();
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++)
            EXPECT_FLOAT_EQ(sim->parts[ID(sim->pmap[10 + y][10 + x])].temp,
                            bitmap[y * 5 + x] ? 302.0f : 300.0f)
                << x << "," << y;
    // Without a brush nothing is applied: the centre stays at 302 and does not rise to 304.
    EXPECT_EQ(sim->ApplyToolBrush(12, 12, HEAT, nullptr, 1.0f), 0);
    EXPECT_FLOAT_EQ(sim->parts[ID(sim->pmap[12][12])].temp, 302.0f);

    // Over the corner only the cells inside the area are reached.
    Brush square({3, 3});
    sim->pressure[0][0] = 0.0f;
    // The 7 by 7 brush covers -3 to 3 both ways. Only 0 to 3 is inside, so 16 pixels each add 0.05
    // to the one corner cell.
    sim->ApplyToolBrush(0, 0, AIR, &square, 1.0f);
    EXPECT_FLOAT_EQ(sim->pressure[0][0], 16 * 0.05f);
}

TEST_F(SimToolTest, LineAndBoxForms)
{
    Brush thin({0, 0});
    for (int x = 0; x <= 8; x++)
        sim->pressure[0][x] = 0.0f;
    // One pixel thick, the line crosses four pixels of each of the cells 0 to 7; cell 8 starts at
    // pixel 32 and stays at 0.
    sim->ApplyToolLine(0, 0, 31, 0, AIR, &thin, 1.0f);
    for (int x = 0; x < 8; x++)
        EXPECT_FLOAT_EQ(sim->pressure[0][x], 4 * 0.05f) << x;
    EXPECT_EQ(sim->pressure[0][8], 0.0f);
    sim->ApplyToolLine(0, 0, 31, 0, AIR, nullptr, 1.0f); // needs a brush
    EXPECT_FLOAT_EQ(sim->pressure[0][0], 4 * 0.05f);

    sim->pressure[YCELLS - 1][XCELLS - 1] = 0.0f;
    // The corners come in reverse order and reach past the area. Of 1596 to 1603 and 896 to 903
    // only the first four each way are inside, the 16 pixels of the last cell.
    sim->ApplyToolBox(1603, 903, 1596, 896, VAC, 1.0f);
    EXPECT_FLOAT_EQ(sim->pressure[YCELLS - 1][XCELLS - 1], -16 * 0.05f);
}

TEST_F(SimToolTest, BadPointsAndIndicesAreRefused)
{
    EXPECT_EQ(sim->ApplyTool(-1, 0, AIR, 1.0f), 0);
    // Rows run from 0 to 899, so 900 is the first one below the area.
    EXPECT_EQ(sim->ApplyTool(0, 900, AIR, 1.0f), 0);
    EXPECT_EQ(sim->ApplyTool(0, 0, 7, 1.0f), 0);
    EXPECT_EQ(sim->ApplyTool(0, 0, -1, 1.0f), 0);
}
} // namespace
