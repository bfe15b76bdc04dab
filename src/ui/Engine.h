// The single driver of the widget toolkit: it keeps the Canvas, the window shown now
// and the stack of windows beneath it with a still copy of the frame each was covered
// at, forwards the main loop's events to the current window, ticks and draws it once a
// frame over the progressively darkened picture beneath, and holds the display settings
// the main loop acts on. Main thread only; nothing is locked.
//
// Windows are owned by whoever created them; the engine deletes those it still holds
// only in its destructor at process exit. It raises neither the initialise nor the exit
// hook of a window.
#pragma once

#include <cstdint>
#include <stack>
#include <vector>

#include "common/Point.h"
#include "graphics/Pixel.h"

class Canvas;

namespace ui
{
class Component;
class Window;

class Engine
{
public:
    // The one engine, made on first use and destroyed at process exit.
    static Engine &Instance();

    float FpsLimit = 60; // the main loop limits only when its integer part is above 2
    ::Canvas *Canvas = nullptr; // not owned; main makes and deletes it
    int Scale = 1;
    bool Fullscreen = false;
    int Depth3d = 0; // anaglyph depth, 0 off
    float Dt = 0;    // time step handed to DispatchTick
    float Fps = 0;   // measured frames per second
    Pixel *SavedScreen = nullptr; // owned copy of the frame as it was when the current window was shown
    std::stack<Pixel *> SavedScreens; // owned; those of the windows further down
    std::stack<Window *> WindowStack; // the windows below the current one, the last covered on top
    std::stack<Point> MousePositions; // pointer position at the moment each was covered
    Window *CurrentWindow = nullptr;
    int FadeFrames = 0; // frames drawn since the current window was shown, up to 20
    bool Running = false;
    bool Break = false;   // makes the innermost (nested) main loop return
    bool FastQuit = true; // a desktop close request quits at once
    std::int64_t LastTickTime = 0; // Platform::TimeMs at the end of the last Tick
    int MouseX = 0;
    int MouseY = 0;
    int PreviousMouseX = 0;
    int PreviousMouseY = 0;
    int Width = 0;
    int Height = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;
    // Deletes the current and the stacked windows and frees the saved screens.
    ~Engine();

    void Start(int width, int height);
    void SetSize(int width, int height);
    void SetMaximumSize(int width, int height);
    void Quit() { Running = false; }
    void BreakNestedLoop() { Break = true; }
    void ClearBreak() { Break = false; }

    // Makes the window current (centring an axis at −1), covering the current one.
    void ShowWindow(Window *window);
    // Closes the current window and uncovers the one beneath; true when there was none.
    bool CloseWindow();
    // The exit event to the current window.
    void ExitWindow();
    // Takes a covered window off the stack together with the picture saved when it was
    // covered and the pointer position of that moment; false when it is not stacked.
    bool RemoveCoveredWindow(Window *window);
    // Deletes a window the engine no longer holds once the event, tick or draw under way
    // (the outermost one, when main loops are nested) has been dispatched; at once when
    // none is under way.
    void DeleteAfterEvent(Window *window);
    // The window waits for DeleteAfterEvent's deletion.
    bool DeletionPending(const Window *window) const;
    // The same for a component that its window no longer holds: one whose own action
    // replaces it can be taken out at once and deleted after its event has returned.
    void DeleteComponentAfterEvent(Component *component);

    // Once a frame, in this order, after the frame's events.
    void Tick();
    void Draw();

    // Fps = fps; Dt = 60 / fps while FpsLimit is above 2, else 1.
    void SetFps(float fps);

    // Event entry points; frame coordinates; nothing reaches a window when none is current.
    void ForwardKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    void ForwardKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    void ForwardMouseMove(int x, int y);
    // Buttons 1 left, 2 middle, 3 right.
    void ForwardMouseDown(int x, int y, int button);
    void ForwardMouseUp(int x, int y, int button);
    // d is +1 for a notch up and −1 for a notch down.
    void ForwardMouseWheel(int x, int y, int d);

private:
    // Counts the dispatches under way; the last to end deletes the windows left for it.
    class DispatchScope
    {
    public:
        explicit DispatchScope(Engine &engine);
        ~DispatchScope();
        DispatchScope(const DispatchScope &) = delete;
        DispatchScope &operator=(const DispatchScope &) = delete;

    private:
        Engine &engine;
    };

    int dispatchDepth = 0;
    std::vector<Window *> pendingDeletes; // owned; deleted when no dispatch is under way
    std::vector<Component *> pendingComponentDeletes; // owned; likewise
    void DeletePending();
};
} // namespace ui
