// The controller's commands: strokes and their strengths, tools in slots, brush, zoom and
// grid sizing with their clamps, the mode switches with their tips, the air and spark
// resets and the names the HUD shows.
#include "screens/game/GameControllerFixture.h"

#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/Menu.h"
#include "simulation/Air.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Calls the game controller's commands directly and reads their effects back from the model,
// renderer and simulation. Clamping and rounding rules are checked as tables of start values, a
// delta and the expected result. The tests on resets write particle and air fields by hand first,
// so that each branch of the reset has something to act on. The tests on tools and strokes work on
// numbered slots: 0 to 2 take drawing tools, while 3 names the element to be replaced. The slots,
// last tool and tool strength are shared state, so the order of calls within a test matters.
struct BrushCase
{
    ui::Point radius;
    int delta;
    // Makes the step grow with the radius instead of being delta itself. The expected values fit a
    // fifth of the radius but at least 1: 20 goes to 24, and 3 goes to 4.
    bool logarithmic;
    bool xAxis;
    bool yAxis;
    ui::Point expected;
};

// Each axis is clamped to 0 to 200 on its own. From {198, 1} a delta of 5 gives 203, cut to 200,
// and 6; from {2, 190} a delta of -5 gives -3, raised to 0, and 185.
const BrushCase brushCases[] = {
    {{20, 20}, 1, true, false, false, {24, 24}},
    {{3, 3}, 1, true, false, false, {4, 4}},
    {{20, 3}, -1, true, false, false, {16, 2}},
    {{20, 20}, 1, false, false, false, {21, 21}},
    {{20, 20}, 5, false, true, true, {20, 20}},  // both axis locks: unchanged
    {{20, 20}, 5, false, true, false, {25, 20}}, // x only
    {{20, 20}, 5, false, false, true, {20, 25}}, // y only
    {{198, 1}, 5, false, false, false, {200, 6}},
    {{2, 190}, -5, false, false, false, {0, 185}},
    {{200, 200}, 3, true, false, false, {200, 200}},
};
} // namespace

TEST_F(GameControllerTest, BrushSizeStepsAndClamps)
{
    for (const BrushCase &c : brushCases)
    {
        // Sets the start radius afresh, so that no case depends on the result of the one before.
        controller->SetBrushSize(c.radius);
        controller->AdjustBrushSize(c.delta, c.logarithmic, c.xAxis, c.yAxis);
        EXPECT_EQ(Model().GetBrush()->GetRadius(), c.expected)
            << c.radius.X << "," << c.radius.Y << " delta " << c.delta;
    }
}

TEST_F(GameControllerTest, ZoomSizeClampsAndTheFactorKeepsTheWindowWide)
{
    // The size stays within 5 and 64, and the factor is 256 divided by the new size, rounded down,
    // which keeps the window close to 256 wide: 256 / 33 gives 7 and 256 / 5 gives 51. The
    // logarithmic steps fit a tenth of the size but at least 1, so 30 goes to 33 and 9 to 10.
    struct
    {
        int size, delta;
        bool logarithmic;
        int expectedSize, expectedFactor;
    } const cases[] = {
        {64, 1, false, 64, 4}, {6, -1, false, 5, 51}, {5, -3, false, 5, 51},
        {30, 1, true, 33, 7},  {9, 1, true, 10, 25},  {32, -2, false, 30, 8},
    };
    for (const auto &c : cases)
    {
        Model().SetZoomSize(c.size);
        controller->AdjustZoomSize(c.delta, c.logarithmic);
        EXPECT_EQ(Model().GetZoomSize(), c.expectedSize) << c.size << " " << c.delta;
        EXPECT_EQ(Model().GetZoomFactor(), c.expectedFactor) << c.size << " " << c.delta;
    }
}

TEST_F(GameControllerTest, TheZoomWindowGoesToTheHalfTheCursorIsNotIn)
{
    // A scope of 32 at factor 8 makes a window 256 wide, which is where the 1600 - 256 = 1344 in
    // the table comes from.
    Model().SetZoomSize(32);
    Model().SetZoomFactor(8);
    struct
    {
        // The scope is centred on the cursor and then kept on the canvas: 800 - 16 = 784, 5 - 16
        // is raised to 0, and 1599 - 16 = 1583 is cut to 1600 - 32 = 1568. The window changes
        // sides between x 799 and 800, the middle of the canvas.
        ui::Point cursor, scope, window;
    } const cases[] = {
        {{800, 450}, {784, 434}, {0, 0}},
        {{799, 450}, {783, 434}, {1600 - 256, 0}},
        {{5, 3}, {0, 0}, {1344, 0}},
        {{1599, 899}, {1568, 868}, {0, 0}},
    };
    for (const auto &c : cases)
    {
        controller->SetZoomPosition(c.cursor);
        EXPECT_EQ(Model().GetZoomPosition(), c.scope) << c.cursor.X;
        EXPECT_EQ(Model().GetZoomWindowPosition(), c.window) << c.cursor.X;
    }
}

TEST_F(GameControllerTest, PointsTranslateThroughTheClampAndTheZoomAndSnapToCells)
{
    // With the zoom still off only the clamp to the canvas applies: x to 0 to 1599 and y to 0 to
    // 899.
    EXPECT_EQ(controller->PointTranslate(ui::Point(-5, 1000)), ui::Point(0, 899));
    EXPECT_EQ(controller->PointTranslate(ui::Point(1700, 20)), ui::Point(1599, 20));
    Model().SetZoomSize(32);
    Model().SetZoomFactor(8);
    Model().SetZoomPosition(ui::Point(100, 200));
    Model().SetZoomWindowPosition(ui::Point(0, 0));
    controller->SetZoomEnabled(true);
    // Inside the window the offset is divided by the factor and added to the scope's corner: 100 +
    // 16 / 8 = 102 and 200 + 24 / 8 = 203.
    EXPECT_EQ(controller->PointTranslate(ui::Point(16, 24)), ui::Point(102, 203));
    // A point off the canvas counts as its nearest point on it, here the corner (0, 0), which the
    // window covers.
    EXPECT_TRUE(controller->MouseInZoom(ui::Point(-10, -10)));
    EXPECT_FALSE(controller->MouseInZoom(ui::Point(400, 400)));

    // Snapping rounds each coordinate down to a multiple of 4. The zoom is still on and its window
    // covers (7, 13), yet the result is (4, 12), so snapping does not translate through the zoom.
    EXPECT_EQ(controller->SnapToCell(ui::Point(7, 13)), ui::Point(4, 12));
    EXPECT_EQ(controller->SnapToCell(ui::Point(1599, 899)), ui::Point(1596, 896));
}

TEST_F(GameControllerTest, TheGridCyclesThroughTenSteps)
{
    Renderer *ren = Model().GetRenderer();
    ren->gridSize = 9;
    controller->AdjustGridSize(1);
    EXPECT_EQ(ren->gridSize, 0);
    controller->AdjustGridSize(-1);
    EXPECT_EQ(ren->gridSize, 9);
    // A delta of 0 is not a no-op: it steps down like a negative one, from 9 to 8.
    controller->AdjustGridSize(0);
    EXPECT_EQ(ren->gridSize, 8);
}

TEST_F(GameControllerTest, GravityAndAirSwitchesCycleWithTheirTips)
{
    // The modes are expected as 1, 2, 0, so the loop relies on a new simulation starting in mode
    // 0. Each tip names the mode just entered; "Gravity: Vertical" therefore belongs to mode 0.
    const std::vector<std::string> gravity = {"Gravity: Off", "Gravity: Radial", "Gravity: Vertical"};
    for (std::size_t i = 0; i < gravity.size(); i++)
    {
        controller->SwitchGravity();
        EXPECT_EQ(Sim().gravityMode, int(i + 1) % 3);
        EXPECT_EQ(Model().GetInfoTip(), gravity[i]);
    }
    // Same scheme with five modes: 1, 2, 3, 4 and back to 0, which is "Air: On".
    const std::vector<std::string> air = {"Air: Pressure Off", "Air: Velocity Off", "Air: Off", "Air: No Update",
                                          "Air: On"};
    for (std::size_t i = 0; i < air.size(); i++)
    {
        controller->SwitchAir();
        EXPECT_EQ(Sim().air->airMode, int(i + 1) % 5);
        EXPECT_EQ(Model().GetInfoTip(), air[i]);
    }
}

TEST_F(GameControllerTest, ResetSparkRestoresConductorsAndRemovesTheRest)
{
    // All three begin as ordinary metal and are turned into sparks by writing their fields, which
    // gives full control over the ctype that the reset reads.
    const int metal = Sim().CreatePart(-1, 100, 100, PT_METL);
    const int disabled = Sim().CreatePart(-1, 110, 100, PT_METL);
    const int empty = Sim().CreatePart(-1, 120, 100, PT_METL);
    for (int i : {metal, disabled, empty})
    {
        Sim().parts[i].type = PT_SPRK;
        Sim().parts[i].life = 4;
    }
    // The ctype is what a spark turns back into. The three cases are a conductor that is enabled,
    // one whose element is disabled below, and none at all.
    Sim().parts[metal].ctype = PT_METL;
    Sim().parts[disabled].ctype = PT_TUNG;
    Sim().parts[empty].ctype = PT_NONE;
    Sim().elements[PT_TUNG].Enabled = 0;
    // Any value other than 0 will do here; it only has to be seen cleared by the reset.
    Sim().wireless[7][1] = 3;

    controller->ResetSpark();
    EXPECT_EQ(Sim().parts[metal].type, PT_METL);
    EXPECT_EQ(Sim().parts[metal].life, 0);
    EXPECT_EQ(Sim().parts[metal].ctype, 0);
    EXPECT_EQ(Sim().parts[disabled].type, PT_NONE);
    EXPECT_EQ(TypeAt(110, 100), PT_NONE);
    // A spark of nothing leaves no slot that reads free but cannot be handed out again.
    EXPECT_EQ(Sim().parts[empty].type, PT_NONE);
    EXPECT_EQ(TypeAt(120, 100), PT_NONE);
    EXPECT_EQ(Sim().wireless[7][1], 0);
    // Each creation that returns an index of 0 or more adds 1. Counting the particles afterwards
    // as well shows that ten separate slots were filled, since two creations sharing a slot would
    // leave fewer than 10.
    int made = 0;
    for (int x = 200; x < 210; x++)
        made += Sim().CreatePart(-1, x, 300, PT_DUST) >= 0;
    EXPECT_EQ(made, 10);
    EXPECT_EQ(Count(PT_DUST), 10);
}

TEST_F(GameControllerTest, ResetAirForgetsStoredPressureOnlyInThePressureSolids)
{
    // The first three are the solids whose stored pressure is reset. Stone comes last as the
    // control, so the loop after the reset stops at 3 and index 3 is checked separately for its
    // old values.
    const int types[] = {PT_GLAS, PT_QRTZ, PT_TUNG, PT_STNE};
    int index[4];
    for (int i = 0; i < 4; i++)
    {
        index[i] = Sim().CreatePart(-1, 100 + 10 * i, 100, types[i]);
        Sim().parts[index[i]].pavg0 = 5;
        Sim().parts[index[i]].pavg1 = 6;
    }
    Sim().pressure[20][20] = 9;
    Sim().velocityX[20][20] = 2;
    controller->ResetAir();
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(Sim().parts[index[i]].pavg0, 0) << types[i];
        EXPECT_EQ(Sim().parts[index[i]].pavg1, 0) << types[i];
    }
    EXPECT_EQ(Sim().parts[index[3]].pavg0, 5);
    EXPECT_EQ(Sim().parts[index[3]].pavg1, 6);
    EXPECT_EQ(Sim().pressure[20][20], 0);
    EXPECT_EQ(Sim().velocityX[20][20], 0);
}

TEST_F(GameControllerTest, NamesForTheHud)
{
    EXPECT_EQ(controller->ElementName(PT_LIFE, 5), Sim().golTypes[5].name);
    // Guards the line before: if the two names were equal, a lookup that ignored the second
    // argument would pass too.
    EXPECT_NE(controller->ElementName(PT_LIFE, 5), Sim().elements[PT_LIFE].Name);
    // A second argument that matches no entry of golTypes, such as 24 or -1, falls back to the
    // element's own name.
    EXPECT_EQ(controller->ElementName(PT_LIFE, 24), Sim().elements[PT_LIFE].Name);
    EXPECT_EQ(controller->ElementName(PT_LIFE, -1), Sim().elements[PT_LIFE].Name);
    EXPECT_EQ(controller->ElementName(PT_DUST, 0), "DUST");
    EXPECT_EQ(controller->ElementName(-1, 0), "");
    // 256 and -1 lie outside the element ids, so the lookup has to check the range before it
    // indexes the table.
    EXPECT_EQ(controller->ElementName(256, 0), "");

    EXPECT_TRUE(controller->IsValidElement(PT_DUST));
    EXPECT_FALSE(controller->IsValidElement(0));
    EXPECT_FALSE(controller->IsValidElement(256));
    EXPECT_FALSE(controller->IsValidElement(-3));
    // An id in range is not enough, as a disabled element is invalid too. This comes last because
    // it changes the element that the checks above rely on.
    Sim().elements[PT_DUST].Enabled = 0;
    EXPECT_FALSE(controller->IsValidElement(PT_DUST));

    EXPECT_EQ(controller->WallName(14), "GRAVITY WALL");
    EXPECT_EQ(controller->WallName(0), "ERASE");
    EXPECT_EQ(controller->WallName(18), "");
    EXPECT_EQ(controller->WallName(-1), "");
}

// --- Tools and strokes ---

TEST_F(GameControllerTest, TheAlternateSlotUnderTheDecorationMenuLandsInSlotZero)
{
    // Remembered so that the test can show slot 2 untouched after the tool meant for it went to
    // slot 0.
    Tool *before = Model().GetActiveTool(2);
    controller->SetActiveMenu(15);
    EXPECT_TRUE(Model().GetColourSelectorVisibility());
    Tool *deco = ToolNamed("DEFAULT_DECOR_ADD");
    controller->SetActiveTool(2, deco);
    EXPECT_EQ(Model().GetActiveTool(0), deco);
    EXPECT_EQ(Model().GetActiveTool(2), before);
    EXPECT_EQ(Model().GetLastTool(), deco);
    controller->SetActiveMenu(0);
    EXPECT_FALSE(Model().GetColourSelectorVisibility());
}

TEST_F(GameControllerTest, GravityZonesShowWhileTheGravityWallIsInADrawingSlot)
{
    Renderer *ren = Model().GetRenderer();
    Tool *gravityWall = Model().GetMenuList()[0]->GetToolList()[14];
    // The wall is picked by its position in the first menu, so a changed order must stop the test
    // here and not confuse the checks below.
    ASSERT_EQ(gravityWall->GetIdentifier(), "DEFAULT_WL_GRVTY");
    Tool *wall = ToolNamed("DEFAULT_WL_WALL");
    controller->SetActiveTool(1, gravityWall);
    EXPECT_TRUE(ren->gravityZonesEnabled);
    // Slot 2 takes the wall before slot 1 gives it up. The zones must then stay on, which fails if
    // only the slot being changed is looked at.
    controller->SetActiveTool(2, gravityWall);
    controller->SetActiveTool(1, wall);
    EXPECT_TRUE(ren->gravityZonesEnabled) << "still in slot 2";
    controller->SetActiveTool(2, wall);
    EXPECT_FALSE(ren->gravityZonesEnabled);
    controller->SetActiveTool(3, gravityWall);
    EXPECT_FALSE(ren->gravityZonesEnabled) << "the replace slot draws nothing";
}

TEST_F(GameControllerTest, TheReplaceSlotSetsTheReplacedElementAndANullToolKeepsIt)
{
    controller->SetActiveTool(3, ToolNamed("DEFAULT_PT_WATR"));
    EXPECT_EQ(Sim().replaceModeSelected, PT_WATR);
    controller->SetActiveTool(3, nullptr);
    EXPECT_EQ(Model().GetActiveTool(3), nullptr);
    // Emptying the slot leaves the simulation's replaced element as it was, so the two can differ
    // from here on.
    EXPECT_EQ(Sim().replaceModeSelected, PT_WATR);
    controller->SetActiveTool(0, nullptr);
    EXPECT_EQ(controller->GetActiveTool(0), nullptr);
    // Strokes with an empty slot draw nothing but record the empty last tool.
    controller->DrawPoints(0, ui::Point(100, 100), ui::Point(100, 100), false);
    EXPECT_EQ(Model().GetLastTool(), nullptr);
    // Slot 0 starts out with DUST, so a count of 0 shows that the stroke did not fall back on the
    // earlier tool.
    EXPECT_EQ(Count(PT_DUST), 0);

    controller->SetReplaceModeFlags(3);
    EXPECT_EQ(controller->GetReplaceModeFlags(), 3);
    EXPECT_EQ(Sim().replaceModeFlags, 3);
}

TEST_F(GameControllerTest, AShiftStrokeHeatsTenTimesACtrlRectangle)
{
    Tool *heat = ToolNamed("DEFAULT_TOOL_HEAT");
    controller->SetActiveTool(0, heat);
    controller->SetBrushSize(ui::Point(1, 1));
    const int i = Sim().CreatePart(-1, 300, 300, PT_STNE);
    Sim().parts[i].temp = 300;

    // The strength applies to the point stroke, but the rectangle ignores the 0.1 set later and
    // draws at 1. Hence the ratio is 10 / 1 = 10; had the rectangle used 0.1 it would be 100.
    controller->SetToolStrength(10.0f); // shift
    controller->DrawPoints(0, ui::Point(300, 300), ui::Point(300, 300), true);
    const float stroke = Sim().parts[i].temp - 300;
    controller->SetToolStrength(0.1f); // ctrl
    // Back to the starting temperature, so that both rises are measured from the same base.
    Sim().parts[i].temp = 300;
    controller->DrawRect(0, ui::Point(299, 299), ui::Point(301, 301));
    const float rectangle = Sim().parts[i].temp - 300;
    // Stops the test before the division if the rectangle heated nothing.
    ASSERT_GT(rectangle, 0);
    EXPECT_FLOAT_EQ(stroke / rectangle, 10.0f);
    EXPECT_EQ(Model().GetLastTool(), heat);
    EXPECT_FLOAT_EQ(heat->GetStrength(), 1.0f) << "the rectangle draws at strength 1";
}

TEST_F(GameControllerTest, LinesAndFillsDrawTheSlotsElement)
{
    controller->SetBrushSize(ui::Point(0, 0));
    controller->DrawLine(0, ui::Point(100, 500), ui::Point(140, 500));
    for (int x = 100; x <= 140; x += 5)
        EXPECT_EQ(TypeAt(x, 500), PT_DUST) << x;
    controller->SetActiveTool(1, ToolNamed("DEFAULT_PT_WATR"));
    controller->DrawRect(1, ui::Point(700, 700), ui::Point(702, 701));
    // Both corners belong to the rectangle: x 700 to 702 and y 700 to 701 make 3 * 2 = 6
    // particles.
    EXPECT_EQ(Count(PT_WATR), 6);
    EXPECT_EQ(Model().GetLastTool(), Model().GetActiveTool(1));
}

TEST_F(GameControllerTest, TogglesAndPresets)
{
    // Read first, so that the check holds whichever way the setting starts.
    const bool heat = Model().GetAHeatEnable();
    controller->ToggleAHeat();
    EXPECT_EQ(controller->GetAHeatEnable(), !heat);
    const bool deco = Model().GetDecoration();
    controller->ToggleDecoration();
    EXPECT_EQ(Model().GetDecoration(), !deco);
    controller->SetDecoration(true);
    EXPECT_TRUE(Model().GetDecoration());
    controller->ToggleGravityGrid();
    EXPECT_TRUE(Model().GetGravityGrid());
    EXPECT_EQ(Model().GetInfoTip(), "Gravity Grid: On");

    controller->TogglePaused();
    EXPECT_EQ(Model().GetPaused(), true);
    controller->TogglePaused();
    EXPECT_EQ(Model().GetPaused(), false);

    controller->SetHudEnable(false);
    EXPECT_FALSE(controller->GetHudEnable());
    controller->SetDebugHUD(true);
    EXPECT_TRUE(controller->GetDebugHUD());

    Renderer *ren = Model().GetRenderer();
    // A copy, so the comparison is with the preset as it was before loading.
    const RenderPreset preset = ren->renderPresets[3];
    controller->LoadRenderPreset(3);
    EXPECT_EQ(Model().GetInfoTip(), preset.Name);
    EXPECT_EQ(ren->GetRenderModes(), preset.RenderModes);
    EXPECT_EQ(ren->GetColourMode(), preset.ColourMode);

    const int brushes = int(Model().GetBrushList().size());
    const int brush = Model().GetBrushID();
    // One change for each brush in the list must lead round to the brush it started from.
    for (int i = 0; i < brushes; i++)
        controller->ChangeBrush();
    EXPECT_EQ(Model().GetBrushID(), brush);

    EXPECT_EQ(controller->GetNumMenus(false), int(Model().GetMenuList().size()));
    // GetVisible adds 1 for a visible menu, which gives the number expected when hidden menus are
    // left out.
    int visible = 0;
    for (const Menu *menu : Model().GetMenuList())
        visible += menu->GetVisible();
    EXPECT_EQ(controller->GetNumMenus(true), visible);
}

TEST_F(GameControllerTest, InvertAirSimFlipsThePressure)
{
    Sim().pressure[10][10] = 4;
    controller->InvertAirSim();
    EXPECT_EQ(Sim().pressure[10][10], -4);
}
