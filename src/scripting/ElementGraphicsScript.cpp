/*
 * Calls a type's Lua graphics function on the interpreter's stack and writes its numeric results
 * through the renderer's pointers. Each path through the call leaves the stack as it found it.
 */
#include "scripting/ElementGraphicsScript.h"

#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Particle.h"

int ElementGraphicsHooks[PT_NUM] = {};

namespace
{
// A result that is no number keeps the value passed in.
void TakeResult(lua_State *L, int index, int *value)
{
    if (lua_type(L, index) == LUA_TNUMBER)
        *value = LuaNumberToInteger(lua_tonumber(L, index));
}
} // namespace

int RunElementGraphicsScript(Renderer *, Particle *cpart, int, int, int *pixelMode, int *colourA, int *colourR,
                             int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB, int index)
{
    const int type = cpart->type;
    // The range test has to come before the lookup, as type indexes the hook table.
    if (!OnInterpreterThread() || type < 0 || type >= PT_NUM || !ElementGraphicsHooks[type])
        return 0;
    lua_State *L = luaInterface->luaState;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ElementGraphicsHooks[type]);
    lua_pushinteger(L, index);
    lua_pushinteger(L, *colourR);
    lua_pushinteger(L, *colourG);
    lua_pushinteger(L, *colourB);
    if (lua_pcall(L, 4, 10, 0) != 0)
    {
        luaInterface->Log(LogError, FetchLuaError());
        lua_pop(L, 1);
        return 0;
    }
    int cache = 0;
    int *outputs[] = {&cache, pixelMode, colourA, colourR, colourG, colourB, fireA, fireR, fireG, fireB};
    // Lua pads missing results with nil, so ten slots are always there: k = 0 reads index -10, the
    // first result, and k = 9 reads -1, the last.
    for (int k = 0; k < 10; k++)
        TakeResult(L, k - 10, outputs[k]);
    lua_pop(L, 10);
    return cache;
}
