// The standard modal progress window: it owns one task, starts it, polls it from its
// tick, shows the title, the task's status and a progress bar, opens an error dialogue
// when the task reports an error, and closes itself once the task is done and the
// window is the current one again.
#pragma once

#include <string>

#include "tasks/TaskListener.h"
#include "ui/Window.h"

namespace ui
{
class Label;
}

class Task;

class TaskWindow : public ui::Window, public TaskListener
{
public:
    Task *task; // owned
    std::string title;
    int progress;        // the progress last reported; a negative value is unknown
    float blockPosition; // where the unknown-progress block is, 0 to 100
    bool done;
    bool closeWhenDone;
    ui::Label *statusLine; // a component of the window
    std::string progressText;

    // Shows itself, listens to the task and starts it.
    TaskWindow(std::string title, Task *task, bool closeWhenDone = true);
    ~TaskWindow() override;

    void OnTick(float dt) override;
    void OnDraw() override;

    void NotifyStatus(Task *task) override;
    void NotifyDone(Task *task) override;
    void NotifyProgress(Task *task) override;
    void NotifyError(Task *task) override;
    // Closes and deletes the window after the event, when it is the current one.
    virtual void Exit();
};
