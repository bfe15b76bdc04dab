// The base of every widget: its place in a window or panel, position and size, the
// enabled and visible states, the laid-out text position, an optional context menu and
// its look. Every event operation does nothing by default; the window's dispatch rules
// decide which coordinates each receives and when.
#pragma once

#include <cstdint>
#include <string>

#include "common/Point.h"
#include "ui/Appearance.h"

class Canvas;

namespace ui
{
class Window;
class Panel;
class ContextMenu;

class Component
{
public:
    Window *ParentWindow = nullptr; // set by Window::AddComponent and Panel::AddChild
    Panel *ParentPanel = nullptr;
    bool LayoutValid = false; // TextPosition is up to date; widgets lay out again at their next Draw
    Point TextPosition;       // relative to the component
    Point TextSize;
    Point IconPosition; // relative to the component
    ContextMenu *Menu = nullptr; // owned
    Point Position; // relative to the parent window, or to the parent panel's content
    Point Size;
    bool Enabled = true; // disabled: no pointer, hover or key events; still ticked
    bool Visible = true; // hidden: not drawn and passed by the pointer and key dispatch
    // Owned by an object outside the toolkit (a script's widget wrapper): a window that is
    // destroyed or told to delete it while holding it detaches it instead of deleting it.
    bool ExternallyOwned = false;
    ui::Appearance Appearance;

    Component(Point position, Point size);
    explicit Component(Window *parentWindow);
    Component();
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    virtual ~Component();

    // Places the text, and the icon when Appearance.Icon is set, by the appearance's
    // alignment and margins into TextPosition, TextSize and IconPosition.
    virtual void LayoutText(const std::string &text);
    // A context-menu item was chosen.
    virtual void OnContextMenuItem(int item);
    // Once a frame for every component of the current window, enabled or not.
    virtual void Tick(float dt);
    // Draws at the given frame position; the base only marks the layout valid.
    virtual void Draw(const Point &screenPos);
    // The pointer rests over the enabled component (component coordinates).
    virtual void OnMouseHover(int x, int y);
    // Every pointer move, inside or not (component coordinates).
    virtual void OnMouseMoved(int x, int y, int dx, int dy);
    virtual void OnMouseMovedInside(int x, int y, int dx, int dy);
    virtual void OnMouseEnter(int x, int y);
    virtual void OnMouseLeave(int x, int y);
    // Every press and release anywhere in the window, in window-local coordinates.
    virtual void OnMouseDown(int x, int y, int button);
    virtual void OnMouseUp(int x, int y, int button);
    // A press and a release on this component (component coordinates).
    virtual void OnMouseClick(int x, int y, int button);
    virtual void OnMouseUnclick(int x, int y, int button);
    // Every wheel notch (component coordinates); d is +1 up, −1 down.
    virtual void OnMouseWheel(int x, int y, int d);
    // A wheel notch over this component when it is the topmost there.
    virtual void OnMouseWheelInside(int x, int y, int d);
    // Keys reach the focused component.
    virtual void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    virtual void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);

    // Whether the parent window exists and focuses this component.
    bool IsFocused() const;
    void SetParentWindow(Window *window) { ParentWindow = window; }
    // Takes the component out of its parent window's list and makes it the panel's child.
    void SetParentPanel(Panel *panel);
    // The component's position in the frame.
    Point ScreenPosition() const;
    // The engine's Canvas.
    ::Canvas *GetCanvas() const;
    void InvalidateLayout() { LayoutValid = false; }
};
} // namespace ui
