// The Lua table `elements`: element records, their properties and their identifiers.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterElementsTable(lua_State *L)
{
    RegisterApiTable(L, "elements", "elem", functions);
    lua_pop(L, 1);
}
