// What a drop-down reports to its owner when an option is chosen; the owner subclasses
// it and the drop-down owns it.
#pragma once

#include <string>
#include <utility>

namespace ui
{
class DropDown;

class DropDownAction
{
public:
    // An option was chosen from the pop-up (text and value).
    virtual void OptionChangedCallback(DropDown *sender, std::pair<std::string, int> option) {}
    virtual ~DropDownAction() = default;
};
} // namespace ui
