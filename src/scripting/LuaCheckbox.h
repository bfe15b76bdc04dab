// The Lua class Checkbox: a ui::Checkbox whose clicks call the script's action with
// the instance and the new state.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaComponent.h"

namespace ui
{
class Checkbox;
}

class LuaCheckbox : public LuaComponent
{
public:
    ui::Checkbox *checkbox;
    int actionFunction = 0; // registry reference; 0 none

    static const char className[];
    static const LuaClassBinding<LuaCheckbox>::Method methods[];
    // x, y, width, height, text
    static constexpr const char *constructorArguments = "nnnns";

    // Checkbox(x 0, y 0, width 10, height 10, text "").
    explicit LuaCheckbox(lua_State *L);

    int action(lua_State *L);
    int text(lua_State *L);
    int checked(lua_State *L);

    // The box was clicked: action(self, checked).
    void triggerAction();
};
