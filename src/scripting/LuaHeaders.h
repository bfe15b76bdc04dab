// The Lua 5.1 headers with C linkage, and the entry points of the two libraries the
// interpreter opens beside the standard ones (their Debian headers are not usable
// from C++ as they stand).
#pragma once

#include <lua.hpp>

extern "C"
{
    int luaopen_bit(lua_State *L);
    int luaopen_socket_core(lua_State *L);
}
