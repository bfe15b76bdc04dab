// The Lua table `simulation`: its registration and its constants. The functions are
// in LuaSimulationParticles.cpp, LuaSimulationDrawing.cpp, LuaSimulationFields.cpp and
// LuaSimulationSaves.cpp.
#include "scripting/LuaApiTables.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSimulationFunctions.h"
#include "simulation/Simulation.h"

namespace
{
// Each pair gives the name scripts use and the C function behind it. The pair of nulls ends the
// list and must stay last, because the array carries no length.
const luaL_Reg functions[] = {
    {"partNeighbours", LuaPartNeighbours},
    {"partChangeType", LuaPartChangeType},
    {"partCreate", LuaPartCreate},
    {"partProperty", LuaPartProperty},
    {"partPosition", LuaPartPosition},
    {"partID", LuaPartID},
    {"partKill", LuaPartKill},
    {"pressure", LuaPressure},
    {"ambientHeat", LuaAmbientHeat},
    {"velocityX", LuaVelocityX},
    {"velocityY", LuaVelocityY},
    {"gravMap", LuaGravMap},
    {"createParts", LuaCreateParts},
    {"createLine", LuaCreateLine},
    {"createBox", LuaCreateBox},
    {"floodParts", LuaFloodParts},
    {"createWalls", LuaCreateWalls},
    {"createWallLine", LuaCreateWallLine},
    {"createWallBox", LuaCreateWallBox},
    {"floodWalls", LuaFloodWalls},
    {"toolBrush", LuaToolBrush},
    {"toolLine", LuaToolLine},
    {"toolBox", LuaToolBox},
    {"decoBrush", LuaDecoBrush},
    {"decoLine", LuaDecoLine},
    {"decoBox", LuaDecoBox},
    {"decoColor", LuaDecoColour},
    {"clearSim", LuaClearSim},
    {"clearRect", LuaClearRect},
    {"resetTemp", LuaResetTemp},
    {"resetPressure", LuaResetPressure},
    {"saveStamp", LuaSaveStamp},
    {"loadStamp", LuaLoadStamp},
    {"deleteStamp", LuaDeleteStamp},
    {"loadSave", LuaLoadSave},
    {"reloadSave", LuaReloadSave},
    {"getSaveID", LuaGetSaveID},
    {"adjustCoords", LuaAdjustCoords},
    {"prettyPowders", LuaPrettyPowders},
    {"gravityGrid", LuaGravityGrid},
    {"edgeMode", LuaEdgeMode},
    {"gravityMode", LuaGravityMode},
    {"airMode", LuaAirMode},
    {"waterEqualisation", LuaWaterEqualisation},
    {"ambientAirTemp", LuaAmbientAirTemp},
    {"elementCount", LuaElementCount},
    {"can_move", LuaCanMove},
    {"brush", LuaBrush},
    {"parts", LuaParts},
    {"pmap", LuaPmap},
    {"photons", LuaPhotons},
    {"neighbours", LuaNeighbours},
    {"framerender", LuaFramerender},
    {"gspeed", LuaGspeed},
    {nullptr, nullptr},
};

struct Constant
{
    const char *name;
    int value;
};

// Second names of functions: the same function value under both names.
void SetSecondName(lua_State *L, const char *name, const char *second)
{
    // Expects the table on top of the stack. lua_getfield pushes the function and so moves the
    // table to -2, and lua_setfield pops the function again. The first name must already be
    // registered, or the second would be set to nil.
    lua_getfield(L, -1, name);
    lua_setfield(L, -2, second);
}

void SetConstant(lua_State *L, const char *name, int value)
{
    // The pushed value moves the table from the top to -2; lua_setfield pops the value, so the
    // table is on top again for the next constant.
    lua_pushinteger(L, value);
    lua_setfield(L, -2, name);
}

void SetConstants(lua_State *L)
{
    // NUM_PARTS is only a starting value: OnTick overwrites it with the live particle count, while
    // the other entries keep what is set here. The TOOL_ numbers run from 0 to 6 without a gap.
    const Constant leading[] = {
        {"XRES", XRES},     {"YRES", YRES},         {"PT_NUM", PT_NUM},     {"NUM_PARTS", 0},
        {"R_TEMP", 22},     {"MAX_TEMP", 9999},     {"MIN_TEMP", 0},        {"TOOL_HEAT", 0},
        {"TOOL_COOL", 1},   {"TOOL_AIR", 2},        {"TOOL_VAC", 3},        {"TOOL_PGRV", 4},
        {"TOOL_NGRV", 5},   {"TOOL_MIX", 6},
    };
    for (const Constant &constant : leading)
        SetConstant(L, constant.name, constant.value);
    // One past the last simulation tool: the tool functions take it as the wind tool.
    SetConstant(L, "TOOL_WIND", int(luaSimulation->tools.size()));
    // Consecutive numbers from 0 to 6 that scripts hand over as plain integers, so renumbering
    // them would change what existing scripts ask for.
    const Constant deco[] = {
        {"DECO_DRAW", 0},     {"DECO_CLEAR", 1},    {"DECO_ADD", 2},    {"DECO_SUBTRACT", 3},
        {"DECO_MULTIPLY", 4}, {"DECO_DIVIDE", 5},   {"DECO_SMUDGE", 6},
    };
    for (const Constant &constant : deco)
        SetConstant(L, constant.name, constant.value);
}
} // namespace

// Needs luaSimulation to be set, since the wind constant is read from its tool list. The table
// stays on top of the stack from the first call to the final pop, and each helper in between works
// on it there.
void RegisterSimulationTable(lua_State *L)
{
    RegisterApiTable(L, "simulation", "sim", functions);
    // These follow the registration because they copy functions already in the table. A script
    // that later replaces one name leaves the other pointing at the original function.
    SetSecondName(L, "partNeighbours", "partNeighbors");
    SetSecondName(L, "neighbours", "neighbors");
    SetSecondName(L, "decoColor", "decoColour");
    SetSecondName(L, "waterEqualisation", "waterEqualization");
    SetConstants(L);
    SetParticleFieldConstants(L);
    SetSignsTable(L);
    // Takes the table off the stack; scripts and OnTick reach it by its global name afterwards.
    lua_pop(L, 1);
}
