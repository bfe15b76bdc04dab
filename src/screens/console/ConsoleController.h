// The console screen's controller: it owns the history model and the window, runs each
// entered line through the game's interpreter and keeps the line with its answer. The
// game screen makes it once and keeps it, showing and closing the same window.
#pragma once

#include <string>

class CommandInterface;
class ConsoleModel;
class ConsoleView;
class ControllerCallback;
namespace ui
{
class Window;
}

class ConsoleController
{
public:
    // The callback may be null; the interpreter is not owned.
    ConsoleController(ControllerCallback *callback, CommandInterface *commandInterface);
    // Closes the window when it is current (takes it off the engine's stack when it is
    // covered), then deletes the callback, the model (which stores the history) and the
    // window.
    virtual ~ConsoleController();
    ConsoleController(const ConsoleController &) = delete;
    ConsoleController &operator=(const ConsoleController &) = delete;

    // An empty line closes the console; "!load " lines close it before they run; every
    // other line runs and enters the history with its status and answer.
    void EvaluateCommand(std::string command);
    // The line as the interpreter colours it.
    std::string FormatCommand(std::string command);
    // History walking: towards the fresh line and towards the oldest entry.
    void NextCommand();
    void PreviousCommand();
    // Takes the window off the engine when it is current; everything else stays.
    void CloseConsole();
    // Closes the window, runs the callback and sets HasExited.
    void Exit();
    ui::Window *GetView() const;

private:
    ControllerCallback *callback; // owned
    ConsoleView *consoleView;     // owned
    ConsoleModel *consoleModel;   // owned
    CommandInterface *commandInterface;

public:
    bool HasExited = false;
};
