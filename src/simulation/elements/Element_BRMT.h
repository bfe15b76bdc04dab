#pragma once

#include "simulation/Element.h"

class Element_BRMT : public Element
{
public:
    Element_BRMT();

    // Makes thermite with BREC when hot. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
