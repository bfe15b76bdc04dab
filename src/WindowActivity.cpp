#include "WindowActivity.h"

#include "ui/Engine.h"

WindowActivity::WindowActivity(ui::Point position, ui::Point size) : ui::Window(position, size)
{
    ShowIfInactive();
}

void WindowActivity::Exit()
{
    Hide();
    ui::Engine &engine = ui::Engine::Instance();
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
