// A component that holds components of its own: it draws them through a private
// frame-sized buffer clipped to its rectangle, and shows a movable view (the view
// offset) onto a content area (the inner size) that may be larger than the panel.
//
// Routing: the panel receives what its window gives it and passes it on to its
// Enabled children in content coordinates (panel-local point minus ViewOffset), child
// coordinates being the content point minus the child's position; presses and releases
// anywhere (OnMouseDown, OnMouseUp) keep the window-local coordinates. Each event then
// reaches the panel's own hook of the same name, which subclasses override. Keys reach
// a focused child directly from the window, never through the panel.
#pragma once

#include <vector>

#include "graphics/Pixel.h"
#include "ui/Component.h"

namespace ui
{
class Panel : public Component
{
public:
    Pixel *Buffer; // owned, as large as the whole frame
    Point InnerSize; // size of the content area
    Point ViewOffset; // added to every child's position when drawing and hit testing
    std::vector<Component *> Children; // owned; drawn in list order, the last on top
    bool MouseInside = false;

    Panel(Point position, Point size);
    // Deletes every child, then the buffer.
    ~Panel() override;

    void Tick(float dt) override;
    void Draw(const Point &screenPos) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseMoved(int x, int y, int dx, int dy) override;
    void OnMouseMovedInside(int x, int y, int dx, int dy) override;
    void OnMouseEnter(int x, int y) override;
    void OnMouseLeave(int x, int y) override;
    void OnMouseDown(int x, int y, int button) override;
    void OnMouseUp(int x, int y, int button) override;
    void OnMouseClick(int x, int y, int button) override;
    void OnMouseUnclick(int x, int y, int button) override;
    void OnMouseWheel(int x, int y, int d) override;
    void OnMouseWheelInside(int x, int y, int d) override;
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    // The panel's own hooks, called with the arguments of the operation of the same
    // name (PanelDraw with the screen position, on the real frame before the children
    // draw); they do nothing here.
    virtual void PanelTick(float dt);
    virtual void PanelDraw(int x, int y);
    virtual void PanelMouseHover(int x, int y);
    virtual void PanelMouseMoved(int x, int y, int dx, int dy);
    virtual void PanelMouseMovedInside(int x, int y, int dx, int dy);
    virtual void PanelMouseEnter(int x, int y);
    virtual void PanelMouseLeave(int x, int y);
    virtual void PanelMouseDown(int x, int y, int button);
    virtual void PanelMouseUp(int x, int y, int button);
    virtual void PanelMouseClick(int x, int y, int button);
    virtual void PanelMouseUnclick(int x, int y, int button);
    virtual void PanelMouseWheel(int x, int y, int d);
    virtual void PanelMouseWheelInside(int x, int y, int d);
    virtual void PanelKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    virtual void PanelKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);

    // Takes the component (out of its window, if it was in one) as the last child; it
    // gets the panel's window, so add children after the panel joined its window.
    void AddChild(Component *component);
    // Takes the child out of the list without deleting it; the window's focus leaves it.
    void RemoveChild(Component *component);
    // Takes the child at the index out of the list, deleting it when asked.
    void RemoveChildAt(int index, bool freeMemory);
    int GetChildCount() const { return int(Children.size()); }
    Component *GetChild(int index) const { return Children[index]; }

private:
    // The topmost Enabled child containing the panel-local point, and the point in its
    // coordinates; null when there is none.
    Component *ChildAt(int x, int y, Point &local) const;
    Point ChildLocal(const Component *child, int x, int y) const;
    // The window's focus leaves the component if it had it.
    void DropFocus(const Component *component);
};
} // namespace ui
