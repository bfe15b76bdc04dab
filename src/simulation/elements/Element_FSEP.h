#pragma once

#include "simulation/Element.h"

class Element_FSEP : public Element
{
public:
    Element_FSEP();

    // The loose fuse: lit by sparks or its own heat, burns down into plasma.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
