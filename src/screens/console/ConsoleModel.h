// The console's history: at most 25 lines, oldest first, and the position shown in the
// input line. The commands are loaded from the preference "Console.History" when the
// model is made and stored back when it is destroyed; return texts are not kept.
#pragma once

#include <deque>
#include <vector>

#include "screens/console/ConsoleCommand.h"

class ConsoleView;

class ConsoleModel
{
public:
    static constexpr int MaxHistory = 25;

    // The newest 25 stored lines in their stored order; the index on the fresh line.
    ConsoleModel();
    // Stores the commands, oldest first, under "Console.History".
    virtual ~ConsoleModel();
    ConsoleModel(const ConsoleModel &) = delete;
    ConsoleModel &operator=(const ConsoleModel &) = delete;

    int GetCurrentCommandIndex() const { return currentCommandIndex; }
    // Every view shows the entry at the index (the number of entries: the fresh line).
    void SetCurrentCommandIndex(int index);
    // The entry at the index, or an empty one on the fresh line.
    ConsoleCommand GetCurrentCommand() const;
    std::deque<ConsoleCommand> GetPreviousCommands() const { return previousCommands; }
    // Appends the entry as the newest, dropping the oldest beyond 25; the index goes to
    // the fresh line and every view rebuilds its history labels.
    void AddCommand(ConsoleCommand command);
    // The view rebuilds its history labels at once.
    void AddObserver(ConsoleView *observer);

private:
    int currentCommandIndex = 0;
    std::vector<ConsoleView *> observers; // not owned
    std::deque<ConsoleCommand> previousCommands;
};
