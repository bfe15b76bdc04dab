#pragma once

#include "simulation/Element.h"

class Element_ARAY : public Element
{
public:
    Element_ARAY();

    // A spark of life 3 beside it fires a ray the other way: BRAY points across empty pixels up to the first
    // obstacle, which it sparks.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
