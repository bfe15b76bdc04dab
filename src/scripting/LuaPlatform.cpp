// The Lua table `platform`: the build's identity, the executable, links and the clipboard.
#include <cstdlib>
#include <string>

#include "Clipboard.h"
#include "Platform.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"

namespace
{
int platform(lua_State *L)
{
    lua_pushstring(L, "LIN32");
    return 1;
}

int build(lua_State *L)
{
    lua_pushstring(L, "SSE2");
    return 1;
}

int releaseType(lua_State *L)
{
    lua_pushstring(L, "R");
    return 1;
}

int exeName(lua_State *L)
{
    char *name = Platform::ExecutableName();
    // A null name raises a Lua error here, before it could reach lua_pushstring or free.
    if (!name)
        return luaL_error(L, "Error, could not get executable name");
    lua_pushstring(L, name);
    // lua_pushstring has made its own copy, so the buffer, which belongs to this function, can be
    // released at once.
    std::free(name);
    return 1;
}

int restart(lua_State *)
{
    // There is no return statement, so this depends on RestartSelf never coming back.
    Platform::RestartSelf();
}

int openLink(lua_State *L)
{
    std::size_t length = 0;
    const char *uri = LuaCheckString(L, 1, &length);
    return LuaApiCall(L, [&] {
        // The string is built from the explicit length, so the whole argument is passed on even if
        // it holds a NUL byte.
        Platform::OpenUri(std::string(uri, length));
        return 0;
    });
}

// Also sbx.get_clipboard and sbx.set_clipboard: the clipboard's text, and a checked
// string made the clipboard's text.
int clipboardCopy(lua_State *L)
{
    return LuaApiCall(L, [L] {
        // The text goes from the clipboard to the script here, and clipboardPaste carries it the
        // other way. Pushing with the size keeps embedded NUL bytes.
        const std::string text = PullClipboard();
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    });
}

int clipboardPaste(lua_State *L)
{
    // Refuses a number, which Lua would otherwise be willing to convert to a string; openLink has
    // no such extra check.
    luaL_checktype(L, 1, LUA_TSTRING);
    std::size_t length = 0;
    const char *text = LuaCheckString(L, 1, &length);
    return LuaApiCall(L, [&] {
        PushClipboard(std::string(text, length));
        return 0;
    });
}

const luaL_Reg functions[] = {
    {"platform", platform},
    {"build", build},
    {"releaseType", releaseType},
    {"exeName", exeName},
    {"restart", restart},
    {"openLink", openLink},
    {"clipboardCopy", clipboardCopy},
    {"clipboardPaste", clipboardPaste},
    {nullptr, nullptr},
};
} // namespace

void RegisterPlatformTable(lua_State *L)
{
    RegisterApiTable(L, "platform", "plat", functions);
    lua_pop(L, 1);
}
