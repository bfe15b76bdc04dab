// The Lua table `elements`: element records read and written by scripts, element types
// allocated and freed, defaults restored, and the per-type script hooks.
#include <cctype>
#include <cstddef>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "scripting/ElementGraphicsScript.h"
#include "scripting/ElementUpdateHooks.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaElementHooks.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

namespace
{
// The texts scripts write into element records, one per slot and field: a record points
// at its text here, and a newer text replaces (and frees) the older one.
std::map<std::pair<int, std::ptrdiff_t>, std::string> ownedTexts;
// Offsets into a record are not negative, so this key cannot clash with a property's.
constexpr std::ptrdiff_t IdentifierKey = -1; // the identifier, which is no listed property

// Returns a pointer that stays valid until the same type and offset are written again or the
// type's texts are dropped; map nodes do not move when others are added. The caller must put it
// into the record at once, since the previous pointer for that key is no longer good.
const char *OwnText(int type, std::ptrdiff_t offset, std::string text)
{
    std::string &slot = ownedTexts[{type, offset}];
    slot = std::move(text);
    return slot.c_str();
}

// Restored records point at the builder's constant texts again.
void DropOwnedTexts(int type)
{
    // erase hands back the following iterator, so the loop goes on without touching the removed
    // node.
    for (auto it = ownedTexts.begin(); it != ownedTexts.end();)
        it = it->first.first == type ? ownedTexts.erase(it) : std::next(it);
}

// Built on the first call and kept, so pointers into the list, such as those from FindProperty,
// stay valid.
const std::vector<ElementProperty> &Properties()
{
    static const std::vector<ElementProperty> list = Element::GetPropertyList();
    return list;
}

// An exact, case-sensitive match, or null. Callers use the null to go on to names handled apart,
// such as "Identifier".
const ElementProperty *FindProperty(const char *name)
{
    for (const ElementProperty &property : Properties())
        if (property.Name == name)
            return &property;
    return nullptr;
}

// A byte address inside the record; the caller must cast it to the type that property.Type stands
// for.
char *FieldOf(int type, const ElementProperty &property)
{
    return reinterpret_cast<char *>(&luaSimulation->elements[type]) + property.Offset;
}

void PushProperty(lua_State *L, int type, const ElementProperty &property)
{
    char *field = FieldOf(type, property);
    switch (property.Type)
    {
    // These four kinds are read as a signed int, so a field holding 0xFF000000 is pushed as
    // -16777216.
    case PropertyKindParticleType:
    case PropertyKindColour:
    case PropertyKindInteger:
    case PropertyKindUInteger:
        lua_pushinteger(L, *reinterpret_cast<int *>(field));
        break;
    case PropertyKindFloat:
        lua_pushnumber(L, *reinterpret_cast<float *>(field));
        break;
    case PropertyKindString:
    {
        const char *text = *reinterpret_cast<const char **>(field);
        // lua_pushstring turns a null pointer into nil; the empty text keeps the result a string.
        lua_pushstring(L, text ? text : "");
        break;
    }
    case PropertyKindSignedByte:
        lua_pushinteger(L, *reinterpret_cast<signed char *>(field));
        break;
    case PropertyKindUnsignedByte:
        lua_pushinteger(L, *reinterpret_cast<unsigned char *>(field));
        break;
    default:
        lua_pushnil(L);
        break;
    }
}

// Writes the value at the index by the property's kind. Plain reads never raise; a
// string property then ignores a value that is neither a string nor a number. Checked
// reads raise Lua's argument errors, always before anything is written.
void WriteProperty(lua_State *L, int type, const ElementProperty &property, int index, bool checked)
{
    char *field = FieldOf(type, property);
    switch (property.Type)
    {
    case PropertyKindParticleType:
    case PropertyKindColour:
    case PropertyKindInteger:
    case PropertyKindUInteger:
        *reinterpret_cast<int *>(field) = checked ? LuaCheckInteger(L, index) : LuaPlainInteger(L, index);
        break;
    case PropertyKindFloat:
        *reinterpret_cast<float *>(field) =
            static_cast<float>(checked ? LuaCheckNumber(L, index) : LuaPlainNumber(L, index));
        break;
    case PropertyKindString:
    {
        // lua_isstring also accepts numbers, so the number 5 is stored as "5", while a table or
        // boolean leaves the field as it was.
        if (!checked && !lua_isstring(L, index))
            break;
        std::size_t length = 0;
        // lua_tolstring converts a number in its stack slot. In the unchecked case, element passes
        // a copy fetched from the script's table, so the table keeps its number.
        const char *text = checked ? LuaCheckString(L, index, &length) : lua_tolstring(L, index, &length);
        *reinterpret_cast<const char **>(field) = OwnText(type, property.Offset, std::string(text, length));
        break;
    }
    // Both byte kinds keep the low eight bits: 300 is stored as 44, and -1 as 255, which
    // PushProperty reads back as -1 from a signed field.
    case PropertyKindSignedByte:
    case PropertyKindUnsignedByte:
        *reinterpret_cast<unsigned char *>(field) = static_cast<unsigned char>(
            checked ? LuaCheckInteger(L, index) : LuaPlainInteger(L, index));
        break;
    default:
        break;
    }
}

void ClearGraphicsCache(int type)
{
    if (luaRenderer && type >= 0 && type < PT_NUM)
        luaRenderer->graphicsCache[type] = ElementGraphicsCache{};
}

// A changed record takes effect at once in the menus and the move table.
void RefreshAfterChange(int type)
{
    // The model may be absent, and then there are no menus to rebuild.
    if (luaModel)
        luaModel->BuildMenus();
    luaSimulation->InitMoveTable();
    ClearGraphicsCache(type);
}

// The id of the first argument, checked: "Invalid element" unless 0 to 255, and, with
// mustBeEnabled, a slot in use.
int CheckElementId(lua_State *L, bool mustBeEnabled)
{
    const int id = LuaCheckInteger(L, 1);
    // The range is tested before Enabled, so an id outside it does not index the array. luaL_error
    // does not return, which lets callers use the result as an index without another test.
    if (id < 0 || id >= PT_NUM || (mustBeEnabled && !luaSimulation->elements[id].Enabled))
        luaL_error(L, "Invalid element");
    return id;
}

// Sets or clears elements[key] when the global table is there.
void SetTableEntry(lua_State *L, const char *key, int id)
{
    // An element without an identifier has no key to set or clear.
    if (!key)
        return;
    lua_getglobal(L, "elements");
    // Scripts can overwrite the global, so anything but a table is left alone.
    if (lua_istable(L, -1))
    {
        // A negative id stands for removal: assigning nil deletes the key.
        if (id < 0)
            lua_pushnil(L);
        else
            lua_pushinteger(L, id);
        lua_setfield(L, -2, key);
    }
    lua_pop(L, 1);
}

void RestoreDefault(const std::vector<Element> &defaults, int type)
{
    // Slots past the end of the builder's list become blank records.
    luaSimulation->elements[type] = type < int(defaults.size()) ? defaults[type] : Element();
    // Freed after the record is overwritten, so that it does not point at released text in
    // between.
    DropOwnedTexts(type);
}

int allocate(lua_State *L)
{
    std::size_t groupLength = 0, nameLength = 0;
    // Both strings are checked before the lambda builds any C++ object, since a Lua error may jump
    // past destructors.
    const char *group = LuaCheckString(L, 1, &groupLength);
    const char *name = LuaCheckString(L, 2, &nameLength);
    return LuaApiCall(L, [&] {
        std::string upperGroup(group, groupLength), upperName(name, nameLength);
        for (char &c : upperGroup)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char &c : upperName)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upperGroup == "DEFAULT")
            throw std::runtime_error("You cannot create elements in the 'default' group.");
        // allocate("mymod", "abcd") gives "MYMOD_PT_ABCD".
        const std::string identifier = upperGroup + "_PT_" + upperName;
        Element *elements = luaSimulation->elements;
        // Only enabled slots count, so the identifier of a freed element can be taken again.
        for (int i = 0; i < PT_NUM; i++)
            if (elements[i].Enabled && elements[i].Identifier && identifier == elements[i].Identifier)
                throw std::runtime_error("Element identifier already in use");
        // Searches from the highest slot down and ends at -1 when all are in use; that -1 is then
        // the script's result, without an error.
        int slot = PT_NUM - 1;
        while (slot >= 0 && elements[slot].Enabled)
            slot--;
        if (slot >= 0)
        {
            // The slot may still carry the record and texts of a freed element, so it is reset
            // first and its old texts dropped after, before the new identifier is stored.
            elements[slot] = Element();
            DropOwnedTexts(slot);
            elements[slot].Enabled = 1;
            elements[slot].Identifier = OwnText(slot, IdentifierKey, identifier);
            SetTableEntry(L, elements[slot].Identifier, slot);
        }
        lua_pushinteger(L, slot);
        return 1;
    });
}

int freeElement(lua_State *L)
{
    const int id = CheckElementId(L, true);
    const char *identifier = luaSimulation->elements[id].Identifier;
    // Refuses identifiers longer than seven characters that begin with DEFAULT, such as
    // "DEFAULT_PT_DUST".
    if (identifier && std::strlen(identifier) > 7 && !std::strncmp(identifier, "DEFAULT", 7))
        return luaL_error(L, "Cannot free default elements");
    // Only the flag is cleared. The record and its texts stay until the slot is allocated again or
    // restored, which is why identifier can still be used for the table entry below.
    luaSimulation->elements[id].Enabled = 0;
    SetTableEntry(L, identifier, -1);
    return 0;
}

int loadDefault(lua_State *L)
{
    const bool all = lua_gettop(L) == 0;
    // Checked outside the lambda, so a bad id raises before the default list is built. A disabled
    // slot is accepted, so a freed default element can be brought back.
    const int id = all ? -1 : CheckElementId(L, false);
    return LuaApiCall(L, [&] {
        const std::vector<Element> defaults = BuildElementList();
        if (all)
        {
            for (int type = 0; type < PT_NUM; type++)
                RestoreDefault(defaults, type);
            lua_pushnil(L);
            lua_setglobal(L, "elements");
            lua_pushnil(L);
            lua_setglobal(L, "elem");
            // _LOADED is where luaL_register and require look up a module by name. Clearing it
            // along with the globals keeps the old table, with its entries for script-made
            // elements, from being found there.
            lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
            if (lua_istable(L, -1))
            {
                lua_pushnil(L);
                lua_setfield(L, -2, "elements");
            }
            lua_pop(L, 1);
            RegisterElementsTable(L);
        }
        else
        {
            // The old key must go first: RestoreDefault replaces the identifier and frees its text
            // if a script made it. The call after it enters the restored identifier, which may
            // differ.
            SetTableEntry(L, luaSimulation->elements[id].Identifier, -1);
            RestoreDefault(defaults, id);
            SetTableEntry(L, luaSimulation->elements[id].Identifier, id);
        }
        if (luaModel)
            luaModel->BuildMenus();
        luaSimulation->InitMoveTable();
        for (int type = 0; type < PT_NUM; type++)
            ClearGraphicsCache(type);
        return 0;
    });
}

// The "Update" and "Graphics" entries of a write: a function sets the hook, false
// removes the hook and the element's own function, anything else does nothing.
void WriteUpdateHook(lua_State *L, int id, int index, int mode)
{
    // The boolean test matters because lua_toboolean is also false for nil, which is what a
    // missing table entry yields; without it, writing one property would remove the hook.
    if (lua_isfunction(L, index))
        SetElementUpdateHook(L, id, index, mode);
    else if (lua_isboolean(L, index) && !lua_toboolean(L, index))
    {
        ClearElementUpdateHook(L, id);
        luaSimulation->elements[id].Update = nullptr;
    }
}

void WriteGraphicsHook(lua_State *L, int id, int index)
{
    // Same rule as for the update hook: nil changes nothing, only an actual false removes.
    if (lua_isfunction(L, index))
        SetElementGraphicsHook(L, id, index);
    else if (lua_isboolean(L, index) && !lua_toboolean(L, index))
    {
        ClearElementGraphicsHook(L, id);
        luaSimulation->elements[id].Graphics = nullptr;
    }
}

int element(lua_State *L)
{
    const int id = CheckElementId(L, true);
    // With the id alone the record is returned as a new table, so changing that table does not
    // change the element.
    if (lua_gettop(L) < 2)
    {
        lua_newtable(L);
        for (const ElementProperty &property : Properties())
        {
            if (property.Type == PropertyKindNone)
                continue;
            PushProperty(L, id, property);
            lua_setfield(L, -2, property.Name.c_str());
        }
        const char *identifier = luaSimulation->elements[id].Identifier;
        lua_pushstring(L, identifier ? identifier : "");
        lua_setfield(L, -2, "Identifier");
        return 1;
    }
    luaL_checktype(L, 2, LUA_TTABLE);
    // Goes by the property list and not by the table's keys, so unknown keys are ignored and
    // absent ones leave their fields unchanged.
    for (const ElementProperty &property : Properties())
    {
        lua_getfield(L, 2, property.Name.c_str());
        // The absolute index from lua_gettop stays right even if the callee pushes values of its
        // own.
        if (!lua_isnil(L, -1))
            WriteProperty(L, id, property, lua_gettop(L), false);
        lua_pop(L, 1);
    }
    lua_getfield(L, 2, "Update");
    // A table has no place for a mode, so the hook runs after; property takes a mode as its fourth
    // argument.
    WriteUpdateHook(L, id, lua_gettop(L), UpdateHookAfter);
    lua_pop(L, 1);
    lua_getfield(L, 2, "Graphics");
    WriteGraphicsHook(L, id, lua_gettop(L));
    lua_pop(L, 1);
    // One refresh after all the fields, so the menus and move table are rebuilt once per call.
    return LuaApiCall(L, [id] {
        RefreshAfterChange(id);
        return 0;
    });
}

int property(lua_State *L)
{
    const int id = CheckElementId(L, true);
    const char *name = LuaCheckString(L, 2);
    // Fixes the argument count for the whole call: two read, three or more write, and an explicit
    // nil as the third counts as a write.
    const int count = lua_gettop(L);
    const ElementProperty *property = FindProperty(name);
    if (count < 3)
    {
        if (property)
        {
            PushProperty(L, id, *property);
            return 1;
        }
        if (!std::strcmp(name, "Identifier"))
        {
            const char *identifier = luaSimulation->elements[id].Identifier;
            lua_pushstring(L, identifier ? identifier : "");
            return 1;
        }
        return luaL_error(L, "Invalid element property");
    }
    if (property)
    {
        // nil keeps the value, though the refresh below still runs.
        if (!lua_isnil(L, 3))
            WriteProperty(L, id, *property, 3, true);
        return LuaApiCall(L, [id] {
            RefreshAfterChange(id);
            return 0;
        });
    }
    if (!std::strcmp(name, "Update"))
    {
        int mode = UpdateHookAfter;
        if (lua_isfunction(L, 3) && count > 3)
        {
            const int requested = LuaCheckInteger(L, 4);
            // 2 is before, 1 replaces and any other number is after. This differs from
            // LegacyElementFunc, where 3 would replace.
            mode = requested == 2 ? UpdateHookBefore : requested == 1 ? UpdateHookReplace : UpdateHookAfter;
        }
        WriteUpdateHook(L, id, 3, mode);
        return 0;
    }
    if (!std::strcmp(name, "Graphics"))
    {
        WriteGraphicsHook(L, id, 3);
        // WriteGraphicsHook clears the element's own function after the hook, so the cache entry
        // is reset once more when both are gone.
        ClearGraphicsCache(id);
        return 0;
    }
    return luaL_error(L, "Invalid element property");
}

const luaL_Reg functions[] = {
    {"allocate", allocate}, {"element", element},         {"property", property},
    {"free", freeElement},  {"loadDefault", loadDefault}, {nullptr, nullptr},
};

struct Constant
{
    const char *name;
    int value;
};

// TYPE_ and PROP_ values are distinct single bits that can be combined, as 0x4 and 0x20 make 0x24.
// The SC_ values are plain numbers and must not be combined.
const Constant constants[] = {
    {"TYPE_PART", 0x1},
    {"TYPE_LIQUID", 0x2},
    {"TYPE_SOLID", 0x4},
    {"TYPE_GAS", 0x8},
    {"TYPE_ENERGY", 0x10},
    {"PROP_CONDUCTS", 0x20},
    {"PROP_BLACK", 0x40},
    {"PROP_NEUTPENETRATE", 0x80},
    {"PROP_NEUTABSORB", 0x100},
    {"PROP_NEUTPASS", 0x200},
    {"PROP_DEADLY", 0x400},
    {"PROP_HOT_GLOW", 0x800},
    {"PROP_LIFE", 0x1000},
    {"PROP_RADIOACTIVE", 0x2000},
    {"PROP_LIFE_DEC", 0x4000},
    {"PROP_LIFE_KILL", 0x8000},
    {"PROP_LIFE_KILL_DEC", 0x10000},
    {"PROP_SPARKSETTLE", 0x20000},
    {"PROP_NOAMBHEAT", 0x40000},
    {"PROP_DRAWONCTYPE", 0x80000},
    {"PROP_NOCTYPEDRAW", 0x100000},
    {"FLAG_STAGNANT", 1},
    {"FLAG_SKIPMOVE", 2},
    {"FLAG_MOVABLE", 8},
    {"FLAG_PHOTDECO", 8},
    {"ST_NONE", 0},
    {"ST_SOLID", 0},
    {"ST_LIQUID", 0},
    {"ST_GAS", 0},
    {"SC_WALL", 0},
    {"SC_ELEC", 1},
    {"SC_POWERED", 2},
    {"SC_SENSOR", 3},
    {"SC_FORCE", 4},
    {"SC_EXPLOSIVE", 5},
    {"SC_GAS", 6},
    {"SC_LIQUID", 7},
    {"SC_POWDERS", 8},
    {"SC_SOLIDS", 9},
    {"SC_NUCLEAR", 10},
    {"SC_SPECIAL", 11},
    {"SC_LIFE", 12},
    {"SC_TOOL", 13},
    {"SC_DECO", 15},
};
} // namespace

void RegisterElementsTable(lua_State *L)
{
    // Leaves the new table on top of the stack, where the setfield calls below expect it at -2
    // once a value is pushed.
    RegisterApiTable(L, "elements", "elem", functions);
    for (const Constant &constant : constants)
    {
        lua_pushinteger(L, constant.value);
        lua_setfield(L, -2, constant.name);
    }
    const Element *elements = luaSimulation->elements;
    for (int i = 0; i < PT_NUM; i++)
    {
        if (!elements[i].Enabled || !elements[i].Identifier)
            continue;
        lua_pushinteger(L, i);
        lua_setfield(L, -2, elements[i].Identifier);
        if (i == 0 || i == 150 || i == 151)
            continue;
        // Adds a second key built from the display name: identifier "DEFAULT_PT_AAAA" with name
        // "BBBB" is also found as "DEFAULT_PT_BBBB". The three ids skipped above have their
        // identifier alone.
        const std::string alternate = std::string("DEFAULT_PT_") + (elements[i].Name ? elements[i].Name : "");
        if (alternate != elements[i].Identifier)
        {
            lua_pushinteger(L, i);
            lua_setfield(L, -2, alternate.c_str());
        }
    }
    // Takes the table off, so the stack is as it was; loadDefault calls this in the middle of its
    // own work.
    lua_pop(L, 1);
}

// Lets other code share the same store. The offset must be the property's own, so that a later
// write from either side replaces this text and does not keep a second one.
const char *StoreElementText(int type, std::ptrdiff_t offset, std::string text)
{
    return OwnText(type, offset, std::move(text));
}
