// The Lua class Button: a ui::Button whose clicks call the script's action with the
// instance.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaComponent.h"

namespace ui
{
class Button;
}

class LuaButton : public LuaComponent
{
public:
    ui::Button *button;
    int actionFunction = 0; // registry reference; 0 none

    static const char className[];
    static const LuaClassBinding<LuaButton>::Method methods[];
    // x, y, width, height, text, tool tip
    static constexpr const char *constructorArguments = "nnnnss";

    // Button(x 0, y 0, width 10, height 10, text "", tool tip "").
    explicit LuaButton(lua_State *L);

    int action(lua_State *L);
    int text(lua_State *L);
    int enabled(lua_State *L);

    // The button was clicked: action(self).
    void triggerAction();
};
