// The game screen's window: the whole frame, showing the simulation and turning the
// pointer into brush strokes.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/Point.h"
#include "screens/game/HudLine.h"
#include "simulation/PointSample.h"
#include "ui/Window.h"

class Brush;
class GameController;
class GameModel;
class ImageBuffer;
class Renderer;
class SplitButton;
class ToolButton;
namespace ui
{
class Button;
class Component;
} // namespace ui

class GameView : public ui::Window
{
public:
    // How a press paints (drawMode), and which selection or placing is under way
    // (selectMode).
    enum DrawMode
    {
        DrawPoints = 0,
        DrawLine = 1,
        DrawRect = 2,
        DrawFill = 3
    };

    enum SelectMode
    {
        SelectNone = 0,
        SelectStamp = 1,
        SelectCopy = 2,
        SelectCut = 3,
        PlaceSave = 4
    };

    explicit GameView(GameController *controller);

    // What the game model tells its observers; each passes the model.
    virtual void NotifySimulationChanged(GameModel *sender);
    virtual void NotifyRendererChanged(GameModel *sender);
    virtual void NotifyPausedChanged(GameModel *sender);
    virtual void NotifySaveChanged(GameModel *sender);
    virtual void NotifyBrushChanged(GameModel *sender);
    virtual void NotifyMenuListChanged(GameModel *sender);
    virtual void NotifyToolListChanged(GameModel *sender);
    virtual void NotifyActiveToolsChanged(GameModel *sender);
    virtual void NotifyUserChanged(GameModel *sender);
    virtual void NotifyZoomChanged(GameModel *sender);
    virtual void NotifyColourSelectorVisibilityChanged(GameModel *sender);
    virtual void NotifyColourSelectorColourChanged(GameModel *sender);
    virtual void NotifyColourPresetsChanged(GameModel *sender);
    virtual void NotifyColourActivePresetChanged(GameModel *sender);
    virtual void NotifyQuickOptionsChanged(GameModel *sender);
    virtual void NotifyLastToolChanged(GameModel *sender);
    virtual void NotifyPlaceSaveChanged(GameModel *sender);
    virtual void NotifyNotificationsChanged(GameModel *sender);
    virtual void NotifyLogChanged(GameModel *sender, std::string entry);
    virtual void NotifyInfoTipChanged(GameModel *sender);
    virtual void NotifyToolTipChanged(GameModel *sender);

    // --- The controller's side: event dispatch and what the controller reads and sets ---
    // Each event goes to the controller first; the window's own dispatch only when the
    // controller lets it pass.
    void DispatchTick(float dt) override;
    void DispatchDraw() override;
    void DispatchMouseMove(int x, int y, int dx, int dy) override;
    void DispatchMouseDown(int x, int y, int button) override;
    void DispatchMouseUp(int x, int y, int button) override;
    void DispatchMouseWheel(int x, int y, int d) override;
    void DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void DispatchKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    void SetSample(PointSample newSample) { sample = newSample; }
    void SetHudEnable(bool hudState) { showHud = hudState; }
    bool GetHudEnable() const { return showHud; }
    // Also the renderer's debug flag, when a renderer is held.
    void SetDebugHUD(bool mode);
    bool GetDebugHUD() const { return showDebug; }
    // The pointer in window coordinates.
    ui::Point GetMousePosition() const { return currentMouse; }
    // A stamp, copy or cut selection or a save placement is under way.
    bool SelectModeActive() const { return selectMode != SelectNone; }
    // The zoom scope still follows the pointer.
    bool IsPlacingZoom() const { return zoomEnabled && !zoomCursorFixed; }
    void BeginStampSelection();

    // --- Widgets, actions and model notifications: construction and layout ---
    class MenuAction;
    class ToolAction;
    class OptionAction;
    class OptionListener;

    // Deletes the colour picker and the presets while they are out of the window, and
    // the place-save preview; the window deletes everything it holds.
    ~GameView() override;
    // Slides the tool strip by the pointer's x when it is wider than the strip's room, and
    // keeps the hover states right for buttons that slide under a still pointer.
    void UpdateToolButtonScroll();
    // The two tips of the save button for the user, ctrl and the split.
    void SetSaveButtonTooltips();
    // The bottom row's look while ctrl is held (offline: white save and search buttons,
    // local tips) or not; for the ctrl behaviours, after ctrlBehaviour has changed.
    void SetCtrlButtonLook(bool ctrl);

    // Fields in the view's field order. The modifier flags and tips are also the
    // strokes' and the frame's.
    bool shiftBehaviour = false;
    bool ctrlBehaviour = false;
    bool altBehaviour = false;
    int delayedActiveMenu = -1;
    bool wallBrush = false;
    bool lastToolIsSimTool = false;
    bool decoToolActive = false;
    bool windToolActive = false;
    int saveKind = 0; // 0 nothing, 1 an online save, 2 a local file
    int lastMenu = -1;
    std::string toolTip;
    int infoTipPresence = 0;
    std::string infoTip;
    Brush *activeBrush = nullptr;
    std::vector<ui::Button *> quickOptionButtons;
    std::vector<ui::Button *> menuButtons;
    std::vector<ToolButton *> toolButtons;
    std::vector<ui::Button *> notificationButtons; // each message button, then its close button
    std::deque<std::pair<std::string, int>> logEntries; // (text, frames of life), newest first
    ui::Button *scrollBar = nullptr;
    ui::Button *searchButton = nullptr;
    ui::Button *reloadButton = nullptr;
    SplitButton *saveSimulationButton = nullptr;
    bool saveSimulationButtonEnabled = false;
    ui::Button *downVoteButton = nullptr;
    ui::Button *upVoteButton = nullptr;
    ui::Button *tagSimulationButton = nullptr;
    ui::Button *clearSimButton = nullptr;
    SplitButton *loginButton = nullptr;
    ui::Button *simulationOptionButton = nullptr;
    ui::Button *displayModeButton = nullptr;
    ui::Button *pauseButton = nullptr;
    ui::Button *colourPicker = nullptr;        // in the window only while the colour selector shows
    std::vector<ToolButton *> colourPresets;   // likewise
    ui::Point mousePosition = ui::Point(0, 0); // the pointer in simulation coordinates
    ImageBuffer *placeSaveThumb = nullptr;     // owned

private:
    friend class GameViewTest; // reads and sets the pointer and modes of other blocks

    // Takes the component out of the window now and deletes it once the event under way
    // has been dispatched: a button may be rebuilt by its own action.
    void RetireComponent(ui::Component *component);

private:
    // --- Fields the controller's side reads and sets, in the view's field order ---
    bool isMouseDown = false;
    bool zoomEnabled = false;
    bool zoomCursorFixed = false;
    bool showHud = true;
    bool showDebug = false;
    int buttonTipShow = 0;
    std::string buttonTip;
    int introText = 2048;
    Renderer *ren = nullptr;
    int drawMode = 0;
    int selectMode = 0;
    ui::Point selectPoint1 = ui::Point(0, 0);
    ui::Point selectPoint2 = ui::Point(0, 0);
    ui::Point currentMouse = ui::Point(0, 0);
    PointSample sample;

public:
    // --- Painting, keys and the frame: strokes, selections, bindings, HUD, pictures ---
    void OnTick(float dt) override;
    void OnDraw() override;
    void OnBlur() override;
    void OnMouseMove(int x, int y, int dx, int dy) override;
    void OnMouseDown(int x, int y, int button) override;
    void OnMouseUp(int x, int y, int button) override;
    void OnMouseWheel(int x, int y, int d) override;
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    // A hovered widget's tip: the bottom row's tips (and sign links) become the bottom
    // tip, the others the tool tip beside the tool strip or the right column.
    void ToolTip(ui::Point position, std::string text) override;

    // The modifier keys as the view follows them: the draw mode (outside a stroke), the
    // tool strength and the snapping.
    void EnableShiftBehaviour();
    void DisableShiftBehaviour();
    void EnableCtrlBehaviour();
    void DisableCtrlBehaviour();
    void EnableAltBehaviour();
    void DisableAltBehaviour();

    // The end of a line snapped to the nearest of eight directions from point1, and the
    // far corner of a rectangle snapped to a square on a diagonal through point1.
    static ui::Point lineSnapCoords(ui::Point point1, ui::Point point2);
    static ui::Point rectSnapCoords(ui::Point point1, ui::Point point2);

    // Recording every drawn frame toggles (starting it asks first); quitting asks first.
    void record();
    void ExitPrompt();

    // The HUD's texts of the last drawn frame: the sample line, the debug coordinates
    // line (empty without the debug HUD) and the FPS line (empty while not shown).
    const std::string &SampleText() const { return sampleLine.Text(); }
    const std::string &CoordinatesText() const { return coordinatesLine.Text(); }
    const std::string &FpsText() const { return fpsLine.Text(); }

    // The state a stroke, selection and the HUD run on, for the controller's side and tests.
    int GetDrawMode() const { return drawMode; }
    int GetSelectMode() const { return selectMode; }
    bool IsRecording() const { return recording; }
    // The second selection corner; where a save being placed is centred.
    ui::Point GetSelectPoint2() const { return selectPoint2; }
    int GetIntroText() const { return introText; }
    const std::string &GetButtonTip() const { return buttonTip; }
    int GetButtonTipShow() const { return buttonTipShow; }
    int GetToolTipPresence() const { return toolTipPresence; }
    ui::Point GetToolTipPosition() const { return toolTipPosition; }
    const std::string &GetIntroTextMessage() const { return introTextMessage; }
    int GetLogLife(int entry) const { return logEntries[entry].second; }
    int GetLogSize() const { return int(logEntries.size()); }

private:
    // The help text shown over the window at the start, in the font's colour escapes.
    static std::string HelpText();
    // The draw mode the modifiers ask for: points, line (shift), rectangle (ctrl), fill
    // (both; points after a simulation tool).
    int DrawModeFromModifiers() const;
    // A press is drawing (not selecting).
    bool StrokeInProgress() const { return isMouseDown && selectMode == SelectNone; }
    void TipTimers(float dt);
    void ShowSignLinkTip();
    void EndSelection(int button);
    void FinishStroke(int x, int y);
    bool PlacingKey(int key, bool shift, bool ctrl);
    void BindingKey(int key, bool shift, bool ctrl, bool alt);
    void ZoomKey(bool shift, bool ctrl);
    // The newest stamp becomes the save being placed; false when there is none.
    bool LoadNewestStamp();
    void ToggleReplaceModeFlag(int bit);
    void BeginCopySelection(int mode, const char *tip);
    void ToggleFindMode();
    void ShowAuthorship();

    void DrawBrushPreview(ui::Point pointer);
    void DrawWallOutline(ui::Point pointer);
    void DrawPlacePreview();
    void DrawSelection();
    void WritePictures();
    void DrawLog();
    void DrawRecordingLine();
    void DrawSampleLines();
    void DrawWavelengths(int lineWidth, int alpha);
    void DrawFpsLine();
    void DrawTips();
    void BuildSampleLine();
    void BuildCoordinatesLine();
    void BuildFpsLine();

    // In the view's field order (the fields above that the window's widgets share are
    // declared with them).
    bool skipHeldDraw = false;
    bool wasInZoom = false;
    bool drawSnap = false;
    int toolIndex = 0;
    int toolTipPresence = 0;
    bool isToolTipFadingIn = false;
    ui::Point toolTipPosition = ui::Point(-1, -1);
    bool isButtonTipFadingIn = false;
    std::string introTextMessage = HelpText();
    bool doScreenshot = false;
    bool recording = false;
    int screenshotIndex = 0;
    int recordingIndex = 0;
    ui::Point currentPoint = ui::Point(0, 0);
    ui::Point lastPoint = ui::Point(0, 0);
    ui::Point drawPoint1 = ui::Point(0, 0);
    ui::Point drawPoint2 = ui::Point(0, 0);
    // The HUD lines, rebuilt every frame into the same storage.
    HudLine sampleLine;
    HudLine coordinatesLine;
    HudLine fpsLine;

    GameController *controller;

    // The debug line overlay reads the stroke state.
    friend class DebugLines;
};
