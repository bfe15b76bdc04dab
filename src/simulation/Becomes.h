// A type change for callers that go on writing to the particle afterwards.
#pragma once

#include "simulation/Simulation.h"

// True when particle i has the type after a change into it. A change into a disabled
// type (or a second stick figure or spawn point, or into type 0) removes the particle
// instead: its slot then heads the free list, its life links the list, and nothing may
// be written to it.
inline bool HasBecome(const Simulation &sim, int i, int type)
{
    return type != 0 && sim.parts[i].type == type;
}

// Simulation::ChangePartType, true when the particle now has the type.
inline bool Becomes(Simulation *sim, int i, int x, int y, int type)
{
    sim->ChangePartType(i, x, y, type);
    return HasBecome(*sim, i, type);
}

// Simulation::ChangePartTypeUnchecked, for the frame's own rules: (x, y) must be the
// particle's pixel and the type one of the table's.
inline bool BecomesUnchecked(Simulation &sim, int i, int x, int y, int type)
{
    sim.ChangePartTypeUnchecked(i, x, y, type);
    return HasBecome(sim, i, type);
}
