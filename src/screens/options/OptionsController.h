// The options screen's controller: it owns the model and the window, forwards the
// window's changes to the model, checks the desktop before doubling the window size,
// and applies the 3D depth only when the screen closes.
#pragma once

class ControllerCallback;
class GameModel;
class OptionsModel;
class OptionsView;
namespace ui
{
class Window;
}

class OptionsController
{
public:
    // Keeps the game model and takes the callback; the depth to apply starts as the
    // engine's.
    OptionsController(GameModel *gameModel, ControllerCallback *callback);
    // Closes the window when it is showing, then deletes the model, the window and the
    // callback.
    virtual ~OptionsController();
    OptionsController(const OptionsController &) = delete;
    OptionsController &operator=(const OptionsController &) = delete;

    void SetHeatSimulation(bool state);
    void SetAmbientHeatSimulation(bool state);
    void SetNewtonianGravity(bool state);
    void SetWaterEqualisation(bool state);
    void SetAirMode(int airMode);
    void SetGravityMode(int gravityMode);
    void SetEdgeMode(int edgeMode);
    // Doubling is refused, with an error message and a fall-back to scale 1, on a desktop
    // smaller than twice the engine's screen in either direction.
    void SetScale(bool doubleSize);
    void SetFullscreen(bool fullscreen);
    void SetFastQuit(bool fastQuit);
    void SetShowAvatars(bool showAvatars);
    // Kept until Exit applies it.
    void SetDepth3D(int depth);

    ui::Window *GetView() const;
    // Closes the window, applies the depth (hiding the pointer for any depth but 0),
    // runs the callback and sets HasExited. Only the first call acts.
    void Exit();

    bool HasExited = false;

private:
    GameModel *gameModel; // not owned
    OptionsView *view;
    OptionsModel *model;
    ControllerCallback *callback; // may be null
    int depth3d;
};
