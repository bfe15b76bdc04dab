// The Lua class Window: a toolkit window of the script's own, framed in white, that
// holds the script's widgets and hands its events (tick, draw, focus, blur, mouse, keys,
// exit and okay requests) to the functions the script set. Its hooks replace the
// window's own behaviour: Escape and a click outside close it only when the script does.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaHeaders.h"

class LuaScriptInterface;
namespace ui
{
class Window;
}

class LuaWindow
{
public:
    // Registry references of the script's callbacks; 0 none.
    int onInitializedFunction = 0;
    int onExitFunction = 0;
    int onTickFunction = 0;
    int onDrawFunction = 0;
    int onFocusFunction = 0;
    int onBlurFunction = 0;
    int onTryExitFunction = 0;
    int onTryOkayFunction = 0;
    int onMouseMoveFunction = 0;
    int onMouseDownFunction = 0;
    int onMouseUpFunction = 0;
    int onMouseWheelFunction = 0;
    int onKeyPressFunction = 0;
    int onKeyReleaseFunction = 0;
    ui::Window *window; // the DrawnWindow made by the constructor; owned
    lua_State *L;
    LuaScriptInterface *ci; // for logging
    int self = 0;           // registry reference of the instance's userdata, set by new

    static const char className[];
    static const LuaClassBinding<LuaWindow>::Method methods[];
    // x, y, width, height
    static constexpr const char *constructorArguments = "nnnn";

    // Window(x 1, y 1, width 10, height 10): an x or y neither above 0 nor −1 (centred
    // when shown) becomes 1; a side below 10 becomes 10.
    explicit LuaWindow(lua_State *L);
    LuaWindow(const LuaWindow &) = delete;
    LuaWindow &operator=(const LuaWindow &) = delete;
    // Closes the window when current, takes it off the engine's stack, and deletes it;
    // the script widgets still in it are detached, not deleted.
    ~LuaWindow();

    int position(lua_State *L);
    int size(lua_State *L);
    int addComponent(lua_State *L);
    int removeComponent(lua_State *L);
    int onInitialized(lua_State *L);
    int onExit(lua_State *L);
    int onTick(lua_State *L);
    int onDraw(lua_State *L);
    int onFocus(lua_State *L);
    int onBlur(lua_State *L);
    int onTryExit(lua_State *L);
    int onTryOkay(lua_State *L);
    int onMouseMove(lua_State *L);
    int onMouseDown(lua_State *L);
    int onMouseUp(lua_State *L);
    int onMouseWheel(lua_State *L);
    int onKeyPress(lua_State *L);
    int onKeyRelease(lua_State *L);

    // The window's hooks, each calling its callback (without the instance).
    void triggerOnInitialized();
    void triggerOnExit();
    void triggerOnTick(float dt);
    void triggerOnDraw();
    void triggerOnFocus();
    void triggerOnBlur();
    void triggerOnTryExit();
    void triggerOnTryOkay();
    void triggerOnMouseMove(int x, int y, int dx, int dy);
    void triggerOnMouseDown(int x, int y, int button);
    void triggerOnMouseUp(int x, int y, int button);
    void triggerOnMouseWheel(int x, int y, int d);
    void triggerOnKeyPress(int key, int character, bool shift, bool ctrl, bool alt);
    void triggerOnKeyRelease(int key, int character, bool shift, bool ctrl, bool alt);
};
