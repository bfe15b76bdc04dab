#pragma once

#include "simulation/Element.h"

class Element_WATR : public Element
{
public:
    Element_WATR();

    // Dissolves salt, is lit by rubidium, puts out fire and slowly takes up salt water.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
