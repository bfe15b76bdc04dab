#pragma once

#include "simulation/Element.h"

class Element_WIFI : public Element
{
public:
    Element_WIFI();

    // Picks its channel from its temperature, sparks semiconductors on an active channel and transmits sparks
    // it touches.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // A colour cycling with the channel, and the link lines.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
