// The air and gravity grids of the Lua table `simulation`, and the simulation's modes
// and settings.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "screens/game/GameModel.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSimulationFunctions.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"

namespace
{
// The grid codes of the area writer.
enum GridCode
{
    // A code picks the array in WrittenCell and the range in LimitsOf, so a new grid needs a case
    // in both; without them it would have no limits and its writes would go nowhere.
    GridPressure = 1,
    GridAmbientHeat = 2,
    GridVelocityX = 3,
    GridVelocityY = 4,
    GridGravity = 5,
};

struct GridLimits
{
    float low, high;
};

// Pressure and both velocities share one range. The gravity code falls to the default, whose
// infinite limits leave the value unbounded.
GridLimits LimitsOf(int code)
{
    switch (code)
    {
    case GridPressure:
    case GridVelocityX:
    case GridVelocityY:
        return {-256.0f, 256.0f};
    case GridAmbientHeat:
        return {0.0f, 9999.0f};
    default:
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    }
}

// The cell of the grid that the code writes; null where there is none.
float *WrittenCell(int code, int x, int y)
{
    Simulation &sim = *luaSimulation;
    switch (code)
    {
    case GridPressure:
        return &sim.pressure[y][x];
    case GridAmbientHeat:
        return &sim.ambientHeat[y][x];
    case GridVelocityX:
        return &sim.velocityX[y][x];
    case GridVelocityY:
        return &sim.velocityY[y][x];
    case GridGravity:
        // The mass map is a flat array, so row y starts at y * XCELLS, while the other grids are
        // indexed by row and column. It may be absent, and WriteArea then skips the cell.
        return sim.massMap ? &sim.massMap[y * XCELLS + x] : nullptr;
    default:
        return nullptr;
    }
}

// Gravity is read from a different array than it is written to: scripts set masses in massMap but
// read gravityMagnitude, or 0 when that is absent. The other codes read the cell they write, which
// WrittenCell gives without a null.
float ReadCell(int code, int x, int y)
{
    Simulation &sim = *luaSimulation;
    if (code == GridGravity)
        return sim.gravityMagnitude ? sim.gravityMagnitude[y * XCELLS + x] : 0.0f;
    return *WrittenCell(code, x, y);
}

// Stores the value into the w by h block at (x, y), clipped to the grid; block ends in
// 64 bits so that no size overflows.
void WriteArea(int code, int x, int y, int w, int h, float value)
{
    const std::int64_t left = std::min(x, XCELLS - 1), top = std::min(y, YCELLS - 1);
    // A block reaching past the right edge is cut there. A width of zero or less puts the end at
    // or before the start, so nothing is written.
    const std::int64_t right = std::min<std::int64_t>(left + w, XCELLS);
    std::int64_t rows = h;
    // The same cut at the bottom: from row YCELLS - 2, a height of 5 becomes 2.
    if (top + rows > YCELLS - 1)
        rows = YCELLS - top;
    for (std::int64_t column = left; column < right; ++column)
        for (std::int64_t row = top; row < top + rows; ++row)
            if (float *cell = WrittenCell(code, int(column), int(row)))
                *cell = value;
}

// A number argument, strictly: numeric strings are refused too.
lua_Number StrictNumber(lua_State *L, int index)
{
    if (lua_type(L, index) != LUA_TNUMBER)
        luaL_typerror(L, index, lua_typename(L, LUA_TNUMBER));
    return lua_tonumber(L, index);
}

float ClampedFloat(lua_Number value, GridLimits limits)
{
    // NaN has no place in an ordered range, so it is returned before the clamp. Other values are
    // held to the limits: a pressure of 300 is stored as 256.
    if (value != value)
        return float(value);
    return float(std::clamp<lua_Number>(value, limits.low, limits.high));
}

// Serves all five grid functions. Two arguments read a cell, three write a value to one cell, and
// five write a value to a block of the given width and height. With four, the missing fifth raises
// a type error.
int GridAccessor(lua_State *L, int code)
{
    const int count = lua_gettop(L);
    const int x = LuaNumberToInteger(StrictNumber(L, 1));
    const int y = LuaNumberToInteger(StrictNumber(L, 2));
    // WriteArea and ReadCell rely on this check; neither guards against negative coordinates
    // itself.
    if (x < 0 || y < 0 || x >= XCELLS || y >= YCELLS)
        return luaL_error(L, "coordinates out of range (%d,%d)", x, y);
    if (count == 2)
    {
        lua_pushnumber(L, ReadCell(code, x, y));
        return 1;
    }
    int w = 1, h = 1;
    // The third argument is the value in the short form but the width in the long one. In (10, 20,
    // 4, 2, 50), the 4 is taken as the width and 50 replaces it as the value.
    lua_Number value = StrictNumber(L, 3);
    if (count >= 4)
    {
        w = LuaNumberToInteger(value);
        h = LuaNumberToInteger(StrictNumber(L, 4));
        value = StrictNumber(L, 5);
    }
    WriteArea(code, x, y, w, h, ClampedFloat(value, LimitsOf(code)));
    return 0;
}

// The get-or-set pattern for an integer field stored as given.
int IntegerSetting(lua_State *L, int &field)
{
    // Returns 1 after a read and 0 after a write, which is also how LuaPrettyPowders tells the two
    // apart.
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, field);
        return 1;
    }
    field = LuaOptInteger(L, 1, 0);
    return 0;
}
} // namespace

int LuaPressure(lua_State *L)
{
    return GridAccessor(L, GridPressure);
}

int LuaAmbientHeat(lua_State *L)
{
    return GridAccessor(L, GridAmbientHeat);
}

int LuaVelocityX(lua_State *L)
{
    return GridAccessor(L, GridVelocityX);
}

int LuaVelocityY(lua_State *L)
{
    return GridAccessor(L, GridVelocityY);
}

int LuaGravMap(lua_State *L)
{
    return GridAccessor(L, GridGravity);
}

int LuaGspeed(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, luaSimulation->golSpeed);
        return 1;
    }
    const int speed = LuaCheckInteger(L, 1);
    // Values below 1 are refused before the field is touched, so the earlier speed stays in force
    // after the error.
    if (speed < 1)
        return luaL_error(L, "GSPEED must be at least 1");
    luaSimulation->golSpeed = speed;
    return 0;
}

int LuaFramerender(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, luaSimulation->framerender);
        return 1;
    }
    const int frames = LuaCheckInteger(L, 1);
    // Zero is accepted here, in contrast to the speed setting above.
    if (frames < 0)
        return luaL_error(L, "Can't simulate a negative number of frames");
    luaSimulation->framerender = frames;
    return 0;
}

int LuaWaterEqualisation(lua_State *L)
{
    return IntegerSetting(L, luaSimulation->waterEEnabled);
}

int LuaAirMode(lua_State *L)
{
    return IntegerSetting(L, luaSimulation->air->airMode);
}

int LuaGravityMode(lua_State *L)
{
    return IntegerSetting(L, luaSimulation->gravityMode);
}

int LuaPrettyPowders(lua_State *L)
{
    const int result = IntegerSetting(L, luaSimulation->prettyPowder);
    // A result of 1 means the call only read the setting, so the quick options need no update.
    if (result)
        return result;
    return LuaApiCall(L, [&] {
        luaModel->UpdateQuickOptions();
        return 0;
    });
}

int LuaAmbientAirTemp(lua_State *L)
{
    float &temperature = luaSimulation->air->ambientAirTemp;
    if (lua_gettop(L) == 0)
    {
        lua_pushnumber(L, temperature);
        return 1;
    }
    const lua_Number value = LuaOptNumber(L, 1, 295.15);
    // Beyond the float range the store saturates to an infinity.
    temperature = value > std::numeric_limits<float>::max()    ? std::numeric_limits<float>::infinity()
                  : value < -std::numeric_limits<float>::max() ? -std::numeric_limits<float>::infinity()
                                                               : float(value);
    return 0;
}

// Reads and writes go through the game model and not straight to a simulation field. Setting runs
// inside LuaApiCall, after the argument has been read.
int LuaEdgeMode(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, luaModel->GetEdgeMode());
        return 1;
    }
    const int mode = LuaOptInteger(L, 1, 0);
    return LuaApiCall(L, [&] {
        luaModel->SetEdgeMode(mode);
        return 0;
    });
}

int LuaGravityGrid(lua_State *L)
{
    if (lua_gettop(L) == 0)
    {
        lua_pushinteger(L, luaModel->GetGravityGrid() ? 1 : 0);
        return 1;
    }
    // Any nonzero number turns the grid on, and an explicit nil turns it off.
    const bool show = LuaOptInteger(L, 1, 0) != 0;
    return LuaApiCall(L, [&] {
        luaModel->ShowGravityGrid(show);
        // The update comes after the change so that it runs with the new setting in place.
        luaModel->UpdateQuickOptions();
        return 0;
    });
}
