// The Lua table `interface`: script windows and the widgets added to the game window.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterInterfaceTable(lua_State *L)
{
    RegisterApiTable(L, "interface", "ui", functions);
    lua_pop(L, 1);
}
