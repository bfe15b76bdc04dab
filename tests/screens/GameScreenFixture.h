// Tests of the screens opened from the game: each runs in a fresh temporary working
// directory with the Client's preferences read there (none), over the shared engine and
// Canvas, with the game's real GameModel (its Simulation and Renderer) and a full-frame
// window beneath that renders the simulation as the game window would. The engine's
// display settings are put back after each test, and the pointer is shown again.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "client/Client.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "ui/ToolkitFixture.h"

// The game window's stand-in: the simulation drawn over the whole frame.
class SimulationScene : public ui::Window
{
public:
    explicit SimulationScene(GameModel &model) : ui::Window({0, 0}, {WINDOWW, WINDOWH}), model(model) {}
    void OnDraw() override
    {
        Renderer *renderer = model.GetRenderer();
        renderer->ClearScreen();
        renderer->RenderSimulation();
        renderer->FinishFrame();
    }

private:
    GameModel &model;
};

class GameScreenTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        Client::Instance().ReloadPreferences();
        saved = {engine.Scale, engine.Fullscreen, engine.FastQuit, engine.Depth3d, engine.MaxWidth, engine.MaxHeight};
        model = std::make_unique<GameModel>();
        scene = std::make_unique<SimulationScene>(*model);
        engine.ShowWindow(scene.get());
        MoveTo(5, 5);
    }
    void TearDown() override
    {
        ResetEngine();
        scene.reset();
        model.reset();
        engine.Scale = saved.scale;
        engine.Fullscreen = saved.fullscreen;
        engine.FastQuit = saved.fastQuit;
        engine.Depth3d = saved.depth3d;
        engine.SetMaximumSize(saved.maxWidth, saved.maxHeight);
        SDL_ShowCursor(SDL_ENABLE);
        // Nothing of this test's settings stays in the process's preferences.
        std::filesystem::remove(folder / "silt.pref");
        Client::Instance().ReloadPreferences();
        std::filesystem::current_path(previousDirectory);
        ToolkitTest::TearDown();
    }

    Simulation &Sim() { return *model->GetSimulation(); }
    Renderer &Ren() { return *model->GetRenderer(); }
    ui::Window *Current() const { return engine.CurrentWindow; }
    static bool CursorShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

    // Frame coordinates, through the engine as the main loop sends them.
    void MoveTo(int x, int y) { engine.ForwardMouseMove(x, y); }
    void Click(int x, int y, int button = 1)
    {
        MoveTo(x, y);
        engine.ForwardMouseDown(x, y, button);
        engine.ForwardMouseUp(x, y, button);
    }
    // A click on the middle of a component of the current window.
    void ClickOn(const ui::Component *component, int button = 1)
    {
        const ui::Point at = component->ScreenPosition() + ui::Point(component->Size.X / 2, component->Size.Y / 2);
        Click(at.X, at.Y, button);
    }
    void Key(int key, int character = -1, bool shift = false)
    {
        const std::uint16_t c = std::uint16_t(character < 0 ? key : character);
        engine.ForwardKeyPress(key, c, shift, false, false);
        engine.ForwardKeyRelease(key, c, shift, false, false);
    }
    void TypeText(const std::string &text)
    {
        for (char c : text)
            Key(c);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; i++)
            engine.Tick();
    }
    void Draw() { engine.Draw(); }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<SimulationScene> scene;

private:
    struct
    {
        int scale;
        bool fullscreen;
        bool fastQuit;
        int depth3d;
        int maxWidth;
        int maxHeight;
    } saved{};
};
