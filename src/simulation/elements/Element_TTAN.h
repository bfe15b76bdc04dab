#pragma once

#include "simulation/Element.h"

class Element_TTAN : public Element
{
public:
    Element_TTAN();

    // Blocks air and ambient heat in its cell where it forms a solid mass.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
