#pragma once

#include "simulation/Element.h"

class Element_DRAY : public Element
{
public:
    Element_DRAY();

    // A spark of life 3 beside it copies the line of particles on its other side further along that line,
    // tmp2 pixels past the line's end.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
