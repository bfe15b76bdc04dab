#include "scripting/LuaApiTables.h"

void RegisterApiTable(lua_State *L, const char *name, const char *alias, const luaL_Reg *functions)
{
    luaL_register(L, name, functions);
    lua_pushvalue(L, -1);
    lua_setglobal(L, alias);
}
