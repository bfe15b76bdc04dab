// The state of the render options screen: the game's Renderer, whose render, display
// and colour modes every operation changes directly; the screen keeps no settings of
// its own. Each change notifies every observing view of the part that changed.
#pragma once

#include <vector>

class Renderer;
class RenderView;

class RenderModel
{
public:
    RenderModel() = default;
    virtual ~RenderModel() = default;
    RenderModel(const RenderModel &) = delete;
    RenderModel &operator=(const RenderModel &) = delete;

    // Appends the view and sends it the renderer, then the render, display and colour
    // modes.
    void AddObserver(RenderView *observer);
    // Keeps the renderer (not owned) and sends every view the same four notifications.
    void SetRenderer(Renderer *renderer);
    Renderer *GetRenderer() const { return renderer; }

    // Each changes the renderer when there is one, and notifies either way.
    void SetRenderMode(int mode);
    void UnsetRenderMode(int mode);
    void SetDisplayMode(int mode);
    void UnsetDisplayMode(int mode);
    void SetColourMode(int mode);
    // The renderer's preset of that index (0 to 10): its render modes, display modes and
    // colour mode.
    void ApplyRenderPreset(int index);

    // The renderer's compiled words and colour mode; 0 without a renderer.
    unsigned GetRenderMode() const;
    unsigned GetDisplayMode() const;
    unsigned GetColourMode() const;

private:
    template <typename Notify> void NotifyObservers(Notify notify);
    void NotifyRendererChanged();
    void NotifyRenderChanged();
    void NotifyDisplayChanged();
    void NotifyColourChanged();

    Renderer *renderer = nullptr; // not owned
    std::vector<RenderView *> observers; // not owned
};
