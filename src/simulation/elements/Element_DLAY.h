#pragma once

#include "simulation/Element.h"

class Element_DLAY : public Element
{
public:
    Element_DLAY();

    // Counts down a delay started by a PSCN spark, in step with the DLAY around it, and sparks the NSCN it
    // touches when the count ends.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Brighter the more of the delay is left.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
