// What every entry into Lua shares: running text, turning values and errors into
// display text, the panic handler, the script watchdog and its clock, the handler lists
// in the registry, and the guard that keeps C++ exceptions out of Lua's C frames.
#pragma once

#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>

#include "scripting/LuaHeaders.h"

// Registry keys of the script handler lists, each a sequence of functions.
constexpr const char *StepHandlersKey = "stepfunctions";
constexpr const char *KeyHandlersKey = "keyfunctions";
constexpr const char *MouseHandlersKey = "mousefunctions";
// The error the watchdog raises when the user stops a script.
constexpr const char *ScriptNotRespondingError = "Error: Script not responding";

// Restarts the watchdog clock (the engine's LastTickTime) at the current time.
void ResetScriptWatchdogClock();
// While the watchdog's question is open, the interrupted script waits inside it: no
// entry point may run Lua code until the question closes.
bool ScriptWatchdogQuestionOpen();

// Loads the text as a chunk and runs it protected with any number of results, after
// restarting the watchdog clock; 0 on success, else non-zero with the error value left
// on the stack for FetchLuaError.
int RunLuaString(const char *text);
// Runs a script held in the program, protected; a failure throws std::runtime_error
// ("Unprotected lua panic: " and the message), a fatal error for the crash screen.
void RunBuiltinScript(lua_State *L, const char *text, std::size_t length, const char *chunkName);
// The display text of the value on top of the stack ("failed to execute" when the
// stack is empty); the value itself stays.
std::string FetchLuaError();
// Push the display text of the value on top of the stack, or at the index, and return
// 1: "nil", "true", "false", numbers by Lua's own conversion, strings as they are, any
// other value as its type name, ": " and its address; no __tostring is consulted. A
// missing value raises Lua's "value expected" argument error.
int LuaValueToString(lua_State *L);
int LuaValueAtToString(lua_State *L, int index);
// The state's panic function: throws std::runtime_error("Unprotected lua panic: " and
// the text of the value on top), which ends the program through the crash screen.
int LuaPanicHandler(lua_State *L);
// The count hook (every 200 instructions): once the clock is more than 3000 ms old it
// asks whether to stop the script; "Stop" raises ScriptNotRespondingError, and so does
// a quit of the program while the question is open; anything else restarts the clock
// and lets the script run on.
void ScriptWatchdogHook(lua_State *L, lua_Debug *debug);
// Installs ScriptWatchdogHook on the state as its count hook, or takes it off again.
// Coroutines made later inherit the state's hook. Only tests whose subject is not the
// watchdog take it off, so that however slowly the machine runs their scripts, no
// question ever interrupts them.
void SetScriptWatchdog(lua_State *L, bool on);

// Pushes the handler list kept in the registry under the key, first replacing a
// missing entry, or one that is not a table, by a new empty table.
void PushHandlerList(lua_State *L, const char *key);

// Runs an API function's body and returns its result count. A C++ exception escaping
// the body becomes a Lua error raised after the handler has been left, so that no
// exception crosses Lua's C frames and no C++ object is alive when the error jumps.
template <typename Body> int LuaApiCall(lua_State *L, Body body)
{
    char message[512];
    try
    {
        return body();
    }
    catch (const std::exception &error)
    {
        std::snprintf(message, sizeof message, "%s", error.what());
    }
    catch (...)
    {
        std::snprintf(message, sizeof message, "%s", "Unknown error");
    }
    return luaL_error(L, "%s", message);
}
