/*
 * Applies mode changes straight to the renderer and then tells the views to read the result back.
 * A notification carries the model and not the new value, so a view calls the getters and sees
 * what the renderer ended up with. Without a renderer the setters change nothing, and the views
 * read zeros.
 */
#include "screens/render/RenderModel.h"

#include "graphics/Renderer.h"
#include "screens/render/RenderView.h"

// Calls the views at once, in the order they were added. A notification must not add an observer,
// because growing the vector would invalidate the loop running over it.
template <typename Notify> void RenderModel::NotifyObservers(Notify notify)
{
    for (RenderView *observer : observers)
        notify(observer);
}

void RenderModel::NotifyRendererChanged()
{
    NotifyObservers([this](RenderView *view) { view->NotifyRendererChanged(this); });
}

void RenderModel::NotifyRenderChanged()
{
    NotifyObservers([this](RenderView *view) { view->NotifyRenderChanged(this); });
}

void RenderModel::NotifyDisplayChanged()
{
    NotifyObservers([this](RenderView *view) { view->NotifyDisplayChanged(this); });
}

void RenderModel::NotifyColourChanged()
{
    NotifyObservers([this](RenderView *view) { view->NotifyColourChanged(this); });
}

void RenderModel::AddObserver(RenderView *observer)
{
    observers.push_back(observer);
    observer->NotifyRendererChanged(this);
    observer->NotifyRenderChanged(this);
    observer->NotifyDisplayChanged(this);
    observer->NotifyColourChanged(this);
}

void RenderModel::SetRenderer(Renderer *newRenderer)
{
    // Stored before the notifications, since the views fetch the pointer and the modes back
    // through this model while they run.
    renderer = newRenderer;
    NotifyRendererChanged();
    NotifyRenderChanged();
    NotifyDisplayChanged();
    NotifyColourChanged();
}

void RenderModel::SetRenderMode(int mode)
{
    if (renderer)
        renderer->AddRenderMode(unsigned(mode));
    NotifyRenderChanged();
}

void RenderModel::UnsetRenderMode(int mode)
{
    if (renderer)
        renderer->RemoveRenderMode(unsigned(mode));
    NotifyRenderChanged();
}

void RenderModel::SetDisplayMode(int mode)
{
    if (renderer)
        renderer->AddDisplayMode(unsigned(mode));
    NotifyDisplayChanged();
}

void RenderModel::UnsetDisplayMode(int mode)
{
    if (renderer)
        renderer->RemoveDisplayMode(unsigned(mode));
    NotifyDisplayChanged();
}

void RenderModel::SetColourMode(int mode)
{
    if (renderer)
        renderer->SetColourMode(unsigned(mode));
    NotifyColourChanged();
}

void RenderModel::ApplyRenderPreset(int index)
{
    // An index of -1 or of RENDER_PRESET_COUNT leaves the renderer as it is; the notifications
    // below then just repeat the current modes.
    if (renderer && index >= 0 && index < RENDER_PRESET_COUNT)
    {
        const RenderPreset preset = renderer->renderPresets[index];
        renderer->SetRenderModes(preset.RenderModes);
        renderer->SetDisplayModes(preset.DisplayModes);
        renderer->SetColourMode(preset.ColourMode);
    }
    NotifyRenderChanged();
    NotifyDisplayChanged();
    NotifyColourChanged();
}

unsigned RenderModel::GetRenderMode() const
{
    return renderer ? renderer->renderMode : 0;
}

unsigned RenderModel::GetDisplayMode() const
{
    return renderer ? renderer->displayMode : 0;
}

unsigned RenderModel::GetColourMode() const
{
    return renderer ? renderer->GetColourMode() : 0;
}
