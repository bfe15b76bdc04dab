#pragma once

#include "simulation/Element.h"

class Element_LIGH : public Element
{
public:
    Element_LIGH();

    // A bolt point: heats, ignites and sparks its 5 x 5 block; a tip draws the next
    // segment. Always 1: a bolt point never moves.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
