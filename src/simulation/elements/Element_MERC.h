#pragma once

#include "simulation/Element.h"

class Element_MERC : public Element
{
public:
    Element_MERC();

    // Swallows or releases mercury towards a ceiling that falls with temperature,
    // and shares its amount with nearby mercury. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
