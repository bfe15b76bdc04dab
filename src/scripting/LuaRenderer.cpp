// The Lua table `renderer`: render, display and colour modes and the renderer's switches.
#include <cstdint>
#include <vector>

#include "FrontEnd.h"
#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "ui/Engine.h"

namespace
{
// Mode words travel as their signed 32-bit values, so that they equal the constants.
void PushModeList(lua_State *L, const std::vector<unsigned> &modes)
{
    // The size is only a preallocation hint; an empty list still gives the script a table, not
    // nil.
    lua_createtable(L, static_cast<int>(modes.size()), 0);
    for (std::size_t i = 0; i < modes.size(); i++)
    {
        // 0xFF00F270 is pushed as -16715152, the same number RegisterRendererTable stores for
        // RENDER_EFFE, so a script can compare the two directly.
        lua_pushinteger(L, static_cast<std::int32_t>(modes[i]));
        // Lua lists start at 1, hence the shift from the vector's index.
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
}

// Reads entries 1 to the table's length as plain integers; a hole reads as 0.
std::vector<unsigned> ReadModeList(lua_State *L)
{
    // Anything but a table raises here, before the vector exists and before a caller has changed
    // the renderer.
    luaL_checktype(L, 1, LUA_TTABLE);
    const int length = static_cast<int>(lua_objlen(L, 1));
    std::vector<unsigned> modes;
    modes.reserve(static_cast<std::size_t>(length));
    for (int i = 1; i <= length; i++)
    {
        lua_rawgeti(L, 1, i);
        // The cast undoes the signed form: -16715152 becomes 0xFF00F270 again.
        modes.push_back(static_cast<unsigned>(LuaPlainInteger(L, -1)));
        // Popping each entry keeps the stack level however long the list is.
        lua_pop(L, 1);
    }
    return modes;
}

int renderModes(lua_State *L)
{
    return LuaApiCall(L, [L] {
        if (lua_gettop(L) == 0)
        {
            PushModeList(L, luaRenderer->GetRenderModes());
            return 1;
        }
        // The list is read completely before the setter runs and replaces the modes as a whole; an
        // empty table passes an empty list.
        luaRenderer->SetRenderModes(ReadModeList(L));
        return 0;
    });
}

int displayModes(lua_State *L)
{
    return LuaApiCall(L, [L] {
        if (lua_gettop(L) == 0)
        {
            PushModeList(L, luaRenderer->GetDisplayModes());
            return 1;
        }
        luaRenderer->SetDisplayModes(ReadModeList(L));
        return 0;
    });
}

int colourMode(lua_State *L)
{
    return LuaApiCall(L, [L] {
        if (lua_gettop(L) == 0)
        {
            lua_pushinteger(L, static_cast<std::int32_t>(luaRenderer->GetColourMode()));
            return 1;
        }
        // Refuses a string such as "4", which Lua could convert to a number.
        luaL_checktype(L, 1, LUA_TNUMBER);
        luaRenderer->SetColourMode(static_cast<unsigned>(LuaCheckInteger(L, 1)));
        return 0;
    });
}

int decorations(lua_State *L)
{
    return LuaApiCall(L, [L] {
        if (lua_gettop(L) == 0)
        {
            lua_pushboolean(L, luaRenderer->decorationsEnabled != 0);
            return 1;
        }
        // Any argument counts as a write, so an explicit nil switches decorations off rather than
        // reading the state. The switch is kept as 1 or 0.
        luaRenderer->decorationsEnabled = lua_toboolean(L, 1) ? 1 : 0;
        return 0;
    });
}

int grid(lua_State *L)
{
    return LuaApiCall(L, [L] {
        if (lua_gettop(L) == 0)
        {
            lua_pushinteger(L, luaRenderer->gridSize);
            return 1;
        }
        // A call without arguments has already returned above, so the default can matter only for
        // an argument that is present but nil.
        luaRenderer->gridSize = LuaOptInteger(L, 1, -1);
        return 0;
    });
}

int debugHUD(lua_State *L)
{
    return LuaApiCall(L, [L] {
        if (lua_gettop(L) == 0)
        {
            // Gives 1 or 0 where decorations gives a boolean. Lua treats 0 as true, so scripts
            // must compare the result with 0.
            lua_pushinteger(L, luaController->GetDebugHUD() ? 1 : 0);
            return 1;
        }
        // Zero turns the display off and any other number turns it on, as does the default of -1.
        luaController->SetDebugHUD(LuaOptInteger(L, 1, -1) != 0);
        return 0;
    });
}

int depth3d(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, ui::Engine::Instance().Depth3d);
        return 1;
    }
    const int depth = LuaOptInteger(L, 1, -3);
    // Both ends are allowed: 30 passes, 31 raises. The check comes before either change, so a
    // refused depth leaves the engine and the cursor as they were.
    if (depth < -30 || depth > 30)
        return luaL_error(L, "3D depth is too large");
    ui::Engine::Instance().Depth3d = depth;
    // The cursor is shown only at depth 0; any other depth, negative ones included, hides it.
    SetCursorVisible(depth == 0 ? 1 : 0);
    return 0;
}

// colorMode is added as a second name of colourMode.
const luaL_Reg functions[] = {
    {"renderModes", renderModes},
    {"displayModes", displayModes},
    {"colourMode", colourMode},
    {"decorations", decorations},
    {"grid", grid},
    {"debugHUD", debugHUD},
    {"depth3d", depth3d},
    {nullptr, nullptr},
};

struct Constant
{
    const char *name;
    // Unsigned because values such as 0xFF000000 do not fit a signed 32-bit integer.
    std::uint32_t value;
};

// PMODE, OPTIONS, FIREMODE and EFFECT are masks that split the 32 bits without overlap. The
// RENDER_ values combine bits from them: RENDER_FIRE, 0x3F380, is both fire bits, all of OPTIONS,
// and 0x200, 0x100 and 0x80. The COLOUR_ and DISPLAY_ values reuse the same low numbers for
// separate settings, so the groups must not be mixed.
const Constant constants[] = {
    {"PMODE", 0xFFF},
    {"PMODE_NONE", 0},
    {"PMODE_FLAT", 1},
    {"PMODE_BLOB", 2},
    {"PMODE_BLUR", 4},
    {"PMODE_GLOW", 8},
    {"PMODE_SPARK", 0x10},
    {"PMODE_FLARE", 0x20},
    {"PMODE_LFLARE", 0x40},
    {"PMODE_ADD", 0x80},
    {"PMODE_BLEND", 0x100},
    {"PSPEC_STICKMAN", 0x200},
    {"OPTIONS", 0xF000},
    {"NO_DECO", 0x1000},
    {"DECO_FIRE", 0x2000},
    {"FIREMODE", 0xFF0000},
    {"FIRE_ADD", 0x10000},
    {"FIRE_BLEND", 0x20000},
    {"EFFECT", 0xFF000000},
    {"EFFECT_GRAVIN", 0x1000000},
    {"EFFECT_GRAVOUT", 0x2000000},
    {"EFFECT_LINES", 0x4000000},
    {"EFFECT_DBGLINES", 0x8000000},
    {"RENDER_EFFE", 0xFF00F270},
    {"RENDER_FIRE", 0x3F380},
    {"RENDER_GLOW", 0xF388},
    {"RENDER_BLUR", 0xF384},
    {"RENDER_BLOB", 0xF382},
    {"RENDER_BASC", 0x400F381},
    {"RENDER_NONE", 0xF201},
    {"COLOUR_HEAT", 1},
    {"COLOUR_LIFE", 2},
    {"COLOUR_GRAD", 4},
    {"COLOUR_BASC", 8},
    {"COLOUR_DEFAULT", 0},
    {"DISPLAY_AIRC", 1},
    {"DISPLAY_AIRP", 2},
    {"DISPLAY_AIRV", 4},
    {"DISPLAY_AIRH", 8},
    {"DISPLAY_AIR", 15},
    {"DISPLAY_WARP", 16},
    {"DISPLAY_PERS", 32},
    {"DISPLAY_EFFE", 64},
};
} // namespace

void RegisterRendererTable(lua_State *L)
{
    RegisterApiTable(L, "renderer", "ren", functions);
    // Must follow the registration, since colourMode has to be in the table before it can get a
    // second name.
    SetAlias(L, -1, "colorMode", "colourMode");
    for (const Constant &constant : constants)
    {
        // Stored signed, as PushModeList does it: EFFECT, 0xFF000000, becomes -16777216.
        lua_pushinteger(L, static_cast<std::int32_t>(constant.value));
        lua_setfield(L, -2, constant.name);
    }
    lua_pop(L, 1);
}
