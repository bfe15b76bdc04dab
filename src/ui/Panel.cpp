/*
 * Draws its children into a buffer of its own and copies only the panel's rectangle to the frame,
 * which clips them to the panel. Child positions count from the panel's corner and are shifted by
 * ViewOffset, both when drawing and when finding the child under the pointer. Clicks, unclicks,
 * hovering and the inside wheel event go to the topmost enabled child there; moves, button downs
 * and ups and the general wheel event go to every enabled child. The Panel… hooks called along the
 * way do nothing here.
 */
#include "ui/Panel.h"

#include <algorithm>
#include <cstring>

#include "common/WindowSizes.h"
#include "graphics/Canvas.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace ui
{
namespace
{
bool ContainsLocal(const Component *component, Point local)
{
    // The far edges are excluded: a width of 10 takes in x from 0 to 9, so two components side by
    // side do not both claim a pixel.
    return local.X >= 0 && local.X < component->Size.X && local.Y >= 0 && local.Y < component->Size.Y;
}
} // namespace

// The buffer has the frame's dimensions, not the panel's, because the canvas draws into it in
// place of the frame, with rows WINDOWW pixels apart.
Panel::Panel(Point position, Point size)
    : Component(position, size), Buffer(new Pixel[WINDOWW * WINDOWH]()), InnerSize(size)
{
}

Panel::~Panel()
{
    // Children still in the list belong to the panel; one taken out earlier without being freed is
    // the caller's.
    for (Component *child : Children)
        delete child;
    Children.clear();
    delete[] Buffer;
}

void Panel::AddChild(Component *component)
{
    component->SetParentPanel(this);
    component->SetParentWindow(ParentWindow);
}

void Panel::DropFocus(const Component *component)
{
    // Focus held by some other component is left alone.
    if (ParentWindow && ParentWindow->IsFocused(component))
        ParentWindow->FocusComponent(nullptr);
}

void Panel::RemoveChild(Component *component)
{
    // A component that is not a child is ignored. A removed one is not deleted.
    auto found = std::find(Children.begin(), Children.end(), component);
    if (found == Children.end())
        return;
    Children.erase(found);
    DropFocus(component);
}

void Panel::RemoveChildAt(int index, bool freeMemory)
{
    // The index must be from 0 to the number of children less one; it is not checked.
    Component *child = Children[index];
    Children.erase(Children.begin() + index);
    // A deleted child must not stay the window's focus.
    DropFocus(child);
    if (freeMemory)
        delete child;
}

Point Panel::ChildLocal(const Component *child, int x, int y) const
{
    // With ViewOffset (0, −20) and a child at (5, 30), the pointer at (8, 15) gives (3, 5). Draw
    // places that child at (5, 10), which agrees.
    return Point(x - ViewOffset.X, y - ViewOffset.Y) - child->Position;
}

Component *Panel::ChildAt(int x, int y, Point &local) const
{
    // Runs backwards because Draw paints later children over earlier ones. Enabled alone decides
    // here, not Visible. When null is returned, local holds nothing of use.
    for (int i = int(Children.size()) - 1; i >= 0; i--)
    {
        Component *child = Children[i];
        if (!child->Enabled)
            continue;
        local = ChildLocal(child, x, y);
        if (ContainsLocal(child, local))
            return child;
    }
    return nullptr;
}

void Panel::Tick(float dt)
{
    PanelTick(dt);
    // Going by index and reading the size anew lets a child's tick append to Children, which could
    // invalidate an iterator.
    for (size_t i = 0; i < Children.size(); i++)
        Children[i]->Tick(dt);
}

void Panel::Draw(const Point &screenPos)
{
    PanelDraw(screenPos.X, screenPos.Y);

    ::Canvas *canvas = GetCanvas();
    const Engine &engine = Engine::Instance();
    // For a panel inside a panel this is the outer panel's buffer, so the inner picture is copied
    // there and clipped again by the outer one.
    Pixel *target = canvas->GetFrame();
    canvas->SetFrame(Buffer);

    // Only the panel's rectangle of the buffer is copied out, so only it needs clearing.
    const int width = std::min(Size.X, WINDOWW);
    const int height = std::min(Size.Y, WINDOWH);
    // A negative width counts as 0, since as size_t it would become a huge length.
    for (int row = 0; row < height; row++)
        std::memset(Buffer + row * WINDOWW, 0, size_t(std::max(width, 0)) * sizeof(Pixel));

    for (size_t i = 0; i < Children.size(); i++)
    {
        Component *child = Children[i];
        if (!child->Visible)
            continue;
        const Point at = child->Position + ViewOffset;
        // Skips children wholly outside the screen size; the copy below does the exact clipping.
        if (at.X + child->Size.X < 0 || at.Y + child->Size.Y < 0 || at.X >= engine.Width || at.Y >= engine.Height)
            continue;
        child->Draw(at);
    }
    // Put back before anything else draws, or later components would land in this buffer.
    canvas->SetFrame(target);

    // The copy is clipped to the frame: a panel may reach past any edge.
    const int left = std::max(0, -screenPos.X);
    const int top = std::max(0, -screenPos.Y);
    const int right = std::min(width, WINDOWW - screenPos.X);
    const int bottom = std::min(height, WINDOWH - screenPos.Y);
    // Nothing is visible across; right − left must not go negative into the size_t below. For rows
    // the loop simply does not run.
    if (left >= right)
        return;
    // At screenPos.X = −10 with a width of 100, left is 10, and in a wide enough frame buffer
    // columns 10 to 99 go to frame columns 0 to 89.
    for (int row = top; row < bottom; row++)
        std::memcpy(target + (screenPos.Y + row) * WINDOWW + screenPos.X + left, Buffer + row * WINDOWW + left,
                    size_t(right - left) * sizeof(Pixel));
}

void Panel::OnMouseHover(int x, int y)
{
    Point local;
    if (Component *child = ChildAt(x, y, local))
        child->OnMouseHover(local.X, local.Y);
    PanelMouseHover(x, y);
}

void Panel::OnMouseMoved(int x, int y, int dx, int dy)
{
    PanelMouseMoved(x, y, dx, dy);
    // Children away from the pointer are told too, which lets a Label extend its selection drag
    // from outside.
    for (size_t i = 0; i < Children.size(); i++)
    {
        Component *child = Children[i];
        if (!child->Enabled)
            continue;
        const Point local = ChildLocal(child, x, y);
        child->OnMouseMoved(local.X, local.Y, dx, dy);
    }
}

void Panel::OnMouseMovedInside(int x, int y, int dx, int dy)
{
    MouseInside = true;
    for (size_t i = 0; i < Children.size(); i++)
    {
        Component *child = Children[i];
        if (!child->Enabled)
            continue;
        const Point local = ChildLocal(child, x, y);
        // The old place is worked out from the movement, so no child needs a record of it. For a
        // child 20 wide, x = 3 after dx = 5 was −2 before: it entered. An x of 22 after dx = 5 was
        // 17 before: it left.
        const Point old = local - Point(dx, dy);
        if (ContainsLocal(child, local))
        {
            child->OnMouseMovedInside(local.X, local.Y, dx, dy);
            if (!ContainsLocal(child, old))
                child->OnMouseEnter(local.X, local.Y);
        }
        else if (ContainsLocal(child, old))
            child->OnMouseLeave(local.X, local.Y);
    }
    PanelMouseMovedInside(x, y, dx, dy);
}

void Panel::OnMouseEnter(int x, int y)
{
    MouseInside = true;
    PanelMouseEnter(x, y);
}

void Panel::OnMouseLeave(int x, int y)
{
    MouseInside = false;
    PanelMouseLeave(x, y);
}

void Panel::OnMouseClick(int x, int y, int button)
{
    Point local;
    if (Component *child = ChildAt(x, y, local))
    {
        // Focus moves before the click is handed on, so a focus change made by the child's handler
        // stands. The panel's own hook runs only when no child was hit.
        if (ParentWindow)
            ParentWindow->FocusComponent(child);
        child->OnMouseClick(local.X, local.Y, button);
        return;
    }
    PanelMouseClick(x, y, button);
    if (ParentWindow)
        ParentWindow->FocusComponent(this);
}

void Panel::OnMouseUnclick(int x, int y, int button)
{
    Point local;
    if (Component *child = ChildAt(x, y, local))
        child->OnMouseUnclick(local.X, local.Y, button);
    else
        PanelMouseUnclick(x, y, button);
}

void Panel::OnMouseDown(int x, int y, int button)
{
    PanelMouseDown(x, y, button);
    // Unlike in the click and move handlers, x and y are passed on as they came, not relative to
    // the child; OnMouseUp does the same.
    for (size_t i = 0; i < Children.size(); i++)
        if (Children[i]->Enabled)
            Children[i]->OnMouseDown(x, y, button);
}

void Panel::OnMouseUp(int x, int y, int button)
{
    PanelMouseUp(x, y, button);
    for (size_t i = 0; i < Children.size(); i++)
        if (Children[i]->Enabled)
            Children[i]->OnMouseUp(x, y, button);
}

void Panel::OnMouseWheel(int x, int y, int d)
{
    PanelMouseWheel(x, y, d);
    for (size_t i = 0; i < Children.size(); i++)
    {
        Component *child = Children[i];
        if (!child->Enabled)
            continue;
        // Every enabled child gets this event wherever the pointer is, so one that reacts only
        // under it must check the position or use OnMouseWheelInside.
        const Point local = ChildLocal(child, x, y);
        child->OnMouseWheel(local.X, local.Y, d);
    }
}

void Panel::OnMouseWheelInside(int x, int y, int d)
{
    PanelMouseWheelInside(x, y, d);
    Point local;
    if (Component *child = ChildAt(x, y, local))
        child->OnMouseWheelInside(local.X, local.Y, d);
}

void Panel::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Keys stop at the hook; the panel passes none to its children.
    PanelKeyPress(key, character, shift, ctrl, alt);
}

void Panel::OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    PanelKeyRelease(key, character, shift, ctrl, alt);
}

void Panel::PanelTick(float dt) {}
void Panel::PanelDraw(int x, int y) {}
void Panel::PanelMouseHover(int x, int y) {}
void Panel::PanelMouseMoved(int x, int y, int dx, int dy) {}
void Panel::PanelMouseMovedInside(int x, int y, int dx, int dy) {}
void Panel::PanelMouseEnter(int x, int y) {}
void Panel::PanelMouseLeave(int x, int y) {}
void Panel::PanelMouseDown(int x, int y, int button) {}
void Panel::PanelMouseUp(int x, int y, int button) {}
void Panel::PanelMouseClick(int x, int y, int button) {}
void Panel::PanelMouseUnclick(int x, int y, int button) {}
void Panel::PanelMouseWheel(int x, int y, int d) {}
void Panel::PanelMouseWheelInside(int x, int y, int d) {}
void Panel::PanelKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) {}
void Panel::PanelKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) {}
} // namespace ui
