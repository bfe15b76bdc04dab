// Script update hooks of element types: which types a script has given an update
// function, and the call that runs it from the particle loop.
#pragma once

#include "simulation/SimulationConfig.h"

class Simulation;
struct Particle;

// When a type's script update runs relative to its element update.
enum ElementUpdateHookMode
{
    UpdateHookNone = 0,
    UpdateHookAfter = 1,   // after the element update
    UpdateHookReplace = 2, // instead of the element update
    UpdateHookBefore = 3,  // before the element update
};

// One ElementUpdateHookMode per type, written by the scripting layer when a script
// registers or removes an update function; read for every particle of every frame.
extern int ElementUpdateHookModes[PT_NUM];
// One Lua registry reference per type to its script update function, 0 for none.
extern int ElementUpdateHooks[PT_NUM];

// Runs the script update registered for the type of particle i with the element
// update's arguments: 1 when the script reports that the particle's step is over,
// 0 otherwise (also when no script is registered, the script fails, or the caller is not
// on the interpreter's thread, where no script is run).
int RunElementUpdateScript(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                           int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES]);
