// Decoration tools and a picture of every kind of tool at work, on the game model's own
// simulation and renderer.
#include "graphics/ImageBuffer.h"
#include "graphics/PictureFiles.h"
#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/DecorationTool.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/GameModelFixture.h"
#include "screens/game/Tool.h"
#include "simulation/DecorationMode.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class DecorationToolTest : public GameModelTest
{
protected:
    void SetUp() override
    {
        GameModelTest::SetUp();
        // The preferences have to be written before the model is made, because it reads them then.
        WritePreferences("{}");
        MakeModel();
        sim = model->GetSimulation();
        ren = model->GetRenderer();
        sim->Clear();
    }

    // ASSERT cannot be used in a function that returns a value, so an unknown identifier is
    // recorded as a failure and null is still returned.
    Tool *ToolNamed(const std::string &identifier)
    {
        Tool *tool = model->GetToolFromIdentifier(identifier);
        EXPECT_NE(tool, nullptr) << identifier;
        return tool;
    }
    // pmap is indexed row first, and its entry leads to the particle that carries the colour. Ask
    // only about cells that hold a particle.
    unsigned DecorationAt(int x, int y) { return sim->parts[ID(sim->pmap[y][x])].dcolour; }
    // Fills go by the colour shown in the frame, so call this after changing the simulation and
    // before a fill.
    void Render()
    {
        ren->ClearScreen();
        ren->RenderSimulation();
    }
    // Diamond blocks: one to fill and one outside it, decorated directly for reference.
    void Blocks()
    {
        sim->CreatePartBox(100, 100, 140, 140, PT_DMND, -1);
        sim->CreatePartBox(300, 100, 310, 110, PT_DMND, -1);
    }

    // Both belong to the model and are only borrowed here.
    Simulation *sim = nullptr;
    Renderer *ren = nullptr;
};
} // namespace

TEST_F(DecorationToolTest, FillsReplaceTheShownColourWithoutBlending)
{
    Blocks();
    model->SetColourSelectorColour(ui::Colour(10, 200, 30, 128));
    // Draws the selected colour directly on the second block, as the reference for the fill.
    sim->DecoratePixel(305, 105, 10, 200, 30, 128, DECO_DRAW);
    const unsigned drawn = DecorationAt(305, 105);
    // Zero means no decoration, so a zero reference could not be told from a cleared cell.
    ASSERT_NE(drawn, 0u);

    Render();
    Brush brush({1, 1});
    ToolNamed("DEFAULT_DECOR_ADD")->DrawFill(sim, &brush, {120, 120});
    EXPECT_EQ(DecorationAt(120, 120), drawn) << "ADD fills with the colour as it is";
    // A corner far from the starting point shows that the fill spread over the whole block.
    EXPECT_EQ(DecorationAt(100, 140), drawn);

    // The first fill changed the colours, so the frame has to be drawn again before the next one.
    Render();
    ToolNamed("DEFAULT_DECOR_CLR")->DrawFill(sim, &brush, {120, 120});
    EXPECT_EQ(DecorationAt(120, 120), 0u);
    EXPECT_EQ(DecorationAt(140, 100), 0u);
    EXPECT_EQ(DecorationAt(305, 105), drawn) << "the other block is not connected";

    // Off the simulation area nothing happens.
    for (const ui::Point p : {ui::Point(-1, 5), ui::Point(1600, 10), ui::Point(10, 900)})
        ToolNamed("DEFAULT_DECOR_SET")->DrawFill(sim, &brush, p);
    // The block was cleared above, so a colour here would mean that one of the SET fills had
    // reached it.
    EXPECT_EQ(DecorationAt(120, 120), 0u);
}

// Draws the same three strokes twice from the same start, first through the tool and then through
// the simulation's own functions, and compares every cell.
TEST_F(DecorationToolTest, StrokesUseTheDecorationPrimitivesWithTheToolsMode)
{
    model->SetColourSelectorColour(ui::Colour(200, 40, 90, 255));
    EllipseBrush brush({3, 3});
    for (const char *identifier : {"DEFAULT_DECOR_SET", "DEFAULT_DECOR_ADD", "DEFAULT_DECOR_CLR"})
    {
        // Reads the simulation at the time of the call, so it serves for both runs: 61 by 61
        // cells, row by row.
        const auto decorations = [&] {
            std::vector<unsigned> values;
            for (int y = 90; y <= 150; y++)
                for (int x = 90; x <= 150; x++)
                    values.push_back(DecorationAt(x, y));
            return values;
        };
        Tool *tool = ToolNamed(identifier);
        // A decoration tool's ID doubles as the mode the primitives take.
        const int mode = tool->GetToolID();
        sim->Clear();
        sim->CreatePartBox(90, 90, 150, 150, PT_DMND, -1);
        // An opaque grey base gives adding and clearing something to change.
        sim->DecorateBox(90, 90, 150, 150, 20, 20, 20, 255, DECO_DRAW);
        tool->Draw(sim, &brush, {100, 100});
        tool->DrawLine(sim, &brush, {100, 120}, {140, 130}, true);
        tool->DrawRect(sim, &brush, {130, 95}, {145, 105});
        const std::vector<unsigned> byTool = decorations();
        // Without this fresh start the second set of strokes would land on top of the first.
        sim->Clear();
        sim->CreatePartBox(90, 90, 150, 150, PT_DMND, -1);
        sim->DecorateBox(90, 90, 150, 150, 20, 20, 20, 255, DECO_DRAW);
        sim->DecorateBrush(100, 100, 200, 40, 90, 255, mode, &brush);
        sim->DecorateLine(100, 120, 140, 130, 200, 40, 90, 255, mode, &brush);
        // The box takes no brush, so the brush passed to DrawRect must not affect the result.
        sim->DecorateBox(130, 95, 145, 105, 200, 40, 90, 255, mode);
        EXPECT_EQ(byTool, decorations()) << identifier;
    }
}

TEST_F(DecorationToolTest, APictureOfTheToolsAtWork)
{
    EllipseBrush brush({4, 4});
    // Walls of several kinds.
    const char *walls[] = {"DEFAULT_WL_WALL", "DEFAULT_WL_FAN", "DEFAULT_WL_LIQD", "DEFAULT_WL_CNDTW",
                           "DEFAULT_WL_GRVTY", "DEFAULT_WL_STRM"};
    // Boxes 80 wide at steps of 120 leave gaps of 40; the last one spans x 640 to 720.
    for (int i = 0; i < 6; i++)
        ToolNamed(walls[i])->DrawRect(sim, &brush, {40 + 120 * i, 40}, {120 + 120 * i, 100});
    // An element: a line, a box and a fill inside a diamond ring.
    Tool *dust = ToolNamed("DEFAULT_PT_DUST");
    dust->DrawLine(sim, &brush, {40, 200}, {400, 260}, false);
    dust->DrawRect(sim, &brush, {450, 180}, {600, 280});
    Tool *diamond = ToolNamed("DEFAULT_PT_DMND");
    // Four strips, each two cells thick, close a ring from 650, 180 to 800, 281, which holds in
    // the water fill started at 700, 230.
    diamond->DrawRect(sim, &brush, {650, 180}, {800, 181});
    diamond->DrawRect(sim, &brush, {650, 280}, {800, 281});
    diamond->DrawRect(sim, &brush, {650, 180}, {651, 281});
    diamond->DrawRect(sim, &brush, {799, 180}, {800, 281});
    ToolNamed("DEFAULT_PT_WATR")->DrawFill(sim, &brush, {700, 230});
    // A decoration stroke of each mode over a block of glass.
    sim->CreatePartBox(40, 350, 900, 600, PT_GLAS, -1);
    sim->DecorateBox(40, 350, 900, 600, 90, 90, 160, 255, DECO_DRAW);
    model->SetColourSelectorColour(ui::Colour(220, 120, 40, 255));
    const char *modes[] = {"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR", "DEFAULT_DECOR_ADD", "DEFAULT_DECOR_SUB",
                           "DEFAULT_DECOR_MUL", "DEFAULT_DECOR_DIV", "DEFAULT_DECOR_SMDG"};
    // The strokes start 32 rows apart and fall by 10. The last runs from y 562 to 572, still
    // within the glass.
    for (int i = 0; i < 7; i++)
        ToolNamed(modes[i])->DrawLine(sim, &brush, {60, 370 + 32 * i}, {880, 380 + 32 * i}, true);
    // A heat stroke over a block of metal.
    sim->CreatePartBox(1000, 350, 1500, 600, PT_METL, -1);
    Tool *heat = ToolNamed("DEFAULT_TOOL_HEAT");
    heat->SetStrength(10.0f);
    // Repeated passes build up a clear difference in temperature.
    for (int pass = 0; pass < 40; pass++)
        heat->DrawLine(sim, &brush, {1020, 470}, {1480, 480}, true);
    // At x 1250 the stroke is halfway along, at y 475. The cell at y 360 is in the same metal but
    // well outside the brush's radius of 4.
    EXPECT_GT(sim->parts[ID(sim->pmap[475][1250])].temp, sim->parts[ID(sim->pmap[360][1250])].temp);

    Render();
    std::unique_ptr<ImageBuffer> picture(ren->DumpFrame());
    // The picture is written out to be looked at; its pixels are not compared with anything.
    ASSERT_NE(picture, nullptr);
    WritePng(*picture, "tools.png");
}
