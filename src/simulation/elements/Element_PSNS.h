#pragma once

#include "simulation/Element.h"

class Element_PSNS : public Element
{
public:
    Element_PSNS();

    // Sparks its conductors while the pressure of its cell exceeds its temperature in degrees Celsius.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
