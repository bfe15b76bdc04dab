/*
 * Connects a toolkit window to Lua in both directions. Script calls enter through the method
 * table, and each setter stores a function reference in its field through SetLuaCallback. Window
 * events enter through the hooks of a ui::Window subclass local to the constructor, which call the
 * owner's trigger methods; these hand the same field to CallLuaCallback along with a callable that
 * pushes the arguments and returns their count. The setters work on the state they are called
 * with, the triggers on the member L chosen at construction. The destructor takes the window out
 * of the engine before giving it up for deletion.
 */
#include "scripting/LuaWindow.h"

#include <cstdint>

#include "graphics/Canvas.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaCallback.h"
#include "scripting/LuaComponent.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaStrictArguments.h"
#include "ui/Engine.h"
#include "ui/Window.h"

const char LuaWindow::className[] = "Window";

// The table carries no length; the closing pair of nulls marks its end, so new entries go before
// it.
const LuaClassBinding<LuaWindow>::Method LuaWindow::methods[] = {
    {"position", &LuaWindow::position},
    {"size", &LuaWindow::size},
    {"addComponent", &LuaWindow::addComponent},
    {"removeComponent", &LuaWindow::removeComponent},
    {"onInitialized", &LuaWindow::onInitialized},
    {"onExit", &LuaWindow::onExit},
    {"onTick", &LuaWindow::onTick},
    {"onDraw", &LuaWindow::onDraw},
    {"onFocus", &LuaWindow::onFocus},
    {"onBlur", &LuaWindow::onBlur},
    {"onTryExit", &LuaWindow::onTryExit},
    {"onTryOkay", &LuaWindow::onTryOkay},
    {"onMouseMove", &LuaWindow::onMouseMove},
    {"onMouseDown", &LuaWindow::onMouseDown},
    {"onMouseUp", &LuaWindow::onMouseUp},
    {"onMouseWheel", &LuaWindow::onMouseWheel},
    {"onKeyPress", &LuaWindow::onKeyPress},
    {"onKeyRelease", &LuaWindow::onKeyRelease},
    {nullptr, nullptr},
};

namespace
{
// Shared by two different policies: the constructor raises a smaller side to this value, while
// size() raises a Lua error for it.
constexpr int SmallestSide = 10;

// −1 centres the window on that axis when it is shown.
int CorrectedPosition(int value)
{
    // For example 7 and -1 are kept, while 0 and -5 both become 1.
    return value > 0 || value == -1 ? value : 1;
}

int CorrectedSide(int value)
{
    // Only the lower bound is enforced: 4 becomes 10, 5000 stays 5000.
    return value < SmallestSide ? SmallestSide : value;
}

// Argument pusher for events that carry no data: it pushes nothing and reports zero.
int NoArguments()
{
    return 0;
}

// x, y and a third integer (the button, or the wheel's d).
void PushPointerEvent(lua_State *L, int x, int y, int third)
{
    // The push order is the parameter order the script function sees, and the callers' returned
    // count of 3 must match these three pushes.
    lua_pushinteger(L, x);
    lua_pushinteger(L, y);
    lua_pushinteger(L, third);
}

void PushKeyEvent(lua_State *L, int key, int character, bool shift, bool ctrl, bool alt)
{
    // The character reaches the script as an integer code, not as a string. Both key triggers
    // return 5 for these pushes, so a value added here means changing both counts.
    lua_pushinteger(L, key);
    lua_pushinteger(L, character);
    lua_pushboolean(L, shift);
    lua_pushboolean(L, ctrl);
    lua_pushboolean(L, alt);
}
} // namespace

LuaWindow::LuaWindow(lua_State *state) : L(state), ci(ScriptInterfaceOf(state))
{
    // The arguments lie on the stack of the calling state, which may be a coroutine, so they are
    // read from state and not from L, which can be switched to the main state just below.
    const int x = LuaOptInteger(state, 1, 1), y = LuaOptInteger(state, 2, 1);
    const int width = LuaOptInteger(state, 3, 10), height = LuaOptInteger(state, 4, 10);
    // Callbacks run on the interpreter's main state, which outlives any coroutine.
    if (ci && ci->luaState)
        L = ci->luaState;

    // Forwards the toolkit's virtual hooks to the LuaWindow that made it. The type cannot be named
    // outside this constructor, so the other methods reach the object through its ui::Window base.
    class DrawnWindow : public ui::Window
    {
        // Back pointer only: the LuaWindow owns this window, not the other way round.
        LuaWindow *owner;

    public:
        DrawnWindow(ui::Point position, ui::Point size, LuaWindow *owner)
            : ui::Window(position, size), owner(owner)
        {
        }

        void OnInitialized() override { owner->triggerOnInitialized(); }
        void OnExit() override { owner->triggerOnExit(); }
        void OnTick(float dt) override { owner->triggerOnTick(dt); }
        // The cleared rectangle one pixel wider than the frame on every side, the white
        // frame, then the script's drawing; the widgets come after, over both.
        void OnDraw() override
        {
            Canvas *canvas = GetCanvas();
            // Clearing has to come first, or it would wipe the frame. A window at 10,10 of size
            // 100 by 50 passes 8,8 and 104,54 here, and its own values to the frame.
            canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 4, Size.Y + 4);
            canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
            owner->triggerOnDraw();
        }
        void OnFocus() override { owner->triggerOnFocus(); }
        void OnBlur() override { owner->triggerOnBlur(); }
        // No cancel or okay button is pressed: closing is the script's decision.
        void OnTryExit(ExitCause cause) override { owner->triggerOnTryExit(); }
        void OnTryOkay() override { owner->triggerOnTryOkay(); }
        void OnMouseMove(int x, int y, int dx, int dy) override { owner->triggerOnMouseMove(x, y, dx, dy); }
        void OnMouseDown(int x, int y, int button) override { owner->triggerOnMouseDown(x, y, button); }
        void OnMouseUp(int x, int y, int button) override { owner->triggerOnMouseUp(x, y, button); }
        void OnMouseWheel(int x, int y, int d) override { owner->triggerOnMouseWheel(x, y, d); }
        void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
        {
            // The 16-bit character widens to int without a sign, so 0x20AC arrives as 8364.
            owner->triggerOnKeyPress(key, character, shift, ctrl, alt);
        }
        void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
        {
            owner->triggerOnKeyRelease(key, character, shift, ctrl, alt);
        }
    };

    // Window(0, -1, 5, 200) thus gets position 1,-1 and size 10 by 200.
    window = new DrawnWindow(ui::Point(CorrectedPosition(x), CorrectedPosition(y)),
                             ui::Point(CorrectedSide(width), CorrectedSide(height)), this);
}

LuaWindow::~LuaWindow()
{
    ui::Engine &engine = ui::Engine::Instance();
    // This deals with the window being current; the loop after it repeats until the engine finds
    // no covered entry, so a window stacked more than once is removed completely.
    window->CloseIfActive();
    // The engine must hold no pointer to it once it is gone.
    while (engine.RemoveCoveredWindow(window))
        ;
    // Deletion is left to the engine because one of this window's own hooks may still be on the
    // call stack.
    engine.DeleteAfterEvent(window);
}

int LuaWindow::position(lua_State *L)
{
    // Getter and setter in one, told apart by the argument count. The parameter L hides the
    // member, so results go to the caller's own stack.
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, window->Position.X);
        lua_pushinteger(L, window->Position.Y);
        return 2;
    }
    const int x = LuaStrictInteger(L, 1), y = LuaStrictInteger(L, 2);
    // Stricter than the constructor: 0 is not corrected and -1 is refused. luaL_error does not
    // return, so the old position stays.
    if (x < 1 || y < 1)
        return luaL_error(L, "Invalid position: '%d,%d'", x, y);
    window->Position = ui::Point(x, y);
    return 0;
}

int LuaWindow::size(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, window->Size.X);
        lua_pushinteger(L, window->Size.Y);
        return 2;
    }
    const int width = LuaStrictInteger(L, 1), height = LuaStrictInteger(L, 2);
    // A pair such as 9,50 raises an error instead of being enlarged, and the old size is kept.
    if (width < SmallestSide || height < SmallestSide)
        return luaL_error(L, "Invalid size: '%d,%d'", width, height);
    window->Size = ui::Point(width, height);
    return 0;
}

int LuaWindow::addComponent(lua_State *L)
{
    // The component does the attaching itself; this method only checks the argument and supplies
    // the window.
    CheckLuaComponent(L, 1)->AddTo(window);
    return 0;
}

int LuaWindow::removeComponent(lua_State *L)
{
    CheckLuaComponent(L, 1)->RemoveFrom(window);
    return 0;
}

int LuaWindow::onInitialized(lua_State *L)
{
    // The helper gets the field itself to update, and its return value becomes the number of
    // results given back to Lua. The setters below follow the same pattern.
    return SetLuaCallback(L, onInitializedFunction);
}
int LuaWindow::onExit(lua_State *L)
{
    return SetLuaCallback(L, onExitFunction);
}
int LuaWindow::onTick(lua_State *L)
{
    return SetLuaCallback(L, onTickFunction);
}
int LuaWindow::onDraw(lua_State *L)
{
    return SetLuaCallback(L, onDrawFunction);
}
int LuaWindow::onFocus(lua_State *L)
{
    return SetLuaCallback(L, onFocusFunction);
}
int LuaWindow::onBlur(lua_State *L)
{
    return SetLuaCallback(L, onBlurFunction);
}
int LuaWindow::onTryExit(lua_State *L)
{
    return SetLuaCallback(L, onTryExitFunction);
}
int LuaWindow::onTryOkay(lua_State *L)
{
    return SetLuaCallback(L, onTryOkayFunction);
}
int LuaWindow::onMouseMove(lua_State *L)
{
    return SetLuaCallback(L, onMouseMoveFunction);
}
int LuaWindow::onMouseDown(lua_State *L)
{
    return SetLuaCallback(L, onMouseDownFunction);
}
int LuaWindow::onMouseUp(lua_State *L)
{
    return SetLuaCallback(L, onMouseUpFunction);
}
int LuaWindow::onMouseWheel(lua_State *L)
{
    return SetLuaCallback(L, onMouseWheelFunction);
}
int LuaWindow::onKeyPress(lua_State *L)
{
    return SetLuaCallback(L, onKeyPressFunction);
}
int LuaWindow::onKeyRelease(lua_State *L)
{
    return SetLuaCallback(L, onKeyReleaseFunction);
}

void LuaWindow::triggerOnInitialized()
{
    // With no parameter of that name, L here is the member, so the callback runs on the state
    // picked by the constructor.
    CallLuaCallback(L, ci, onInitializedFunction, NoArguments);
}
void LuaWindow::triggerOnExit()
{
    CallLuaCallback(L, ci, onExitFunction, NoArguments);
}
void LuaWindow::triggerOnDraw()
{
    CallLuaCallback(L, ci, onDrawFunction, NoArguments);
}
void LuaWindow::triggerOnFocus()
{
    CallLuaCallback(L, ci, onFocusFunction, NoArguments);
}
void LuaWindow::triggerOnBlur()
{
    CallLuaCallback(L, ci, onBlurFunction, NoArguments);
}
// The hook's exit cause is not passed on, so the script cannot tell which kind of request it was.
void LuaWindow::triggerOnTryExit()
{
    CallLuaCallback(L, ci, onTryExitFunction, NoArguments);
}
void LuaWindow::triggerOnTryOkay()
{
    CallLuaCallback(L, ci, onTryOkayFunction, NoArguments);
}

void LuaWindow::triggerOnTick(float dt)
{
    CallLuaCallback(L, ci, onTickFunction, [&] {
        lua_pushnumber(L, dt);
        // The count tells how many values were pushed and must follow any change to the pushes.
        return 1;
    });
}

void LuaWindow::triggerOnMouseMove(int x, int y, int dx, int dy)
{
    // The position comes first, then the movement since it.
    CallLuaCallback(L, ci, onMouseMoveFunction, [&] {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
        lua_pushinteger(L, dx);
        lua_pushinteger(L, dy);
        return 4;
    });
}

void LuaWindow::triggerOnMouseDown(int x, int y, int button)
{
    CallLuaCallback(L, ci, onMouseDownFunction, [&] {
        PushPointerEvent(L, x, y, button);
        return 3;
    });
}

void LuaWindow::triggerOnMouseUp(int x, int y, int button)
{
    CallLuaCallback(L, ci, onMouseUpFunction, [&] {
        PushPointerEvent(L, x, y, button);
        return 3;
    });
}

void LuaWindow::triggerOnMouseWheel(int x, int y, int d)
{
    CallLuaCallback(L, ci, onMouseWheelFunction, [&] {
        PushPointerEvent(L, x, y, d);
        return 3;
    });
}

void LuaWindow::triggerOnKeyPress(int key, int character, bool shift, bool ctrl, bool alt)
{
    CallLuaCallback(L, ci, onKeyPressFunction, [&] {
        PushKeyEvent(L, key, character, shift, ctrl, alt);
        return 5;
    });
}

void LuaWindow::triggerOnKeyRelease(int key, int character, bool shift, bool ctrl, bool alt)
{
    CallLuaCallback(L, ci, onKeyReleaseFunction, [&] {
        PushKeyEvent(L, key, character, shift, ctrl, alt);
        return 5;
    });
}
