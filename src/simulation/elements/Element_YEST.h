#pragma once

#include "simulation/Element.h"

class Element_YEST : public Element
{
public:
    Element_YEST();

    // Spoils beside dead yeast and multiplies in a warm band of temperature.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
