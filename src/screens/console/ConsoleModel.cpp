/*
 * Keeps the console's recent lines in the preferences between sessions and tells the views about
 * changes. Adding a line makes the views rebuild their labels, while moving the index makes them
 * refresh the input line. The index runs from 0, the oldest entry, to the number of entries, which
 * stands for the fresh line.
 */
#include "screens/console/ConsoleModel.h"

#include <string>
#include <utility>

#include <json/json.h>

#include "client/Client.h"
#include "screens/console/ConsoleView.h"

namespace
{
const char *const HistoryKey = "Console.History";
}

ConsoleModel::ConsoleModel()
{
    // A missing key or a value of another type reads as an empty list.
    const std::vector<std::string> stored = Client::Instance().GetPrefStringArray(HistoryKey);
    // Walking back from the newest and pushing to the front keeps the stored order: of 30 stored
    // lines the last 25 stay, and the index ends at 25.
    for (auto line = stored.rbegin(); line != stored.rend() && int(previousCommands.size()) < MaxHistory; ++line)
    {
        previousCommands.push_front(ConsoleCommand{*line, 0, ""});
        currentCommandIndex = int(previousCommands.size());
    }
}

ConsoleModel::~ConsoleModel()
{
    std::vector<Json::Value> commands;
    for (const ConsoleCommand &entry : previousCommands)
        commands.emplace_back(entry.Command);
    Client::Instance().SetPrefArray(HistoryKey, std::move(commands));
}

void ConsoleModel::SetCurrentCommandIndex(int index)
{
    currentCommandIndex = index;
    for (ConsoleView *observer : observers)
        observer->ShowCurrentCommand(this);
}

ConsoleCommand ConsoleModel::GetCurrentCommand() const
{
    // On the fresh line the index equals the size, which must not be used as a subscript.
    if (currentCommandIndex >= 0 && currentCommandIndex < int(previousCommands.size()))
        return previousCommands[currentCommandIndex];
    return ConsoleCommand{};
}

void ConsoleModel::AddCommand(ConsoleCommand command)
{
    previousCommands.push_back(std::move(command));
    if (int(previousCommands.size()) > MaxHistory)
        previousCommands.pop_front();
    // Taken after the trimming, so a full history gives 25 again, not 26.
    currentCommandIndex = int(previousCommands.size());
    for (ConsoleView *observer : observers)
        observer->RebuildHistoryLabels(this);
}

void ConsoleModel::AddObserver(ConsoleView *observer)
{
    observers.push_back(observer);
    observer->RebuildHistoryLabels(this);
}
