// The functions of sbx that read and change the game's settings. A getter and its
// setter are one function: without an argument it returns the value, with one it
// stores it and returns nothing.
#include <cstdint>

#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "scripting/LegacyArguments.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

namespace
{
// Exclusive upper bound for CheckMenu; valid numbers run from 0 to MenuCount - 1.
constexpr int MenuCount = SC_TOTAL;
// Exclusive upper bound as well: LegacyDisplayMode accepts presets 0 to 10.
constexpr int RenderPresetCount = 11;

// Counts arguments rather than looking at their values, so an explicit nil is not a read: it goes
// on to the setter's check and raises an argument error.
bool Reading(lua_State *L)
{
    return lua_gettop(L) == 0;
}

// Returns the number of results, so a caller can return this call directly. The flag is a number,
// and since 0 is true in Lua, scripts have to compare it with 1 or 0.
int PushFlag(lua_State *L, bool flag)
{
    lua_pushinteger(L, flag ? 1 : 0);
    return 1;
}

// A checked menu number of argument 1.
int CheckMenu(lua_State *L)
{
    const int menu = LuaCheckInteger(L, 1);
    // luaL_error doesn't return, so a caller receives only numbers that are valid indexes into
    // menuSections.
    if (menu < 0 || menu >= MenuCount)
        luaL_error(L, "Invalid menu");
    return menu;
}

// The model's quick-option buttons follow a changed setting.
void UpdateQuickOptions()
{
    if (luaModel)
        luaModel->UpdateQuickOptions();
}
} // namespace

int LegacySetPause(lua_State *L)
{
    if (Reading(L))
        return PushFlag(L, luaModel->GetPaused());
    // Read before LuaApiCall because a failed check jumps out. Rounding comes first, so 0.4 counts
    // as 0 and unpauses.
    const bool paused = LuaCheckInteger(L, 1) != 0;
    return LuaApiCall(L, [&] {
        luaModel->SetPaused(paused);
        return 0;
    });
}

// Ignores its arguments and reads the state back from the model after the change, so the result is
// the new state, 1 for paused.
int LegacyTogglePause(lua_State *L)
{
    return LuaApiCall(L, [&] {
        luaModel->SetPaused(!luaModel->GetPaused());
        return PushFlag(L, luaModel->GetPaused());
    });
}

int LegacySetConsole(lua_State *L)
{
    if (Reading(L))
    {
        // There is no separate console flag here: the answer is 1 whenever the engine's current
        // window is not the script interface's own window.
        const ui::Window *current = ui::Engine::Instance().CurrentWindow;
        return PushFlag(L, current != luaInterface->window);
    }
    const bool show = LuaCheckInteger(L, 1) != 0;
    return LuaApiCall(L, [&] {
        if (luaController)
        {
            if (show)
                luaController->ShowConsole();
            else
                luaController->HideConsole();
        }
        return 0;
    });
}

int LegacyHud(lua_State *L)
{
    // Without a controller the HUD reads as 0, and setting it does nothing.
    if (Reading(L))
        return PushFlag(L, luaController && luaController->GetHudEnable());
    const bool enable = LuaCheckInteger(L, 1) != 0;
    return LuaApiCall(L, [&] {
        if (luaController)
            luaController->SetHudEnable(enable);
        return 0;
    });
}

int LegacyNewtonianGravity(lua_State *L)
{
    NewtonianGravity *gravity = luaSimulation->newtonianGravity;
    if (Reading(L))
    {
        lua_pushinteger(L, gravity->enabled);
        return 1;
    }
    const bool enable = LuaCheckInteger(L, 1) != 0;
    return LuaApiCall(L, [&] {
        // The setting is switched by starting or stopping the gravity's thread; the enabled field
        // is only read here. The buttons are refreshed last, after the switch.
        if (enable)
            gravity->StartThread();
        else
            gravity->StopThread();
        UpdateQuickOptions();
        return 0;
    });
}

int LegacyAmbientHeat(lua_State *L)
{
    if (Reading(L))
    {
        lua_pushinteger(L, luaSimulation->aheatEnable);
        return 1;
    }
    // Any nonzero integer is stored as 1. The field is written directly, and only the button
    // refresh goes through LuaApiCall.
    luaSimulation->aheatEnable = LuaCheckInteger(L, 1) != 0 ? 1 : 0;
    return LuaApiCall(L, [] {
        UpdateQuickOptions();
        return 0;
    });
}

int LegacyActiveMenu(lua_State *L)
{
    if (Reading(L))
    {
        lua_pushinteger(L, luaModel->GetActiveMenu());
        return 1;
    }
    const int menu = CheckMenu(L);
    return LuaApiCall(L, [&] {
        if (luaController)
            luaController->SetActiveMenu(menu);
        return 0;
    });
}

// The menu number is required in both uses, so the argument count that means reading is 1 here,
// not 0. Unlike most settings, the value is a Lua boolean, and a number as second argument raises
// an error.
int LegacyMenuEnabled(lua_State *L)
{
    const int menu = CheckMenu(L);
    MenuSectionInfo &section = luaSimulation->menuSections[menu];
    if (lua_gettop(L) == 1)
    {
        lua_pushboolean(L, section.visible);
        return 1;
    }
    luaL_checktype(L, 2, LUA_TBOOLEAN);
    section.visible = lua_toboolean(L, 2) ? 1 : 0;
    return LuaApiCall(L, [] {
        // The menus are rebuilt after the flag is stored, so that the rebuild can take the new
        // visibility into account.
        luaModel->BuildMenus();
        return 0;
    });
}

int LegacyNumMenus(lua_State *L)
{
    // Without an argument only visible menus are counted; an explicit nil is an error, as it is
    // not a boolean.
    bool onlyVisible = true;
    if (lua_gettop(L) >= 1)
    {
        luaL_checktype(L, 1, LUA_TBOOLEAN);
        onlyVisible = lua_toboolean(L, 1);
    }
    return LuaApiCall(L, [&] {
        lua_pushinteger(L, luaController ? luaController->GetNumMenus(onlyVisible) : 0);
        return 1;
    });
}

int LegacyDecorationsEnable(lua_State *L)
{
    if (Reading(L))
        return PushFlag(L, luaModel->GetDecoration());
    const bool enable = LuaCheckInteger(L, 1) != 0;
    return LuaApiCall(L, [&] {
        luaModel->SetDecoration(enable);
        luaModel->UpdateQuickOptions();
        return 0;
    });
}

int LegacyDisplayMode(lua_State *L)
{
    // No argument means mode 3, which is preset 4. Mode -1 gives preset 0, the same as mode 10,
    // and mode 9 gives preset 10, the last one; -2 and 11 are rejected.
    const int mode = LuaOptInteger(L, 1, 3);
    // Mode 10 is the first preset; the others count from -1. 64 bits keep mode + 1
    // from overflowing.
    const std::int64_t preset = mode == 10 ? 0 : std::int64_t(mode) + 1;
    if (preset < 0 || preset >= RenderPresetCount)
        return luaL_error(L, "Invalid display mode");
    return LuaApiCall(L, [&] {
        if (luaController)
            luaController->LoadRenderPreset(int(preset));
        return 0;
    });
}

// The simulation's field has the opposite sense: heat on is legacyEnable 0. Only exactly 1 turns
// heat on, so 2 turns it off, unlike the setters that accept any nonzero value.
int LegacyHeat(lua_State *L)
{
    if (Reading(L))
        return PushFlag(L, luaSimulation->legacyEnable == 0);
    luaSimulation->legacyEnable = LuaCheckInteger(L, 1) == 1 ? 0 : 1;
    return 0;
}

int LegacySetFire(lua_State *L)
{
    // The intensity defaults to 1.0. The second argument is still checked, so a value of the wrong
    // type raises an error although its number has no effect.
    const lua_Number intensity = LuaOptNumber(L, 1, 1.0);
    // The kernel's shape is fixed: only the intensity scales it.
    LuaOptInteger(L, 2, 4);
    return LuaApiCall(L, [&] {
        if (luaRenderer)
            luaRenderer->PrepareFireKernel(LegacyToFloat(intensity));
        return 0;
    });
}

int LegacySetDebug(lua_State *L)
{
    // A call without an argument clears all the flags. The cast keeps the bit pattern, so -1 sets
    // all 32 bits.
    const int flags = LuaOptInteger(L, 1, 0);
    if (luaController)
        luaController->debugFlags = static_cast<std::uint32_t>(flags);
    return 0;
}

int LegacySetFpsCap(lua_State *L)
{
    ui::Engine &engine = ui::Engine::Instance();
    if (Reading(L))
    {
        // The limit is held as a float, and its fraction is dropped for the script.
        lua_pushinteger(L, static_cast<lua_Integer>(engine.FpsLimit));
        return 1;
    }
    const int cap = LuaCheckInteger(L, 1);
    // The check follows rounding: 1.6 becomes 2 and passes, while 1.5 also becomes 2, and 1.4
    // becomes 1 and is refused.
    if (cap < 2)
        return luaL_error(L, "fps cap too small");
    engine.FpsLimit = float(cap);
    return 0;
}

int LegacySetWindowSize(lua_State *L)
{
    const int scale = LuaOptInteger(L, 1, 1);
    const int fullscreen = LuaOptInteger(L, 2, 0);
    ui::Engine &engine = ui::Engine::Instance();
    // Values outside the accepted set fall back instead of raising an error: a scale of 3 becomes
    // 1, and a fullscreen value other than 1 means windowed. Without arguments both go back to
    // these defaults.
    engine.Scale = scale == 2 ? 2 : 1;
    engine.Fullscreen = fullscreen == 1;
    return 0;
}

int LegacyWaterTest(lua_State *L)
{
    // Flips the flag on each call and returns the new value; there is no way to read it without
    // changing it.
    luaSimulation->waterEEnabled = luaSimulation->waterEEnabled == 0 ? 1 : 0;
    lua_pushinteger(L, luaSimulation->waterEEnabled);
    return 1;
}
