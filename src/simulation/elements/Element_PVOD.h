#pragma once

#include "simulation/Element.h"

class Element_PVOD : public Element
{
public:
    Element_PVOD();

    // Switched on by PSCN sparks and off by NSCN sparks around it, and follows the PVOD beside it.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Redder the more it is switched on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
