// The small save the thumbnail tests render: a heap of a powder beside a pool of water,
// 100 by 76 pixels in a save of 25 by 19 cells.
#pragma once

#include <cstdlib>

#include "client/GameSave.h"
#include "simulation/elements/ElementTypes.h"

inline GameSave HeapBesidePool(int powder)
{
    GameSave save(25, 19);
    int count = 0;
    for (int y = 40; y < 76; y++)
        for (int x = 0; x < 100; x++)
        {
            const bool heap = x < 50 && y - 40 > std::abs(x - 25);
            const bool water = x >= 55 && y >= 60;
            if (!heap && !water)
                continue;
            Particle &particle = save.particles[count++];
            particle.type = heap ? powder : PT_WATR;
            particle.x = float(x);
            particle.y = float(y);
            particle.temp = 300;
        }
    save.particlesCount = count;
    return save;
}
