#include "scripting/LuaScriptHelpers.h"

#include <cstdint>
#include <stdexcept>

#include "Platform.h"
#include "scripting/LuaScriptInterface.h"
#include "ui/Engine.h"
#include "ui/dialogues/ConfirmPrompt.h"

namespace
{
// How long a script may keep the game from its next frame before it is asked about.
constexpr std::int64_t WatchdogTimeoutMs = 3000;
bool watchdogQuestionOpen = false;

bool ScriptWatchdogExpired()
{
    // Both clocks are 64-bit milliseconds; their difference never wraps.
    return Platform::TimeMs() - ui::Engine::Instance().LastTickTime > WatchdogTimeoutMs;
}

// Runs the question's nested main loop; true when the user chose "Stop", and when the
// program was told to quit meanwhile: a script left running would keep it from ending.
bool AskToStopScript()
{
    watchdogQuestionOpen = true;
    const bool stop = ConfirmPrompt::Blocking(
        "Script not responding",
        "The Lua script may have stopped responding. There might be an infinite loop. Press \"Stop\" to stop it",
        "Stop");
    watchdogQuestionOpen = false;
    return stop || !ui::Engine::Instance().Running;
}
} // namespace

void ResetScriptWatchdogClock()
{
    ui::Engine::Instance().LastTickTime = Platform::TimeMs();
}

bool ScriptWatchdogQuestionOpen()
{
    return watchdogQuestionOpen;
}

int RunLuaString(const char *text)
{
    lua_State *L = luaInterface->luaState;
    ResetScriptWatchdogClock();
    int status = luaL_loadstring(L, text);
    if (status == 0)
        status = lua_pcall(L, 0, LUA_MULTRET, 0);
    return status;
}

void RunBuiltinScript(lua_State *L, const char *text, std::size_t length, const char *chunkName)
{
    int status = luaL_loadbuffer(L, text, length, chunkName);
    if (status == 0)
        status = lua_pcall(L, 0, 0, 0);
    if (status != 0)
    {
        const char *message = lua_tostring(L, -1);
        const std::string what = std::string("Unprotected lua panic: ") + (message ? message : "");
        lua_pop(L, 1);
        throw std::runtime_error(what);
    }
}

std::string FetchLuaError()
{
    lua_State *L = luaInterface->luaState;
    if (lua_gettop(L) < 1)
        return "failed to execute";
    LuaValueToString(L);
    const char *text = lua_tostring(L, -1);
    std::string error = text ? text : "failed to execute";
    lua_pop(L, 1);
    return error;
}

int LuaValueToString(lua_State *L)
{
    return LuaValueAtToString(L, lua_gettop(L));
}

int LuaValueAtToString(lua_State *L, int index)
{
    if (index < 0 && -index <= lua_gettop(L))
        index = lua_gettop(L) + index + 1;
    luaL_checkany(L, index);
    switch (lua_type(L, index))
    {
    case LUA_TNIL:
        lua_pushliteral(L, "nil");
        break;
    case LUA_TBOOLEAN:
        lua_pushstring(L, lua_toboolean(L, index) ? "true" : "false");
        break;
    case LUA_TNUMBER:
    case LUA_TSTRING:
        // The copy is converted, so a number on the stack stays a number.
        lua_pushvalue(L, index);
        lua_tostring(L, -1);
        break;
    default:
        lua_pushfstring(L, "%s: %p", luaL_typename(L, index), lua_topointer(L, index));
        break;
    }
    return 1;
}

int LuaPanicHandler(lua_State *L)
{
    const char *text = lua_gettop(L) > 0 && lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    throw std::runtime_error(std::string("Unprotected lua panic: ") + text);
}

void ScriptWatchdogHook(lua_State *L, lua_Debug *debug)
{
    if (debug->event != LUA_HOOKCOUNT || !ScriptWatchdogExpired())
        return;
    if (AskToStopScript())
        luaL_error(L, "%s", ScriptNotRespondingError);
    ResetScriptWatchdogClock();
}

void SetScriptWatchdog(lua_State *L, bool on)
{
    // Every 200 instructions of any running Lua code.
    if (on)
        lua_sethook(L, ScriptWatchdogHook, LUA_MASKCOUNT, 200);
    else
        lua_sethook(L, nullptr, 0, 0);
}

void PushHandlerList(lua_State *L, const char *key)
{
    lua_getfield(L, LUA_REGISTRYINDEX, key);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, key);
}
