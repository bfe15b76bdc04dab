#pragma once

#include "simulation/Element.h"

class Element_RFRG : public Element
{
public:
    Element_RFRG();

    // Its temperature follows the pressure of its cell (shared with RFGL).
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
