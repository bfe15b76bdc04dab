// The particle functions of the Lua table `simulation`: creation, fields, positions,
// the maps, counts, the move table and the particle iterators.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/FloatConversion.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSimulationFunctions.h"
#include "simulation/Simulation.h"

// An entry's position here is the field id that scripts pass as a number, so the order must stay
// the one in which SetParticleFieldConstants handed out the FIELD_ values.
std::vector<ParticleProperty> luaParticleFields;

namespace
{
// The range test comes first because the index arrives straight from a script; only then may parts
// be read. A slot with type 0 counts as empty.
bool IsLiveParticle(int index)
{
    return index >= 0 && index < NPART && luaSimulation->parts[index].type;
}

bool InSimulationArea(std::int64_t x, std::int64_t y)
{
    return x >= 0 && x < XRES && y >= 0 && y < YRES;
}

// A float store that stays defined beyond the float range: far-off values become
// the infinity of their sign.
float NarrowToFloat(lua_Number value)
{
    // The bound is the largest finite float, which itself still converts. A NaN fails both
    // comparisons and goes through the cast as a NaN.
    if (value > 3.4028234663852886e38)
        return HUGE_VALF;
    if (value < -3.4028234663852886e38)
        return -HUGE_VALF;
    return float(value);
}

// The field named by argument 2, by id or by exact name; raises the field errors.
const ParticleProperty &FieldArgument(lua_State *L)
{
    // The real Lua type decides, so the string "3" is looked up as a field name and not taken as
    // id 3.
    const int kind = lua_type(L, 2);
    if (kind == LUA_TNUMBER)
    {
        const int id = LuaPlainInteger(L, 2);
        if (id < 0 || id >= int(luaParticleFields.size()))
            luaL_error(L, "Invalid field ID (%d)", id);
        return luaParticleFields[id];
    }
    if (kind == LUA_TSTRING)
    {
        std::size_t length = 0;
        const char *name = lua_tolstring(L, 2, &length);
        // Comparing the length as well as the bytes keeps a name with an embedded zero byte from
        // matching a shorter field name.
        for (const ParticleProperty &field : luaParticleFields)
            if (field.Name.size() == length && std::memcmp(field.Name.data(), name, length) == 0)
                return field;
        luaL_error(L, "Unknown field (%s)", name);
    }
    luaL_error(L, "Field ID must be an name (string) or identifier (integer)");
    return luaParticleFields[0]; // not reached: luaL_error does not return
}

// Takes the new value from argument 3 and stores it at the field's byte offset. The index is not
// checked here: the caller must have found the particle live.
void WriteField(lua_State *L, int index, const ParticleProperty &field)
{
    Particle &particle = luaSimulation->parts[index];
    char *place = reinterpret_cast<char *>(&particle) + field.Offset;
    switch (field.Type)
    {
    case PropertyKindParticleType:
    case PropertyKindColour:
    case PropertyKindInteger:
    case PropertyKindUInteger:
    {
        const int value = LuaPlainInteger(L, 3);
        // The maps and counts index element tables by the type: keep it a valid one.
        if (field.Offset == offsetof(Particle, type))
        {
            // The error leaves before anything is written, so a bad id keeps the particle's old
            // type.
            if (value < 0 || value >= PT_NUM)
                luaL_error(L, "Invalid element ID (%d)", value);
            luaSimulation->WriteSlotType(index, value);
            break;
        }
        std::memcpy(place, &value, sizeof value);
        break;
    }
    case PropertyKindFloat:
    {
        const float value = NarrowToFloat(LuaPlainNumber(L, 3));
        std::memcpy(place, &value, sizeof value);
        break;
    }
    case PropertyKindSignedByte:
    case PropertyKindUnsignedByte:
    {
        // Only the low eight bits are kept: 300 is stored as 44 and -1 as 255. PushField reads
        // that 255 back as -1 from a signed field and as 255 from an unsigned one.
        const unsigned char value = static_cast<unsigned char>(LuaPlainInteger(L, 3) & 0xFF);
        std::memcpy(place, &value, sizeof value);
        break;
    }
    default: // no particle field holds text or nothing
        break;
    }
}

// The counterpart of WriteField. All four integer kinds are read as a signed int, so a colour of
// 0xFF000000 reaches the script as -16777216.
void PushField(lua_State *L, const Particle &particle, const ParticleProperty &field)
{
    const char *place = reinterpret_cast<const char *>(&particle) + field.Offset;
    switch (field.Type)
    {
    case PropertyKindParticleType:
    case PropertyKindColour:
    case PropertyKindInteger:
    case PropertyKindUInteger:
    {
        int value;
        std::memcpy(&value, place, sizeof value);
        lua_pushinteger(L, value);
        break;
    }
    case PropertyKindFloat:
    {
        float value;
        std::memcpy(&value, place, sizeof value);
        lua_pushnumber(L, value);
        break;
    }
    case PropertyKindSignedByte:
        // The explicit cast is needed because the sign of plain char depends on the platform.
        lua_pushinteger(L, static_cast<signed char>(*place));
        break;
    case PropertyKindUnsignedByte:
        lua_pushinteger(L, static_cast<unsigned char>(*place));
        break;
    default:
        lua_pushnil(L);
        break;
    }
}

// The map entry at an in-area pixel: the particle map's, or the photon map's when
// the particle map is empty there.
int EntryAt(std::int64_t x, std::int64_t y)
{
    // The coordinates index the arrays directly, so the caller must have brought them into the
    // area first, as NextNeighbour does with its jumps.
    const int entry = luaSimulation->pmap[y][x];
    return entry ? entry : luaSimulation->photons[y][x];
}

// To be called before a script's number indexes elementCount or can_move, which have no bounds
// test of their own.
void CheckElementId(lua_State *L, int type)
{
    if (type < 0 || type >= PT_NUM)
        luaL_error(L, "Invalid element ID (%d)", type);
}

int PushMapEntry(lua_State *L, const int (&map)[YRES][XRES])
{
    const int x = LuaCheckInteger(L, 1);
    const int y = LuaCheckInteger(L, 2);
    if (!InSimulationArea(x, y))
        return luaL_error(L, "coordinates out of range (%d,%d)", x, y);
    // An entry holds the element type in its low eight bits and the particle index above them:
    // 0x0502 is particle 5 of type 2. With no type bits set the script gets no value at all, not
    // even nil.
    const int entry = map[y][x];
    if (!(entry & 0xFF))
        return 0;
    lua_pushinteger(L, entry >> 8);
    return 1;
}

// Each call resumes after the index kept in the upvalue and returns the next live slot; returning
// nothing ends a Lua for loop.
int NextPart(lua_State *L)
{
    int i = int(lua_tointeger(L, lua_upvalueindex(1)));
    if (i >= NPART - 1)
        return 0;
    do
        ++i;
    while (i < NPART && !luaSimulation->parts[i].type);
    if (i >= NPART)
    {
        // Storing NPART marks the iterator as finished, so a further call stops at the first test
        // even if particles have been created since.
        lua_pushinteger(L, NPART);
        lua_replace(L, lua_upvalueindex(1));
        return 0;
    }
    lua_pushinteger(L, i);
    // lua_replace pops what it stores, so a copy goes to the upvalue and the original stays as the
    // result.
    lua_pushvalue(L, -1);
    lua_replace(L, lua_upvalueindex(1));
    return 1;
}

// Upvalues of the neighbour iterator, all kept as Lua numbers (exact in 64 bits).
enum NeighbourUpvalue
{
    UpvalueRx = 1,
    UpvalueRy,
    UpvalueX,
    UpvalueY,
    UpvalueI,
    UpvalueJ,
};

std::int64_t Upvalue64(lua_State *L, int slot)
{
    return std::int64_t(lua_tonumber(L, lua_upvalueindex(slot)));
}

// Scans the square row by row from the offsets (i, j) left by the previous call and returns the
// particle index and position of the next occupied pixel. The step comes before the tests, so the
// stored offsets always name a pixel already handled.
int NextNeighbour(lua_State *L)
{
    const std::int64_t rx = Upvalue64(L, UpvalueRx), ry = Upvalue64(L, UpvalueRy);
    const std::int64_t x = Upvalue64(L, UpvalueX), y = Upvalue64(L, UpvalueY);
    std::int64_t i = Upvalue64(L, UpvalueI), j = Upvalue64(L, UpvalueJ);
    int entry = 0;
    for (;;)
    {
        if (++i > rx)
        {
            if (++j > ry)
                return 0;
            i = -rx;
        }
        // Jump over the stretches outside the area instead of stepping through them.
        if (y + j < 0)
        {
            // Puts the scan at the end of the row just above the area, so the next step wraps into
            // row 0. With y = -5, j becomes 4, the wrap makes it 5, and y + j is 0; if that passes
            // ry, the scan ends.
            j = -y - 1;
            i = rx;
            continue;
        }
        // Rows only grow, so no later one can be inside the area.
        if (y + j >= YRES)
            return 0;
        if (x + i < 0)
        {
            // Stops one short because the loop increments first: with x = -4, i becomes 3 and the
            // next step tries 4, which is column 0.
            i = -x - 1;
            continue;
        }
        if (x + i >= XRES)
        {
            // The rest of this row lies right of the area; i = rx makes the next step wrap to the
            // following row.
            i = rx;
            continue;
        }
        // The centre pixel is not its own neighbour.
        if (i == 0 && j == 0)
            continue;
        entry = EntryAt(x + i, y + j);
        if (entry & 0xFF)
            break;
    }
    // The offsets are saved only on a hit, and the next call starts with the pixel after this one.
    lua_pushnumber(L, lua_Number(i));
    lua_replace(L, lua_upvalueindex(UpvalueI));
    lua_pushnumber(L, lua_Number(j));
    lua_replace(L, lua_upvalueindex(UpvalueJ));
    lua_pushinteger(L, entry >> 8);
    lua_pushnumber(L, lua_Number(x + i));
    lua_pushnumber(L, lua_Number(y + j));
    return 3;
}
} // namespace

// Expects the table that receives the constants on top of the Lua stack and leaves it there. A
// field named type becomes FIELD_TYPE.
void SetParticleFieldConstants(lua_State *L)
{
    const std::vector<ParticleProperty> list = Particle::GetPropertyList();
    // Without the clear, a second call would append after the old entries and hand out ids that
    // start past them.
    luaParticleFields.clear();
    luaParticleFields.reserve(list.size());
    for (const ParticleProperty &field : list)
    {
        std::string name = "FIELD_";
        // std::toupper is undefined for negative values, which a plain char may hold, hence the
        // cast.
        for (char c : field.Name)
            name += char(std::toupper(static_cast<unsigned char>(c)));
        // The size before the push_back below is the position this field will get, and so its id.
        lua_pushinteger(L, lua_Integer(luaParticleFields.size()));
        lua_setfield(L, -2, name.c_str());
        luaParticleFields.push_back(field);
    }
}

int LuaPartCreate(lua_State *L)
{
    const int index = LuaPlainInteger(L, 1);
    const int x = LuaPlainInteger(L, 2);
    const int y = LuaPlainInteger(L, 3);
    const int type = LuaPlainInteger(L, 4);
    return LuaApiCall(L, [&] {
        // The negative indices -3 to -1 go through to CreatePart as they are. An index from 0 up
        // must name a live particle; otherwise the script gets -1.
        if (index < -3 || index >= NPART || (index >= 0 && !luaSimulation->parts[index].type))
        {
            lua_pushinteger(L, -1);
            return 1;
        }
        // The argument may pack a variant above the low eight bits: 0x0305 gives variant 3 and
        // element 5. A plain 5 has no variant, and -1 is passed in its place.
        const int variant = type >> 8;
        const int element = variant ? type & 0xFF : type;
        lua_pushinteger(L, luaSimulation->CreatePart(index, x, y, element, variant ? variant : -1));
        return 1;
    });
}

int LuaPartChangeType(lua_State *L)
{
    const int index = LuaPlainInteger(L, 1);
    const int type = LuaPlainInteger(L, 2);
    return LuaApiCall(L, [&] {
        // An index that is out of range or names an empty slot is ignored without an error.
        if (IsLiveParticle(index))
        {
            const Particle &particle = luaSimulation->parts[index];
            luaSimulation->ChangePartType(index, PixelOf(particle.x), PixelOf(particle.y), type);
        }
        return 0;
    });
}

int LuaPartProperty(lua_State *L)
{
    const int count = lua_gettop(L);
    const int index = LuaCheckInteger(L, 1);
    // This comes before the field lookup, so a wrong field name raises no error when the particle
    // is gone.
    if (!IsLiveParticle(index))
    {
        if (count == 3)
        {
            lua_pushnil(L);
            return 1;
        }
        return 0;
    }
    const ParticleProperty &field = FieldArgument(L);
    Particle &particle = luaSimulation->parts[index];
    // Three arguments write the field; any other count reads it.
    if (count == 3)
    {
        WriteField(L, index, field);
        return 0;
    }
    PushField(L, particle, field);
    return 1;
}

int LuaPartPosition(lua_State *L)
{
    const int count = lua_gettop(L);
    const int index = LuaPlainInteger(L, 1);
    if (!IsLiveParticle(index))
    {
        if (count != 1)
            return 0;
        // Both results are nil, so a script that assigns x and y finds neither set to a number.
        lua_pushnil(L);
        lua_pushnil(L);
        return 2;
    }
    Particle &particle = luaSimulation->parts[index];
    if (count == 3)
    {
        // Both numbers are read before either is stored, so an error on the second leaves the
        // position unchanged.
        const float x = NarrowToFloat(LuaCheckNumber(L, 2));
        const float y = NarrowToFloat(LuaCheckNumber(L, 3));
        particle.x = x;
        particle.y = y;
        return 0;
    }
    lua_pushnumber(L, particle.x);
    lua_pushnumber(L, particle.y);
    return 2;
}

int LuaPartID(lua_State *L)
{
    const int x = LuaPlainInteger(L, 1);
    const int y = LuaPlainInteger(L, 2);
    if (!InSimulationArea(x, y))
    {
        lua_pushnil(L);
        return 1;
    }
    // The particle map has precedence, and the photon map is asked only where it is empty. The
    // whole entry is tested here, not just the type bits as in PushMapEntry.
    int entry = luaSimulation->pmap[y][x];
    if (!entry)
        entry = luaSimulation->photons[y][x];
    if (!entry)
        lua_pushnil(L);
    else
        lua_pushinteger(L, entry >> 8);
    return 1;
}

int LuaPartKill(lua_State *L)
{
    const int count = lua_gettop(L);
    const int first = LuaPlainInteger(L, 1);
    const int second = LuaPlainInteger(L, 2);
    return LuaApiCall(L, [&] {
        // Exactly two arguments are a position; with any other count the first is a particle
        // index, ignored when out of range.
        if (count == 2)
            luaSimulation->DeletePartAt(first, second);
        else if (first >= 0 && first < NPART)
            luaSimulation->KillPart(first);
        return 0;
    });
}

int LuaPmap(lua_State *L)
{
    return PushMapEntry(L, luaSimulation->pmap);
}

int LuaPhotons(lua_State *L)
{
    return PushMapEntry(L, luaSimulation->photons);
}

int LuaElementCount(lua_State *L)
{
    // Without an argument the count of type 0 is returned.
    const int type = LuaOptInteger(L, 1, 0);
    CheckElementId(L, type);
    lua_pushinteger(L, luaSimulation->elementCount[type]);
    return 1;
}

int LuaCanMove(lua_State *L)
{
    const int mover = LuaCheckInteger(L, 1);
    const int target = LuaCheckInteger(L, 2);
    CheckElementId(L, mover);
    CheckElementId(L, target);
    if (lua_gettop(L) < 3)
    {
        // The table holds unsigned bytes, but a script sees them signed: writing -1 stores 255,
        // which reads back as -1.
        lua_pushinteger(L, static_cast<signed char>(luaSimulation->can_move[mover][target]));
        return 1;
    }
    const int value = LuaCheckInteger(L, 3);
    luaSimulation->can_move[mover][target] = static_cast<unsigned char>(value & 0xFF);
    return 0;
}

int LuaParts(lua_State *L)
{
    // NextPart increments before it looks, so -1 makes slot 0 the first one examined.
    lua_pushinteger(L, -1);
    lua_pushcclosure(L, NextPart, 1);
    return 1;
}

int LuaNeighbours(lua_State *L)
{
    const int x = LuaCheckInteger(L, 1);
    const int y = LuaCheckInteger(L, 2);
    const int rx = LuaOptInteger(L, 3, 2);
    const int ry = LuaOptInteger(L, 4, 2);
    // The six values must be pushed in the order of NeighbourUpvalue, since NextNeighbour finds
    // them by number.
    lua_pushnumber(L, rx);
    lua_pushnumber(L, ry);
    lua_pushnumber(L, x);
    lua_pushnumber(L, y);
    // One left of the first column, because NextNeighbour steps first: with rx = 2 the scan starts
    // at -3 and tries -2. The sum is done in lua_Number because negating the smallest int would
    // overflow.
    lua_pushnumber(L, -lua_Number(rx) - 1);
    lua_pushnumber(L, -lua_Number(ry));
    lua_pushcclosure(L, NextNeighbour, 6);
    return 1;
}

int LuaPartNeighbours(lua_State *L)
{
    const int count = lua_gettop(L);
    // Held in 64 bits so that x - r and x + r below cannot overflow.
    const std::int64_t x = LuaPlainInteger(L, 1);
    const std::int64_t y = LuaPlainInteger(L, 2);
    const std::int64_t r = LuaPlainInteger(L, 3);
    // Argument 4 filters by type only when exactly four arguments were given.
    const bool filtered = count == 4;
    const int type = LuaPlainInteger(L, 4);
    lua_newtable(L);
    // Only the part of the square inside the area is scanned.
    const std::int64_t left = std::max<std::int64_t>(x - r, 0), right = std::min<std::int64_t>(x + r, XRES - 1);
    const std::int64_t top = std::max<std::int64_t>(y - r, 0), bottom = std::min<std::int64_t>(y + r, YRES - 1);
    // Keys start at 0: three hits fill 0, 1 and 2, and ipairs, which begins at 1, does not visit
    // the first.
    int key = 0;
    for (std::int64_t cx = left; cx <= right; ++cx)
        for (std::int64_t cy = top; cy <= bottom; ++cy)
        {
            if (cx == x && cy == y)
                continue;
            // A filter tests each map on its own, so a photon of the wanted type is found even
            // under a particle of another type. Without one, the particle map hides the photon
            // map. Either way a pixel adds one entry at most.
            const int inMap = luaSimulation->pmap[cy][cx];
            const int inPhotons = luaSimulation->photons[cy][cx];
            int entry;
            if (filtered)
                entry = inMap && (inMap & 0xFF) == type ? inMap : (inPhotons && (inPhotons & 0xFF) == type ? inPhotons : 0);
            else
                entry = inMap ? inMap : inPhotons;
            if (!entry)
                continue;
            lua_pushinteger(L, entry >> 8);
            lua_rawseti(L, -2, key++);
        }
    return 1;
}
