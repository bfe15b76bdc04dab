/*
 * Stores one update and one graphics function per element type as registry references in arrays
 * indexed by type, where 0 means no hook. The setters here are the shared way in, used by the
 * legacy sbx functions, which check the id first. The setters themselves index with the type as
 * given, so callers must pass one from 0 to PT_NUM - 1.
 */
#include "scripting/LuaElementHooks.h"

#include <string>

#include "graphics/Renderer.h"
#include "scripting/ElementGraphicsScript.h"
#include "scripting/ElementUpdateHooks.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"

namespace
{
void Release(lua_State *L, int &reference)
{
    if (reference)
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
    reference = 0;
}

int Reference(lua_State *L, int index)
{
    lua_pushvalue(L, index);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

void ClearCacheEntry(int type)
{
    if (luaRenderer)
        luaRenderer->graphicsCache[type] = ElementGraphicsCache{};
}

// The id of a legacy hook function: "Invalid element" unless 1 to 255.
int CheckHookId(lua_State *L, int id)
{
    if (id < 1 || id >= PT_NUM)
        luaL_error(L, "Invalid element");
    return id;
}
} // namespace

void SetElementUpdateHook(lua_State *L, int type, int index, int mode)
{
    // The new reference is made first: if luaL_ref raises, the old hook and its mode stay in
    // force.
    const int reference = Reference(L, index);
    Release(L, ElementUpdateHooks[type]);
    ElementUpdateHooks[type] = reference;
    ElementUpdateHookModes[type] = mode;
}

void ClearElementUpdateHook(lua_State *L, int type)
{
    Release(L, ElementUpdateHooks[type]);
    ElementUpdateHookModes[type] = UpdateHookNone;
}

void SetElementGraphicsHook(lua_State *L, int type, int index)
{
    const int reference = Reference(L, index);
    Release(L, ElementGraphicsHooks[type]);
    ElementGraphicsHooks[type] = reference;
    ClearCacheEntry(type);
}

void ClearElementGraphicsHook(lua_State *L, int type)
{
    Release(L, ElementGraphicsHooks[type]);
    ClearCacheEntry(type);
}

int LegacyElement(lua_State *L)
{
    // Tests the actual type, so the string "5" is looked up as a name and not taken as an id.
    if (lua_type(L, 1) == LUA_TNUMBER)
    {
        const int id = LuaPlainInteger(L, 1);
        if (id < 0 || id >= PT_NUM)
            return luaL_error(L, "Unrecognised element number '%d'", id);
        const char *name = luaSimulation->elements[id].Name;
        lua_pushstring(L, name ? name : "");
        return 1;
    }
    const char *name = LuaCheckString(L, 1);
    const int type = LuaApiCall(L, [&] { return luaSimulation->ElementIdByName(name); });
    if (type == -1)
        return luaL_error(L, "Unrecognised element '%s'", name);
    lua_pushinteger(L, type);
    return 1;
}

// The id is checked before the function gets its reference, so that a refused call
// keeps no reference.
int LegacyElementFunc(lua_State *L)
{
    // The default of 0 fails CheckHookId, so leaving the id out raises an error.
    const int id = LuaOptInteger(L, 2, 0);
    const int replace = LuaOptInteger(L, 3, 0);
    if (lua_isfunction(L, 1))
    {
        CheckHookId(L, id);
        // 0 runs the function after, 2 before, and any other number replaces: a third argument of
        // 1 or 3 gives UpdateHookReplace.
        const int mode = replace == 0 ? UpdateHookAfter : replace == 2 ? UpdateHookBefore : UpdateHookReplace;
        SetElementUpdateHook(L, id, 1, mode);
        return 0;
    }
    if (lua_isnil(L, 1))
    {
        ClearElementUpdateHook(L, CheckHookId(L, id));
        return 0;
    }
    // A missing first argument ends here too, since lua_isnil is true for an actual nil only.
    return luaL_error(L, "Not a function");
}

int LegacyGraphicsFunc(lua_State *L)
{
    const int id = LuaOptInteger(L, 2, 0);
    if (lua_isfunction(L, 1))
    {
        SetElementGraphicsHook(L, CheckHookId(L, id), 1);
        return 0;
    }
    if (lua_isnil(L, 1))
    {
        ClearElementGraphicsHook(L, CheckHookId(L, id));
        return 0;
    }
    return luaL_error(L, "Not a function");
}
