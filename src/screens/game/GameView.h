// The game screen's window: the whole frame, showing the simulation and turning the
// pointer into brush strokes.
#pragma once

#include <string>

#include "simulation/PointSample.h"
#include "ui/Point.h"
#include "ui/Window.h"

class GameController;
class GameModel;
class Renderer;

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

    // What the game model tells its observers; each passes the model. Nothing is shown
    // of them yet.
    virtual void NotifySimulationChanged(GameModel *sender) {}
    virtual void NotifyRendererChanged(GameModel *sender) {}
    virtual void NotifyPausedChanged(GameModel *sender) {}
    virtual void NotifySaveChanged(GameModel *sender) {}
    virtual void NotifyBrushChanged(GameModel *sender) {}
    virtual void NotifyMenuListChanged(GameModel *sender) {}
    virtual void NotifyToolListChanged(GameModel *sender) {}
    virtual void NotifyActiveToolsChanged(GameModel *sender) {}
    virtual void NotifyUserChanged(GameModel *sender) {}
    virtual void NotifyZoomChanged(GameModel *sender) {}
    virtual void NotifyColourSelectorVisibilityChanged(GameModel *sender) {}
    virtual void NotifyColourSelectorColourChanged(GameModel *sender) {}
    virtual void NotifyColourPresetsChanged(GameModel *sender) {}
    virtual void NotifyColourActivePresetChanged(GameModel *sender) {}
    virtual void NotifyQuickOptionsChanged(GameModel *sender) {}
    virtual void NotifyLastToolChanged(GameModel *sender) {}
    virtual void NotifyPlaceSaveChanged(GameModel *sender) {}
    virtual void NotifyNotificationsChanged(GameModel *sender) {}
    virtual void NotifyLogChanged(GameModel *sender, std::string entry) {}
    virtual void NotifyInfoTipChanged(GameModel *sender) {}
    virtual void NotifyToolTipChanged(GameModel *sender) {}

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

    // --- The debug line overlay reads the stroke state ---
    friend class DebugLines;

public:
    // Stand-ins until the stroke code lands with the same names (it replaces them).
    static ui::Point lineSnapCoords(ui::Point point1, ui::Point point2);

private:
    bool drawSnap = false;
    ui::Point drawPoint1 = ui::Point(0, 0);
};
