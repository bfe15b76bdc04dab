/*
 * Draws a small two-state box and flips it on the press itself, without waiting for a release. The
 * enter and leave handlers only record hovering, which Draw reads to brighten the box. A click
 * changes the state first and then calls the owned action, so the action already reads the new
 * value.
 */
#include "ui/Checkbox.h"

#include <utility>

#include "graphics/Canvas.h"
#include "ui/Window.h"

namespace ui
{
Checkbox::Checkbox(Point position, Point size, std::string caption, std::string toolTip)
    : Component(position, size), Caption(std::move(caption)), ToolTipText(std::move(toolTip))
{
}

Checkbox::~Checkbox()
{
    delete Action;
}

void Checkbox::SetIcon(int icon)
{
    // Icon number 0 stands for no icon, and Draw then shows the caption again.
    Appearance.Icon = icon;
    IconPosition = Point(16, 3);
}

void Checkbox::SetAction(CheckboxAction *action)
{
    delete Action;
    Action = action;
}

void Checkbox::Draw(const Point &screenPos)
{
    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    if (CheckState)
        canvas->FillRect(x + 5, y + 5, 6, 6, 255, 255, 255, 255);
    if (MouseInside)
    {
        // Hovering adds a translucent centre square, so an unchecked box previews its mark; over
        // the opaque square of a checked box it changes nothing.
        canvas->DrawRect(x + 2, y + 2, 12, 12, 255, 255, 255, 255);
        canvas->FillRect(x + 5, y + 5, 6, 6, 255, 255, 255, 170);
    }
    else
        canvas->DrawRect(x + 2, y + 2, 12, 12, 255, 255, 255, 200);

    const int alpha = MouseInside ? 255 : 200;
    if (Appearance.Icon == 0)
        canvas->DrawText(x + 18, y + 4, Caption, 255, 255, 255, alpha);
    else
        canvas->DrawIcon(x + IconPosition.X, y + IconPosition.Y, Appearance.Icon, alpha, false);
}

void Checkbox::OnMouseHover(int x, int y)
{
    if (!ToolTipText.empty() && ParentWindow)
        ParentWindow->ToolTip(Position, ToolTipText);
}

void Checkbox::OnMouseEnter(int x, int y)
{
    MouseInside = true;
}

void Checkbox::OnMouseLeave(int x, int y)
{
    MouseInside = false;
}

void Checkbox::OnMouseUp(int x, int y, int button) {}

// The action may delete the box: nothing of it is touched afterwards.
void Checkbox::OnMouseClick(int x, int y, int button)
{
    CheckState = !CheckState;
    if (Action)
        Action->ActionCallback(this);
}
} // namespace ui
