// The legacy script table `sbx`: its registration, its data fields, and the metatable
// that serves the selected tools and the brush as fields; and the functions of the
// table that print and keep the handler lists.
#pragma once

#include "scripting/LuaHeaders.h"

class LuaScriptInterface;

// Registers the table's functions under the global "sbx", stores mousex, mousey and
// version, and keeps a registry reference to the table (legacyTableReference).
void RegisterLegacyTable(lua_State *L);
// The particle and element proxies of the table; it has none yet.
void RegisterLegacyProxies(lua_State *L);
// Gives the table kept at set-up the metatable of ReadLegacyField and WriteLegacyField,
// both closures over the interface.
void SetLegacyFieldMetatable(lua_State *L, LuaScriptInterface *ci);

// __index and __newindex of sbx: "selectedl", "selectedr", "selecteda",
// "selectedreplace", "brushx", "brushy" and "brushID" are served, never stored; any
// other key is read or stored raw.
int ReadLegacyField(lua_State *L);
int WriteLegacyField(lua_State *L);

// sbx.log, also the global print: the display texts of the arguments joined by ", ",
// to the console line's result while one runs, else to the log.
int LegacyLog(lua_State *L);
// sbx.set_shortcuts: sets the legacy shortcuts flag from a checked integer, or
// without an argument returns it as 1 or 0.
int LegacySetShortcuts(lua_State *L);
// The register and unregister functions of the three handler lists; an argument that
// is not a function is ignored.
int LegacyRegisterStep(lua_State *L);
int LegacyUnregisterStep(lua_State *L);
int LegacyRegisterMouseClick(lua_State *L);
int LegacyUnregisterMouseClick(lua_State *L);
int LegacyRegisterKeyPress(lua_State *L);
int LegacyUnregisterKeyPress(lua_State *L);
