#pragma once

#include "simulation/Element.h"

class Element_URAN : public Element
{
public:
    Element_URAN();

    // Heats itself in proportion to the pressure of its cell.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
