// Game controller tests: a real controller on the engine's Canvas with its view shown as
// the current window, driven through the engine's event entry points, and an
// interpreter of the test's own that records what it is told and can refuse events. Each
// test runs in a fresh working folder with an empty preferences file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "client/Client.h"
#include "graphics/SharedCanvasTest.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/Tool.h"
#include "scripting/CommandInterface.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

// Records every event as "Name(arguments)"; refuses the keys in refusedKeys and every
// mouse event while refuseMouse is set.
class RecordingInterpreter : public CommandInterface
{
public:
    RecordingInterpreter(GameController *controller, GameModel *model) : CommandInterface(controller, model) {}

    bool OnActiveToolChanged(int selection, Tool *tool) override
    {
        calls.push_back("OnActiveToolChanged(" + std::to_string(selection) + "," +
                        (tool ? tool->GetIdentifier() : std::string("null")) + ")");
        return true;
    }
    bool OnMouseDown(int x, int y, unsigned button) override
    {
        calls.push_back("OnMouseDown(" + std::to_string(button) + ")");
        return !refuseMouse;
    }
    bool OnMouseUp(int x, int y, unsigned button, char kind) override
    {
        calls.push_back("OnMouseUp(" + std::to_string(button) + "," + std::to_string(int(kind)) + ")");
        return !refuseMouse;
    }
    bool OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override
    {
        calls.push_back("OnKeyPress(" + std::to_string(key) + ")");
        return !refusedKeys.count(key);
    }
    bool OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override
    {
        calls.push_back("OnKeyRelease(" + std::to_string(key) + ")");
        return !refusedKeys.count(key);
    }
    bool OnMouseHeldTick() override { return heldTickAnswer; }
    void OnTick() override { ticks++; }

    std::vector<std::string> calls;
    std::set<int> refusedKeys;
    bool refuseMouse = false;
    bool heldTickAnswer = true;
    int ticks = 0;
};

class GameControllerTest : public SharedCanvasTest
{
protected:
    void SetUp() override
    {
        SharedCanvasTest::SetUp();
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        // An empty preferences file: not a first run, so the first frame asks nothing.
        TempFolder::Write("silt.pref", "{}");
        Client::Instance().ReloadPreferences();
        ui::Engine::Instance().Canvas = canvas;
        controller = std::make_unique<GameController>();
        ui::Engine::Instance().ShowWindow(controller->GetView());
        interpreter = std::make_unique<RecordingInterpreter>(controller.get(), &Model());
        controller->commandInterface = interpreter.get();
    }
    void TearDown() override
    {
        controller.reset();
        ui::Engine::Instance().Canvas = nullptr;
        std::filesystem::current_path(previousDirectory);
    }

    GameModel &Model() { return *controller->GetModel(); }
    Simulation &Sim() { return *Model().GetSimulation(); }
    GameView &View() { return *controller->GetView(); }
    static ui::Engine &Engine() { return ui::Engine::Instance(); }
    int TypeAt(int x, int y) { return TYP(Sim().pmap[y][x]); }
    int Count(int type)
    {
        int count = 0;
        for (int i = 0; i < NPART; i++)
            count += Sim().parts[i].type == type;
        return count;
    }
    Tool *ToolNamed(const std::string &identifier)
    {
        Tool *tool = Model().GetToolFromIdentifier(identifier);
        EXPECT_NE(tool, nullptr) << identifier;
        return tool;
    }
    void Click(int x, int y, int button)
    {
        Engine().ForwardMouseDown(x, y, button);
        Engine().ForwardMouseUp(x, y, button);
    }
    void Press(int key, bool ctrl = false) { Engine().ForwardKeyPress(key, 0, false, ctrl, false); }
    void Release(int key) { Engine().ForwardKeyRelease(key, 0, false, false, false); }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameController> controller;
    std::unique_ptr<RecordingInterpreter> interpreter;
};
