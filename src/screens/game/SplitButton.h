// A button of the game window's bottom row whose right part acts as a second button: a
// press left of the split runs the left action, one right of it the right action, and
// each part has its own tool tip. While the split is hidden the whole button shows the
// right part's tip, but a press still picks its side by where it began.
#pragma once

#include <string>

#include "ui/Button.h"

class SplitButton;

// What a split button reports; the button owns it.
class SplitButtonAction
{
public:
    virtual void LeftActionCallback(SplitButton *sender) {}
    virtual void RightActionCallback(SplitButton *sender) {}
    virtual ~SplitButtonAction() = default;
};

class SplitButton : public ui::Button
{
public:
    bool rightDown = false; // the press began right of the split
    bool leftDown = false;  // the press began left of it
    bool showSplit = true;
    int splitPosition;              // the split's distance from the left edge
    std::string toolTip2;           // the right part's tip; ToolTipText is the left part's
    SplitButtonAction *splitActionCallback = nullptr; // owned

    SplitButton(ui::Point position, ui::Point size, std::string caption, std::string toolTip, std::string toolTip2,
                int split);
    ~SplitButton() override;

    // The button's layout with the text 3 pixels further right.
    void LayoutText(const std::string &text) override;
    // The button, then the split line while it is shown.
    void Draw(const ui::Point &screenPos) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseEnter(int x, int y) override;
    // Notes which side of the split the press began on.
    void OnMouseClick(int x, int y, int button) override;
    // The side's action, then the plain button behaviour.
    void OnMouseUnclick(int x, int y, int button) override;
    // Shows the tip of the side under x (button coordinates) through the parent window.
    virtual void ShowSplitToolTip(int x);

    void SetSplitActionCallback(SplitButtonAction *action);
    SplitButtonAction *GetSplitActionCallback() const { return splitActionCallback; }
    void SetShowSplit(bool split) { showSplit = split; }
    bool GetShowSplit() const { return showSplit; }
    void SetToolTips(std::string left, std::string right);
    void SetRightToolTip(std::string right) { toolTip2 = std::move(right); }
    const std::string &GetLeftToolTip() const { return ToolTipText; }
    const std::string &GetRightToolTip() const { return toolTip2; }
    // The tip a pointer at x (button coordinates) is shown.
    const std::string &ToolTipAt(int x) const;
};
