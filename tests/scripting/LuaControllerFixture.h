// Lua interpreter tests on a real game controller: each runs in a fresh temporary
// working directory with the engine's Canvas set and the controller's view shown, and
// talks to the LuaScriptInterface that the controller made. The watchdog is off for
// that interpreter: a console line here may take any time (its own tests are in
// tests/window/ScriptWatchdogTest.cpp).
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameModelFixture.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "ui/Engine.h"

class LuaControllerTest : public GameModelTest
{
protected:
    void SetUp() override
    {
        GameModelTest::SetUp();
        // Not a first run, so the first frame asks nothing.
        WritePreferences("{}");
        controller = std::make_unique<GameController>();
        ui::Engine::Instance().ShowWindow(controller->GetView());
        lua = dynamic_cast<LuaScriptInterface *>(controller->commandInterface);
        ASSERT_NE(lua, nullptr);
        SetScriptWatchdog(lua->luaState, false);
    }
    void TearDown() override
    {
        SDL_SetModState(KMOD_NONE);
        legacyShortcutsEnabled = true;
        controller.reset();
        GameModelTest::TearDown();
    }

    GameModel &Model() { return *controller->GetModel(); }

    // Script text that must succeed.
    void Script(const std::string &text)
    {
        ASSERT_EQ(lua->ExecuteCommand(text), 0) << text << ": " << lua->GetLastError();
    }
    // The display text of the values of a Lua expression list.
    std::string Value(const std::string &expressions)
    {
        EXPECT_EQ(lua->ExecuteCommand("return " + expressions), 0) << expressions << ": " << lua->GetLastError();
        return lua->GetLastError();
    }

    std::unique_ptr<GameController> controller;
    LuaScriptInterface *lua = nullptr; // kept by the controller until the process ends
};
