#pragma once

#include "simulation/Element.h"

class Element_LSNS : public Element
{
public:
    Element_LSNS();

    // Sparks its conductors the frame after it saw a particle within tmp2 pixels whose life exceeds its
    // temperature in degrees Celsius.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
