// The legacy table sbx: its one registration array, its data fields, and the metatable
// that serves the selected tools and the brush as fields.
#include "scripting/LegacyScriptTable.h"

#include <cstring>
#include <string>

#include "screens/game/Brush.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/Tool.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaElementHooks.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
// The table's own functions in its order; the second names below and the clipboard
// functions of platform make up its 65.
const luaL_Reg legacyFunctions[] = {
    {"test", LegacyTest},
    {"drawtext", LegacyDrawText},
    {"create", LegacyCreate},
    {"set_pause", LegacySetPause},
    {"toggle_pause", LegacyTogglePause},
    {"set_console", LegacySetConsole},
    {"log", LegacyLog},
    {"set_pressure", LegacySetPressure},
    {"set_gravity", LegacySetGravity},
    {"reset_gravity_field", LegacyResetGravityField},
    {"reset_velocity", LegacyResetVelocity},
    {"reset_spark", LegacyResetSpark},
    {"set_property", LegacySetProperty},
    {"get_property", LegacyGetProperty},
    {"set_wallmap", LegacySetWallMap},
    {"get_wallmap", LegacyGetWallMap},
    {"set_elecmap", LegacySetElecMap},
    {"get_elecmap", LegacyGetElecMap},
    {"drawpixel", LegacyDrawPixel},
    {"drawrect", LegacyDrawRect},
    {"fillrect", LegacyFillRect},
    {"drawline", LegacyDrawLine},
    {"textwidth", LegacyTextWidth},
    {"get_name", LegacyGetName},
    {"set_shortcuts", LegacySetShortcuts},
    {"delete", LegacyDelete},
    {"register_step", LegacyRegisterStep},
    {"unregister_step", LegacyUnregisterStep},
    {"register_mouseclick", LegacyRegisterMouseClick},
    {"unregister_mouseclick", LegacyUnregisterMouseClick},
    {"register_keypress", LegacyRegisterKeyPress},
    {"unregister_keypress", LegacyUnregisterKeyPress},
    {"input", LegacyInput},
    {"message_box", LegacyMessageBox},
    {"confirm", LegacyConfirm},
    {"get_numOfParts", LegacyGetNumOfParts},
    {"start_getPartIndex", LegacyStartGetPartIndex},
    {"next_getPartIndex", LegacyNextGetPartIndex},
    {"getPartIndex", LegacyGetPartIndex},
    {"hud", LegacyHud},
    {"newtonian_gravity", LegacyNewtonianGravity},
    {"ambient_heat", LegacyAmbientHeat},
    {"active_menu", LegacyActiveMenu},
    {"menu_enabled", LegacyMenuEnabled},
    {"num_menus", LegacyNumMenus},
    {"decorations_enable", LegacyDecorationsEnable},
    {"display_mode", LegacyDisplayMode},
    {"throw_error", LegacyThrowError},
    {"heat", LegacyHeat},
    {"setfire", LegacySetFire},
    {"setdebug", LegacySetDebug},
    {"setfpscap", LegacySetFpsCap},
    {"getscript", LegacyGetScript},
    {"setwindowsize", LegacySetWindowSize},
    {"watertest", LegacyWaterTest},
    {"screenshot", LegacyScreenshot},
    {"element", LegacyElement},
    {"element_func", LegacyElementFunc},
    {"graphics_func", LegacyGraphicsFunc},
    {nullptr, nullptr},
};

// A second name for a function that is already in the table. The alias field is the new key and
// name the existing one; RegisterLegacyTable passes each pair to SetAlias.
struct Alias
{
    const char *alias;
    const char *name;
};

// Each name on the right must be a key of legacyFunctions: SetAlias reads the value back out of
// the table, and an unknown key would give nil, so the alias would not exist.
const Alias legacyAliases[] = {
    {"register_mouseevent", "register_mouseclick"},
    {"unregister_mouseevent", "unregister_mouseclick"},
    {"register_keyevent", "register_keypress"},
    {"unregister_keyevent", "unregister_keypress"},
};

// The fields the metatable serves.
enum LegacyField
{
    // Not a field but the result of a failed lookup; it is negative so that it can't collide with
    // slot 0.
    FieldNone = -1,
    FieldSelectedLeft = 0, // 0 to 3 are the selection slots
    FieldSelectedRight = 1,
    FieldSelectedAlternate = 2,
    FieldSelectedReplace = 3,
    // Numbering goes on from 3, so the brush fields are 4 to 6 and lie outside the slot range;
    // they must not reach SetActiveTool.
    FieldBrushX,
    FieldBrushY,
    FieldBrushID,
};

struct LegacyFieldName
{
    const char *name;
    LegacyField field;
};

const LegacyFieldName legacyFieldNames[] = {
    {"selectedl", FieldSelectedLeft},     {"selectedr", FieldSelectedRight},
    {"selecteda", FieldSelectedAlternate}, {"selectedreplace", FieldSelectedReplace},
    {"brushx", FieldBrushX},               {"brushy", FieldBrushY},
    {"brushID", FieldBrushID},
};

// Compares the whole key with case, so "brushID" is found and "brushid" is not. A key without an
// entry gives FieldNone, which both metamethods treat as an ordinary table key.
LegacyField FindLegacyField(const char *key)
{
    for (const LegacyFieldName &entry : legacyFieldNames)
        if (std::strcmp(key, entry.name) == 0)
            return entry.field;
    return FieldNone;
}

// Works only inside a closure made with the interface as its first upvalue, as
// SetLegacyFieldMetatable does. The upvalue is a bare pointer that Lua doesn't own, so the
// interface must outlive any use of the table's metatable.
LuaScriptInterface *UpvalueInterface(lua_State *L)
{
    return static_cast<LuaScriptInterface *>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Returns a reference into the interface, not a copy. The default branch takes whatever is left as
// the replace slot, so the caller must have sorted out FieldNone and the brush fields first.
const std::string &SelectedIdentifier(LuaScriptInterface *ci, LegacyField field)
{
    switch (field)
    {
    case FieldSelectedLeft:
        return ci->selectedLeft;
    case FieldSelectedRight:
        return ci->selectedRight;
    case FieldSelectedAlternate:
        return ci->selectedAlternate;
    default:
        return ci->selectedReplace;
    }
}

// Expects the legacy table on top of the stack and leaves it there: the new table is filled at -2
// under each pushed integer, then popped into the "version" field.
void SetVersionTable(lua_State *L)
{
    lua_newtable(L);
    const struct
    {
        const char *name;
        int value;
    } parts[] = {{"major", 92}, {"minor", 1}, {"build", 332}, {"snapshot", 1}, {"modid", 4}};
    for (const auto &part : parts)
    {
        lua_pushinteger(L, part.value);
        lua_setfield(L, -2, part.name);
    }
    lua_setfield(L, -2, "version");
}
} // namespace

void RegisterLegacyTable(lua_State *L)
{
    luaL_register(L, "sbx", legacyFunctions);
    // luaL_register has left the new table on top of the stack, which is why -1 names it here.
    for (const Alias &entry : legacyAliases)
        SetAlias(L, -1, entry.alias, entry.name);
    // With platform on top the legacy table is at -2, and each fetched function pushes it to -3,
    // the index the two stores below use. The pop then brings the legacy table back to the top.
    lua_getglobal(L, "platform");
    lua_getfield(L, -1, "clipboardCopy");
    lua_setfield(L, -3, "get_clipboard");
    lua_getfield(L, -1, "clipboardPaste");
    lua_setfield(L, -3, "set_clipboard");
    lua_pop(L, 1);
    lua_getfield(L, -1, "log");
    lua_setglobal(L, "print");
    lua_pushinteger(L, 0);
    lua_setfield(L, -2, "mousex");
    lua_pushinteger(L, 0);
    lua_setfield(L, -2, "mousey");
    SetVersionTable(L);
    // luaL_ref pops the table, so the stack ends as it began. The reference also keeps the table
    // reachable if a script assigns something else to the global sbx.
    legacyTableReference = luaL_ref(L, LUA_REGISTRYINDEX);
}

// Needs the reference made by RegisterLegacyTable. Lua calls these metamethods only for keys the
// table doesn't hold, so functions, mousex and version are read directly, while the served names
// must stay out of the raw table to reach the functions at all.
void SetLegacyFieldMetatable(lua_State *L, LuaScriptInterface *ci)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, legacyTableReference);
    lua_newtable(L);
    lua_pushlightuserdata(L, ci);
    lua_pushcclosure(L, ReadLegacyField, 1);
    lua_setfield(L, -2, "__index");
    lua_pushlightuserdata(L, ci);
    lua_pushcclosure(L, WriteLegacyField, 1);
    lua_setfield(L, -2, "__newindex");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

// Called as __index with the table at 1 and the key at 2. A key that is neither a string nor a
// number raises an argument error.
int ReadLegacyField(lua_State *L)
{
    const char *key = LuaCheckString(L, 2);
    LuaScriptInterface *ci = UpvalueInterface(L);
    const LegacyField field = FindLegacyField(key);
    switch (field)
    {
    case FieldNone:
        // Puts the key on top, where lua_rawget expects it. The raw read avoids calling this same
        // metamethod again for the missing key. A number key has been turned into its string in
        // place by the check above, so it is looked up as text.
        lua_settop(L, 2);
        lua_rawget(L, 1);
        return 1;
    case FieldBrushX:
        lua_pushinteger(L, luaModel->GetBrush()->GetRadius().X);
        return 1;
    case FieldBrushY:
        lua_pushinteger(L, luaModel->GetBrush()->GetRadius().Y);
        return 1;
    case FieldBrushID:
        lua_pushinteger(L, luaModel->GetBrushID());
        return 1;
    default:
    {
        // Lua makes its own copy of the text, so a later change of the selection doesn't alter a
        // string the script already has.
        const std::string &identifier = SelectedIdentifier(ci, field);
        lua_pushlstring(L, identifier.data(), identifier.size());
        return 1;
    }
    }
}

// Called as __newindex with the table at 1, the key at 2 and the value at 3. Values are checked
// before LuaApiCall is entered, since a failed check leaves by longjmp.
int WriteLegacyField(lua_State *L)
{
    const char *key = LuaCheckString(L, 2);
    const LegacyField field = FindLegacyField(key);
    switch (field)
    {
    case FieldNone:
        // Leaves the key and the value as the top two entries for lua_rawset. A raw store is
        // needed because an ordinary one would come back to this function without end.
        lua_settop(L, 3);
        lua_rawset(L, 1);
        return 0;
    case FieldBrushX:
    case FieldBrushY:
    {
        const int radius = LuaCheckInteger(L, 3);
        return LuaApiCall(L, [&] {
            // Only one axis changes: with a radius of 5 by 3, setting brushx to 8 hands 8 by 3 to
            // the controller.
            ui::Point size = luaModel->GetBrush()->GetRadius();
            (field == FieldBrushX ? size.X : size.Y) = radius;
            luaController->SetBrushSize(size);
            return 0;
        });
    }
    case FieldBrushID:
    {
        const int id = LuaCheckInteger(L, 3);
        return LuaApiCall(L, [&] {
            luaModel->SetBrushID(id);
            return 0;
        });
    }
    default:
    {
        const char *identifier = LuaCheckString(L, 3);
        Tool *tool = nullptr;
        const int status = LuaApiCall(L, [&] {
            tool = luaModel->GetToolFromIdentifier(identifier);
            // For the four selection fields the enum value is itself the slot number, so
            // "selectedr" sets slot 1. The enum's first four values can't be renumbered without
            // changing this call.
            if (tool)
                luaController->SetActiveTool(field, tool);
            return 0;
        });
        // The lookup result is carried out of the lambda so that the Lua error is raised only
        // after LuaApiCall has returned. An unknown identifier leaves the selection as it was.
        if (!tool)
            return luaL_error(L, "Invalid tool identifier: %s", identifier);
        return status;
    }
    }
}
