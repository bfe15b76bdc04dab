/*
 * Lays out, draws and handles a push button with an optional icon, a toggle state and an owned
 * action. Text and icon changes go through LayoutText, which fits the caption to the width; Draw
 * repeats this when the layout is marked invalid. The mouse handlers keep the hover and press
 * flags, from which Draw picks its colours, and a press followed by a release on the button runs
 * the action.
 */
#include "ui/Button.h"

#include <algorithm>
#include <utility>

#include "graphics/Canvas.h"
#include "ui/Window.h"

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
    // Only DisplayText is shortened; Caption keeps the full text for the next layout.
    DisplayText = text;
    const bool hasIcon = Appearance.Icon != 0;
    // An icon takes 22 pixels. At width 100 with an icon, text up to 78 fits; longer text is cut
    // at 62, which leaves 16 for the dots.
    if (!DisplayText.empty() && Canvas::TextWidth(DisplayText) > Size.X - (hasIcon ? 22 : 0))
    {
        const int cut = Canvas::CharIndexAtX(DisplayText, Size.X - (hasIcon ? 38 : 22));
        // A negative index would turn into a huge size_t and keep the whole text; with the floor
        // of zero just the dots remain.
        DisplayText = DisplayText.substr(0, size_t(std::max(cut, 0))) + "...";
    }
    Component::LayoutText(DisplayText);
}

namespace
{
// Light backgrounds take the inverted icon colouring.
bool IsLight(Colour background)
{
    // Green counts most and blue least: a grey of 100 gives 600 and is light, a grey of 90 gives
    // 540 and is not.
    return 2 * background.Red + 3 * background.Green + background.Blue > 544;
}
} // namespace

void Button::Draw(const Point &screenPos)
{
    if (!LayoutValid)
    {
        LayoutText(Caption);
        LayoutValid = true;
    }

    Colour background = Appearance.BackgroundNormal;
    Colour text = Appearance.TextNormal;
    Colour border = Appearance.BorderNormal;
    // The order sets the priority: disabled beats pressed or toggled on, and both beat hover.
    if (!Enabled)
    {
        background = Appearance.BackgroundDisabled;
        text = Appearance.TextDisabled;
        border = Appearance.BorderDisabled;
    }
    else if (Pressed || (Togglable && ToggleState))
    {
        background = Appearance.BackgroundActive;
        text = Appearance.TextActive;
        border = Appearance.BorderActive;
    }
    else if (MouseInside)
    {
        background = Appearance.BackgroundHover;
        text = Appearance.TextHover;
        border = Appearance.BorderHover;
    }

    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    // The last pixel inside the button, not one past it: x = 10 with width 50 gives 59.
    const int right = x + Size.X - 1;
    const int bottom = y + Size.Y - 1;
    canvas->FillRect(x + 1, y + 1, Size.X - 2, Size.Y - 2, background.Red, background.Green, background.Blue,
                     background.Alpha);

    const ui::Appearance &look = Appearance;
    auto line = [&](int x1, int y1, int x2, int y2) {
        canvas->DrawLine(x1, y1, x2, y2, border.Red, border.Green, border.Blue, border.Alpha);
    };
    // Four sides of exactly 1 are drawn as one rectangle; otherwise each nonzero side gets its own
    // line.
    if (look.BorderSideTop == 1 && look.BorderSideRight == 1 && look.BorderSideBottom == 1 && look.BorderSideLeft == 1)
        canvas->DrawRect(x, y, Size.X, Size.Y, border.Red, border.Green, border.Blue, border.Alpha);
    else
    {
        if (look.BorderSideTop)
            line(x, y, right, y);
        if (look.BorderSideBottom)
            line(x, bottom, right, bottom);
        if (look.BorderSideLeft)
            line(x, y, x, bottom);
        if (look.BorderSideRight)
            line(right, y, right, bottom);
    }

    canvas->DrawText(x + TextPosition.X, y + TextPosition.Y, DisplayText, text.Red, text.Green, text.Blue, text.Alpha);
    if (look.Icon)
        canvas->DrawIcon(x + IconPosition.X, y + IconPosition.Y, look.Icon, Enabled ? 255 : 180, IsLight(background));
}

void Button::OnMouseHover(int x, int y)
{
    if (Enabled && !ToolTipText.empty() && ParentWindow)
        ParentWindow->ToolTip(Position, ToolTipText);
}

void Button::OnMouseEnter(int x, int y)
{
    MouseInside = true;
    if (Enabled && Action)
        Action->MouseEnterCallback(this);
}

void Button::OnMouseLeave(int x, int y)
{
    MouseInside = false;
    // Dragging out cancels the press, so a left release after coming back does not run the action.
    Pressed = false;
}

void Button::OnMouseUp(int x, int y, int button)
{
    // OnMouseUnclick has to run before this for the same release, or it finds both flags cleared.
    Pressed = false;
    AltPressed = false;
}

void Button::OnMouseClick(int x, int y, int button)
{
    if (!Enabled)
        return;
    if (button == 1)
        Pressed = true;
    else if (button == 3)
        AltPressed = true;
}

// The action may close the window or delete this button: nothing of the button is
// touched after it.
void Button::OnMouseUnclick(int x, int y, int button)
{
    if (button == 1 && Pressed)
    {
        // Flipped before the action runs, so the callback reads the new state.
        if (Togglable)
            ToggleState = !ToggleState;
        Pressed = false;
        PerformAction();
    }
    else if (button == 3 && AltPressed)
    {
        AltPressed = false;
        PerformAltAction();
    }
}

void Button::PerformAction()
{
    // Checked again here because the button may have been disabled between press and release.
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
    // An icon changes the room left for the text, so the caption is fitted again.
    LayoutText(Caption);
}

void Button::SetTogglable(bool togglable)
{
    Togglable = togglable;
    // Changing the mode in either direction starts from the off state.
    ToggleState = false;
}

void Button::SetAction(ButtonAction *action)
{
    delete Action;
    // The button owns the new action; null is allowed and leaves clicks without effect.
    Action = action;
}
} // namespace ui
