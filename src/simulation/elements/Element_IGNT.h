#pragma once

#include "simulation/Element.h"

class Element_IGNT : public Element
{
public:
    Element_IGNT();

    // A cord segment: lit by a flame or the next segment, throws embers and fire.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
