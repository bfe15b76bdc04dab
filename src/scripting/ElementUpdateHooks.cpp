/*
 * Calls a type's Lua update function for one particle and reduces its single result to 1 or 0,
 * leaving the Lua stack balanced on success and failure.
 */
#include "scripting/ElementUpdateHooks.h"

#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Particle.h"

int ElementUpdateHookModes[PT_NUM] = {};
int ElementUpdateHooks[PT_NUM] = {};

// Only the boolean true ends the step; an error is logged and the hook stays.
int RunElementUpdateScript(Simulation *, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                           Particle *parts, int[YRES][XRES])
{
    const int type = parts[i].type;
    if (!OnInterpreterThread() || type < 0 || type >= PT_NUM || !ElementUpdateHooks[type])
        return 0;
    lua_State *L = luaInterface->luaState;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ElementUpdateHooks[type]);
    lua_pushinteger(L, i);
    lua_pushinteger(L, x);
    lua_pushinteger(L, y);
    lua_pushinteger(L, emptyNeighbourCount);
    lua_pushinteger(L, unlikeNeighbourCount);
    if (lua_pcall(L, 5, 1, 0) != 0)
    {
        luaInterface->Log(LogError, FetchLuaError());
        lua_pop(L, 1);
        return 0;
    }
    // Both tests are needed: lua_toboolean alone counts any value but nil and false as true, so a
    // hook returning 0 would end the step.
    const bool ended = lua_isboolean(L, -1) && lua_toboolean(L, -1);
    lua_pop(L, 1);
    return ended ? 1 : 0;
}
