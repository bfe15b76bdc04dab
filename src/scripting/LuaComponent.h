// The base of the script widget classes: a wrapper that owns one toolkit widget for a
// Lua instance, with the methods every widget class shares (position, size, visible)
// and the calls of the script's callbacks with the instance first.
//
// The widget belongs to its wrapper alone, whichever window shows it: it is marked as
// externally owned, so a window destroyed while holding it only detaches it, and it is
// deleted when the wrapper is (the instance's __gc when the Lua state closes).
#pragma once

#include "scripting/LuaHeaders.h"

class LuaScriptInterface;
namespace ui
{
class Component;
class Window;
} // namespace ui

class LuaComponent
{
public:
    ui::Component *component = nullptr; // the wrapped widget; owned
    lua_State *L;
    LuaScriptInterface *ci; // from the registry entry "Luacon_ci"; for logging
    int self = 0;           // registry reference of the instance's userdata, set by new

    explicit LuaComponent(lua_State *L);
    LuaComponent(const LuaComponent &) = delete;
    LuaComponent &operator=(const LuaComponent &) = delete;
    // Takes the widget off the window holding it, then deletes it with its action.
    ~LuaComponent();

    int position(lua_State *L);
    int size(lua_State *L);
    int visible(lua_State *L);

    // Adds the widget to the window (which refuses it while another window holds it).
    void AddTo(ui::Window *window);
    // Takes the widget off the window when that window holds it, free to be added again.
    void RemoveFrom(ui::Window *window);

protected:
    // Keeps the widget made by the subclass's constructor.
    void Own(ui::Component *widget);

    // Calls the callback with the instance and the values pushArguments pushes.
    template <typename PushArguments> void Invoke(int callback, PushArguments pushArguments);
};

// The widget instance at the index, tried as Button, Label, Textbox, Checkbox, Slider and
// ProgressBar in that order; anything else raises Lua's type error naming "Component".
LuaComponent *CheckLuaComponent(lua_State *L, int index);

#include "scripting/LuaCallback.h"

template <typename PushArguments> void LuaComponent::Invoke(int callback, PushArguments pushArguments)
{
    CallLuaCallback(L, ci, callback, [&] {
        lua_rawgeti(L, LUA_REGISTRYINDEX, self);
        return 1 + pushArguments();
    });
}
