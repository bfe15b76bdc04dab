/*
 * Counts each tick, draw and forwarded event as a dispatch, so that a window or component closed
 * by its own handler is deleted only once the outermost one has returned. Showing a window over
 * another stores three things in step: the covered window, the pointer position and the frame's
 * pixels; closing takes them back in step. SavedScreen holds the newest picture and SavedScreens
 * the older ones, together as many as there are covered windows.
 */
#include "ui/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform.h"
#include "common/WindowSizes.h"
#include "graphics/Canvas.h"
#include "ui/Component.h"
#include "ui/Window.h"

namespace ui
{
namespace
{
// Darkening of the covered picture after n frames: ⌊(1 − 0.98^n)·255⌋, 5 at the first
// frame and 84 from the twentieth on.
int FadeAlpha(int frames)
{
    return int((1.0 - std::pow(0.98, frames)) * 255.0);
}
} // namespace

Engine &Engine::Instance()
{
    static Engine instance;
    return instance;
}

Engine::Engine() = default;

Engine::~Engine()
{
    DeletePending();
    delete CurrentWindow;
    CurrentWindow = nullptr;
    while (!WindowStack.empty())
    {
        delete WindowStack.top();
        WindowStack.pop();
    }
    delete[] SavedScreen;
    SavedScreen = nullptr;
    while (!SavedScreens.empty())
    {
        delete[] SavedScreens.top();
        SavedScreens.pop();
    }
}

void Engine::Start(int width, int height)
{
    Running = true;
    Width = width;
    Height = height;
}

void Engine::SetSize(int width, int height)
{
    Width = width;
    Height = height;
}

void Engine::SetMaximumSize(int width, int height)
{
    MaxWidth = width;
    MaxHeight = height;
}

// The frame holds WINDOWW × WINDOWH pixels; a larger screen size copies no further.
static int ScreenPixels(int width, int height)
{
    return std::clamp(width * height, 0, WINDOWW * WINDOWH);
}

void Engine::ShowWindow(Window *window)
{
    FadeFrames = 0;
    // On a screen 600 wide, a window 200 wide gets X = (600 − 200) / 2 = 200.
    if (window->Position.X == -1)
        window->Position.X = (Width - window->Size.X) / 2;
    if (window->Position.Y == -1)
        window->Position.Y = (Height - window->Size.Y) / 2;

    if (CurrentWindow)
    {
        // After A, B and C are shown in turn, SavedScreen has the frame with B and SavedScreens
        // the one with A.
        if (SavedScreen)
            SavedScreens.push(SavedScreen);
        const int pixels = ScreenPixels(Width, Height);
        // The () zeroes the buffer, so pixels past the copied part, or all of them without a
        // canvas, are defined.
        SavedScreen = new Pixel[WINDOWW * WINDOWH]();
        if (Canvas)
            std::memcpy(SavedScreen, Canvas->GetFrame(), size_t(pixels) * sizeof(Pixel));
        WindowStack.push(CurrentWindow);
        MousePositions.push(Point(MouseX, MouseY));
        CurrentWindow->DispatchBlur();
    }
    CurrentWindow = window;
}

bool Engine::CloseWindow()
{
    if (WindowStack.empty())
    {
        CurrentWindow = nullptr;
        return true;
    }

    // This picture showed the window about to be uncovered, which now draws itself again; the next
    // older one belongs beneath it.
    delete[] SavedScreen;
    SavedScreen = nullptr;
    if (!SavedScreens.empty())
    {
        SavedScreen = SavedScreens.top();
        SavedScreens.pop();
    }

    CurrentWindow = WindowStack.top();
    WindowStack.pop();
    CurrentWindow->DispatchFocus();

    // The uncovered window sees the pointer move from where it was when it was covered.
    const Point saved = MousePositions.top();
    MousePositions.pop();
    // Covered at (100, 50) with the pointer now at (130, 40), the window gets a move of (30, −10).
    // The previous position then becomes the present one, so the next move does not count that
    // distance again.
    PreviousMouseX = saved.X;
    PreviousMouseY = saved.Y;
    CurrentWindow->DispatchMouseMove(MouseX, MouseY, MouseX - saved.X, MouseY - saved.Y);
    PreviousMouseX = MouseX;
    PreviousMouseY = MouseY;
    return false;
}

void Engine::ExitWindow()
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchExit();
}

Engine::DispatchScope::DispatchScope(Engine &engine) : engine(engine)
{
    engine.dispatchDepth++;
}

Engine::DispatchScope::~DispatchScope()
{
    // A handler that runs a nested main loop keeps the depth above 0, so the inner ticks and
    // events do not empty the lists under it.
    if (--engine.dispatchDepth == 0)
        engine.DeletePending();
}

void Engine::DeletePending()
{
    while (!pendingDeletes.empty())
    {
        Window *window = pendingDeletes.back();
        // Taken off the list before the delete: a destructor may call DeleteAfterEvent, which at
        // depth 0 re-enters this method and must not find the same window again.
        pendingDeletes.pop_back();
        delete window;
    }
    while (!pendingComponentDeletes.empty())
    {
        Component *component = pendingComponentDeletes.back();
        pendingComponentDeletes.pop_back();
        delete component;
    }
}

bool Engine::DeletionPending(const Window *window) const
{
    return std::find(pendingDeletes.begin(), pendingDeletes.end(), window) != pendingDeletes.end();
}

void Engine::DeleteComponentAfterEvent(Component *component)
{
    if (std::find(pendingComponentDeletes.begin(), pendingComponentDeletes.end(), component) ==
        pendingComponentDeletes.end())
        pendingComponentDeletes.push_back(component);
    // With no dispatch under way, no scope would end later to empty the list.
    if (dispatchDepth == 0)
        DeletePending();
}

void Engine::DeleteAfterEvent(Window *window)
{
    if (!DeletionPending(window))
        pendingDeletes.push_back(window);
    if (dispatchDepth == 0)
        DeletePending();
}

// A std::stack reaches only its top, so the stacks are emptied into vectors, one index is dropped
// from each, and the rest is pushed back. With C current over B over A, index 1 is A, its pointer
// position and the frame saved when B covered it.
bool Engine::RemoveCoveredWindow(Window *window)
{
    // Top first: the window covered last, the pointer position and the picture of the
    // moment it was covered (SavedScreen, then SavedScreens from the top).
    std::vector<Window *> windows;
    std::vector<Point> positions;
    std::vector<Pixel *> screens;
    for (; !WindowStack.empty(); WindowStack.pop())
        windows.push_back(WindowStack.top());
    for (; !MousePositions.empty(); MousePositions.pop())
        positions.push_back(MousePositions.top());
    if (SavedScreen)
        screens.push_back(SavedScreen);
    for (; !SavedScreens.empty(); SavedScreens.pop())
        screens.push_back(SavedScreens.top());

    bool found = false;
    for (size_t i = 0; i < windows.size(); i++)
    {
        if (windows[i] != window)
            continue;
        windows.erase(windows.begin() + long(i));
        if (i < positions.size())
            positions.erase(positions.begin() + long(i));
        if (i < screens.size())
        {
            delete[] screens[i];
            screens.erase(screens.begin() + long(i));
        }
        found = true;
        break;
    }

    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        WindowStack.push(*it);
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        MousePositions.push(*it);
    SavedScreen = screens.empty() ? nullptr : screens.front();
    // For screens p0, p1, p2 this pushes p2, then p1; p0 has become SavedScreen.
    for (size_t i = screens.size(); i > 1; i--)
        SavedScreens.push(screens[i - 1]);
    return found;
}

void Engine::Tick()
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchTick(Dt);
    LastTickTime = Platform::TimeMs();
}

void Engine::Draw()
{
    DispatchScope scope(*this);
    if (!Canvas)
        return;
    // A window that fills the screen hides the picture, so the fade is neither drawn nor advanced.
    const bool fullScreenWindow = CurrentWindow && CurrentWindow->Position == Point(0, 0) &&
                                  CurrentWindow->Size == Point(Width, Height);
    if (!SavedScreen || fullScreenWindow)
        Canvas->Clear();
    else
    {
        Canvas->BeginFrame();
        Canvas->Clear();
        std::memcpy(Canvas->GetFrame(), SavedScreen, size_t(ScreenPixels(Width, Height)) * sizeof(Pixel));
        // Counted before use, so the first frame has alpha 5, not 0. Each frame starts from the
        // undarkened SavedScreen, so the darkening does not add up.
        if (FadeFrames < 20)
            FadeFrames++;
        Canvas->FillRect(0, 0, Width, Height, 0, 0, 0, FadeAlpha(FadeFrames));
    }
    if (CurrentWindow)
        CurrentWindow->DispatchDraw();
    Canvas->Flush();
    Canvas->EndFrame();
}

void Engine::SetFps(float fps)
{
    Fps = fps;
    // With a limit, 60 fps gives a step of 1 and 30 fps a step of 2.
    Dt = FpsLimit > 2 ? 60 / fps : 1;
}

void Engine::ForwardKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchKeyPress(key, character, shift, ctrl, alt);
}

void Engine::ForwardKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchKeyRelease(key, character, shift, ctrl, alt);
}

void Engine::ForwardMouseMove(int x, int y)
{
    DispatchScope scope(*this);
    // Stored before the dispatch, because a handler that shows a window makes ShowWindow save
    // these values. The previous position changes only afterwards, as the deltas are taken from
    // it.
    MouseX = x;
    MouseY = y;
    if (CurrentWindow)
        CurrentWindow->DispatchMouseMove(x, y, x - PreviousMouseX, y - PreviousMouseY);
    PreviousMouseX = x;
    PreviousMouseY = y;
}

void Engine::ForwardMouseDown(int x, int y, int button)
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchMouseDown(x, y, button);
}

void Engine::ForwardMouseUp(int x, int y, int button)
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchMouseUp(x, y, button);
}

void Engine::ForwardMouseWheel(int x, int y, int d)
{
    DispatchScope scope(*this);
    if (CurrentWindow)
        CurrentWindow->DispatchMouseWheel(x, y, d);
}
} // namespace ui
