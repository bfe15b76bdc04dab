#pragma once

#include "simulation/Element.h"

class Element_WTRV : public Element
{
public:
    Element_WTRV();

    // Is lit by rubidium; steam carrying fire cools while very hot.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
