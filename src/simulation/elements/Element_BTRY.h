#pragma once

#include "simulation/Element.h"

class Element_BTRY : public Element
{
public:
    Element_BTRY();

    // Sparks every idle conductor around it (not water, the semiconductors or insulated wire).
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
