// What a button reports to its owner; the owner subclasses it and the button owns it.
#pragma once

namespace ui
{
class Button;

class ButtonAction
{
public:
    // A completed left click (or PerformAction from code).
    virtual void ActionCallback(Button *sender) {}
    // A completed right click.
    virtual void AltActionCallback(Button *sender) {}
    // The pointer entered the enabled button.
    virtual void MouseEnterCallback(Button *sender) {}
    virtual ~ButtonAction() = default;
};
} // namespace ui
