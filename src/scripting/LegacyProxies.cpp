// The proxies of sbx: sbx.parts (particles), sbx.el (element records) and
// sbx.eltransition (their transitions). None holds data; every read and write goes
// through metatable handlers straight to the simulation.
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

#include "common/FloatConversion.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "scripting/LegacyArguments.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaElementHooks.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"

namespace
{
// The kinds of CommandInterface::GetParticlePropertyOffset.
constexpr int ParticleKindFloat = 3;
// Writes of this kind go through ChangePartType; reads treat it as an integer.
constexpr int ParticleKindElement = 4;

// Tells how the bytes at a field's offset are to be read and written. It must match the member's
// real type, since the accessors cast on its word alone.
enum class FieldKind
{
    Integer,
    Float,
    String,
    // Writes keep the low byte, so 300 is stored as 44.
    Byte,
    None, // "state": reads 0, writes ignored
};

// What must follow a write, in this order.
enum Refresh
{
    // The values are separate bits so that a field can ask for several: 2 | 4 is 6, the move table
    // and the graphics cache.
    RefreshNone = 0,
    RefreshMenus = 1,
    RefreshMoveTable = 2,
    RefreshGraphicsCache = 4,
};

struct ElementField
{
    const char *name;
    // In bytes from the start of the element record.
    std::ptrdiff_t offset;
    FieldKind kind;
    // A combination of Refresh bits, carried out by RefreshAfterWrite.
    int refresh;
};

// Element has a virtual destructor, so offsetof is only conditionally supported; the
// compilers this builds with give the plain field offset.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const ElementField elementFields[] = {
    {"name", offsetof(Element, Name), FieldKind::String, RefreshMenus},
    {"color", offsetof(Element, Colour), FieldKind::Integer, RefreshMenus | RefreshGraphicsCache},
    {"colour", offsetof(Element, Colour), FieldKind::Integer, RefreshGraphicsCache},
    {"advection", offsetof(Element, Advection), FieldKind::Float, RefreshNone},
    {"airdrag", offsetof(Element, AirDrag), FieldKind::Float, RefreshNone},
    {"airloss", offsetof(Element, AirLoss), FieldKind::Float, RefreshNone},
    {"loss", offsetof(Element, Loss), FieldKind::Float, RefreshNone},
    {"collision", offsetof(Element, Collision), FieldKind::Float, RefreshNone},
    {"gravity", offsetof(Element, Gravity), FieldKind::Float, RefreshNone},
    {"diffusion", offsetof(Element, Diffusion), FieldKind::Float, RefreshNone},
    {"hotair", offsetof(Element, HotAir), FieldKind::Float, RefreshNone},
    {"falldown", offsetof(Element, Falldown), FieldKind::Integer, RefreshNone},
    {"flammable", offsetof(Element, Flammable), FieldKind::Integer, RefreshNone},
    {"explosive", offsetof(Element, Explosive), FieldKind::Integer, RefreshNone},
    {"meltable", offsetof(Element, Meltable), FieldKind::Integer, RefreshNone},
    {"hardness", offsetof(Element, Hardness), FieldKind::Integer, RefreshNone},
    {"menu", offsetof(Element, MenuVisible), FieldKind::Integer, RefreshMenus},
    {"enabled", offsetof(Element, Enabled), FieldKind::Integer, RefreshNone},
    {"weight", offsetof(Element, Weight), FieldKind::Integer, RefreshMoveTable},
    {"menusection", offsetof(Element, MenuSection), FieldKind::Integer, RefreshMenus},
    {"heat", offsetof(Element, Temperature), FieldKind::Float, RefreshNone},
    {"hconduct", offsetof(Element, HeatConduct), FieldKind::Byte, RefreshNone},
    {"state", 0, FieldKind::None, RefreshNone},
    {"properties", offsetof(Element, Properties), FieldKind::Integer, RefreshMoveTable | RefreshGraphicsCache},
    {"description", offsetof(Element, Description), FieldKind::String, RefreshMenus},
};

// Every entry is RefreshNone and none is text, which is why WriteTransition just stores a number.
// An entry with other needs would require changes there.
const ElementField transitionFields[] = {
    {"presHighValue", offsetof(Element, HighPressure), FieldKind::Float, RefreshNone},
    {"presHighType", offsetof(Element, HighPressureTransition), FieldKind::Integer, RefreshNone},
    {"presLowValue", offsetof(Element, LowPressure), FieldKind::Float, RefreshNone},
    {"presLowType", offsetof(Element, LowPressureTransition), FieldKind::Integer, RefreshNone},
    {"tempHighValue", offsetof(Element, HighTemperature), FieldKind::Float, RefreshNone},
    {"tempHighType", offsetof(Element, HighTemperatureTransition), FieldKind::Integer, RefreshNone},
    {"tempLowValue", offsetof(Element, LowTemperature), FieldKind::Float, RefreshNone},
    {"tempLowType", offsetof(Element, LowTemperatureTransition), FieldKind::Integer, RefreshNone},
};
// WriteElementText compares against this to tell the name, which must be unique, from the
// description.
const std::ptrdiff_t NameOffset = offsetof(Element, Name);
#pragma GCC diagnostic pop

// The particle every use of the shared particle proxy addresses.
int currentParticle = 0;
// The registry slot of the one particle proxy; it is set by RegisterLegacyProxies, which must run
// before SelectParticle can be reached.
int particleProxyReference = LUA_NOREF;

// The array's size is deduced from the table, so adding a field needs no count. The match is
// case-sensitive, and callers must handle nullptr.
template <std::size_t N> const ElementField *FindField(const ElementField (&fields)[N], const char *name)
{
    for (const ElementField &field : fields)
        if (std::strcmp(field.name, name) == 0)
            return &field;
    return nullptr;
}

// Does no checking: the type must lie in 0 to PT_NUM - 1, which the handlers test first.
char *ElementFieldAt(int type, const ElementField &field)
{
    return reinterpret_cast<char *>(&luaSimulation->elements[type]) + field.offset;
}

// The key of a handler (argument 2): a string, a number as its text, empty when absent.
const char *HandlerKey(lua_State *L)
{
    return LuaOptString(L, 2, "");
}

// The type number kept in the entry's plain field, checked with the key's field.
int EntryType(lua_State *L, const char *plainField)
{
    // The entry holds this field itself, so the read does not go back through __index. For the
    // same reason a script can replace the number without reaching __newindex, hence the range
    // tests in the callers.
    lua_getfield(L, 1, plainField);
    const int type = LuaPlainInteger(L, -1);
    lua_pop(L, 1);
    return type;
}

void PushElementField(lua_State *L, int type, const ElementField &field)
{
    const char *at = ElementFieldAt(type, field);
    switch (field.kind)
    {
    case FieldKind::Integer:
        lua_pushinteger(L, *reinterpret_cast<const int *>(at));
        break;
    case FieldKind::Float:
        lua_pushnumber(L, *reinterpret_cast<const float *>(at));
        break;
    case FieldKind::String:
    {
        const char *text = *reinterpret_cast<const char *const *>(at);
        // A record without a text reads as an empty string, not as nil.
        lua_pushstring(L, text ? text : "");
        break;
    }
    case FieldKind::Byte:
        lua_pushinteger(L, *reinterpret_cast<const unsigned char *>(at));
        break;
    case FieldKind::None:
        lua_pushinteger(L, 0);
        break;
    }
}

// Integer, float and byte writes; strings are written by WriteElementText.
void WriteElementNumber(lua_State *L, int type, const ElementField &field)
{
    // The new value is argument 3, as __newindex passes table, key and value. When it is absent, 0
    // is stored.
    char *at = ElementFieldAt(type, field);
    switch (field.kind)
    {
    case FieldKind::Integer:
        *reinterpret_cast<int *>(at) = LuaOptInteger(L, 3, 0);
        break;
    case FieldKind::Float:
        *reinterpret_cast<float *>(at) = LegacyToFloat(LuaOptNumber(L, 3, 0));
        break;
    case FieldKind::Byte:
        *reinterpret_cast<unsigned char *>(at) = static_cast<unsigned char>(LuaOptInteger(L, 3, 0));
        break;
    // Covers "state", whose writes change nothing.
    default:
        break;
    }
}

std::string UpperCase(const char *text, std::size_t length)
{
    std::string upper(text, length);
    // The cast to unsigned char matters because toupper is undefined for negative values, which
    // plain char can give for bytes above 127.
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The element record keeps its own copy of the text; a name is stored upper-cased and
// only when no element answers to it yet. False when the name is in use.
bool WriteElementText(int type, const ElementField &field, const char *text, std::size_t length)
{
    const bool isName = field.offset == NameOffset;
    std::string value = isName ? UpperCase(text, length) : std::string(text, length);
    // The test uses the upper-cased form, so "dust" is refused when DUST exists. It precedes the
    // store, and a refusal leaves the record unchanged.
    if (isName && luaSimulation->ElementIdByName(value) != -1)
        return false;
    *reinterpret_cast<const char **>(ElementFieldAt(type, field)) = StoreElementText(type, field.offset, value);
    return true;
}

void RefreshAfterWrite(int refresh)
{
    // The menus and the cache are skipped when there is no model or renderer to hold them.
    if ((refresh & RefreshMenus) && luaModel)
        luaModel->BuildMenus();
    if (refresh & RefreshMoveTable)
        luaSimulation->InitMoveTable();
    // The cache entries of all elements are reset, not just that of the element written.
    if ((refresh & RefreshGraphicsCache) && luaRenderer)
        for (int t = 0; t < PT_NUM; t++)
            luaRenderer->graphicsCache[t] = ElementGraphicsCache{};
}

// The __index handler of sbx.parts. It returns the same proxy for every index, so after a =
// sbx.parts[1] and b = sbx.parts[2], reading a.x gives particle 2.
int SelectParticle(lua_State *L)
{
    const int index = LuaOptInteger(L, 2, 0);
    // Tested before currentParticle changes, so a bad index leaves the previous selection in
    // place.
    if (index < 0 || index > NPART - 1)
        return luaL_error(L, "array index out of bounds");
    currentParticle = index;
    lua_rawgeti(L, LUA_REGISTRYINDEX, particleProxyReference);
    return 1;
}

// Refusing writes also keeps the table empty, and Lua calls __index just for keys a table lacks.
int RefuseParticleTableWrite(lua_State *L)
{
    return luaL_error(L, "table readonly");
}

int ReadParticleField(lua_State *L)
{
    const char *key = HandlerKey(L);
    if (currentParticle < 0 || currentParticle > NPART - 1)
        return luaL_error(L, "Out of range");
    int kind = 0;
    const int offset = luaInterface->GetParticlePropertyOffset(key, kind);
    if (offset < 0)
    {
        // For "id" the answer is the selected index itself, provided the lookup finds no field of
        // that name.
        if (std::strcmp(key, "id") != 0)
            return luaL_error(L, "Invalid property");
        lua_pushinteger(L, currentParticle);
        return 1;
    }
    const char *at = reinterpret_cast<const char *>(&luaSimulation->parts[currentParticle]) + offset;
    // Reads do not ask whether the particle is alive, while writes refuse a free slot.
    if (kind == ParticleKindFloat)
        lua_pushnumber(L, *reinterpret_cast<const float *>(at));
    else
        lua_pushinteger(L, *reinterpret_cast<const int *>(at));
    return 1;
}

int WriteParticleField(lua_State *L)
{
    const char *key = HandlerKey(L);
    if (currentParticle < 0 || currentParticle > NPART - 1)
        return luaL_error(L, "Out of range");
    Particle &part = luaSimulation->parts[currentParticle];
    // Writing into a free slot would change a particle that does not exist, so it is an error and
    // not a silent skip.
    if (!part.type)
        return luaL_error(L, "Dead particle");
    int kind = 0;
    const int offset = luaInterface->GetParticlePropertyOffset(key, kind);
    if (offset < 0)
        return luaL_error(L, "Invalid property");
    char *at = reinterpret_cast<char *>(&part) + offset;
    if (kind == ParticleKindFloat)
        *reinterpret_cast<float *>(at) = LegacyToFloat(LuaOptNumber(L, 3, 0));
    else if (kind == ParticleKindElement)
    {
        const int type = LuaOptInteger(L, 3, 0);
        // The type is changed through the simulation, at the pixel the particle's position
        // truncates to, and not stored directly like the other fields.
        luaSimulation->ChangePartType(currentParticle, TruncateToInt(part.x), TruncateToInt(part.y), type);
    }
    else
        *reinterpret_cast<int *>(at) = LuaOptInteger(L, 3, 0);
    return 0;
}

int ReadElementProperty(lua_State *L)
{
    const char *key = HandlerKey(L);
    const int type = EntryType(L, "id");
    const ElementField *field = FindField(elementFields, key);
    // One message serves an unknown key and an entry whose number is out of range. Both must be
    // ruled out before the record is addressed.
    if (type < 0 || type >= PT_NUM || !field)
        return luaL_error(L, "Invalid property");
    PushElementField(L, type, *field);
    return 1;
}

int WriteElementProperty(lua_State *L)
{
    const char *key = HandlerKey(L);
    const int type = EntryType(L, "id");
    const ElementField *field = FindField(elementFields, key);
    if (type < 0 || type >= PT_NUM || !field)
        return luaL_error(L, "Invalid property");
    if (field->kind == FieldKind::String)
    {
        std::size_t length = 0;
        const char *text = LuaOptString(L, 3, "", &length);
        // The result is carried out of the lambda so that luaL_error, which does not return, is
        // raised once the C++ strings used for the write are gone.
        bool stored = false;
        LuaApiCall(L, [&] {
            stored = WriteElementText(type, *field, text, length);
            return 0;
        });
        // Raised before the refresh below, as nothing was changed.
        if (!stored)
            return luaL_error(L, "Name in use");
    }
    else
        WriteElementNumber(L, type, *field);
    // The refresh must follow the store, since the menus and the move table are to be rebuilt with
    // the new value.
    return LuaApiCall(L, [&] {
        RefreshAfterWrite(field->refresh);
        return 0;
    });
}

int ReadTransition(lua_State *L)
{
    const char *key = HandlerKey(L);
    // Transition entries keep their element number under "value", where element entries use "id".
    // The name must match the one given to PushElementProxyTable.
    const int type = EntryType(L, "value");
    const ElementField *field = FindField(transitionFields, key);
    if (type < 0 || type >= PT_NUM || !field)
        return luaL_error(L, "Invalid property");
    PushElementField(L, type, *field);
    return 1;
}

int WriteTransition(lua_State *L)
{
    const char *key = HandlerKey(L);
    const int type = EntryType(L, "value");
    const ElementField *field = FindField(transitionFields, key);
    if (type < 0 || type >= PT_NUM || !field)
        return luaL_error(L, "Invalid property");
    WriteElementNumber(L, type, *field);
    return 0;
}

// A metatable with the two handlers, left on the stack.
void PushHandlerMetatable(lua_State *L, lua_CFunction index, lua_CFunction newIndex)
{
    // Each lua_setfield pops the function it stores, so the metatable is again on top at the end.
    lua_newtable(L);
    lua_pushcfunction(L, index);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, newIndex);
    lua_setfield(L, -2, "__newindex");
}

// Pushes a table with one entry per element slot 1 to 255 under the lower-cased name,
// each holding its type number in the plain field and sharing one metatable.
void PushElementProxyTable(lua_State *L, const char *plainField, lua_CFunction index, lua_CFunction newIndex)
{
    lua_newtable(L);
    PushHandlerMetatable(L, index, newIndex);
    // An absolute index, because the stack grows inside the loop. The table being filled lies
    // right below, at metatable - 1.
    const int metatable = lua_gettop(L);
    // Slot 0 is left out, as type 0 stands for no particle elsewhere.
    for (int type = 1; type < PT_NUM; type++)
    {
        const char *name = luaSimulation->elements[type].Name;
        char key[64] = {};
        // Copies at most 63 characters, and the zeroed buffer supplies the terminator. A missing
        // name gives an empty key, and slots with equal keys overwrite one another, the last one
        // staying. Keys are fixed here: renaming an element later does not move its entry.
        for (std::size_t i = 0; name && name[i] && i + 1 < sizeof key; i++)
            key[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        lua_newtable(L);
        lua_pushinteger(L, type);
        // Must come before the metatable is attached. Afterwards this store of an absent key would
        // call the __newindex handler instead of creating the field.
        lua_setfield(L, -2, plainField);
        lua_pushvalue(L, metatable);
        lua_setmetatable(L, -2);
        lua_setfield(L, metatable - 1, key);
    }
    // Drops the metatable, which the entries still refer to, and leaves the finished table on top
    // for the caller.
    lua_pop(L, 1);
}
} // namespace

void RegisterLegacyProxies(lua_State *L)
{
    // The sbx table must already be in the registry under this reference. It stays on the stack
    // below each proxy so that lua_setfield can attach them at -2.
    lua_rawgeti(L, LUA_REGISTRYINDEX, legacyTableReference);

    // This table stays empty; its metatable does the work, turning each index into a selection.
    lua_newtable(L);
    PushHandlerMetatable(L, SelectParticle, RefuseParticleTableWrite);
    lua_setmetatable(L, -2);
    lua_setfield(L, -2, "parts");

    lua_newtable(L);
    PushHandlerMetatable(L, ReadParticleField, WriteParticleField);
    lua_setmetatable(L, -2);
    // luaL_ref pops the proxy and keeps it alive in the registry. It is not a field of sbx;
    // scripts get it by indexing sbx.parts.
    particleProxyReference = luaL_ref(L, LUA_REGISTRYINDEX);
    currentParticle = 0;

    // Reads the element names, so the simulation must have its elements in place by now.
    PushElementProxyTable(L, "id", ReadElementProperty, WriteElementProperty);
    lua_setfield(L, -2, "el");
    PushElementProxyTable(L, "value", ReadTransition, WriteTransition);
    lua_setfield(L, -2, "eltransition");

    // Removes the sbx table and leaves the stack as it was on entry.
    lua_pop(L, 1);
}
