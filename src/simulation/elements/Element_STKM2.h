#pragma once

#include "simulation/Element.h"

class Element_STKM2 : public Element
{
public:
    Element_STKM2();

    // The second player's figure: the figure engine on Simulation::player2. Always 0.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
