#pragma once

#include "simulation/Element.h"

class Element_SNOW : public Element
{
public:
    Element_SNOW();

    // Cools itself when it came from FRZW, dissolves with salt. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
