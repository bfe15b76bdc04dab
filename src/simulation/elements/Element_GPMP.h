#pragma once

#include "simulation/Element.h"

class Element_GPMP : public Element
{
public:
    Element_GPMP();

    // While on, sets the gravity mass of its cell from its temperature, and switches its block.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Cyan the more it is switched on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
