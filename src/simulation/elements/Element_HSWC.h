#pragma once

#include "simulation/Element.h"

class Element_HSWC : public Element
{
public:
    Element_HSWC();

    // Switches its block; it conducts heat only while on (the heat step tests that).
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Redder the more it is switched on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
