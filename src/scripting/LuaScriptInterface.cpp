/*
 * Builds the Lua state, runs the autorun script and console lines in it, and tears it down. The
 * constructor publishes the game objects through globals first, because table registration and the
 * error helpers reach them there, and then fills the state step by step. Console lines gather in a
 * buffer until they compile; their results, printed output and errors all end up in lastError. The
 * code that runs scripts restores the stack height it found.
 */
#include "scripting/LuaScriptInterface.h"

#include <algorithm>
#include <stdexcept>

#include "LuaSocketHelper.h"
#include "client/Client.h"
#include "screens/game/GameModel.h"
#include "scripting/ElementGraphicsScript.h"
#include "scripting/ElementUpdateHooks.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/SBXScriptInterface.h"
#include "ui/Engine.h"

LuaScriptInterface *luaInterface = nullptr;
GameController *luaController = nullptr;
GameModel *luaModel = nullptr;
Simulation *luaSimulation = nullptr;
Renderer *luaRenderer = nullptr;
Canvas *luaCanvas = nullptr;
bool legacyShortcutsEnabled = true;
int legacyTableReference = LUA_NOREF;

namespace
{
// Console text typed so far that does not yet form a complete chunk.
std::string consoleBuffer;

// The core of LuaSocket sets no global and no loaded-package entry of its own: both
// names lead to the core's table, which the package's helper script then fills.
// The helper fails only with a broken installation.
void OpenLuaSocket(lua_State *L)
{
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushcfunction(L, luaopen_socket_core);
    lua_call(L, 0, 1);
    // One copy is consumed by each of the first two assignments and the original by the last. The
    // table of loaded packages therefore sits at -3 for the second and at -2 for the third.
    lua_pushvalue(L, -1);
    lua_setglobal(L, "socket");
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, "socket");
    lua_setfield(L, -2, "socket.core");
    lua_pop(L, 2);

    RunBuiltinScript(L, reinterpret_cast<const char *>(luaSocketHelper), luaSocketHelperLength,
                     "@builtin socket.lua");
}
} // namespace

LuaScriptInterface::LuaScriptInterface(GameController *controller, GameModel *model)
    : CommandInterface(controller, model), legacyInterpreter(new SBXScriptInterface(controller, model))
{
    luaModel = model;
    luaController = controller;
    luaSimulation = model->GetSimulation();
    luaCanvas = ui::Engine::Instance().Canvas;
    luaRenderer = model->GetRenderer();
    luaInterface = this;

    luaState = luaL_newstate();
    // Installed before the first unprotected lua_call, so an error there becomes a C++ exception
    // instead of Lua ending the process.
    lua_atpanic(luaState, LuaPanicHandler);
    lua_State *L = luaState;

    luaL_openlibs(L);
    lua_pushcfunction(L, luaopen_bit);
    lua_call(L, 0, 0);
    try
    {
        OpenLuaSocket(L);
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so the state and the prefix
        // interpreter are released here.
        lua_close(L);
        delete legacyInterpreter;
        throw;
    }

    lua_pushlightuserdata(L, this);
    lua_setfield(L, LUA_REGISTRYINDEX, "Luacon_ci");

    RegisterSimulationTable(L);
    RegisterInterfaceTable(L);
    RegisterRendererTable(L);
    RegisterElementsTable(L);
    RegisterGraphicsTable(L);
    RegisterFileSystemTable(L);
    RegisterPlatformTable(L);

    mouseHeld = false;
    mouseButton = 0;
    // The buffer belongs to no single interpreter, so text left by an earlier one is dropped.
    consoleBuffer.clear();

    RegisterLegacyTable(L); // print is its log

    SetScriptWatchdog(L, true);

    RegisterLegacyProxies(L);
    std::fill(std::begin(ElementUpdateHookModes), std::end(ElementUpdateHookModes), 0);
    std::fill(std::begin(ElementGraphicsHooks), std::end(ElementGraphicsHooks), 0);

    SetLegacyFieldMetatable(L, this);
}

bool OnInterpreterThread()
{
    return luaInterface && luaInterface->interpreterThread == std::this_thread::get_id();
}

LuaScriptInterface::~LuaScriptInterface()
{
    // Closing the state can run finalizers of script objects, so it comes while luaInterface and
    // the prefix interpreter still exist.
    lua_close(luaState);
    delete legacyInterpreter;
    // The pointer is left alone when it already names another interpreter.
    if (luaInterface == this)
        luaInterface = nullptr;
}

void LuaScriptInterface::SetWindow(ui::Window *gameWindow)
{
    window = gameWindow;
}

void LuaScriptInterface::RunAutorun()
{
    if (ScriptWatchdogQuestionOpen() || !Client::Instance().FileExists("autorun.lua"))
        return;
    lua_State *L = luaState;
    int status = luaL_loadfile(L, "autorun.lua");
    if (status == 0)
        status = lua_pcall(L, 0, 0, 0);
    if (status != 0)
    {
        Log(LogError, FetchLuaError());
        lua_pop(L, 1);
    }
    else
        Log(LogNotice, "Loaded autorun.lua");
}

void LuaScriptInterface::AppendConsoleOutput(const std::string &text)
{
    if (!lastError.empty())
        lastError += "; ";
    lastError += text;
}

int LuaScriptInterface::ExecuteCommand(std::string command)
{
    // This branch never touches consoleBuffer, so an unfinished Lua statement survives a "!" line
    // in between.
    if (!command.empty() && command[0] == '!')
    {
        lastError.clear();
        const int result = legacyInterpreter->ExecuteCommand(command.substr(1));
        lastError = legacyInterpreter->GetLastError();
        return result;
    }

    lua_State *L = luaState;
    lastError.clear();
    std::string resultText;
    runningConsoleCommand = true;
    if (!consoleBuffer.empty())
        consoleBuffer += "\n";
    consoleBuffer += command;
    ResetScriptWatchdogClock();

    // Results are counted from this height, so values already on the stack are neither shown nor
    // removed.
    const int base = lua_gettop(L);
    // Trying the text as an expression first lets "1+1" show 2. "x = 1" does not compile after
    // "return", so it is then loaded as typed.
    const std::string withReturn = "return " + consoleBuffer;
    int status = luaL_loadbuffer(L, withReturn.data(), withReturn.size(), "@console");
    if (status != 0)
    {
        lua_pop(L, 1);
        status = luaL_loadbuffer(L, consoleBuffer.data(), consoleBuffer.size(), "@console");
    }

    int result;
    if (status == 0)
    {
        // Emptied before the run, so a chunk that fails while running is not joined to the next
        // line.
        consoleBuffer.clear();
        result = lua_pcall(L, 0, LUA_MULTRET, 0);
        if (result != 0)
        {
            lastError = FetchLuaError();
        }
        else
        {
            // Each converted copy is popped again, which keeps the loop's upper bound steady. The
            // results 1 and nil are shown as "1, nil".
            for (int i = base + 1; i <= lua_gettop(L); i++)
            {
                if (i > base + 1)
                    resultText += ", ";
                LuaValueAtToString(L, i);
                std::size_t length = 0;
                // The length is carried along so that a string containing zero bytes is appended
                // whole.
                const char *text = lua_tolstring(L, -1, &length);
                resultText.append(text, length);
                lua_pop(L, 1);
            }
            if (!resultText.empty())
                AppendConsoleOutput(resultText);
        }
    }
    else
    {
        lastError = FetchLuaError();
        // Lua names '<eof>' when the text ended too early: the buffer is kept and "..." asks for
        // more. "for i=1,2 do" waits this way for a line with its "end"; a different syntax error
        // discards the buffer.
        if (lastError.find("near '<eof>'") != std::string::npos)
            lastError = "...";
        else
            consoleBuffer.clear();
        result = -1;
    }
    lua_settop(L, base);
    runningConsoleCommand = false;
    return result;
}
