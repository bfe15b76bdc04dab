/*
 * Passes the options window's choices to the model, which changes the renderer and then notifies
 * the window, so the boxes follow the renderer's state and not the click itself.
 */
#include "screens/render/RenderController.h"

#include "screens/ControllerCallback.h"
#include "screens/render/RenderModel.h"
#include "screens/render/RenderView.h"

RenderController::RenderController(Renderer *renderer, ControllerCallback *callback) : callback(callback)
{
    view = new RenderView();
    model = new RenderModel();
    view->AttachController(this);
    // The view is registered before the renderer is known, so it first receives a null renderer
    // and zero modes; SetRenderer then sends it the real ones.
    model->AddObserver(view);
    model->SetRenderer(renderer);
}

RenderController::~RenderController()
{
    view->CloseIfActive();
    delete callback;
    delete model;
    delete view;
}

void RenderController::SetRenderMode(int renderMode)
{
    model->SetRenderMode(renderMode);
}

void RenderController::UnsetRenderMode(int renderMode)
{
    model->UnsetRenderMode(renderMode);
}

void RenderController::SetDisplayMode(int displayMode)
{
    model->SetDisplayMode(displayMode);
}

void RenderController::UnsetDisplayMode(int displayMode)
{
    model->UnsetDisplayMode(displayMode);
}

void RenderController::SetColourMode(int colourMode)
{
    model->SetColourMode(colourMode);
}

void RenderController::LoadRenderPreset(int index)
{
    model->ApplyRenderPreset(index);
}

void RenderController::Exit()
{
    if (HasExited)
        return;
    view->CloseIfActive();
    if (callback)
        callback->ControllerExit();
    HasExited = true;
}
