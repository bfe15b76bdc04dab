/*
 * Keeps the chosen stamp and ends the browser once. OpenSave only stores a copy; a later Update
 * finds it and calls Exit, so the window is not closed from within the call that made the choice.
 */
#include "screens/localbrowser/LocalBrowserController.h"

#include "client/SaveFile.h"
#include "screens/ControllerCallback.h"
#include "screens/localbrowser/LocalBrowserView.h"

LocalBrowserController::LocalBrowserController(ControllerCallback *callback)
    : view(new LocalBrowserView(this)), callback(callback)
{
}

LocalBrowserController::~LocalBrowserController()
{
    view->CloseIfActive();
    delete callback;
    delete openedStamp;
    delete view;
}

ui::Window *LocalBrowserController::GetView() const
{
    return view;
}

void LocalBrowserController::OpenSave(SaveFile *file)
{
    // A new choice replaces the former one, and null clears it. The file must not be the stamp
    // already kept here, which is deleted before the copy is made.
    delete openedStamp;
    openedStamp = file ? new SaveFile(*file) : nullptr;
}

void LocalBrowserController::Update()
{
    if (openedStamp)
        Exit();
}

void LocalBrowserController::Exit()
{
    if (HasExited)
        return;
    view->CloseIfActive();
    if (callback)
        callback->ControllerExit();
    HasExited = true;
}
