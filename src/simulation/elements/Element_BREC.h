#pragma once

#include "simulation/Element.h"

class Element_BREC : public Element
{
public:
    Element_BREC();

    // Heats up under pressure while sparked and may turn into EXOT. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
