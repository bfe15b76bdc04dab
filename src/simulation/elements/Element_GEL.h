#pragma once

#include "simulation/Element.h"

class Element_GEL : public Element
{
public:
    Element_GEL();

    // Soaks up water, trades water with SPNG and GEL, dries PSTE and pulls towards
    // its neighbours until full. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // From orange when dry to blue when full; never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
