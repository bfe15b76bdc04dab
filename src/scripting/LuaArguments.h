// How every Lua API function reads its arguments.
//
// Plain reads never fail: a value that is neither a number nor a numeric string counts
// as 0 (strings: no text, nullptr). Checked reads use the auxiliary library's checks and
// raise its standard argument error. Optional reads take the default when the argument
// is absent or nil and are checked otherwise.
//
// Integers are rounded to the nearest integer, a half going to the even neighbour, and
// keep the low 32 bits of the rounded value; NaN and the infinities read as 0. (Lua's
// own luaL_checkint and lua_tointeger truncate on this platform, so API code never uses
// them for integers.)
//
// A checked read may raise a Lua error, which leaves by longjmp: read every argument
// before making any C++ object with a destructor.
#pragma once

#include <cstddef>

#include "scripting/LuaHeaders.h"

int LuaNumberToInteger(lua_Number value);

int LuaPlainInteger(lua_State *L, int index);
lua_Number LuaPlainNumber(lua_State *L, int index);
const char *LuaPlainString(lua_State *L, int index, std::size_t *length = nullptr);

int LuaCheckInteger(lua_State *L, int index);
lua_Number LuaCheckNumber(lua_State *L, int index);
const char *LuaCheckString(lua_State *L, int index, std::size_t *length = nullptr);

int LuaOptInteger(lua_State *L, int index, int fallback);
lua_Number LuaOptNumber(lua_State *L, int index, lua_Number fallback);
const char *LuaOptString(lua_State *L, int index, const char *fallback, std::size_t *length = nullptr);

// A colour component clamped to 0..255.
int LuaClampColour(int component);
// An optional checked colour component: 255 when absent, clamped to 0..255.
int LuaOptColour(lua_State *L, int index);
