// The pop-up of a drop-down: one button per option over a black rectangle. Choosing a
// button selects that option; Escape or a press outside closes it unchanged. Either
// way it deletes itself after the event that closed it.
#pragma once

#include <string>

#include "ui/Appearance.h"
#include "ui/ButtonAction.h"
#include "ui/Window.h"

namespace ui
{
class DropDown;

class DropDownWindow : public Window
{
public:
    // Selects the option of its text on the owner and reports it.
    class ItemSelectedAction : public ButtonAction
    {
    public:
        DropDownWindow *window;
        std::string option;

        ItemSelectedAction(DropDownWindow *window, std::string option);
        void ActionCallback(Button *sender) override;
    };

    DropDown *owner; // not owned
    ui::Appearance Appearance; // the drop-down's look, without its texture

    DropDownWindow(DropDown *owner, Point position, Point size);
    ~DropDownWindow() override;

    void OnDraw() override;
    // Any cause closes the pop-up without a change.
    void OnTryExit(ExitCause cause) override;
};
} // namespace ui
