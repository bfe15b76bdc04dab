#pragma once

#include "simulation/Element.h"

class Element_O2 : public Element
{
public:
    Element_O2();

    // Feeds and becomes flames; fuses into BRMT in a strong Newtonian field.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
