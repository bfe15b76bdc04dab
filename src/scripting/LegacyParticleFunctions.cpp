// The functions of sbx for particles, the air and gravity grids and the wall and
// electricity maps. Coordinates and indices are taken by magnitude, in 64 bits.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/FloatConversion.h"
#include "screens/game/GameController.h"
#include "scripting/LegacyArguments.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"

namespace
{
// The kinds of CommandInterface::GetParticlePropertyOffset.
constexpr int KindInteger = 0;
constexpr int KindFloat = 3;
// Kinds other than these two are read and written as plain integers by PushField and WriteField.
constexpr int KindElement = 4;

// set_wallmap accepts 0 to 17.
constexpr int WallTypeCount = 18;

// The particle iteration index of start_getPartIndex and next_getPartIndex.
int iterationIndex = 0;

// The element answering to the name, or -1; the lookup's own strings never outlive it.
int ElementByName(const char *name)
{
    // A failed lookup becomes -1, so callers have one test for both outcomes and no C++ exception
    // passes through Lua's C frames.
    try
    {
        return luaSimulation->ElementIdByName(name);
    }
    catch (...)
    {
        return -1;
    }
}

// The range test comes first because it guards the array index. Element numbers given by a script
// pass through here; names go through ElementByName instead.
bool UsableElement(int type)
{
    return type >= 0 && type < PT_NUM && luaSimulation->elements[type].Enabled;
}

// The field's offset and kind, or -1.
int FieldOffset(const char *name, int &kind)
{
    // The kind is handed back through the reference and means something only when the result is
    // not negative.
    try
    {
        return luaInterface->GetParticlePropertyOffset(name, kind);
    }
    catch (...)
    {
        return -1;
    }
}

// The value a write stores, by the field's kind.
struct FieldValue
{
    int kind;
    int offset;
    // Also carries the element number when the kind is KindElement.
    int integer;
    // Read by WriteField for KindFloat alone.
    float number;
};

// The coordinates matter for an element change alone. That goes through ChangePartType instead of
// a plain store, because the particle maps carry the type in their entries as well.
void WriteField(int index, const FieldValue &value, int x, int y)
{
    Particle &part = luaSimulation->parts[index];
    char *field = reinterpret_cast<char *>(&part) + value.offset;
    if (value.kind == KindElement)
        luaSimulation->ChangePartType(index, x, y, value.integer);
    else if (value.kind == KindFloat)
        *reinterpret_cast<float *>(field) = value.number;
    else
        *reinterpret_cast<int *>(field) = value.integer;
}

void PushField(lua_State *L, int index, int offset, int kind)
{
    const char *field = reinterpret_cast<const char *>(&luaSimulation->parts[index]) + offset;
    if (kind == KindFloat)
        lua_pushnumber(L, *reinterpret_cast<const float *>(field));
    else
        lua_pushinteger(L, *reinterpret_cast<const int *>(field));
}

// The particle at the pixel: the particle map's, unless it is empty or not of the
// filter's element (-1: none), then the photon map's; -1 when neither fits.
int ParticleAtPixel(int x, int y, int filter)
{
    // An entry packs the type in its low 8 bits and the particle index above them: 0x1205 is
    // particle 18 of type 5. A zero type means an empty pixel.
    const auto fits = [filter](int entry) { return (entry & 0xFF) && (filter < 0 || (entry & 0xFF) == filter); };
    int entry = luaSimulation->pmap[y][x];
    if (!fits(entry))
        entry = luaSimulation->photons[y][x];
    return fits(entry) ? entry >> 8 : -1;
}

// The cells of the cell-rectangle rule: columns left..right-1, rows top..bottom-1.
struct CellRectangle
{
    int left, top, right, bottom;
};

// Reads arguments 1 to 4. A start of -3 with a width of 5 gives columns 3 to 7. The 64-bit sums
// cannot overflow even for the largest arguments.
CellRectangle ReadCellRectangle(lua_State *L)
{
    const std::int64_t x = LegacyAbsolute(LuaOptInteger(L, 1, 0));
    const std::int64_t y = LegacyAbsolute(LuaOptInteger(L, 2, 0));
    const std::int64_t w = LegacyAbsolute(LuaOptInteger(L, 3, XCELLS));
    const std::int64_t h = LegacyAbsolute(LuaOptInteger(L, 4, YCELLS));
    // A start beyond the grid is moved to the last cell, not refused, so the callers that write
    // always have a valid first cell.
    const std::int64_t left = std::min<std::int64_t>(x, XCELLS - 1);
    const std::int64_t top = std::min<std::int64_t>(y, YCELLS - 1);
    return {int(left), int(top), int(std::min<std::int64_t>(left + w, XCELLS)),
            int(std::min<std::int64_t>(top + h, YCELLS))};
}

// The right and bottom edges are exclusive, so a width or height of 0 visits nothing. The callback
// gets x first although the grids are indexed by row first.
template <typename Cell> void ForEachCell(const CellRectangle &area, Cell cell)
{
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++)
            cell(x, y);
}

// A script's 1000 is stored as 256 and -1000 as -256.
float ClampedGridValue(int value)
{
    return float(std::clamp(value, -256, 256));
}

// The one cell of the map that get_wallmap and get_elecmap read.
int ReadMapCell(lua_State *L, unsigned char (*map)[XCELLS])
{
    const std::int64_t x = LegacyAbsolute(LuaOptInteger(L, 1, 0));
    const std::int64_t y = LegacyAbsolute(LuaOptInteger(L, 2, 0));
    // Reading raises an error outside the grid, whereas ReadCellRectangle moves such a start to
    // the last cell.
    if (y > YCELLS - 1 || x > XCELLS - 1)
        return luaL_error(L, "Out of range");
    lua_pushinteger(L, map[y][x]);
    return 1;
}

// set_wallmap and set_elecmap: the value is the last argument; five arguments fill the
// rectangle, any other count sets only its first cell.
void WriteMap(lua_State *L, unsigned char (*map)[XCELLS], int value)
{
    const int count = lua_gettop(L);
    CellRectangle area = ReadCellRectangle(L);
    // With three arguments the third is the value, yet ReadCellRectangle has already taken it as a
    // width. Cutting the area to one cell discards that reading.
    if (count != 5)
        area = {area.left, area.top, area.left + 1, area.top + 1};
    // The low byte is what is kept, so a value of 300 is stored as 44.
    ForEachCell(area, [&](int x, int y) { map[y][x] = static_cast<unsigned char>(value); });
}
} // namespace

int LegacyCreate(lua_State *L)
{
    const std::int64_t x = LegacyAbsolute(LuaOptInteger(L, 1, 0));
    const std::int64_t y = LegacyAbsolute(LuaOptInteger(L, 2, 0));
    if (y > YRES - 1 || x > XRES - 1)
        return LegacyRaise(L, "Coordinates out of range (%lld,%lld)", (long long)x, (long long)y);
    int type;
    // lua_isnumber also accepts text that reads as a number, so "12" is an element number here and
    // not a name.
    if (lua_isnumber(L, 3))
    {
        type = LuaOptInteger(L, 3, 0);
        if (!UsableElement(type))
            return luaL_error(L, "Unrecognised element number '%d'", type);
    }
    else
    {
        const char *name = LuaOptString(L, 3, "dust");
        type = ElementByName(name);
        if (type < 0)
            return luaL_error(L, "Unrecognised element '%s'", name);
    }
    lua_pushinteger(L, luaSimulation->CreatePart(-1, int(x), int(y), type, -1));
    return 1;
}

int LegacyDelete(lua_State *L)
{
    const std::int64_t a = LegacyAbsolute(LuaOptInteger(L, 1, 0));
    const int b = LuaOptInteger(L, 2, -1);
    // The first argument is a particle index when the second is absent or -1, otherwise it is x.
    // So 10 alone kills particle 10, while 10 and -2 delete at pixel (10,2).
    if (a < NPART && b == -1)
        luaSimulation->KillPart(int(a));
    else if (a < XRES && LegacyAbsolute(b) <= YRES - 1)
        luaSimulation->DeletePartAt(int(a), int(LegacyAbsolute(b)));
    else
        return luaL_error(L, "Invalid coordinates or particle ID");
    return 0;
}

// Argument 1 is the property and argument 2 the value. What follows picks the targets: nothing, a
// particle index, a pixel, or a rectangle of x, y, width and height. An element name may come last
// as a filter.
int LegacySetProperty(lua_State *L)
{
    const int count = lua_gettop(L);
    const char *property = LuaOptString(L, 1, "");
    FieldValue value{KindInteger, 0, 0, 0.0f};
    // This also fills in value.kind, which decides below how argument 2 is converted.
    value.offset = FieldOffset(property, value.kind);
    if (value.offset < 0)
        return luaL_error(L, "Invalid property '%s'", property);

    int filter = -1;
    // The filter must come after argument 2, since the value itself may be an element name.
    // Numeric text is left out so that it can still serve as a coordinate.
    if (count > 2 && lua_type(L, count) == LUA_TSTRING && !lua_isnumber(L, count))
    {
        const char *name = lua_tostring(L, count);
        filter = ElementByName(name);
        if (filter < 0)
            return luaL_error(L, "Unrecognised element '%s'", name);
    }

    if (lua_isnumber(L, 2))
    {
        if (value.kind == KindFloat)
            value.number = LegacyToFloat(LuaOptNumber(L, 2, 0));
        else
            value.integer = LuaOptInteger(L, 2, 0);
        // Checked before any particle is touched, so a bad element number changes nothing.
        if (value.kind == KindElement && !UsableElement(value.integer))
            return luaL_error(L, "Unrecognised element number '%d'", value.integer);
    }
    else
    {
        const char *name = LuaCheckString(L, 2);
        value.integer = ElementByName(name);
        if (value.integer < 0)
            return luaL_error(L, "Unrecognised element '%s'", name);
        // A float field takes the element's number as its value.
        value.number = float(value.integer);
    }

    // Property, value, x, y and filter make five arguments at most. From six on, the numbers
    // describe a rectangle.
    if (lua_isnumber(L, 3) && count <= 5)
    {
        std::int64_t i = LegacyAbsolute(LuaCheckInteger(L, 3));
        if (lua_isnumber(L, 4))
        {
            const std::int64_t y = LegacyAbsolute(LuaCheckInteger(L, 4));
            if (y > YRES - 1 || i > XRES - 1)
                return LegacyRaise(L, "Coordinates out of range (%lld,%lld)", (long long)i, (long long)y);
            // From here i holds a particle index instead of x. An empty pixel, or one whose
            // particles fail the filter, ends the call without an error.
            i = ParticleAtPixel(int(i), int(y), filter);
            if (i < 0)
                return 0;
        }
        if (i > NPART - 1)
            return LegacyRaise(L, "Invalid particle ID '%lld'", (long long)i);
        const Particle &part = luaSimulation->parts[i];
        // A free slot has type 0 and must not be written; it is skipped silently, as is a particle
        // of another element.
        if (!part.type || (filter >= 0 && part.type != filter))
            return 0;
        WriteField(int(i), value, TruncateToInt(part.x), TruncateToInt(part.y));
        return 0;
    }

    // These defaults cover the whole field. They stay when argument 3 is missing or is the
    // filter's name.
    std::int64_t x = 0, y = 0, w = XRES, h = YRES;
    if (count > 5)
    {
        x = LegacyAbsolute(LuaCheckInteger(L, 3));
        y = LegacyAbsolute(LuaCheckInteger(L, 4));
        w = LegacyAbsolute(LuaCheckInteger(L, 5));
        h = LegacyAbsolute(LuaCheckInteger(L, 6));
        if (y > YRES - 1 || x > XRES - 1)
            return LegacyRaise(L, "Coordinates out of range (%lld,%lld)", (long long)x, (long long)y);
        // The start is already on the field, so at least one column and one row remain available
        // after the cut.
        w = std::min(w, XRES - x);
        h = std::min(h, YRES - y);
    }
    // The bound is taken once before the loop and kept inside the array. Slots above the highest
    // live index hold nothing to change.
    const int last = std::min(luaSimulation->highestLiveIndex, NPART - 1);
    for (int i = 0; i <= last; i++)
    {
        const Particle &part = luaSimulation->parts[i];
        if (!part.type || (filter >= 0 && part.type != filter))
            continue;
        const int px = PixelOf(part.x), py = PixelOf(part.y);
        // The far edges are exclusive: x 10 with w 5 matches pixels 10 to 14.
        if (px >= x && px < x + w && py >= y && py < y + h)
            WriteField(i, value, px, py);
    }
    return 0;
}

int LegacyGetProperty(lua_State *L)
{
    const char *property = LuaOptString(L, 1, "");
    // This is a particle index when argument 3 is absent or -1, otherwise x. Unlike in
    // set_property, negative values are refused and not turned into magnitudes.
    const int a = LuaOptInteger(L, 2, 0);
    const int y = LuaOptInteger(L, 3, -1);
    int index;
    if (y == -1)
    {
        if (a < 0 || a > NPART - 1)
            return luaL_error(L, "Invalid particle ID '%d'", a);
        index = a;
    }
    else
    {
        if (y >= YRES || y < 0 || a < 0 || a > XRES - 1)
            return luaL_error(L, "Coordinates out of range (%d,%d)", a, y);
        index = ParticleAtPixel(a, y, -1);
    }
    const bool isType = std::string_view(property) == "type";
    // The existence test runs before the property lookup, so an unknown property on an empty pixel
    // reports the missing particle. For "type" the answer is 0, which lets a script probe a pixel
    // without an error.
    if (index < 0 || !luaSimulation->parts[index].type)
    {
        if (isType)
        {
            lua_pushinteger(L, 0);
            return 1;
        }
        return luaL_error(L, "Particle does not exist");
    }
    int kind = KindInteger;
    const int offset = FieldOffset(property, kind);
    if (offset < 0)
    {
        // When the lookup knows no field called "id", the answer is the particle's index, which is
        // its place in the array and not stored data.
        if (std::string_view(property) == "id")
        {
            lua_pushinteger(L, index);
            return 1;
        }
        return luaL_error(L, "Invalid property");
    }
    PushField(L, index, offset, kind);
    return 1;
}

int LegacyGetNumOfParts(lua_State *L)
{
    lua_pushinteger(L, luaSimulation->liveParticleCount);
    return 1;
}

int LegacyStartGetPartIndex(lua_State *)
{
    // The search resumes one past this index, so -1 makes the next call begin with particle 0.
    iterationIndex = -1;
    return 0;
}

int LegacyNextGetPartIndex(lua_State *L)
{
    // With particles 0 and 3 alive, successive calls after a start find 0, then 3, then give
    // false. The index is shared by all callers, so two interleaved loops would advance each
    // other.
    for (int i = std::max(iterationIndex + 1, 0); i < NPART; i++)
        if (luaSimulation->parts[i].type)
        {
            iterationIndex = i;
            lua_pushboolean(L, 1);
            return 1;
        }
    // Running out rewinds the iteration: a further call begins again at particle 0.
    iterationIndex = -1;
    lua_pushboolean(L, 0);
    return 1;
}

int LegacyGetPartIndex(lua_State *L)
{
    lua_pushinteger(L, iterationIndex < 0 ? -1 : iterationIndex);
    return 1;
}

int LegacyResetSpark(lua_State *L)
{
    return LuaApiCall(L, [] {
        // Without a controller the call does nothing and raises no error.
        if (luaController)
            luaController->ResetSpark();
        return 0;
    });
}

int LegacySetPressure(lua_State *L)
{
    const CellRectangle area = ReadCellRectangle(L);
    const float value = ClampedGridValue(LuaOptInteger(L, 5, 0));
    ForEachCell(area, [&](int x, int y) { luaSimulation->pressure[y][x] = value; });
    return 0;
}

int LegacySetGravity(lua_State *L)
{
    const CellRectangle area = ReadCellRectangle(L);
    const float value = ClampedGridValue(LuaOptInteger(L, 5, 0));
    // Without a mass map the call has no effect. The map is a flat array, row after row, hence y *
    // XCELLS + x where pressure uses two indices.
    if (float *mass = luaSimulation->massMap)
        ForEachCell(area, [&](int x, int y) { mass[y * XCELLS + x] = value; });
    return 0;
}

int LegacyResetGravityField(lua_State *L)
{
    const CellRectangle area = ReadCellRectangle(L);
    // Each grid is tested by itself, so one that is absent does not keep the others from being
    // cleared.
    for (float *grid : {luaSimulation->gravityX, luaSimulation->gravityY, luaSimulation->gravityMagnitude})
        if (grid)
            ForEachCell(area, [&](int x, int y) { grid[y * XCELLS + x] = 0.0f; });
    return 0;
}

int LegacyResetVelocity(lua_State *L)
{
    const CellRectangle area = ReadCellRectangle(L);
    ForEachCell(area, [&](int x, int y) {
        luaSimulation->velocityX[y][x] = 0.0f;
        luaSimulation->velocityY[y][x] = 0.0f;
    });
    return 0;
}

int LegacySetWallMap(lua_State *L)
{
    // The value is the last argument, whatever the count. With no arguments the maximum keeps the
    // index at 1, a valid position that yields the default 0.
    const int wall = LuaOptInteger(L, std::max(lua_gettop(L), 1), 0);
    // Refused before WriteMap runs, so an invalid wall number leaves the map as it was.
    if (wall < 0 || wall >= WallTypeCount)
        return luaL_error(L, "Unrecognised wall number %d", wall);
    WriteMap(L, luaSimulation->wallMap, wall);
    return 0;
}

int LegacySetElecMap(lua_State *L)
{
    WriteMap(L, luaSimulation->electricityMap, LuaOptInteger(L, std::max(lua_gettop(L), 1), 0));
    return 0;
}

int LegacyGetWallMap(lua_State *L)
{
    return ReadMapCell(L, luaSimulation->wallMap);
}

int LegacyGetElecMap(lua_State *L)
{
    return ReadMapCell(L, luaSimulation->electricityMap);
}
