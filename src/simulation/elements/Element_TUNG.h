#pragma once

#include "simulation/Element.h"

class Element_TUNG : public Element
{
public:
    Element_TUNG();

    // Melts, flares or bursts above its melting point or when very hot beside oxygen, and breaks under a
    // sudden change of pressure. 1 when it changed type or burst.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Glows over the 1500 K below its melting point.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
