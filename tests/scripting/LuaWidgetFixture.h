// Tests of the script widgets and windows on a real game controller: the game window
// is the engine's current window, events go through the engine as the main loop sends
// them, and every script window still up is closed again after the test.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>

#include "screens/game/GameView.h"
#include "scripting/LuaClassBinding.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/SimulationConfig.h"
#include "ui/Engine.h"
#include "ui/Window.h"

class LuaWidgetTest : public LuaSimulationTest
{
protected:
    void SetUp() override
    {
        LuaSimulationTest::SetUp();
        engine.SetSize(WINDOWW, WINDOWH);
        engine.ForwardMouseMove(5, 5);
        gameComponents = GameWindow()->GetComponentCount();
    }
    void TearDown() override
    {
        // The controller expects its window on top when it closes it.
        while (engine.CurrentWindow && engine.CurrentWindow != GameWindow())
            engine.CloseWindow();
        LuaSimulationTest::TearDown();
    }

    ui::Window *GameWindow() { return controller->GetView(); }
    // Script widgets on the game window beyond its own.
    int ScriptComponentsOnGame() { return GameWindow()->GetComponentCount() - gameComponents; }

    // The wrapper held by a Lua global, or null when it holds no instance of T.
    template <typename T> T *Global(const char *name)
    {
        lua_State *L = lua->luaState;
        lua_getglobal(L, name);
        T *wrapper = LuaClassBinding<T>::Test(L, -1);
        lua_pop(L, 1);
        return wrapper;
    }

    // Frame coordinates, through the engine. Each click and key comes in a frame of its
    // own: the tick clears the loop flags that a change of the component list raised.
    void MoveTo(int x, int y) { engine.ForwardMouseMove(x, y); }
    void Click(int x, int y, int button = 1)
    {
        engine.Tick();
        MoveTo(x, y);
        engine.ForwardMouseDown(x, y, button);
        engine.ForwardMouseUp(x, y, button);
    }
    void Press(int key, int character = 0, bool shift = false, bool ctrl = false, bool alt = false)
    {
        engine.Tick();
        engine.ForwardKeyPress(key, std::uint16_t(character), shift, ctrl, alt);
        engine.ForwardKeyRelease(key, std::uint16_t(character), shift, ctrl, alt);
    }
    void Frame()
    {
        engine.Tick();
        engine.Draw();
    }
    // The on-screen log, newest first, and how many of its lines contain the text.
    std::deque<std::string> LogLines() { return Model().GetLog(); }
    int LogCount(const std::string &text)
    {
        int count = 0;
        for (const std::string &line : LogLines())
            count += line.find(text) != std::string::npos;
        return count;
    }

    ui::Engine &engine = ui::Engine::Instance();
    int gameComponents = 0;
};
