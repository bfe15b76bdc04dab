// A small check box of fixed white look with a caption or an icon; any mouse button
// flips it and reports through the CheckboxAction it owns.
#pragma once

#include <string>

#include "ui/CheckboxAction.h"
#include "ui/Component.h"

namespace ui
{
class Checkbox : public Component
{
public:
    std::string Caption;
    std::string ToolTipText; // empty: none
    bool CheckState = false; // read and set directly by the owner
    bool MouseInside = false;
    CheckboxAction *Action = nullptr; // owned

    Checkbox(Point position, Point size, std::string caption = "", std::string toolTip = "");
    ~Checkbox() override;

    // White whatever the appearance colours and the enabled state.
    void Draw(const Point &screenPos) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseEnter(int x, int y) override;
    void OnMouseLeave(int x, int y) override;
    // Does nothing: a check box acts on the press.
    void OnMouseUp(int x, int y, int button) override;
    // Any button flips the state, then the action runs.
    void OnMouseClick(int x, int y, int button) override;

    void SetText(const std::string &text) { Caption = text; }
    const std::string &GetText() const { return Caption; }
    // The icon replaces the caption, at (16, 3).
    void SetIcon(int icon);
    // Deletes the previous action and keeps this one.
    void SetAction(CheckboxAction *action);
};
} // namespace ui
