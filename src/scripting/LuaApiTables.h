// The registration of the Lua API tables, each under its name and its alias, in the
// order the interpreter makes them.
#pragma once

#include "scripting/LuaHeaders.h"

void RegisterSimulationTable(lua_State *L); // simulation, sim
void RegisterInterfaceTable(lua_State *L);  // interface, ui
void RegisterRendererTable(lua_State *L);   // renderer, ren
void RegisterElementsTable(lua_State *L);   // elements, elem
void RegisterGraphicsTable(lua_State *L);   // graphics, gfx
void RegisterFileSystemTable(lua_State *L); // fileSystem, fs
void RegisterPlatformTable(lua_State *L);   // platform, plat

// Registers the functions (a null-terminated array) under the global name with the
// auxiliary library, stores the same table under the alias and leaves it on the stack.
void RegisterApiTable(lua_State *L, const char *name, const char *alias, const luaL_Reg *functions);

// Stores the value of the table's field name (the table at the stack index) under alias
// as well: one function under two names, so that the two compare equal.
void SetAlias(lua_State *L, int table, const char *alias, const char *name);
