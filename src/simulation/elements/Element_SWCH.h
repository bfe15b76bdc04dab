#pragma once

#include "simulation/Element.h"

class Element_SWCH : public Element
{
public:
    Element_SWCH();

    // Counts a switching state towards on (10) or off (0), passes it to touching switches and is sparked only
    // while on.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Glows green while on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
