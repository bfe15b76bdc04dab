// Headless toolkit tests: the process-wide engine over a real Canvas, emptied of windows
// before and after each test, and small windows and components that record every call
// they receive into one shared log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/SharedCanvasTest.h"
#include "ui/Component.h"
#include "ui/Engine.h"
#include "ui/Window.h"

using EventLog = std::vector<std::string>;

inline std::string Event(const std::string &who, const std::string &what)
{
    return who + "." + what;
}
inline std::string Event(const std::string &who, const std::string &what, int a, int b)
{
    return who + "." + what + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}
inline std::string Event(const std::string &who, const std::string &what, int a, int b, int c)
{
    return who + "." + what + "(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + ")";
}
inline std::string Event(const std::string &who, const std::string &what, int a, int b, int c, int d)
{
    return who + "." + what + "(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
           std::to_string(d) + ")";
}

// Every hook of the component logged as "name.Hook(arguments)"; an optional reaction
// runs after the named hook is logged.
class RecordingComponent : public ui::Component
{
public:
    RecordingComponent(EventLog &log, std::string name, ui::Point position, ui::Point size)
        : ui::Component(position, size), log(log), name(std::move(name))
    {
    }

    // Runs after the hook of that name has been logged.
    std::function<void(RecordingComponent &)> OnClickReaction;
    std::function<void(RecordingComponent &)> OnKeyReaction;

    void Tick(float dt) override { log.push_back(Event(name, "Tick")); }
    void Draw(const ui::Point &screenPos) override
    {
        ui::Component::Draw(screenPos);
        log.push_back(Event(name, "Draw", screenPos.X, screenPos.Y));
    }
    void OnMouseHover(int x, int y) override { log.push_back(Event(name, "Hover", x, y)); }
    void OnMouseMoved(int x, int y, int dx, int dy) override { log.push_back(Event(name, "Moved", x, y, dx, dy)); }
    void OnMouseMovedInside(int x, int y, int dx, int dy) override
    {
        log.push_back(Event(name, "MovedInside", x, y, dx, dy));
    }
    void OnMouseEnter(int x, int y) override { log.push_back(Event(name, "Enter", x, y)); }
    void OnMouseLeave(int x, int y) override { log.push_back(Event(name, "Leave", x, y)); }
    void OnMouseDown(int x, int y, int button) override { log.push_back(Event(name, "Down", x, y, button)); }
    void OnMouseUp(int x, int y, int button) override { log.push_back(Event(name, "Up", x, y, button)); }
    void OnMouseClick(int x, int y, int button) override
    {
        log.push_back(Event(name, "Click", x, y, button));
        if (OnClickReaction)
            OnClickReaction(*this);
    }
    void OnMouseUnclick(int x, int y, int button) override { log.push_back(Event(name, "Unclick", x, y, button)); }
    void OnMouseWheel(int x, int y, int d) override { log.push_back(Event(name, "Wheel", x, y, d)); }
    void OnMouseWheelInside(int x, int y, int d) override { log.push_back(Event(name, "WheelInside", x, y, d)); }
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
    {
        log.push_back(Event(name, "KeyPress", key, character));
        if (OnKeyReaction)
            OnKeyReaction(*this);
    }
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
    {
        log.push_back(Event(name, "KeyRelease", key, character));
    }

private:
    EventLog &log;
    std::string name;
};

// Every hook of the window logged as "name.Hook(arguments)"; the base hooks still run
// for OnTryExit and OnTryOkay, so its okay and cancel buttons work. It can fill its
// rectangle in a colour when drawn, and reports its deletion.
class RecordingWindow : public ui::Window
{
public:
    RecordingWindow(EventLog &log, std::string name, ui::Point position, ui::Point size)
        : ui::Window(position, size), log(log), name(std::move(name))
    {
    }
    ~RecordingWindow() override
    {
        if (deleted)
            *deleted = true;
    }

    bool *deleted = nullptr;    // set true by the destructor
    Pixel fill = 0;             // drawn over the window's rectangle when not 0
    bool logDraw = true;

    void OnInitialized() override { log.push_back(Event(name, "Initialized")); }
    void OnExit() override { log.push_back(Event(name, "Exit")); }
    void OnTick(float dt) override { log.push_back(Event(name, "Tick")); }
    void OnDraw() override
    {
        if (fill)
            GetCanvas()->FillRect(Position.X, Position.Y, Size.X, Size.Y, PixR(fill), PixG(fill), PixB(fill), 255);
        if (logDraw)
            log.push_back(Event(name, "Draw"));
    }
    void OnFocus() override { log.push_back(Event(name, "Focus")); }
    void OnBlur() override { log.push_back(Event(name, "Blur")); }
    void OnTryExit(ExitCause cause) override
    {
        log.push_back(Event(name, cause == ClickOutside ? "TryExit(ClickOutside)" : "TryExit(EscapeKey)"));
        ui::Window::OnTryExit(cause);
    }
    void OnTryOkay() override
    {
        log.push_back(Event(name, "TryOkay"));
        ui::Window::OnTryOkay();
    }
    void OnMouseMove(int x, int y, int dx, int dy) override { log.push_back(Event(name, "MouseMove", x, y, dx, dy)); }
    void OnMouseDown(int x, int y, int button) override { log.push_back(Event(name, "MouseDown", x, y, button)); }
    void OnMouseUp(int x, int y, int button) override { log.push_back(Event(name, "MouseUp", x, y, button)); }
    void OnMouseWheel(int x, int y, int d) override { log.push_back(Event(name, "MouseWheel", x, y, d)); }
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
    {
        log.push_back(Event(name, "KeyPress", key, character));
    }
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
    {
        log.push_back(Event(name, "KeyRelease", key, character));
    }

private:
    EventLog &log;
    std::string name;
};

// The shared engine, with no windows and its start-up settings, over the suite's Canvas.
class ToolkitTest : public SharedCanvasTest
{
protected:
    void SetUp() override
    {
        SharedCanvasTest::SetUp();
        ResetEngine();
    }
    void TearDown() override { ResetEngine(); }

    // Forgets every window without calling into it (tests own and delete their windows).
    static void ResetEngine()
    {
        ui::Engine &engine = ui::Engine::Instance();
        delete[] engine.SavedScreen;
        engine.SavedScreen = nullptr;
        for (; !engine.SavedScreens.empty(); engine.SavedScreens.pop())
            delete[] engine.SavedScreens.top();
        engine.WindowStack = {};
        engine.MousePositions = {};
        engine.CurrentWindow = nullptr;
        engine.FadeFrames = 0;
        engine.FpsLimit = 60;
        engine.Dt = 0;
        engine.Fps = 0;
        engine.Break = false;
        engine.MouseX = engine.MouseY = engine.PreviousMouseX = engine.PreviousMouseY = 0;
        engine.Canvas = canvas;
        engine.Start(WINDOWW, WINDOWH);
    }

    // The events logged since the last call.
    EventLog Take()
    {
        EventLog taken;
        taken.swap(log);
        return taken;
    }

    ui::Engine &engine = ui::Engine::Instance();
    EventLog log;
};
