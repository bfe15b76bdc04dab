#include "scripting/ElementUpdateHooks.h"

int ElementUpdateHookModes[PT_NUM] = {};

int RunElementUpdateScript(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                           int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // No script runtime is linked in yet, so no type has a script update.
    return 0;
}
