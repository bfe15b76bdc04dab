/*
 * Ties a toolkit widget's lifetime to its Lua wrapper and gives the widget classes their shared
 * accessors. A subclass constructor calls Own before the other methods are used, since they follow
 * the component pointer without a test. CheckLuaComponent goes the other way, from a Lua value to
 * the wrapper behind it.
 */
#include "scripting/LuaComponent.h"

#include "scripting/LuaButton.h"
#include "scripting/LuaCheckbox.h"
#include "scripting/LuaClassBinding.h"
#include "scripting/LuaLabel.h"
#include "scripting/LuaProgressBar.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSlider.h"
#include "scripting/LuaStrictArguments.h"
#include "scripting/LuaTextbox.h"
#include "ui/Component.h"
#include "ui/Window.h"

LuaComponent::LuaComponent(lua_State *state) : L(state), ci(ScriptInterfaceOf(state))
{
    // Callbacks run on the interpreter's main state: a coroutine that made the widget
    // may be finished and collected long before the widget's events come.
    if (ci && ci->luaState)
        L = ci->luaState;
}

LuaComponent::~LuaComponent()
{
    // Null when a subclass constructor threw before Own, because the base destructor still runs
    // then.
    if (!component)
        return;
    // Detached before the delete, so that the window keeps no pointer to a freed widget.
    RemoveFrom(component->ParentWindow);
    delete component;
}

void LuaComponent::Own(ui::Component *widget)
{
    component = widget;
    component->ExternallyOwned = true;
}

void LuaComponent::AddTo(ui::Window *window)
{
    if (window)
        window->AddComponent(component);
}

void LuaComponent::RemoveFrom(ui::Window *window)
{
    if (!window || component->ParentWindow != window)
        return;
    window->RemoveComponent(component);
    component->SetParentWindow(nullptr);
}

int LuaComponent::position(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, component->Position.X);
        lua_pushinteger(L, component->Position.Y);
        return 2;
    }
    // Both values are read before the assignment, so an error in the second leaves the position
    // unchanged.
    const int x = LuaStrictInteger(L, 1), y = LuaStrictInteger(L, 2);
    component->Position = ui::Point(x, y);
    return 0;
}

int LuaComponent::size(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, component->Size.X);
        lua_pushinteger(L, component->Size.Y);
        return 2;
    }
    const int width = LuaStrictInteger(L, 1), height = LuaStrictInteger(L, 2);
    component->Size = ui::Point(width, height);
    component->InvalidateLayout();
    return 0;
}

int LuaComponent::visible(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushboolean(L, component->Visible);
        return 1;
    }
    component->Visible = LuaStrictBoolean(L, 1);
    return 0;
}

namespace
{
// The userdata holds a T*, so the exact class must be matched before the pointer is converted to
// the base; this gives the probes one signature.
template <typename T> LuaComponent *As(lua_State *L, int index)
{
    return LuaClassBinding<T>::Test(L, index);
}
} // namespace

LuaComponent *CheckLuaComponent(lua_State *L, int index)
{
    using Probe = LuaComponent *(*)(lua_State *, int);
    static const Probe probes[] = {As<LuaButton>,   As<LuaLabel>,  As<LuaTextbox>,
                                   As<LuaCheckbox>, As<LuaSlider>, As<LuaProgressBar>};
    for (Probe probe : probes)
        if (LuaComponent *wrapper = probe(L, index))
            return wrapper;
    // Raises and does not come back; the return below only completes the function.
    luaL_typerror(L, index, "Component");
    return nullptr;
}
