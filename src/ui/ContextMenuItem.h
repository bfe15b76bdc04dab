// One entry of a component's context menu.
#pragma once

#include <string>

namespace ui
{
struct ContextMenuItem
{
    int ID;           // what the owner receives when it is chosen
    std::string Text; // the caption
    bool Enabled;     // a disabled item is shown but cannot be chosen

    ContextMenuItem(int id, std::string text, bool enabled) : ID(id), Text(std::move(text)), Enabled(enabled) {}
};
} // namespace ui
