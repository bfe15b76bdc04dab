// Puts a particle straight into the store, its map and the type counts, bypassing
// the creation rules, so that a test builds exactly the scene it needs.
#pragma once

#include <algorithm>

#include "simulation/Simulation.h"

inline int AddParticle(Simulation &sim, int type, float x, float y)
{
    const int i = sim.freeListHead;
    sim.freeListHead = sim.parts[i].life;
    sim.highestLiveIndex = std::max(sim.highestLiveIndex, i);
    Particle &part = sim.parts[i];
    part = Particle{};
    part.type = type;
    part.x = x;
    part.y = y;
    part.temp = sim.elements[type].Temperature;
    // Rounded to the nearest pixel; the sign checks keep a position just left of or
    // above the area, which truncation would round to 0, out of it.
    const int px = int(x + 0.5f);
    const int py = int(y + 0.5f);
    if (x + 0.5f >= 0 && y + 0.5f >= 0 && InArea(px, py))
    {
        int(&map)[YRES][XRES] = (sim.elements[type].Properties & TYPE_ENERGY) ? sim.photons : sim.pmap;
        map[py][px] = PMAP(i, type);
    }
    sim.elementCount[type]++;
    return i;
}
