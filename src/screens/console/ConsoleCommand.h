// One line of the console's history: what was typed and what the interpreter answered.
#pragma once

#include <string>

struct ConsoleCommand
{
    std::string Command;     // the line as typed
    int ReturnStatus = 0;    // ExecuteCommand's result; 0 for lines loaded from the preferences
    std::string ReturnValue; // GetLastError after the line ran; empty for loaded lines
};
