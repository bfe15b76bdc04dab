#pragma once

#include "simulation/Element.h"

class Element_FOG : public Element
{
public:
    Element_FOG();

    // Freezes into RIME on solids once its life is 0.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
