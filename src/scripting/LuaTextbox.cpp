/*
 * Gives scripts a text field: the constructor builds a ui::Textbox from optional numbers and
 * strings and attaches an action that points back to this object. An edit reaches
 * triggerOnTextChanged through that action, which invokes the function stored by onTextChanged.
 * The text and readonly methods read without arguments and write otherwise.
 */
#include "scripting/LuaTextbox.h"

#include <string>

#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaStrictArguments.h"
#include "ui/Textbox.h"

const char LuaTextbox::className[] = "Textbox";

const LuaClassBinding<LuaTextbox>::Method LuaTextbox::methods[] = {
    {"text", &LuaTextbox::text},
    {"readonly", &LuaTextbox::readonly},
    {"onTextChanged", &LuaTextbox::onTextChanged},
    {"position", &LuaTextbox::position},
    {"size", &LuaTextbox::size},
    {"visible", &LuaTextbox::visible},
    {nullptr, nullptr},
};

LuaTextbox::LuaTextbox(lua_State *L) : LuaComponent(L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int width = LuaOptInteger(L, 3, 10), height = LuaOptInteger(L, 4, 10);
    std::size_t textLength = 0, placeholderLength = 0;
    const char *text = LuaOptString(L, 5, "", &textLength);
    const char *placeholder = LuaOptString(L, 6, "", &placeholderLength);

    class TextChangedAction : public ui::TextboxAction
    {
        LuaTextbox *luaTextbox;

    public:
        explicit TextChangedAction(LuaTextbox *luaTextbox) : luaTextbox(luaTextbox) {}
        void TextChangedCallback(ui::Textbox *sender) override { luaTextbox->triggerOnTextChanged(); }
    };

    // The strings are built with their lengths, so a zero byte inside a Lua string does not cut
    // them short.
    textbox = new ui::Textbox(ui::Point(x, y), ui::Point(width, height), std::string(text, textLength),
                              std::string(placeholder, placeholderLength));
    Own(textbox);
    textbox->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    // The alignment was changed after construction, so the existing layout is discarded.
    textbox->InvalidateLayout();
    textbox->SetAction(new TextChangedAction(this));
}

int LuaTextbox::text(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        const std::string text = textbox->GetText();
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    }
    std::size_t length = 0;
    // Read before any std::string is made, because a wrong argument leaves by a jump that skips
    // destructors.
    const char *text = LuaCheckString(L, 1, &length);
    return LuaApiCall(L, [&] {
        textbox->SetText(std::string(text, length));
        return 0;
    });
}

int LuaTextbox::readonly(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushboolean(L, textbox->ReadOnly);
        return 1;
    }
    // Only true or false is taken; a 0 or 1 raises a type error.
    textbox->ReadOnly = LuaStrictBoolean(L, 1);
    return 0;
}

int LuaTextbox::onTextChanged(lua_State *L)
{
    return SetLuaCallback(L, onTextChangedFunction);
}

void LuaTextbox::triggerOnTextChanged()
{
    // Nothing is pushed, so the script has to ask for the new text itself.
    Invoke(onTextChangedFunction, [] { return 0; });
}
