// GameModel's accessors and setters, each with its notification.
#include <algorithm>
#include <iostream>

#include "client/GameSave.h"
#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/GameModel.h"
#include "screens/game/Notification.h"
#include "simulation/Simulation.h"

namespace
{
// Log adds one line per call and drops at most one, which is enough to hold the list at this size.
constexpr std::size_t MaxLogLines = 100;
}

// Pausing just sets the flag, while unpausing may first have to complete a frame. Observers are
// notified even if the state was already the requested one.
void GameModel::SetPaused(bool pause)
{
    if (pause)
        sim->paused = 1;
    else
    {
        // A particle-by-particle debug step stopped part-way ends its frame first.
        if (sim->debugCurrentParticle > 0)
        {
            // Built before the counter is reset, so it names the particle where the step stopped:
            // a stop at 1200 logs "#1200".
            const std::string message = "Updated particles from #" + std::to_string(sim->debugCurrentParticle) +
                                        " to end due to unpause";
            sim->UpdateParticleRange(sim->debugCurrentParticle, NPART);
            sim->EndFrame();
            sim->debugCurrentParticle = 0;
            Log(message, false);
        }
        sim->paused = 0;
    }
    NotifyPausedChanged();
}

bool GameModel::GetPaused() const
{
    return sim->paused != 0;
}

// Adds to the count instead of replacing it, so two calls with 1 ask for two frames.
void GameModel::FrameStep(int n)
{
    sim->framerender += n;
}

// edgeMode is the lasting preference. Loading a save changes the simulation's border alone, and
// ClearSimulation applies this value again.
void GameModel::SetEdgeMode(int mode)
{
    edgeMode = mode;
    sim->ApplyEdgeMode(edgeMode);
}

void GameModel::SetDecoration(bool decorations)
{
    // No change means no tip and no update of the options.
    if ((ren->decorationsEnabled != 0) == decorations)
        return;
    ren->decorationsEnabled = decorations;
    // Runs after the flag is stored, so the options read the new state.
    UpdateQuickOptions();
    SetInfoTip(decorations ? "Decorations Layer: On" : "Decorations Layer: Off");
}

bool GameModel::GetDecoration() const
{
    return ren->decorationsEnabled != 0;
}

void GameModel::SetAHeatEnable(bool ambientHeat)
{
    sim->aheatEnable = ambientHeat;
    UpdateQuickOptions();
    SetInfoTip(ambientHeat ? "Ambient Heat: On" : "Ambient Heat: Off");
}

bool GameModel::GetAHeatEnable() const
{
    return sim->aheatEnable != 0;
}

void GameModel::ShowGravityGrid(bool show)
{
    ren->gravityFieldEnabled = show;
    SetInfoTip(show ? "Gravity Grid: On" : "Gravity Grid: Off");
}

bool GameModel::GetGravityGrid() const
{
    return ren->gravityFieldEnabled;
}

// Writes into whichever array SetActiveMenu last chose; the other set keeps its tool in that slot.
void GameModel::SetActiveTool(int slot, Tool *tool)
{
    activeTools[slot] = tool;
    NotifyActiveToolsChanged();
}

void GameModel::SetLastTool(Tool *tool)
{
    if (tool == lastTool)
        return;
    lastTool = tool;
    NotifyLastToolChanged();
}

void GameModel::SetBrushID(int id)
{
    // The cast turns a negative id into a large positive one, so the index stays inside the list:
    // with 3 brushes, 4 gives 1 and -1 gives 4294967295 % 3 = 0. The list must not be empty, as
    // the remainder would divide by zero.
    currentBrush = int((unsigned int)id % brushList.size());
    NotifyBrushChanged();
}

void GameModel::SetColourSelectorColour(ui::Colour newColour)
{
    colour = newColour;
    // Done before the notification, so observers find the tools already recoloured.
    ColourDecorationTools();
    NotifyColourSelectorColourChanged();
}

void GameModel::SetColourSelectorVisibility(bool visible)
{
    if (colourSelector == visible)
        return;
    colourSelector = visible;
    NotifyColourSelectorVisibilityChanged();
}

// The active preset is stored one higher than its index, leaving 0 for none. Choosing index 2
// stores 3; choosing 2 again matches and puts the SET tool in slot 0 instead.
void GameModel::SetActiveColourPreset(int preset)
{
    if (activeColourPreset == preset + 1)
    {
        activeTools[0] = GetToolFromIdentifier("DEFAULT_DECOR_SET");
        NotifyActiveToolsChanged();
    }
    else
        activeColourPreset = preset + 1;
    NotifyColourActivePresetChanged();
}

void GameModel::SetPresetColour(ui::Colour newColour)
{
    // Valid values run from 1 to the number of presets; with none active the colour is dropped.
    if (activeColourPreset <= 0 || std::size_t(activeColourPreset) > colourPresets.size())
        return;
    colourPresets[activeColourPreset - 1] = newColour;
    NotifyColourPresetsChanged();
}

// Takes ownership of the pointer without copying, unlike SetPlaceSave, so the caller must not
// delete it. Passing the save already held keeps it alive, and null empties the clipboard.
void GameModel::SetClipboard(GameSave *save)
{
    if (clipboard != save)
        delete clipboard;
    clipboard = save;
}

// The zoom state lives in the renderer; this and the other zoom setters write it there and share
// one notification.
void GameModel::SetZoomEnabled(bool enabled)
{
    ren->zoomEnabled = enabled;
    NotifyZoomChanged();
}

bool GameModel::GetZoomEnabled() const
{
    return ren->zoomEnabled;
}

void GameModel::SetZoomPosition(ui::Point position)
{
    ren->zoomScopePosition = position;
    NotifyZoomChanged();
}

ui::Point GameModel::GetZoomPosition() const
{
    return ren->zoomScopePosition;
}

void GameModel::SetZoomWindowPosition(ui::Point position)
{
    ren->zoomWindowPosition = position;
    NotifyZoomChanged();
}

ui::Point GameModel::GetZoomWindowPosition() const
{
    return ren->zoomWindowPosition;
}

void GameModel::SetZoomSize(int size)
{
    ren->zoomScopeSize = size;
    NotifyZoomChanged();
}

int GameModel::GetZoomSize() const
{
    return ren->zoomScopeSize;
}

void GameModel::SetZoomFactor(int factor)
{
    ren->zoomFactor = factor;
    NotifyZoomChanged();
}

int GameModel::GetZoomFactor() const
{
    return ren->zoomFactor;
}

bool GameModel::MouseInZoom(ui::Point position) const
{
    if (!ren->zoomEnabled)
        return false;
    const ui::Point window = GetZoomWindowPosition();
    // The window's side in pixels: a scope of 32 at factor 8 covers 256. Both edges count as
    // inside.
    const int side = ren->zoomFactor * ren->zoomScopeSize;
    return position.X >= window.X && position.X <= window.X + side && position.Y >= window.Y &&
           position.Y <= window.Y + side;
}

ui::Point GameModel::AdjustZoomCoords(ui::Point position) const
{
    if (!MouseInZoom(position))
        return position;
    const ui::Point window = GetZoomWindowPosition();
    const ui::Point scope = GetZoomPosition();
    const int factor = ren->zoomFactor;
    if (factor <= 0)
        return position; // no magnified area to map to
    // Integer division maps each block of factor pixels to one simulation pixel. With the scope at
    // (100, 50), the window at (0, 0) and factor 8, (20, 9) becomes (102, 51).
    return ui::Point(scope.X + (position.X - window.X) / factor, scope.Y + (position.Y - window.Y) / factor);
}

void GameModel::SetUser(User user)
{
    currentUser = user;
    NotifyUserChanged();
}

// The model owns the notification from here on; RemoveNotification deletes it.
void GameModel::AddNotification(Notification *notification)
{
    notifications.push_back(notification);
    NotifyNotificationsChanged();
}

void GameModel::RemoveNotification(Notification *notification)
{
    const auto found = std::find(notifications.begin(), notifications.end(), notification);
    // A pointer that is not in the list is left alone, though observers are still notified.
    if (found != notifications.end())
    {
        delete *found;
        notifications.erase(found);
    }
    NotifyNotificationsChanged();
}

void GameModel::SetInfoTip(std::string text)
{
    infoTip = std::move(text);
    NotifyInfoTipChanged();
}

void GameModel::SetToolTip(std::string text)
{
    toolTip = std::move(text);
    NotifyToolTipChanged();
}

void GameModel::Log(std::string message, bool print)
{
    // Newest first, so the line dropped at the back is the oldest.
    consoleLog.push_front(message);
    if (consoleLog.size() > MaxLogLines)
        consoleLog.pop_back();
    NotifyLogChanged(message);
    if (print)
        std::cout << message << std::endl;
}
