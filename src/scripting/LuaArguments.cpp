/*
 * Turns Lua stack values into C++ numbers and strings for the API functions. Integer reads all end
 * in LuaNumberToInteger, so plain, checked and optional arguments round and wrap alike. The
 * optional readers test for absent or nil first and otherwise apply the same check as the checked
 * ones.
 */
#include "scripting/LuaArguments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// Examples: 2.5 gives 2, 3.5 gives 4, and 4294967298 wraps to 2.
int LuaNumberToInteger(lua_Number value)
{
    if (!std::isfinite(value))
        return 0;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    double wrapped = std::fmod(std::nearbyint(value), 4294967296.0);
    // fmod keeps the sign of its first operand, so a negative remainder is moved into the unsigned
    // range: -1 becomes 4294967295, which reads as -1 again below.
    if (wrapped < 0)
        wrapped += 4294967296.0;
    // Goes through the unsigned type because a double of 2147483648 or more doesn't fit an int
    // directly; 3000000000 comes out as -1294967296.
    return static_cast<int>(static_cast<std::uint32_t>(wrapped));
}

int LuaPlainInteger(lua_State *L, int index)
{
    return LuaNumberToInteger(lua_tonumber(L, index));
}

lua_Number LuaPlainNumber(lua_State *L, int index)
{
    return lua_tonumber(L, index);
}

// A number counts as a string and is converted in place on the stack. The text belongs to Lua, so
// the pointer holds only while the value stays reachable there.
const char *LuaPlainString(lua_State *L, int index, std::size_t *length)
{
    if (!lua_isstring(L, index))
    {
        if (length)
            *length = 0;
        return nullptr;
    }
    return lua_tolstring(L, index, length);
}

int LuaCheckInteger(lua_State *L, int index)
{
    return LuaNumberToInteger(luaL_checknumber(L, index));
}

lua_Number LuaCheckNumber(lua_State *L, int index)
{
    return luaL_checknumber(L, index);
}

const char *LuaCheckString(lua_State *L, int index, std::size_t *length)
{
    return luaL_checklstring(L, index, length);
}

int LuaOptInteger(lua_State *L, int index, int fallback)
{
    return lua_isnoneornil(L, index) ? fallback : LuaCheckInteger(L, index);
}

lua_Number LuaOptNumber(lua_State *L, int index, lua_Number fallback)
{
    return lua_isnoneornil(L, index) ? fallback : luaL_checknumber(L, index);
}

const char *LuaOptString(lua_State *L, int index, const char *fallback, std::size_t *length)
{
    if (lua_isnoneornil(L, index))
    {
        // The length is set on this path too, and a null fallback gives 0, so the caller can use
        // it without knowing which path was taken.
        if (length)
            *length = fallback ? std::strlen(fallback) : 0;
        return fallback;
    }
    return luaL_checklstring(L, index, length);
}

int LuaClampColour(int component)
{
    return std::clamp(component, 0, 255);
}

int LuaOptColour(lua_State *L, int index)
{
    return LuaClampColour(LuaOptInteger(L, index, 255));
}
