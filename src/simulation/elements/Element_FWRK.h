#pragma once

#include "simulation/Element.h"

class Element_FWRK : public Element
{
public:
    Element_FWRK();

    // Launched by heat or the DUST signal when it may move against gravity; bursts
    // into embers of one random colour at the end of its flight.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
