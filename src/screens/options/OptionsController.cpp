/*
 * Stands between the options window and its model. Most changes pass straight to the model, which
 * applies them at once and notifies the window. The double size is checked here first, and the 3D
 * depth is held back until Exit.
 */
#include "screens/options/OptionsController.h"

#include "FrontEnd.h"
#include "screens/ControllerCallback.h"
#include "screens/options/OptionsModel.h"
#include "screens/options/OptionsView.h"
#include "ui/Engine.h"
#include "ui/dialogues/ErrorMessage.h"

OptionsController::OptionsController(GameModel *gameModel, ControllerCallback *callback)
    : gameModel(gameModel), callback(callback), depth3d(ui::Engine::Instance().Depth3d)
{
    view = new OptionsView();
    model = new OptionsModel(gameModel);
    // Adding the view makes the model send it the settings at once, so the view must be fully
    // built by now. The controller is attached only afterwards, so that first refresh must not
    // depend on it.
    model->AddObserver(view);
    view->AttachController(this);
}

OptionsController::~OptionsController()
{
    // The window is closed while it, the model and the callback still exist.
    view->CloseIfActive();
    delete model;
    delete view;
    delete callback;
}

void OptionsController::SetHeatSimulation(bool state)
{
    model->SetHeatSimulation(state);
}

void OptionsController::SetAmbientHeatSimulation(bool state)
{
    model->SetAmbientHeatSimulation(state);
}

void OptionsController::SetNewtonianGravity(bool state)
{
    model->SetNewtonianGravity(state);
}

void OptionsController::SetWaterEqualisation(bool state)
{
    model->SetWaterEqualisation(state);
}

void OptionsController::SetAirMode(int airMode)
{
    model->SetAirMode(airMode);
}

void OptionsController::SetGravityMode(int gravityMode)
{
    model->SetGravityMode(gravityMode);
}

void OptionsController::SetEdgeMode(int edgeMode)
{
    model->SetEdgeMode(edgeMode);
}

void OptionsController::SetScale(bool doubleSize)
{
    const ui::Engine &engine = ui::Engine::Instance();
    // Both directions must fit. An engine screen 600 wide needs a desktop at least 1200 wide;
    // exactly 1200 is accepted.
    if (doubleSize && (engine.MaxWidth < engine.Width * 2 || engine.MaxHeight < engine.Height * 2))
    {
        new ErrorMessage("Screen resolution error", "Your screen size is too small to use this scale mode.");
        doubleSize = false;
    }
    // Also called after a refusal: the model's notification is what clears the box the user has
    // just ticked.
    model->SetScale(doubleSize);
}

void OptionsController::SetFullscreen(bool fullscreen)
{
    model->SetFullscreen(fullscreen);
}

void OptionsController::SetFastQuit(bool fastQuit)
{
    model->SetFastQuit(fastQuit);
}

void OptionsController::SetShowAvatars(bool showAvatars)
{
    model->SetShowAvatars(showAvatars);
}

void OptionsController::SetDepth3D(int depth)
{
    depth3d = depth;
}

ui::Window *OptionsController::GetView() const
{
    return view;
}

void OptionsController::Exit()
{
    // Escape, a click outside and "OK" can each arrive; the callback runs once.
    if (HasExited)
        return;
    view->CloseIfActive();
    // The depth was only stored here while the user typed, so this is where the engine first
    // receives it.
    ui::Engine::Instance().Depth3d = depth3d;
    SetCursorVisible(depth3d == 0 ? 1 : 0);
    if (callback)
        callback->ControllerExit();
    HasExited = true;
}
