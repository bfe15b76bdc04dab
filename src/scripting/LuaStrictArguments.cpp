/*
 * Reads Lua arguments that must already have the right type, by passing each through CheckType
 * before its value is fetched.
 */
#include "scripting/LuaStrictArguments.h"

#include "scripting/LuaArguments.h"

namespace
{
void CheckType(lua_State *L, int index, int type)
{
    // Comparing the exact type refuses the string "12", which lua_isnumber would accept.
    if (lua_type(L, index) != type)
        luaL_typerror(L, index, lua_typename(L, type));
}
} // namespace

int LuaStrictInteger(lua_State *L, int index)
{
    CheckType(L, index, LUA_TNUMBER);
    return LuaNumberToInteger(lua_tonumber(L, index));
}

bool LuaStrictBoolean(lua_State *L, int index)
{
    CheckType(L, index, LUA_TBOOLEAN);
    return lua_toboolean(L, index);
}

const char *LuaStrictString(lua_State *L, int index, std::size_t *length)
{
    CheckType(L, index, LUA_TSTRING);
    return lua_tolstring(L, index, length);
}
