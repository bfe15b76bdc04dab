/*
 * Keeps script functions as integer registry references and runs them for events under lua_pcall.
 * BeginLuaCallback pushes the function, the caller pushes the arguments, and FinishLuaCallback
 * consumes both and logs a failure.
 */
#include "scripting/LuaCallback.h"

#include <string>

#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
// The function, the instance and at most five event values.
constexpr int CallbackStackRoom = 8;
} // namespace

LuaScriptInterface *ScriptInterfaceOf(lua_State *L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, "Luacon_ci");
    auto *ci = static_cast<LuaScriptInterface *>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return ci;
}

int SetLuaCallback(lua_State *L, int &field)
{
    // A missing argument has type LUA_TNONE, not LUA_TNIL, so it reaches the check and raises.
    if (lua_type(L, 1) != LUA_TNIL)
        luaL_checktype(L, 1, LUA_TFUNCTION);
    int replacement = 0;
    if (!lua_isnil(L, 1))
    {
        // Referenced before the old one is released: if luaL_ref raises, the field still names a
        // live function.
        lua_pushvalue(L, 1);
        replacement = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    // Released, so that a script setting its callbacks every frame does not fill the registry.
    if (field > 0)
        luaL_unref(L, LUA_REGISTRYINDEX, field);
    field = replacement;
    return 0;
}

bool BeginLuaCallback(lua_State *L, int field)
{
    if (field == 0 || ScriptWatchdogQuestionOpen() || !lua_checkstack(L, CallbackStackRoom))
        return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, field);
    return true;
}

void FinishLuaCallback(lua_State *L, LuaScriptInterface *ci, int argumentCount)
{
    if (lua_pcall(L, argumentCount, 0, 0) == 0)
        return;
    LuaValueToString(L);
    std::size_t length = 0;
    const char *text = lua_tolstring(L, -1, &length);
    // Copied before the pop, after which Lua may collect the string.
    const std::string message(text, length);
    lua_pop(L, 2);
    if (ci)
        ci->Log(LogError, message);
}
