// A type change for callers that go on writing to the particle afterwards.
#pragma once

#include "simulation/Simulation.h"

// Simulation::ChangePartType, true when the particle now has the type. A disabled type
// (or a second stick figure or spawn point) removes the particle instead: its slot then
// heads the free list, its life links the list, and nothing may be written to it.
inline bool Becomes(Simulation *sim, int i, int x, int y, int type)
{
    sim->ChangePartType(i, x, y, type);
    return sim->parts[i].type == type;
}
