// The controller's commands: strokes reaching the tools, tools put into slots, brush,
// zoom and grid sizing, the simulation's modes and switches with their info tips, pause
// and single step, and the names the HUD shows. None takes an undo snapshot; the view
// does that before a stroke's first command.
#include <algorithm>

#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/Menu.h"
#include "screens/game/PropertyTool.h"
#include "screens/game/Tool.h"
#include "scripting/CommandInterface.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// SetActiveTool treats this slot apart: its tool names the replace element, and the gravity wall
// scan stops before it, so the scan covers slots 0 to 2.
constexpr int ReplaceSlot = 3;
constexpr int AlternateSlot = 2;
constexpr int WallMenu = 0;
constexpr int GravityWallTool = 14; // the gravity wall's place in the wall menu
constexpr int MaxBrushRadius = 200;
constexpr int MinZoomSize = 5;
constexpr int MaxZoomSize = 64;
// Divided by the zoom size in whole numbers to give the factor, so size 64 gives 4 and size 5
// gives 51.
constexpr int ZoomWindowWidth = 256;
constexpr int GridSteps = 10;

// Indexed by gravityMode, so the order must follow the mode numbers and the length must match the
// modulo in SwitchGravity.
const char *const gravityTips[] = {"Gravity: Vertical", "Gravity: Off", "Gravity: Radial"};
// Indexed by airMode in the same way; a new mode needs a text here and a larger modulo in
// SwitchAir.
const char *const airTips[] = {"Air: On", "Air: Pressure Off", "Air: Velocity Off", "Air: Off", "Air: No Update"};

// The upper bounds are one less than the area's size, so the result can be used as a position
// inside it.
ui::Point ClampToArea(ui::Point point)
{
    return ui::Point(std::clamp(point.X, 0, XRES - 1), std::clamp(point.Y, 0, YRES - 1));
}
} // namespace

// --- Drawing commands ---

Tool *GameController::StrokeTool(int toolSelection, float strength)
{
    Tool *tool = gameModel->GetActiveTool(toolSelection);
    // The last tool changes even when nothing is drawn.
    gameModel->SetLastTool(tool);
    // A null result tells the calling command to draw nothing, which covers both an empty slot and
    // a missing brush.
    if (!tool || !gameModel->GetBrush())
        return nullptr;
    // Strength is kept on the tool itself, so it is set again before each stroke. Otherwise a line
    // could run at the strength left by an earlier freehand stroke.
    tool->SetStrength(strength);
    return tool;
}

void GameController::DrawPoints(int toolSelection, ui::Point oldPos, ui::Point newPos, bool held)
{
    Tool *tool = StrokeTool(toolSelection, gameModel->GetToolStrength());
    if (!tool)
        return;
    Simulation *sim = gameModel->GetSimulation();
    // A held stroke joins the previous position to the new one, so a fast move leaves no gap
    // between two calls. The first point of a stroke ignores oldPos.
    if (held)
        tool->DrawLine(sim, gameModel->GetBrush(), oldPos, newPos, true);
    else
        tool->Draw(sim, gameModel->GetBrush(), newPos);
}

void GameController::DrawLine(int toolSelection, ui::Point point1, ui::Point point2)
{
    // Lines, rectangles and fills use a fixed strength of 1; the adjustable strength applies to
    // DrawPoints.
    if (Tool *tool = StrokeTool(toolSelection, 1.0f))
        tool->DrawLine(gameModel->GetSimulation(), gameModel->GetBrush(), point1, point2, false);
}

void GameController::DrawRect(int toolSelection, ui::Point point1, ui::Point point2)
{
    if (Tool *tool = StrokeTool(toolSelection, 1.0f))
        tool->DrawRect(gameModel->GetSimulation(), gameModel->GetBrush(), point1, point2);
}

void GameController::DrawFill(int toolSelection, ui::Point point)
{
    if (Tool *tool = StrokeTool(toolSelection, 1.0f))
        tool->DrawFill(gameModel->GetSimulation(), gameModel->GetBrush(), point);
}

// Goes past StrokeTool on purpose of effect: a click changes neither the last tool nor the tool's
// strength.
void GameController::ToolClick(int toolSelection, ui::Point point)
{
    Tool *tool = gameModel->GetActiveTool(toolSelection);
    if (tool && gameModel->GetBrush())
        tool->Click(gameModel->GetSimulation(), gameModel->GetBrush(), point);
}

void GameController::SetToolStrength(float value)
{
    gameModel->SetToolStrength(value);
}

// --- Tools and menus ---

void GameController::SetActiveTool(int toolSelection, Tool *tool)
{
    // With the decoration menu open the alternate button picks the primary decoration tool.
    if (gameModel->GetActiveMenu() == GameModel::DecorationMenu && toolSelection == AlternateSlot)
        toolSelection = 0;
    // The slot is filled before the scan below, which reads the slots back from the model and must
    // see the new tool.
    gameModel->SetActiveTool(toolSelection, tool);
    Renderer *ren = gameModel->GetRenderer();
    // Switched off first and on again if a slot still holds the gravity wall. Replacing the wall
    // in one slot therefore keeps the zones shown while another slot has it.
    ren->gravityZonesEnabled = false;
    // A slot may hold null (scripts, rebuilt menus): the replace element then stays.
    if (toolSelection == ReplaceSlot && tool)
        gameModel->GetSimulation()->replaceModeSelected = tool->GetToolID();
    gameModel->SetLastTool(tool);

    const std::vector<Menu *> menus = gameModel->GetMenuList();
    if (menus.size() > WallMenu)
    {
        const std::vector<Tool *> walls = menus[WallMenu]->GetToolList();
        // The list must hold at least 15 tools before index 14 is read; with a shorter one the
        // zones stay off.
        if (walls.size() > GravityWallTool)
            for (int slot = 0; slot < ReplaceSlot; slot++)
                if (gameModel->GetActiveTool(slot) == walls[GravityWallTool])
                    ren->gravityZonesEnabled = true;
    }
    // The cast is unchecked and relies on this identifier belonging to a PropertyTool. The window
    // opens each time the tool is selected, whichever slot it goes to.
    if (tool && tool->GetIdentifier() == "DEFAULT_UI_PROPERTY")
        static_cast<PropertyTool *>(tool)->OpenWindow(gameModel->GetSimulation());
}

Tool *GameController::GetActiveTool(int selection)
{
    return gameModel->GetActiveTool(selection);
}

void GameController::ActiveToolChanged(int toolSelection, Tool *tool)
{
    commandInterface->OnActiveToolChanged(toolSelection, tool);
}

void GameController::SetLastTool(Tool *tool)
{
    gameModel->SetLastTool(tool);
}

void GameController::SetActiveMenu(int menuID)
{
    gameModel->SetActiveMenu(menuID);
    gameModel->SetColourSelectorVisibility(menuID == GameModel::DecorationMenu);
}

int GameController::GetNumMenus(bool onlyVisible)
{
    const std::vector<Menu *> menus = gameModel->GetMenuList();
    if (!onlyVisible)
        return int(menus.size());
    return int(std::count_if(menus.begin(), menus.end(), [](const Menu *menu) { return menu->GetVisible(); }));
}

void GameController::RebuildFavoritesMenu()
{
    gameModel->BuildFavoritesMenu();
}

void GameController::ChangeBrush()
{
    gameModel->SetBrushID(gameModel->GetBrushID() + 1);
}

// --- Brush, zoom and grid ---

void GameController::AdjustBrushSize(int delta, bool logarithmic, bool xAxis, bool yAxis)
{
    // The flags each limit the change to one axis. To resize both, pass neither; passing both
    // changes nothing.
    if (xAxis && yAxis)
        return;
    Brush *brush = gameModel->GetBrush();
    const ui::Point radius = brush->GetRadius();
    int dx = delta;
    int dy = delta;
    if (logarithmic)
    {
        // The step is a fifth of the radius: at radius 50 a delta of 1 adds 10. Up to radius 4 the
        // division would give 0 and the brush could not grow, so the step is 1 there.
        dx = delta * (radius.X > 4 ? radius.X / 5 : 1);
        dy = delta * (radius.Y > 4 ? radius.Y / 5 : 1);
    }
    // Both axes are computed and clamped, but an axis that is not selected below keeps its old
    // radius.
    const int nx = std::clamp(radius.X + dx, 0, MaxBrushRadius);
    const int ny = std::clamp(radius.Y + dy, 0, MaxBrushRadius);
    if (xAxis)
        brush->SetRadius(ui::Point(nx, radius.Y));
    else if (yAxis)
        brush->SetRadius(ui::Point(radius.X, ny));
    else
        brush->SetRadius(ui::Point(nx, ny));
}

void GameController::SetBrushSize(ui::Point newSize)
{
    gameModel->GetBrush()->SetRadius(newSize);
}

void GameController::AdjustZoomSize(int delta, bool logarithmic)
{
    int size = gameModel->GetZoomSize();
    // A tenth of the size, or 1 below size 10, where the division would give 0. From size 60 a
    // delta of 1 asks for 66, which the clamp brings to 64.
    const int step = logarithmic && size > 9 ? size / 10 : 1;
    size = std::clamp(size + delta * step, MinZoomSize, MaxZoomSize);
    gameModel->SetZoomSize(size);
    // The factor must be renewed with the size, since SetZoomPosition multiplies the two to get
    // the window's width. Rounding down keeps that width within 256: size 60 gives factor 4 and a
    // width of 240.
    gameModel->SetZoomFactor(ZoomWindowWidth / size);
}

void GameController::SetZoomEnabled(bool zoomEnable)
{
    gameModel->SetZoomEnabled(zoomEnable);
}

void GameController::SetZoomPosition(ui::Point position)
{
    const int size = gameModel->GetZoomSize();
    const int half = size / 2;
    // Centres the zoomed square on the cursor, then pushes it back inside the area. With size 32,
    // x 100 gives 84 and x 10 gives 0; near the far edge the square ends exactly at XRES.
    int zx = std::max(position.X - half, 0);
    if (zx >= XRES - size)
        zx = XRES - size;
    int zy = std::max(position.Y - half, 0);
    if (zy >= YRES - size)
        zy = YRES - size;
    gameModel->SetZoomPosition(ui::Point(zx, zy));

    // The magnified window goes to the half of the area the cursor is not in.
    const int wx = position.X <= XRES / 2 - 1 ? XRES - size * gameModel->GetZoomFactor() : 0;
    // In the right-hand case the window's right edge meets the area's edge, because wx leaves room
    // for exactly size times factor; it sits at the top in both cases.
    gameModel->SetZoomWindowPosition(ui::Point(wx, 0));
}

bool GameController::MouseInZoom(ui::Point position)
{
    return gameModel->MouseInZoom(ClampToArea(position));
}

ui::Point GameController::PointTranslate(ui::Point point)
{
    // Clamped before the zoom mapping, as in MouseInZoom, so both judge a cursor outside the area
    // by the same edge point.
    return gameModel->AdjustZoomCoords(ClampToArea(point));
}

ui::Point GameController::SnapToCell(ui::Point point)
{
    // Whole-number division drops the remainder, giving the top-left corner of the cell. If CELL
    // were 4, x 10 would become 8.
    return ui::Point(point.X / CELL * CELL, point.Y / CELL * CELL);
}

void GameController::AdjustGridSize(int direction)
{
    Renderer *ren = gameModel->GetRenderer();
    // Adding 9 modulo 10 is a step back that never goes negative: 3 becomes 2 and 0 becomes 9. A
    // direction of 0 also steps back.
    ren->gridSize = (ren->gridSize + (direction > 0 ? 1 : GridSteps - 1)) % GridSteps;
}

// --- Simulation modes and switches ---

void GameController::SwitchGravity()
{
    Simulation *sim = gameModel->GetSimulation();
    // Runs 0, 1, 2 and back to 0, which keeps the tip index below within its three texts.
    sim->gravityMode = (sim->gravityMode + 1) % 3;
    gameModel->SetInfoTip(gravityTips[sim->gravityMode]);
}

void GameController::SwitchAir()
{
    Air *air = gameModel->GetSimulation()->air;
    air->airMode = (air->airMode + 1) % 5;
    gameModel->SetInfoTip(airTips[air->airMode]);
}

void GameController::ToggleAHeat()
{
    gameModel->SetAHeatEnable(!gameModel->GetAHeatEnable());
}

bool GameController::GetAHeatEnable()
{
    return gameModel->GetAHeatEnable();
}

void GameController::ToggleNewtonianGravity()
{
    NewtonianGravity *gravity = gameModel->GetSimulation()->newtonianGravity;
    // The switch goes through the thread calls instead of writing the flag here. The quick options
    // are refreshed afterwards so that they read the new state.
    if (gravity->enabled)
        gravity->StopThread();
    else
        gravity->StartThread();
    gameModel->UpdateQuickOptions();
}

void GameController::InvertAirSim()
{
    gameModel->GetSimulation()->air->Invert();
}

void GameController::ResetAir()
{
    Simulation *sim = gameModel->GetSimulation();
    sim->air->ClearPressureVelocity();
    for (int i = 0; i < NPART; i++)
    {
        Particle &part = sim->parts[i];
        // These three types have their pavg fields cleared together with the air, so they hold no
        // values from before the reset. Other types keep theirs.
        if (part.type == PT_GLAS || part.type == PT_QRTZ || part.type == PT_TUNG)
        {
            part.pavg0 = 0;
            part.pavg1 = 0;
        }
    }
}

void GameController::ResetSpark()
{
    Simulation *sim = gameModel->GetSimulation();
    for (int i = 0; i < NPART; i++)
    {
        Particle &part = sim->parts[i];
        if (part.type != PT_SPRK)
            continue;
        // The range test must come first, since ctype is used as an index right after it. A spark
        // whose ctype is out of range or disabled has nothing to turn back into and is removed.
        if (part.ctype >= 0 && part.ctype < PT_NUM && sim->elements[part.ctype].Enabled)
        {
            // Through the type change, so that maps, counts and the free list stay right:
            // a ctype of 0 (NONE, enabled) removes the particle. A removed slot's life
            // links the free list, so only a surviving particle is cleared.
            sim->ChangePartType(i, int(part.x + 0.5f), int(part.y + 0.5f), part.ctype);
            // part is a reference into the particle array, so this reads the type as the change
            // above left it.
            if (part.type)
            {
                part.life = 0;
                part.ctype = 0;
            }
        }
        else
            sim->KillPart(i);
    }
    // Both values of each channel are cleared, so no signal set before the reset lives on after
    // its sparks are gone.
    for (auto &channel : sim->wireless)
        channel[0] = channel[1] = 0;
}

void GameController::SetDecoration(bool decorationState)
{
    gameModel->SetDecoration(decorationState);
}

void GameController::ToggleDecoration()
{
    gameModel->SetDecoration(!gameModel->GetDecoration());
}

void GameController::ToggleGravityGrid()
{
    gameModel->ShowGravityGrid(!gameModel->GetGravityGrid());
    gameModel->UpdateQuickOptions();
}

void GameController::SetActiveColourPreset(int preset)
{
    gameModel->SetActiveColourPreset(preset);
}

void GameController::SetColour(ui::Colour colour)
{
    // The selector and the active preset are set together so that they agree; the colour picker's
    // callback makes the same pair of calls.
    gameModel->SetColourSelectorColour(colour);
    gameModel->SetPresetColour(colour);
}

void GameController::SetHudEnable(bool hudState)
{
    gameView->SetHudEnable(hudState);
}

bool GameController::GetHudEnable()
{
    return gameView->GetHudEnable();
}

void GameController::SetDebugHUD(bool debug)
{
    gameView->SetDebugHUD(debug);
}

bool GameController::GetDebugHUD()
{
    return gameView->GetDebugHUD();
}

void GameController::LoadRenderPreset(int presetNum)
{
    Renderer *ren = gameModel->GetRenderer();
    // The index is not checked here, so the caller must pass the number of an existing preset.
    const RenderPreset &preset = ren->renderPresets[presetNum];
    gameModel->SetInfoTip(preset.Name);
    ren->SetRenderModes(preset.RenderModes);
    ren->SetDisplayModes(preset.DisplayModes);
    ren->SetColourMode(preset.ColourMode);
}

void GameController::SetReplaceModeFlags(int flags)
{
    gameModel->GetSimulation()->replaceModeFlags = flags;
}

int GameController::GetReplaceModeFlags()
{
    return gameModel->GetSimulation()->replaceModeFlags;
}

// --- Pause and single step ---

void GameController::SetPaused(bool pauseState)
{
    gameModel->SetPaused(pauseState);
}

void GameController::TogglePaused()
{
    gameModel->SetPaused(!gameModel->GetPaused());
}

void GameController::FrameStep()
{
    // Asks for one frame and then pauses, so a running simulation also ends up paused after the
    // step.
    gameModel->FrameStep(1);
    gameModel->SetPaused(true);
}

// --- Names ---

std::string GameController::ElementName(int type, int ctype)
{
    if (!gameModel || !gameModel->GetSimulation())
        return "";
    const Simulation *sim = gameModel->GetSimulation();
    // For PT_LIFE the ctype picks the name from the golTypes table. A ctype outside that table
    // falls through to the element's own name.
    if (type == PT_LIFE && ctype >= 0 && ctype < NGOL)
        return sim->golTypes[ctype].name;
    // Types come from particle fields, so a negative one is possible.
    if (type >= 0 && type < PT_NUM)
        return sim->elements[type].Name;
    return "";
}

bool GameController::IsValidElement(int type)
{
    // Type 0 is refused even though its element is enabled, and the range is tested before the
    // table is read.
    return type >= 1 && type < PT_NUM && gameModel->GetSimulation()->elements[type].Enabled;
}

std::string GameController::WallName(int type)
{
    if (type < 0 || type >= UI_WALLCOUNT)
        return "";
    const char *name = gameModel->GetSimulation()->wallTypes[type].Name;
    // A std::string must not be built from a null pointer, so a wall without a name gives an empty
    // string.
    return name ? name : "";
}
