#pragma once

#include "simulation/Element.h"

class Element_WARP : public Element
{
public:
    Element_WARP();

    // Trades places with one random neighbour and flings it; very energetic warp heats and pushes the air.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Draws nothing.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
