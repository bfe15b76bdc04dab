#pragma once

#include "simulation/Element.h"

class Element_NTCT : public Element
{
public:
    Element_NTCT();

    // The semiconductor cooling, also the update of PTCT and run on a sparked NTCT or PTCT: above 295 K it
    // cools by 2.5 K a frame.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
