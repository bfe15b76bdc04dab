// The save, stamp and sign functions of the Lua table `simulation`.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "common/TextFormat.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSimulationFunctions.h"
#include "simulation/Sign.h"
#include "simulation/Simulation.h"

namespace
{
// Both the number of entry tables made by SetSignsTable and the limit at which NewSign refuses to
// add another.
constexpr int MaxSigns = 16;
constexpr std::size_t MaxSignText = 45;

// The text of a string or number argument, as loadStamp and deleteStamp look it up.
bool StampName(lua_State *L, std::string &name)
{
    const int type = lua_type(L, 1);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        return false;
    std::size_t length = 0;
    // For a number, lua_tolstring turns the stack value itself into a string. Callers can still
    // use lua_isnumber afterwards, because it accepts numeric strings too.
    const char *text = lua_tolstring(L, 1, &length);
    name.assign(text, length);
    return true;
}

// Every stored stamp name, newest first.
std::vector<std::string> AllStamps()
{
    // loadStamp and deleteStamp index straight into this list, so a script's stamp 0 is the newest
    // one.
    Client &client = Client::Instance();
    return client.GetStamps(0, client.GetStampCount());
}

std::string CleanSignText(const char *text, std::size_t length)
{
    std::string raw(text, length);
    std::string clean = CleanText(raw, false, true, true, false);
    // The cut comes after the cleaning, so the limit of 45 bytes applies to what is really stored.
    if (clean.size() > MaxSignText)
        clean.resize(MaxSignText);
    return clean;
}

// Returning the value lets WriteSign check and assign in one expression; on an error the jump
// leaves before the sign is touched. CheckSignX and CheckSignY work the same way.
int CheckJustification(lua_State *L, int justification)
{
    if (justification < 0 || justification > 3)
        luaL_error(L, "Invalid justification");
    return justification;
}

int CheckSignX(lua_State *L, int x)
{
    if (x < 0 || x >= XRES)
        luaL_error(L, "Invalid X coordinate");
    return x;
}

int CheckSignY(lua_State *L, int y)
{
    if (y < 0 || y >= YRES)
        luaL_error(L, "Invalid Y coordinate");
    return y;
}

// The raw id of a sign entry table at index 1, minus one.
int EntryIndex(lua_State *L)
{
    // The raw read matters: ReadSign is the __index function of these tables, so an ordinary read
    // of a missing id would call it again without end.
    lua_pushliteral(L, "id");
    lua_rawget(L, 1);
    // Scripts count signs from 1 and the vector from 0, so id 1 gives 0.
    const int index = LuaPlainInteger(L, -1) - 1;
    lua_pop(L, 1);
    return index;
}

// Lua calls this as __index, for keys the entry table does not hold itself. The id is stored in
// the table, so reading it does not come here.
int ReadSign(lua_State *L)
{
    const char *key = LuaCheckString(L, 2);
    const int index = EntryIndex(L);
    // The id is an ordinary table field that a script can overwrite, so it is checked before it
    // indexes anything.
    if (index < 0 || index >= MaxSigns)
        return luaL_error(L, "Invalid sign ID (stop messing with things): %d", index);
    // Entry tables exist for all 16 ids, whether or not a sign does; every key of an absent sign
    // reads as nil.
    if (index >= int(luaSimulation->signs.size()))
    {
        lua_pushnil(L);
        return 1;
    }
    return LuaApiCall(L, [&] {
        const Sign &sign = luaSimulation->signs[index];
        const std::string name = key;
        if (name == "text")
            lua_pushlstring(L, sign.text.data(), sign.text.size());
        else if (name == "displayText")
        {
            const std::string shown = sign.DisplayText(*luaSimulation);
            lua_pushlstring(L, shown.data(), shown.size());
        }
        else if (name == "justification")
            lua_pushinteger(L, sign.justification);
        else if (name == "x")
            lua_pushinteger(L, sign.x);
        else if (name == "y")
            lua_pushinteger(L, sign.y);
        else if (name == "screenX" || name == "screenY" || name == "width" || name == "height")
        {
            // The box is measured from the displayed text, not the stored one, so it can change
            // while the sign itself does not.
            const Sign::Box box = sign.Bounds(sign.DisplayText(*luaSimulation));
            lua_pushinteger(L, name == "screenX"   ? box.left
                               : name == "screenY" ? box.top
                               : name == "width"   ? box.width
                                                   : box.height);
        }
        else
            lua_pushnil(L);
        return 1;
    });
}

// Lua calls this as __newindex, when a script assigns a key that the entry table does not hold.
int WriteSign(lua_State *L)
{
    const char *key = LuaCheckString(L, 2);
    const int index = EntryIndex(L);
    if (index < 0 || index >= MaxSigns)
        return luaL_error(L, "Invalid sign ID (stop messing with things)");
    if (index >= int(luaSimulation->signs.size()))
        return luaL_error(L, "Sign doesn't exist");
    Sign &sign = luaSimulation->signs[index];
    if (!std::strcmp(key, "text"))
    {
        std::size_t length = 0;
        const char *text = LuaCheckString(L, 3, &length);
        std::string clean;
        const int status = LuaApiCall(L, [&] {
            clean = CleanSignText(text, length);
            return 0;
        });
        (void)status;
        // Text with nothing left after cleaning is refused, and the sign keeps its old text.
        if (clean.empty())
            return luaL_error(L, "Text is empty");
        sign.text = std::move(clean);
    }
    else if (!std::strcmp(key, "justification"))
        sign.justification = CheckJustification(L, LuaCheckInteger(L, 3));
    else if (!std::strcmp(key, "x"))
        sign.x = CheckSignX(L, LuaCheckInteger(L, 3));
    else if (!std::strcmp(key, "y"))
        sign.y = CheckSignY(L, LuaCheckInteger(L, 3));
    else if (!std::strcmp(key, "displayText") || !std::strcmp(key, "screenX") || !std::strcmp(key, "screenY") ||
             !std::strcmp(key, "width") || !std::strcmp(key, "height"))
        return luaL_error(L, "That property can't be directly set");
    // An unknown key ends up here without an error, and nothing is stored in the entry table
    // either.
    return 0;
}

int NewSign(lua_State *L)
{
    // When all signs are in use the script gets nil, before any argument is looked at.
    if (int(luaSimulation->signs.size()) >= MaxSigns)
    {
        lua_pushnil(L);
        return 1;
    }
    std::size_t length = 0;
    const char *text = LuaCheckString(L, 1, &length);
    const int x = LuaCheckInteger(L, 2);
    const int y = LuaCheckInteger(L, 3);
    const int justification = LuaOptInteger(L, 4, 1);
    // All three checks raise their errors before the sign is added, so a bad value leaves the list
    // as it was.
    CheckJustification(L, justification);
    CheckSignX(L, x);
    CheckSignY(L, y);
    return LuaApiCall(L, [&] {
        luaSimulation->signs.emplace_back(CleanSignText(text, length), x, y, justification);
        // The size after the append is the new sign's id, counted from 1.
        lua_pushinteger(L, lua_Integer(luaSimulation->signs.size()));
        return 1;
    });
}

int DeleteSign(lua_State *L)
{
    const int id = LuaCheckInteger(L, 1);
    std::vector<Sign> &signs = luaSimulation->signs;
    if (id < 1 || id > int(signs.size()))
        return luaL_error(L, "Sign doesn't exist");
    // The signs behind the erased one move down: after deleting sign 2 of 4, the old 3 and 4
    // answer to ids 2 and 3.
    signs.erase(signs.begin() + (id - 1));
    // Drops extra arguments so that the id is on top and becomes the result.
    lua_settop(L, 1);
    return 1;
}
} // namespace

int LuaAdjustCoords(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, 0);
    const int y = LuaOptInteger(L, 2, 0);
    return LuaApiCall(L, [&] {
        const ui::Point point = luaController->PointTranslate(ui::Point(x, y));
        lua_pushinteger(L, point.X);
        lua_pushinteger(L, point.Y);
        return 2;
    });
}

int LuaGetSaveID(lua_State *L)
{
    SaveInfo *save = luaModel->GetSave();
    // With no save open, the script gets no value.
    if (!save)
        return 0;
    lua_pushinteger(L, save->GetID());
    return 1;
}

int LuaReloadSave(lua_State *L)
{
    return LuaApiCall(L, [&] {
        luaController->ReloadSim();
        return 0;
    });
}

int LuaLoadSave(lua_State *L)
{
    const int id = LuaOptInteger(L, 1, 0);
    const int instant = LuaOptInteger(L, 2, 0);
    const int date = LuaOptInteger(L, 3, 0);
    return LuaApiCall(L, [&] {
        // Scripts pass the instant flag before the date, while OpenSavePreview takes the date
        // first.
        luaController->OpenSavePreview(id, date, instant != 0);
        return 0;
    });
}

int LuaSaveStamp(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    // Width and height are added to the start point, so the defaults reach from (0, 0) to the last
    // column and row.
    const int w = LuaOptInteger(L, 3, XRES - 1), h = LuaOptInteger(L, 4, YRES - 1);
    const bool air = LuaOptInteger(L, 5, 1) != 0;
    return LuaApiCall(L, [&] {
        // The far corner in 64 bits, held to the int range.
        auto corner = [](int from, int size) {
            // From 2147483000 with size 1000 the sum is 2147484000, which an int cannot hold, so
            // it becomes 2147483647.
            const std::int64_t end = std::int64_t(from) + size;
            return int(end > INT32_MAX ? INT32_MAX : end < INT32_MIN ? INT32_MIN : end);
        };
        const std::string name =
            luaController->StampRegion(ui::Point(x, y), ui::Point(corner(x, w), corner(y, h)), air);
        lua_pushlstring(L, name.data(), name.size());
        return 1;
    });
}

int LuaLoadStamp(lua_State *L)
{
    // These reads may leave by a Lua error, so they come before the strings and pointers below are
    // made.
    const int x = LuaOptInteger(L, 2, 0), y = LuaOptInteger(L, 3, 0);
    const bool air = LuaOptInteger(L, 4, 1) != 0;
    std::string name;
    const bool named = StampName(L, name);
    const bool numeric = lua_isnumber(L, 1);
    std::vector<std::string> stamps;
    int status = LuaApiCall(L, [&] {
        stamps = AllStamps();
        return 0;
    });
    std::unique_ptr<SaveFile> stamp;
    // The argument is tried as a stamp name first, even when it is a number.
    status = LuaApiCall(L, [&] {
        if (named)
            stamp.reset(Client::Instance().GetStamp(name));
        return 0;
    });
    // Only if the name gave no usable save does a numeric argument count as a position in the
    // list: 3 means the stamp called "3" if there is one, otherwise the fourth newest.
    if (!(stamp && stamp->GetGameSave()) && numeric)
    {
        // Emptied before the index check, whose error would jump past its destructor.
        stamp.reset();
        const int index = LuaPlainInteger(L, 1);
        if (index < 0 || index >= int(stamps.size()))
        {
            // No C++ object may be alive when the Lua error jumps out.
            std::vector<std::string>().swap(stamps);
            std::string().swap(name);
            return luaL_error(L, "Invalid stamp ID: %d", index);
        }
        status = LuaApiCall(L, [&] {
            stamp.reset(Client::Instance().GetStamp(stamps[index]));
            return 0;
        });
    }
    (void)status;
    bool loaded = false;
    status = LuaApiCall(L, [&] {
        GameSave *save = stamp ? stamp->GetGameSave() : nullptr;
        // A result of 0 from LoadSaveAt counts as success; only then are the authors merged and 1
        // returned to the script.
        if (save && luaSimulation->LoadSaveAt(x, y, save, air) == 0)
        {
            loaded = true;
            if (save->authors.size())
            {
                // A copy is marked, so the save's own author data stays as it was.
                Json::Value authors = save->authors;
                authors["type"] = "luastamp";
                Client::Instance().MergeAuthorInfo(authors);
            }
        }
        return 0;
    });
    stamp.reset();
    if (loaded)
        lua_pushinteger(L, 1);
    else
        lua_pushnil(L);
    return 1;
}

int LuaDeleteStamp(lua_State *L)
{
    std::string name;
    const bool named = StampName(L, name);
    const bool numeric = lua_isnumber(L, 1);
    std::vector<std::string> stamps;
    LuaApiCall(L, [&] {
        stamps = AllStamps();
        return 0;
    });
    // The name is searched in the stored list, so only an existing stamp is deleted by name;
    // success returns no value. Otherwise a numeric argument falls through to the position lookup
    // below.
    if (named)
        for (const std::string &stamp : stamps)
            if (stamp == name)
                return LuaApiCall(L, [&] {
                    Client::Instance().DeleteStamp(name);
                    return 0;
                });
    if (!numeric)
    {
        // Text that is neither a stored name nor a number gives -1 instead of an error.
        lua_pushinteger(L, -1);
        return 1;
    }
    const int index = LuaPlainInteger(L, 1);
    if (index < 0 || index >= int(stamps.size()))
    {
        // No C++ object may be alive when the Lua error jumps out.
        std::vector<std::string>().swap(stamps);
        std::string().swap(name);
        return luaL_error(L, "Invalid stamp ID: %d", index);
    }
    return LuaApiCall(L, [&] {
        Client::Instance().DeleteStamp(stamps[index]);
        return 0;
    });
}

// Expects the simulation table on top of the Lua stack and stores the finished table in it as
// signs.
void SetSignsTable(lua_State *L)
{
    lua_newtable(L);
    for (int id = 1; id <= MaxSigns; ++id)
    {
        lua_newtable(L);
        // The id is set before the metatable is attached; afterwards lua_setfield would be routed
        // to WriteSign.
        lua_pushinteger(L, id);
        lua_setfield(L, -2, "id");
        lua_newtable(L);
        lua_pushcfunction(L, ReadSign);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, WriteSign);
        lua_setfield(L, -2, "__newindex");
        lua_setmetatable(L, -2);
        lua_rawseti(L, -2, id);
    }
    lua_pushcfunction(L, NewSign);
    lua_setfield(L, -2, "new");
    lua_pushcfunction(L, DeleteSign);
    lua_setfield(L, -2, "delete");
    lua_setfield(L, -2, "signs");
}
