/*
 * Declares the third shield level, whose static Update is the function the constructor installs.
 */
#pragma once

#include "simulation/Element.h"

class Element_SHLD3 : public Element
{
public:
    Element_SHLD3();

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
