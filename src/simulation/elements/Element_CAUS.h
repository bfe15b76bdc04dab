#pragma once

#include "simulation/Element.h"

class Element_CAUS : public Element
{
public:
    Element_CAUS();

    // Dissolves what it touches as ACID does; turns GAS under pressure into RFRG.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
