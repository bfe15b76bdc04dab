// The console window: a translucent strip of 1617 by 150 at the top of the frame, the
// input line along its bottom, coloured as it is typed, and above it the newest eight
// history lines, each with its answer in the right half. Return runs the line, Up and
// Down walk the history, Escape and the backquote close the console (shift and the
// backquote type a tilde).
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Window.h"

class ConsoleController;
class ConsoleModel;
namespace ui
{
class Label;
class Textbox;
}

class ConsoleView : public ui::Window
{
public:
    ConsoleView();
    ~ConsoleView() override;

    void AttachController(ConsoleController *newController) { controller = newController; }

    // The input line shows the model's current entry, coloured.
    void ShowCurrentCommand(ConsoleModel *sender);
    // New labels for the newest entries that fit above the input line, newest lowest.
    void RebuildHistoryLabels(ConsoleModel *sender);
    void DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    // The dimmed strip and the two white lines, beneath the components.
    void OnDraw() override;

    ConsoleController *controller = nullptr; // not owned
    ui::Textbox *commandField;               // a component of the window
    std::vector<ui::Label *> commandList;    // the history labels now on the window
};
