#pragma once

#include "simulation/Element.h"

class Element_BANG : public Element
{
public:
    Element_BANG();

    // Idle, lit by heat or a flame, spread over the connected body, then explodes.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
