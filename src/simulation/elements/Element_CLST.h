#pragma once

#include "simulation/Element.h"

class Element_CLST : public Element
{
public:
    Element_CLST();

    // Turns to PSTS with water and to TNT with NITR, and clumps with clay. Never
    // ends the step, also after converting itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Shaded by tmp; never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
