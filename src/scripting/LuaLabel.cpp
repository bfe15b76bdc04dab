/*
 * Builds a ui::Label from a script's constructor arguments and lets the script read or replace its
 * text. The constructor passes the new label to Own, and text works on that same object through
 * the label pointer.
 */
#include "scripting/LuaLabel.h"

#include <string>

#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "ui/Label.h"

const char LuaLabel::className[] = "Label";

const LuaClassBinding<LuaLabel>::Method LuaLabel::methods[] = {
    {"text", &LuaLabel::text}, {"position", &LuaLabel::position},
    {"size", &LuaLabel::size}, {"visible", &LuaLabel::visible},
    {nullptr, nullptr},
};

LuaLabel::LuaLabel(lua_State *L) : LuaComponent(L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int width = LuaOptInteger(L, 3, 10), height = LuaOptInteger(L, 4, 10);
    std::size_t textLength = 0;
    // The length travels with the pointer so that NUL bytes inside the text survive into the
    // std::string.
    const char *text = LuaOptString(L, 5, "", &textLength);
    label = new ui::Label(ui::Point(x, y), ui::Point(width, height), std::string(text, textLength));
    Own(label);
}

int LuaLabel::text(lua_State *L)
{
    // No arguments means read, anything else means write; the object itself is not counted on the
    // stack.
    if (lua_gettop(L) == 0)
    {
        const std::string text = label->GetText();
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    }
    std::size_t length = 0;
    const char *text = LuaCheckString(L, 1, &length);
    return LuaApiCall(L, [&] {
        label->SetText(std::string(text, length));
        return 0;
    });
}
