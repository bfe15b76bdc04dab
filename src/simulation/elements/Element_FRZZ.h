#pragma once

#include "simulation/Element.h"

class Element_FRZZ : public Element
{
public:
    Element_FRZZ();

    // Turns one water neighbour into FRZW and removes itself (then 1).
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
