// Widget tests: one plain window at (100, 100) of 600 by 400, shown on the shared
// engine, with the pointer parked outside it; helpers to press, release, move, type,
// tick and draw through the engine as the main loop would, and to read the frame.
#pragma once

#include <algorithm>
#include <string>

#include "Clipboard.h"
#include "ui/ToolkitFixture.h"

class WidgetTest : public ToolkitTest
{
protected:
    static constexpr int WindowX = 100;
    static constexpr int WindowY = 100;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        window = new ui::Window({WindowX, WindowY}, {600, 400});
        engine.ShowWindow(window);
        engine.ForwardMouseMove(1600, 935);
        PushClipboard("");
    }
    void TearDown() override
    {
        delete window;
        ToolkitTest::TearDown();
    }

    // Adds the component to the window and returns it.
    template <class T> T *Add(T *component)
    {
        window->AddComponent(component);
        return component;
    }

    // Frame coordinates.
    void MoveTo(int x, int y) { engine.ForwardMouseMove(x, y); }
    void Press(int x, int y, int button = 1)
    {
        MoveTo(x, y);
        engine.ForwardMouseDown(x, y, button);
    }
    void Release(int x, int y, int button = 1)
    {
        MoveTo(x, y);
        engine.ForwardMouseUp(x, y, button);
    }
    void Click(int x, int y, int button = 1)
    {
        Press(x, y, button);
        Release(x, y, button);
    }
    // A key press and its release; the character is the key's own unless given.
    void Type(int key, bool ctrl = false, int character = -1)
    {
        const std::uint16_t c = std::uint16_t(character < 0 ? key : character);
        engine.ForwardKeyPress(key, c, false, ctrl, false);
        engine.ForwardKeyRelease(key, c, false, ctrl, false);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; i++)
            engine.Tick();
    }
    void Draw() { engine.Draw(); }

    static std::string Clipboard() { return PullClipboard(); }

    // The frame pixel as (r, g, b).
    static std::tuple<int, int, int> Rgb(int x, int y)
    {
        const Pixel p = At(x, y);
        return {PixR(p), PixG(p), PixB(p)};
    }
    // The largest and smallest red channel over a rectangle of the frame.
    static int MaxRed(int x, int y, int w, int h)
    {
        int best = 0;
        for (int row = y; row < y + h; row++)
            for (int column = x; column < x + w; column++)
                best = std::max(best, int(PixR(At(column, row))));
        return best;
    }
    static int MinRed(int x, int y, int w, int h)
    {
        int best = 255;
        for (int row = y; row < y + h; row++)
            for (int column = x; column < x + w; column++)
                best = std::min(best, int(PixR(At(column, row))));
        return best;
    }

    ui::Window *window = nullptr;
};
