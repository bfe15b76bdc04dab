#pragma once

#include "simulation/Element.h"

class Element_CO2 : public Element
{
public:
    Element_CO2();

    // Carbonates water, smothers fire, fuses into O2.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
