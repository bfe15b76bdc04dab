/*
 * Ties the console's window to its history and to the command interpreter. A line entered in the
 * view comes back here, runs through the interpreter and goes into the model, which then has the
 * view rebuild its labels. The view and the model live as long as the controller, so closing the
 * console keeps both for the next showing.
 */
#include "screens/console/ConsoleController.h"

#include "screens/ControllerCallback.h"
#include "screens/console/ConsoleModel.h"
#include "screens/console/ConsoleView.h"
#include "scripting/CommandInterface.h"
#include "ui/Engine.h"

ConsoleController::ConsoleController(ControllerCallback *callback, CommandInterface *commandInterface)
    : callback(callback), commandInterface(commandInterface)
{
    consoleModel = new ConsoleModel();
    consoleView = new ConsoleView();
    consoleView->AttachController(this);
    // Registering builds the labels at once, so lines the model loaded from the preferences are on
    // the window from the start.
    consoleModel->AddObserver(consoleView);
}

ConsoleController::~ConsoleController()
{
    // The engine must not keep the window once it is deleted: closed when current,
    // taken off the stack when covered.
    if (!consoleView->CloseIfActive())
        ui::Engine::Instance().RemoveCoveredWindow(consoleView);
    delete callback;
    // Deleting the model stores the history. Its destructor calls no view, so the window can go
    // after it.
    delete consoleModel;
    delete consoleView;
}

void ConsoleController::EvaluateCommand(std::string command)
{
    if (command.empty())
    {
        CloseConsole();
        return;
    }
    // Loading opens the save's preview, which must not come up beneath the console.
    if (command.compare(0, 6, "!load ") == 0)
        CloseConsole();
    ConsoleCommand entry;
    entry.Command = command;
    entry.ReturnStatus = commandInterface->ExecuteCommand(command);
    // Read after ExecuteCommand, so that the answer belongs to the line just run.
    entry.ReturnValue = commandInterface->GetLastError();
    consoleModel->AddCommand(entry);
}

std::string ConsoleController::FormatCommand(std::string command)
{
    return commandInterface->FormatCommand(command);
}

void ConsoleController::NextCommand()
{
    const int index = consoleModel->GetCurrentCommandIndex();
    // The index may reach the number of entries, the fresh line: with 3 entries it stops at 3, not
    // 2.
    if (index < int(consoleModel->GetPreviousCommands().size()))
        consoleModel->SetCurrentCommandIndex(index + 1);
}

void ConsoleController::PreviousCommand()
{
    const int index = consoleModel->GetCurrentCommandIndex();
    if (index != 0)
        consoleModel->SetCurrentCommandIndex(index - 1);
}

void ConsoleController::CloseConsole()
{
    consoleView->CloseIfActive();
}

void ConsoleController::Exit()
{
    consoleView->CloseIfActive();
    if (callback)
        callback->ControllerExit();
    HasExited = true;
}

ui::Window *ConsoleController::GetView() const
{
    return consoleView;
}
