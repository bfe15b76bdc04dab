#pragma once

#include "simulation/Element.h"

class Element_ISOZ : public Element
{
public:
    Element_ISOZ();

    // Shared by ISOZ and ISZS: decays into a photon under negative pressure.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
