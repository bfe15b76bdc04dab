#include "ui/Button.h"

#include <algorithm>
#include <utility>

#include "graphics/Canvas.h"

namespace ui
{
Button::Button(Point position, Point size, std::string caption, std::string toolTip)
    : Component(position, size), Caption(std::move(caption)), ToolTipText(std::move(toolTip))
{
    LayoutText(Caption);
}

Button::~Button()
{
    delete Action;
}

void Button::LayoutText(const std::string &text)
{
    DisplayText = text;
    const bool hasIcon = Appearance.Icon != 0;
    if (!DisplayText.empty() && Canvas::TextWidth(DisplayText) > Size.X - (hasIcon ? 22 : 0))
    {
        const int cut = Canvas::CharIndexAtX(DisplayText, Size.X - (hasIcon ? 38 : 22));
        DisplayText = DisplayText.substr(0, size_t(std::max(cut, 0))) + "...";
    }
    Component::LayoutText(DisplayText);
}

void Button::PerformAction()
{
    if (Enabled && Action)
        Action->ActionCallback(this);
}

void Button::PerformAltAction()
{
    if (Enabled && Action)
        Action->AltActionCallback(this);
}

void Button::SetText(const std::string &text)
{
    Caption = text;
    LayoutText(Caption);
}

void Button::SetIcon(int icon)
{
    Appearance.Icon = icon;
    LayoutText(Caption);
}

void Button::SetTogglable(bool togglable)
{
    Togglable = togglable;
    ToggleState = false;
}

void Button::SetAction(ButtonAction *action)
{
    delete Action;
    Action = action;
}
} // namespace ui
