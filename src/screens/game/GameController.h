// The game screen's controller: it owns the game window, the game model, the scripting
// interface and the debug overlays, and is the single road from the window's input to
// the simulation. Every mouse and key event is offered to the scripts first, then
// handled here (stick figures, link signs, overlays), and only then dispatched to the
// window's own hooks and widgets. Main thread only.
//
// Index of the implementation:
//   GameController.cpp          construction, the frame, event routing and signs
//   GameControllerCommands.cpp  drawing commands, tools, brush, zoom and settings
//   GameControllerHistory.cpp   the undo history
//   GameControllerStamps.cpp    stamps, the clipboard and placing saves
//   GameControllerSaves.cpp     loading, reloading, clearing, saving and voting
//   GameControllerScreens.cpp   sub-screens, notifications, updates and installation
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/ClientListener.h"
#include "common/Colour.h"
#include "common/Matrix2.h"
#include "common/Point.h"

class CommandInterface;
class ConsoleController;
class GameSave;
class DebugInfo;
class GameModel;
class GameView;
class LocalBrowserController;
class LoginController;
class Notification;
class OptionsController;
class PreviewController;
class RenderController;
class SaveFile;
class SaveInfo;
class SearchController;
class TagsController;
class Tool;

class GameController : public ClientListener
{
public:
    // Builds the view, the model, the quick options, the observer link, the interpreter
    // (told the tool of each slot) and registers with the Client.
    GameController();
    // Deletes the open sub-screens (the console stores its history), the overlays, the
    // undo snapshots, the quick options, the notifications, the model and then the view;
    // the interpreter is kept until the process ends.
    ~GameController() override;
    GameController(const GameController &) = delete;
    GameController &operator=(const GameController &) = delete;

    // Makes the interpreter a new controller uses (a LuaScriptInterface by default);
    // a test may replace it in-process to follow what construction tells the scripts.
    using InterpreterMaker = CommandInterface *(*)(GameController *controller, GameModel *model);
    static InterpreterMaker makeInterpreter;

    void NotifyAuthUserChanged(Client *sender) override;

    // --- The Client's news as notifications (GameControllerScreens.cpp) ---
    // A newer version: an entry whose press asks whether to run the updater; nothing
    // for an unknown update type.
    void NotifyUpdateAvailable(Client *sender) override;
    // A server notification: an entry whose press opens its link (web addresses only).
    void NotifyNewNotification(Client *sender, std::pair<std::string, std::string> notification) override;

    GameView *GetView() const { return gameView; }
    GameModel *GetModel() const { return gameModel; }
    // The sub-screens the controller holds; null when none is open.
    SearchController *GetSearch() const { return search; }
    PreviewController *GetActivePreview() const { return activePreview; }
    TagsController *GetTagsWindow() const { return tagsWindow; }
    LoginController *GetLoginWindow() const { return loginWindow; }
    LocalBrowserController *GetLocalBrowser() const { return localBrowser; }
    RenderController *GetRenderOptions() const { return renderOptions; }

    // Once a frame from the view's tick: the sample under the cursor, the simulation
    // step (the particles only while running or a single frame is pending) and the
    // element a respawning stick figure carries.
    void Update();
    // Once a frame after the window has been drawn: the first frame's work, the enabled
    // overlays, then the scripts' per-frame hook.
    void Tick();
    // The scripts' held-button hook; false ends the stroke under way.
    bool MouseTick();

    // Window coordinates. Each answers false when the event stops here.
    bool MouseMove(int x, int y, int dx, int dy);
    bool MouseDown(int x, int y, unsigned button);
    // kind 0 an ordinary release, 1 the window lost the focus, 2 the stroke crossed the
    // zoom window's edge.
    bool MouseUp(int x, int y, unsigned button, signed char kind);
    bool MouseWheel(int x, int y, int delta);
    bool KeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
    bool KeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);

    // The last sign whose label box holds the simulation point (edges included); -1 none.
    int GetSignAt(int x, int y);
    // The raw text of a sign; the caller passes a valid index.
    std::string GetSignText(int index);

    // The model keeps a copy of the record as the file or save now open and loads it,
    // with no undo step (start-up loads); the caller keeps the record it passed.
    void LoadSaveFile(SaveFile *file);
    void LoadSave(SaveInfo *save);

    // The preview of an online save (date 0: its current version); opening the save
    // there loads it after an undo snapshot.
    void OpenSavePreview(int saveID, int saveDate, bool instantOpen);
    // The online save browser, made on first use and kept, with the query in its search
    // box when not empty; a save opened from it loads after an undo snapshot.
    void OpenSearch(std::string searchText);
    // The console screen, made on first use and kept with its history: shown unless it
    // is the current window already, and closed when it is.
    void ShowConsole();
    void HideConsole();

    // --- Drawing commands: points are simulation coordinates ---
    // A free-hand piece at the model's strength: a line from p1 to p2 while held, else a
    // stamp at p2.
    void DrawPoints(int toolSelection, ui::Point oldPos, ui::Point newPos, bool held);
    // Lines, rectangles and fills always draw at strength 1.
    void DrawLine(int toolSelection, ui::Point point1, ui::Point point2);
    void DrawRect(int toolSelection, ui::Point point1, ui::Point point2);
    void DrawFill(int toolSelection, ui::Point point);
    void ToolClick(int toolSelection, ui::Point point);
    void SetToolStrength(float value);

    // --- Tools and menus ---
    // Slot 2 goes to slot 0 while the decoration menu is open; slot 3 sets the element
    // replace mode draws over. Gravity zones show while the gravity wall is in a
    // drawing slot.
    void SetActiveTool(int toolSelection, Tool *tool);
    Tool *GetActiveTool(int selection);
    // Tells the scripts of a changed slot.
    void ActiveToolChanged(int toolSelection, Tool *tool);
    void SetLastTool(Tool *tool);
    void SetActiveMenu(int menuID);
    int GetNumMenus(bool onlyVisible);
    void RebuildFavoritesMenu();
    void ChangeBrush();

    // --- Brush, zoom and grid ---
    // Radii stay within 0..200; both axis locks together change nothing.
    void AdjustBrushSize(int delta, bool logarithmic = false, bool xAxis = false, bool yAxis = false);
    void SetBrushSize(ui::Point newSize);
    // The zoom size stays within 5..64 and the factor keeps the window about 256 wide.
    void AdjustZoomSize(int delta, bool logarithmic = false);
    void SetZoomEnabled(bool zoomEnable);
    // A window point: the scope centred on it, the magnified window on the other half.
    void SetZoomPosition(ui::Point position);
    bool MouseInZoom(ui::Point position);
    // A window point to simulation coordinates: clamped to the area, then through the zoom.
    ui::Point PointTranslate(ui::Point point);
    // The corner of the 4 by 4 cell that holds the point.
    ui::Point SnapToCell(ui::Point point);
    // The grid cycles through 0 (none) to 9.
    void AdjustGridSize(int direction);

    // --- Simulation modes and switches ---
    void SwitchGravity();
    void SwitchAir();
    void ToggleAHeat();
    bool GetAHeatEnable();
    void ToggleNewtonianGravity();
    void InvertAirSim();
    // Air to 0, and the pressure the pressure-sensitive solids stored.
    void ResetAir();
    // Every spark turned back into the element it sparked, and the wireless channels cleared.
    void ResetSpark();
    void SetDecoration(bool decorationState);
    void ToggleDecoration();
    void ToggleGravityGrid();
    void SetActiveColourPreset(int preset);
    void SetColour(ui::Colour colour);
    void SetHudEnable(bool hudState);
    bool GetHudEnable();
    void SetDebugHUD(bool debug);
    bool GetDebugHUD();
    // index 0..10 of the renderer's presets; the caller checks it.
    void LoadRenderPreset(int presetNum);
    void SetReplaceModeFlags(int flags);
    int GetReplaceModeFlags();

    // --- Undo history and placing saves ---
    // A snapshot of the simulation and its authorship before a change; the redo branch
    // ends and the oldest entry goes when the limit is reached.
    void HistorySnapshot();
    // Undo one step; the first of a series keeps the state it leaves for redo.
    void HistoryRestore();
    // Redo one step, the last one back to the state before the first undo.
    void HistoryForward();

    // Areas are two corners in simulation coordinates, the top-left one first; without
    // includePressure the air maps stay out of the save. The new stamp's name, or empty
    // after telling the user why none was made.
    std::string StampRegion(ui::Point point1, ui::Point point2, bool includePressure);
    // The area into the clipboard, with a "clipboard" authorship record.
    void CopyRegion(ui::Point point1, ui::Point point2, bool includePressure);
    // A copy, then particles, walls and signs of the area removed.
    void CutRegion(ui::Point point1, ui::Point point2, bool includePressure);
    // A copy of the clipboard becomes the save being placed; false when it is empty.
    bool LoadClipboard();
    // A copy of the save becomes the save being placed; null ends placing.
    void LoadStamp(GameSave *stamp);
    // The save being placed moved, or turned and mirrored; nothing without one.
    void TranslateSave(ui::Point offset);
    void TransformSave(Matrix2 transform);
    // Pastes the save being placed with its corner at the position, after a snapshot; a
    // save stored paused pauses the game, and its authorship joins the current record.
    void PlaceSave(ui::Point position, bool includePressure);
    // The stamp browser; its choice becomes the save being placed.
    void OpenStamps();

    // --- Pause and single step ---
    void SetPaused(bool pauseState);
    void TogglePaused();
    // One more particle step, and the simulation paused.
    void FrameStep();

    // --- Names for the HUD and tool tips: empty or false outside their tables ---
    std::string ElementName(int type, int ctype);
    bool IsValidElement(int type);
    std::string WallName(int type);

    // --- What the game window's buttons call ---
    // The file browser on "Saves/"; the chosen file becomes current after an undo snapshot.
    void OpenLocalBrowse();
    // The current save or file loaded again, after an undo snapshot; nothing without data.
    void ReloadSim();
    // The preview of the current online save; nothing without one.
    void OpenSavePreview();
    // Uploaded again at once when the user made the current online save, else the upload
    // window; refused without a logged-in user.
    void SaveAsCurrent();
    // The name dialogue, or with asCurrent and a current local file that file rewritten
    // at once.
    void OpenLocalSaveWindow(bool asCurrent);
    // The upload window; refused without a logged-in user.
    void OpenSaveWindow();
    // 1 up, -1 down; only once, on an online save with an id, while logged in.
    void Vote(int direction);
    // The tag editor of the current online save; refused without one.
    void OpenTags();
    // The simulation emptied and the save forgotten, after an undo snapshot.
    void ClearSim();
    void OpenLogin();
    // The logged-in user's profile, or the login screen.
    void OpenProfile();
    void OpenOptions();
    void OpenRenderOptions();
    void OpenElementSearch();
    void OpenColourPicker();
    // Deletes the notification from the model's list.
    void RemoveNotification(Notification *notification);

    // The desktop-installation question.
    void Install();

private:
    class StampsCallback;
    class SearchCallback;
    class SaveOpenCallback;
    class TagsCallback;

    // The tool of the slot given the strength, after recording it as the last tool; null
    // when the slot or the brush is empty.
    Tool *StrokeTool(int toolSelection, float strength);
    // The release on a link sign: follows it; false when the sign is a link.
    bool FollowSignLink(int index);
    // A save chosen in the browser or the preview becomes current after an undo snapshot;
    // a failure is shown.
    void OpenChosenSave(SaveInfo *save);
    // The whole simulation as a save with the game's pause state; null after telling the
    // user it could not be made.
    GameSave *SaveSimulation();
    // A simulation point from a window point inside the area.
    ui::Point ZoomAdjusted(int x, int y) const;
    // The tool in slot 0 is the sign tool.
    bool SignToolInPrimarySlot() const;

    bool firstTick = true;
    int pressedSign = -1;
    PreviewController *activePreview = nullptr;
    GameView *gameView = nullptr;
    GameModel *gameModel = nullptr;
    SearchController *search = nullptr;
    RenderController *renderOptions = nullptr;
    LoginController *loginWindow = nullptr;
    ConsoleController *console = nullptr;
    TagsController *tagsWindow = nullptr;
    LocalBrowserController *localBrowser = nullptr;
    OptionsController *options = nullptr;

public:
    // The scripting interface; a test may put in an interpreter of its own.
    CommandInterface *commandInterface = nullptr;

private:
    std::vector<DebugInfo *> debugInfo;

public:
    // Bit mask of the enabled overlays; written by the scripting interface.
    std::uint32_t debugFlags = 0;

private:
};
