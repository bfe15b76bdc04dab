// The toolkit's push button, optionally a toggle button, with a caption shortened to
// fit, an optional icon, a tool tip and a state-dependent look; it reports to its owner
// through a ButtonAction it owns.
#pragma once

#include <string>

#include "ui/ButtonAction.h"
#include "ui/Component.h"

namespace ui
{
class Button : public Component
{
public:
    std::string Caption;
    std::string ToolTipText; // empty: none
    std::string DisplayText; // the caption as drawn, shortened by LayoutText
    bool Pressed = false;    // the left button went down on it and has not been released
    bool AltPressed = false; // the same for the right button
    bool MouseInside = false;
    bool Togglable = false;
    bool ToggleState = false;
    ButtonAction *Action = nullptr; // owned

    Button(Point position, Point size, std::string caption = "", std::string toolTip = "");
    ~Button() override;

    // Shortens the text to the button's width (ending in "...") and places it.
    void LayoutText(const std::string &text) override;
    void Draw(const Point &screenPos) override;
    // Asks the window for the tool tip while enabled.
    void OnMouseHover(int x, int y) override;
    void OnMouseEnter(int x, int y) override;
    // Forgets a left press (a right press stays armed).
    void OnMouseLeave(int x, int y) override;
    // Any release anywhere in the window: a press released elsewhere does nothing.
    void OnMouseUp(int x, int y, int button) override;
    // Left and right presses arm the button while it is enabled.
    void OnMouseClick(int x, int y, int button) override;
    // A release on the armed button: a toggle flips before the action runs.
    void OnMouseUnclick(int x, int y, int button) override;

    // ActionCallback when enabled and an action is set; windows press their okay and
    // cancel buttons through it.
    virtual void PerformAction();
    // AltActionCallback under the same conditions.
    virtual void PerformAltAction();

    void SetText(const std::string &text);
    const std::string &GetText() const { return Caption; }
    void SetIcon(int icon);
    // Clears the toggle state too.
    void SetTogglable(bool togglable);
    bool GetTogglable() const { return Togglable; }
    void SetToggleState(bool state) { ToggleState = state; }
    bool GetToggleState() const { return ToggleState; }
    // Deletes the previous action and keeps this one.
    void SetAction(ButtonAction *action);
};
} // namespace ui
