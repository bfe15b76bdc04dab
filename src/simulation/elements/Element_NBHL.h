#pragma once

#include "simulation/Element.h"

class Element_NBHL : public Element
{
public:
    Element_NBHL();

    // The mass a hole adds (NBHL) or takes (NWHL) each frame for its tmp.
    static float Strength(int tmp);

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
