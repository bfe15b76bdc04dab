// The game's interpreter: one Lua 5.1 state for console lines, "autorun.lua" and the
// handlers scripts register for frames, keys and mice, with the prefix command
// language behind "!". Made once by the game controller and never deleted.
//
// Index of the implementation:
//   LuaScriptInterface.cpp  construction of the environment, autorun, console lines
//   LuaScriptEvents.cpp     the event operations and the three handler dispatchers
//   LuaScriptHelpers.cpp    errors, display texts, the panic handler and the watchdog
//   LuaCommandFormat.cpp    the console's colouring of a typed line
#pragma once

#include <string>
#include <thread>

#include "scripting/CommandInterface.h"
#include "scripting/LuaHeaders.h"

class Canvas;
class Renderer;
class SBXScriptInterface;
class Simulation;
namespace ui
{
class Window;
}

class LuaScriptInterface : public CommandInterface
{
public:
    // Builds the Lua environment; a failure of LuaSocket's helper script throws
    // std::runtime_error ("Unprotected lua panic: " and the message).
    LuaScriptInterface(GameController *controller, GameModel *model);

    bool OnActiveToolChanged(int selection, Tool *tool) override;
    bool OnMouseMove(int x, int y, int dx, int dy) override;
    bool OnMouseDown(int x, int y, unsigned button) override;
    bool OnMouseUp(int x, int y, unsigned button, char kind) override;
    bool OnMouseWheel(int x, int y, int d) override;
    bool OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
    bool OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
    bool OnMouseHeldTick() override;
    void OnTick() override;
    // A Lua line (continuing an unfinished statement of earlier lines), or after "!"
    // a line of the prefix command language; the text to show is left in lastError.
    int ExecuteCommand(std::string command) override;
    // The line coloured for the console: after "!" by the prefix language, else by
    // Lua's lexical classes (LuaCommandFormat.cpp).
    std::string FormatCommand(std::string command) override;
    ~LuaScriptInterface() override;

    // Runs "autorun.lua" of the working directory when there is one.
    virtual void RunAutorun();
    // The game window that scripts add their widgets to.
    virtual void SetWindow(ui::Window *window);

    // Call each registered handler in list order until one answers false (keys and
    // mice); a handler stopped by the watchdog is unregistered. The mouse answer is
    // false when a handler consumed the event; the key answer is then false too, and
    // else the legacy shortcuts flag.
    bool DispatchMouseEvent(int x, int y, int button, int event, int wheel);
    bool DispatchKeyEvent(int key, unsigned short character, int modifiers, int event);
    void DispatchStepEvent(int x, int y);

    // The API functions of the Lua tables read these.
    int mouseX = 0, mouseY = 0;
    int mouseButton = 0; // 1 left, 2 middle, 4 right; 0 none
    std::string selectedLeft, selectedRight, selectedAlternate, selectedReplace;
    bool mouseHeld = false;
    bool runningConsoleCommand = false; // script print output then goes to lastError
    SBXScriptInterface *legacyInterpreter;
    ui::Window *window = nullptr;
    lua_State *luaState = nullptr;

    // Script output while a console line runs: appended to lastError after "; ".
    void AppendConsoleOutput(const std::string &text);

    // The thread that made the interpreter, the main thread: the only one that may enter it.
    const std::thread::id interpreterThread = std::this_thread::get_id();

private:
    // Runs the handler list under the key with the arguments pushed by pushArguments;
    // with wantAnswer the handlers' results decide the answer.
    template <typename PushArguments>
    bool Dispatch(const char *key, int argumentCount, bool wantAnswer, PushArguments pushArguments);
};

// The game objects every Lua API function reaches; set by the constructor.
extern LuaScriptInterface *luaInterface;
extern GameController *luaController;
extern GameModel *luaModel;
extern Simulation *luaSimulation;
extern Renderer *luaRenderer;
extern Canvas *luaCanvas;
// Whether the calling thread may run script functions: an interpreter exists and this is
// its thread. The simulation and renderer test it before they call a script hook, so that
// a call from any other thread runs no script instead of entering Lua beside the main thread.
bool OnInterpreterThread();
// true lets the game act on keys no handler consumed; false takes every key away.
extern bool legacyShortcutsEnabled;
// The registry reference of the sbx table made at set-up, which scripts cannot replace.
extern int legacyTableReference;
