/*
 * A button with two halves, divided at an x offset from its left edge. A press records which half
 * was hit, and the release runs that half's action; hovering picks the tooltip by the same offset.
 */
#include "screens/game/SplitButton.h"

#include <utility>

#include "graphics/Canvas.h"
#include "ui/Window.h"

SplitButton::SplitButton(ui::Point position, ui::Point size, std::string caption, std::string toolTip,
                         std::string toolTip2, int split)
    : ui::Button(position, size, std::move(caption), std::move(toolTip)), splitPosition(split),
      toolTip2(std::move(toolTip2))
{
    // The base constructor laid the text out with its own rule.
    LayoutText(Caption);
}

SplitButton::~SplitButton()
{
    delete splitActionCallback;
}

void SplitButton::LayoutText(const std::string &text)
{
    ui::Button::LayoutText(text);
    // Shifts the text 3 pixels right of where the base layout puts it.
    TextPosition.X += 3;
}

void SplitButton::Draw(const ui::Point &screenPos)
{
    ui::Button::Draw(screenPos);
    if (!showSplit)
        return;
    const int x = screenPos.X + splitPosition;
    // The line stops one pixel short of both edges: at height 16 it covers rows 1 to 14.
    GetCanvas()->DrawLine(x, screenPos.Y + 1, x, screenPos.Y + Size.Y - 2, 180, 180, 180, 255);
}

const std::string &SplitButton::ToolTipAt(int x) const
{
    // While the split is hidden the second tip serves the whole button.
    return x < splitPosition && showSplit ? ToolTipText : toolTip2;
}

void SplitButton::ShowSplitToolTip(int x)
{
    const std::string &tip = ToolTipAt(x);
    if (Enabled && !tip.empty() && ParentWindow)
        ParentWindow->ToolTip(Position, tip);
}

void SplitButton::OnMouseHover(int x, int y)
{
    ShowSplitToolTip(x);
}

void SplitButton::OnMouseEnter(int x, int y)
{
    MouseInside = true;
    ShowSplitToolTip(x);
}

void SplitButton::OnMouseClick(int x, int y, int button)
{
    ui::Button::OnMouseClick(x, y, button);
    // The half is fixed at the press, so sliding over the divider before release does not change
    // the action. With a split at 19, x 18 is left and 19 is right.
    leftDown = x < splitPosition;
    rightDown = !leftDown;
}

void SplitButton::OnMouseUnclick(int x, int y, int button)
{
    // Runs before the base handler, so Pressed still has its value from before the release was
    // handled.
    if (Pressed && Enabled && splitActionCallback)
    {
        if (leftDown)
            splitActionCallback->LeftActionCallback(this);
        else if (rightDown)
            splitActionCallback->RightActionCallback(this);
    }
    ui::Button::OnMouseUnclick(x, y, button);
}

void SplitButton::SetSplitActionCallback(SplitButtonAction *action)
{
    // The button owns its action and deletes the previous one, so the new action must be a
    // different object.
    delete splitActionCallback;
    splitActionCallback = action;
}

void SplitButton::SetToolTips(std::string left, std::string right)
{
    ToolTipText = std::move(left);
    toolTip2 = std::move(right);
}
