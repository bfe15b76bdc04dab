#pragma once

#include "simulation/Element.h"

class Element_TSNS : public Element
{
public:
    Element_TSNS();

    // Sparks its conductors when the last step found a hotter particle within its radius, then looks again.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
