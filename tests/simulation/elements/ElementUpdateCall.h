// Calls an element's update as the particle loop does: at the particle's pixel, with
// the neighbour counts taken from pmap.
#pragma once

#include "simulation/Simulation.h"

// Calls this update function (by default the particle's own record's) for particle i.
inline int CallUpdate(Simulation &sim, int i, ElementUpdateFunction update = nullptr)
{
    const Particle &p = sim.parts[i];
    const int x = int(p.x + 0.5f);
    const int y = int(p.y + 0.5f);
    int empty = 0;
    int unlike = 0;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int t = TYP(sim.pmap[y + ry][x + rx]);
            empty += t == 0;
            unlike += t == 0 || t != p.type;
        }
    if (!update)
        update = sim.elements[p.type].Update;
    return update(&sim, i, x, y, empty, unlike, sim.parts, sim.pmap);
}
