#pragma once

#include "simulation/Element.h"

class Element_VINE : public Element
{
public:
    Element_VINE();

    // Grows a new tip into a random empty neighbour and leaves plant behind.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
