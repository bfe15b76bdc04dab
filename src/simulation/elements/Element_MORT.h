#pragma once

#include "simulation/Element.h"

class Element_MORT : public Element
{
public:
    Element_MORT();

    // Puffs smoke into the pixel above; never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
