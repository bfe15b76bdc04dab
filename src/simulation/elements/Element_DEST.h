#pragma once

#include "simulation/Element.h"

class Element_DEST : public Element
{
public:
    Element_DEST();

    // Burns through a random pixel of its 5 x 5 block while its budget lasts.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
