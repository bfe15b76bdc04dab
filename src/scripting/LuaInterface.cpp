// The Lua table `interface`: script windows shown and closed, script widgets added to
// and removed from the game window; and the seven widget and window classes.
#include "scripting/LuaApiTables.h"
#include "scripting/LuaButton.h"
#include "scripting/LuaCallback.h"
#include "scripting/LuaCheckbox.h"
#include "scripting/LuaLabel.h"
#include "scripting/LuaProgressBar.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSlider.h"
#include "scripting/LuaTextbox.h"
#include "scripting/LuaWindow.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace
{
// The game window of the interpreter that the state belongs to; null when there is none.
ui::Window *GameWindow(lua_State *L)
{
    LuaScriptInterface *ci = ScriptInterfaceOf(L);
    return ci ? ci->window : nullptr;
}

int showWindow(lua_State *L)
{
    ui::Window *window = LuaClassBinding<LuaWindow>::Check(L, 1)->window;
    ui::Engine &engine = ui::Engine::Instance();
    if (engine.CurrentWindow == window)
        return 0;
    // A window covered by others comes to the top instead of being stacked a second
    // time, which would leave the engine holding it twice.
    while (engine.RemoveCoveredWindow(window))
        ;
    engine.ShowWindow(window);
    return 0;
}

int closeWindow(lua_State *L)
{
    LuaClassBinding<LuaWindow>::Check(L, 1)->window->CloseIfActive();
    return 0;
}

int addComponent(lua_State *L)
{
    CheckLuaComponent(L, 1)->AddTo(GameWindow(L));
    return 0;
}

int removeComponent(lua_State *L)
{
    CheckLuaComponent(L, 1)->RemoveFrom(GameWindow(L));
    return 0;
}

const luaL_Reg functions[] = {
    {"showWindow", showWindow},           {"closeWindow", closeWindow}, {"addComponent", addComponent},
    {"removeComponent", removeComponent}, {nullptr, nullptr},
};
} // namespace

void RegisterInterfaceTable(lua_State *L)
{
    RegisterApiTable(L, "interface", "ui", functions);
    lua_pop(L, 1);

    LuaClassBinding<LuaWindow>::Register(L);
    LuaClassBinding<LuaButton>::Register(L);
    LuaClassBinding<LuaLabel>::Register(L);
    LuaClassBinding<LuaTextbox>::Register(L);
    LuaClassBinding<LuaCheckbox>::Register(L);
    LuaClassBinding<LuaSlider>::Register(L);
    LuaClassBinding<LuaProgressBar>::Register(L);
}
