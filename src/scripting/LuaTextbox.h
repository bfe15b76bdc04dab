// The Lua class Textbox: a left-aligned ui::Textbox whose edits call the script's
// function with the instance.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaComponent.h"

namespace ui
{
class Textbox;
}

class LuaTextbox : public LuaComponent
{
public:
    int onTextChangedFunction = 0; // registry reference; 0 none
    ui::Textbox *textbox;

    static const char className[];
    static const LuaClassBinding<LuaTextbox>::Method methods[];
    // x, y, width, height, text, placeholder
    static constexpr const char *constructorArguments = "nnnnss";

    // Textbox(x 0, y 0, width 10, height 10, text "", placeholder "").
    explicit LuaTextbox(lua_State *L);

    int text(lua_State *L);
    int readonly(lua_State *L);
    int onTextChanged(lua_State *L);

    // The user edited the text: onTextChanged(self).
    void triggerOnTextChanged();
};
