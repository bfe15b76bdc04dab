// Game window tests: the real controller, model and renderer on the engine's Canvas, in a
// fresh temporary working directory, driven through the engine's event calls and its
// tick and draw, as the main loop drives them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "client/Client.h"
#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "scripting/CommandInterface.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"

// Answers true to everything and remembers the releases it is told of.
class RecordingInterface : public CommandInterface
{
public:
    using CommandInterface::CommandInterface;
    bool OnMouseUp(int x, int y, unsigned button, char kind) override
    {
        releases.push_back({x, y, int(button), int(kind)});
        return true;
    }
    struct Release
    {
        int x, y, button, kind;
    };
    std::vector<Release> releases;
};

class GamePaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        // An empty preferences file: not a first run, so the first frame asks nothing.
        TempFolder::Write("silt.pref", "{}");
        Client::Instance().ReloadPreferences();
        ui::Engine &engine = ui::Engine::Instance();
        engine.Canvas = canvas.get();
        engine.Start(WINDOWW, WINDOWH);
        engine.Dt = 1;
        engine.Fps = 60;
        controller = std::make_unique<GameController>();
        view = controller->GetView();
        model = controller->GetModel();
        sim = model->GetSimulation();
        interface = new RecordingInterface(controller.get(), model);
        controller->commandInterface = interface;
        engine.ShowWindow(view);
    }
    void TearDown() override
    {
        ui::Engine &engine = ui::Engine::Instance();
        // A prompt still open is cancelled (it deletes itself).
        while (engine.CurrentWindow && engine.CurrentWindow != view)
            Key(KeyEscape);
        controller.reset();
        delete interface;
        engine.Canvas = nullptr;
        std::filesystem::current_path(previousDirectory);
    }

    static ui::Engine &Engine() { return ui::Engine::Instance(); }
    static void Key(int key, bool shift = false, bool ctrl = false, bool alt = false)
    {
        Engine().ForwardKeyPress(key, 0, shift, ctrl, alt);
        Engine().ForwardKeyRelease(key, 0, shift, ctrl, alt);
    }
    static void Press(int key, bool shift = false, bool ctrl = false, bool alt = false)
    {
        Engine().ForwardKeyPress(key, 0, shift, ctrl, alt);
    }
    static void Release(int key, bool shift = false, bool ctrl = false, bool alt = false)
    {
        Engine().ForwardKeyRelease(key, 0, shift, ctrl, alt);
    }
    // A press, moves by the way and a release, with the left button unless another is named.
    static void Drag(ui::Point from, ui::Point to, int button = 1)
    {
        Engine().ForwardMouseMove(from.X, from.Y);
        Engine().ForwardMouseDown(from.X, from.Y, button);
        Engine().ForwardMouseMove(to.X, to.Y);
        Engine().ForwardMouseUp(to.X, to.Y, button);
    }
    static void Click(ui::Point at, int button = 1) { Drag(at, at, button); }
    // One frame as the main loop runs it.
    static void Frame()
    {
        Engine().Tick();
        Engine().Draw();
    }
    static void Draw() { Engine().Draw(); }

    int TypeAt(int x, int y) const { return TYP(sim->pmap[y][x]); }
    int Count(int type) const
    {
        int count = 0;
        for (int y = 0; y < YRES; y++)
            for (int x = 0; x < XRES; x++)
                count += TypeAt(x, y) == type;
        return count;
    }
    Pixel At(int x, int y) const { return canvas->GetFrame()[y * WINDOWW + x]; }
    void SelectTool(int slot, const std::string &identifier)
    {
        Tool *tool = model->GetToolFromIdentifier(identifier);
        ASSERT_NE(tool, nullptr) << identifier;
        controller->SetActiveTool(slot, tool);
    }
    // Ends the help text at once, so the HUD lines show.
    void HideHelp()
    {
        Key(KeyF1); // cut to 50 by the key, then off
        ASSERT_EQ(view->GetIntroText(), 0);
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
    std::unique_ptr<GameController> controller;
    GameView *view = nullptr;
    GameModel *model = nullptr;
    Simulation *sim = nullptr;
    RecordingInterface *interface = nullptr;
};
