#pragma once

#include "simulation/Element.h"

class Element_SLTW : public Element
{
public:
    Element_SLTW();

    // Puts out fire (not water-borne fire), kills plants, dissolves salt, burns with
    // rubidium; 1 once it has removed itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
