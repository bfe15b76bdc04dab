// The Lua table `graphics`: text and shapes drawn on the engine's Canvas.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterGraphicsTable(lua_State *L)
{
    RegisterApiTable(L, "graphics", "gfx", functions);
    lua_pop(L, 1);
}
