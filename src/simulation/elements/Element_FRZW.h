#pragma once

#include "simulation/Element.h"

class Element_FRZW : public Element
{
public:
    Element_FRZW();

    // Spreads through water and freezes into self-cooling ice. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
