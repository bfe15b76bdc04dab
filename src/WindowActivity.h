// An activity that is a toolkit window; it shows itself as soon as it is made.
#pragma once

#include "Activity.h"
#include "ui/Window.h"

class WindowActivity : public ui::Window, public Activity
{
public:
    // A position of −1 on an axis centres the window there. The window is the engine's
    // current one before the subclass's constructor body runs.
    WindowActivity(ui::Point position, ui::Point size);

    // Hides the activity (through the virtual table) and deletes it after the event under
    // way; a covered activity is first taken off the engine's stack.
    void Exit() override;
    void Show() override;
    void Hide() override;
};
