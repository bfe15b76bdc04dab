#pragma once

#include "simulation/Element.h"

class Element_WATR : public Element
{
public:
    Element_WATR();

    // Dissolves salt, is lit by rubidium, puts out fire and slowly takes up salt water.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // The waters' answer to fire: the fire at index fire goes out, and one time in 30
    // the water at i boils away with it (true, and i is gone).
    static bool QuenchFire(Simulation *sim, int i, int fire);
};
