/*
 * Builds, updates and draws the progress window. Each tick moves the animation and polls the task,
 * whose notifications come back into this object and set the texts, progress and done. OnDraw
 * works from those fields alone, and once done is set every tick tries to close the window.
 */
#include "tasks/TaskWindow.h"

#include <algorithm>

#include "graphics/Canvas.h"
#include "tasks/Task.h"
#include "ui/Label.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
constexpr int BlockWidth = 40;

ui::Label *LeftLabel(ui::Point position, ui::Point size, const std::string &text)
{
    ui::Label *label = new ui::Label(position, size, text);
    label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    label->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    return label;
}
} // namespace

TaskWindow::TaskWindow(std::string title, Task *task, bool closeWhenDone)
    : ui::Window(ui::Point(-1, -1), ui::Point(240, 60)), task(task), title(title), progress(0), blockPosition(0),
      done(false), closeWhenDone(closeWhenDone), statusLine(nullptr), progressText("0%")
{
    ui::Label *titleLabel = LeftLabel(ui::Point(4, 5), ui::Point(Size.X - 8, 15), title);
    titleLabel->TextColour = ui::ColourGold;
    AddComponent(titleLabel);

    statusLine = LeftLabel(ui::Point(4, 23), ui::Point(Size.X - 8, 15), "");
    AddComponent(statusLine);

    ShowIfInactive();
    // SetListener calls NotifyStatus before it returns, so statusLine must already exist.
    task->SetListener(this);
    task->Start();
}

TaskWindow::~TaskWindow()
{
    // Deleting the task joins a worker that is still running, so this can block until Work
    // returns.
    delete task;
}

void TaskWindow::NotifyStatus(Task *)
{
    statusLine->SetText(task->GetStatus());
}

void TaskWindow::NotifyProgress(Task *)
{
    progress = task->GetProgress();
    progressText = progress < 0 ? "Please wait..." : std::to_string(progress) + "%";
}

void TaskWindow::NotifyError(Task *)
{
    new ErrorMessage("Error", task->GetError());
    // An error ends the window even while the worker is still running: OnTick sees the flag and
    // starts trying to close.
    done = true;
}

void TaskWindow::NotifyDone(Task *)
{
    if (closeWhenDone)
        Exit();
    // The window still exists after Exit, which puts its deletion off until the event is over.
    done = true;
}

void TaskWindow::Exit()
{
    // If the window cannot close now, nothing is destroyed and a later tick tries again.
    if (CloseIfActive())
        DestroyAfterEvent();
}

void TaskWindow::OnTick(float dt)
{
    blockPosition += dt;
    if (blockPosition > 100)
        blockPosition = 0;
    task->Poll();
    if (done)
        Exit();
}

void TaskWindow::OnDraw()
{
    Canvas *canvas = GetCanvas();
    const int x = Position.X, y = Position.Y, w = Size.X, h = Size.Y;
    canvas->ClearRect(x - 2, y - 2, w + 3, h + 3);
    canvas->DrawRect(x, y, w, h, 255, 255, 255, 255);
    canvas->DrawLine(x, y + h - 17, x + w - 1, y + h - 17, 255, 255, 255, 255);

    const int barX = x + 2, barY = y + h - 15, barHeight = 13, barWidth = w - 4;
    const ui::Colour fill = ui::ColourGold;
    if (progress == -1)
    {
        // blockPosition is a percentage of the bar. With a window 240 wide the bar is 236:
        // position 90 gives offset 212.4, and 39 + 212.4 passes the end, so 24 pixels are drawn
        // there and the other 16 at the start.
        const float offset = blockPosition * float(barWidth) * 0.01f;
        const int start = int(offset + float(x + 2));
        if (float(BlockWidth - 1) + offset > float(barWidth))
        {
            // The block runs past the end: the rest of it starts the bar again.
            const int cut = int(float(barWidth + 1) - offset);
            canvas->FillRect(start, barY, cut, barHeight, fill.Red, fill.Green, fill.Blue, 255);
            canvas->FillRect(barX, barY, BlockWidth - cut, barHeight, fill.Red, fill.Green, fill.Blue, 255);
        }
        else
            canvas->FillRect(start, barY, BlockWidth, barHeight, fill.Red, fill.Green, fill.Blue, 255);
    }
    else if (progress > 0)
    {
        // Caps the bar only; progressText was made on arrival and keeps the reported number.
        if (progress > 100)
            progress = 100;
        const int width = std::clamp(int(float(progress) * 0.01f * float(barWidth)), 0, barWidth);
        canvas->FillRect(barX, barY, width, barHeight, fill.Red, fill.Green, fill.Blue, 255);
    }

    const int textX = x + (w - Canvas::TextWidth(progressText)) / 2;
    // From 50 on the bar has reached the centred text, so black replaces white to stay readable.
    const int shade = progress >= 50 ? 0 : 255;
    canvas->DrawText(textX, y + h - 13, progressText, shade, shade, shade, 255);
}
