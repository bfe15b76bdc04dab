// What a check box reports to its owner; the owner subclasses it and the box owns it.
#pragma once

namespace ui
{
class Checkbox;

class CheckboxAction
{
public:
    // The state has just flipped.
    virtual void ActionCallback(Checkbox *sender) {}
    virtual ~CheckboxAction() = default;
};
} // namespace ui
