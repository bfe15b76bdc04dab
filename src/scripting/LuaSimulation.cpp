// The Lua table `simulation`: particles, drawing, fields, modes, saves and signs.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterSimulationTable(lua_State *L)
{
    RegisterApiTable(L, "simulation", "sim", functions);
    lua_pop(L, 1);
}
