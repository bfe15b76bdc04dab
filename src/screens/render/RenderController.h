// The render options screen's controller: it owns the model and the window and
// forwards the window's choices to the model, which acts on the game's Renderer.
#pragma once

class ControllerCallback;
class Renderer;
class RenderModel;
class RenderView;

class RenderController
{
public:
    // The callback may be null.
    RenderController(Renderer *renderer, ControllerCallback *callback);
    // Closes the window when it is showing, then deletes the callback, the model and
    // the window.
    virtual ~RenderController();
    RenderController(const RenderController &) = delete;
    RenderController &operator=(const RenderController &) = delete;

    void SetRenderMode(int renderMode);
    void UnsetRenderMode(int renderMode);
    void SetDisplayMode(int displayMode);
    void UnsetDisplayMode(int displayMode);
    void SetColourMode(int colourMode);
    void LoadRenderPreset(int index);

    // The window, for the caller to show.
    RenderView *GetView() const { return view; }
    // Closes the window, runs the callback and sets HasExited. Only the first call acts:
    // a press right of the window is both the window's press and a click outside it.
    void Exit();

    bool HasExited = false;

private:
    RenderView *view;
    RenderModel *model;
    ControllerCallback *callback;
};
