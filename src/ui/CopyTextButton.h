// A button that shows a text (a save's id), copies its caption to the clipboard when
// clicked with any mouse button and reports "Copied!" in a companion label, keeping
// its "copied" colours from then on.
#pragma once

#include "ui/Button.h"

namespace ui
{
class Label;

class CopyTextButton : public Button
{
public:
    Label *companionLabel; // not owned: a component of the same window

    CopyTextButton(Point position, Point size, std::string text, Label *companion);
    ~CopyTextButton() override;

    // Brightens the companion label.
    void OnMouseEnter(int x, int y) override;
    // Dims the companion label again.
    void OnMouseLeave(int x, int y) override;
    void OnMouseClick(int x, int y, int button) override;
};
} // namespace ui
