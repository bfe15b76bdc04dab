/*
 * Declares the goo element with its constructor and the Update that reacts to pressure.
 */
#pragma once

#include "simulation/Element.h"

class Element_GOO : public Element
{
public:
    Element_GOO();

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
