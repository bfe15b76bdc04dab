#pragma once

#include "simulation/Element.h"

class Element_WOOD : public Element
{
public:
    Element_WOOD();

    // Remembers the highest temperature above 450 K it has had.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Darkened by the heat it remembers, frosted when cold.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
