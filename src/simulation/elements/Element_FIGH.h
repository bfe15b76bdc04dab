#pragma once

#include "simulation/Element.h"

class Element_FIGH : public Element
{
public:
    Element_FIGH();

    // The fighter controller, then the figure engine on the fighter's record (its
    // tmp). 1 only when it removes a fighter whose tmp names no record.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
