// The Lua table `platform`: the build's identity, the executable, links and the clipboard.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterPlatformTable(lua_State *L)
{
    RegisterApiTable(L, "platform", "plat", functions);
    lua_pop(L, 1);
}
