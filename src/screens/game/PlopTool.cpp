/*
 * Hands CreatePart toolID in two parts: 258 gives 2 and 1.
 */
#include "screens/game/PlopTool.h"

#include "simulation/Simulation.h"

void PlopTool::Click(Simulation *sim, Brush *, ui::Point position)
{
    sim->CreatePart(-2, position.X, position.Y, toolID & 0xFF, toolID >> 8);
}
