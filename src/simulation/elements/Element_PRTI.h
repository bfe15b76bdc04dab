#pragma once

#include "simulation/Element.h"

class Element_PRTI : public Element
{
public:
    Element_PRTI();

    // The portal channel of a temperature, 0..100, shared with every writer into the store.
    static int Channel(float temp);

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
    // Fixed look for the whole type; the dots come from each particle's life and ctype.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
