// The square button that stands for one tool in the game window's tool strip and in the
// element search: the tool's icon or colour, a short caption, a border in the colour of
// the selection slot that holds the tool, and a glyph in the corner of favourite tools.
// Its owner's action reads GetSelectionState to learn which mouse button chose it.
#pragma once

#include <string>

#include "ui/Button.h"

class ToolButton : public ui::Button
{
public:
    // Slot 0 primary (left), 1 secondary (right), 2 tertiary (middle), 3 replace; -1 none.
    int currentSelection;
    std::string toolIdentifier;

    // Shows the first 7 characters of the caption, never shortened with an ellipsis.
    ToolButton(ui::Point position, ui::Point size, std::string caption, std::string toolIdentifier,
               std::string toolTip = "");
    ~ToolButton() override;

    void Draw(const ui::Point &screenPos) override;
    // Any release anywhere ends the press.
    void OnMouseUp(int x, int y, int button) override;
    // Any mouse button presses it.
    void OnMouseClick(int x, int y, int button) override;
    // A release over the pressed button: left selects slot 0, right 1, middle 2, then the
    // action runs. The action may delete the button, which is not touched afterwards.
    void OnMouseUnclick(int x, int y, int button) override;

    // Also gives the border the slot's colour.
    void SetSelectionState(int state);
    int GetSelectionState() const { return currentSelection; }

private:
    // The shown caption placed by the plain component layout.
    void LayoutShortCaption();
};
