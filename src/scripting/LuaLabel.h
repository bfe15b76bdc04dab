// The Lua class Label: a ui::Label the script sets the text of.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaComponent.h"

namespace ui
{
class Label;
}

class LuaLabel : public LuaComponent
{
public:
    ui::Label *label;

    static const char className[];
    static const LuaClassBinding<LuaLabel>::Method methods[];
    // x, y, width, height, text
    static constexpr const char *constructorArguments = "nnnns";

    // Label(x 0, y 0, width 10, height 10, text "").
    explicit LuaLabel(lua_State *L);

    int text(lua_State *L);
};
