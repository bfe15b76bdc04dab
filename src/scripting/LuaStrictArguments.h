// The strict argument reads of the widget and window classes: the value must already
// be of the Lua type named, with no conversion from strings or other values; anything
// else raises Lua's standard type error naming that type. Like every checked read they
// may leave by longjmp: read before making any C++ object with a destructor.
#pragma once

#include <cstddef>

#include "scripting/LuaHeaders.h"

// A Lua number, rounded to the nearest integer as every API integer is.
int LuaStrictInteger(lua_State *L, int index);
bool LuaStrictBoolean(lua_State *L, int index);
// A Lua string (numbers are refused); its bytes stay valid while the value is on the stack.
const char *LuaStrictString(lua_State *L, int index, std::size_t *length);
