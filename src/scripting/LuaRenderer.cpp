// The Lua table `renderer`: render, display and colour modes and the renderer's switches.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterRendererTable(lua_State *L)
{
    RegisterApiTable(L, "renderer", "ren", functions);
    lua_pop(L, 1);
}
