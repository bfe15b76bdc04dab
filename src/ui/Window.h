// The base of every screen, dialogue and pop-up: a rectangle of the frame with an
// ordered list of components it owns. The engine's events arrive through the Dispatch
// operations, which route them to the components by fixed hit-test, focus and hover
// rules and then offer them to the window's own hooks.
//
// Loop rules of every dispatcher: StopComponentLoop is tested before each call into a
// component and ends the loop; the list is re-read after every call out, since handlers
// may add or remove components; the flags StopComponentLoop and SkipHooks are cleared
// only in DispatchTick; a raised DestroyPending deletes the window when the dispatch
// under way returns (all but Draw, Initialized, Exit, Focus and Blur).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Point.h"

class Canvas;

namespace ui
{
class Button;
class Component;

class Window
{
public:
    enum ExitCause
    {
        ClickOutside = 0, // a press outside the window
        EscapeKey = 1
    };

    Point Position; // frame coordinates; −1 on an axis centres the window there when shown
    Point Size;
    Button *OkayButton = nullptr;   // pressed by OnTryOkay; also one of the components
    Button *CancelButton = nullptr; // pressed by OnTryExit; also one of the components
    std::vector<Component *> Components; // owned; drawing order, the last is topmost
    Component *FocusedComponent = nullptr; // receives key events; may be a panel's child
    Component *HoveredComponent = nullptr; // drawn after the others
    bool StopComponentLoop = false; // ends the component loop of the dispatch under way
    bool DestroyPending = false;    // delete the window when the dispatch under way returns
    bool SkipHooks = false;         // the window's own hook of the dispatch under way is skipped

    Window(Point position, Point size);
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
    // Deletes every component still in the list; an externally owned one is detached.
    virtual ~Window();

    // A hovered widget asks for its tool tip to be shown at its position.
    virtual void ToolTip(Point position, std::string text);

    virtual void DispatchInitialized();
    virtual void DispatchExit();
    virtual void DispatchTick(float dt);
    virtual void DispatchDraw();
    virtual void DispatchFocus();
    virtual void DispatchBlur();
    virtual void DispatchMouseMove(int x, int y, int dx, int dy);
    virtual void DispatchMouseDown(int x, int y, int button);
    virtual void DispatchMouseUp(int x, int y, int button);
    virtual void DispatchMouseWheel(int x, int y, int d);
    virtual void DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    virtual void DispatchKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);

    // The window's own hooks; frame coordinates. All do nothing by default except the
    // two that press the okay and cancel buttons.
    virtual void OnInitialized();
    virtual void OnExit();
    virtual void OnTick(float dt);
    // Draws the window's background, frame and texts beneath its components.
    virtual void OnDraw();
    virtual void OnFocus();
    virtual void OnBlur();
    // Presses CancelButton unless the cause is ClickOutside.
    virtual void OnTryExit(ExitCause cause);
    // Presses OkayButton (Return or keypad Enter).
    virtual void OnTryOkay();
    virtual void OnMouseMove(int x, int y, int dx, int dy);
    virtual void OnMouseDown(int x, int y, int button);
    virtual void OnMouseUp(int x, int y, int button);
    virtual void OnMouseWheel(int x, int y, int d);
    virtual void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    virtual void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);

    // Adds a component that has no parent window yet; it is owned by the window from
    // then on. A pointer strictly inside it gives it OnMouseEnter at once.
    void AddComponent(Component *component);
    // Takes the component out of the list without deleting it; its parent-window
    // pointer stays set until the caller resets it.
    void RemoveComponent(Component *component);
    // Deletes the component at the index (detaches an externally owned one) and takes it
    // out of the list.
    void RemoveComponentAt(int index);
    int GetComponentCount() const { return int(Components.size()); }
    Component *GetComponent(int index) const { return Components[index]; }

    void FocusComponent(Component *component) { FocusedComponent = component; }
    bool IsFocused(const Component *component) const { return component == FocusedComponent; }

    // Shows the window through the engine unless it is already the current window.
    void ShowIfInactive();
    // Closes the window through the engine when it is the current one; whether it was.
    bool CloseIfActive();

    ::Canvas *GetCanvas() const;

    // The window deletes itself once the dispatch under way returns; the rest of that
    // dispatch goes to no component and no hook.
    void DestroyAfterEvent();
    // The rest of the dispatch under way goes to no component and no hook.
    void StopDispatch();
    void SelfDestruct();

private:
    // Deletes the window when DestroyAfterEvent asked for it; the last step of a dispatch.
    void FinishDispatch();
    // The frame rectangle of a component of this window contains the frame point.
    bool ContainsScreenPoint(const Component *component, int x, int y) const;
};
} // namespace ui
