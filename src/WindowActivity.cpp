#include "WindowActivity.h"

#include "ui/Engine.h"

WindowActivity::WindowActivity(ui::Point position, ui::Point size) : ui::Window(position, size)
{
    ShowIfInactive();
}

void WindowActivity::Exit()
{
    ui::Engine &engine = ui::Engine::Instance();
    // A second Exit in the same event: the engine already deletes it.
    if (engine.DeletionPending(this))
        return;
    Hide();
    // A Hide that left the window showing must not leave the engine a deleted window.
    if (engine.CurrentWindow == this)
        CloseIfActive();
    if (engine.RemoveCoveredWindow(this))
    {
        // Covered, so no dispatch of its own will delete it; the engine does once the
        // event under way (which may be this window's own) has been dispatched.
        StopDispatch();
        engine.DeleteAfterEvent(this);
        return;
    }
    DestroyAfterEvent();
}

void WindowActivity::Show()
{
    ShowIfInactive();
}

void WindowActivity::Hide()
{
    CloseIfActive();
}
