/*
 * Keeps a window's component list and carries the engine's events through it. A mouse dispatch
 * turns frame coordinates into window or component ones, calls the components that qualify, then
 * the window's own hook, and ends in FinishDispatch, where a requested deletion takes place.
 * Handlers may therefore close or rearrange the window in mid-dispatch: they raise flags, which
 * the loops look at after each call. FocusedComponent, set by a press, decides who gets the keys,
 * while HoveredComponent, set by a move, is read only for drawing.
 */
#include "ui/Window.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"

namespace ui
{
namespace
{
// Component X ≤ x < X + width and Y ≤ y < Y + height, in the component's parent's
// coordinates.
bool Contains(const Component *component, int x, int y)
{
    // The half-open range gives a shared edge to one component: X 0 with width 10 holds 0 to 9,
    // and a neighbour at 10 starts there.
    return x >= component->Position.X && x < component->Position.X + component->Size.X &&
           y >= component->Position.Y && y < component->Position.Y + component->Size.Y;
}

bool Reachable(const Component *component)
{
    return component->Enabled && component->Visible;
}

// Deletes a component the window has let go of, unless someone else owns it.
void Release(Component *component)
{
    // An externally owned component may outlive the window, so its back pointer must be cleared or
    // it would dangle.
    if (component->ExternallyOwned)
        component->SetParentWindow(nullptr);
    else
        delete component;
}
} // namespace

Window::Window(Point position, Point size) : Position(position), Size(size) {}

Window::~Window()
{
    for (Component *component : Components)
        Release(component);
    Components.clear();
}

void Window::ToolTip(Point position, std::string text) {}

void Window::AddComponent(Component *component)
{
    // A component that already has a window is left alone; listing one twice would make the
    // destructor release it twice.
    if (component->ParentWindow)
        return;
    component->SetParentWindow(this);
    Components.push_back(component);

    // Strict on every side: a pointer on the top-left pixel is not inside yet.
    const Engine &engine = Engine::Instance();
    // With the window at (10, 10) and the component at (5, 5), topLeft is (15, 15), and a pointer
    // at (16, 18) enters at local (1, 3). DispatchMouseMove would miss this entry, as it needs a
    // previous point outside.
    const Point topLeft = Position + component->Position;
    const Point bottomRight = topLeft + component->Size;
    if (engine.MouseX > topLeft.X && engine.MouseX < bottomRight.X && engine.MouseY > topLeft.Y &&
        engine.MouseY < bottomRight.Y)
        component->OnMouseEnter(engine.MouseX - topLeft.X, engine.MouseY - topLeft.Y);
}

void Window::RemoveComponent(Component *component)
{
    auto found = std::find(Components.begin(), Components.end(), component);
    if (found == Components.end())
        return;
    // The list is about to shift under any loop that is running, so that loop must end. The flag
    // stays up until the next DispatchTick, even if no dispatch was under way.
    StopComponentLoop = true;
    if (FocusedComponent == component)
        FocusedComponent = nullptr;
    if (HoveredComponent == component)
        HoveredComponent = nullptr;
    Components.erase(found);
}

void Window::RemoveComponentAt(int index)
{
    StopComponentLoop = true;
    // The pointer is taken before the erase and released after it, so the list never holds a
    // deleted component. The index is not checked and must lie between 0 and GetComponentCount() −
    // 1.
    Component *component = Components[index];
    if (FocusedComponent == component)
        FocusedComponent = nullptr;
    if (HoveredComponent == component)
        HoveredComponent = nullptr;
    Components.erase(Components.begin() + index);
    Release(component);
}

void Window::ShowIfInactive()
{
    if (Engine::Instance().CurrentWindow != this)
        Engine::Instance().ShowWindow(this);
}

bool Window::CloseIfActive()
{
    if (Engine::Instance().CurrentWindow != this)
        return false;
    Engine::Instance().CloseWindow();
    return true;
}

::Canvas *Window::GetCanvas() const
{
    return Engine::Instance().Canvas;
}

void Window::DestroyAfterEvent()
{
    // Only flags are raised here, so the handler that asked for the deletion finishes on a live
    // window. Outside a dispatch, the deletion waits for the next one that ends in FinishDispatch.
    DestroyPending = true;
    StopComponentLoop = true;
    SkipHooks = true;
}

void Window::StopDispatch()
{
    StopComponentLoop = true;
    SkipHooks = true;
}

void Window::SelfDestruct()
{
    // Deletes at once, unlike DestroyAfterEvent: the window must have come from new, and no
    // dispatch still on the stack may touch it afterwards.
    delete this;
}

void Window::FinishDispatch()
{
    // Nothing in a dispatcher may follow this call, since the window may be gone when it returns.
    if (DestroyPending)
        delete this;
}

bool Window::ContainsScreenPoint(const Component *component, int x, int y) const
{
    return Contains(component, x - Position.X, y - Position.Y);
}

// This and the next three dispatchers never reach FinishDispatch, so a DestroyAfterEvent raised in
// their hooks takes effect in a later dispatch.
void Window::DispatchInitialized()
{
    OnInitialized();
}

void Window::DispatchExit()
{
    OnExit();
}

void Window::DispatchFocus()
{
    OnFocus();
}

void Window::DispatchBlur()
{
    OnBlur();
}

void Window::DispatchTick(float dt)
{
    const Engine &engine = Engine::Instance();
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        Component *component = Components[i];
        if (!component->Enabled || !ContainsScreenPoint(component, engine.MouseX, engine.MouseY))
            continue;
        component->OnMouseHover(engine.MouseX - Position.X - component->Position.X,
                                engine.MouseY - Position.Y - component->Position.Y);
        break;
    }

    // The count is fixed before the loop, so a component added by a Tick gets its first one next
    // time; the size test covers a list that shrank.
    const int count = int(Components.size());
    for (int i = 0; i < count && !StopComponentLoop && i < int(Components.size()); i++)
        Components[i]->Tick(dt);

    // Cleared before the hook, so OnTick runs even when a component called StopDispatch during
    // this tick. DestroyPending is left for FinishDispatch.
    StopComponentLoop = false;
    SkipHooks = false;
    OnTick(dt);
    FinishDispatch();
}

void Window::DispatchDraw()
{
    OnDraw();

    // The hovered and the focused component go last, over their neighbours; a panel's
    // focused child is drawn by its panel.
    auto drawnLater = [this](const Component *component) {
        return (component == HoveredComponent || component == FocusedComponent) && !component->ParentPanel;
    };
    for (size_t i = 0; i < Components.size() && !StopComponentLoop; i++)
    {
        Component *component = Components[i];
        if (component->Visible && !drawnLater(component))
            component->Draw(Position + component->Position);
    }
    // Hovered goes before focused, so the focused one wins an overlap; the inequality below stops
    // a component that is both from being drawn twice.
    if (HoveredComponent && !StopComponentLoop && HoveredComponent->Visible && !HoveredComponent->ParentPanel)
        HoveredComponent->Draw(Position + HoveredComponent->Position);
    if (FocusedComponent && !StopComponentLoop && FocusedComponent != HoveredComponent &&
        FocusedComponent->Visible && !FocusedComponent->ParentPanel)
        FocusedComponent->Draw(Position + FocusedComponent->Position);
}

void Window::DispatchMouseMove(int x, int y, int dx, int dy)
{
    const int localX = x - Position.X;
    const int localY = y - Position.Y;
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        // RemoveComponent ends the loop by its flag; this covers a list shortened in some other
        // way. If it drops from 5 entries to 2 while i is 4, then 3 and 2 are skipped and the loop
        // resumes at 1.
        if (i >= int(Components.size()))
            continue;
        Component *component = Components[i];
        if (!Reachable(component))
            continue;
        const int lx = localX - component->Position.X;
        const int ly = localY - component->Position.Y;
        const bool inside = Contains(component, localX, localY);
        // The previous point is the current one minus the step. For a component at X 100, a move
        // to local x 105 with dx 10 came from 95, which was outside, so it counts as an entry.
        const bool wasInside = Contains(component, localX - dx, localY - dy);

        component->OnMouseMoved(lx, ly, dx, dy);
        // The handler may have deleted this very component through RemoveComponentAt, which raises
        // the flag; the pointer must not be used again then.
        if (StopComponentLoop)
            break;
        if (inside)
        {
            component->OnMouseMovedInside(lx, ly, dx, dy);
            if (StopComponentLoop)
                break;
            if (!wasInside)
            {
                component->OnMouseEnter(lx, ly);
                if (StopComponentLoop)
                    break;
            }
            if (component->Enabled)
                HoveredComponent = component;
        }
        else if (wasInside)
            component->OnMouseLeave(lx, ly);
    }

    if (!SkipHooks)
        OnMouseMove(x, y, dx, dy);
    FinishDispatch();
}

void Window::DispatchMouseDown(int x, int y, int button)
{
    const int localX = x - Position.X;
    const int localY = y - Position.Y;

    bool hit = false;
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        Component *component = Components[i];
        if (!Reachable(component) || !Contains(component, localX, localY))
            continue;
        // Focus is set before the click handler runs, so a handler that moves the focus or removes
        // the component has the last word.
        FocusedComponent = component;
        hit = true;
        component->OnMouseClick(localX - component->Position.X, localY - component->Position.Y, button);
        break;
    }
    if (!hit)
        FocusedComponent = nullptr;

    // The second pass tells reachable components of the press wherever it fell, and in window
    // coordinates, not component ones as for OnMouseClick.
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        if (i >= int(Components.size()))
            continue;
        Component *component = Components[i];
        if (Reachable(component))
            component->OnMouseDown(localX, localY, button);
    }

    if (!SkipHooks)
        OnMouseDown(x, y, button);

    // The right and bottom edges themselves count as inside.
    const bool outside = x < Position.X || y < Position.Y || x > Position.X + Size.X || y > Position.Y + Size.Y;
    if (!hit && outside)
        OnTryExit(ClickOutside);
    FinishDispatch();
}

void Window::DispatchMouseUp(int x, int y, int button)
{
    const int localX = x - Position.X;
    const int localY = y - Position.Y;

    // Goes by where the button is released, so the component told here need not be the one that
    // got OnMouseClick.
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        Component *component = Components[i];
        if (!Reachable(component) || !Contains(component, localX, localY))
            continue;
        component->OnMouseUnclick(localX - component->Position.X, localY - component->Position.Y, button);
        break;
    }

    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        if (i >= int(Components.size()))
            continue;
        Component *component = Components[i];
        if (Reachable(component))
            component->OnMouseUp(localX, localY, button);
    }

    if (!SkipHooks)
        OnMouseUp(x, y, button);
    FinishDispatch();
}

void Window::DispatchMouseWheel(int x, int y, int d)
{
    const int localX = x - Position.X;
    const int localY = y - Position.Y;

    // The topmost component there takes the wheel, whatever its state: a disabled or
    // hidden one swallows it for those beneath.
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        Component *component = Components[i];
        if (!Contains(component, localX, localY))
            continue;
        if (Reachable(component))
            component->OnMouseWheelInside(localX - component->Position.X, localY - component->Position.Y, d);
        break;
    }

    // Unlike the press and release passes, this one hands out coordinates relative to each
    // component.
    for (int i = int(Components.size()) - 1; i >= 0 && !StopComponentLoop; i--)
    {
        if (i >= int(Components.size()))
            continue;
        Component *component = Components[i];
        if (Reachable(component))
            component->OnMouseWheel(localX - component->Position.X, localY - component->Position.Y, d);
    }

    if (!SkipHooks)
        OnMouseWheel(x, y, d);
    FinishDispatch();
}

void Window::DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // The focused component may have been disabled or hidden since it got the focus; it then
    // receives no keys, but the window's hook still does.
    if (FocusedComponent && Reachable(FocusedComponent))
        FocusedComponent->OnKeyPress(key, character, shift, ctrl, alt);
    if (!SkipHooks)
        OnKeyPress(key, character, shift, ctrl, alt);

    // Whoever used the key, and even under SkipHooks.
    if (key == KeyEscape)
        OnTryExit(EscapeKey);
    if (key == KeyReturn || key == KeyKeypadEnter)
        OnTryOkay();
    FinishDispatch();
}

void Window::DispatchKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    if (FocusedComponent && Reachable(FocusedComponent))
        FocusedComponent->OnKeyRelease(key, character, shift, ctrl, alt);
    if (!SkipHooks)
        OnKeyRelease(key, character, shift, ctrl, alt);
    FinishDispatch();
}

void Window::OnInitialized() {}
void Window::OnExit() {}
void Window::OnTick(float dt) {}
void Window::OnDraw() {}
void Window::OnFocus() {}
void Window::OnBlur() {}

void Window::OnTryExit(ExitCause cause)
{
    if (cause != ClickOutside && CancelButton)
        CancelButton->PerformAction();
}

void Window::OnTryOkay()
{
    // A button's action may ask for the window's deletion; the window still lives until
    // DispatchKeyPress reaches FinishDispatch.
    if (OkayButton)
        OkayButton->PerformAction();
}

void Window::OnMouseMove(int x, int y, int dx, int dy) {}
void Window::OnMouseDown(int x, int y, int button) {}
void Window::OnMouseUp(int x, int y, int button) {}
void Window::OnMouseWheel(int x, int y, int d) {}
void Window::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) {}
void Window::OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) {}
} // namespace ui
