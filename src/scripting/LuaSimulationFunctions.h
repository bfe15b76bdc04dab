// The functions of the Lua table `simulation`, by the file that holds them, and the
// state they share.
#pragma once

#include <vector>

#include "scripting/LuaHeaders.h"
#include "simulation/Particle.h"

// The particle fields scripts reach by name or by id: a copy of the particle property
// list made when the table is built.
extern std::vector<ParticleProperty> luaParticleFields;

// Fills luaParticleFields and sets a FIELD_ constant for each field in the table on top
// of the stack.
void SetParticleFieldConstants(lua_State *L);

// LuaSimulationParticles.cpp
int LuaPartCreate(lua_State *L);
int LuaPartChangeType(lua_State *L);
int LuaPartProperty(lua_State *L);
int LuaPartPosition(lua_State *L);
int LuaPartID(lua_State *L);
int LuaPartKill(lua_State *L);
int LuaPmap(lua_State *L);
int LuaPhotons(lua_State *L);
int LuaElementCount(lua_State *L);
int LuaCanMove(lua_State *L);
int LuaParts(lua_State *L);
int LuaNeighbours(lua_State *L);
int LuaPartNeighbours(lua_State *L);

// LuaSimulationDrawing.cpp
int LuaCreateParts(lua_State *L);
int LuaCreateLine(lua_State *L);
int LuaCreateBox(lua_State *L);
int LuaFloodParts(lua_State *L);
int LuaCreateWalls(lua_State *L);
int LuaCreateWallLine(lua_State *L);
int LuaCreateWallBox(lua_State *L);
int LuaFloodWalls(lua_State *L);
int LuaToolBrush(lua_State *L);
int LuaToolLine(lua_State *L);
int LuaToolBox(lua_State *L);
int LuaDecoBrush(lua_State *L);
int LuaDecoLine(lua_State *L);
int LuaDecoBox(lua_State *L);
int LuaDecoColour(lua_State *L);
int LuaClearRect(lua_State *L);
int LuaClearSim(lua_State *L);
int LuaResetTemp(lua_State *L);
int LuaResetPressure(lua_State *L);
int LuaBrush(lua_State *L);

// LuaSimulationFields.cpp
int LuaPressure(lua_State *L);
int LuaAmbientHeat(lua_State *L);
int LuaVelocityX(lua_State *L);
int LuaVelocityY(lua_State *L);
int LuaGravMap(lua_State *L);
int LuaGspeed(lua_State *L);
int LuaFramerender(lua_State *L);
int LuaWaterEqualisation(lua_State *L);
int LuaAirMode(lua_State *L);
int LuaGravityMode(lua_State *L);
int LuaAmbientAirTemp(lua_State *L);
int LuaEdgeMode(lua_State *L);
int LuaGravityGrid(lua_State *L);
int LuaPrettyPowders(lua_State *L);

// LuaSimulationSaves.cpp
int LuaAdjustCoords(lua_State *L);
int LuaGetSaveID(lua_State *L);
int LuaReloadSave(lua_State *L);
int LuaLoadSave(lua_State *L);
int LuaSaveStamp(lua_State *L);
int LuaLoadStamp(lua_State *L);
int LuaDeleteStamp(lua_State *L);
// Builds the signs subtable and stores it in the table on top of the stack.
void SetSignsTable(lua_State *L);
