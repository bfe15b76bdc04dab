#pragma once

#include "simulation/Element.h"

class Element_BOYL : public Element
{
public:
    Element_BOYL();

    // Pulls the air pressure of its cells toward a level set by its temperature.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
