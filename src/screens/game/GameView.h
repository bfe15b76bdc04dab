// The game screen's window: the whole frame, showing the simulation and turning the
// pointer into brush strokes.
#pragma once

#include <string>

#include "ui/Window.h"

class GameController;
class GameModel;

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

private:
    GameController *controller;
    // The slot of the stroke under way, −1 for none.
    int strokeSlot = -1;
    int lastX = 0;
    int lastY = 0;
};
