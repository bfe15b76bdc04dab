#pragma once

#include "simulation/Element.h"

class Element_ACID : public Element
{
public:
    Element_ACID();

    // Dissolves its neighbours by their Hardness, ignites explosives, turns to CAUS
    // with steam and shares its strength with nearby acid; 1 once it has removed itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Brighter while strong; depends on life, so never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
