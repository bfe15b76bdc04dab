/*
 * Wraps one ui::Checkbox for a script, built and owned through LuaComponent. A click travels from
 * the widget's action object to triggerAction, which calls the function stored by action and hands
 * it the state read at that moment. The same CheckState is what checked reads and writes.
 */
#include "scripting/LuaCheckbox.h"

#include <string>

#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "ui/Checkbox.h"

const char LuaCheckbox::className[] = "Checkbox";

const LuaClassBinding<LuaCheckbox>::Method LuaCheckbox::methods[] = {
    {"action", &LuaCheckbox::action},
    {"text", &LuaCheckbox::text},
    {"position", &LuaCheckbox::position},
    {"size", &LuaCheckbox::size},
    {"visible", &LuaCheckbox::visible},
    {"checked", &LuaCheckbox::checked},
    {nullptr, nullptr},
};

LuaCheckbox::LuaCheckbox(lua_State *L) : LuaComponent(L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int width = LuaOptInteger(L, 3, 10), height = LuaOptInteger(L, 4, 10);
    std::size_t textLength = 0;
    const char *text = LuaOptString(L, 5, "", &textLength);

    class ClickAction : public ui::CheckboxAction
    {
        LuaCheckbox *luaCheckbox;

    public:
        explicit ClickAction(LuaCheckbox *luaCheckbox) : luaCheckbox(luaCheckbox) {}
        void ActionCallback(ui::Checkbox *sender) override { luaCheckbox->triggerAction(); }
    };

    checkbox = new ui::Checkbox(ui::Point(x, y), ui::Point(width, height), std::string(text, textLength), "");
    Own(checkbox);
    // The action points back at this wrapper, which deletes the checkbox in its own destructor and
    // so outlives it.
    checkbox->SetAction(new ClickAction(this));
}

int LuaCheckbox::action(lua_State *L)
{
    return SetLuaCallback(L, actionFunction);
}

int LuaCheckbox::text(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        const std::string &caption = checkbox->GetText();
        lua_pushlstring(L, caption.data(), caption.size());
        return 1;
    }
    std::size_t length = 0;
    const char *caption = LuaCheckString(L, 1, &length);
    return LuaApiCall(L, [&] {
        checkbox->SetText(std::string(caption, length));
        return 0;
    });
}

int LuaCheckbox::checked(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushboolean(L, checkbox->CheckState);
        return 1;
    }
    // Lua truth applies: nil and false clear the box and any other value sets it, so checked(0)
    // ticks it.
    checkbox->CheckState = lua_toboolean(L, 1);
    return 0;
}

void LuaCheckbox::triggerAction()
{
    // The lambda runs after the instance is pushed; its 1 plus the instance makes two arguments.
    Invoke(actionFunction, [this] {
        lua_pushboolean(L, checkbox->CheckState);
        return 1;
    });
}
