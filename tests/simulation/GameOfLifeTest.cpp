/*
 * Checks the Game-of-Life step on small hand-placed patterns, together with the type, rule and id
 * tables behind it and the colours its cells are drawn in. The fixture tests share one simulation
 * that is emptied before each of them: they place LIFE particles, run StepLife or BeginFrame, then
 * read the result back as a set of pixels or from single particles. The table and colour tests
 * build their own objects instead. Because the shared simulation outlives a test, golSpeed is put
 * back to 1 by the test that changes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "simulation/GameOfLife.h"
#include "simulation/SceneParticles.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_LIFE.h"

namespace
{
enum LifeId
{
    GOL = 0,
    HLIF = 1,
    MYST = 18,
    LOTE = 19,
    STAR = 21,
    BRAN = 23,
};

using Cells = std::set<std::pair<int, int>>;

class GameOfLifeTest : public SharedSimulationTest
{
protected:
    void SetUp() override { sim->Clear(); }

    // A live cell starts at the highest state its rule has, which is the state count less one: a
    // GOL cell with 2 states gets tmp 1, a STAR cell with 6 gets 5. Row 0 of the rules belongs to
    // no type, so type n reads row n + 1, and the life type passed in must have a row there.
    static int PlaceCell(int x, int y, int life = GOL)
    {
        const int i = AddParticle(*sim, PT_LIFE, float(x), float(y));
        sim->parts[i].ctype = life;
        sim->parts[i].tmp = sim->golRules[life + 1][GOL_STATES] - 1;
        return i;
    }

    static void PlaceCells(const Cells &cells, int life = GOL)
    {
        for (auto [x, y] : cells)
            PlaceCell(x, y, life);
    }

    // Every pixel of the interior holding LIFE.
    static Cells LiveCells()
    {
        // Only the type in the map is tested, so a cell that is still dying counts as present too.
        // The map is indexed row first, while the pairs hold x first.
        Cells cells;
        for (int y = CELL; y < YRES - CELL; y++)
            for (int x = CELL; x < XRES - CELL; x++)
                if (TYP(sim->pmap[y][x]) == PT_LIFE)
                    cells.insert({x, y});
        return cells;
    }

    static Cells Shift(const Cells &cells, int dx, int dy)
    {
        // Wrapping happens within the interior, so the border of CELL pixels is taken off before
        // the modulo and added back after it. Adding the width keeps a small negative shift from
        // giving a negative remainder. With CELL 4 and a width of 1592, x 1595 shifted by 4
        // becomes 3187 % 1592 + 4 = 7.
        constexpr int width = XRES - 2 * CELL;
        constexpr int height = YRES - 2 * CELL;
        Cells moved;
        for (auto [x, y] : cells)
            moved.insert({(x - CELL + dx + width) % width + CELL, (y - CELL + dy + height) % height + CELL});
        return moved;
    }

    static bool NeighbourTalliesClear()
    {
        // Walks the tallies as one flat run, nine words for each pixel of the whole area, border
        // included. A finished step is expected to leave every word at zero.
        const unsigned short *word = &sim->golNeighbours[0][0][0];
        return std::all_of(word, word + YRES * XRES * 9, [](unsigned short w) { return w == 0; });
    }
};

TEST(GameOfLifeTables, RulesFollowTheBirthAndStayNotation)
{
    int count = 0;
    GolType *types = BuildGolTypeTable(&count);
    ASSERT_EQ(count, NGOL);
    int ruleCount = 0;
    // Each row is one rule. Entry n tells what n live neighbours do, as the sum of 1 for staying
    // and 2 for being born, and the last entry is the number of states. The arrays from the
    // builders belong to the caller, who frees them with delete[].
    int(*rules)[10] = BuildGolRuleTable(&ruleCount);
    ASSERT_EQ(ruleCount, NGOL + 1);
    EXPECT_EQ(rules[0][GOL_STATES], 2);
    for (int n = 0; n < 9; n++)
        EXPECT_EQ(rules[0][n], 0);

    // GOL: born at 3, stays at 2 and 3.
    const int gol[10] = {0, 0, 1, 3, 0, 0, 0, 0, 0, 2};
    // MYST: B3458/S05678; STAR: B278/S3456 with 6 states.
    const int myst[10] = {1, 0, 0, 2, 2, 3, 1, 1, 3, 2};
    const int star[10] = {0, 0, 2, 1, 1, 1, 1, 2, 2, 6};
    for (int n = 0; n < 10; n++)
    {
        EXPECT_EQ(rules[GOL + 1][n], gol[n]) << n;
        EXPECT_EQ(rules[MYST + 1][n], myst[n]) << n;
        EXPECT_EQ(rules[STAR + 1][n], star[n]) << n;
    }
    for (int id = 0; id < NGOL; id++)
        EXPECT_EQ(types[id].id, id);
    EXPECT_EQ(types[0].description, "Game Of Life: Begin 3/Stay 23");
    EXPECT_EQ(types[3].name, "2x2");
    EXPECT_EQ(types[12].description, "Seeds: B2/S");
    EXPECT_EQ(types[BRAN].colour, 0xCCCC00);
    delete[] types;
    delete[] rules;

    int *ids = BuildGolIdTable(&count);
    ASSERT_EQ(count, NGOL);
    // No single offset maps these ids: 11 goes to 89 but 12 to 134, and 18 goes to 140 but 19 to
    // 142. The samples sit on both sides of those jumps.
    const std::pair<int, int> legacy[] = {{0, 78}, {11, 89}, {12, 134}, {18, 140}, {19, 142}, {23, 146}};
    for (auto [id, element] : legacy)
        EXPECT_EQ(ids[id], element) << id;
    delete[] ids;
}

TEST(GameOfLifeTables, LifeAndTheDisabledBrianRecord)
{
    auto sim = std::make_unique<Simulation>();
    const Element &life = sim->elements[PT_LIFE];
    EXPECT_STREQ(life.Identifier, "DEFAULT_PT_LIFE");
    EXPECT_EQ(life.Enabled, 1);
    EXPECT_EQ(life.MenuVisible, 0);
    EXPECT_EQ(life.Properties, TYPE_SOLID | PROP_LIFE);
    EXPECT_FLOAT_EQ(life.Temperature, 9000.0f);
    EXPECT_EQ(life.Graphics, &Element_LIFE::Graphics);
    const Element &bran = sim->elements[PT_146];
    EXPECT_STREQ(bran.Name, "BRAN");
    EXPECT_EQ(bran.Enabled, 0);
    EXPECT_EQ(bran.Graphics, &Element::FallbackGraphics);
    EXPECT_STREQ(bran.Description, "Brian 6 S6/B246/3");
    EXPECT_EQ(sim->golTypes[HLIF].name, "HLIF");
    EXPECT_EQ(sim->golLegacyIds[BRAN], 146);
}

TEST_F(GameOfLifeTest, LoneCellDies)
{
    const int i = PlaceCell(100, 100);
    // Starting from a counter other than zero shows that StepLife itself resets it.
    sim->golCounter = 5;
    sim->StepLife();
    EXPECT_EQ(sim->pmap[100][100], 0);
    EXPECT_EQ(sim->parts[i].type, 0);
    EXPECT_EQ(sim->golCounter, 0);
    EXPECT_TRUE(NeighbourTalliesClear());
}

TEST_F(GameOfLifeTest, BlockIsStable)
{
    const Cells block = {{200, 200}, {201, 200}, {200, 201}, {201, 201}};
    PlaceCells(block);
    for (int generation = 0; generation < 3; generation++)
    {
        sim->StepLife();
        EXPECT_EQ(LiveCells(), block) << generation;
    }
}

TEST_F(GameOfLifeTest, BlinkerOscillates)
{
    const Cells vertical = {{300, 299}, {300, 300}, {300, 301}};
    const Cells horizontal = {{299, 300}, {300, 300}, {301, 300}};
    // Each end has one neighbour and dies, the centre has two and stays, and the pixels to its
    // left and right see three and are born. The second step does the same with the axes swapped.
    PlaceCells(vertical);
    sim->StepLife();
    EXPECT_EQ(LiveCells(), horizontal);
    sim->StepLife();
    EXPECT_EQ(LiveCells(), vertical);
    EXPECT_TRUE(NeighbourTalliesClear());
}

TEST_F(GameOfLifeTest, FrameStepRunsAGenerationEveryGolSpeedFrames)
{
    const Cells vertical = {{300, 299}, {300, 300}, {300, 301}};
    const Cells horizontal = {{299, 300}, {300, 300}, {301, 300}};
    PlaceCells(vertical);
    sim->paused = 0;
    sim->golSpeed = 3;
    sim->golCounter = 0;
    // With a speed of 3 and the counter at 0, the generations fall in frames 3 and 6, and the
    // frames between them must leave the pattern alone.
    const Cells expected[] = {vertical, vertical, horizontal, horizontal, horizontal, vertical};
    for (int frame = 0; frame < 6; frame++)
    {
        sim->BeginFrame();
        EXPECT_EQ(LiveCells(), expected[frame]) << "frame " << frame + 1;
    }
    sim->golSpeed = 1;
}

TEST_F(GameOfLifeTest, GliderWrapsAcrossEveryEdge)
{
    // Travels one pixel right and down every four generations.
    const Cells glider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    Cells start; // its 3 by 3 box at the bottom-right corner of the interior
    // The offsets put the box at x 1593 to 1595 and y 893 to 895, the last interior pixels.
    // Sixteen generations are four periods, so the glider moves 4 pixels each way and comes back
    // in at 5 to 7 on both axes.
    for (auto [x, y] : glider)
        start.insert({x + 1593, y + 893});
    PlaceCells(start);
    for (int generation = 0; generation < 16; generation++)
        sim->StepLife();
    const Cells end = LiveCells();
    EXPECT_EQ(end, Shift(start, 4, 4));
    ASSERT_EQ(end.size(), 5u);
    for (auto [x, y] : end)
        EXPECT_TRUE(x < 10 && y < 10) << "re-entered at the top-left corner: " << x << "," << y;
}

TEST_F(GameOfLifeTest, NeighboursWrapAtTheInteriorBorders)
{
    // A blinker lying across the left edge: its ends sit at x = 1595 and x = 5.
    PlaceCells({{1595, 400}, {4, 400}, {5, 400}});
    sim->StepLife();
    EXPECT_EQ(LiveCells(), (Cells{{4, 399}, {4, 400}, {4, 401}}));
}

struct BirthCase
{
    const char *name;
    int golNeighbours;
    int hlifNeighbours;
    int born; // life type born, -1 none
};

// The total over both types decides whether a birth happens at all. Among the types whose rule
// allows that total, the one with more neighbours wins. In the first case 3 + 3 makes 6, so HLIF
// is born although the two types are level.
TEST_F(GameOfLifeTest, BirthGoesToTheMajorityTypeWhoseRuleAllowsIt)
{
    const BirthCase cases[] = {
        {"six: only HLIF is born at 6", 3, 3, HLIF},
        {"three: only GOL holds two of them", 2, 1, GOL},
        {"three: HLIF holds two", 1, 2, HLIF},
        {"four: neither is born at 4", 2, 2, -1},
    };
    // The eight neighbours of (500, 500), far enough apart that no other pixel
    // reaches a birth count (checked below through the live set).
    const std::pair<int, int> ring[] = {{499, 499}, {500, 499}, {501, 499}, {501, 500},
                                        {501, 501}, {500, 501}, {499, 501}, {499, 500}};
    for (const BirthCase &c : cases)
    {
        sim->Clear();
        // Steps of two fill the corners of the ring first. Once k reaches 8 the index moves on by
        // one, to the side pixels, so no pixel is used twice: with three cells of each type, GOL
        // takes entries 0, 2 and 4 and HLIF takes 6, 1 and 3.
        int k = 0;
        for (int n = 0; n < c.golNeighbours; n++, k += 2)
            PlaceCell(ring[k % 8].first, ring[k % 8].second, GOL);
        for (int n = 0; n < c.hlifNeighbours; n++, k += 2)
            PlaceCell(ring[(k + (k >= 8)) % 8].first, ring[(k + (k >= 8)) % 8].second, HLIF);
        sim->StepLife();
        const int centre = sim->pmap[500][500];
        if (c.born < 0)
            EXPECT_NE(TYP(centre), PT_LIFE) << c.name;
        else
        {
            ASSERT_EQ(TYP(centre), PT_LIFE) << c.name;
            EXPECT_EQ(sim->parts[ID(centre)].ctype, c.born) << c.name;
            EXPECT_EQ(sim->parts[ID(centre)].tmp, 1) << c.name;
        }
    }
}

TEST_F(GameOfLifeTest, MultiStateCellDecaysThenGoes)
{
    // A lone BRAN cell (3 states) fails its stay rule, shows as dying for one
    // generation without counting as a neighbour, and is then removed.
    const int i = PlaceCell(600, 600, BRAN);
    EXPECT_EQ(sim->parts[i].tmp, 2);
    sim->StepLife();
    // The map still holds the same particle index, as dying lowers tmp from 2 to 1 in place and
    // creates no new particle.
    ASSERT_EQ(sim->pmap[600][600], PMAP(i, PT_LIFE));
    EXPECT_EQ(sim->parts[i].tmp, 1);

    auto canvas = std::make_unique<Canvas>();
    Renderer ren(canvas.get(), sim);
    int mode = 0, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
    EXPECT_EQ(
        Element_LIFE::Graphics(&ren, &sim->parts[i], 600, 600, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
    EXPECT_EQ((std::tuple{r, g, b}), (std::tuple{150, 150, 0}));

    sim->StepLife();
    EXPECT_EQ(sim->pmap[600][600], 0);
    EXPECT_TRUE(LiveCells().empty());
}

TEST_F(GameOfLifeTest, CellsOfUnknownTypesAreRemoved)
{
    // The cells are placed as valid GOL cells and changed afterwards, because PlaceCell looks up
    // the rule row of the type it is given and NGOL has none. NGOL and -1 are the values just
    // outside the range on either side.
    const int above = PlaceCell(700, 700);
    sim->parts[above].ctype = NGOL;
    const int below = PlaceCell(710, 700);
    sim->parts[below].ctype = -1;
    sim->StepLife();
    EXPECT_EQ(sim->pmap[700][700], 0);
    EXPECT_EQ(sim->pmap[700][710], 0);
}

TEST_F(GameOfLifeTest, OtherParticlesOnlyBlockBirths)
{
    // Three GOL cells around a stone: the stone would be a birth pixel.
    const int stone = AddParticle(*sim, PT_STNE, 800.0f, 800.0f);
    PlaceCells({{799, 799}, {800, 799}, {801, 799}});
    // The stone's pixel touches all three cells, enough for a GOL birth. The stone must keep the
    // pixel, and the tallies gathered there must be cleared as they are elsewhere.
    sim->StepLife();
    EXPECT_EQ(sim->pmap[800][800], PMAP(stone, PT_STNE));
    EXPECT_EQ(sim->parts[stone].type, PT_STNE);
    EXPECT_TRUE(NeighbourTalliesClear());
}

TEST(LifeGraphics, ColoursByTypeAndState)
{
    auto sim = std::make_unique<Simulation>();
    auto canvas = std::make_unique<Canvas>();
    Renderer ren(canvas.get(), sim.get());
    struct Case
    {
        int ctype, tmp, red, green, blue;
    };
    // NGOL and -1 lie just outside the type range and are expected in the same colour as GOL. The
    // types with several states are sampled at more than one tmp.
    const Case cases[] = {
        {GOL, 1, 0x0C, 0xAC, 0x00}, {HLIF, 1, 0xFF, 0x00, 0x00}, {MYST, 1, 0x0C, 0x3C, 0x00},
        {LOTE, 3, 255, 0, 0},       {LOTE, 2, 255, 128, 0},      {LOTE, 1, 255, 255, 0},
        {20, 2, 0, 100, 50},        {20, 1, 0, 255, 90},         {STAR, 5, 0, 0, 70},
        {STAR, 4, 0, 0, 128},       {STAR, 1, 0, 0, 230},        {22, 2, 0, 100, 0},
        {22, 0, 0, 255, 0},         {BRAN, 2, 255, 255, 0},      {NGOL, 1, 0x0C, 0xAC, 0x00},
        {-1, 1, 0x0C, 0xAC, 0x00},
    };
    for (const Case &c : cases)
    {
        Particle part{};
        part.type = PT_LIFE;
        part.ctype = c.ctype;
        part.tmp = c.tmp;
        // The channels start at -1, which no case expects, so one that Graphics leaves unset shows
        // up as a mismatch.
        int mode = 0, a = 255, r = -1, g = -1, b = -1, fa = 0, fr = 0, fg = 0, fb = 0;
        EXPECT_EQ(Element_LIFE::Graphics(&ren, &part, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 0);
        EXPECT_EQ((std::tuple{r, g, b}), (std::tuple{c.red, c.green, c.blue})) << c.ctype << "/" << c.tmp;
    }
}
} // namespace
