// The game screen's window: the whole frame, showing the simulation and turning the
// pointer into brush strokes.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "simulation/PointSample.h"
#include "ui/Point.h"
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
    explicit GameView(GameController *controller);

    void OnTick(float dt) override;
    void OnDraw() override;
    void OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int dx, int dy) override;
    void OnMouseUp(int x, int y, int button) override;
    void OnBlur() override;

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
    bool SelectModeActive() const { return selectMode != 0; }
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

private:
    GameController *controller;
    // The slot of the stroke under way, −1 for none.
    int strokeSlot = -1;
    int lastX = 0;
    int lastY = 0;
};
