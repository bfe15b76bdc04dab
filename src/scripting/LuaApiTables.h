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

// platform.clipboardCopy and platform.clipboardPaste, also sbx.get_clipboard and
// sbx.set_clipboard: the clipboard's text, and a checked string made the clipboard's text.
int PlatformClipboardCopy(lua_State *L);
int PlatformClipboardPaste(lua_State *L);
