// The Lua class Slider: a ui::Slider whose value changes call the script's function
// with the instance and the new value.
#pragma once

#include "scripting/LuaClassBinding.h"
#include "scripting/LuaComponent.h"

namespace ui
{
class Slider;
}

class LuaSlider : public LuaComponent
{
public:
    ui::Slider *slider;
    int onValueChangedFunction = 0; // registry reference; 0 none

    static const char className[];
    static const LuaClassBinding<LuaSlider>::Method methods[];
    // x, y, width, height, steps
    static constexpr const char *constructorArguments = "nnnnn";

    // Slider(x 0, y 0, width 10, height 10, steps 10).
    explicit LuaSlider(lua_State *L);

    int onValueChanged(lua_State *L);
    int value(lua_State *L);
    int steps(lua_State *L);

    // The user moved the slider to another value: onValueChanged(self, value).
    void triggerOnValueChanged();
};
