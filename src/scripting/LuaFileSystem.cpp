// The Lua table `fileSystem`: files and directories relative to the working directory.
#include "scripting/LuaApiTables.h"

namespace
{
const luaL_Reg functions[] = {
    {nullptr, nullptr},
};
} // namespace

void RegisterFileSystemTable(lua_State *L)
{
    RegisterApiTable(L, "fileSystem", "fs", functions);
    lua_pop(L, 1);
}
