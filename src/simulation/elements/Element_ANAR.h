#pragma once

#include "simulation/Element.h"

class Element_ANAR : public Element
{
public:
    Element_ANAR();

    // Turns into cold flame beside CFLM, chilling both. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
