// The tool family on a cleared simulation: each operation leaves the cells that the
// simulation's own primitives give, with the rules of the special tools on top.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/ImageBuffer.h"
#include "screens/game/Brush.h"
#include "screens/game/ElementTool.h"
#include "screens/game/Element_LIGH_Tool.h"
#include "screens/game/Element_TESC_Tool.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/PlopTool.h"
#include "screens/game/TriangleBrush.h"
#include "screens/game/WallTool.h"
#include "screens/game/WindTool.h"
#include "simulation/Air.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Runs the tools on a simulation that all tests share, which is why it is cleared before each one.
// The helpers take snapshots of particles and walls, so a test can run a tool, clear, run the
// simulation's own calls on the same scene and compare the two results.
class ToolTest : public SharedSimulationTest
{
protected:
    void SetUp() override { sim->Clear(); }

    // The type under every pixel, row by row.
    static std::vector<int> Types()
    {
        // A pmap entry holds a particle's type together with its index. Only the type is kept, so
        // two runs compare equal even if they number their particles differently.
        std::vector<int> types(XRES * YRES);
        for (int y = 0; y < YRES; y++)
            for (int x = 0; x < XRES; x++)
                types[y * XRES + x] = TYP(sim->pmap[y][x]);
        return types;
    }
    static std::vector<unsigned char> Walls()
    {
        // Copies the whole wall map as one flat run of bytes, so two maps can be compared with a
        // single check and later drawing does not alter the copy.
        return std::vector<unsigned char>(&sim->wallMap[0][0], &sim->wallMap[0][0] + XCELLS * YCELLS);
    }
    static int Count(int type)
    {
        // Counts in the particle array, not in pmap, so particles that share a pixel are each
        // counted.
        int count = 0;
        for (int i = 0; i < NPART; i++)
            count += sim->parts[i].type == type;
        return count;
    }
    // A diamond ring around (100..199, 100..199), so fills stay inside it.
    static void Enclose()
    {
        sim->CreatePartBox(99, 99, 200, 99, PT_DMND, -1);
        sim->CreatePartBox(99, 200, 200, 200, PT_DMND, -1);
        sim->CreatePartBox(99, 99, 99, 200, PT_DMND, -1);
        sim->CreatePartBox(200, 99, 200, 200, PT_DMND, -1);
    }

    // One brush of each shape, all with radius 3 by 2. The unequal radii would reveal a width and
    // height that had been swapped.
    static std::vector<std::unique_ptr<Brush>> Brushes()
    {
        std::vector<std::unique_ptr<Brush>> brushes;
        brushes.push_back(std::make_unique<EllipseBrush>(ui::Point(3, 2)));
        brushes.push_back(std::make_unique<Brush>(ui::Point(3, 2)));
        brushes.push_back(std::make_unique<TriangleBrush>(ui::Point(3, 2)));
        return brushes;
    }
};

} // namespace

// Every combination of brush, operation and element is run twice on the same enclosed scene, once
// through the tool and once through the primitive, and the type maps must match.
TEST_F(ToolTest, ElementToolsLeaveTheCellsOfThePrimitives)
{
    // Each case: the tool's operation, and the primitive calls that must give the same cells.
    struct Case
    {
        const char *name;
        std::function<void(Tool &, Brush *)> viaTool;
        std::function<void(int, Brush *)> viaPrimitive;
    };
    // The rectangle and the fill ignore the brush on the primitive side, so the tool must give the
    // same cells whichever brush it is handed.
    const Case cases[] = {
        {"Draw", [](Tool &t, Brush *b) { t.Draw(sim, b, {150, 150}); },
         [](int e, Brush *b) { sim->CreatePartsBrush(150, 150, e, b, -1); }},
        {"DrawLine", [](Tool &t, Brush *b) { t.DrawLine(sim, b, {110, 120}, {190, 170}, true); },
         [](int e, Brush *b) { sim->CreatePartLineBrush(110, 120, 190, 170, e, b, -1); }},
        {"DrawRect", [](Tool &t, Brush *b) { t.DrawRect(sim, b, {120, 130}, {160, 140}); },
         [](int e, Brush *) { sim->CreatePartBox(120, 130, 160, 140, e, -1); }},
        {"DrawFill", [](Tool &t, Brush *b) { t.DrawFill(sim, b, {150, 150}); },
         [](int e, Brush *) { sim->FloodParts(150, 150, e, -1, -1); }},
    };
    // The third value packs 23 above the low byte that holds the type. Masking with 0xFF below
    // gets the plain type back for counting.
    const int elements[] = {PT_DUST, PT_WATR, PT_LIFE + 256 * 23};
    for (const std::unique_ptr<Brush> &brush : Brushes())
        for (const Case &c : cases)
            for (int element : elements)
            {
                ElementTool tool(element, "T", "", 0, 0, 0, "DEFAULT_PT_T");
                sim->Clear();
                Enclose();
                c.viaTool(tool, brush.get());
                const std::vector<int> byTool = Types();
                sim->Clear();
                Enclose();
                c.viaPrimitive(element, brush.get());
                EXPECT_EQ(byTool, Types()) << c.name << " " << element;
                // Two runs that both drew nothing would also be equal, so the element must really
                // be there.
                EXPECT_GT(Count(element & 0xFF), 0) << c.name << " " << element;
            }
}

TEST_F(ToolTest, TheGameOfLifeToolKeepsItsRule)
{
    ElementTool bran(23 * 256 + PT_LIFE, "BRAN", "", 0, 0, 0, "DEFAULT_PT_LIFE_BRAN");
    // Radius 0 by 0 covers a single pixel, so the particle to examine is at (300, 300).
    Brush point({0, 0});
    bran.Draw(sim, &point, {300, 300});
    const int i = ID(sim->pmap[300][300]);
    ASSERT_EQ(TYP(sim->pmap[300][300]), PT_LIFE);
    // The 23 packed into the tool's value ends up in the particle's ctype, while the type itself
    // is plain PT_LIFE.
    EXPECT_EQ(sim->parts[i].ctype, 23);
}

TEST_F(ToolTest, TheTeslaCoilCarriesTheBrushReachInRectanglesAndFills)
{
    Element_TESC_Tool tesc(PT_TESC, "TESC", "", 0, 0, 0, "DEFAULT_PT_TESC", IconGeneratorFunction(nullptr));
    Brush brush({2, 3});
    // The reach grows with both radii. The two expected values fit 4 * (2 + 3) + 7 = 27 and 4 *
    // (100 + 100) + 7 = 807.
    EXPECT_EQ(tesc.TeslaValue(&brush), PT_TESC + 256 * 27);
    Brush wide({100, 100});
    EXPECT_EQ(tesc.TeslaValue(&wide), PT_TESC + 256 * 807) << "no cap";

    // The cells and values are those of the primitives given that value.
    const auto state = [] {
        // Types alone would miss the carried value, so the tmp of each coil inside the ring is
        // appended to the snapshot, row by row.
        std::vector<int> cells = Types();
        for (int y = 100; y <= 200; y++)
            for (int x = 100; x <= 200; x++)
                if (TYP(sim->pmap[y][x]) == PT_TESC)
                    cells.push_back(sim->parts[ID(sim->pmap[y][x])].tmp);
        return cells;
    };
    // The ring keeps the fill from (150, 150) inside the area that the snapshot scans for tmp
    // values.
    Enclose();
    tesc.DrawRect(sim, &brush, {120, 120}, {130, 125});
    tesc.DrawFill(sim, &brush, {150, 150});
    const std::vector<int> byTool = state();
    sim->Clear();
    Enclose();
    sim->CreatePartBox(120, 120, 130, 125, PT_TESC + 256 * 27, -1);
    sim->FloodParts(150, 150, PT_TESC + 256 * 27, -1, -1);
    EXPECT_EQ(byTool, state());
    EXPECT_EQ(TYP(sim->pmap[150][150]), PT_TESC);
}

TEST_F(ToolTest, LightningStrikesOnlyOnFreehandDrags)
{
    Element_LIGH_Tool ligh(PT_LIGH, "LIGH", "", 0, 0, 0, "DEFAULT_PT_LIGH", IconGeneratorFunction(nullptr));
    Brush brush({3, 3});
    Enclose();
    // Only the ring is on the map at this point, so any particle from the four operations below
    // would change the snapshot.
    const std::vector<int> before = Types();
    // The last argument is false for a straight line and true for a freehand drag. It is the only
    // difference in kind between this call and the one that does strike.
    ligh.DrawLine(sim, &brush, {120, 120}, {180, 180}, false);
    ligh.DrawRect(sim, &brush, {120, 120}, {180, 180});
    ligh.DrawFill(sim, &brush, {150, 150});
    ligh.Click(sim, &brush, {150, 150});
    EXPECT_EQ(Types(), before);
    ligh.DrawLine(sim, &brush, {300, 300}, {340, 300}, true);
    // The strike is at the start of the drag; the far end at (340, 300) gets none.
    EXPECT_EQ(TYP(sim->pmap[300][300]), PT_LIGH);
    EXPECT_NE(TYP(sim->pmap[300][340]), PT_LIGH);
}

TEST_F(ToolTest, PlopToolsMakeOneParticlePerClickAndNothingOnStrokes)
{
    for (int type : {PT_STKM, PT_STKM2, PT_FIGH})
    {
        sim->Clear();
        PlopTool plop(type, "P", "", 0, 0, 0, "DEFAULT_PT_P", IconGeneratorFunction(nullptr));
        Brush brush({4, 4});
        // The five stroke operations come before the click, so that the count of 0 covers them all
        // together.
        plop.Draw(sim, &brush, {200, 200});
        plop.DrawLine(sim, &brush, {200, 200}, {260, 200}, true);
        plop.DrawLine(sim, &brush, {200, 200}, {260, 200}, false);
        plop.DrawRect(sim, &brush, {200, 200}, {260, 260});
        plop.DrawFill(sim, &brush, {230, 230});
        EXPECT_EQ(Count(type), 0) << type;
        // The brush has radius 4 by 4, yet one click gives one particle, not a brushful.
        plop.Click(sim, &brush, {300, 300});
        EXPECT_EQ(Count(type), 1) << type;
    }
}

TEST_F(ToolTest, WallToolsDrawLikeTheWallPrimitives)
{
    EllipseBrush brush({6, 6});
    WallTool wall(WL_WALL, "", "", 0, 0, 0, "DEFAULT_WL_WALL", nullptr);
    // Walls live on a grid of cells 4 pixels wide, and the tool reports this through the blocky
    // flag.
    EXPECT_TRUE(wall.GetBlocky());
    // The three shapes lie apart from each other on one map, so a single comparison covers them
    // all.
    wall.Draw(sim, &brush, {100, 100});
    wall.DrawLine(sim, &brush, {200, 100}, {300, 140}, true);
    wall.DrawRect(sim, &brush, {400, 400}, {440, 420});
    const std::vector<unsigned char> byTool = Walls();
    sim->Clear();
    // The primitives take the radii as separate arguments. The 6, 6 here must match what the tool
    // reads from its brush.
    sim->DrawWalls(100, 100, 6, 6, WL_WALL, &brush);
    sim->DrawWallLine(200, 100, 300, 140, 6, 6, WL_WALL, &brush);
    sim->DrawWallBox(400, 400, 440, 420, WL_WALL);
    EXPECT_EQ(byTool, Walls());

    // A closed wall box, filled inside; STREAMLINE fills nothing.
    sim->Clear();
    // The box covers cells 10 to 30 and the erased part cells 12 to 28, which leaves a closed wall
    // two cells thick around an empty middle.
    sim->DrawWallBox(40, 40, 120, 120, WL_WALL);
    sim->DrawWallBox(48, 48, 112, 112, WL_ERASE);
    const std::vector<unsigned char> box = Walls();
    WallTool streamline(WL_STREAM, "", "", 0, 0, 0, "DEFAULT_WL_STRM", nullptr);
    streamline.DrawFill(sim, &brush, {80, 80});
    EXPECT_EQ(Walls(), box);
    WallTool gas(WL_ALLOWGAS, "", "", 0, 0, 0, "DEFAULT_WL_GAS", nullptr);
    gas.DrawFill(sim, &brush, {80, 80});
    // Pixel 80 is cell 20, the start of the fill. Cell 10 is the box's own corner, and cell 100,
    // at pixel 400, lies far outside.
    EXPECT_EQ(sim->wallMap[20][20], WL_ALLOWGAS);
    EXPECT_EQ(sim->wallMap[10][10], WL_WALL);
    EXPECT_EQ(sim->wallMap[100][100], 0) << "the fill stays inside the box";
}

TEST_F(ToolTest, AFanLineFromAFanSetsTheRegionsVelocity)
{
    Brush brush({2, 2});
    WallTool fan(WL_FAN, "", "", 0, 0, 0, "DEFAULT_WL_FAN", nullptr);
    fan.SetStrength(2.0f);
    // At 4 pixels a cell, this region spans columns 25 to 34 and rows 25 to 29, the range of the
    // loops below.
    sim->DrawWallBox(100, 100, 139, 119, WL_FAN);
    sim->DrawWallBox(400, 400, 419, 419, WL_FAN); // another region, untouched
    const std::vector<unsigned char> before = Walls();
    // The line starts in cell (27, 27), on the fan, and runs 40 pixels right and 20 up. With
    // strength 2 each pixel counts 0.01, so the whole region gets 0.4 and -0.2.
    fan.DrawLine(sim, &brush, {110, 110}, {150, 90}, false);
    // Setting a velocity must not lay any wall along the line.
    EXPECT_EQ(Walls(), before);
    for (int y = 25; y < 30; y++)
        for (int x = 25; x < 35; x++)
        {
            EXPECT_FLOAT_EQ(sim->fanVelocityX[y][x], 0.01f * 40) << x << "," << y;
            EXPECT_FLOAT_EQ(sim->fanVelocityY[y][x], 0.01f * -20) << x << "," << y;
        }
    EXPECT_EQ(sim->fanVelocityX[100][100], 0.0f);

    // Started off a fan, or dragged, it draws fan walls.
    fan.DrawLine(sim, &brush, {600, 600}, {680, 600}, false);
    // The map is indexed by row, then column: pixel (640, 600) is [150][160] and the line's end at
    // (680, 600) is [150][170].
    EXPECT_EQ(sim->wallMap[150][160], WL_FAN);
    EXPECT_EQ(sim->wallMap[150][170], WL_FAN);
    fan.DrawLine(sim, &brush, {110, 300}, {110, 360}, true);
    // Row 85, column 27 holds pixel (110, 340), which lies on the stroke between y 300 and y 360.
    EXPECT_EQ(sim->wallMap[85][27], WL_FAN);
}

TEST_F(ToolTest, WindAddsTheStrokeOncePerBrushPixel)
{
    WindTool wind(0, "WIND", "", 64, 64, 64, "DEFAULT_UI_WIND");
    Brush single({0, 0});
    // 0.002 in line mode, 0.01 dragging, each times the strength.
    const struct
    {
        bool dragging;
        float strength;
        // The expected factor per pixel of stroke: 0.01 times strength 10 gives 0.1 in the last
        // case.
        float k;
    } cases[] = {{false, 1.0f, 0.002f}, {true, 1.0f, 0.01f}, {true, 10.0f, 0.1f}};
    for (const auto &c : cases)
    {
        sim->Clear();
        // The change is measured against the value just before the stroke, so the check does not
        // depend on what the cell held.
        const float beforeX = sim->air->velocityX[5][2], beforeY = sim->air->velocityY[5][2];
        wind.SetStrength(c.strength);
        // The stroke starts at pixel (10, 20), in cell [5][2], and moves by 40 and -20. In the
        // first case the cell gains 0.002 * 40 = 0.08 across and -0.04 down.
        wind.DrawLine(sim, &single, {10, 20}, {50, 0}, c.dragging);
        EXPECT_FLOAT_EQ(sim->air->velocityX[5][2] - beforeX, c.k * 40) << c.k;
        EXPECT_FLOAT_EQ(sim->air->velocityY[5][2] - beforeY, c.k * -20) << c.k;
        // The wind goes in where the stroke begins; the next cell along its path gets nothing.
        EXPECT_EQ(sim->air->velocityX[5][3], 0.0f);
    }
    // A cell the brush covers whole gets sixteen additions; pixels off the area none.
    sim->Clear();
    wind.SetStrength(1.0f);
    Brush square({2, 2});
    // Around (6, 6) the brush covers pixels 4 to 8 both ways. Cell [1][1] holds 4 to 7, so 16 of
    // them, while cell [2][2] gets only pixel (8, 8). Each adds 0.01 * 10 = 0.1.
    wind.DrawLine(sim, &square, {6, 6}, {16, 6}, true);
    EXPECT_FLOAT_EQ(sim->air->velocityX[1][1], 16 * 0.1f);
    EXPECT_FLOAT_EQ(sim->air->velocityX[2][2], 1 * 0.1f);
    wind.DrawLine(sim, &square, {0, 0}, {10, 0}, true); // 9 of its 25 pixels inside
    // Around (0, 0) only the pixels 0 to 2 both ways are on the map, and all nine fall in this
    // cell, which the stroke before did not reach.
    EXPECT_FLOAT_EQ(sim->air->velocityX[0][0], 9 * 0.1f);
    EXPECT_NO_FATAL_FAILURE(wind.DrawLine(sim, nullptr, {0, 0}, {10, 0}, true));
}

TEST_F(ToolTest, TexturesComeFromTheGenerators)
{
    Tool heat(0, "HEAT", "", 255, 0, 0, "DEFAULT_TOOL_HEAT");
    // A tool made without a generator has no texture, so callers must be ready for a null result.
    EXPECT_EQ(heat.GetTexture(26, 14), nullptr);
    // Answers only for tool 7, so an image comes back only if the tool passes on its own number.
    const auto byToolID = [](int toolID, int width, int height) -> ImageBuffer * {
        return toolID == 7 ? new ImageBuffer(width, height) : nullptr;
    };
    Tool generated(7, "G", "", 0, 0, 0, "G", byToolID);
    // Each texture is a new image that the caller has to delete.
    std::unique_ptr<ImageBuffer> icon(generated.GetTexture(26, 14));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width, 26);
    EXPECT_EQ(icon->Height, 14);
    WallTool wall(WL_WALL, "", "", 0, 0, 0, "DEFAULT_WL_WALL", sim->wallTypes[WL_WALL].IconGenerator);
    std::unique_ptr<ImageBuffer> wallIcon(wall.GetTexture(26, 14));
    ASSERT_NE(wallIcon, nullptr);
    EXPECT_EQ(wallIcon->Width, 26);
}
