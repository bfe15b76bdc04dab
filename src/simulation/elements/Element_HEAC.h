#pragma once

#include "simulation/Element.h"

class Element_HEAC : public Element
{
public:
    Element_HEAC();

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // True when a pixel on the line from (x1, y1) to (x2, y2), both ends included, holds
    // a particle that passes no heat: one whose element's HeatConduct is 0, or an HSWC
    // whose life is not 10. The walk runs along the major axis from its smaller end.
    static bool PathInsulated(Simulation *sim, int x1, int y1, int x2, int y2);
};
