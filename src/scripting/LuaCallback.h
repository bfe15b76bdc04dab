// The Lua functions that script widgets and windows call back: the setter that stores
// one as a registry reference, the protected call that runs it for an event, and the
// interface that logs its errors.
#pragma once

#include "scripting/LuaHeaders.h"

class LuaScriptInterface;

// The interface kept in the registry entry "Luacon_ci", which callbacks log through.
LuaScriptInterface *ScriptInterfaceOf(lua_State *L);

// A callback setter's argument 1: nil clears the field (0), a function replaces it with
// a new registry reference and releases the one it held; anything else, and no argument,
// raises Lua's type error naming function. Returns the setter's result count, 0.
int SetLuaCallback(lua_State *L, int &field);

// Calls the function referenced by the field, protected and without results, with the
// values pushArguments pushes (it returns their count). Nothing happens when no function
// is set or while the script watchdog's question holds the interpreter. An error is
// logged through the interface and goes no further.
template <typename PushArguments>
void CallLuaCallback(lua_State *L, LuaScriptInterface *ci, int field, PushArguments pushArguments);

// The pieces of CallLuaCallback that need no template.
bool BeginLuaCallback(lua_State *L, int field);
void FinishLuaCallback(lua_State *L, LuaScriptInterface *ci, int argumentCount);

template <typename PushArguments>
void CallLuaCallback(lua_State *L, LuaScriptInterface *ci, int field, PushArguments pushArguments)
{
    if (!BeginLuaCallback(L, field))
        return;
    FinishLuaCallback(L, ci, pushArguments());
}
