// The state of the game screen: the game's Simulation and its Renderer on the engine's
// Canvas, the brushes, the menus and tools with the selection slots of the two tool
// sets, the colour presets and decoration colour, the log, the logged-in user, the
// undo history and the clipboard. Its settings are read from the preferences when it
// is made and written back when it is destroyed. Every change a view must show is
// announced to the observing views; adding a view sends it the current state. Main
// thread only; nothing is locked.
//
// Index of the implementation:
//   GameModel.cpp       construction, destruction, observers and notifications
//   GameModelState.cpp  the accessors and setters of the state
//   GameModelMenus.cpp  the menus and tools, and the quick options
//   GameModelSaves.cpp  the current save, clearing, the place save and voting
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "client/User.h"
#include "common/Colour.h"
#include "common/Point.h"

class Brush;
class GameController;
class GameSave;
class GameView;
class Menu;
class Notification;
class QuickOption;
class Renderer;
class SaveFile;
class SaveInfo;
class Simulation;
class Snapshot;
class Tool;

class GameModel
{
public:
    // The slots of each tool set: 0 left button, 1 right, 2 middle, 3 the replace-mode
    // element.
    static constexpr int ToolSlots = 4;
    // The menu whose tools select the decoration tool set.
    static constexpr int DecorationMenu = 15;

    GameModel();
    ~GameModel();
    GameModel(const GameModel &) = delete;
    GameModel &operator=(const GameModel &) = delete;

    // Appends the view and sends it the current state, then refreshes the quick options.
    void AddObserver(GameView *observer);
    // Every listener of every quick option hears that its value may have changed.
    void UpdateQuickOptions();

    Simulation *GetSimulation() { return sim; }
    Renderer *GetRenderer() { return ren; }

    // Resuming finishes a particle step stopped part-way first.
    void SetPaused(bool pause);
    bool GetPaused() const;
    // Asks for n more single frames while paused.
    void FrameStep(int n);
    // Stores the mode and applies it to the simulation's border; the getter gives the
    // stored mode.
    void SetEdgeMode(int mode);
    int GetEdgeMode() const { return edgeMode; }
    void SetDecoration(bool decorations);
    bool GetDecoration() const;
    void SetAHeatEnable(bool ambientHeat);
    bool GetAHeatEnable() const;
    void ShowGravityGrid(bool show);
    bool GetGravityGrid() const;

    // Slots 0 to 3 of the active tool set; callers keep to that range.
    Tool *GetActiveTool(int slot) const { return activeTools[slot]; }
    void SetActiveTool(int slot, Tool *tool);
    Tool *GetLastTool() const { return lastTool; }
    void SetLastTool(Tool *tool);
    float GetToolStrength() const { return toolStrength; }
    void SetToolStrength(float strength) { toolStrength = strength; }
    std::vector<Menu *> GetMenuList() const { return menuList; }
    std::vector<Tool *> GetToolList() const { return toolList; }
    std::vector<Tool *> GetHiddenElementTools() const { return extraElementTools; }
    std::vector<QuickOption *> GetQuickOptions() const { return quickOptions; }
    int GetActiveMenu() const { return activeMenu; }
    // Menu 15 selects the decoration tool set, every other menu the regular one.
    void SetActiveMenu(int menu);
    void BuildMenus();
    void BuildFavoritesMenu();
    // The first tool bearing exactly that identifier, or null.
    Tool *GetToolFromIdentifier(const std::string &identifier);
    // The element tool of the type, or null.
    Tool *GetElementTool(int type);
    void BuildQuickOptionMenu(GameController *controller);

    // Never null: the list holds the three built-in brushes at least.
    Brush *GetBrush() const { return brushList[currentBrush]; }
    std::vector<Brush *> GetBrushList() const { return brushList; }
    int GetBrushID() const { return currentBrush; }
    // The index is taken as unsigned modulo the number of brushes.
    void SetBrushID(int id);

    void SetColourSelectorColour(ui::Colour newColour);
    ui::Colour GetColourSelectorColour() const { return colour; }
    void SetColourSelectorVisibility(bool visible);
    bool GetColourSelectorVisibility() const { return colourSelector; }
    // 0-based; choosing the active preset again selects the "DEFAULT_DECOR_SET" tool.
    void SetActiveColourPreset(int preset);
    // 0-based; -1 for none.
    int GetActiveColourPreset() const { return activeColourPreset - 1; }
    // Replaces the active preset's colour; nothing without an active preset.
    void SetPresetColour(ui::Colour newColour);
    std::vector<ui::Colour> GetColourPresets() const { return colourPresets; }

    // --- The current save (an online save or a local file, never both) ---
    // Each keeps a copy of the record (null clears both) and loads its save into the
    // cleared simulation with the save's modes; a paused save pauses, nothing unpauses.
    // The online save's authorship is completed with its id and details.
    void SetSave(SaveInfo *save);
    void SetSaveFile(SaveFile *file);
    SaveInfo *GetSave() const { return currentSave; }
    SaveFile *GetSaveFile() const { return currentFile; }
    // Modes back to their defaults (the edge mode to the preference), the simulation and
    // the authorship record cleared; the current save is kept.
    void ClearSimulation();
    // Keeps a copy (the model's own save again only notifies); null clears it.
    void SetPlaceSave(GameSave *save);
    GameSave *GetPlaceSave() const { return placeSave; }
    // Votes on the current online save; GameModelException when the server refuses.
    void SetVote(int direction);
    // Takes the save (deleting a previous, different one); no notification.
    void SetClipboard(GameSave *save);
    GameSave *GetClipboard() const { return clipboard; }

    // The undo history; the caller manages the snapshots' lifetime. None of these notify.
    std::deque<Snapshot *> GetHistory() const { return history; }
    void SetHistory(std::deque<Snapshot *> newHistory) { history = std::move(newHistory); }
    int GetHistoryPosition() const { return historyPosition; }
    void SetHistoryPosition(int position) { historyPosition = position; }
    Snapshot *GetRedoHistory() const { return redoHistory; }
    // Does not delete the previous snapshot.
    void SetRedoHistory(Snapshot *snapshot) { redoHistory = snapshot; }
    unsigned int GetUndoHistoryLimit() const { return undoHistoryLimit; }
    void SetUndoHistoryLimit(unsigned int limit) { undoHistoryLimit = limit; }

    // The zoom lives in the renderer; each setter notifies the zoom.
    void SetZoomEnabled(bool enabled);
    bool GetZoomEnabled() const;
    // Top-left of the magnified area, in simulation coordinates.
    void SetZoomPosition(ui::Point position);
    ui::Point GetZoomPosition() const;
    // Top-left of the zoom window on the screen.
    void SetZoomWindowPosition(ui::Point position);
    ui::Point GetZoomWindowPosition() const;
    // Side of the magnified area in simulation pixels.
    void SetZoomSize(int size);
    int GetZoomSize() const;
    void SetZoomFactor(int factor);
    int GetZoomFactor() const;
    // Whether the point lies on the zoom window (both bounds included); false while the
    // zoom is off.
    bool MouseInZoom(ui::Point position) const;
    // A point on the zoom window mapped to the magnified area; any other point as given.
    ui::Point AdjustZoomCoords(ui::Point position) const;

    void SetUser(User user);
    User GetUser() const { return currentUser; }

    // The model owns the notifications in its list.
    void AddNotification(Notification *notification);
    // Deletes the notification when it is in the list; notifies either way.
    void RemoveNotification(Notification *notification);
    std::vector<Notification *> GetNotifications() const { return notifications; }

    void SetInfoTip(std::string text);
    std::string GetInfoTip() const { return infoTip; }
    void SetToolTip(std::string text);
    std::string GetToolTip() const { return toolTip; }

    // Puts the line in front of the log (at most 100 lines kept) and tells the
    // observers; with print also writes it to the standard output.
    void Log(std::string message, bool print);
    // Newest first.
    std::deque<std::string> GetLog() const { return consoleLog; }

private:
    // The game window's tests put an open save and a save being placed in without
    // loading them.
    friend class GameViewTest;

    // The observers hear one notification each, in the order they were added.
    template <typename Notify> void NotifyObservers(Notify notify);
    void NotifySimulationChanged();
    void NotifyRendererChanged();
    void NotifyPausedChanged();
    void NotifySaveChanged();
    void NotifyBrushChanged();
    void NotifyMenuListChanged();
    void NotifyToolListChanged();
    void NotifyActiveToolsChanged();
    void NotifyUserChanged();
    void NotifyZoomChanged();
    void NotifyColourSelectorVisibilityChanged();
    void NotifyColourSelectorColourChanged();
    void NotifyColourPresetsChanged();
    void NotifyColourActivePresetChanged();
    void NotifyQuickOptionsChanged();
    void NotifyLastToolChanged();
    void NotifyPlaceSaveChanged();
    void NotifyNotificationsChanged();
    void NotifyLogChanged(const std::string &entry);
    void NotifyInfoTipChanged();
    void NotifyToolTipChanged();

    // Loading a save: the save's modes into the simulation, then the cleared simulation
    // filled from it; true when the save loaded.
    void CopySaveOptions(GameSave *save);
    bool LoadIntoSimulation(GameSave *save);

    void ReadPreferences();
    void WritePreferences();
    void BuildBrushes();
    void ReadDecorationColour();
    // Gives every decoration tool of the decoration menu the selector colour.
    void ColourDecorationTools();
    // The menus with their tools and the tools no menu shows.
    void DeleteMenusAndTools();

    std::vector<Notification *> notifications;
    GameSave *clipboard;
    GameSave *placeSave;
    std::deque<std::string> consoleLog;
    std::vector<GameView *> observers;
    std::vector<Tool *> toolList;
    std::vector<Tool *> elementTools;
    std::vector<Tool *> extraElementTools;
    Simulation *sim;
    Renderer *ren;
    std::vector<Menu *> menuList;
    std::vector<QuickOption *> quickOptions;
    int activeMenu;
    int currentBrush;
    std::vector<Brush *> brushList;
    SaveInfo *currentSave;
    SaveFile *currentFile;
    Tool *lastTool;
    Tool **activeTools;
    Tool *decoToolset[ToolSlots];
    Tool *regularToolset[ToolSlots];
    User currentUser;
    float toolStrength;
    std::deque<Snapshot *> history;
    Snapshot *redoHistory;
    int historyPosition;
    unsigned int undoHistoryLimit;
    int activeColourPreset;
    std::vector<ui::Colour> colourPresets;
    bool colourSelector;
    ui::Colour colour;
    int edgeMode;
    std::string infoTip;
    std::string toolTip;
};
