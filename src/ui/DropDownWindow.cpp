/*
 * Carries a choice from the pop-up back to its drop-down, then disposes of the pop-up. An item's
 * action closes the window, updates the selection and only then informs the owner, whose callback
 * thus sees the new selection. Destruction waits until the event is over, because the running
 * action belongs to a button of this window.
 */
#include "ui/DropDownWindow.h"

#include <utility>

#include "graphics/Canvas.h"
#include "ui/DropDown.h"

namespace ui
{
DropDownWindow::ItemSelectedAction::ItemSelectedAction(DropDownWindow *window, std::string option)
    : window(window), option(std::move(option))
{
}

void DropDownWindow::ItemSelectedAction::ActionCallback(Button *sender)
{
    DropDownWindow *popup = window;
    DropDown *dropDown = popup->owner;
    popup->CloseIfActive();
    dropDown->SelectByText(option);
    if (dropDown->action)
        for (const DropDown::Option &candidate : dropDown->options)
            if (candidate.first == option)
            {
                // The option is passed by value and the loop ends right after, so the callback may
                // change the option list.
                dropDown->action->OptionChangedCallback(dropDown, candidate);
                break;
            }
    popup->DestroyAfterEvent();
}

DropDownWindow::DropDownWindow(DropDown *owner, Point position, Point size)
    : Window(position, size), owner(owner), Appearance(owner->Appearance)
{
    Appearance.SetTexture(nullptr);
}

DropDownWindow::~DropDownWindow() = default;

void DropDownWindow::OnDraw()
{
    GetCanvas()->ClearRect(Position.X, Position.Y, Size.X, Size.Y);
}

void DropDownWindow::OnTryExit(ExitCause cause)
{
    // Every exit cause closes the pop-up without changing the selection.
    CloseIfActive();
    DestroyAfterEvent();
}
} // namespace ui
