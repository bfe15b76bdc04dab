// The event operations of the Lua interface and the three dispatchers that call the
// handlers scripts registered.
#include <cstdint>

#include "FrontEnd.h"
#include "screens/game/Tool.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"
#include "ui/KeyCodes.h"

namespace
{
// Scripts number the right button 4; the others pass unchanged.
int ScriptButton(unsigned button)
{
    return button == 3 ? 4 : static_cast<int>(button);
}

// The mouse event codes handlers receive as their fourth argument.
enum MouseEventCode
{
    MouseWheelTurned = 0,
    MousePressed = 1,
    MouseReleased = 2,
    MouseHeld = 3,
    MouseFocusLost = 4,
    MouseZoomEdgeCrossed = 5,
};

void RawSetInteger(lua_State *L, int table, const char *name, int value)
{
    lua_pushstring(L, name);
    lua_pushinteger(L, value);
    // The two pushes moved the table two slots further from the top, so a relative index such as
    // -1 becomes -3, while a positive index still fits. lua_rawset pops key and value, leaving the
    // stack height as it was.
    lua_rawset(L, table < 0 ? table - 2 : table);
}
} // namespace

bool LuaScriptInterface::OnActiveToolChanged(int selection, Tool *tool)
{
    // A null tool is stored as an empty string, which clears the slot; a selection outside 0 to 3
    // stores nothing.
    std::string identifier = tool ? tool->GetIdentifier() : std::string();
    switch (selection)
    {
    case 0:
        selectedLeft = identifier;
        break;
    case 1:
        selectedRight = identifier;
        break;
    case 2:
        selectedAlternate = identifier;
        break;
    case 3:
        selectedReplace = identifier;
        break;
    default:
        break;
    }
    return true;
}

bool LuaScriptInterface::OnMouseMove(int x, int y, int, int)
{
    mouseX = x;
    mouseY = y;
    return true;
}

bool LuaScriptInterface::OnMouseDown(int x, int y, unsigned button)
{
    mouseX = x;
    mouseY = y;
    mouseHeld = true;
    mouseButton = ScriptButton(button);
    return DispatchMouseEvent(x, y, mouseButton, MousePressed, 0);
}

// Kind 1 reports lost focus and leaves the stored position alone, though x and y still reach the
// handlers. Kind 2 keeps mouseHeld set, so the release that ends the hold is still reported later.
// Every other kind is a plain release.
bool LuaScriptInterface::OnMouseUp(int x, int y, unsigned button, char kind)
{
    // Cleared before the dispatch: a handler that reads the stored button finds 0 and learns the
    // released one from its argument.
    mouseButton = 0;
    if (kind != 1)
    {
        mouseX = x;
        mouseY = y;
    }
    // A release with no press on record is not reported, for example one that follows a loss of
    // focus, which has already cleared mouseHeld.
    if (!mouseHeld)
        return true;
    int code;
    if (kind == 2)
        code = MouseZoomEdgeCrossed;
    else
    {
        mouseHeld = false;
        code = kind == 1 ? MouseFocusLost : MouseReleased;
    }
    return DispatchMouseEvent(x, y, ScriptButton(button), code, 0);
}

bool LuaScriptInterface::OnMouseWheel(int x, int y, int d)
{
    return DispatchMouseEvent(x, y, mouseHeld ? mouseButton : 0, MouseWheelTurned, d);
}

bool LuaScriptInterface::OnKeyPress(int key, unsigned short character, bool, bool, bool)
{
    return DispatchKeyEvent(key, character, GetModifierState(), 1);
}

bool LuaScriptInterface::OnKeyRelease(int key, unsigned short, bool shift, bool ctrl, bool alt)
{
    // Built from the flags passed in, so a release reports left-hand modifier bits only, whereas a
    // press passes GetModifierState().
    const int modifiers = (shift ? ModLeftShift : 0) | (ctrl ? ModLeftCtrl : 0) | (alt ? ModLeftAlt : 0);
    // A release derives its character from the key code: key 97 gives "a", and a code above 255
    // gives 0.
    const unsigned short character = key <= 255 ? static_cast<unsigned short>(key) : 0;
    return DispatchKeyEvent(key, character, modifiers, 2);
}

bool LuaScriptInterface::OnMouseHeldTick()
{
    if (!mouseHeld)
        return true;
    return DispatchMouseEvent(mouseX, mouseY, mouseButton, MouseHeld, 0);
}

void LuaScriptInterface::OnTick()
{
    if (ScriptWatchdogQuestionOpen())
        return;
    lua_State *L = luaState;
    // Raw accesses: a script's metatables must not run outside a protected call.
    lua_pushliteral(L, "simulation");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_istable(L, -1))
        RawSetInteger(L, -1, "NUM_PARTS", luaSimulation->liveParticleCount);
    // The lookup left one value, table or nil, so one pop balances both cases.
    lua_pop(L, 1);
    DispatchStepEvent(mouseX, mouseY);
}

template <typename PushArguments>
bool LuaScriptInterface::Dispatch(const char *key, int argumentCount, bool wantAnswer, PushArguments pushArguments)
{
    lua_State *L = luaState;
    // Time spent since the last frame must not count against the handlers.
    ResetScriptWatchdogClock();
    PushHandlerList(L, key);
    const int list = lua_gettop(L);
    bool answer = true;
    // The length is read again on each pass because a handler may add or remove entries while the
    // list runs. An empty list gives true.
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, list)) && (!wantAnswer || answer); i++)
    {
        lua_rawgeti(L, list, i);
        pushArguments(L);
        if (lua_pcall(L, argumentCount, wantAnswer ? 1 : 0, 0) != 0)
        {
            // FetchLuaError leaves the error value on the stack, hence the pop that follows.
            const std::string error = FetchLuaError();
            lua_pop(L, 1);
            // The text must match exactly. After a different error the handler stays registered
            // and the answer so far is kept.
            if (error == ScriptNotRespondingError)
            {
                ResetScriptWatchdogClock();
                const int length = static_cast<int>(lua_objlen(L, list));
                // Closes the gap so the list stays a sequence. With three handlers and i = 2, the
                // third moves to slot 2, slot 3 becomes nil, and i drops to 1 so that the loop's
                // increment reaches the moved handler next.
                for (int j = i; j < length; j++)
                {
                    lua_rawgeti(L, list, j + 1);
                    lua_rawseti(L, list, j);
                }
                lua_pushnil(L);
                lua_rawseti(L, list, length);
                i--;
            }
            Log(LogError, error);
            continue;
        }
        if (wantAnswer)
        {
            // A handler that returns nothing leaves the answer true. In Lua just false and nil are
            // untrue, so returning 0 does not consume the event.
            if (!lua_isnil(L, -1))
                answer = lua_toboolean(L, -1);
            lua_pop(L, 1);
        }
    }
    lua_settop(L, list - 1);
    return answer;
}

bool LuaScriptInterface::DispatchMouseEvent(int x, int y, int button, int event, int wheel)
{
    if (ScriptWatchdogQuestionOpen())
        return true;
    // The count 5 must equal the number of pushes below, since lua_pcall takes that many values as
    // arguments and the function from beneath them.
    return Dispatch(MouseHandlersKey, 5, true, [&](lua_State *L) {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
        lua_pushinteger(L, button);
        lua_pushinteger(L, event);
        lua_pushinteger(L, wheel);
    });
}

bool LuaScriptInterface::DispatchKeyEvent(int key, unsigned short character, int modifiers, int event)
{
    if (ScriptWatchdogQuestionOpen())
        return legacyShortcutsEnabled;
    // With ctrl held a key gives no printable character; the key code stands in for it.
    const bool keyStandsIn = (modifiers & ModCtrl) && (character < 32 || character > 126) && key <= 255;
    // With ctrl held, key 99 and character 3 pass "c", because 3 is below 32. Otherwise the low
    // byte of the character is used.
    const char byte = static_cast<char>(keyStandsIn ? key & 0xFF : character & 0xFF);
    const bool answer = Dispatch(KeyHandlersKey, 4, true, [&](lua_State *L) {
        // The explicit length makes a zero byte arrive as a string of one character instead of an
        // empty one.
        lua_pushlstring(L, &byte, 1);
        lua_pushinteger(L, key);
        lua_pushinteger(L, modifiers);
        lua_pushinteger(L, event);
    });
    return answer ? legacyShortcutsEnabled : false;
}

void LuaScriptInterface::DispatchStepEvent(int x, int y)
{
    if (ScriptWatchdogQuestionOpen())
        return;
    lua_State *L = luaState;
    // Written before the handlers run, so they read this call's position. Going through the
    // reference finds the table even if a script reassigned the global name.
    lua_rawgeti(L, LUA_REGISTRYINDEX, legacyTableReference);
    if (lua_istable(L, -1))
    {
        RawSetInteger(L, -1, "mousex", x);
        RawSetInteger(L, -1, "mousey", y);
    }
    lua_pop(L, 1);
    // No answer is wanted, so a step handler cannot keep the later ones from running.
    Dispatch(StepHandlersKey, 0, false, [](lua_State *) {});
}
