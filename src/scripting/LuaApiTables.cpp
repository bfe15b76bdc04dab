/*
 * Publishes Lua functions under two names by storing the same table or value twice, not a copy, so
 * a field added through one table name shows under the other.
 */
#include "scripting/LuaApiTables.h"

void RegisterApiTable(lua_State *L, const char *name, const char *alias, const luaL_Reg *functions)
{
    luaL_register(L, name, functions);
    lua_pushvalue(L, -1);
    lua_setglobal(L, alias);
}

void SetAlias(lua_State *L, int table, const char *alias, const char *name)
{
    // A negative index is made absolute because lua_getfield pushes a value: with three entries,
    // -1 becomes 3 and still names the table for the store.
    const int index = table < 0 ? lua_gettop(L) + table + 1 : table;
    lua_getfield(L, index, name);
    lua_setfield(L, index, alias);
}
