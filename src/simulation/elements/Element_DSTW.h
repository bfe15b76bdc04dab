#pragma once

#include "simulation/Element.h"

class Element_DSTW : public Element
{
public:
    Element_DSTW();

    // Puts out fire, is spoilt by salt, saltwater and water, burns with rubidium;
    // 1 once it has removed itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
