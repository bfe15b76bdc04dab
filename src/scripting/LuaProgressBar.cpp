/*
 * Builds a ui::ProgressBar from a script's constructor arguments and gives the script access to
 * its progress and status. The constructor passes the new bar to Own, and both accessors then work
 * on it through the progressBar pointer. Each accessor reads when called without arguments and
 * writes otherwise.
 */
#include "scripting/LuaProgressBar.h"

#include <string>

#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "ui/ProgressBar.h"

const char LuaProgressBar::className[] = "ProgressBar";

const LuaClassBinding<LuaProgressBar>::Method LuaProgressBar::methods[] = {
    {"position", &LuaProgressBar::position}, {"size", &LuaProgressBar::size},
    {"visible", &LuaProgressBar::visible},   {"progress", &LuaProgressBar::progress},
    {"status", &LuaProgressBar::status},     {nullptr, nullptr},
};

LuaProgressBar::LuaProgressBar(lua_State *L) : LuaComponent(L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int width = LuaOptInteger(L, 3, 10), height = LuaOptInteger(L, 4, 10);
    // The start value goes to the widget as given, with no range check here.
    const int value = LuaOptInteger(L, 5, 0);
    std::size_t statusLength = 0;
    const char *statusText = LuaOptString(L, 6, "", &statusLength);
    progressBar = new ui::ProgressBar(ui::Point(x, y), ui::Point(width, height), value,
                                      std::string(statusText, statusLength));
    Own(progressBar);
}

int LuaProgressBar::progress(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, progressBar->GetProgress());
        return 1;
    }
    // Takes any integer without checking a range, as the constructor does.
    progressBar->SetProgress(LuaPlainInteger(L, 1));
    return 0;
}

int LuaProgressBar::status(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        // The text is held in a local string so that data and size refer to the same object until
        // Lua has copied it.
        const std::string text = progressBar->GetStatus();
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    }
    std::size_t length = 0;
    const char *text = LuaCheckString(L, 1, &length);
    return LuaApiCall(L, [&] {
        // Pointer and length together keep NUL bytes inside the status.
        progressBar->SetStatus(std::string(text, length));
        return 0;
    });
}
