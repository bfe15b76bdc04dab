/*
 * Gives scripts a slider widget: the constructor builds a ui::Slider from optional numbers and
 * attaches an action that points back to this object. On a change the action calls
 * triggerOnValueChanged, which invokes the function stored by onValueChanged. The value and steps
 * methods read without arguments and write otherwise.
 */
#include "scripting/LuaSlider.h"

#include "scripting/LuaArguments.h"
#include "ui/Slider.h"

const char LuaSlider::className[] = "Slider";

const LuaClassBinding<LuaSlider>::Method LuaSlider::methods[] = {
    {"onValueChanged", &LuaSlider::onValueChanged},
    {"position", &LuaSlider::position},
    {"size", &LuaSlider::size},
    {"visible", &LuaSlider::visible},
    {"value", &LuaSlider::value},
    {"steps", &LuaSlider::steps},
    {nullptr, nullptr},
};

LuaSlider::LuaSlider(lua_State *L) : LuaComponent(L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int width = LuaOptInteger(L, 3, 10), height = LuaOptInteger(L, 4, 10);
    const int stepCount = LuaOptInteger(L, 5, 10);

    class ValueAction : public ui::SliderAction
    {
        // A bare pointer that keeps nothing alive: the LuaSlider must exist for as long as the
        // slider can call back.
        LuaSlider *luaSlider;

    public:
        explicit ValueAction(LuaSlider *luaSlider) : luaSlider(luaSlider) {}
        void ValueChangedCallback(ui::Slider *sender) override { luaSlider->triggerOnValueChanged(); }
    };

    slider = new ui::Slider(ui::Point(x, y), ui::Point(width, height), stepCount);
    Own(slider);
    slider->SetAction(new ValueAction(this));
}

int LuaSlider::onValueChanged(lua_State *L)
{
    return SetLuaCallback(L, onValueChangedFunction);
}

int LuaSlider::value(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, slider->GetValue());
        return 1;
    }
    slider->SetValue(LuaPlainInteger(L, 1));
    return 0;
}

int LuaSlider::steps(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, slider->GetSteps());
        return 1;
    }
    slider->SetSteps(LuaPlainInteger(L, 1));
    return 0;
}

void LuaSlider::triggerOnValueChanged()
{
    // The function given to Invoke pushes the extra arguments and returns their count, here one.
    Invoke(onValueChangedFunction, [this] {
        lua_pushinteger(L, slider->GetValue());
        return 1;
    });
}
