#pragma once

#include "simulation/Element.h"

class Element_NBLE : public Element
{
public:
    Element_NBLE();

    // Fuses into CO2 when hot and compressed.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
