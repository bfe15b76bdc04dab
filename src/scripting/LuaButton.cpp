/*
 * Wraps one ui::Button for a script: the constructor reads the Lua arguments, builds the widget,
 * gives it to the base class and attaches an action object that passes clicks to triggerAction.
 * That runs the function stored by action through Invoke. Without arguments text and enabled read
 * the widget, with one they write it.
 */
#include "scripting/LuaButton.h"

#include <string>

#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaStrictArguments.h"
#include "ui/Button.h"

const char LuaButton::className[] = "Button";

const LuaClassBinding<LuaButton>::Method LuaButton::methods[] = {
    {"action", &LuaButton::action},
    {"text", &LuaButton::text},
    {"position", &LuaButton::position},
    {"size", &LuaButton::size},
    {"visible", &LuaButton::visible},
    {"enabled", &LuaButton::enabled},
    {nullptr, nullptr},
};

LuaButton::LuaButton(lua_State *L) : LuaComponent(L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int width = LuaOptInteger(L, 3, 10), height = LuaOptInteger(L, 4, 10);
    std::size_t textLength = 0, toolTipLength = 0;
    const char *text = LuaOptString(L, 5, "", &textLength);
    const char *toolTip = LuaOptString(L, 6, "", &toolTipLength);

    class ClickAction : public ui::ButtonAction
    {
        LuaButton *luaButton;

    public:
        explicit ClickAction(LuaButton *luaButton) : luaButton(luaButton) {}
        void ActionCallback(ui::Button *sender) override { luaButton->triggerAction(); }
    };

    button = new ui::Button(ui::Point(x, y), ui::Point(width, height), std::string(text, textLength),
                            std::string(toolTip, toolTipLength));
    Own(button);
    // The action holds a bare pointer to this wrapper, which works because the wrapper deletes the
    // button in its destructor and so outlives it.
    button->SetAction(new ClickAction(this));
}

int LuaButton::action(lua_State *L)
{
    return SetLuaCallback(L, actionFunction);
}

int LuaButton::text(lua_State *L)
{
    // The binding's thunk has already taken the instance off the stack, so 0 means a call like
    // button:text().
    if (lua_gettop(L) == 0)
    {
        const std::string &caption = button->GetText();
        lua_pushlstring(L, caption.data(), caption.size());
        return 1;
    }
    std::size_t length = 0;
    const char *caption = LuaStrictString(L, 1, &length);
    return LuaApiCall(L, [&] {
        button->SetText(std::string(caption, length));
        return 0;
    });
}

int LuaButton::enabled(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushboolean(L, button->Enabled);
        return 1;
    }
    button->Enabled = LuaStrictBoolean(L, 1);
    return 0;
}

void LuaButton::triggerAction()
{
    // The 0 counts extra values; Invoke adds the instance itself.
    Invoke(actionFunction, [] { return 0; });
}
