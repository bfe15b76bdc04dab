// The functions of sbx that print and that keep the script handler lists.
#include <string>

#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
// Stores the function of argument 1 after the last entry of the list.
int RegisterHandler(lua_State *L, const char *key)
{
    // Anything but a function is ignored without an error, so the script gets no sign that nothing
    // was registered.
    if (!lua_isfunction(L, 1))
        return 0;
    PushHandlerList(L, key);
    const int length = static_cast<int>(lua_objlen(L, -1));
    lua_pushvalue(L, 1);
    // No equal entry is looked for first, so a function registered twice is stored twice; one
    // unregister call removes both.
    lua_rawseti(L, -2, length + 1);
    lua_pop(L, 1);
    return 0;
}

// Removes every entry equal to the function of argument 1; the others keep their order.
int UnregisterHandler(lua_State *L, const char *key)
{
    if (!lua_isfunction(L, 1))
        return 0;
    PushHandlerList(L, key);
    const int length = static_cast<int>(lua_objlen(L, -1));
    int kept = 0;
    // Packs the list in place: kept stays below i until the write, so no unread entry is lost.
    // Removing a from a, b, a, c moves b to 1 and c to 2.
    for (int i = 1; i <= length; i++)
    {
        lua_rawgeti(L, -1, i);
        // A raw comparison matches the same function object and runs no metamethod.
        if (lua_rawequal(L, -1, 1))
        {
            lua_pop(L, 1);
            continue;
        }
        lua_rawseti(L, -2, ++kept);
    }
    // Clears the tail left by the packing, slots 3 and 4 in that example, so that the next length
    // read is 2.
    for (int i = kept + 1; i <= length; i++)
    {
        lua_pushnil(L);
        lua_rawseti(L, -2, i);
    }
    lua_pop(L, 1);
    return 0;
}
} // namespace

int LegacyLog(lua_State *L)
{
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; i++)
    {
        if (i > 1)
            lua_pushliteral(L, ", ");
        LuaValueAtToString(L, i);
    }
    // Three arguments leave five pieces on the stack, 2 * 3 - 1. With no arguments the count would
    // be -1, hence the separate empty string.
    if (count == 0)
        lua_pushliteral(L, "");
    else
        lua_concat(L, 2 * count - 1);
    std::size_t length = 0;
    const char *joined = lua_tolstring(L, -1, &length);
    return LuaApiCall(L, [&] {
        // Passing the length keeps zero bytes inside the text. The pointer is still valid because
        // the joined string stays on the stack.
        const std::string text(joined, length);
        if (luaInterface->runningConsoleCommand)
            luaInterface->AppendConsoleOutput(text);
        else
            luaInterface->Log(LogPrint, text);
        return 0;
    });
}

int LegacySetShortcuts(lua_State *L)
{
    // Without arguments this is a getter that gives 1 or 0.
    if (lua_gettop(L) < 1)
    {
        lua_pushinteger(L, legacyShortcutsEnabled ? 1 : 0);
        return 1;
    }
    legacyShortcutsEnabled = LuaCheckInteger(L, 1) != 0;
    return 0;
}

// Each register and unregister pair must use the same key, or a handler could not be removed
// again.
int LegacyRegisterStep(lua_State *L) { return RegisterHandler(L, StepHandlersKey); }
int LegacyUnregisterStep(lua_State *L) { return UnregisterHandler(L, StepHandlersKey); }
int LegacyRegisterMouseClick(lua_State *L) { return RegisterHandler(L, MouseHandlersKey); }
int LegacyUnregisterMouseClick(lua_State *L) { return UnregisterHandler(L, MouseHandlersKey); }
int LegacyRegisterKeyPress(lua_State *L) { return RegisterHandler(L, KeyHandlersKey); }
int LegacyUnregisterKeyPress(lua_State *L) { return UnregisterHandler(L, KeyHandlersKey); }
