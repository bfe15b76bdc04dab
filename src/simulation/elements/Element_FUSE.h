#pragma once

#include "simulation/Element.h"

class Element_FUSE : public Element
{
public:
    Element_FUSE();

    // Burns down into plasma once lit; crumbles into FSEP under pressure.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // A plasma of life 50 at a random neighbouring pixel of (x, y), the y offset drawn
    // first; FSEP throws the same.
    static void ThrowPlasma(Simulation *sim, int x, int y);
};
