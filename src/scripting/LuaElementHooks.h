// Setting and clearing the script hooks of element types. A hook is a registry
// reference to the Lua function; a replaced reference is released, so that scripts
// that set hooks every frame do not grow the registry.
#pragma once

#include <cstddef>
#include <string>

#include "scripting/LuaHeaders.h"

// The function at the index becomes the type's update hook with the mode.
void SetElementUpdateHook(lua_State *L, int type, int index, int mode);
void ClearElementUpdateHook(lua_State *L, int type);
// The function at the index becomes the type's graphics hook; both clear the type's
// graphics cache entry.
void SetElementGraphicsHook(lua_State *L, int type, int index);
void ClearElementGraphicsHook(lua_State *L, int type);

// sbx.element, sbx.element_func and sbx.graphics_func.
int LegacyElement(lua_State *L);
int LegacyElementFunc(lua_State *L);
int LegacyGraphicsFunc(lua_State *L);

// Keeps a script-written text of an element record's field (by its property offset) and
// returns the pointer for the record; the text it replaces is freed.
const char *StoreElementText(int type, std::ptrdiff_t offset, std::string text);
